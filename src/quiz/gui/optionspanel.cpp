/*
 * Builds the options frame with a fixed layout in twip units: 21 lesson check boxes, four
 * exclusive order buttons, an "OK" button and a disabled restart button. The lesson choice itself
 * is held by m_boxes (LessonBoxes), and syncBoxes() copies its checked and enabled states onto the
 * widgets after every change. open() sorts the table into lesson order only when its rows have
 * changed, then shows the panel and rebuilds the selection. confirm() hands the choice and the
 * selected order to confirmSelection(), which may reject the choice or return a different order.
 */
#include "optionspanel.h"

#include "common/gui/panelstyle.h"
#include "common/gui/units.h"
#include "data/vocabularytable.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {
QFont smallFont(QFont font)
{
    // The size comes from the panel's font, so only size and weight change and the family stays.
    font.setPointSizeF(8);
    font.setBold(false); // not the bold of the box's title
    return font;
}

// A light yellow box with a bold title.
QGroupBox *makeBox(const QString &title, QWidget *parent)
{
    auto *box = new QGroupBox(title, parent);
    applyLightPanelLook(box, lightYellow);
    QFont bold = box->font();
    bold.setBold(true);
    box->setFont(bold);
    return box;
}
} // namespace

OptionsPanel::OptionsPanel(VocabularyTable &table, AppState &state, DesktopInterface &desktop,
                           QWidget *parent)
    : QFrame(parent), m_table(table), m_state(state), m_desktop(desktop), m_boxes(state)
{
    setObjectName(QStringLiteral("FrameOpzioni"));
    setFrameShape(QFrame::Box);
    applyLightPanelLook(this);
    // All sizes and places are given in twips and turned into pixels by tw().
    resize(tw(3015), tw(6255));

    auto *title = new QLabel(QStringLiteral("OPZIONI"), this);
    title->setObjectName(QStringLiteral("Label6"));
    title->setAlignment(Qt::AlignCenter);
    QFont titleFont(QStringLiteral("Times New Roman"), 12, QFont::Bold);
    titleFont.setStyleHint(QFont::Serif);
    title->setFont(titleFont);
    // Placed after resize(), so width() is the panel's final width and the title spans it.
    title->setGeometry(0, tw(60), width(), tw(300));

    buildLessonBoxes();
    buildOrderButtons();
    buildButtons();
    syncBoxes();
    hide();
}

void OptionsPanel::buildLessonBoxes()
{
    auto *lessons = makeBox(QStringLiteral("Lezioni"), this);
    lessons->setObjectName(QStringLiteral("FrameLezioni"));
    lessons->setGeometry(tw(120), tw(360), tw(840), tw(5685));
    // Box 0 is "Tutte" and boxes 1 to 20 are the lessons; their indexes are the ones LessonBoxes
    // uses.
    for (int i = 0; i <= 20; ++i) {
        auto *box = new QCheckBox(i == 0 ? QStringLiteral("Tutte") : QStringLiteral("N.%1").arg(i),
                                  lessons);
        box->setObjectName(QStringLiteral("Ckles%1").arg(i));
        box->setFont(smallFont(font()));
        // Each box sits 250 twips below the previous one: box 0 at 330 twips, box 1 at 580, box 2
        // at 830.
        box->setGeometry(tw(60), tw(330) + i * tw(250), tw(780), tw(250));
        m_lessonBoxes[size_t(i)] = box;
        // clicked is the user's toggle, by mouse or keyboard; changes made by
        // the program go through LessonBoxes and are mirrored by syncBoxes().
        connect(box, &QCheckBox::clicked, this, [this, i](bool checked) {
            // Every box is written back afterwards, so the widgets show what LessonBoxes decided
            // and not merely the box that was clicked.
            m_boxes.toggle(i, checked);
            syncBoxes();
        });
    }
}

void OptionsPanel::buildOrderButtons()
{
    auto *order = makeBox(QStringLiteral("Sequenza"), this);
    order->setObjectName(QStringLiteral("FrameOrdine"));
    order->setGeometry(tw(1080), tw(2040), tw(1815), tw(1305));
    const QStringList captions = {QStringLiteral("A caso"), QStringLiteral("Avanti"),
                                  QStringLiteral("Indietro"), QStringLiteral("Critici")};
    auto *group = new QButtonGroup(this);
    // Button ids run 1 to 4 to match the OrderMode values that selectedOrder() casts them to; slot
    // 0 of m_orderButtons stays null.
    for (int i = 1; i <= 4; ++i) {
        auto *option = new QRadioButton(captions[i - 1], order);
        option->setObjectName(QStringLiteral("Option%1").arg(i));
        option->setFont(smallFont(font()));
        option->setGeometry(tw(120), tw(240) + (i - 1) * tw(250), tw(1600), tw(250));
        group->addButton(option, i);
        m_orderButtons[size_t(i)] = option;
        // clicked fires only for the user's choice, so setChecked() elsewhere resets pendingRow
        // only through selectOrder().
        connect(option, &QRadioButton::clicked, this, &OptionsPanel::orderChosen);
    }
    // The button group makes the buttons exclusive, so checking Forward here leaves exactly one
    // button checked from the start.
    m_orderButtons[size_t(OrderMode::Forward)]->setChecked(true);
}

void OptionsPanel::buildButtons()
{
    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("Command5"));
    ok->setToolTip(QStringLiteral("Opzioni impostate"));
    ok->setGeometry(tw(1320), tw(3720), tw(1335), tw(420));
    connect(ok, &QPushButton::clicked, this, &OptionsPanel::confirm);

    // Offered in the panel, never enabled.
    auto *restart = new QPushButton(QStringLiteral("Ricomincia"), this);
    restart->setObjectName(QStringLiteral("Command4"));
    restart->setToolTip(QStringLiteral("Ricomincia con le stesse Opzioni"));
    restart->setGeometry(tw(1320), tw(4320), tw(1335), tw(420));
    restart->setEnabled(false);
}

void OptionsPanel::open()
{
    // The initial all-ones version makes the first open sort, unless the table reports that very
    // value.
    if (m_table.rowsVersion() != m_lessonOrderedVersion) {
        orderForLessonChoice(m_table);
        m_lessonOrderedVersion = m_table.rowsVersion();
    }
    show();
    raise();
    // Selecting the stored order also resets pendingRow through orderChosen(), before the
    // selection is rebuilt with that order.
    selectOrder(m_state.orderMode);
    rebuildSelection();
}

bool OptionsPanel::confirm()
{
    // OrderMode::None rejects the choice; any other result is the order the test will use, which
    // may differ from the one the user checked.
    const OrderMode order =
        confirmSelection(m_table, m_state, choice(), selectedOrder(), m_desktop);
    if (order == OrderMode::None)
        return false; // the panel stays open to change the choice
    // The returned order is shown by its button, so the panel and the state agree the next time it
    // opens.
    if (order != selectedOrder())
        selectOrder(order);
    // Lesson clicks stay refused until refresh() accepts them again.
    m_state.acceptLessonClicks = false;
    hide();
    Q_EMIT confirmed();
    return true;
}

void OptionsPanel::rebuildSelection()
{
    buildSelection(m_table, m_state, choice(), selectedOrder());
}

OrderMode OptionsPanel::selectedOrder() const
{
    // The first checked button wins; Forward is the fallback if none is checked.
    for (int i = 1; i <= 4; ++i)
        if (m_orderButtons[size_t(i)]->isChecked())
            return OrderMode(i);
    return OrderMode::Forward;
}

QRadioButton *OptionsPanel::orderButton(OrderMode order) const
{
    const int i = int(order);
    // None, and any value outside 1 to 4, gives null, and selectOrder() then changes nothing.
    return i >= 1 && i <= 4 ? m_orderButtons[size_t(i)] : nullptr;
}

void OptionsPanel::selectOrder(OrderMode order)
{
    if (QRadioButton *option = orderButton(order)) {
        option->setChecked(true);
        orderChosen();
    }
}

void OptionsPanel::orderChosen()
{
    // A new order: the next step of a test takes a new entry.
    m_state.pendingRow = 0;
}

void OptionsPanel::rebuildLessonBoxes()
{
    m_boxes.rebuild();
    syncBoxes();
}

void OptionsPanel::refresh()
{
    m_boxes.refresh(m_table);
    syncBoxes();
}

void OptionsPanel::syncBoxes()
{
    // The checked and enabled states of all 21 boxes come from LessonBoxes alone.
    for (int i = 0; i <= 20; ++i) {
        m_lessonBoxes[size_t(i)]->setChecked(m_boxes.isChecked(i));
        m_lessonBoxes[size_t(i)]->setEnabled(m_boxes.isEnabled(i));
    }
}
