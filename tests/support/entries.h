#pragma once

#include "data/vocabularyentry.h"

// One table row for a test: lesson, mark, English text, other text.
inline VocabularyEntry entry(const QString &lesson, const QString &mark, const QString &english,
                             const QString &other = QStringLiteral("x"))
{
    return {lesson, mark, english, other};
}
