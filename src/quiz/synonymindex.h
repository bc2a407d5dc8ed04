#pragma once

#include "data/vocabularytable.h"

#include <QHash>
#include <QList>
#include <QString>

// Where the synonyms of a question are: for every text a question may be
// looked up by, the rows of the selection whose question offers it, in row
// order. A question offers its whole text and each of its alternatives
// (splitAlternatives), so finding the synonyms of an entry no longer depends
// on the size of the table. Valid for the rows and the selection it was built
// from.
class SynonymIndex
{
public:
    SynonymIndex() = default;
    // `questions` is the column the questions are taken from.
    SynonymIndex(const VocabularyTable &table, const QList<int> &selection,
                 VocabularyTable::Column questions);

    // The rows whose question offers `key`, or nullptr when there is none.
    const QList<int> *find(const QString &key) const;

private:
    QHash<QString, QList<int>> m_rows;
};
