#pragma once

#include "history/historylog.h"

#include <QAbstractTableModel>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>

struct AppState;

// The history as a table of nine columns, one row per line: the model the
// history view shows. It keeps the log's text once and, per line, where its
// fields start, so a long log costs little more than its text; a cell's text
// is made only when a view asks for it.
class HistoryTable : public QAbstractTableModel
{
    Q_OBJECT
public:
    static constexpr int ColumnCount = 9;

    explicit HistoryTable(QObject *parent = nullptr);

    // Shows the log at logPath (created empty when missing) followed by
    // `pendingLines`. Returns the reason when the log could not be read whole;
    // the lines read so far are shown all the same.
    QString load(const QString &logPath, const QStringList &pendingLines = {});
    // The history of the vocabulary in use: its log (none while it has no file
    // name) and the lines not yet written to a log.
    QString load(const AppState &state);
    void clear();

    // The text of one field; row and field count from 0.
    QString field(int row, int field) const;
    // Every row as the nine texts of a record, oldest first: what the chart
    // is drawn from, made only when it is asked for.
    QList<HistoryRecord> records() const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    void setText(QString text);

    QString m_text;
    // Per line, where each field starts in m_text, and one place past the end
    // of the line plus one; field f ends one place before field f + 1 starts.
    // A field the line lacks starts there too and is empty.
    std::vector<std::array<quint32, ColumnCount + 1>> m_fieldStarts;
};
