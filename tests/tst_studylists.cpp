// The reading and listening views in the main window on the offscreen
// platform: what each toggle disables and enables, the counts, the switch to
// the critical list, and speaking a clicked row through a fake engine.
#include "app/gui/mainwindow.h"
#include "data/vocabularyfile.h"
#include "entries.h"
#include "mainwindowfixture.h"

#include <QAction>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

// Each slot builds its own window on the file that initTestCase writes, so a test sees only the
// state its own clicks create.
class TestStudyLists : public QObject
{
    Q_OBJECT

    struct Fixture : MainWindowFixture
    {
        // Opening the file in the constructor puts every test at the same start: the vocabulary
        // loaded, no view open, and only the vocabulary commands enabled, which openAndClose
        // checks first.
        explicit Fixture(const QString &file) { open(file); }
        // Lets each data-driven row pick the reading or the listening tool button from its single
        // boolean flag.
        QToolButton *viewButton(bool listening) const
        {
            return listening ? listenButton : readButton;
        }
        // Collects the English column in the table's current row order, so comparing the result
        // checks the sort order as well as the contents.
        static QStringList english(const VocabularyTable &t)
        {
            QStringList texts;
            for (const VocabularyEntry &e : t.entries())
                texts << e.english;
            return texts;
        }
    };

    // Holds lezioni.eng for the whole test case, and also the copy that the listening row saves to
    // ascolto.eng, so m_file itself is never overwritten.
    QTemporaryDir m_dir;
    QString m_file;

private Q_SLOTS:
    // The rows are written out of order: lessons 05, 01, 02, 01 and English zebra, house, dog,
    // cat. The sorting checks in criticalSwitch depend on that order, and so does the choice of
    // rows in speakingARow.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_file = m_dir.filePath(QStringLiteral("lezioni.eng"));
        // Two critical rows; the capital C does not count.
        QVERIFY(writeVocabularyFile(
                    m_file,
                    {entry("05", "c", "zebra", "zebra"), entry("01", "C", "house", "casa"),
                     entry("02", " ", "dog", "cane"), entry("01", "c", "cat", "gatto")},
                    1)
                    .ok);
    }

    // The captions and count texts are compared literally. That pins the spelling and spacing each
    // view uses, including the listening view's "=4" with no blank and "Soli".
    void openAndClose_data()
    {
        QTest::addColumn<bool>("listening");
        QTest::addColumn<QString>("closeCaption");
        QTest::addColumn<QString>("countText");
        QTest::addColumn<QString>("criticalText");
        QTest::addColumn<QStringList>("whileOpen");
        QTest::addColumn<bool>("saveAfterClose");
        // Reading keeps the file from being saved; listening leaves Save usable.
        QTest::newRow("reading") << false << "Chiudi lettura"
                                 << "Totale voci = 4"
                                 << "Solo i Critici (2)"
                                 << Fixture::names(
                                        "menuFile menuNuovo menuFine menuView menuLeggi menuHelp "
                                        "menuIstruzioni menuRegole menuInfo")
                                 << true;
        // While listening is open, Save, Import and Export stay enabled. Once it closes, Save is
        // expected to be disabled, even though a save was done while it was open.
        QTest::newRow("listening")
            << true << "Chiudi ascolto"
            << "Totale voci =4"
            << "Soli i Critici (2)"
            << Fixture::names("menuFile menuNuovo menuSalva menuImporta menuEsporta menuFine "
                              "menuView menuAscolta "
                              "menuHelp menuIstruzioni menuRegole menuInfo")
            << false;
    }
    void openAndClose()
    {
        QFETCH(bool, listening);
        QFETCH(QString, closeCaption);
        QFETCH(QString, countText);
        QFETCH(QString, criticalText);
        QFETCH(QStringList, whileOpen);
        QFETCH(bool, saveAfterClose);
        Fixture f(m_file);
        // This is the baseline before any view opens. The expected list after closing is built
        // from it.
        QCOMPARE(f.enabledCommands(), Fixture::vocabularyCommands());
        QAction *item = listening ? f.listenAction : f.readAction;
        QToolButton *button = f.viewButton(listening);
        const QString openCaption = Fixture::caption(item);

        button->click();
        QCOMPARE(Fixture::caption(item), closeCaption);
        QVERIFY(button->isChecked());
        QCOMPARE(f.enabledCommands(), whileOpen);
        QCOMPARE(f.rowCount->text(), countText);
        QCOMPARE(f.criticalCount->text(), criticalText);
        QCOMPARE(f.listTitle->text(), QStringLiteral("Lista vocaboli - Tutte le lezioni"));
        // The widget's objectName goes into the failure text, so a failing run names the widget
        // that has the wrong visibility.
        for (QWidget *w : std::initializer_list<QWidget *>{
                 f.listTitle, f.rowCount, f.vocabularyList, f.criticalOnly, f.criticalCount})
            QVERIFY2(w->isVisible(), qPrintable(w->objectName()));
        QVERIFY(!f.background->isVisible());
        // The list shows a bitmap cursor only in the listening view. Closing either view brings
        // back the arrow cursor.
        QCOMPARE(f.vocabularyList->cursor().shape(),
                 listening ? Qt::BitmapCursor : Qt::ArrowCursor);

        // Close with the menu item, after a save while open (listening only).
        if (listening)
            f.saveTo(m_dir.filePath(QStringLiteral("ascolto.eng")));
        // The view is closed through the menu action rather than the button. The test then checks
        // that the button becomes unchecked, so the action and the button share one state.
        item->trigger();
        QCOMPARE(Fixture::caption(item), openCaption);
        QVERIFY(!button->isChecked());
        // With saveAfterClose false, menuSalva is dropped from the baseline. The listening row
        // therefore expects every vocabulary command except Save once the view is closed.
        QStringList after = Fixture::vocabularyCommands();
        if (!saveAfterClose)
            after.removeOne(QStringLiteral("menuSalva"));
        QCOMPARE(f.enabledCommands(), after);
        for (QWidget *w : std::initializer_list<QWidget *>{
                 f.listTitle, f.rowCount, f.vocabularyList, f.criticalOnly, f.criticalCount})
            QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
        QVERIFY(f.background->isVisible());
        QCOMPARE(f.vocabularyList->cursor().shape(), Qt::ArrowCursor);
    }

    void criticalSwitch()
    {
        Fixture f(m_file);
        f.readButton->click();
        // The full list sorted by English text: the critical list follows it.
        f.clickHeader(f.vocabularyList, 2);
        f.criticalOnly->click();
        QCOMPARE(f.listTitle->text(), QStringLiteral("Lista voci Critiche - Tutte le lezioni"));
        QVERIFY(f.criticalList->isVisible());
        QVERIFY(!f.vocabularyList->isVisible());
        // The file writes zebra before cat. Getting cat then zebra shows that the critical copies
        // take on the full list's sort when they are built.
        QCOMPARE(Fixture::english(f.window.criticalCopies()), QStringList({"cat", "zebra"}));
        QCOMPARE(f.criticalCount->text(), QStringLiteral("Solo i Critici (2)"));

        // Sorting the critical list leaves the full list alone.
        f.clickHeader(f.criticalList, 0);
        QCOMPARE(Fixture::english(f.window.criticalCopies()), QStringList({"cat", "zebra"}));
        f.clickHeader(f.criticalList, 0);
        QCOMPARE(Fixture::english(f.window.criticalCopies()), QStringList({"zebra", "cat"}));
        QCOMPARE(Fixture::english(f.window.table()), QStringList({"cat", "dog", "house", "zebra"}));

        f.criticalOnly->click();
        QCOMPARE(f.listTitle->text(), QStringLiteral("Lista vocaboli - Tutte le lezioni"));
        QVERIFY(f.vocabularyList->isVisible());
        QVERIFY(!f.criticalList->isVisible());

        // Closing while the critical list shows: the next view opens on the full list.
        f.criticalOnly->click();
        f.readButton->click();
        QVERIFY(!f.criticalOnly->isChecked());
        QVERIFY(!f.criticalList->isVisible());
        f.listenButton->click();
        QVERIFY(f.vocabularyList->isVisible());
        QVERIFY(!f.criticalList->isVisible());
        QVERIFY(!f.criticalOnly->isChecked());
    }

    // In the reading view, a click on the full list speaks nothing; only the other three cases
    // speak. The two failure texts differ by a blank before the dots, and both spellings are
    // pinned as they stand.
    void speakingARow_data()
    {
        QTest::addColumn<bool>("listening");
        QTest::addColumn<bool>("criticalList");
        QTest::addColumn<bool>("fail");
        QTest::addColumn<QString>("spoken");
        QTest::addColumn<QString>("failure");
        QTest::newRow("reading full list") << false << false << false << ""
                                           << "";
        QTest::newRow("reading critical list") << false << true << false << "cat"
                                               << "";
        QTest::newRow("listening full list") << true << false << false << "dog"
                                             << "";
        QTest::newRow("listening critical list") << true << true << false << "cat"
                                                 << "";
        QTest::newRow("full list fails") << true << false << true << "dog"
                                         << "Qualche malfunzionamento...";
        QTest::newRow("critical list fails") << false << true << true << "cat"
                                             << "Qualche malfunzionamento ...";
    }
    // In file order zebra, house, dog, cat, the expected words are the third row of the full list
    // (dog) and the second row of the critical list (zebra, cat), which is cat.
    void speakingARow()
    {
        QFETCH(bool, listening);
        QFETCH(bool, criticalList);
        QFETCH(bool, fail);
        QFETCH(QString, spoken);
        QFETCH(QString, failure);
        Fixture f(m_file);
        // Makes the fake engine report a failure, which the window must turn into a single
        // critical message box.
        f.speech.fail = fail;
        f.viewButton(listening)->click();
        if (criticalList) {
            f.criticalOnly->click();
            f.clickRow(f.criticalList, 2);
        } else {
            f.clickRow(f.vocabularyList, 3);
        }

        // At most one utterance is expected for a click; an empty spoken column means none at all.
        QCOMPARE(f.speech.spoken, spoken.isEmpty() ? QStringList() : QStringList{spoken});
        if (failure.isEmpty()) {
            QVERIFY(f.desktop.boxes.isEmpty());
        } else {
            // Exactly one box must appear, with the title, the button set and the icon the window
            // uses for this failure.
            QCOMPARE(f.desktop.boxes.size(), 1);
            QCOMPARE(f.desktop.boxes[0].text, failure);
            QCOMPARE(f.desktop.boxes[0].title, QStringLiteral("Attenzione"));
            QCOMPARE(f.desktop.boxes[0].buttons, DesktopInterface::Buttons::Ok);
            QCOMPARE(f.desktop.boxes[0].icon, DesktopInterface::Icon::Critical);
        }
        // The view stays open either way.
        QVERIFY(f.viewButton(listening)->isChecked());
        if (!listening && !criticalList) // the click loads the row into the hidden work area
            QCOMPARE(f.englishField->text(), QStringLiteral("dog"));
    }
};

// QTEST_MAIN creates an application object, which the widget tests need. The vocabulary file test
// below runs without one.
QTEST_MAIN(TestStudyLists)
#include "tst_studylists.moc"
