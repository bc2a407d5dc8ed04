/*
 * Drives a real MainWindow through a MainWindowFixture whose scripted desktop records each message
 * box, file dialog, opened URL and played sound, and takes its answers from queues that the test
 * fills. Each test builds a fresh fixture, queues answers or dialog results, triggers actions or
 * clicks controls, and then checks the window's state, its enabled commands and the recorded
 * desktop calls. initTestCase writes one four-row vocabulary file into a temporary directory, and
 * openFixture opens it for the tests that need a loaded table. Queued answers and results are
 * always added before the triggering call, and the checks follow straight after it.
 */
#include "app/gui/mainwindow.h"
#include "data/vocabularyfile.h"
#include "entries.h"
#include "mainwindowfixture.h"
#include "quiz/gui/optionspanel.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using Answer = DesktopInterface::Answer;

// The main window driven through its menus, buttons and panels, with the
// scripted desktop answering every question.
class TestMainWindow : public QObject
{
    Q_OBJECT

    using Fixture = MainWindowFixture;

    // Lives for the whole run, so the file written once in initTestCase serves every test; by
    // default QTemporaryDir removes the directory when it is destroyed.
    QTemporaryDir m_dir;
    QString m_file;

    void openFixture(Fixture &f) { f.open(m_file); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_file = m_dir.filePath(QStringLiteral("lezioni.eng"));
        // In file order the lessons are 05, 01, 02 and 01, and only the second entry carries "c".
        // Sorted by lesson and then by English text they read cat, house, dog, zebra.
        const QList<VocabularyEntry> rows = {
            entry("05", " ", "zebra", "zebra"), entry("01", "c", "house", "casa"),
            entry("02", " ", "dog", "cane"), entry("01", " ", "cat", "gatto")};
        // The 3 written here is read back as countryCode 3 in openReadsTheFileOnce.
        QVERIFY(writeVocabularyFile(m_file, rows, 3).ok);
    }

    void startState()
    {
        Fixture f;
        // The object name and the title with its leading spaces are compared exactly.
        QCOMPARE(f.window.objectName(), QStringLiteral("Form1"));
        QCOMPARE(f.window.windowTitle(), QStringLiteral("   Parolario"));
        // With no vocabulary loaded, only these eight commands are enabled.
        QCOMPARE(f.enabledCommands(),
                 Fixture::names("menuFile menuNuovo menuApri menuFine "
                                "menuHelp menuIstruzioni menuRegole menuInfo"));
        // The toolbar buttons are the buttons of those commands.
        QVERIFY(f.openButton->isEnabled());
        QVERIFY(f.helpButton->isEnabled());
        // The tooltip names the failing button in the message.
        for (QToolButton *b :
             {f.saveButton, f.historyButton, f.readButton, f.listenButton, f.editButton,
              f.lessonsButton, f.intoEnglishButton, f.fromEnglishButton})
            QVERIFY2(!b->isEnabled(), qPrintable(b->toolTip()));
        // Every listed panel, list and label starts hidden; the name doubles as the failure
        // message.
        for (const char *name : {"ListaVoci", "ListaCri", "laStoria", "FrameOpzioni", "FrameRegole",
                                 "FrameNazione", "FrameAggiorna", "LEZ", "Label0"})
            QVERIFY2(f.window.findChild<QWidget *>(QString::fromUtf8(name))->isHidden(), name);
        // Sounds start off, and the menu check mark agrees with the state.
        QVERIFY(!f.soundsAction->isChecked());
        QVERIFY(!f.window.state().soundsOn);
    }

    void openReadsTheFileOnce()
    {
        Fixture f;
        openFixture(f);
        // A single dialog shows the file was chosen once, with the title and the one filter
        // compared exactly.
        QCOMPARE(f.desktop.openDialogs.size(), 1);
        QCOMPARE(f.desktop.openDialogs[0].title, QStringLiteral("Scegli il file da aprire"));
        QCOMPARE(f.desktop.openDialogs[0].filters,
                 QStringList({QStringLiteral("Files eng (*.eng)")}));
        QCOMPARE(f.window.table().count(), 4);
        QCOMPARE(f.window.state().currentFilePath, m_file);
        QCOMPARE(f.window.state().points, 1000);
        // Opening makes the file's directory the current one.
        QCOMPARE(QDir::current(), QDir(m_dir.path()));
        // The language of the file shows at once.
        QCOMPARE(f.window.state().countryCode, 3);
        QCOMPARE(f.window.table().headerData(3, Qt::Horizontal).toString(),
                 QStringLiteral("TEDESCO"));
        QVERIFY(f.window.findChild<QRadioButton *>(QStringLiteral("opGer"))->isChecked());
        // Lessons 1, 2, 5 enabled; the selection holds every row.
        auto *panel = f.window.findChild<OptionsPanel *>();
        // Boxes 1 to 20 are the lessons, and only those present in the file, here 1, 2 and 5, are
        // enabled.
        for (int i = 1; i <= 20; ++i)
            QCOMPARE(panel->lessonBox(i)->isEnabled(), i == 1 || i == 2 || i == 5);
        QCOMPARE(f.window.state().selection.size(), 4);
        // Only the second entry in the file carries "c", and the expected critical index is the
        // single entry "0002".
        QCOMPARE(f.window.table().criticalIndex(), QStringList({QStringLiteral("0002")}));

        QCOMPARE(f.enabledCommands(), Fixture::vocabularyCommands());
        QVERIFY(!f.openButton->isEnabled());
        // click() does nothing on a disabled button, so the dialog count stays at 1.
        f.openButton->click(); // disabled for good
        QCOMPARE(f.desktop.openDialogs.size(), 1);
    }

    void openReportsRejectedLinesAndFailures()
    {
        Fixture f;
        const QString bad = m_dir.filePath(QStringLiteral("guasto.eng"));
        QFile file(bad);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("01   a (b                                              x\r\n"
                   "02   good                                              buono\r\n"
                   "7a   word                                              parola\r\n");
        file.close();
        // The first Open gets a path that is never created.
        f.desktop.openResults.enqueue(m_dir.filePath(QStringLiteral("manca.eng")));
        f.openAction->trigger();
        QCOMPARE(f.desktop.boxes.size(), 1);
        QVERIFY(f.desktop.boxes[0].text.startsWith(QStringLiteral("Impossibile aprire il file ")));
        QCOMPARE(f.desktop.boxes[0].icon, DesktopInterface::Icon::Critical);
        QVERIFY(f.openAction->isEnabled()); // a failed Open leaves Open usable

        f.desktop.openResults.enqueue(bad);
        f.openAction->trigger();
        // Box 0 is the earlier failure, so the two rejected-line boxes sit at 1 and 2.
        QCOMPARE(f.desktop.boxes.size(), 3);
        QCOMPARE(f.desktop.boxes[1].title, QStringLiteral("Riga ignorata ..."));
        QVERIFY(f.desktop.boxes[1].text.startsWith(QStringLiteral("La riga nr. 1 ")));
        QVERIFY(f.desktop.boxes[2].text.startsWith(QStringLiteral("La riga nr. 3 ")));
        // Only the line between the two rejected ones reaches the table.
        QCOMPARE(f.window.table().count(), 1);
    }

    void saveAppendsTheExtension_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("written");
        // Per these rows, ".eng" is added when missing, an upper-case ".ENG" counts as present,
        // and any other extension is kept with ".eng" added after it.
        QTest::newRow("no extension") << "nuovo"
                                      << "nuovo.eng";
        QTest::newRow("capitals") << "NUOVO.ENG"
                                  << "NUOVO.ENG";
        QTest::newRow("txt") << "nuovo.txt"
                             << "nuovo.txt.eng";
    }
    void saveAppendsTheExtension()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, written);
        Fixture f;
        openFixture(f);
        f.desktop.saveResults.enqueue(m_dir.filePath(chosen));
        f.saveButton->click();
        QCOMPARE(f.desktop.saveDialogs.size(), 1);
        QCOMPARE(f.desktop.saveDialogs[0].title, QStringLiteral("Scegli il file da salvare"));
        // The dialog proposes the file that is currently open.
        QCOMPARE(f.desktop.saveDialogs[0].proposedName, m_file);
        QCOMPARE(f.desktop.saveDialogs[0].filters.size(), 2);
        // Both the file on disk and the current path use the name with its extension.
        QVERIFY(QFile::exists(m_dir.filePath(written)));
        QCOMPARE(f.window.state().currentFilePath, m_dir.filePath(written));
        QVERIFY(!f.saveAction->isEnabled());
        // The save button goes with its command: disabled, a click does nothing.
        QVERIFY(!f.saveButton->isEnabled());
        f.saveButton->click();
        QCOMPARE(f.desktop.saveDialogs.size(), 1);
        // Removed so that the next row starts without it, even on a file system where "NUOVO.ENG"
        // and "nuovo.eng" are the same file.
        QFile::remove(m_dir.filePath(written));
    }

    void failedSaveKeepsTheOldFileAndSaveEnabled()
    {
        Fixture f;
        openFixture(f);
        // The test never creates this folder, so the write fails.
        const QString target = m_dir.filePath(QStringLiteral("nocartella/x.eng"));
        f.desktop.saveResults.enqueue(target);
        f.saveAction->trigger();
        QCOMPARE(f.desktop.boxes.size(), 1);
        QVERIFY(f.desktop.boxes[0].text.startsWith(QStringLiteral("Impossibile salvare il file ")));
        QVERIFY(f.saveAction->isEnabled());
        // After the failure, the current path still names the file that was open.
        QCOMPARE(f.window.state().currentFilePath, m_file);
    }

    void exitFlows_data()
    {
        QTest::addColumn<QList<Answer>>("answers");
        QTest::addColumn<QStringList>("saveResults");
        QTest::addColumn<int>("dialogs");
        QTest::addColumn<bool>("ends");
        // An empty saveResults list leaves the save dialog without a chosen file, which the row
        // names treat as cancel. The dialogs column counts how many save dialogs appear after the
        // answer.
        QTest::newRow("No: ends without saving")
            << QList<Answer>{Answer::No} << QStringList() << 0 << true;
        QTest::newRow("Yes, cancel twice: ends unsaved")
            << QList<Answer>{Answer::Yes} << QStringList() << 2 << true;
        // Absolute paths under a folder that doesn't exist; the check at the queueing loop leaves
        // them outside the temporary directory.
        QTest::newRow("Yes, save fails twice: stays open")
            << QList<Answer>{Answer::Yes} << QStringList{"/nessuna/a.eng", "/nessuna/b.eng"} << 2
            << false;
        QTest::newRow("Yes, saved")
            << QList<Answer>{Answer::Yes} << QStringList{"salvato.eng"} << 1 << true;
    }
    void exitFlows()
    {
        QFETCH(QList<Answer>, answers);
        QFETCH(QStringList, saveResults);
        QFETCH(int, dialogs);
        QFETCH(bool, ends);
        Fixture f;
        openFixture(f);
        // Turns sounds on, so that the clap can be heard when the program ends.
        f.soundsAction->trigger();
        for (Answer a : answers)
            f.desktop.answers.enqueue(a);
        for (const QString &r : saveResults)
            f.desktop.saveResults.enqueue(r.startsWith(u'/') ? r : m_dir.filePath(r));
        f.exitAction->trigger();
        // In every row the first box is the save question, whatever the later answers are.
        QCOMPARE(f.desktop.boxes[0].text,
                 QStringLiteral("Salvare il file e l'esito delle prove ?"));
        QCOMPARE(f.desktop.boxes[0].title, QStringLiteral("Attenzione !"));
        QCOMPARE(f.desktop.boxes[0].buttons, DesktopInterface::Buttons::YesNo);
        QCOMPARE(f.desktop.saveDialogs.size(), dialogs);
        QCOMPARE(f.window.isEnding(), ends);
        // The clap belongs to the end of the program only.
        QCOMPARE(f.desktop.wavesPlayed,
                 ends ? QStringList({QStringLiteral("clap.wav")}) : QStringList());
    }

    void closeBoxAsksFirst()
    {
        Fixture f;
        // Shown so that close() goes through the close event and isVisible has meaning.
        f.window.show();
        f.desktop.answers.enqueue(Answer::No);
        // The close asks first; No keeps the window shown and not ending.
        f.window.close();
        QCOMPARE(f.desktop.boxes.size(), 1);
        QCOMPARE(f.desktop.boxes[0].text, QStringLiteral("Finire davvero ?"));
        QCOMPARE(f.desktop.boxes[0].title, QStringLiteral("   Parolario"));
        QCOMPARE(f.desktop.boxes[0].icon, DesktopInterface::Icon::Question);
        QVERIFY(f.window.isVisible());
        QVERIFY(!f.window.isEnding());
        // Yes with Save disabled: nothing more is asked, and no sound while sounds are off.
        f.desktop.answers.enqueue(Answer::Yes);
        // With no file open, Save is disabled, so the Yes ends the program without a second
        // question.
        f.window.close();
        QCOMPARE(f.desktop.boxes.size(), 2);
        QVERIFY(f.window.isEnding());
        QVERIFY(f.desktop.wavesPlayed.isEmpty());
    }

    void optionsPanelChoosesLessonsAndOrder()
    {
        Fixture f;
        openFixture(f);
        f.window.show();
        // The panel takes over: the options that follow depend on it staying open until its OK.
        f.lessonsAction->trigger();
        auto *panel = f.window.findChild<OptionsPanel *>();
        QVERIFY(panel->isVisible());
        // Only help stays usable while the panel is open.
        QCOMPARE(f.enabledCommands(),
                 Fixture::names("menuHelp menuIstruzioni menuRegole menuInfo"));
        QVERIFY(!f.saveButton->isEnabled());
        QVERIFY(f.helpButton->isEnabled());
        // The table is ordered by lesson, then English text.
        QStringList order;
        for (int i = 1; i <= f.window.table().count(); ++i)
            order << f.window.table().entry(i).english;
        // Lesson 01's cat and house come before 02's dog and 05's zebra.
        QCOMPARE(order, QStringList({"cat", "house", "dog", "zebra"}));

        // Choosing lesson 2 leaves box 0 unchecked.
        QTest::mouseClick(panel->lessonBox(2), Qt::LeftButton);
        QVERIFY(panel->lessonBox(2)->isChecked());
        QVERIFY(!panel->lessonBox(0)->isChecked());
        QTest::mouseClick(panel->orderButton(OrderMode::Backward), Qt::LeftButton);
        // Command5 is the panel's OK, which closes it and builds the selection.
        QTest::mouseClick(f.window.findChild<QWidget *>(QStringLiteral("Command5")),
                          Qt::LeftButton);
        QVERIFY(panel->isHidden());
        QCOMPARE(f.window.state().orderMode, OrderMode::Backward);
        // Only dog, row 3, is in lesson 2, and the position in the selection starts at 1.
        QCOMPARE(f.window.state().selection, QList<int>({3}));
        QCOMPARE(f.window.state().selectionPos, 1);
        QCOMPARE(f.enabledCommands(), Fixture::vocabularyCommands());
        QVERIFY(f.fromEnglishButton->isEnabled());
    }

    void optionsPanelReordersOnlyMovedRows_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("order");
        const QStringList lessonOrder = {"cat", "house", "dog", "zebra"};
        // change names the edit made after the first OK; order is the table seen after the panel
        // is opened again.
        QTest::newRow("nothing changed") << "" << lessonOrder;
        QTest::newRow("sorted by a header") << "sort" << lessonOrder;
        // Row 3, dog of lesson 02, becomes ant of lesson 01, so lesson 01 now holds ant, cat and
        // house in English order and dog is gone.
        QTest::newRow("row replaced") << "replace" << QStringList({"ant", "cat", "house", "zebra"});
    }

    void optionsPanelReordersOnlyMovedRows()
    {
        QFETCH(QString, change);
        QFETCH(QStringList, order);
        Fixture f;
        openFixture(f);
        f.window.show();
        f.lessonsAction->trigger();
        auto *ok = f.window.findChild<QWidget *>(QStringLiteral("Command5"));
        QTest::mouseClick(ok, Qt::LeftButton);
        VocabularyTable &table = f.window.table();
        // Descending English order puts zebra first, and reopening the panel must undo it.
        if (change == u"sort")
            table.sortRows(VocabularyTable::EnglishColumn, Qt::DescendingOrder);
        else if (change == u"replace")
            table.replaceEntry(3, entry("01", " ", "ant", "formica"));

        // Opening again puts moved rows back in lesson order, and leaves rows
        // that are still in it alone.
        QSignalSpy reordered(&table, &QAbstractItemModel::layoutChanged);
        f.lessonsAction->trigger();
        // layoutChanged comes only when rows actually moved, and not at all when nothing changed.
        QCOMPARE(reordered.isEmpty(), change.isEmpty());
        QStringList shown;
        for (int i = 1; i <= table.count(); ++i)
            shown << table.entry(i).english;
        QCOMPARE(shown, order);
        QTest::mouseClick(ok, Qt::LeftButton);
        // The default choice again selects all four rows, in table order.
        QCOMPARE(f.window.state().selection, QList<int>({1, 2, 3, 4}));
    }

    void emptyChoiceAsksForForwardOrder()
    {
        Fixture f;
        openFixture(f);
        f.window.show();
        f.lessonsAction->trigger();
        auto *panel = f.window.findChild<OptionsPanel *>();
        // Clicking box 0 unchecks it, which leaves no lesson chosen.
        QTest::mouseClick(panel->lessonBox(0), Qt::LeftButton); // nothing chosen at all
        QVERIFY(!panel->lessonBox(0)->isChecked());
        auto *ok = f.window.findChild<QWidget *>(QStringLiteral("Command5"));

        // Cancel on the empty-choice box keeps the panel open for another choice.
        f.desktop.answers.enqueue(Answer::Cancel);
        QTest::mouseClick(ok, Qt::LeftButton);
        QCOMPARE(f.desktop.boxes.size(), 1);
        QCOMPARE(f.desktop.boxes[0].text, QStringLiteral("Scelta vuota ... asunto 'Avanti'"));
        QCOMPARE(f.desktop.boxes[0].title, QStringLiteral("Rifare la scelta..."));
        QCOMPARE(f.desktop.boxes[0].buttons, DesktopInterface::Buttons::OkCancel);
        QVERIFY(panel->isVisible());
        // The File menu stays disabled while the panel is open.
        QVERIFY(!f.fileMenu->isEnabled());

        // The rules command presses OK first; OK closes with forward order.
        f.desktop.answers.enqueue(Answer::Ok);
        f.rulesAction->trigger();
        QVERIFY(panel->isHidden());
        QCOMPARE(f.window.state().orderMode, OrderMode::Forward);
        // Forward order with nothing chosen leaves the selection empty.
        QVERIFY(f.window.state().selection.isEmpty());
        auto *rules = f.window.findChild<QLabel *>(QStringLiteral("Label7"));
        QVERIFY(rules->isVisible());
        // The rules text is made of 15 lines separated by CRLF.
        QCOMPARE(rules->text().split(QStringLiteral("\r\n")).size(), 15);
    }

    void newOpensTheLanguagePanel()
    {
        Fixture f;
        f.newAction->trigger();
        // isVisibleTo is used because the window itself is never shown here, so isVisible would be
        // false.
        QVERIFY(
            f.window.findChild<QWidget *>(QStringLiteral("FrameNazione"))->isVisibleTo(&f.window));
        QVERIFY(!f.openAction->isEnabled());
        // New disables Open and enables Save, and starts with 1000 points and no file path.
        QVERIFY(f.saveAction->isEnabled());
        QCOMPARE(f.window.state().points, 1000);
        QVERIFY(f.window.state().currentFilePath.isEmpty());
        auto *spain = f.window.findChild<QRadioButton *>(QStringLiteral("opSpa"));
        QTest::mouseClick(spain, Qt::LeftButton);
        // opSpa sets country code 4, and the language column header follows.
        QCOMPARE(f.window.state().countryCode, 4);
        QCOMPARE(f.window.table().headerData(3, Qt::Horizontal).toString(),
                 QStringLiteral("SPAGNOLO"));
        // The critical-copies model gets the same header as the table.
        QCOMPARE(f.window.criticalCopies().headerData(3, Qt::Horizontal).toString(),
                 QStringLiteral("SPAGNOLO"));
        // After New, Save proposes an empty name.
        f.saveAction->trigger();
        // With no file path set, the save dialog proposes an empty name.
        QCOMPARE(f.desktop.saveDialogs.at(0).proposedName, QString());
    }

    void newClosesAnOpenStudyList()
    {
        Fixture f;
        openFixture(f);
        // The listen button toggles its action, whose caption reads as a close command while the
        // view is shown.
        f.listenButton->click(); // listening view
        QCOMPARE(Fixture::caption(f.listenAction), QStringLiteral("Chiudi ascolto"));
        f.newAction->trigger();
        QCOMPARE(Fixture::caption(f.listenAction), QStringLiteral("Mostra per l'ascolto"));
        QVERIFY(!f.listenButton->isChecked());
        // The editor is open on the table, and a row click loads the row.
        QCOMPARE(Fixture::caption(f.editAction), QStringLiteral("Chiudi aggiornamento"));
        QVERIFY(f.editButton->isChecked());
        // Clears the queue, so no leftover answer is met by the row click.
        f.desktop.answers.clear();
        Fixture::clickRow(f.vocabularyList, 2);
        QCOMPARE(f.englishField->text(), f.window.table().entry(2).english);
        // Loading a row through a click speaks nothing.
        QVERIFY(f.speech.spoken.isEmpty());
    }

    void stalePendingRowIsForgotten()
    {
        Fixture f;
        openFixture(f);
        AppState &s = f.window.state();
        s.pendingRow = 2;
        f.window.table().setMark(3, QStringLiteral("c")); // a mark keeps the rows in place
        QCOMPARE(s.pendingRow, 2);
        // Removing or reordering rows renumbers them: no other entry may pose as pending.
        f.window.table().removeEntry(1);
        // Removing row 1 would make the old row 3 the new row 2, so the pending row is reset to 0
        // instead.
        QCOMPARE(s.pendingRow, 0);
        s.pendingRow = 2;
        f.window.table().sortRows(VocabularyTable::EnglishColumn, Qt::DescendingOrder);
        // Sorting can move any row, so the pending row is reset in the same way.
        QCOMPARE(s.pendingRow, 0);
    }

    void soundSwitchAndHelp()
    {
        Fixture f;
        // Help works before any vocabulary; the switch sits in the Options menu.
        f.helpButton->click();
        // Help opens a single URL, a local file, even before any vocabulary is loaded.
        QCOMPARE(f.desktop.urlsOpened.size(), 1);
        QVERIFY(f.desktop.urlsOpened[0].isLocalFile());
        openFixture(f);
        // Each trigger flips both the check mark and the state, so two triggers return both to
        // off.
        f.soundsAction->trigger();
        QVERIFY(f.soundsAction->isChecked());
        QVERIFY(f.window.state().soundsOn);
        f.soundsAction->trigger();
        QVERIFY(!f.window.state().soundsOn);
        QVERIFY(!f.soundsAction->isChecked());
    }

    // The place of a control in the client area.
    static QRect inClient(const Fixture &f, const QWidget *w)
    {
        // mapTo needs f.client to be an ancestor of w. It gives w's top-left in client
        // coordinates, and the size is kept, so the rectangle can be compared with client->rect().
        return QRect(w->mapTo(f.client, QPoint(0, 0)), w->size());
    }

    void languagePanelFitsASmallWindow()
    {
        Fixture f;
        f.window.show();
        // The window is made smaller than the panel needs, so New has to grow it.
        f.window.resize(420, 260);
        f.newAction->trigger();
        QVERIFY(f.languagePanel->isVisible());
        // The window grew: every option and "OK" can be reached.
        const QRect client = f.client->rect();
        // Command2 is the panel's OK; each control must lie wholly inside the client area.
        for (const char *name : {"opFra", "opSpa", "opOth", "Command2"}) {
            const QWidget *control = f.languagePanel->findChild<QWidget *>(QString::fromUtf8(name));
            QVERIFY2(client.contains(inClient(f, control)), name);
        }
        QVERIFY(client.contains(f.languagePanel->geometry()));
        auto *other = f.languagePanel->findChild<QRadioButton *>(QStringLiteral("opOth"));
        QTest::mouseClick(other, Qt::LeftButton);
        // opOth sets country code 0.
        QCOMPARE(f.window.state().countryCode, 0);
    }

    void rulesStandBesideTheOptionsPanel()
    {
        Fixture f;
        openFixture(f);
        f.window.show();
        f.lessonsAction->trigger();
        auto *options = f.window.findChild<OptionsPanel *>();
        QTest::mouseClick(options->lessonBox(0), Qt::LeftButton); // nothing chosen
        auto *ok = options->findChild<QWidget *>(QStringLiteral("Command5"));

        // "Annulla" keeps the options panel open under the rules.
        f.desktop.answers.enqueue(Answer::Cancel);
        // The second Cancel answers the box raised when the rules command presses OK first.
        f.desktop.answers.enqueue(Answer::Cancel);
        QTest::mouseClick(ok, Qt::LeftButton);
        f.rulesAction->trigger();
        auto *rules = f.window.findChild<QWidget *>(QStringLiteral("FrameRegole"));
        QVERIFY(options->isVisible() && rules->isVisible());
        // One box comes from OK and one from the rules command.
        QCOMPARE(f.desktop.boxes.size(), 2);
        // Both whole in the grown window, the options' "OK" not covered.
        const QRect client = f.client->rect();
        QVERIFY(client.contains(rules->geometry()));
        QVERIFY(client.contains(options->geometry()));
        QVERIFY(!rules->geometry().intersects(inClient(f, ok)));
        // childAt at OK's centre finds OK itself, so no sibling lies over it.
        QCOMPARE(f.client->childAt(inClient(f, ok).center()), ok);
        // The rules were shown last, over the options.
        const QObjectList order = f.client->children();
        // Qt keeps children in stacking order, and a later child is drawn above an earlier one.
        QVERIFY(order.indexOf(rules) > order.indexOf(options));
        f.desktop.answers.enqueue(Answer::Ok);
        // With Ok the options panel closes, and the rules stay shown.
        QTest::mouseClick(ok, Qt::LeftButton);
        QVERIFY(options->isHidden());
        QVERIFY(rules->isVisible());

        // Alone, the rules open at the panels' corner again.
        rules->hide();
        f.rulesAction->trigger();
        // Opened again on its own, the rules take the options panel's position.
        QCOMPARE(rules->pos(), options->pos());
    }

    void tinyWindowKeepsPanelsPlaced()
    {
        Fixture f;
        f.window.show();
        f.window.resize(60, 60);
        // Lets the resize be handled before the position is read.
        QTest::qWait(1);
        auto *panel = f.window.findChild<QWidget *>(QStringLiteral("FrameOpzioni"));
        // 44 is 33 × 4/3.
        QCOMPARE(panel->pos(), QPoint(0, 44)); // 33 points under the top
    }
};

// QTEST_MAIN creates the application object that the widgets need.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
