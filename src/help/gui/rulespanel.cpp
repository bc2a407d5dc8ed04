/*
 * Builds a rules panel with fixed geometry, hidden at first, holding a centred title, a monospaced
 * blue text label and an OK button that hides it again. showRules loads the text from rulesText()
 * each time it opens, brings the panel to the front and emits needsRoom with the panel's size, so
 * the owner can make the window large enough.
 */
#include "rulespanel.h"

#include "common/gui/panelstyle.h"
#include "common/gui/units.h"
#include "help/rules.h"

#include <QLabel>
#include <QPushButton>

RulesPanel::RulesPanel(QWidget *parent) : QFrame(parent), m_rulesText(new QLabel(this))
{
    setObjectName(QStringLiteral("FrameRegole"));
    setFrameShape(QFrame::Box);
    applyLightPanelLook(this);
    resize(tw(4575), tw(4920));

    QFont titleFont(QStringLiteral("Times New Roman"), 12, QFont::Bold);
    titleFont.setStyleHint(QFont::Serif);
    auto *title = new QLabel(QStringLiteral("REGOLE  DELLA  PROVA"), this);
    title->setObjectName(QStringLiteral("Label3"));
    title->setFont(titleFont);
    title->setAlignment(Qt::AlignCenter);
    title->setGeometry(0, tw(120), tw(4575), tw(300));

    // A monospaced font keeps the indented continuation lines of rulesText aligned under the text
    // of their dash lines.
    QFont mono(QStringLiteral("Courier New"));
    mono.setStyleHint(QFont::Monospace);
    mono.setPointSizeF(9);
    m_rulesText->setObjectName(QStringLiteral("Label7"));
    m_rulesText->setFont(mono);
    m_rulesText->setStyleSheet(QStringLiteral("color: #0000C0;"));
    m_rulesText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_rulesText->setGeometry(tw(240), tw(480), tw(4095), tw(3975));

    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("Command6"));
    ok->setToolTip(QStringLiteral("Opzioni impostate"));
    QFont okFont = font();
    okFont.setBold(true);
    ok->setFont(okFont);
    ok->setGeometry(tw(1620), tw(4380), tw(1335), tw(420));
    // OK only hides the panel; the same widget is shown again by the next showRules.
    connect(ok, &QPushButton::clicked, this, &QWidget::hide);
    hide();
}

void RulesPanel::showRules()
{
    show();
    // Raising puts the panel above its sibling widgets in the client area so that none of them
    // covers it.
    raise();
    m_rulesText->setText(rulesText());
    Q_EMIT needsRoom(size());
}
