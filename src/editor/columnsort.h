#pragma once

#include "data/vocabularytable.h"

#include <QString>

// What a click on a column header means. The header text carries the state
// of the last click on it: no mark, ">" (ascending) or "<" (descending).
struct HeaderClick
{
    QString name; // the header text without its mark
    QString mark; // the new mark, ">" or "<"
    VocabularyTable::Column column = VocabularyTable::LessonColumn;
    Qt::SortOrder order = Qt::AscendingOrder;

    QString headerText() const { return name + mark; }
};

// The first click on a header sorts ascending, each further click reverses.
// The column is chosen by the header's name: "L", "C", "INGLESE", or any
// other name for the other-language column.
HeaderClick interpretHeaderClick(const QString &headerText);

// The sort settings of one list: whether it is in sorted mode, and by what.
struct ListSort
{
    bool sorted = false;
    VocabularyTable::Column column = VocabularyTable::LessonColumn;
    Qt::SortOrder order = Qt::AscendingOrder;
};

// A click on header `section` of the list showing `table`: puts the new mark
// on the header of the chosen column, sorts the rows (stable) and returns the
// list's new sort settings. The marks of the other headers stay.
ListSort sortByHeaderClick(VocabularyTable &table, int section);
