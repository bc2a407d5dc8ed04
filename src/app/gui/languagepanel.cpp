/*
 * Builds the fixed-geometry language panel: a title, one radio option with its flag per country
 * code, and an OK button that hides it. addOption keeps each option in m_options by code, so
 * showCode can select one silently while a user click emits countryChosen. open shows and raises
 * the panel, then reports its size through needsRoom.
 */
#include "languagepanel.h"

#include "common/gui/panelstyle.h"
#include "common/gui/units.h"
#include "data/country.h"

#include <QButtonGroup>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

LanguagePanel::LanguagePanel(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("FrameNazione"));
    setFrameShape(QFrame::Box);
    applyLightPanelLook(this);
    resize(tw(3015), tw(3600));

    auto *title = new QLabel(QStringLiteral("SCELTA NAZIONE"), this);
    title->setObjectName(QStringLiteral("Label10"));
    title->setAlignment(Qt::AlignCenter);
    QFont titleFont(QStringLiteral("Times New Roman"), 12, QFont::Bold);
    titleFont.setStyleHint(QFont::Serif);
    title->setFont(titleFont);
    title->setGeometry(tw(120), tw(120), tw(2775), tw(255));

    // In the panel's order, top to bottom.
    auto *group = new QButtonGroup(this);
    // Each option sits 480 twips below the previous one; its flag starts 120 twips higher.
    addOption(group, France, QStringLiteral("opFra"), QStringLiteral("PicFra"), 600);
    addOption(group, Germany, QStringLiteral("opGer"), QStringLiteral("PicGer"), 1080);
    addOption(group, Italy, QStringLiteral("opIta"), QStringLiteral("Picture2"), 1560);
    addOption(group, Spain, QStringLiteral("opSpa"), QStringLiteral("Picture3"), 2040);
    addOption(group, OtherCountry, QStringLiteral("opOth"), QStringLiteral("Picture4"), 2520);
    // The panel starts on "Altre" (code 0) until showCode or a click changes it.
    m_options[OtherCountry]->setChecked(true);

    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("Command2"));
    ok->setToolTip(QStringLiteral("Opzioni impostate"));
    QFont bold = ok->font();
    bold.setBold(true);
    ok->setFont(bold);
    ok->setGeometry(tw(720), tw(3000), tw(1335), tw(420));
    connect(ok, &QPushButton::clicked, this, &QWidget::hide);
    hide();
}

void LanguagePanel::addOption(QButtonGroup *group, CountryCode code, const QString &name,
                              const QString &pictureName, int top)
{
    const CountryLook look = countryLook(code);
    auto *option = new QRadioButton(look.option, this);
    option->setObjectName(name);
    option->setGeometry(tw(1080), tw(top), tw(1575), tw(255));
    group->addButton(option, code);
    m_options[size_t(code)] = option;

    auto *flag = new QLabel(this);
    flag->setObjectName(pictureName);
    // The other-languages flag uses the picture key "others" rather than the look's "none".
    const QString key = code == OtherCountry ? QStringLiteral("others") : look.imageKey;
    flag->setPixmap(
        QIcon(QStringLiteral(":/flags/%1.svg").arg(key)).pixmap(tw(480), tw(480) * 2 / 3));
    flag->setAlignment(Qt::AlignCenter);
    flag->setGeometry(tw(480), tw(top - 120), tw(480), tw(480));
    flag->setAccessibleName(QStringLiteral("Bandiera: %1").arg(look.option));

    connect(option, &QRadioButton::clicked, this, [this, code](bool checked) {
        // A click on the already selected option still arrives checked, so the same code is
        // emitted again.
        if (checked)
            Q_EMIT countryChosen(code);
    });
}

void LanguagePanel::showCode(CountryCode countryCode)
{
    // Passing through countryLook turns any out-of-range code into 0, so the index stays within
    // the five slots; setChecked emits no clicked, so nothing is reported as chosen.
    m_options[size_t(countryLook(countryCode).code)]->setChecked(true);
}

void LanguagePanel::open()
{
    show();
    raise();
    Q_EMIT needsRoom(size());
}
