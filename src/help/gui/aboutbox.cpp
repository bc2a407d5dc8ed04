/*
 * Builds the about dialog: the icon, a bold heading one and a half times the label's default size,
 * two word-wrapped paragraphs of fixed width, and a default OK button wired to accept(). The
 * layout's fixed-size constraint sizes the dialog to what its contents ask for and stops it from
 * being resized. showModal builds a new instance on the stack on each call, runs it with exec()
 * and destroys it on return, so no dialog state carries over from one showing to the next.
 */
#include "aboutbox.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {
// Side of the square icon in pixels; it sets both the pixmap's rendered size and the label's fixed
// size, so the image is never scaled inside the label.
constexpr int iconSide = 72;
// Fixed width of each paragraph label; each label's height is computed from this width.
constexpr int textWidth = 300;
} // namespace

// CustomizeWindowHint with only the title and close hints leaves out the minimise and maximise
// buttons; the fixed-size hint stops resizing on Windows.
AboutBox::AboutBox(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(u"Form4"_s);
    setWindowTitle(u"   Informazioni"_s);
    setSizeGripEnabled(false);

    auto *icon = new QLabel(this);
    icon->setObjectName(u"appIcon"_s);
    icon->setPixmap(QIcon(u":/main/app-icon.svg"_s).pixmap(QSize(iconSide, iconSide)));
    icon->setFixedSize(iconSide, iconSide);
    icon->setAccessibleName(u"Icona di Parolario"_s);

    m_versionLabel = new QLabel(u"Parolario Versione 8"_s, this);
    m_versionLabel->setObjectName(u"Label1"_s);
    QFont heading = m_versionLabel->font();
    // Scales the label's own point size, so the heading follows the platform font; for example, 9
    // pt becomes 13.5 pt.
    heading.setPointSizeF(heading.pointSizeF() * 1.5);
    heading.setBold(true);
    m_versionLabel->setFont(heading);

    const auto paragraph = [this](const QString &name, const QString &text) {
        auto *l = new QLabel(text, this);
        l->setObjectName(name);
        l->setWordWrap(true);
        l->setFixedWidth(textWidth);
        // With word wrap on, heightForWidth gives the height the wrapped text needs at textWidth,
        // so fixing it keeps every line of the paragraph visible whatever space the layout offers.
        l->setFixedHeight(l->heightForWidth(textWidth));
        return l;
    };
    QLabel *purpose =
        paragraph(u"purposeLabel"_s, u"Allenatore di vocaboli inglesi per chi parla italiano: "
                                     u"liste da leggere e da ascoltare, prove a tempo nelle due "
                                     u"direzioni e lo storico dei risultati."_s);
    QLabel *licence =
        paragraph(u"licenceLabel"_s, u"Software libero, distribuito secondo i termini della "
                                     u"GNU General Public License, versione 3 o successiva."_s);

    m_okButton = new QPushButton(u"OK"_s, this);
    m_okButton->setObjectName(u"Command1"_s);
    // As the default button, OK is what Enter triggers.
    m_okButton->setDefault(true);
    m_okButton->setMinimumWidth(80);
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);

    auto *texts = new QVBoxLayout;
    texts->setSpacing(8);
    texts->addWidget(m_versionLabel);
    texts->addWidget(purpose);
    texts->addWidget(licence);
    texts->addStretch();

    auto *top = new QHBoxLayout;
    top->setSpacing(16);
    top->addWidget(icon, 0, Qt::AlignTop);
    top->addLayout(texts);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_okButton);

    auto *all = new QVBoxLayout(this);
    all->setContentsMargins(18, 18, 18, 14);
    all->setSpacing(14);
    all->addLayout(top);
    all->addLayout(buttons);
    // The box takes the size its contents ask for and keeps it.
    all->setSizeConstraint(QLayout::SetFixedSize);
}

void AboutBox::showModal(QWidget *parent)
{
    // Loaded afresh each time and gone once closed.
    AboutBox box(parent);
    // exec() blocks in a local event loop until OK or the close box ends the dialog; the box is
    // destroyed when the function returns.
    box.exec();
}
