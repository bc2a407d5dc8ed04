#include "app/gui/mainwindow.h"
#include "data/vocabularyfile.h"
#include "history/gui/historychart.h"
#include "history/historylog.h"
#include "mainwindowfixture.h"
#include "quiz/gui/quizwindow.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QChart>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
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
    // The switch between the list and the chart, and the chart once made.
    static QPushButton *chartSwitch(Fixture &f)
    {
        return f.find<QPushButton>("historyChartSwitch");
    }
    static HistoryChart *chart(Fixture &f)
    {
        return f.window.findChild<HistoryChart *>(QStringLiteral("historyChart"));
    }
    static int chartPoints(Fixture &f)
    {
        for (QAbstractSeries *s : chart(f)->chart()->series()) {
            if (s->name() == QStringLiteral("Punti"))
                return int(qobject_cast<QLineSeries *>(s)->count());
        }
        return -1;
    }
    // The switch is clicked as a user does, in a window on the screen.
    static bool showWindow(Fixture &f)
    {
        f.window.show();
        return QTest::qWaitForWindowExposed(&f.window);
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

    // "Grafico" shows the chart of the loaded log in place of the list,
    // "Tabella" the list again; the view opens again as it was left, and the
    // chart follows the log and the current lesson choice.
    void chartSwitchIsRemembered()
    {
        Fixture f;
        QVERIFY(showWindow(f));
        openVocabulary(f, QStringLiteral("grafico.eng"));
        const QString log = m_dir.filePath(QStringLiteral("grafico.log"));
        QVERIFY(appendHistoryLine(log, {"01/10/2011;09:00:00;09:10:00;3;1; 2;4;1040;1",
                                        "02/10/2011;10:00:00;10:20:00;3;1; TUTTE;6;-15;0"}));
        f.window.state().lessonFlags[2] = 2;
        clickHistoryButton(f);
        QCOMPARE(chartSwitch(f)->text(), QStringLiteral("Grafico"));
        QVERIFY(!chartSwitch(f)->isHidden());
        QVERIFY(!chart(f)); // made only when first shown

        QTest::mouseClick(chartSwitch(f), Qt::LeftButton);
        QVERIFY(chart(f));
        QVERIFY(!chart(f)->isHidden());
        QVERIFY(f.historyList->isHidden());
        QCOMPARE(chartSwitch(f)->text(), QStringLiteral("Tabella"));
        QCOMPARE(chartPoints(f), 2);
        QCOMPARE(chart(f)->findChild<QRadioButton *>("currentLessonsButton")->text(),
                 QStringLiteral("Lezioni scelte: 2"));
        // The chart lies where the list lies.
        QCOMPARE(chart(f)->geometry(), f.historyList->geometry());

        // Hidden and shown again: still the chart, with the line added meanwhile.
        clickHistoryButton(f);
        QVERIFY(chartSwitch(f)->isHidden());
        QVERIFY(chart(f)->isHidden());
        QVERIFY(appendHistoryLine(log, {"03/10/2011;11:00:00;11:05:00;3;0; 2;7;1100;0"}));
        clickHistoryButton(f);
        QVERIFY(!chart(f)->isHidden());
        QVERIFY(f.historyList->isHidden());
        QCOMPARE(chartPoints(f), 3);
        QCOMPARE(f.model()->rowCount(), 3);

        QTest::mouseClick(chartSwitch(f), Qt::LeftButton);
        QVERIFY(chart(f)->isHidden());
        QVERIFY(!f.historyList->isHidden());
        QCOMPARE(chartSwitch(f)->text(), QStringLiteral("Grafico"));
        clickHistoryButton(f);
        clickHistoryButton(f);
        QVERIFY(!f.historyList->isHidden());
        QVERIFY(chart(f)->isHidden());
        QVERIFY(f.desktop.boxes.isEmpty());
    }

    // "Salva grafico..." asks in the vocabulary's folder and writes a PNG;
    // a folder that cannot be written gives a box that names the file.
    void chartExport()
    {
        Fixture f;
        f.window.resize(900, 600);
        QVERIFY(showWindow(f));
        openVocabulary(f, QStringLiteral("esporta.eng"));
        QVERIFY(appendHistoryLine(m_dir.filePath(QStringLiteral("esporta.log")),
                                  {"01/10/2011;09:00:00;09:10:00;3;1; TUTTE;4;1040;1"}));
        clickHistoryButton(f);
        QTest::mouseClick(chartSwitch(f), Qt::LeftButton);
        auto *save = chart(f)->findChild<QPushButton *>("saveChartButton");

        const QString picture = m_dir.filePath(QStringLiteral("progressi"));
        f.desktop.saveResults.enqueue(picture);
        QTest::mouseClick(save, Qt::LeftButton);
        QCOMPARE(f.desktop.saveDialogs.size(), 1);
        QCOMPARE(QDir(f.desktop.saveDialogs[0].folder), QDir(m_dir.path()));
        QFile png(picture + ".png");
        QVERIFY(png.open(QIODevice::ReadOnly));
        QVERIFY(png.readAll().startsWith("\x89PNG\r\n"));
        QVERIFY(f.desktop.boxes.isEmpty());

        const QString blocked = m_dir.filePath(QStringLiteral("manca/progressi.png"));
        f.desktop.saveResults.enqueue(blocked);
        QTest::mouseClick(save, Qt::LeftButton);
        QCOMPARE(f.desktop.boxes.size(), 1);
        QVERIFY(f.desktop.boxes[0].text.startsWith(
            "Impossibile salvare il grafico: " + QDir::toNativeSeparators(blocked) + ": "));
        QCOMPARE(f.desktop.boxes[0].icon, DesktopInterface::Icon::Critical);
    }

    // An empty log: an empty list, and a chart that says there is nothing to show.
    void emptyLogChart()
    {
        Fixture f;
        QVERIFY(showWindow(f));
        openVocabulary(f, QStringLiteral("vuoto.eng"));
        clickHistoryButton(f);
        QCOMPARE(f.model()->rowCount(), 0);
        QTest::mouseClick(chartSwitch(f), Qt::LeftButton);
        QCOMPARE(chartPoints(f), 0);
        QCOMPARE(chart(f)->findChild<QLabel *>("reductionLabel")->text(),
                 QStringLiteral("Nessuna prova da mostrare"));
        QVERIFY(f.desktop.boxes.isEmpty());
    }

    // At the default size "Data" and "Risult.Prova" show their headers and
    // their widest texts whole, and the columns end inside the list.
    void columnsFitAtDefaultSize()
    {
        Fixture f;
        QVERIFY(showWindow(f));
        QCOMPARE(f.window.size(), QSize(632, 396));
        openVocabulary(f, QStringLiteral("colonne.eng"));
        clickHistoryButton(f);
        const QFontMetrics metrics(f.historyList->font());
        const QHeaderView *header = f.historyList->header();
        for (int c : {0, 7})
            QVERIFY(header->sectionSize(c) >= header->sectionSizeHint(c));
        QVERIFY(header->sectionSize(0) > metrics.horizontalAdvance(QStringLiteral("28/12/2028")));
        QVERIFY(header->sectionSize(7) > metrics.horizontalAdvance(QStringLiteral("-10000")));
        QVERIFY(header->length() <= f.historyList->viewport()->width());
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
