/*
 * Refills the critical copy list from the full table, emptying it first and then reapplying its
 * sort.
 */
#include "criticallist.h"

void rebuildCriticalList(const VocabularyTable &full, VocabularyTable &copies, const ListSort &sort)
{
    QList<VocabularyEntry> critical;
    for (const VocabularyEntry &e : full.entries())
        if (e.isCritical())
            critical.append(e);
    // Removed from the last row back, so each index stays valid.
    for (int i = copies.count(); i >= 1; --i)
        copies.removeEntry(i);
    copies.appendEntries(critical);
    if (sort.sorted)
        copies.sortRows(sort.column, sort.order);
}
