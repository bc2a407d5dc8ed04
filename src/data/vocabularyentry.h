#pragma once

#include <QString>

// One row of the vocabulary: lesson ("01".."20"), a one-character mark ("c" is
// critical, anything else is not), the English text and the translation.
struct VocabularyEntry
{
    QString lesson;
    QString mark = QStringLiteral(" ");
    QString english;
    QString other;

    bool isCritical() const { return mark == u"c"; }
    friend bool operator==(const VocabularyEntry &, const VocabularyEntry &) = default;
};

// The text of a row number with at least four digits: 7 -> "0007", 12345 -> "12345".
QString rowKey(int row);
