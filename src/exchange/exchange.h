#pragma once

#include "data/vocabularyentry.h"
#include "importrules.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class QTextStream;

// The formats words come in and go out in, chosen by the file's extension.
enum class ExchangeFormat {
    Unknown,
    Vocabulary, // .eng, the program's own file
    Csv,        // .csv
    Tsv,        // .tsv
    Kvtml,      // .kvtml
    AnkiNotes   // .txt, export only
};

ExchangeFormat formatForPath(const QString &path);
bool canImport(ExchangeFormat format);
bool canExport(ExchangeFormat format);

// Name filters of the two file dialogs, in Italian.
QStringList importFilters();
QStringList exportFilters();

// Reads the rows of a file to import; `error` tells why a file could not be read.
SourceRows readSourceFile(const QString &path);

// Writes bytes in place of the file at `path` through QSaveFile: on any
// failure the old file (or no file) stays. Returns why it failed, or nothing.
QString writeFileSafely(const QString &path, const QByteArray &bytes);

// Writes the entries in the format of `path`'s extension; the table is not
// changed. Returns why nothing was written, or nothing.
QString exportVocabulary(const QString &path, const QList<VocabularyEntry> &entries,
                         int countryCode);

// parolario --converti IN OUT: reads IN as an import into an empty
// vocabulary (rows without a lesson go to lesson 1) and writes OUT. Prints the
// summary and every refused line with its reason to `err`. Returns 0 when OUT
// was written, 1 when it could not be, 2 for a format that cannot be used.
int convertVocabularyFiles(const QString &in, const QString &out, QTextStream &err);
