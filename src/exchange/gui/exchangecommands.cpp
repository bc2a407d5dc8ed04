/*
 * Menu commands that wrap the exchange functions in dialogs. Both ask for a path through
 * DesktopInterface starting in the dialog folder, make that folder follow the chosen file, and
 * report failures in a critical message box through showError. Import alone changes the table.
 */
#include "exchangecommands.h"

#include "data/appstate.h"
#include "data/vocabularytable.h"
#include "exchange/exchange.h"
#include "exchange/gui/importdialogs.h"
#include "platform/desktop.h"

#include <QFileInfo>

namespace {
void showError(DesktopInterface &desktop, const QString &text)
{
    desktop.message(text, QString(), DesktopInterface::Buttons::Ok,
                    DesktopInterface::Icon::Critical);
}
} // namespace

int importIntoTable(VocabularyTable &table, AppState &state, DesktopInterface &desktop,
                    QWidget *parent)
{
    const QString path = desktop.openFileName(QStringLiteral("Scegli il file da importare"),
                                              state.enterDialogFolder(), importFilters());
    // A cancelled file dialog returns an empty path; a blank one is treated the same and nothing
    // happens.
    if (path.trimmed().isEmpty())
        return 0;
    // The folder follows the file before it is read, so it moves even when the read then fails.
    state.followChosenFile(path);

    const SourceRows source = readSourceFile(path);
    if (!source.error.isEmpty()) {
        showError(desktop, source.error);
        return 0;
    }
    // The lesson dialog appears only when some readable row lacks a lesson; cancelling it returns
    // before the table is touched.
    int lesson = FirstLesson;
    if (const int withoutLesson = rowsWithoutLesson(source); withoutLesson > 0) {
        const std::optional<int> chosen = LessonChoiceDialog::ask(withoutLesson, parent);
        if (!chosen)
            return 0;
        lesson = *chosen;
    }
    // The current row count tells applyImportRules how much room the table has left.
    const ImportResult result = applyImportRules(source, table.count(), lesson);
    table.appendEntries(result.entries);

    ImportSummaryDialog summary(result, parent);
    summary.exec();
    // The returned count is the number of accepted entries, not of rows read, and is known only
    // after the summary dialog is closed.
    return int(result.entries.size());
}

bool exportTable(const VocabularyTable &table, AppState &state, DesktopInterface &desktop)
{
    // A file already saved proposes its own name as a list.
    const QString proposed =
        state.currentFilePath.isEmpty()
            ? QString()
            : QFileInfo(state.currentFilePath).completeBaseName() + QStringLiteral(".csv");
    const QString path = desktop.saveFileName(QStringLiteral("Scegli il file in cui esportare"),
                                              state.enterDialogFolder(), proposed, exportFilters());
    if (path.trimmed().isEmpty())
        return false;
    state.followChosenFile(path);

    // The entries are passed as they stand; the extension of `path` alone decides the format.
    const QString error = exportVocabulary(path, table.entries(), int(state.countryCode));
    if (!error.isEmpty()) {
        showError(desktop, error);
        return false;
    }
    return true;
}
