#include "app/gui/mainwindow.h"
#include "data/vocabularyfile.h"
#include "history/historylog.h"
#include "mainwindowfixture.h"
#include "quiz/gui/quizwindow.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

// The history view of the main window and "Azzera risultati", driven through
// the menu "Prova" and toolbar button 3.
class TestHistoryView : public QObject
{
    Q_OBJECT

    struct Fixture : MainWindowFixture
    {
        QAbstractItemModel *model() const { return historyList->model(); }
        QStringList row(int r) const
        {
            QStringList fields;
            for (int c = 0; c < model()->columnCount(); ++c)
                fields << model()->index(r, c).data().toString();
            return fields;
        }
    };

    QTemporaryDir m_dir;

    // A vocabulary file of three rows, one of them critical, opened in f.
    QString openVocabulary(Fixture &f, const QString &name)
    {
        const QString path = m_dir.filePath(name);
        const QList<VocabularyEntry> rows = {
            {"01", "c", "house", "casa"}, {"02", " ", "dog", "cane"}, {"02", " ", "cat", "gatto"}};
        if (!writeVocabularyFile(path, rows, 1).ok)
            return {};
        f.desktop.openResults.enqueue(path);
        QTest::mouseClick(f.openButton, Qt::LeftButton);
        return path;
    }
    static QuizWindow *testWindow(Fixture &f) { return f.window.quizWindow(); }
    // Opens the test into English from the menu "Prova".
    static QuizWindow *openTest(Fixture &f)
    {
        f.intoEnglishAction->trigger();
        return testWindow(f);
    }
    static void clickHistoryButton(Fixture &f)
    {
        QTest::mouseClick(f.historyButton, Qt::LeftButton);
    }
    static void clickQuizButton(QuizWindow *w, const char *name)
    {
        QTest::mouseClick(w->findChild<QPushButton *>(QString::fromUtf8(name)), Qt::LeftButton);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    }

    // Show, hide, show again: the captions, the pressed button, the disabled
    // commands, and every line of the log listed once, oldest first.
    void toggleShowsAndHides()
    {
        Fixture f;
        const QString vocabulary = openVocabulary(f, QStringLiteral("verbi.eng"));
        const QString log = m_dir.filePath(QStringLiteral("verbi.log"));
        QVERIFY(appendHistoryLine(log, {"01/10/11;09:00:00;09:10:00;3;1; TUTTE;4;1040;1",
                                        "02/10/11;10:00:00;10:20:00;3;1; 2;6;-15;0"}));
        QCOMPARE(f.enabledCommands(), Fixture::vocabularyCommands());

        QCOMPARE(Fixture::caption(f.historyAction), QStringLiteral("Storia delle prove"));
        clickHistoryButton(f);
        QCOMPARE(Fixture::caption(f.historyAction),
                 QStringLiteral("Nascondi la storia delle prove"));
        QVERIFY(f.historyButton->isChecked());
        QVERIFY(!f.historyList->isHidden());
        QVERIFY(f.background->isHidden());
        QVERIFY(!f.listTitle->isHidden());
        QCOMPARE(f.listTitle->text(), QStringLiteral("Storia delle prove"));
        // The history leaves only what cannot conflict with it.
        QCOMPARE(f.enabledCommands(),
                 Fixture::names("menuFile menuNuovo menuFine menuTest menuScore menuStoria "
                                "menuHelp menuIstruzioni menuRegole menuInfo"));
        QVERIFY(f.historyButton->isEnabled());
        QCOMPARE(f.model()->rowCount(), 2);
        QCOMPARE(f.row(0), QStringList({"01/10/11", "09:00:00", "09:10:00", "3", "1", " TUTTE", "4",
                                        "1040", "1"}));
        QCOMPARE(f.row(1)[7], QStringLiteral("-15"));

        f.historyAction->trigger();
        QCOMPARE(Fixture::caption(f.historyAction), QStringLiteral("Storia delle prove"));
        QVERIFY(!f.historyButton->isChecked());
        QVERIFY(f.historyList->isHidden());
        QVERIFY(f.listTitle->isHidden());
        QVERIFY(!f.background->isHidden());
        QCOMPARE(f.enabledCommands(), Fixture::vocabularyCommands());

        // A line added meanwhile shows at the next showing; none twice.
        QVERIFY(appendHistoryLine(log, {"03/10/11;11:00:00;11:05:00;3;0; TUTTE;7;1100;0"}));
        clickHistoryButton(f);
        QCOMPARE(f.model()->rowCount(), 3);
        QCOMPARE(f.row(2)[0], QStringLiteral("03/10/11"));
        clickHistoryButton(f);
        clickHistoryButton(f);
        QCOMPARE(f.model()->rowCount(), 3);
        QVERIFY(f.historyButton->isChecked());
        QVERIFY(f.desktop.boxes.isEmpty());
        QVERIFY(!vocabulary.isEmpty());
    }

    void columnsAndMissingLog()
    {
        Fixture f;
        openVocabulary(f, QStringLiteral("nuovo.eng"));
        const QString log = m_dir.filePath(QStringLiteral("nuovo.log"));
        QVERIFY(!QFile::exists(log));
        clickHistoryButton(f);
        QStringList headers;
        for (int c = 0; c < f.model()->columnCount(); ++c)
            headers << f.model()->headerData(c, Qt::Horizontal).toString();
        QCOMPARE(headers, QStringList({"Data", "Inizio", "Fine", "Voci", "'Cs'", "Lez.Prova",
                                       "Voci Prova", "Risult.Prova", "'Cs' Prova"}));
        QCOMPARE(f.model()->rowCount(), 0);
        QVERIFY(QFile::exists(log));
        QCOMPARE(QFileInfo(log).size(), 0);
    }

    // A log that cannot be read: the view opens empty and a box says why.
    void unreadableLog()
    {
        Fixture f;
        QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("bloccato.log")));
        openVocabulary(f, QStringLiteral("bloccato.eng"));
        clickHistoryButton(f);
        QCOMPARE(f.model()->rowCount(), 0);
        QCOMPARE(f.desktop.boxes.size(), 1);
        QVERIFY(f.desktop.boxes[0].text.startsWith(
            "Impossibile leggere la storia delle prove: " +
            QDir::toNativeSeparators(m_dir.filePath("bloccato.log")) + ": "));
        QCOMPARE(f.desktop.boxes[0].icon, DesktopInterface::Icon::Critical);
        QVERIFY(f.historyButton->isChecked());
    }

    // "Azzera risultati": 1000 points, no answer done, the selection walked
    // from its start; the view stays as it is. A test window closed after it
    // writes nothing until an answer counts again.
    void scoreReset()
    {
        Fixture f;
        const QString log = historyLogPath(openVocabulary(f, QStringLiteral("azzera.eng")));
        AppState &state = f.window.state();
        state.points = -40;
        state.doneCount = 5;
        state.selectionPos = 2;
        state.endOfList = true;
        state.netCleared = 1;
        QVERIFY(recordHistoryLine(state, f.window.table(), f.desktop));
        clickHistoryButton(f);
        QCOMPARE(f.model()->rowCount(), 1);

        f.resetScoreAction->trigger();
        QCOMPARE(state.points, 1000);
        QCOMPARE(state.doneCount, 0);
        QCOMPARE(state.netCleared, 0);
        QCOMPARE(state.endOfList, false);
        QCOMPARE(state.selectedCritical, 1);
        QCOMPARE(f.model()->rowCount(), 1);
        QVERIFY(f.historyButton->isChecked());
        clickHistoryButton(f);

        const qint64 size = QFileInfo(log).size();
        QuizWindow *w = openTest(f);
        clickQuizButton(w, "Command3");
        QTRY_VERIFY(!testWindow(f));
        QCOMPARE(QFileInfo(log).size(), size);

        w = openTest(f);
        clickQuizButton(w, "Command1");
        QTest::keyClicks(w->answerBox(), f.window.table().entry(state.currentRow).english);
        QCOMPARE(state.doneCount, 1);
        clickQuizButton(w, "Command3");
        QTRY_VERIFY(!testWindow(f));
        const HistoryReadResult read = readHistoryFile(log);
        QCOMPARE(read.records.size(), 2);
        QCOMPARE(read.records[1][6], QStringLiteral("1"));
        QCOMPARE(read.records[1][7], QString::number(state.points));
        QVERIFY(f.desktop.boxes.isEmpty());
    }

    // A log that cannot be written: a critical box, and the test window
    // still closes and gives the main window back.
    void unwritableLogStillClosesTheTest()
    {
        Fixture f;
        QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("protetto.log")));
        openVocabulary(f, QStringLiteral("protetto.eng"));
        f.window.show();
        f.window.state().doneCount = 1;
        QuizWindow *w = openTest(f);
        QVERIFY(!f.window.isVisible());
        clickQuizButton(w, "Command3");
        QTRY_VERIFY(!testWindow(f));
        QVERIFY(f.window.isVisible());
        QCOMPARE(f.desktop.boxes.size(), 1);
        QVERIFY(f.desktop.boxes[0].text.startsWith(
            "Impossibile scrivere la storia delle prove: " +
            QDir::toNativeSeparators(m_dir.filePath("protetto.log")) + ": "));
        QCOMPARE(f.desktop.boxes[0].icon, DesktopInterface::Icon::Critical);
    }

    // A new vocabulary keeps its lines until it is saved under a name; the
    // view shows them before and after, once each.
    void unnamedVocabulary()
    {
        Fixture f;
        f.newAction->trigger();
        AppState &state = f.window.state();
        QVERIFY(state.currentFilePath.isEmpty());
        state.doneCount = 2;
        QVERIFY(recordHistoryLine(state, f.window.table(), f.desktop));
        f.languagePanel->hide();
        f.editAction->trigger(); // leave the editor that New opened
        QVERIFY(f.historyButton->isEnabled());

        clickHistoryButton(f);
        QCOMPARE(f.model()->rowCount(), 1);
        QCOMPARE(f.row(0)[6], QStringLiteral("2"));
        clickHistoryButton(f);

        const QString path = m_dir.filePath(QStringLiteral("senza nome"));
        f.desktop.saveResults.enqueue(path);
        f.saveAction->trigger();
        QCOMPARE(state.currentFilePath, path + ".eng");
        QVERIFY(state.pendingHistoryLines.isEmpty());
        QCOMPARE(readHistoryFile(m_dir.filePath(QStringLiteral("senza nome.log"))).records.size(),
                 1);

        clickHistoryButton(f);
        QCOMPARE(f.model()->rowCount(), 1);
        QCOMPARE(f.row(0)[6], QStringLiteral("2"));
        QVERIFY(f.desktop.boxes.isEmpty());
    }
};

QTEST_MAIN(TestHistoryView)
#include "tst_historyview.moc"
