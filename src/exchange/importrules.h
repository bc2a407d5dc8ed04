#pragma once

#include "data/vocabularyentry.h"

#include <QList>
#include <QString>

#include <optional>

// One row of a file being imported, as its format gave it: the texts before
// any check. An empty lesson means the row has none.
struct SourceRow
{
    int lineNumber = 0; // where the row starts in its file, from 1
    QString lesson;
    QString mark;
    QString english;
    QString other;
    QString problem; // when not empty, the format itself could not read the row
};

// What a reader found in a file.
struct SourceRows
{
    QString error; // when not empty, the file could not be read at all
    QList<SourceRow> rows;
    std::optional<int> countryCode; // the user's language, when the file names it
    bool lessonsFolded = false;     // lessons past the twentieth were put into lesson 20
    bool truncated = false;         // a vocabulary file longer than the table holds
};

// A line the import left out, with its reason in the user's words.
struct RefusedLine
{
    int lineNumber = 0;
    QString reason;
};

struct ImportResult
{
    QList<VocabularyEntry> entries; // to append, in file order
    QList<RefusedLine> refused;     // in file order
    bool lessonsFolded = false;
    bool truncated = false;
};

inline constexpr int FirstLesson = 1;
inline constexpr int LastLesson = 20;

// How many rows have no lesson of their own (the import asks which to give them).
int rowsWithoutLesson(const SourceRows &source);

// Puts every row through the editor's own checks, in their order (English
// texts may use the file's 50 columns), then through the row cap of the table,
// which already holds `rowsInTable` rows. A row without a lesson gets
// `defaultLesson`.
ImportResult applyImportRules(const SourceRows &source, int rowsInTable, int defaultLesson);

// "Importate N voci; M righe non importate", and on a second line what was
// folded or cut, when something was.
QString importSummary(const ImportResult &result);

// "Riga 12: Errore nell'uso delle parentesi"
QString refusedLineText(const RefusedLine &line);
