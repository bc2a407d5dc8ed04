/*
 * Holds the history log as one string plus, per line, the offsets where its nine fields start.
 * setText fills both, and every load or clear resets the model through it. field cuts a cell out
 * of that string from two neighbouring offsets, and both data and records read through field.
 */
#include "historytable.h"

#include "data/appstate.h"
#include "historylog.h"

#include <limits>

namespace {

// Column titles in the order of the record's fields, as the log names them; headerData returns
// them by section.
const std::array<const char16_t *, HistoryTable::ColumnCount> headers = {
    u"Data",      u"Inizio",     u"Fine",         u"Voci",      u"'Cs'",
    u"Lez.Prova", u"Voci Prova", u"Risult.Prova", u"'Cs' Prova"};

} // namespace

HistoryTable::HistoryTable(QObject *parent) : QAbstractTableModel(parent) {}

QString HistoryTable::load(const QString &logPath, const QStringList &pendingLines)
{
    QString error;
    QString text = readHistoryText(logPath, &error);
    for (const QString &line : pendingLines) {
        // Each pending line goes on a line of its own. A separator is added only when there is
        // text that does not already end in a newline, so "a" with pending "b" and "c" gives
        // "a\r\nb\r\nc".
        if (!text.isEmpty() && !text.endsWith(u'\n'))
            text += u"\r\n";
        text += line;
    }
    setText(std::move(text));
    return error;
}

QString HistoryTable::load(const AppState &state)
{
    // With no file name there is no log to read, so only the pending lines are shown and no error
    // is ever returned.
    if (!state.currentFilePath.isEmpty())
        return load(historyLogPath(state.currentFilePath), state.pendingHistoryLines);
    QString text = state.pendingHistoryLines.join(u"\r\n");
    setText(std::move(text));
    return {};
}

void HistoryTable::clear()
{
    setText({});
}

void HistoryTable::setText(QString text)
{
    beginResetModel();
    m_fieldStarts.clear();
    // Offsets are kept in 32 bits: a text beyond that is not shown past it.
    if (text.size() > qsizetype(std::numeric_limits<quint32>::max() - 2))
        text.truncate(qsizetype(std::numeric_limits<quint32>::max() - 2));
    m_text = std::move(text);
    const QList<QStringView> lines = historyLines(m_text);
    m_fieldStarts.reserve(size_t(lines.size()));
    for (const QStringView line : lines) {
        const HistoryFields fields = historyFields(line);
        const auto at = [this](QStringView part) {
            return quint32(part.data() - m_text.constData());
        };
        std::array<quint32, ColumnCount + 1> starts;
        // For a line of 5 characters at offset 10, past is 16. The last field's length is past
        // minus its start minus 1, so it ends at offset 15, the line's end.
        const quint32 past = at(line) + quint32(line.size()) + 1;
        starts[ColumnCount] = past;
        for (int f = ColumnCount - 1; f >= 0; --f) {
            // A field the line lacks is a null view: it starts past the end.
            starts[size_t(f)] = fields[size_t(f)].isNull() ? past : at(fields[size_t(f)]);
        }
        m_fieldStarts.push_back(starts);
    }
    // Lines come in the thousands: no memory kept beyond them.
    m_fieldStarts.shrink_to_fit();
    endResetModel();
}

QString HistoryTable::field(int row, int field) const
{
    const auto &starts = m_fieldStarts[size_t(row)];
    const quint32 start = starts[size_t(field)];
    const quint32 next = starts[size_t(field) + 1];
    // A missing field starts one place past its line, which may be past the text.
    if (next <= start + 1)
        return {};
    return QStringView(m_text).sliced(start, qsizetype(next - start) - 1).toString();
}

QList<HistoryRecord> HistoryTable::records() const
{
    QList<HistoryRecord> out;
    out.reserve(qsizetype(m_fieldStarts.size()));
    for (int r = 0; r < int(m_fieldStarts.size()); ++r) {
        HistoryRecord &record = out.emplace_back();
        for (int f = 0; f < ColumnCount; ++f)
            record[size_t(f)] = field(r, f);
    }
    return out;
}

int HistoryTable::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_fieldStarts.size());
}

int HistoryTable::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant HistoryTable::data(const QModelIndex &index, int role) const
{
    // Only display text is given; any other role, or a row past the end, gets an empty value.
    if (!index.isValid() || role != Qt::DisplayRole || index.row() >= rowCount())
        return {};
    return field(index.row(), index.column());
}

QVariant HistoryTable::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= ColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    return QString::fromUtf16(headers[size_t(section)]);
}
