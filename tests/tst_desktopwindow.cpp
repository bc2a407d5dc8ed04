#include "app/gui/mainwindow.h"
#include "data/vocabularyfile.h"
#include "entries.h"
#include "mainwindowfixture.h"
#include "quiz/gui/quizwindow.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

using Answer = DesktopInterface::Answer;

// The main window as a desktop program: a vocabulary named at start, the keys
// and underlined letters people expect, what screen readers meet, F1 without
// a browser, and nothing lost at Exit.
class TestDesktopWindow : public QObject
{
    Q_OBJECT

    using Fixture = MainWindowFixture;

    QTemporaryDir m_dir;
    QString m_file;

    // A shown, active window: the keys of the menus reach the active window only.
    static void activate(Fixture &f)
    {
        f.window.show();
        QApplication::setActiveWindow(&f.window);
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
    }

    static QStringList boxTexts(const Fixture &f)
    {
        QStringList texts;
        for (const FakeDesktop::Box &b : f.desktop.boxes)
            texts << b.text;
        return texts;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_file = m_dir.filePath(QStringLiteral("lezioni.eng"));
        const QList<VocabularyEntry> rows = {
            entry("05", " ", "zebra", "zebra"), entry("01", "c", "house", "casa"),
            entry("02", " ", "dog", "cane"), entry("01", " ", "cat", "gatto")};
        QVERIFY(writeVocabularyFile(m_file, rows, 3).ok);

        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("sotto")));
        QFile bad(m_dir.filePath(QStringLiteral("sotto/guasto.eng")));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write("01   a (b                                              x\r\n"
                  "02   good                                              buono\r\n");
    }

    // A file named at start opens exactly as the same file chosen in "Apri".
    void fileArgumentOpensAsOpenDoes_data()
    {
        QTest::addColumn<QString>("given"); // relative to the starting folder
        QTest::addColumn<bool>("opens");
        QTest::newRow("good file, one rejected line, in a subfolder")
            << QStringLiteral("sotto/guasto.eng") << true;
        QTest::newRow("good file") << QStringLiteral("lezioni.eng") << true;
        QTest::newRow("missing file") << QStringLiteral("manca.eng") << false;
        QTest::newRow("a folder") << QStringLiteral("sotto") << false;
    }
    void fileArgumentOpensAsOpenDoes()
    {
        QFETCH(QString, given);
        QFETCH(bool, opens);
        const QString absolute = m_dir.filePath(given);

        QVERIFY(QDir::setCurrent(m_dir.path()));
        Fixture started;
        started.window.show();
        started.window.openVocabularyFile(given);
        const QString startedFolder = QDir::currentPath();

        QVERIFY(QDir::setCurrent(m_dir.path()));
        Fixture chosen;
        chosen.open(absolute);

        QCOMPARE(boxTexts(started), boxTexts(chosen));
        QCOMPARE(started.enabledCommands(), chosen.enabledCommands());
        QCOMPARE(started.window.table().entries(), chosen.window.table().entries());
        QCOMPARE(started.window.state().currentFilePath, chosen.window.state().currentFilePath);
        QCOMPARE(started.window.state().dialogFolder, chosen.window.state().dialogFolder);
        QVERIFY(started.desktop.openDialogs.isEmpty());

        if (opens) {
            QCOMPARE(started.window.mode(), MainWindow::Mode::Vocabulary);
            QCOMPARE(started.window.state().currentFilePath, absolute);
            QCOMPARE(QDir(startedFolder), QFileInfo(absolute).absoluteDir());
            QVERIFY(!started.openAction->isEnabled()); // the run's one Open
        } else {
            QCOMPARE(started.desktop.boxes.size(), 1);
            QVERIFY(started.desktop.boxes[0].text.startsWith(
                QStringLiteral("Impossibile aprire il file ")));
            QCOMPARE(started.desktop.boxes[0].icon, DesktopInterface::Icon::Critical);
            // The start state waits, with "Apri" usable.
            QCOMPARE(started.window.mode(), MainWindow::Mode::Start);
            QCOMPARE(started.enabledCommands(),
                     Fixture::names("menuFile menuNuovo menuApri menuFine "
                                    "menuHelp menuIstruzioni menuRegole menuInfo"));
            QVERIFY(started.window.table().entries().isEmpty());
        }
    }

    // Ctrl+N, Ctrl+O, Ctrl+S and Ctrl+Q run their commands where they are usable.
    void fileKeys()
    {
        {
            Fixture f;
            activate(f);
            f.desktop.openResults.enqueue(m_file);
            QTest::keyClick(&f.window, Qt::Key_O, Qt::ControlModifier);
            QCOMPARE(f.desktop.openDialogs.size(), 1);
            QCOMPARE(f.window.table().count(), 4);
            QTest::keyClick(&f.window, Qt::Key_O, Qt::ControlModifier); // one Open per run
            QCOMPARE(f.desktop.openDialogs.size(), 1);

            f.desktop.saveResults.enqueue(m_dir.filePath(QStringLiteral("tasti.eng")));
            QTest::keyClick(&f.window, Qt::Key_S, Qt::ControlModifier);
            QCOMPARE(f.desktop.saveDialogs.size(), 1);
            QVERIFY(QFile::exists(m_dir.filePath(QStringLiteral("tasti.eng"))));
            QTest::keyClick(&f.window, Qt::Key_S, Qt::ControlModifier); // nothing to save
            QCOMPARE(f.desktop.saveDialogs.size(), 1);

            QTest::keyClick(&f.window, Qt::Key_Q, Qt::ControlModifier);
            QVERIFY(f.window.isEnding());
            QVERIFY(f.desktop.boxes.isEmpty()); // saved: Exit asks nothing
        }
        {
            Fixture f;
            activate(f);
            QTest::keyClick(&f.window, Qt::Key_N, Qt::ControlModifier);
            QCOMPARE(f.window.mode(), MainWindow::Mode::Editor);
            QVERIFY(f.languagePanel->isVisible());
        }
    }

    // Alt+letter: every menu title and command has its own letter, and a
    // screen reader still hears the plain caption.
    void mnemonicsAreUniqueAndUnspoken()
    {
        Fixture f;
        const auto letterOf = [](const QString &text) {
            const qsizetype at = text.indexOf(u'&');
            return at >= 0 && at + 1 < text.size() ? text.at(at + 1).toLower() : QChar();
        };
        const auto checkUnique = [&](const QList<QAction *> &actions, const QString &where) {
            QSet<QChar> seen;
            for (QAction *a : actions) {
                if (a->isSeparator())
                    continue;
                const QChar letter = letterOf(a->text());
                QVERIFY2(!letter.isNull(), qPrintable(where + QStringLiteral(": ") + a->text()));
                QVERIFY2(!seen.contains(letter),
                         qPrintable(where + QStringLiteral(": ") + a->text()));
                seen.insert(letter);
            }
        };
        const QList<QAction *> titles = f.window.menuBar()->actions();
        checkUnique(titles, QStringLiteral("barra dei menu"));
        for (QAction *title : titles) {
            checkUnique(title->menu()->actions(), title->objectName());
            for (QAction *command : title->menu()->actions())
                if (!command->isSeparator())
                    QCOMPARE(Fixture::caption(command), QString(command->text()).remove(u'&'));
        }
        QCOMPARE(Fixture::caption(f.exitAction), QStringLiteral("Esci"));
        // The view commands keep a letter when they change caption.
        f.open(m_file);
        f.editAction->trigger();
        QCOMPARE(Fixture::caption(f.editAction), QStringLiteral("Chiudi aggiornamento"));
        checkUnique(f.window.findChild<QMenu *>(QStringLiteral("menuEdit"))->actions(),
                    QStringLiteral("menuEdit"));
    }

    // In the editor, the arrow keys move through the list and Enter loads the row.
    void enterLoadsTheCurrentRow()
    {
        Fixture f;
        f.open(m_file);
        activate(f);
        f.editButton->click();
        f.vocabularyList->setFocus();
        f.vocabularyList->setCurrentIndex(f.window.table().index(0, 2));
        QTest::keyClick(f.vocabularyList, Qt::Key_Down);
        QTest::keyClick(f.vocabularyList, Qt::Key_Down);
        QVERIFY(f.englishField->text().isEmpty()); // moving alone loads nothing
        QTest::keyClick(f.vocabularyList, Qt::Key_Return);
        QCOMPARE(f.englishField->text(), QStringLiteral("dog"));
        QCOMPARE(f.otherField->text(), QStringLiteral("cane"));
        QTest::keyClick(f.vocabularyList, Qt::Key_Up);
        QTest::keyClick(f.vocabularyList, Qt::Key_Enter); // the keypad's Enter too
        QCOMPARE(f.englishField->text(), QStringLiteral("house"));
    }

    // Screen readers meet the test windows as windows, the main window as a frame.
    void testWindowsAreFrames()
    {
        for (QAction *Fixture::*command :
             {&Fixture::intoEnglishAction, &Fixture::fromEnglishAction}) {
            Fixture f;
            f.open(m_file);
            (f.*command)->trigger();
            QuizWindow *test = f.window.quizWindow();
            QVERIFY(test);
            QAccessibleInterface *seen = QAccessible::queryAccessibleInterface(test);
            QVERIFY(seen);
            QCOMPARE(seen->role(), QAccessible::Window);
            QCOMPARE(seen->text(QAccessible::Name), test->windowTitle());
            auto *flag = test->findChild<QWidget *>(QStringLiteral("bandiera"));
            QVERIFY(flag->accessibleName().startsWith(QStringLiteral("Bandiera")));
            test->close();
        }
    }

    // F1 with no browser to take the page: a box says so and names the page.
    void instructionsWithoutBrowser()
    {
        Fixture f;
        f.desktop.urlsOpen = false;
        f.helpButton->click();
        QCOMPARE(f.desktop.urlsOpened.size(), 1);
        QCOMPARE(f.desktop.boxes.size(), 1);
        const QString path = QDir::toNativeSeparators(f.desktop.urlsOpened[0].toLocalFile());
        QCOMPARE(f.desktop.boxes[0].text,
                 QStringLiteral("Impossibile aprire le istruzioni: nessun browser o ambiente "
                                "desktop disponibile.\nLa pagina si trova in:\n") +
                     path);
        QVERIFY(QFile::exists(path));

        f.desktop.urlsOpen = true;
        f.helpButton->click();
        QCOMPARE(f.desktop.boxes.size(), 1); // a browser took it: nothing to say
    }

    // After a save, a later change of the marks or the language is offered at
    // Exit whatever view shows; with nothing changed Exit asks nothing.
    void exitOffersUnsavedWork_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("historyShown");
        QTest::newRow("critical mark, history shown") << QStringLiteral("mark") << true;
        QTest::newRow("critical mark cleared, history shown") << QStringLiteral("unmark") << true;
        QTest::newRow("language only") << QStringLiteral("language") << false;
        QTest::newRow("language only, history shown") << QStringLiteral("language") << true;
        QTest::newRow("same language again") << QStringLiteral("same language") << false;
        QTest::newRow("nothing, history shown") << QString() << true;
    }
    void exitOffersUnsavedWork()
    {
        QFETCH(QString, change);
        QFETCH(bool, historyShown);
        const bool unsaved = change == u"mark" || change == u"unmark" || change == u"language";

        Fixture f;
        f.open(m_file);
        const QString saved = m_dir.filePath(QStringLiteral("uscita.eng"));
        f.saveTo(saved);
        QVERIFY(!f.saveAction->isEnabled());

        if (change == u"mark")
            f.window.table().setMark(3, QStringLiteral("c"));
        if (change == u"unmark")
            f.window.table().setMark(2, QStringLiteral(" "));
        if (change.endsWith(u"language")) {
            f.languageAction->trigger();
            const char *option = change == u"language" ? "opSpa" : "opGer";
            QTest::mouseClick(f.window.findChild<QRadioButton *>(QString::fromUtf8(option)),
                              Qt::LeftButton);
        }
        // Save is offered again where the mode lists it.
        QCOMPARE(f.saveAction->isEnabled(), unsaved);
        if (historyShown) {
            f.historyAction->trigger();
            QVERIFY(!f.saveAction->isEnabled());
        }

        f.desktop.answers.enqueue(Answer::Yes);
        f.desktop.saveResults.enqueue(saved);
        f.exitAction->trigger();
        QVERIFY(f.window.isEnding());
        QCOMPARE(boxTexts(f),
                 unsaved ? QStringList{QStringLiteral("Salvare il file e l'esito delle prove ?")}
                         : QStringList());
        QCOMPARE(f.desktop.saveDialogs.size(), unsaved ? 2 : 1);

        // What the file holds now is what the window held.
        const ReadResult read = readVocabularyFile(saved);
        QVERIFY(read.ok);
        QCOMPARE(read.contents.entries, f.window.table().entries());
        QCOMPARE(read.contents.countryCode.value_or(-1), int(f.window.state().countryCode));
    }

    // Results of tests on a vocabulary that has no file yet wait for its first
    // save: Exit offers it even from the history view, and the save writes them.
    void exitOffersKeptTestResults()
    {
        Fixture f;
        f.window.show();
        f.newAction->trigger();
        f.editAction->trigger(); // back to the vocabulary, Save still offered
        f.window.state().pendingHistoryLines << QStringLiteral("riga della prova");
        f.historyAction->trigger();
        QVERIFY(!f.saveAction->isEnabled());
        const QString saved = m_dir.filePath(QStringLiteral("nuovo.eng"));
        f.desktop.answers.enqueue(Answer::Yes);
        f.desktop.saveResults.enqueue(saved);
        f.exitAction->trigger();
        QVERIFY(f.window.isEnding());
        QCOMPARE(f.desktop.boxes.size(), 1);
        QCOMPARE(f.desktop.saveDialogs.size(), 1);
        QVERIFY(QFile::exists(saved));
        QVERIFY(f.window.state().pendingHistoryLines.isEmpty());
    }

    // "No" at Exit lets the changes go without a second question.
    void exitNoDropsUnsavedWork()
    {
        Fixture f;
        f.open(m_file);
        f.saveTo(m_dir.filePath(QStringLiteral("no.eng")));
        f.window.table().setMark(3, QStringLiteral("c"));
        f.historyAction->trigger();
        f.desktop.answers.enqueue(Answer::No);
        f.exitAction->trigger();
        QVERIFY(f.window.isEnding());
        QCOMPARE(f.desktop.boxes.size(), 1);
        QCOMPARE(f.desktop.saveDialogs.size(), 1);
        QVERIFY(!f.window.hasUnsavedChanges());
    }
};

QTEST_MAIN(TestDesktopWindow)
#include "tst_desktopwindow.moc"
