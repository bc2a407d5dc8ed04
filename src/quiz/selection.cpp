/*
 * Builds the list of table rows a test walks through from the lesson choice and the order, and
 * keeps the lesson check boxes of the options panel consistent. buildSelection resets the
 * counters, rebuilds the critical index and fills state.selection with 1-based rows in ascending
 * order, then sets selectionPos. confirmSelection wraps it and asks the user what to do when the
 * selection is empty. LessonBoxes changes a check through setChecked, which calls click on a real
 * change, and click may call setChecked again. The shared acceptLessonClicks flag in AppState
 * decides whether those nested clicks act, and lessonFlags marks lessons as present (1) or checked
 * singly (2).
 */
#include "selection.h"

int lessonNumber(const QString &lessonText)
{
    bool ok = false;
    // Only the first two characters count: "12 Verbi" gives 12 and "3 Casa" gives 3 after
    // trimming; "ab" fails toInt and gives 0.
    const int n = lessonText.left(2).trimmed().toInt(&ok);
    return ok ? n : 0;
}

void buildSelection(VocabularyTable &table, AppState &state, const LessonChoice &choice,
                    OrderMode order)
{
    state.netCleared = 0;
    state.selectedCritical = 0;
    state.orderMode = order;
    state.endOfList = false;
    table.rebuildCriticalIndex();
    state.selection.clear();

    // Rows are 1-based, so the selection holds table row numbers, not list indices.
    for (int row = 1; row <= table.count(); ++row) {
        const VocabularyEntry &e = table.entry(row);
        // Critical order: the critical rows of the chosen lessons, in table order.
        if (!choice.isChosen(lessonNumber(e.lesson)) ||
            (order == OrderMode::Critical && !e.isCritical()))
            continue;
        state.selection.append(row);
        if (e.isCritical())
            ++state.selectedCritical;
    }
    // Forward and critical orders start before index 0, backward one past the last index; any
    // other order leaves selectionPos as it was.
    if (order == OrderMode::Forward || order == OrderMode::Critical)
        state.selectionPos = -1;
    else if (order == OrderMode::Backward)
        state.selectionPos = int(state.selection.size());
}

void orderForLessonChoice(VocabularyTable &table)
{
    // The second sort is stable: equal lessons keep their English order.
    table.sortRows(VocabularyTable::EnglishColumn, Qt::AscendingOrder);
    table.sortRows(VocabularyTable::LessonColumn, Qt::AscendingOrder);
}

OrderMode confirmSelection(VocabularyTable &table, AppState &state, const LessonChoice &choice,
                           OrderMode order, DesktopInterface &desktop)
{
    buildSelection(table, state, choice, order);
    if (!state.selection.isEmpty())
        return order;
    const auto answer =
        desktop.message(QStringLiteral("Scelta vuota ... asunto 'Avanti'"),
                        QStringLiteral("Rifare la scelta..."), DesktopInterface::Buttons::OkCancel);
    // Any answer but Cancel goes on. On Cancel the state keeps the empty selection from the first
    // build.
    if (answer == DesktopInterface::Answer::Cancel)
        return OrderMode::None;
    // Forward order even when the selection stays empty: the tests end at once.
    buildSelection(table, state, choice, OrderMode::Forward);
    return OrderMode::Forward;
}

LessonChoice LessonBoxes::choice() const
{
    LessonChoice c;
    // Index 0 is "Tutte"; lessons 1 to 20 are copied one by one.
    c.all = m_checked[0];
    for (int i = 1; i <= 20; ++i)
        c.checked[size_t(i)] = m_checked[size_t(i)];
    return c;
}

void LessonBoxes::rebuild()
{
    // Index 0 ("Tutte") is left out of the loop, so it keeps both of its states.
    for (int i = 1; i <= 20; ++i) {
        m_checked[size_t(i)] = false;
        m_enabled[size_t(i)] = false;
    }
}

void LessonBoxes::refresh(const VocabularyTable &table)
{
    for (int i = 1; i <= 20; ++i)
        m_state.lessonFlags[size_t(i)] = 0;
    for (const VocabularyEntry &e : table.entries()) {
        const int lesson = lessonNumber(e.lesson);
        // Rows whose lesson has no number count as lesson 0, so they set flag 0, which no box
        // reads.
        if (lesson >= 0 && lesson <= 20)
            m_state.lessonFlags[size_t(lesson)] = 1;
    }
    // If clicks are accepted and this changes the check, the click of "Tutte" works on the boxes
    // enabled before this refresh, because enabling follows. Enabling only ever sets boxes on;
    // rebuild() is what clears them.
    setChecked(0, true);
    for (int i = 1; i <= 20; ++i)
        if (m_state.lessonFlags[size_t(i)] > 0)
            m_enabled[size_t(i)] = true;
    m_state.acceptLessonClicks = true;
}

void LessonBoxes::toggle(int box, bool checked)
{
    if (!isEnabled(box))
        return;
    // Clicks are accepted again because checking a single lesson turns them off.
    m_state.acceptLessonClicks = true; // the press on the box
    setChecked(box, checked);
}

void LessonBoxes::setChecked(int box, bool checked)
{
    // An unchanged check raises no click, which ends the recursion between click() and
    // setChecked().
    if (m_checked[size_t(box)] == checked)
        return;
    m_checked[size_t(box)] = checked;
    click(box);
}

void LessonBoxes::click(int box)
{
    if (!m_state.acceptLessonClicks)
        return;
    // Every accepted click resets pendingRow.
    m_state.pendingRow = 0;
    if (box == 0) {
        for (int i = 1; i <= 20; ++i) {
            if (!m_enabled[size_t(i)])
                continue;
            // The flag drops to 1 before unchecking, so the nested click of box i no longer finds
            // this lesson among the checked ones.
            m_state.lessonFlags[size_t(i)] = 1;
            setChecked(i, false);
        }
        return;
    }
    if (m_checked[size_t(box)]) {
        m_state.lessonFlags[size_t(box)] = 2;
        // This blocks the click that unchecking "Tutte" raises next, so the other enabled lessons
        // stay as they are. Example: checking box 3 sets flag 3 to 2 and unchecks "Tutte" and
        // nothing else.
        m_state.acceptLessonClicks = false;
        setChecked(0, false);
        return;
    }
    m_state.lessonFlags[size_t(box)] = 1;
    // While any lesson is still checked singly, "Tutte" stays unchecked; unchecking the last one
    // checks it again.
    for (int i = 1; i <= 20; ++i)
        if (m_state.lessonFlags[size_t(i)] == 2)
            return;
    setChecked(0, true);
}
