// The editor in the main window on the offscreen platform: opening and
// closing it, loading a row with a click, the key rules of the four fields,
// the edit buttons, sorting by a header click and the instructions panel.
#include "app/gui/mainwindow.h"
#include "contrast.h"
#include "data/vocabularyfile.h"
#include "editor/gui/editorpanel.h"
#include "entries.h"
#include "mainwindowfixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>

using Answer = DesktopInterface::Answer;

// Each test slot builds its own Fixture, so a window and its edits never carry over to the next
// slot. Only two things are shared: the directory and the four-row file written once in
// initTestCase. Tests that save or need other data write further files into the same directory.
class TestEditorWindow : public QObject
{
    Q_OBJECT

    // A window with a vocabulary of four rows opened from a file, shown.
    struct Fixture : MainWindowFixture
    {
        // Activating the window after opening gives the later focus and key checks an active
        // window; enterAddsASeries still waits for activation before it tests which field has
        // focus.
        explicit Fixture(const QString &file)
        {
            open(file);
            window.activateWindow();
        }
        // Opening goes through the toolbar button, which stays checked while the editor is open;
        // the tests close the editor with editAction->trigger() and may then call this again to
        // reopen it.
        void openEditor() { editButton->click(); }
        // The order lesson, mark, English, other matches the arguments of entry(), so expected
        // lists read like the entries they load, e.g. {"01", "c", "house", "casa"} for the second
        // row of the file.
        QStringList fields() const
        {
            return {lessonField->text(), markField->text(), englishField->text(),
                    otherField->text()};
        }
        // Enabled state of "C", "M" and "A".
        QList<bool> editButtons() const
        {
            return {deleteButton->isEnabled(), modifyButton->isEnabled(), addButton->isEnabled()};
        }
        // Reads the model's entries in their current order, so after a header click, an add or a
        // deletion the English column alone shows the new order.
        QStringList english()
        {
            QStringList texts;
            for (const VocabularyEntry &e : window.table().entries())
                texts << e.english;
            return texts;
        }
    };

    // Lives for the whole run, so everything written into it (lezioni.eng, the saved copies and
    // the long list) stays readable by every later slot.
    QTemporaryDir m_dir;
    QString m_file;
    // Expected results of editButtons() in delete, modify, add order: a new entry can only be
    // added, a freshly loaded row can only be deleted, and a loaded row touched by a key can be
    // deleted or modified.
    const QList<bool> newEntry{false, false, true}, rowLoaded{true, false, false},
        rowChanged{true, true, false};

    // Red of some shade: the field picks one that reads on its background.
    static bool isRed(const QLineEdit *field)
    {
        // QColor::hue() is -1 for achromatic colours, so black, white and grays never count as
        // red; the saturation floor of 100 also rules out pale, near-gray pinks.
        const QColor text = field->palette().color(QPalette::Text);
        return text.hue() == 0 && text.saturation() > 100;
    }

private Q_SLOTS:
    // The four rows are written out of order (zebra, house, dog, cat) so a header click has
    // something to reorder; row 2 is house in lesson 01 with mark c, the row most click tests
    // load.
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

    // Saving to a copy first disables Save, so the later checks show that opening the editor and,
    // after a second save, closing it each turn Save back on.
    void openAndClose()
    {
        Fixture f(m_file);
        f.saveTo(m_dir.filePath(QStringLiteral("copia.eng")));
        QVERIFY(!f.saveAction->isEnabled());
        // Measured before opening, so the comparison below checks how much the list shrinks to
        // make room for the work area.
        const int closedHeight = f.vocabularyList->height();
        f.openEditor();

        QCOMPARE(Fixture::caption(f.editAction), QStringLiteral("Chiudi aggiornamento"));
        QVERIFY(f.editButton->isChecked());
        QCOMPARE(f.rowCount->text(), QStringLiteral("Totale voci = 4"));
        QCOMPARE(f.listTitle->text(), QStringLiteral("Lista vocaboli - Tutte le lezioni"));
        QVERIFY(f.vocabularyList->isVisible() && f.listTitle->isVisible() &&
                f.rowCount->isVisible());
        QVERIFY(!f.background->isVisible() && !f.criticalOnly->isVisible());
        QCOMPARE(f.vocabularyList->cursor().shape(), Qt::BitmapCursor);
        // 30 points shorter, for the work area under it.
        QCOMPARE(f.vocabularyList->height(), closedHeight - 40);
        // QVERIFY2 reports the object name of the first hidden widget, which a bare QVERIFY inside
        // a loop would not tell.
        for (QWidget *w : std::initializer_list<QWidget *>{
                 f.lessonField, f.markField, f.englishField, f.otherField, f.deleteButton,
                 f.modifyButton, f.addButton, f.clearButton, f.instructionsButton})
            QVERIFY2(w->isVisible(), qPrintable(w->objectName()));
        QCOMPARE(f.editButtons(), newEntry);
        // Opening offers Save again.
        QCOMPARE(f.enabledCommands(),
                 Fixture::names("menuFile menuNuovo menuSalva menuImporta menuEsporta menuFine "
                                "menuEdit menuAggiorna "
                                "menuHelp menuIstruzioni menuRegole menuInfo"));

        // Load a row, then close with the menu and open again: empty fields.
        f.clickRow(f.vocabularyList, 2);
        // The instructions panel is left open and a row is loaded before closing: the panel must
        // be in the hidden list below, and the loaded row must be gone from the fields on
        // reopening.
        f.instructionsButton->click();
        f.clearButton->click();
        // Only lesson, English and other are typed; the add makes the table grow from 4 to 5 rows
        // with the new lesson 7.
        QTest::keyClicks(f.lessonField, "7");
        QTest::keyClicks(f.englishField, "bird");
        QTest::keyClicks(f.otherField, "uccello");
        f.addButton->click();
        QCOMPARE(f.window.table().count(), 5);
        f.saveTo(m_dir.filePath(QStringLiteral("copia.eng")));
        QVERIFY(!f.saveAction->isEnabled());
        // Closing goes through the menu action instead of the button, and the button must follow
        // it and come unchecked.
        f.editAction->trigger();
        QCOMPARE(Fixture::caption(f.editAction), QStringLiteral("Aggiorna vocaboli"));
        QVERIFY(!f.editButton->isChecked());
        QVERIFY(f.saveAction->isEnabled());
        QVERIFY(f.background->isVisible());
        for (QWidget *w : std::initializer_list<QWidget *>{
                 f.vocabularyList, f.listTitle, f.rowCount, f.outcome, f.lessonField, f.otherField,
                 f.deleteButton, f.instructionsButton, f.instructionsPanel})
            QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
        QCOMPARE(f.vocabularyList->cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(f.enabledCommands(), Fixture::vocabularyCommands());
        // The lesson choice follows the edited table.
        QCOMPARE(f.window.state().lessonFlags[7], 1);

        // Reopening starts from a clean new entry even though a row was loaded and an entry added
        // before closing; the count now includes the added bird row.
        f.openEditor();
        QCOMPARE(f.fields(), QStringList({"", "", "", ""}));
        QCOMPARE(f.editButtons(), newEntry);
        QCOMPARE(f.rowCount->text(), QStringLiteral("Totale voci = 5"));
    }

    void rowClickAndKeyEnableModify()
    {
        Fixture f(m_file);
        f.openEditor();
        // In the new-entry state no key enables "M".
        QTest::keyClick(f.englishField, Qt::Key_Right);
        QCOMPARE(f.editButtons(), newEntry);

        // clickRow counts rows from 1: row 2 loads house, the second row of the file, while the
        // view's zero-based current index is 1.
        f.clickRow(f.vocabularyList, 2);
        QCOMPARE(f.fields(), QStringList({"01", "c", "house", "casa"}));
        QCOMPARE(f.editButtons(), rowLoaded);
        QCOMPARE(f.vocabularyList->currentIndex().row(), 1);
        QCOMPARE(f.vocabularyList->selectionModel()->selectedRows().size(), 1);

        // Any key, even one that changes nothing, makes "M" usable.
        QTest::keyClick(f.lessonField, Qt::Key_Shift);
        QCOMPARE(f.editButtons(), rowChanged);

        // Enter in the other-language field modifies the loaded row in place.
        f.saveAction->setEnabled(false);
        // setText types nothing, so it is the Return key in the other field that stores the
        // change; table().entry() counts from 1, so entry(2) is the loaded house row, now reading
        // home.
        f.englishField->setText(QStringLiteral("home"));
        QTest::keyClick(f.otherField, Qt::Key_Return);
        QCOMPARE(f.window.table().entry(2), entry("01", "c", "home", "casa"));
        QCOMPARE(f.window.table().count(), 4);
        // After storing, the row is still loaded but no longer changed, so the buttons go back to
        // rowLoaded and the count stays at 4.
        QCOMPARE(f.editButtons(), rowLoaded);
        QVERIFY(f.outcome->isVisible());
        QCOMPARE(f.outcome->text(), QStringLiteral("Modifica - OK"));
        // Save was disabled by hand above, so its being enabled here comes from the modification
        // itself.
        QVERIFY(f.saveAction->isEnabled());
        QCOMPARE(f.rowCount->text(), QStringLiteral("Totale voci = 4"));

        // The next key hides the outcome.
        QTest::keyClick(f.markField, Qt::Key_Left);
        // The outcome label stays only until the next key, in any of the four fields.
        QVERIFY(!f.outcome->isVisible());
    }

    // The field column is an object name found with findChild; the rows use LEZ, CRI, INGL and
    // ITAL for the lesson, mark, English and other fields. End and Tab move or leave without
    // typing, so those rows check what a key does to text already there.
    void fieldKeyRules_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("red");
        QTest::newRow("lesson keeps last two") << "LEZ"
                                               << "123" << int(Qt::Key_End) << "23" << false;
        // The cut to the last two characters happens before the typed key goes in: 123 becomes 23,
        // then 4 is added at the end, giving 234.
        QTest::newRow("lesson then typed") << "LEZ"
                                           << "123" << int(Qt::Key_4) << "234" << false;
        // A typed c replaces what was there and is shown with a leading blank as " c";
        // enterAddsASeries shows the same when c is typed into an empty mark field.
        QTest::newRow("mark c") << "CRI"
                                << "x" << int(Qt::Key_C) << " c" << false;
        QTest::newRow("mark backspace") << "CRI"
                                        << "c" << int(Qt::Key_Backspace) << "" << false;
        QTest::newRow("mark kept by tab") << "CRI"
                                          << "c" << int(Qt::Key_Tab) << "c" << false;
        // English turns red from 48 characters, and the other field from 51; the text itself is
        // left as it is, only its colour changes.
        QTest::newRow("english 47")
            << "INGL" << QString(47, u'e') << int(Qt::Key_End) << QString(47, u'e') << false;
        QTest::newRow("english 48")
            << "INGL" << QString(48, u'e') << int(Qt::Key_End) << QString(48, u'e') << true;
        QTest::newRow("other 50") << "ITAL" << QString(50, u'o') << int(Qt::Key_End)
                                  << QString(50, u'o') << false;
        QTest::newRow("other 51") << "ITAL" << QString(51, u'o') << int(Qt::Key_End)
                                  << QString(51, u'o') << true;
    }
    // Every row starts from a fresh window with the editor open, so the colour one row leaves
    // cannot leak into the next.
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
        // Qt::Key(key) turns the int column back into a key; it is the only input between setting
        // the text and checking it.
        QTest::keyClick(edit, Qt::Key(key));
        QCOMPARE(edit->text(), after);
        QCOMPARE(isRed(edit), red);
        // A shorter text turns it black again.
        edit->setText(QStringLiteral("ab"));
        // The End key again makes the field check its text, and the shorter text must clear the
        // red that the previous check may have set.
        QTest::keyClick(edit, Qt::Key_End);
        QVERIFY(!isRed(edit));
    }

    // Types an entry as a user would, with Tab between fields, adds it with Return, and checks
    // that the fields stay ready for the next entry of the same lesson.
    void enterAddsASeries()
    {
        Fixture f(m_file);
        f.openEditor();
        // hasFocus() holds only in an active window, so the focus checks below first wait for the
        // offscreen window to become active.
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        f.saveAction->setEnabled(false);
        f.lessonField->setFocus();
        QTest::keyClicks(f.lessonField, "7");
        QTest::keyClick(f.lessonField, Qt::Key_Tab);
        QVERIFY(f.englishField->hasFocus()); // past the mark
        // Typed straight into the mark field after Tab passed it by; the stored mark is c while
        // the field shows " c".
        QTest::keyClicks(f.markField, "c");
        QTest::keyClicks(f.englishField, "bird");
        QTest::keyClick(f.englishField, Qt::Key_Tab);
        QVERIFY(f.otherField->hasFocus());
        QTest::keyClicks(f.otherField, "uccello");
        QTest::keyClick(f.otherField, Qt::Key_Return);

        // The new row goes to the end as entry 5 with the lesson padded to 07. The fields keep
        // lesson 7 and mark " c", both texts are cleared, and focus returns to English, ready for
        // the next word.
        QCOMPARE(f.window.table().count(), 5);
        QCOMPARE(f.window.table().entry(5), entry("07", "c", "bird", "uccello"));
        QCOMPARE(f.fields(), QStringList({"7", " c", "", ""}));
        QVERIFY(f.englishField->hasFocus());
        QCOMPARE(f.editButtons(), newEntry);
        // The count label after an add reads "Numero voci =5", not the "Totale voci = " form shown
        // when the editor opens.
        QCOMPARE(f.rowCount->text(), QStringLiteral("Numero voci =5"));
        QCOMPARE(f.outcome->text(), QStringLiteral("Aggiunta - OK"));
        QVERIFY(f.outcome->isVisible());
        QVERIFY(f.saveAction->isEnabled());

        // The next entry of the same lesson; its English text is already there.
        f.desktop.answers.enqueue(Answer::No);
        QTest::keyClicks(f.englishField, "dog");
        QTest::keyClicks(f.otherField, "cagnolino");
        // Key_Enter, the keypad key, adds like Return.
        QTest::keyClick(f.otherField, Qt::Key_Enter);
        // Exactly one box appeared, the duplicate warning for dog, which the table already holds;
        // the No queued on the fixture's desktop declined it, so nothing is added and the typed
        // fields stay.
        QCOMPARE(f.desktop.boxes.size(), 1);
        QCOMPARE(f.desktop.boxes[0].title, QStringLiteral("DUPLICATO ..."));
        QCOMPARE(f.outcome->text(), QStringLiteral("Aggiunta - NON ESEGUITA"));
        QCOMPARE(f.fields(), QStringList({"7", " c", "dog", "cagnolino"}));
        QCOMPARE(f.window.table().count(), 5);
        QVERIFY(f.englishField->hasFocus());

        // A failed check shows its box and leaves the outcome label alone.
        f.lessonField->setText(QStringLiteral("21"));
        // Lesson 21 fails the range check with the same text the import rules give for that
        // refusal, and the table keeps its 5 rows.
        f.addButton->click();
        QCOMPARE(f.desktop.texts().last(), QStringLiteral("Nr Lezione fuori dai limiti"));
        QCOMPARE(f.outcome->text(), QStringLiteral("Aggiunta - NON ESEGUITA"));
        QCOMPARE(f.window.table().count(), 5);
    }

    void deleteKeepsTheEntryForAdd()
    {
        Fixture f(m_file);
        f.openEditor();
        // Row 1 is zebra.
        f.clickRow(f.vocabularyList, 1);
        f.saveAction->setEnabled(false);
        // Deleting leaves the row's four values in the fields with the buttons in newEntry state,
        // so the Add below stores zebra again, at the end of the table.
        f.deleteButton->click();
        QCOMPARE(f.english(), QStringList({"house", "dog", "cat"}));
        QCOMPARE(f.fields(), QStringList({"05", " ", "zebra", "zebra"}));
        QCOMPARE(f.editButtons(), newEntry);
        QCOMPARE(f.rowCount->text(), QStringLiteral("Numero voci =3"));
        QCOMPARE(f.outcome->text(), QStringLiteral("Cancellazione - OK"));
        QVERIFY(f.saveAction->isEnabled());

        f.addButton->click();
        QCOMPARE(f.english(), QStringList({"house", "dog", "cat", "zebra"}));
    }

    void headerClickSortsAndClears()
    {
        Fixture f(m_file);
        f.openEditor();
        f.clickRow(f.vocabularyList, 2);
        // Column 2 is the English column: the first click sorts it ascending and marks the header
        // INGLESE>, and the second sorts it descending.
        f.clickHeader(f.vocabularyList, 2);
        QCOMPARE(f.english(), QStringList({"cat", "dog", "house", "zebra"}));
        QCOMPARE(f.window.table().headerData(2, Qt::Horizontal).toString(),
                 QStringLiteral("INGLESE>"));
        QCOMPARE(f.fields(), QStringList({"", "", "", ""}));
        QCOMPARE(f.editButtons(), newEntry);
        // Sorting drops the loaded row: loadedRow() reads 0 together with the emptied fields and
        // newEntry buttons.
        QCOMPARE(f.window.findChild<EditorPanel *>()->session().loadedRow(), 0);

        f.clickHeader(f.vocabularyList, 2);
        QCOMPARE(f.english(), QStringList({"zebra", "house", "dog", "cat"}));

        // A row added to the sorted list stands at its end.
        f.lessonField->setText(QStringLiteral("3"));
        f.englishField->setText(QStringLiteral("ant"));
        f.otherField->setText(QStringLiteral("formica"));
        // The added ant row is not sorted into place: it lands after cat even though the list is
        // sorted descending.
        f.addButton->click();
        QCOMPARE(f.english(), QStringList({"zebra", "house", "dog", "cat", "ant"}));
    }

    // A list longer than the view: the added row is shown, and the highlight
    // marks the loaded row only.
    void listShowsTheAddedRowAndTheLoadedOne()
    {
        // Sixty rows are more than the view shows at once, as the !shown(60) check confirms, so
        // scrolling to a row can be tested.
        QList<VocabularyEntry> rows;
        for (int i = 1; i <= 60; ++i)
            rows << entry("01", " ", QStringLiteral("word%1").arg(i), QStringLiteral("parola"));
        const QString file = m_dir.filePath(QStringLiteral("lunga.eng"));
        QVERIFY(writeVocabularyFile(file, rows, 1).ok);
        Fixture f(file);
        f.openEditor();
        // Lets the offscreen window lay out the list before any visual rectangle is measured.
        QTest::qWait(1);
        // A row, counted from 1, counts as shown only when its English cell lies wholly inside the
        // viewport; a cell cut by the bottom edge does not.
        const auto shown = [&](int row) {
            const QModelIndex index = f.window.table().index(row - 1, 2);
            return f.vocabularyList->viewport()->rect().contains(
                f.vocabularyList->visualRect(index));
        };
        const auto highlighted = [&] {
            return f.vocabularyList->selectionModel()->selectedRows().size();
        };
        QVERIFY(shown(1) && !shown(60));

        f.clickRow(f.vocabularyList, 2);
        QCOMPARE(highlighted(), 1);
        f.clearButton->click();
        QCOMPARE(highlighted(), 0);
        // A row loaded before closing must not stay highlighted when the editor opens again.
        f.clickRow(f.vocabularyList, 3);
        f.editAction->trigger();
        f.openEditor();
        QCOMPARE(highlighted(), 0);

        f.lessonField->setText(QStringLiteral("2"));
        f.englishField->setText(QStringLiteral("ant"));
        f.otherField->setText(QStringLiteral("formica"));
        f.addButton->click();
        QCOMPARE(f.window.table().count(), 61);
        // Row 61, past the sixty the list started with, is scrolled into view by the Add, and no
        // row is highlighted.
        QVERIFY(shown(61));
        QCOMPARE(highlighted(), 0);

        // A deleted row leaves nothing highlighted.
        f.clickRow(f.vocabularyList, 61);
        // Loading row 61 highlights it, so the check after Delete shows the highlight going with
        // the row.
        QCOMPARE(highlighted(), 1);
        f.deleteButton->click();
        QCOMPARE(highlighted(), 0);
    }

    // The work area at the default size, small and large: fields of one
    // height, all inside the window, a full text visible when there is room,
    // and the list title clear of the row count.
    void workAreaFitsTheWindow_data()
    {
        // An invalid QSize() keeps the window at the size it takes after the editor opens; the
        // other rows resize it. Only the small window is too narrow for a full 50-character text.
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("fullText");
        QTest::newRow("default, grown for the fields") << QSize() << true;
        QTest::newRow("small") << QSize(420, 260) << false;
        QTest::newRow("large") << QSize(1280, 1000) << true;
    }
    void workAreaFitsTheWindow()
    {
        QFETCH(QSize, size);
        QFETCH(bool, fullText);
        Fixture f(m_file);
        f.openEditor();
        if (size.isValid())
            f.window.resize(size);
        QTest::qWait(1);

        // Each widget's geometry is in its parent's coordinates while client->rect() starts at
        // 0,0, so the check compares them in the client area's own coordinates.
        const QRect client = f.client->rect();
        for (QWidget *w : std::initializer_list<QWidget *>{
                 f.lessonField, f.markField, f.englishField, f.otherField, f.clearButton,
                 f.instructionsButton, f.vocabularyList})
            QVERIFY2(client.contains(w->geometry()), qPrintable(w->objectName()));
        for (QLineEdit *field : {f.lessonField, f.markField, f.otherField})
            QCOMPARE(field->height(), f.englishField->height());
        // The other field starts at or right of the English field's right edge and ends within the
        // list's right edge, so the two fields never overlap and neither sticks out past the list.
        QVERIFY(f.otherField->x() >= f.englishField->geometry().right());
        QVERIFY(f.otherField->geometry().right() <= f.vocabularyList->geometry().right());
        // Either the title ends before the row count starts, or the title starts at or left of the
        // list's left edge.
        QVERIFY(f.listTitle->geometry().right() < f.rowCount->x() ||
                f.listTitle->x() <= f.vocabularyList->x());

        // With room for it, a full text fits inside the frame and the field's
        // inner margins (2 pixels a side).
        const QString text(50, u'w');
        for (QLineEdit *field : {f.englishField, f.otherField}) {
            const int frame = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
            // With a frame of 1 pixel and a field 400 pixels wide, room is 400 - 2 - 4 = 394
            // pixels; fullText says whether 50 w characters must fit in it.
            const int room = field->width() - 2 * frame - 2 * 2;
            QCOMPARE(room >= field->fontMetrics().horizontalAdvance(text), fullText);
        }
    }

    // A dark desktop palette: the texts the window colours itself still read.
    void darkPaletteKeepsTextsReadable()
    {
        // The desktop palette is saved before the dark one is set application-wide. The scope
        // guard puts it back even when a failing QVERIFY returns early, so later slots run with
        // the original palette.
        const QPalette desktop = QApplication::palette();
        QPalette dark(QColor(53, 53, 53), QColor(25, 25, 25));
        dark.setColor(QPalette::Base, QColor(25, 25, 25));
        dark.setColor(QPalette::Text, Qt::white);
        dark.setColor(QPalette::WindowText, Qt::white);
        QApplication::setPalette(dark);
        const auto restore = qScopeGuard([&] { QApplication::setPalette(desktop); });

        Fixture f(m_file);
        f.openEditor();
        // 48 characters is past the English limit, so the End key makes the field red, and the red
        // chosen must reach a contrast() of at least 4.5 against the dark base.
        f.englishField->setText(QString(48, u'a'));
        QTest::keyClick(f.englishField, Qt::Key_End);
        QVERIFY(isRed(f.englishField));
        const QPalette field = f.englishField->palette();
        QVERIFY(contrast(field.color(QPalette::Text), field.color(QPalette::Base)) >= 4.5);
        // Back to the desktop's text colour once shorter.
        f.englishField->setText(QStringLiteral("ab"));
        QTest::keyClick(f.englishField, Qt::Key_End);
        // The field returns to the palette's own white text, not to a fixed black.
        QCOMPARE(f.englishField->palette().color(QPalette::Text), QColor(Qt::white));

        // Texts on the light panels and the light client area stay dark.
        const QColor panelGreen(192, 255, 192), clientYellow(255, 255, 192);
        // opSpa and Label10 are looked up by object name inside the language panel; QVERIFY2 names
        // the one that fails.
        for (const char *name : {"opSpa", "Label10"}) {
            const QWidget *w = f.languagePanel->findChild<QWidget *>(QString::fromUtf8(name));
            QVERIFY2(contrast(w->palette().color(QPalette::WindowText), panelGreen) >= 4.5, name);
        }
        const QWidget *instructionsTitle = f.instructionsPanel->findChild<QWidget *>("Label4");
        QVERIFY(contrast(instructionsTitle->palette().color(QPalette::WindowText), panelGreen) >=
                4.5);
        // The critical-only check box sits on the yellow client area, so its text is measured
        // against clientYellow instead of the green.
        QVERIFY(contrast(f.criticalOnly->palette().color(QPalette::WindowText), clientYellow) >=
                4.5);
    }

    void instructionsPanel()
    {
        Fixture f(m_file);
        // The window starts at 300 by 200, and the checks below expect it to grow once the
        // instructions open.
        f.window.resize(300, 200);
        f.openEditor();
        // Sizes taken before the first opening are the design sizes, which the opened panel and
        // text may only grow from.
        const QSize textDesign = f.instructionsText->size(),
                    panelDesign = f.instructionsPanel->size();
        f.instructionsButton->click();
        QVERIFY(f.instructionsPanel->isVisible());
        // The text uses CRLF line ends; split on them it gives exactly ten lines, and the first
        // and last are compared in full.
        const QStringList lines = f.instructionsText->text().split(QStringLiteral("\r\n"));
        QCOMPARE(lines.size(), 10);
        QCOMPARE(lines.first(),
                 QStringLiteral("Per SCEGLIERE una voce esistente, clic sul suo nr di Lezione"));
        QCOMPARE(lines.last(),
                 QStringLiteral("   Consiglio: usare l'Invio se si aggiunge una serie di voci."));
        // The window grew until the panel fits under the toolbar.
        QVERIFY(f.client->height() >= f.instructionsPanel->height() + 40);
        QVERIFY(f.client->width() >= f.instructionsPanel->width());
        // The panel sits at the left edge, just below the widget named BottBar.
        QCOMPARE(f.instructionsPanel->pos(), QPoint(0, f.find("BottBar")->height()));
        // The ten lines show whole in the panel, above its OK button, whatever
        // the monospace font measures; nothing shrinks below its design size.
        const QRect text = f.instructionsText->geometry();
        QVERIFY(text.width() >= f.instructionsText->sizeHint().width());
        QVERIFY(text.height() >= f.instructionsText->sizeHint().height());
        QVERIFY(text.width() >= textDesign.width() && text.height() >= textDesign.height());
        const QSize panel = f.instructionsPanel->size();
        QVERIFY(panel.width() >= panelDesign.width() && panel.height() >= panelDesign.height());
        QVERIFY(QRect(QPoint(0, 0), panel).contains(text));
        QVERIFY(QRect(QPoint(0, 0), panel).contains(f.instructionsOk->geometry()));
        // The OK button must start below the text's bottom edge, so the two never overlap.
        QVERIFY(f.instructionsOk->y() > text.bottom());
        // A second opening keeps the sizes.
        f.instructionsOk->click();
        f.instructionsButton->click();
        // The second opening must not grow anything again: the panel size and the text geometry
        // equal those of the first.
        QCOMPARE(f.instructionsPanel->size(), panel);
        QCOMPARE(f.instructionsText->geometry(), text);

        f.instructionsOk->click();
        QVERIFY(!f.instructionsPanel->isVisible());
    }
};

// QTEST_MAIN creates a full QApplication, which the window tests need.
QTEST_MAIN(TestEditorWindow)
#include "tst_editorwindow.moc"
