/*
 * Turns rows read by any format into table entries. rowsWithoutLesson counts the readable rows
 * that lack a lesson, so the caller can ask which lesson to give them. applyImportRules then sends
 * each row through the format's own problem, checkWorkArea and the room left in the table,
 * collecting entries and refused lines in file order. importSummary and refusedLineText render
 * that result for the user.
 */
#include "importrules.h"

#include "data/vocabularytable.h"
#include "editor/entryedit.h"

// The file's own columns: an import may bring English texts the editor
// would refuse at 47 characters, as a vocabulary file does.
constexpr int FileTextWidth = 50;

int rowsWithoutLesson(const SourceRows &source)
{
    // Rows with a format problem are not counted, since they will be refused anyway; a lesson of
    // blanks counts as none, as in applyImportRules.
    int count = 0;
    for (const SourceRow &row : source.rows)
        if (row.problem.isEmpty() && row.lesson.trimmed().isEmpty())
            ++count;
    return count;
}

ImportResult applyImportRules(const SourceRows &source, int rowsInTable, int defaultLesson)
{
    ImportResult result;
    result.lessonsFolded = source.lessonsFolded;
    result.truncated = source.truncated;
    const QString fallbackLesson = QString::number(defaultLesson);
    // Example: with MaxRows - rowsInTable = 7, the first 7 valid rows are accepted and each later
    // valid row is refused with the cap message; max(0, ...) keeps the room at zero if the table
    // already holds more.
    const qsizetype room = std::max(0, VocabularyTable::MaxRows - rowsInTable);
    result.entries.reserve(std::min(room, source.rows.size()));
    for (const SourceRow &row : source.rows) {
        if (!row.problem.isEmpty()) {
            result.refused.append({row.lineNumber, row.problem});
            continue;
        }
        // A non-blank lesson is passed as written, untrimmed, and checkWorkArea judges it.
        const QString lesson = row.lesson.trimmed().isEmpty() ? fallbackLesson : row.lesson;
        const CheckedEntry checked =
            checkWorkArea({lesson, row.mark, row.english, row.other}, FileTextWidth);
        // The checks come before the cap, so a faulty row keeps its own reason even when the table
        // is full.
        if (checked.fault != EntryFault::None) {
            result.refused.append({row.lineNumber, faultMessage(checked)});
        } else if (result.entries.size() >= room) {
            result.refused.append(
                {row.lineNumber,
                 QStringLiteral("Il vocabolario può contenere al massimo 32767 voci")});
        } else {
            result.entries.append(checked.entry);
        }
    }
    return result;
}

QString importSummary(const ImportResult &result)
{
    QString text = QStringLiteral("Importate %1 voci; %2 righe non importate")
                       .arg(result.entries.size())
                       .arg(result.refused.size());
    // Each flag adds its own line, so both may appear under the counts.
    if (result.lessonsFolded)
        text += QStringLiteral("\nLe lezioni oltre la ventesima sono state riunite nella "
                               "lezione 20.");
    if (result.truncated)
        text += QStringLiteral("\nIl file ha più di 32767 voci: le righe seguenti non sono "
                               "state lette.");
    return text;
}

QString refusedLineText(const RefusedLine &line)
{
    return QStringLiteral("Riga %1: %2").arg(line.lineNumber).arg(line.reason);
}
