#include "vocabularytable.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <vector>

QString rowKey(int row)
{
    // Made digit by digit: the critical index makes one key per critical row.
    int digits = 4;
    for (int rest = row / 10000; rest > 0; rest /= 10)
        ++digits;
    QString key(digits, Qt::Uninitialized);
    for (int i = digits - 1; i >= 0; --i, row /= 10)
        key[i] = QChar(u'0' + row % 10);
    return key;
}

VocabularyTable::VocabularyTable(QObject *parent)
    : QAbstractTableModel(parent), m_headers{QStringLiteral("L"), QStringLiteral("C"),
                                             QStringLiteral("INGLESE"),
                                             QStringLiteral("MIA LINGUA")}
{}

bool VocabularyTable::appendEntry(const VocabularyEntry &entry)
{
    ++m_rowsVersion;
    if (count() >= MaxRows)
        return false;
    beginInsertRows({}, count(), count());
    m_rows.append(entry);
    endInsertRows();
    return true;
}

void VocabularyTable::appendEntries(const QList<VocabularyEntry> &entries)
{
    ++m_rowsVersion;
    const int room = MaxRows - count();
    const int n = std::min<int>(room, int(entries.size()));
    if (n <= 0)
        return;
    beginInsertRows({}, count(), count() + n - 1);
    m_rows.append(entries.mid(0, n));
    endInsertRows();
}

void VocabularyTable::replaceEntry(int i, const VocabularyEntry &entry)
{
    ++m_rowsVersion;
    m_rows[i - 1] = entry;
    Q_EMIT dataChanged(index(i - 1, 0), index(i - 1, 3));
}

void VocabularyTable::removeEntry(int i)
{
    ++m_rowsVersion;
    beginRemoveRows({}, i - 1, i - 1);
    m_rows.removeAt(i - 1);
    endRemoveRows();
}

void VocabularyTable::setMark(int i, const QString &mark)
{
    m_rows[i - 1].mark = mark;
    const QModelIndex cell = index(i - 1, MarkColumn);
    Q_EMIT dataChanged(cell, cell);
}

void VocabularyTable::insertKeySorted(const QString &key)
{
    // Equal keys go after the ones already there, as a sorted list box inserts them.
    m_memoC.insert(std::upper_bound(m_memoC.begin(), m_memoC.end(), key), key);
}

void VocabularyTable::markCritical(int i)
{
    insertKeySorted(rowKey(i));
    setMark(i, QStringLiteral("c"));
}

bool VocabularyTable::clearCritical(int i)
{
    const int at = int(m_memoC.indexOf(rowKey(i)));
    if (at < 0)
        return false;
    m_memoC.removeAt(at);
    setMark(i, QStringLiteral(" "));
    return true;
}

void VocabularyTable::rebuildCriticalIndex()
{
    // Listed in row order, the keys form two runs that are each in text order:
    // the four-digit keys of rows 1 to 9999 and the five-digit keys after them.
    // Merging the two gives the text order in one pass; every key is there once.
    m_memoC.clear();
    m_memoC.reserve(count());
    qsizetype fourDigitKeys = 0;
    for (int i = 1; i <= count(); ++i) {
        if (!entry(i).isCritical())
            continue;
        m_memoC.append(rowKey(i));
        if (i <= 9999)
            fourDigitKeys = m_memoC.size();
    }
    std::inplace_merge(m_memoC.begin(), m_memoC.begin() + fourDigitKeys, m_memoC.end());
}

const QString &VocabularyTable::fieldText(const VocabularyEntry &entry, Column column)
{
    switch (column) {
    case LessonColumn:
        return entry.lesson;
    case MarkColumn:
        return entry.mark;
    case EnglishColumn:
        return entry.english;
    case OtherColumn:
        break;
    }
    return entry.other;
}

const QCollator &VocabularyTable::listCollator()
{
    // The order an Italian reader expects: accents and case count only between
    // texts that are otherwise equal ("àncora" before "zucca"), a blank before
    // any letter or digit.
    static const QCollator collator = [] {
        QCollator c(QLocale(QLocale::Italian, QLocale::Italy));
        c.setCaseSensitivity(Qt::CaseSensitive);
        c.setNumericMode(false);
        c.setIgnorePunctuation(false);
        return c;
    }();
    return collator;
}

void VocabularyTable::sortRows(Column column, Qt::SortOrder order)
{
    ++m_rowsVersion;
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    // One sort key per row, made once; comparing two keys is a byte compare.
    const QCollator &collator = listCollator();
    std::vector<QCollatorSortKey> keys;
    keys.reserve(size_t(m_rows.size()));
    for (const VocabularyEntry &row : std::as_const(m_rows))
        keys.push_back(collator.sortKey(fieldText(row, column)));
    // Remember where each row came from to move persistent indexes along.
    QList<int> origin(m_rows.size());
    for (int r = 0; r < origin.size(); ++r)
        origin[r] = r;
    // Stable: rows of equal text keep their order, in either direction.
    if (order == Qt::AscendingOrder)
        std::stable_sort(origin.begin(), origin.end(), [&](int x, int y) {
            return keys[size_t(x)].compare(keys[size_t(y)]) < 0;
        });
    else
        std::stable_sort(origin.begin(), origin.end(), [&](int x, int y) {
            return keys[size_t(x)].compare(keys[size_t(y)]) > 0;
        });
    QList<VocabularyEntry> sorted;
    sorted.reserve(m_rows.size());
    QList<int> newPosition(m_rows.size());
    for (int r = 0; r < origin.size(); ++r) {
        sorted.append(std::move(m_rows[origin[r]]));
        newPosition[origin[r]] = r;
    }
    m_rows = std::move(sorted);
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex &idx : before)
        after.append(index(newPosition[idx.row()], idx.column()));
    changePersistentIndexList(before, after);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void VocabularyTable::sort(int column, Qt::SortOrder order)
{
    if (column >= LessonColumn && column <= OtherColumn)
        sortRows(Column(column), order);
}

void VocabularyTable::setOtherHeader(const QString &header)
{
    m_headers[OtherColumn] = header;
    Q_EMIT headerDataChanged(Qt::Horizontal, OtherColumn, OtherColumn);
}

int VocabularyTable::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

int VocabularyTable::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 4;
}

QVariant VocabularyTable::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= count())
        return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return fieldText(m_rows.at(index.row()), Column(index.column()));
    return {};
}

QVariant VocabularyTable::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section > 3)
        return QAbstractTableModel::headerData(section, orientation, role);
    return m_headers.at(section);
}

bool VocabularyTable::setHeaderData(int section, Qt::Orientation orientation, const QVariant &value,
                                    int role)
{
    if (orientation != Qt::Horizontal || section < 0 || section > 3 ||
        (role != Qt::EditRole && role != Qt::DisplayRole))
        return false;
    m_headers[section] = value.toString();
    Q_EMIT headerDataChanged(orientation, section, section);
    return true;
}
