// The editor in the main window on the offscreen platform: opening and
// closing it, loading a row with a click, the key rules of the four fields,
// the edit buttons, sorting by a header click and the instructions panel.
#include "app/gui/mainwindow.h"
#include "data/vocabularyfile.h"
#include "editor/gui/editorcontroller.h"
#include "entries.h"
#include "mainwindowfixture.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>

using Answer = DesktopInterface::Answer;

class TestEditorWindow : public QObject
{
    Q_OBJECT

    // A window with a vocabulary of four rows opened from a file, shown.
    struct Fixture : MainWindowFixture
    {
        explicit Fixture(const QString &file)
        {
            open(file);
            window.activateWindow();
        }
        void openEditor() { cmd.button[6]->click(); }
        QStringList fields() const
        {
            return {ui.LEZ->text(), ui.CRI->text(), ui.INGL->text(), ui.ITAL->text()};
        }
        // Enabled state of "C", "M" and "A".
        QList<bool> editButtons() const
        {
            return {ui.Ccan->isEnabled(), ui.Cmod->isEnabled(), ui.Cadd->isEnabled()};
        }
        QStringList english()
        {
            QStringList texts;
            for (const VocabularyEntry &e : window.table().entries())
                texts << e.english;
            return texts;
        }
    };

    QTemporaryDir m_dir;
    QString m_file;
    const QList<bool> newEntry{false, false, true}, rowLoaded{true, false, false},
        rowChanged{true, true, false};

    static bool isRed(const QLineEdit *field)
    {
        return field->palette().color(QPalette::Text) == QColor(Qt::red);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_file = m_dir.filePath(QStringLiteral("lezioni.eng"));
        QVERIFY(writeVocabularyFile(
                    m_file,
                    {entry("05", " ", "zebra", "zebra"), entry("01", "c", "house", "casa"),
                     entry("02", " ", "dog", "cane"), entry("01", " ", "cat", "gatto")},
                    1)
                    .ok);
    }

    void openAndClose()
    {
        Fixture f(m_file);
        f.cmd.menuSalva->setEnabled(false);
        const int closedHeight = f.ui.ListaVoci->height();
        f.openEditor();

        QCOMPARE(f.cmd.menuAggiorna->text(), QStringLiteral("Chiudi aggiornamento"));
        QVERIFY(f.cmd.button[6]->isChecked());
        QCOMPARE(f.ui.Label1->text(), QStringLiteral("Totale voci = 4"));
        QCOMPARE(f.ui.Label0->text(), QStringLiteral("Lista vocaboli - Tutte le lezioni"));
        QVERIFY(f.ui.ListaVoci->isVisible() && f.ui.Label0->isVisible() &&
                f.ui.Label1->isVisible());
        QVERIFY(!f.ui.Sfondo->isVisible() && !f.ui.ChkCri->isVisible());
        QCOMPARE(f.ui.ListaVoci->cursor().shape(), Qt::BitmapCursor);
        // 30 points shorter, for the work area under it.
        QCOMPARE(f.ui.ListaVoci->height(), closedHeight - 40);
        for (QWidget *w :
             std::initializer_list<QWidget *>{f.ui.LEZ, f.ui.CRI, f.ui.INGL, f.ui.ITAL, f.ui.Ccan,
                                              f.ui.Cmod, f.ui.Cadd, f.ui.Cpul, f.ui.Ccome})
            QVERIFY2(w->isVisible(), qPrintable(w->objectName()));
        QCOMPARE(f.editButtons(), newEntry);
        QVERIFY(f.cmd.menuSalva->isEnabled());
        QVERIFY(!f.cmd.menuView->menuAction()->isEnabled());
        QVERIFY(!f.cmd.menuTest->menuAction()->isEnabled());
        QVERIFY(!f.cmd.menuOptions->menuAction()->isEnabled());
        QVERIFY(f.cmd.menuEdit->menuAction()->isEnabled());
        for (int i = 1; i <= 10; ++i)
            QCOMPARE(f.cmd.button[size_t(i)]->isEnabled(), i == 6 || i == 10);

        // Load a row, then close with the menu and open again: empty fields.
        f.clickRow(f.ui.ListaVoci, 2);
        f.ui.Ccome->click();
        f.ui.Cpul->click();
        QTest::keyClicks(f.ui.LEZ, "7");
        QTest::keyClicks(f.ui.INGL, "bird");
        QTest::keyClicks(f.ui.ITAL, "uccello");
        f.ui.Cadd->click();
        QCOMPARE(f.window.table().count(), 5);
        f.cmd.menuSalva->setEnabled(false);
        f.cmd.menuAggiorna->trigger();
        QCOMPARE(f.cmd.menuAggiorna->text(), QStringLiteral("Aggiorna vocaboli"));
        QVERIFY(!f.cmd.button[6]->isChecked());
        QVERIFY(f.cmd.menuSalva->isEnabled());
        QVERIFY(f.ui.Sfondo->isVisible());
        for (QWidget *w : std::initializer_list<QWidget *>{
                 f.ui.ListaVoci, f.ui.Label0, f.ui.Label1, f.ui.Label2, f.ui.LEZ, f.ui.ITAL,
                 f.ui.Ccan, f.ui.Ccome, f.ui.FrameAggiorna})
            QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
        QCOMPARE(f.ui.ListaVoci->cursor().shape(), Qt::ArrowCursor);
        for (int i = 2; i <= 9; ++i)
            QVERIFY(f.cmd.button[size_t(i)]->isEnabled());
        QVERIFY(f.cmd.menuView->menuAction()->isEnabled());
        // The lesson choice follows the edited table.
        QCOMPARE(f.window.state().lessonFlags[7], 1);

        f.openEditor();
        QCOMPARE(f.fields(), QStringList({"", "", "", ""}));
        QCOMPARE(f.editButtons(), newEntry);
        QCOMPARE(f.ui.Label1->text(), QStringLiteral("Totale voci = 5"));
    }

    void rowClickAndKeyEnableModify()
    {
        Fixture f(m_file);
        f.openEditor();
        // In the new-entry state no key enables "M".
        QTest::keyClick(f.ui.INGL, Qt::Key_Right);
        QCOMPARE(f.editButtons(), newEntry);

        f.clickRow(f.ui.ListaVoci, 2);
        QCOMPARE(f.fields(), QStringList({"01", "c", "house", "casa"}));
        QCOMPARE(f.editButtons(), rowLoaded);
        QCOMPARE(f.ui.ListaVoci->currentIndex().row(), 1);
        QCOMPARE(f.window.controls().ListaVoci->selectionModel()->selectedRows().size(), 1);

        // Any key, even one that changes nothing, makes "M" usable.
        QTest::keyClick(f.ui.LEZ, Qt::Key_Shift);
        QCOMPARE(f.editButtons(), rowChanged);

        // Enter in the other-language field modifies the loaded row in place.
        f.cmd.menuSalva->setEnabled(false);
        f.ui.INGL->setText(QStringLiteral("home"));
        QTest::keyClick(f.ui.ITAL, Qt::Key_Return);
        QCOMPARE(f.window.table().entry(2), entry("01", "c", "home", "casa"));
        QCOMPARE(f.window.table().count(), 4);
        QCOMPARE(f.editButtons(), rowLoaded);
        QVERIFY(f.ui.Label2->isVisible());
        QCOMPARE(f.ui.Label2->text(), QStringLiteral("Modifica - OK"));
        QVERIFY(f.cmd.menuSalva->isEnabled());
        QCOMPARE(f.ui.Label1->text(), QStringLiteral("Totale voci = 4"));

        // The next key hides the outcome.
        QTest::keyClick(f.ui.CRI, Qt::Key_Left);
        QVERIFY(!f.ui.Label2->isVisible());
    }

    void fieldKeyRules_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("red");
        QTest::newRow("lesson keeps last two") << "LEZ"
                                               << "123" << int(Qt::Key_End) << "23" << false;
        QTest::newRow("lesson then typed") << "LEZ"
                                           << "123" << int(Qt::Key_4) << "234" << false;
        QTest::newRow("mark c") << "CRI"
                                << "x" << int(Qt::Key_C) << " c" << false;
        QTest::newRow("mark backspace") << "CRI"
                                        << "c" << int(Qt::Key_Backspace) << "" << false;
        QTest::newRow("mark kept by tab") << "CRI"
                                          << "c" << int(Qt::Key_Tab) << "c" << false;
        QTest::newRow("english 47")
            << "INGL" << QString(47, u'e') << int(Qt::Key_End) << QString(47, u'e') << false;
        QTest::newRow("english 48")
            << "INGL" << QString(48, u'e') << int(Qt::Key_End) << QString(48, u'e') << true;
        QTest::newRow("other 50") << "ITAL" << QString(50, u'o') << int(Qt::Key_End)
                                  << QString(50, u'o') << false;
        QTest::newRow("other 51") << "ITAL" << QString(51, u'o') << int(Qt::Key_End)
                                  << QString(51, u'o') << true;
    }
    void fieldKeyRules()
    {
        QFETCH(QString, field);
        QFETCH(QString, before);
        QFETCH(int, key);
        QFETCH(QString, after);
        QFETCH(bool, red);
        Fixture f(m_file);
        f.openEditor();
        auto *edit = f.window.findChild<QLineEdit *>(field);
        QVERIFY(edit);
        edit->setText(before);
        QTest::keyClick(edit, Qt::Key(key));
        QCOMPARE(edit->text(), after);
        QCOMPARE(isRed(edit), red);
        // A shorter text turns it black again.
        edit->setText(QStringLiteral("ab"));
        QTest::keyClick(edit, Qt::Key_End);
        QVERIFY(!isRed(edit));
    }

    void enterAddsASeries()
    {
        Fixture f(m_file);
        f.openEditor();
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        f.cmd.menuSalva->setEnabled(false);
        f.ui.LEZ->setFocus();
        QTest::keyClicks(f.ui.LEZ, "7");
        QTest::keyClick(f.ui.LEZ, Qt::Key_Tab);
        QVERIFY(f.ui.INGL->hasFocus()); // past the mark
        QTest::keyClicks(f.ui.CRI, "c");
        QTest::keyClicks(f.ui.INGL, "bird");
        QTest::keyClick(f.ui.INGL, Qt::Key_Tab);
        QVERIFY(f.ui.ITAL->hasFocus());
        QTest::keyClicks(f.ui.ITAL, "uccello");
        QTest::keyClick(f.ui.ITAL, Qt::Key_Return);

        QCOMPARE(f.window.table().count(), 5);
        QCOMPARE(f.window.table().entry(5), entry("07", "c", "bird", "uccello"));
        QCOMPARE(f.fields(), QStringList({"7", " c", "", ""}));
        QVERIFY(f.ui.INGL->hasFocus());
        QCOMPARE(f.editButtons(), newEntry);
        QCOMPARE(f.ui.Label1->text(), QStringLiteral("Numero voci =5"));
        QCOMPARE(f.ui.Label2->text(), QStringLiteral("Aggiunta - OK"));
        QVERIFY(f.ui.Label2->isVisible());
        QVERIFY(f.cmd.menuSalva->isEnabled());

        // The next entry of the same lesson; its English text is already there.
        f.desktop.answers.enqueue(Answer::No);
        QTest::keyClicks(f.ui.INGL, "dog");
        QTest::keyClicks(f.ui.ITAL, "cagnolino");
        QTest::keyClick(f.ui.ITAL, Qt::Key_Enter);
        QCOMPARE(f.desktop.boxes.size(), 1);
        QCOMPARE(f.desktop.boxes[0].title, QStringLiteral("DUPLICATO ..."));
        QCOMPARE(f.ui.Label2->text(), QStringLiteral("Aggiunta - NON ESEGUITA"));
        QCOMPARE(f.fields(), QStringList({"7", " c", "dog", "cagnolino"}));
        QCOMPARE(f.window.table().count(), 5);
        QVERIFY(f.ui.INGL->hasFocus());

        // A failed check shows its box and leaves the outcome label alone.
        f.ui.LEZ->setText(QStringLiteral("21"));
        f.ui.Cadd->click();
        QCOMPARE(f.desktop.texts().last(), QStringLiteral("Nr Lezione fuori dai limiti"));
        QCOMPARE(f.ui.Label2->text(), QStringLiteral("Aggiunta - NON ESEGUITA"));
        QCOMPARE(f.window.table().count(), 5);
    }

    void deleteKeepsTheEntryForAdd()
    {
        Fixture f(m_file);
        f.openEditor();
        f.clickRow(f.ui.ListaVoci, 1);
        f.cmd.menuSalva->setEnabled(false);
        f.ui.Ccan->click();
        QCOMPARE(f.english(), QStringList({"house", "dog", "cat"}));
        QCOMPARE(f.fields(), QStringList({"05", " ", "zebra", "zebra"}));
        QCOMPARE(f.editButtons(), newEntry);
        QCOMPARE(f.ui.Label1->text(), QStringLiteral("Numero voci =3"));
        QCOMPARE(f.ui.Label2->text(), QStringLiteral("Cancellazione - OK"));
        QVERIFY(f.cmd.menuSalva->isEnabled());

        f.ui.Cadd->click();
        QCOMPARE(f.english(), QStringList({"house", "dog", "cat", "zebra"}));
    }

    void headerClickSortsAndClears()
    {
        Fixture f(m_file);
        f.openEditor();
        f.clickRow(f.ui.ListaVoci, 2);
        f.clickHeader(f.ui.ListaVoci, 2);
        QCOMPARE(f.english(), QStringList({"cat", "dog", "house", "zebra"}));
        QCOMPARE(f.window.table().headerData(2, Qt::Horizontal).toString(),
                 QStringLiteral("INGLESE>"));
        QCOMPARE(f.fields(), QStringList({"", "", "", ""}));
        QCOMPARE(f.editButtons(), newEntry);
        QCOMPARE(f.window.findChild<EditorController *>()->session().loadedRow(), 0);

        f.clickHeader(f.ui.ListaVoci, 2);
        QCOMPARE(f.english(), QStringList({"zebra", "house", "dog", "cat"}));

        // A row added to the sorted list stands at its end.
        f.ui.LEZ->setText(QStringLiteral("3"));
        f.ui.INGL->setText(QStringLiteral("ant"));
        f.ui.ITAL->setText(QStringLiteral("formica"));
        f.ui.Cadd->click();
        QCOMPARE(f.english(), QStringList({"zebra", "house", "dog", "cat", "ant"}));
    }

    void instructionsPanel()
    {
        Fixture f(m_file);
        f.window.resize(300, 200);
        f.openEditor();
        const QSize textDesign = f.ui.Label5->size(), panelDesign = f.ui.FrameAggiorna->size();
        f.ui.Ccome->click();
        QVERIFY(f.ui.FrameAggiorna->isVisible());
        const QStringList lines = f.ui.Label5->text().split(QStringLiteral("\r\n"));
        QCOMPARE(lines.size(), 10);
        QCOMPARE(lines.first(),
                 QStringLiteral("Per SCEGLIERE una voce esistente, clic sul suo nr di Lezione"));
        QCOMPARE(lines.last(),
                 QStringLiteral("   Consiglio: usare l'Invio se si aggiunge una serie di voci."));
        // The window grew until the panel fits under the toolbar.
        QVERIFY(f.ui.client->height() >= f.ui.FrameAggiorna->height() + 40);
        QVERIFY(f.ui.client->width() >= f.ui.FrameAggiorna->width());
        QCOMPARE(f.ui.FrameAggiorna->pos(), QPoint(0, f.cmd.BottBar->height()));
        // The ten lines show whole in the panel, above its OK button, whatever
        // the monospace font measures; nothing shrinks below its design size.
        const QRect text = f.ui.Label5->geometry();
        QVERIFY(text.width() >= f.ui.Label5->sizeHint().width());
        QVERIFY(text.height() >= f.ui.Label5->sizeHint().height());
        QVERIFY(text.width() >= textDesign.width() && text.height() >= textDesign.height());
        const QSize panel = f.ui.FrameAggiorna->size();
        QVERIFY(panel.width() >= panelDesign.width() && panel.height() >= panelDesign.height());
        QVERIFY(QRect(QPoint(0, 0), panel).contains(text));
        QVERIFY(QRect(QPoint(0, 0), panel).contains(f.ui.FrameAggiornaOk->geometry()));
        QVERIFY(f.ui.FrameAggiornaOk->y() > text.bottom());
        // A second opening keeps the sizes.
        f.ui.FrameAggiornaOk->click();
        f.ui.Ccome->click();
        QCOMPARE(f.ui.FrameAggiorna->size(), panel);
        QCOMPARE(f.ui.Label5->geometry(), text);

        f.ui.FrameAggiornaOk->click();
        QVERIFY(!f.ui.FrameAggiorna->isVisible());
    }
};

QTEST_MAIN(TestEditorWindow)
#include "tst_editorwindow.moc"
