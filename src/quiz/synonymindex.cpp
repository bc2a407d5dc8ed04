/*
 * Maps every text a question can be looked up by (its whole text and each shorter, non-empty
 * alternative) to the selected rows that offer it, in ascending row order. The constructor fills
 * the hash once, and find() only reads it.
 */
#include "synonymindex.h"

#include "alternatives.h"

#include <vector>

SynonymIndex::SynonymIndex(const VocabularyTable &table, const QList<int> &selection,
                           VocabularyTable::Column questions)
{
    const int count = table.count();
    // Index 0 is unused. Rows out of range are ignored, and a row listed twice in the selection is
    // indexed once.
    std::vector<bool> selected(size_t(count) + 1, false);
    for (const int row : selection)
        if (row >= 1 && row <= count)
            selected[size_t(row)] = true;

    const auto add = [this](QStringView key, int row) {
        QList<int> &rows = m_rows[key.toString()];
        // A text can offer the same alternative twice; its row counts once.
        if (rows.isEmpty() || rows.back() != row)
            rows.append(row);
    };
    for (int r = 1; r <= count; ++r) {
        if (!selected[size_t(r)])
            continue;
        const QString &question = VocabularyTable::fieldText(table.entry(r), questions);
        if (question.isEmpty())
            continue;
        add(question, r);
        // An alternative as long as the whole text is the text itself.
        for (const QStringView alternative : alternativeViews(question))
            if (!alternative.isEmpty() && alternative.size() < question.size())
                add(alternative, r);
    }
}

const QList<int> *SynonymIndex::find(const QString &key) const
{
    const auto found = m_rows.constFind(key);
    // The pointer refers into the hash and lives only as long as this index.
    return found == m_rows.constEnd() ? nullptr : &found.value();
}
