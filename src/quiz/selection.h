#pragma once

#include "data/appstate.h"
#include "data/vocabularytable.h"
#include "platform/desktop.h"

#include <array>

// The integer value of the first two characters of a lesson text, as the
// lesson boxes read it; 0 when they are no number.
int lessonNumber(const QString &lessonText);

// Which lessons a test draws from: "Tutte" or the lessons checked singly.
struct LessonChoice
{
    bool all = true;
    std::array<bool, 21> checked{}; // index 1..20

    bool isChosen(int lesson) const
    {
        return all || (lesson >= 1 && lesson <= 20 && checked[size_t(lesson)]);
    }
};

// Rebuilds the critical index of the table and the test selection of the
// state from the lesson choice and the order, and resets the selection's
// counters. Orders 1 to 3 list the chosen rows in ascending row order; order
// 4 lists the chosen critical rows, also in row order.
void buildSelection(VocabularyTable &table, AppState &state, const LessonChoice &choice,
                    OrderMode order);

// Orders the table for the lesson choice: by lesson and, within a lesson, by
// English text.
void orderForLessonChoice(VocabularyTable &table);

// "OK" of the options panel: builds the selection; when it is empty, asks
// whether to go on in forward order. Returns the order the selection was
// finally built with, or OrderMode::None when the user chose to change the
// choice instead.
OrderMode confirmSelection(VocabularyTable &table, AppState &state, const LessonChoice &choice,
                           OrderMode order, DesktopInterface &desktop);

// The lesson boxes of the options panel: their check and enabled states and
// the rules that a click on one of them follows. The panel mirrors this state
// into its check boxes and passes every user toggle to toggle().
class LessonBoxes
{
public:
    explicit LessonBoxes(AppState &state) : m_state(state) {}

    bool isChecked(int box) const { return m_checked[size_t(box)]; }
    bool isEnabled(int box) const { return box == 0 || m_enabled[size_t(box)]; }
    LessonChoice choice() const;

    // Lesson boxes 1 to 20 unchecked and disabled; "Tutte" keeps its state.
    void rebuild();
    // Lesson flags from the table, "Tutte" checked, the boxes of present
    // lessons enabled, clicks accepted. The caller builds the selection next.
    void refresh(const VocabularyTable &table);
    // The user toggled box (0 = "Tutte") to checked: a press on the box, then its click.
    void toggle(int box, bool checked);

private:
    void setChecked(int box, bool checked); // a change raises the click handling
    void click(int box);

    AppState &m_state;
    std::array<bool, 21> m_checked{true};
    std::array<bool, 21> m_enabled{};
};
