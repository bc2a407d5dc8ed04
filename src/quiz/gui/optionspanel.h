#pragma once

#include "data/appstate.h"
#include "quiz/selection.h"

#include <QFrame>

#include <array>

class QCheckBox;
class QRadioButton;
class VocabularyTable;

// The options panel (objectName "FrameOpzioni"): the lesson boxes and the
// order of the next test. The choice itself lives in LessonBoxes; this panel
// shows it and passes the user's clicks on.
class OptionsPanel : public QFrame
{
    Q_OBJECT
public:
    OptionsPanel(AppState &state, QWidget *parent = nullptr);

    LessonChoice choice() const { return m_boxes.choice(); }
    // The order of the selected order button.
    OrderMode selectedOrder() const;
    // Selects the order button of order (none for OrderMode::None), with the
    // effect of a user's choice.
    void selectOrder(OrderMode order);

    // Lesson boxes 1 to 20 recreated: unchecked and disabled.
    void rebuildLessonBoxes();
    // Lesson flags and boxes from the table, "Tutte" checked, clicks accepted.
    void refresh(const VocabularyTable &table);

    QCheckBox *lessonBox(int i) const { return m_ckles[size_t(i)]; }
    QRadioButton *orderButton(OrderMode order) const;

Q_SIGNALS:
    void okClicked();

private:
    void syncBoxes();
    void orderChosen();

    AppState &m_state;
    LessonBoxes m_boxes;
    std::array<QCheckBox *, 21> m_ckles{};    // Ckles(0) "Tutte", Ckles(1..20) the lessons
    std::array<QRadioButton *, 5> m_option{}; // Option1..Option4 (index 1..4)
};
