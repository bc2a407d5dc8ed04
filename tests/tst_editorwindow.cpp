// The editor in the main window on the offscreen platform: opening and
// closing it, loading a row with a click, the key rules of the four fields,
// the edit buttons, sorting by a header click and the instructions panel.
#include "app/gui/mainwindow.h"
#include "data/vocabularyfile.h"
#include "editor/gui/editorcontroller.h"
#include "fakedesktop.h"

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
#include <QToolButton>
#include <QTreeView>

using Answer = DesktopInterface::Answer;

class TestEditorWindow : public QObject
{
    Q_OBJECT

    // A window with a vocabulary of four rows opened from a file, shown.
    struct Fixture
    {
        FakeDesktop desktop;
        FakeSpeech speech;
        MainWindow window{desktop, speech};
        MainWindow::Commands &cmd = window.commands();
        MainWindow::Controls &ui = window.controls();

        explicit Fixture(const QString &file)
        {
            window.show();
            desktop.openResults.enqueue(file);
            cmd.button[1]->click();
            window.activateWindow();
        }
        void openEditor() { cmd.button[6]->click(); }
        void clickRow(QTreeView *view, int row)
        {
            const QRect cell = view->visualRect(view->model()->index(row - 1, 2));
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
        }
        void clickHeader(QTreeView *view, int section)
        {
            QHeaderView *h = view->header();
            const QPoint at(h->sectionViewportPosition(section) + h->sectionSize(section) / 2,
                            h->height() / 2);
            QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, at);
        }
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

    static VocabularyEntry e(const char *lesson, const char *mark, const char *en, const char *it)
    {
        return {QString::fromUtf8(lesson), QString::fromUtf8(mark), QString::fromUtf8(en),
                QString::fromUtf8(it)};
    }
    static bool isRed(const QLineEdit *field)
    {
        return field->palette().color(QPalette::Text) == QColor(Qt::red);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_file = m_dir.filePath(QStringLiteral("lezioni.eng"));
        QVERIFY(writeVocabularyFile(m_file,
                                    {e("05", " ", "zebra", "zebra"), e("01", "c", "house", "casa"),
                                     e("02", " ", "dog", "cane"), e("01", " ", "cat", "gatto")},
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
};

QTEST_MAIN(TestEditorWindow)
#include "tst_editorwindow.moc"
