#include "aboutbox.h"

#include "app/gui/units.h"

#include <QLabel>
#include <QPushButton>

AboutBox::AboutBox(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("   Informazioni"));
    setSizeGripEnabled(false);
    setFixedSize(tw(4680), tw(2100));

    m_label = new QLabel(QStringLiteral("Parolario Versione 8"), this);
    m_label->setObjectName(QStringLiteral("Label1"));
    m_label->setGeometry(tw(360), tw(1200), tw(3375), tw(255));

    m_Command1 = new QPushButton(QStringLiteral("OK"), this);
    m_Command1->setObjectName(QStringLiteral("Command1"));
    m_Command1->setGeometry(tw(3840), tw(1440), tw(615), tw(375));
    m_Command1->setDefault(true);
    connect(m_Command1, &QPushButton::clicked, this, &QDialog::accept);
}

void AboutBox::showModal(QWidget *parent)
{
    // Loaded afresh each time and gone once closed.
    AboutBox box(parent);
    box.exec();
}
