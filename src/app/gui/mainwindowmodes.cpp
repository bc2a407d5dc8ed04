// The main window's modes: the list of the table that the editor and the
// study lists share, opening and closing the views, the test windows and the
// panels shown over any mode.
#include "mainwindow.h"

#include "app/gui/languagepanel.h"
#include "common/gui/listview.h"
#include "common/gui/units.h"
#include "data/country.h"
#include "editor/columnsort.h"
#include "editor/gui/editorpanel.h"
#include "editor/gui/studylistpanel.h"
#include "help/gui/rulespanel.h"
#include "history/gui/historypanel.h"
#include "quiz/gui/optionspanel.h"
#include "quiz/gui/quizwindow.h"

#include <QAction>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QTreeView>

namespace {
const QString fullListTitle = QStringLiteral("Lista vocaboli - Tutte le lezioni");
const QString historyTitle = QStringLiteral("Storia delle prove");
using enum MainWindow::Command;
} // namespace

QuizWindow *MainWindow::quizWindow() const
{
    return m_quiz;
}

void MainWindow::buildSharedList(QWidget *client)
{
    QFont titleFont = font();
    titleFont.setPointSizeF(9.75);
    titleFont.setBold(true);
    m_listTitleText = fullListTitle;
    m_listTitle = new QLabel(fullListTitle, client);
    m_listTitle->setObjectName(QStringLiteral("Label0"));
    m_listTitle->setFont(titleFont);
    m_listTitle->setStyleSheet(QStringLiteral("color: blue;"));
    m_listTitle->adjustSize();
    m_listTitle->hide();

    m_rowCount = new QLabel(QStringLiteral("Totale Voci = "), client);
    m_rowCount->setObjectName(QStringLiteral("Label1"));
    m_rowCount->setStyleSheet(QStringLiteral("color: blue;"));
    // Wide enough for "Totale voci = 32767" in the fonts of this desktop.
    const int countWidth =
        m_rowCount->fontMetrics().horizontalAdvance(QStringLiteral("Totale voci = 32767")) + 8;
    m_rowCount->resize(std::max(tw(1335), countWidth), pt(13));
    m_rowCount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_rowCount->hide();

    m_vocabularyList = makeListView(QStringLiteral("ListaVoci"), client);
    m_vocabularyList->setAccessibleName(QStringLiteral("Lista vocaboli"));
    m_vocabularyList->setModel(&m_table);
    // A click goes to the mode that shows the list.
    connect(m_vocabularyList, &QAbstractItemView::clicked, this, &MainWindow::listClicked);
    // Moving with the arrow keys and pressing Enter is the keyboard's click.
    onEnterKey(m_vocabularyList, [this](const QModelIndex &index) { listClicked(index); });
    connect(m_vocabularyList->header(), &QHeaderView::sectionClicked, this,
            &MainWindow::listHeaderClicked);

    connect(m_editor, &EditorPanel::rowCountChanged, m_rowCount, &QLabel::setText);
    connect(m_editor, &EditorPanel::tableEdited, this, [this] { setSaveOffered(true); });
    connect(m_editor, &EditorPanel::needsRoom, this, &MainWindow::fitPanel);
    connect(m_editor, &EditorPanel::loadedRowChanged, this, &MainWindow::highlightLoadedRow);
    connect(m_editor, &EditorPanel::entryAdded, this, [this](int row) {
        m_vocabularyList->scrollTo(m_table.index(row - 1, VocabularyTable::EnglishColumn));
    });
    connect(m_studyList, &StudyListPanel::rowCountChanged, m_rowCount, &QLabel::setText);
    connect(m_studyList, &StudyListPanel::criticalOnlyChanged, this,
            [this](bool critical) { setFullListShown(!critical); });
    // Sorting the critical list clears the work area, as sorting the full list does.
    connect(m_studyList, &StudyListPanel::criticalListSorted, m_editor,
            &EditorPanel::clearWorkArea);
}

void MainWindow::showListTitle(const QString &title)
{
    setListTitle(title);
    m_listTitle->show();
}

void MainWindow::setListTitle(const QString &title)
{
    m_listTitleText = title;
    m_listTitle->setText(title);
    m_listTitle->adjustSize();
}

void MainWindow::fitListTitle(int width)
{
    // Where the title has less room than its text, it ends in an ellipsis and
    // shows in full as a tooltip.
    const QString shown =
        m_listTitle->fontMetrics().elidedText(m_listTitleText, Qt::ElideRight, width);
    m_listTitle->setText(shown);
    m_listTitle->setToolTip(shown == m_listTitleText ? QString() : m_listTitleText);
    m_listTitle->adjustSize();
}

void MainWindow::setFullListShown(bool shown)
{
    setListTitle(shown ? fullListTitle : QStringLiteral("Lista voci Critiche - Tutte le lezioni"));
    m_vocabularyList->setVisible(shown);
    // The title stays centred over the list.
    relayout();
}

void MainWindow::listClicked(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    if (m_mode == Mode::Listening) {
        m_studyList->speakRow(index.row() + 1);
        return;
    }
    // Elsewhere the row goes into the editor's work area (hidden unless the
    // editor is open), which reports it loaded for the highlight.
    m_editor->loadRow(index.row() + 1);
}

void MainWindow::highlightLoadedRow(int row)
{
    // The highlight shows the row in the work area, and none while a new entry is typed.
    QItemSelectionModel *selection = m_vocabularyList->selectionModel();
    if (row <= 0) {
        selection->clear();
        return;
    }
    const QModelIndex index = m_table.index(row - 1, 0);
    selection->setCurrentIndex(index,
                               QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_vocabularyList->scrollTo(index);
}

void MainWindow::listHeaderClicked(int section)
{
    sortByHeaderClick(m_table, section);
    m_editor->clearWorkArea();
}

void MainWindow::toggleEditor()
{
    m_rules->hide();
    if (m_mode == Mode::Editor)
        closeEditor();
    else
        openEditor();
}

void MainWindow::showTableRowCount()
{
    m_rowCount->setText(QStringLiteral("Totale voci = ") + QString::number(m_table.count()));
}

void MainWindow::openEditor()
{
    m_background->hide();
    setMode(Mode::Editor);
    showListTitle(fullListTitle);
    showTableRowCount();
    m_rowCount->show();
    m_vocabularyList->setCursor(m_editor->listCursor());
    m_vocabularyList->show();
    setSaveOffered(true);
    m_editor->open();
    // The list makes room for the work area under it.
    relayout();
}

void MainWindow::closeEditor()
{
    setMode(Mode::Vocabulary);
    m_vocabularyList->unsetCursor();
    m_vocabularyList->hide();
    relayout();
    m_listTitle->hide();
    m_rowCount->hide();
    setSaveOffered(true);
    m_editor->close();
    refreshLessonChoice();
    m_background->show();
}

void MainWindow::toggleReading()
{
    m_rules->hide();
    if (m_mode == Mode::Reading)
        closeStudyList();
    else
        openStudyList(Mode::Reading);
}

void MainWindow::toggleListening()
{
    m_rules->hide();
    if (m_mode == Mode::Listening)
        closeStudyList();
    else
        openStudyList(Mode::Listening);
}

void MainWindow::openStudyList(Mode mode)
{
    const bool listening = mode == Mode::Listening;
    m_background->hide();
    setListTitle(fullListTitle);
    setMode(mode);
    // The reading view keeps the file from being saved meanwhile; the
    // listening view leaves "Salva" available.
    setSaveOffered(listening);
    m_studyList->open(listening ? StudyListPanel::View::Listening : StudyListPanel::View::Reading);
    m_rowCount->show();
    m_listTitle->show();
    m_vocabularyList->show();
    if (listening)
        m_vocabularyList->setCursor(m_studyList->listCursor());
    relayout();
}

void MainWindow::closeStudyList()
{
    const bool listening = m_mode == Mode::Listening;
    setMode(Mode::Vocabulary);
    // The listening view left "Salva" as a save made it; the reading view offers it again.
    if (!listening)
        setSaveOffered(true);
    m_studyList->close();
    for (QWidget *w : std::initializer_list<QWidget *>{m_listTitle, m_rowCount, m_vocabularyList})
        w->hide();
    m_vocabularyList->unsetCursor();
    m_background->show();
}

void MainWindow::toggleHistory()
{
    m_rules->hide();
    if (m_mode == Mode::History) {
        setMode(Mode::Vocabulary);
        m_listTitle->hide();
        m_history->close();
        setSaveOffered(true);
        m_background->show();
        return;
    }
    m_background->hide();
    setMode(Mode::History);
    setSaveOffered(false);
    showListTitle(historyTitle);
    m_history->open();
    relayout();
    m_history->loadHistory();
}

void MainWindow::resetScore()
{
    m_state.resetResults();
    m_options->rebuildSelection();
}

void MainWindow::startQuiz(TestDirection direction)
{
    if (m_quiz) {
        m_quiz->raise();
        m_quiz->activateWindow();
        return;
    }
    // A test that cannot work here (dictation without speech) says why and
    // changes nothing.
    if (const QString refusal = testRefusal(direction, m_speech); !refusal.isEmpty()) {
        m_desktop.message(refusal, QStringLiteral("Attenzione"), DesktopInterface::Buttons::Ok,
                          DesktopInterface::Icon::Information);
        return;
    }
    m_rules->hide();
    hide();
    m_quiz = new QuizWindow(direction, m_state, m_table, m_desktop, m_speech);
    connect(m_quiz, &QuizWindow::listEnded, m_options, &OptionsPanel::rebuildSelection);
    connect(m_quiz, &QuizWindow::finished, this, &MainWindow::quizFinished);
    m_quiz->show();
}

void MainWindow::quizFinished(bool returnPressed)
{
    show();
    m_editor->clearWorkArea();
    // "Ritorno" passes through Save, which then only closes the rules panel.
    if (returnPressed)
        save(SaveStep::SkipWriting);
}

void MainWindow::refreshLessonChoice()
{
    m_options->refresh();
    m_options->rebuildSelection();
}

void MainWindow::chooseLessons()
{
    m_rules->hide();
    setMode(Mode::Options);
    m_options->open();
    fitPanel(m_options->size());
}

void MainWindow::chooseLanguage()
{
    m_language->open();
}

void MainWindow::showCountry()
{
    const CountryLook look = countryLook(m_state.countryCode);
    const QString picture = look.code == OtherCountry
                                ? QStringLiteral(":/toolbar/none.svg")
                                : QStringLiteral(":/flags/%1.svg").arg(look.imageKey);
    action(FromEnglish)->setIcon(QIcon(picture));
    m_language->showCode(m_state.countryCode);
    m_table.setOtherHeader(look.header);
    m_criticalCopies.setOtherHeader(
        m_table.headerData(VocabularyTable::OtherColumn, Qt::Horizontal).toString());
}

void MainWindow::toggleSounds()
{
    // The tick follows the switch; the action toggles it before this runs.
    m_state.soundsOn = action(Sounds)->isChecked();
}

void MainWindow::showRules()
{
    if (m_options->isVisible())
        m_options->confirm();
    placeRulesPanel();
    m_rules->showRules();
}
