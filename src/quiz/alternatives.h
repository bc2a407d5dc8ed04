#pragma once

#include "data/vocabularyentry.h"

#include <QString>
#include <QStringList>

// Splits an entry text into its alternatives: the head before " (" and each
// comma-separated text inside the parentheses, all trimmed. A text without "("
// is its own single alternative (a note in square brackets stays part of it);
// a text that starts with "(" has an empty head.
QStringList splitAlternatives(const QString &text);
// The same alternatives as views into the text.
QList<QStringView> alternativeViews(QStringView text);

// The answer a test expects when the typed text has matched no accepted answer:
// the text without trailing blanks, cut before the blank that precedes its
// first "(" (or, when it has none, its first "["). A text that starts with its
// bracket has nothing before it: then the whole text, trimmed, is the answer.
QString primaryAnswer(const QString &answerSide);

// The question text without its alternatives, used to look for synonyms: the
// trimmed text cut before the blank that precedes its first "(". Empty for a
// text that starts with "(": such a key has no synonyms.
QString synonymKey(const QString &questionSide);

// One line of the synonyms message: "(Lez.03)   house (home) = casa".
QString entryLine(const VocabularyEntry &entry);

// What dictation speaks of an English side: the first answer the test accepts
// (the head before its alternatives, or the primary answer), without the notes
// in square brackets and parentheses, blanks between words single. When only
// notes are left ("(to)"), their words are spoken without the brackets.
QString spokenText(const QString &englishSide);

// The text without its notes, as it is heard: the parts in square brackets and
// parentheses left out (an unclosed one runs to the end), blanks between words
// single and none at either end. "(to) go" becomes "go".
QString withoutNotes(const QString &text);

// One answer as it is heard: withoutNotes(), or, when only notes are left
// ("(to)"), their words without the brackets.
QString heardForm(const QString &answer);

// The text without blanks at its end.
QString withoutTrailingBlanks(const QString &text);

// Whether one of the text's alternatives equals key; the same as
// splitAlternatives(text).contains(key), without building the list.
bool offersAlternative(const QString &text, const QString &key);
