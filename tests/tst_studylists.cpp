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

class TestStudyLists : public QObject
{
    Q_OBJECT

    struct Fixture : MainWindowFixture
    {
        explicit Fixture(const QString &file) { open(file); }
        // Save, the view items, the menus Modifica, Opzioni and Prova, buttons 1..10.
        QList<bool> usable() const
        {
            QList<bool> states{cmd.menuSalva->isEnabled(),
                               cmd.menuLeggi->isEnabled(),
                               cmd.menuAscolta->isEnabled(),
                               cmd.menuEdit->menuAction()->isEnabled(),
                               cmd.menuOptions->menuAction()->isEnabled(),
                               cmd.menuTest->menuAction()->isEnabled()};
            for (int i = 1; i <= 10; ++i)
                states << cmd.button[size_t(i)]->isEnabled();
            return states;
        }
        static QStringList english(const VocabularyTable &t)
        {
            QStringList texts;
            for (const VocabularyEntry &e : t.entries())
                texts << e.english;
            return texts;
        }
    };

    QTemporaryDir m_dir;
    QString m_file;

private Q_SLOTS:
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

    void openAndClose_data()
    {
        QTest::addColumn<bool>("listening");
        QTest::addColumn<QString>("closeCaption");
        QTest::addColumn<QString>("countText");
        QTest::addColumn<QString>("criticalText");
        QTest::addColumn<QList<bool>>("whileOpen");
        QTest::addColumn<bool>("saveAfterClose");
        const bool T = true, F = false;
        QTest::newRow("reading") << false << "Chiudi lettura"
                                 << "Totale voci = 4"
                                 << "Solo i Critici (2)"
                                 << QList<bool>{F, T, F, F, F, F, F, F, F, T, F, F, F, F, F, T}
                                 << true;
        QTest::newRow("listening")
            << true << "Chiudi ascolto"
            << "Totale voci =4"
            << "Soli i Critici (2)" << QList<bool>{T, F, T, F, F, F, F, F, F, F, T, F, F, F, F, T}
            << false;
    }
    void openAndClose()
    {
        QFETCH(bool, listening);
        QFETCH(QString, closeCaption);
        QFETCH(QString, countText);
        QFETCH(QString, criticalText);
        QFETCH(QList<bool>, whileOpen);
        QFETCH(bool, saveAfterClose);
        Fixture f(m_file);
        const QList<bool> before = f.usable();
        QAction *item = listening ? f.cmd.menuAscolta : f.cmd.menuLeggi;
        QToolButton *button = f.cmd.button[listening ? 5 : 4];
        const QString openCaption = item->text();

        button->click();
        QCOMPARE(item->text(), closeCaption);
        QVERIFY(button->isChecked());
        QCOMPARE(f.usable(), whileOpen);
        QCOMPARE(f.ui.Label1->text(), countText);
        QCOMPARE(f.ui.Label8->text(), criticalText);
        QCOMPARE(f.ui.Label0->text(), QStringLiteral("Lista vocaboli - Tutte le lezioni"));
        for (QWidget *w : std::initializer_list<QWidget *>{f.ui.Label0, f.ui.Label1, f.ui.ListaVoci,
                                                           f.ui.ChkCri, f.ui.Label8})
            QVERIFY2(w->isVisible(), qPrintable(w->objectName()));
        QVERIFY(!f.ui.Sfondo->isVisible());
        QCOMPARE(f.ui.ListaVoci->cursor().shape(), listening ? Qt::BitmapCursor : Qt::ArrowCursor);

        // Close with the menu item, after a save while open (listening only).
        f.cmd.menuSalva->setEnabled(false);
        item->trigger();
        QCOMPARE(item->text(), openCaption);
        QVERIFY(!button->isChecked());
        QList<bool> after = before;
        after[0] = saveAfterClose;
        QCOMPARE(f.usable(), after);
        for (QWidget *w : std::initializer_list<QWidget *>{f.ui.Label0, f.ui.Label1, f.ui.ListaVoci,
                                                           f.ui.ChkCri, f.ui.Label8})
            QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
        QVERIFY(f.ui.Sfondo->isVisible());
        QCOMPARE(f.ui.ListaVoci->cursor().shape(), Qt::ArrowCursor);
    }

    void criticalSwitch()
    {
        Fixture f(m_file);
        f.cmd.button[4]->click();
        // The full list sorted by English text: the critical list follows it.
        f.clickHeader(f.ui.ListaVoci, 2);
        f.ui.ChkCri->click();
        QCOMPARE(f.ui.Label0->text(), QStringLiteral("Lista voci Critiche - Tutte le lezioni"));
        QVERIFY(f.ui.ListaCri->isVisible());
        QVERIFY(!f.ui.ListaVoci->isVisible());
        QCOMPARE(Fixture::english(f.window.criticalCopies()), QStringList({"cat", "zebra"}));
        QCOMPARE(f.ui.Label8->text(), QStringLiteral("Solo i Critici (2)"));

        // Sorting the critical list leaves the full list alone.
        f.clickHeader(f.ui.ListaCri, 0);
        QCOMPARE(Fixture::english(f.window.criticalCopies()), QStringList({"cat", "zebra"}));
        f.clickHeader(f.ui.ListaCri, 0);
        QCOMPARE(Fixture::english(f.window.criticalCopies()), QStringList({"zebra", "cat"}));
        QCOMPARE(Fixture::english(f.window.table()), QStringList({"cat", "dog", "house", "zebra"}));

        f.ui.ChkCri->click();
        QCOMPARE(f.ui.Label0->text(), QStringLiteral("Lista vocaboli - Tutte le lezioni"));
        QVERIFY(f.ui.ListaVoci->isVisible());
        QVERIFY(!f.ui.ListaCri->isVisible());

        // Closing while the critical list shows: the next view opens on the full list.
        f.ui.ChkCri->click();
        f.cmd.button[4]->click();
        QVERIFY(!f.ui.ChkCri->isChecked());
        QVERIFY(!f.ui.ListaCri->isVisible());
        f.cmd.button[5]->click();
        QVERIFY(f.ui.ListaVoci->isVisible());
        QVERIFY(!f.ui.ListaCri->isVisible());
        QVERIFY(!f.ui.ChkCri->isChecked());
    }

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
    void speakingARow()
    {
        QFETCH(bool, listening);
        QFETCH(bool, criticalList);
        QFETCH(bool, fail);
        QFETCH(QString, spoken);
        QFETCH(QString, failure);
        Fixture f(m_file);
        f.speech.fail = fail;
        f.cmd.button[listening ? 5 : 4]->click();
        if (criticalList) {
            f.ui.ChkCri->click();
            f.clickRow(f.ui.ListaCri, 2);
        } else {
            f.clickRow(f.ui.ListaVoci, 3);
        }

        QCOMPARE(f.speech.spoken, spoken.isEmpty() ? QStringList() : QStringList{spoken});
        if (failure.isEmpty()) {
            QVERIFY(f.desktop.boxes.isEmpty());
        } else {
            QCOMPARE(f.desktop.boxes.size(), 1);
            QCOMPARE(f.desktop.boxes[0].text, failure);
            QCOMPARE(f.desktop.boxes[0].title, QStringLiteral("Attenzione"));
            QCOMPARE(f.desktop.boxes[0].buttons, DesktopInterface::Buttons::Ok);
            QCOMPARE(f.desktop.boxes[0].icon, DesktopInterface::Icon::Critical);
        }
        // The view stays open either way.
        QVERIFY(f.cmd.button[listening ? 5 : 4]->isChecked());
        if (!listening && !criticalList) // the click loads the row into the hidden work area
            QCOMPARE(f.ui.INGL->text(), QStringLiteral("dog"));
    }
};

QTEST_MAIN(TestStudyLists)
#include "tst_studylists.moc"
