#pragma once

#include "data/appstate.h"
#include "quiz/selection.h"

#include <QFrame>

#include <array>

class DesktopInterface;
class QCheckBox;
class QRadioButton;
class VocabularyTable;

// The options panel: the lesson boxes and the
// order of the next test. The choice itself lives in LessonBoxes; this panel
// shows it, passes the user's clicks on and builds the test selection.
class OptionsPanel : public QFrame
{
    Q_OBJECT
public:
    OptionsPanel(VocabularyTable &table, AppState &state, DesktopInterface &desktop,
                 QWidget *parent = nullptr);

    // Orders the table for the choice and shows the panel with the current order.
    void open();
    // "OK": confirms the choice and closes the panel; false when the user
    // keeps the panel open to change an empty choice.
    bool confirm();

    LessonChoice choice() const { return m_boxes.choice(); }
    // The order of the selected order button.
    OrderMode selectedOrder() const;
    // Selects the order button of order (none for OrderMode::None), with the
    // effect of a user's choice.
    void selectOrder(OrderMode order);

    // Lesson boxes 1 to 20 recreated: unchecked and disabled.
    void rebuildLessonBoxes();
    // Lesson flags and boxes from the table, "Tutte" checked, clicks accepted.
    void refresh();

    QCheckBox *lessonBox(int i) const { return m_lessonBoxes[size_t(i)]; }
    QRadioButton *orderButton(OrderMode order) const;

public Q_SLOTS:
    // Rebuilds the critical index and the test selection from the choice.
    void rebuildSelection();

Q_SIGNALS:
    // The choice was confirmed and the panel closed.
    void confirmed();

private:
    void syncBoxes();
    void orderChosen();

    void buildLessonBoxes();
    void buildOrderButtons();
    void buildButtons();

    VocabularyTable &m_table;
    AppState &m_state;
    DesktopInterface &m_desktop;
    LessonBoxes m_boxes;
    // The rows' version when they were last put in lesson order; while it
    // holds, they are still in that order and opening sorts nothing.
    quint64 m_lessonOrderedVersion = ~quint64(0);
    std::array<QCheckBox *, 21> m_lessonBoxes{};    // 0 "Tutte", 1..20 the lessons
    std::array<QRadioButton *, 5> m_orderButtons{}; // by OrderMode, 1..4
};
