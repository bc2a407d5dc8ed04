#pragma once

#include "vocabularyentry.h"

#include <QAbstractTableModel>
#include <QCollator>
#include <QList>
#include <QStringList>

// The vocabulary in the order it is shown. Rows are addressed by their 1-based
// position (the row number); sorting reorders the rows themselves, so a row
// number always equals the display position. Beside the rows the table keeps
// the critical index: the RowKeys of critical rows in ascending text order.
class VocabularyTable : public QAbstractTableModel
{
    Q_OBJECT
public:
    static constexpr int MaxRows = 32767;
    enum Column { LessonColumn = 0, MarkColumn = 1, EnglishColumn = 2, OtherColumn = 3 };

    explicit VocabularyTable(QObject *parent = nullptr);

    // Row operations; i is 1-based and must lie in 1..count().
    int count() const { return int(m_rows.size()); }
    const VocabularyEntry &entry(int i) const { return m_rows.at(i - 1); }
    const QList<VocabularyEntry> &entries() const { return m_rows; }
    // Changes whenever a row is added, removed, replaced or moved (not when
    // only a mark is set), so a list derived from the rows can tell it is stale.
    quint64 rowsVersion() const { return m_rowsVersion; }
    // Appends after the last row; returns false (and adds nothing) when the table is full.
    bool appendEntry(const VocabularyEntry &entry);
    void appendEntries(const QList<VocabularyEntry> &entries);
    void replaceEntry(int i, const VocabularyEntry &entry);
    void removeEntry(int i);
    void setMark(int i, const QString &mark);

    // Critical index. markCritical adds the row's key (duplicates allowed) and
    // sets the mark "c"; clearCritical removes the first equal key and sets the
    // mark " ", or changes nothing when the key is absent (returns false).
    const QStringList &criticalIndex() const { return m_memoC; }
    void markCritical(int i);
    bool clearCritical(int i);
    void rebuildCriticalIndex();

    // Stable sort of the rows by one column's text in Italian collation:
    // letters first without regard to accents and case, then accents, then
    // case. The two-digit lessons come in numeric order, a blank mark before "c".
    void sortRows(Column column, Qt::SortOrder order);
    static const QCollator &listCollator();

    void setOtherHeader(const QString &header);

    // QAbstractTableModel
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant &value,
                       int role = Qt::EditRole) override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    static const QString &fieldText(const VocabularyEntry &entry, Column column);

private:
    void insertKeySorted(const QString &key);

    QList<VocabularyEntry> m_rows;
    quint64 m_rowsVersion = 0;
    QStringList m_memoC;
    QStringList m_headers;
};
