#pragma once

#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>

#include <array>

// The user's language as stored in the vocabulary file.
enum CountryCode : int { OtherCountry = 0, Italy = 1, France = 2, Germany = 3, Spain = 4 };

// The order in which a test presents the selected entries.
enum class OrderMode : int { None = 0, Random = 1, Forward = 2, Backward = 3, Critical = 4 };

// The state that the main window shares with the panels and the test windows.
// The main window owns the only instance and hands it down.
struct AppState
{
    // The folder the file dialogs open in (the working folder until a file
    // is chosen), made the working folder.
    const QString &enterDialogFolder()
    {
        if (dialogFolder.isEmpty())
            dialogFolder = QDir::currentPath();
        QDir::setCurrent(dialogFolder);
        return dialogFolder;
    }
    // The dialog folder, and the working folder, follow a chosen file.
    void followChosenFile(const QString &path)
    {
        dialogFolder = QFileInfo(path).absolutePath();
        QDir::setCurrent(dialogFolder);
    }

    // Vocabulary, files and switches
    QString currentFilePath;                // empty after New
    QString dialogFolder;                   // where the file dialogs open
    CountryCode countryCode = OtherCountry; // any value read from a file is kept
    bool soundsOn = false;

    // Test setup and selection
    OrderMode orderMode = OrderMode::None;
    std::array<int, 21> lessonFlags{}; // per lesson: 0 absent, 1 present, 2 chosen singly
    bool acceptLessonClicks = false;
    // The test selection (the hidden sorted list of the main window): the row
    // numbers a test presents, in the order the test walks them.
    QList<int> selection;
    int selectionPos = 0; // 0-based position of the item taken last
    bool endOfList = false;
    int selectedCritical = 0; // critical entries in the selection when it was built
    int netCleared = 0;       // marks cleared minus marks set since the selection was built

    // Entry under test; these survive closing and reopening a test window.
    int currentRow = 0;
    int pendingRow = 0; // presented and not yet answered correctly; 0 when none
    int previousRow = 0;

    // Results
    int points = 0;
    int doneCount = 0; // correct answers since the last score reset
    QTime testStartTime;
    // History lines not yet in a log: those of a vocabulary that has no file
    // name yet, and those a failed append kept. Written with the next line that
    // reaches the log, or when the vocabulary is saved under a name.
    QStringList pendingHistoryLines;

    // "Azzera risultati": points back to the start, no answer counted.
    void resetResults()
    {
        points = StartPoints;
        doneCount = 0;
    }

    static constexpr int StartPoints = 1000;
    static constexpr int MinPoints = -32768;
    static constexpr int MaxPoints = 32767;
    // Adds delta to points, saturating at the 16-bit limits instead of wrapping.
    void addPoints(int delta)
    {
        const long long v = static_cast<long long>(points) + delta;
        points = int(v < MinPoints ? MinPoints : (v > MaxPoints ? MaxPoints : v));
    }
};
