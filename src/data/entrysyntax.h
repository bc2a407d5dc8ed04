#pragma once

#include <QString>
#include <QStringView>

// The entry texts' form: one note in brackets after the words, alternatives
// separated by ", ". Both texts of an entry pass normalizeEntryTexts and then
// checkEntrySyntax before they enter the table.

// Removes blanks (spaces only) at both ends.
QStringView trimBlanks(QStringView text);

// Puts the opening bracket after one blank, cuts everything after the first
// closing bracket and writes every comma as ", ". A text without an opening
// bracket after its first character is returned unchanged, commas included.
QString normalizeEntryText(const QString &text);
void normalizeEntryTexts(QString &english, QString &other);

// 0 when neither text mixes or leaves open brackets, else the sum of the
// weights of the bracket kinds found: the English text's sum when it is at
// fault (the other text is then not looked at), otherwise the other text's.
int checkEntrySyntax(const QString &english, const QString &other);
