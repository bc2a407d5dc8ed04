#pragma once

#include "data/vocabularyentry.h"
#include "importrules.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Comma, semicolon or tab separated values with RFC 4180 quoting: a field in
// double quotes may hold separators, line ends and doubled quotes ("").

struct CsvRecord
{
    int lineNumber = 0; // the physical line the record starts on, from 1
    QStringList fields;
    bool unclosedQuote = false; // a quoted field ran to the end of the text
};

// The separator of a text: the first of tab, semicolon and comma that stands
// (outside quotes) the same number of times in each of the first records; else
// the first of them found in the first record; else the comma.
QChar detectSeparator(QStringView text);

// Cuts a text into records. Records end at CR LF, LF or a lone CR outside
// quotes; records whose fields are all empty are left out.
QList<CsvRecord> parseCsv(QStringView text, QChar separator);

// The rows of a CSV or TSV file: UTF-8 (a byte order mark is dropped),
// UTF-16 with its byte order mark, or Windows-1252 when the bytes are not
// valid UTF-8. A first record that names the English and the translation
// columns (inglese/english, italiano/traduzione/translation, and optionally
// lezione/lesson, critico/critical, in any case and order) is a header;
// without one the columns are English, translation, lesson, critical mark.
// `forcedSeparator` (a tab for .tsv files) skips the detection.
SourceRows csvSourceRows(const QByteArray &bytes, QChar forcedSeparator = {});

// One field as written: in double quotes (inner quotes doubled) when it holds
// the separator, a quote or a line end, or has blanks at its ends.
QString csvField(const QString &text, QChar separator);

// UTF-8 without a byte order mark, CR LF line ends, the header
// "lezione,critico,inglese,traduzione" (with the separator given), one
// record per entry; a blank mark is written as an empty field.
QByteArray csvBytes(const QList<VocabularyEntry> &entries, QChar separator = u',');

// Plain-text notes for the flashcard program's import: UTF-8, tab separated,
// the header lines "#separator:tab", "#html:false", "#columns:..." and
// "#tags column:3", then English, translation and the tags "lezione::NN"
// (plus "critico" for critical entries).
QByteArray ankiNotesBytes(const QList<VocabularyEntry> &entries);

// The mark a critical field stands for: words that say yes or no become "c"
// or a blank; anything else is kept as written (the editor's rules judge it).
QString markFromField(const QString &field);
