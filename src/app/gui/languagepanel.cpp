#include "languagepanel.h"

#include "app/country.h"
#include "app/gui/units.h"

#include <QButtonGroup>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

LanguagePanel::LanguagePanel(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("FrameNazione"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    setStyleSheet(QStringLiteral("#FrameNazione { background: #C0FFC0; }"));
    resize(tw(3015), tw(3600));

    auto *title = new QLabel(QStringLiteral("SCELTA NAZIONE"), this);
    title->setObjectName(QStringLiteral("Label10"));
    title->setAlignment(Qt::AlignCenter);
    QFont titleFont(QStringLiteral("Times New Roman"), 12, QFont::Bold);
    titleFont.setStyleHint(QFont::Serif);
    title->setFont(titleFont);
    title->setGeometry(tw(120), tw(120), tw(2775), tw(255));

    struct Row
    {
        CountryCode code;
        const char16_t *name;
        const char16_t *picture;
        int top;
    };
    // In the panel's order, top to bottom.
    const Row rows[] = {{France, u"opFra", u"PicFra", 600},
                        {Germany, u"opGer", u"PicGer", 1080},
                        {Italy, u"opIta", u"Picture2", 1560},
                        {Spain, u"opSpa", u"Picture3", 2040},
                        {OtherCountry, u"opOth", u"Picture4", 2520}};
    auto *group = new QButtonGroup(this);
    for (const Row &row : rows) {
        const CountryLook look = countryLook(row.code);
        auto *option = new QRadioButton(look.option, this);
        option->setObjectName(QString::fromUtf16(row.name));
        option->setGeometry(tw(1080), tw(row.top), tw(1575), tw(255));
        group->addButton(option, row.code);
        m_options[size_t(row.code)] = option;

        auto *flag = new QLabel(this);
        flag->setObjectName(QString::fromUtf16(row.picture));
        const QString key = row.code == OtherCountry ? QStringLiteral("others") : look.imageKey;
        flag->setPixmap(
            QIcon(QStringLiteral(":/flags/%1.svg").arg(key)).pixmap(tw(480), tw(480) * 2 / 3));
        flag->setAlignment(Qt::AlignCenter);
        flag->setGeometry(tw(480), tw(row.top - 120), tw(480), tw(480));
        flag->setAccessibleName(QStringLiteral("Bandiera: %1").arg(look.option));

        const CountryCode code = row.code;
        connect(option, &QRadioButton::clicked, this, [this, code](bool checked) {
            if (checked)
                Q_EMIT countryChosen(code);
        });
    }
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

void LanguagePanel::showCode(CountryCode countryCode)
{
    m_options[size_t(countryLook(countryCode).code)]->setChecked(true);
}
