/*
 * Builds a hidden panel holding a "Solo i Critici" check box, its count label, a list view over
 * the critical copies table and a pointer picture; the main window places it with place() and
 * shows it with open(). Ticking the box shows the critical list, refills it in the last sort order
 * chosen by a header click, and emits criticalOnlyChanged. A click on a row of that list, or
 * speakRow() for the full list, hands the row's English text to the speech output, and a failure
 * shows a critical message box. close() unticks the box before hiding, so listeners also hear
 * criticalOnlyChanged(false).
 */
#include "studylistpanel.h"

#include "common/gui/listview.h"
#include "common/gui/units.h"
#include "common/layout.h"
#include "data/vocabularytable.h"
#include "editor/criticallist.h"
#include "platform/desktop.h"
#include "speech/speech.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QTreeView>

StudyListPanel::StudyListPanel(VocabularyTable &table, VocabularyTable &criticalCopies,
                               DesktopInterface &desktop, SpeechOutput &speech, QWidget *client)
    : QWidget(client), m_table(table), m_criticalCopies(criticalCopies), m_desktop(desktop),
      m_speech(speech)
{
    m_criticalCount = new QLabel(QStringLiteral("Solo i Critici"), this);
    m_criticalCount->setObjectName(QStringLiteral("Label8"));
    m_criticalCount->setStyleSheet(QStringLiteral("color: blue;"));
    m_criticalCount->resize(tw(2000), tw(255));
    m_criticalCount->hide();
    m_criticalOnlySwitch = new QCheckBox(this);
    m_criticalOnlySwitch->setObjectName(QStringLiteral("ChkCri"));
    m_criticalOnlySwitch->setAccessibleName(QStringLiteral("Solo i Critici"));
    m_criticalOnlySwitch->resize(tw(210) + 6, tw(195) + 6);
    m_criticalOnlySwitch->hide();
    // At the left edge (5 and 21 points), clear of the centred title.
    m_criticalOnlySwitch->move(pt(5), tw(750));
    m_criticalCount->move(pt(21), tw(720));
    // close() goes through this connection as well, because unticking with setChecked(false) fires
    // toggled.
    connect(m_criticalOnlySwitch, &QCheckBox::toggled, this, &StudyListPanel::showCriticalOnly);

    m_criticalList = makeListView(QStringLiteral("ListaCri"), this);
    m_criticalList->setAccessibleName(QStringLiteral("Lista voci critiche"));
    m_criticalList->setModel(&m_criticalCopies);
    // Views give 0-based rows and the table counts from 1, so the first visible row (index 0) is
    // read as entry(1).
    connect(m_criticalList, &QAbstractItemView::clicked, this, [this](const QModelIndex &index) {
        if (index.isValid())
            speak(m_criticalCopies.entry(index.row() + 1).english,
                  QStringLiteral("Qualche malfunzionamento ..."));
    });
    connect(m_criticalList->header(), &QHeaderView::sectionClicked, this,
            &StudyListPanel::sortCriticalList);

    m_pointerPicture = new QLabel(this);
    m_pointerPicture->setObjectName(QStringLiteral("Image3"));
    m_pointerPicture->setPixmap(QIcon(QStringLiteral(":/main/pointer-listen.svg")).pixmap(32, 32));
    m_pointerPicture->hide();
    hide();
}

QCursor StudyListPanel::listCursor() const
{
    // The hotspot sits at (1, 1) of the 32×32 picture loaded in the constructor.
    return QCursor(m_pointerPicture->pixmap(), 1, 1);
}

int StudyListPanel::switchRight() const
{
    // Depends on the label's current text, which open() rewrites, so a longer count such as "Solo
    // i Critici (125)" moves the edge further right.
    return m_criticalCount->x() +
           m_criticalCount->fontMetrics().horizontalAdvance(m_criticalCount->text());
}

void StudyListPanel::place(const MainLayout &layout)
{
    // Until the layout marks the lists as placed, the critical list keeps its old geometry.
    if (!layout.listsPlaced)
        return;
    m_criticalList->setGeometry(pt(layout.list.x()), pt(layout.list.y()), pt(layout.list.width()),
                                pt(layout.list.height()));
    setColumnWidths(m_criticalList, layout.listColumns);
}

void StudyListPanel::open(View view)
{
    const bool listening = view == View::Listening;
    // The index is rebuilt before its size is read just below, so the critical count reflects the
    // table as it is now.
    m_table.rebuildCriticalIndex();
    Q_EMIT rowCountChanged(
        (listening ? QStringLiteral("Totale voci =") : QStringLiteral("Totale voci = ")) +
        QString::number(m_table.count()));
    m_criticalCount->setText(
        (listening ? QStringLiteral("Soli i Critici (") : QStringLiteral("Solo i Critici (")) +
        QString::number(m_table.criticalIndex().size()) + QStringLiteral(")"));
    // Shows the panel only; the critical list itself stays as the switch left it.
    show();
    m_criticalOnlySwitch->show();
    m_criticalCount->show();
}

void StudyListPanel::close()
{
    // Unticking switches back to the full list.
    if (m_criticalOnlySwitch->isChecked())
        m_criticalOnlySwitch->setChecked(false);
    m_criticalOnlySwitch->hide();
    m_criticalCount->hide();
    hide();
}

void StudyListPanel::showCriticalOnly(bool ticked)
{
    // The list is shown only while the box is ticked, and it is refilled each time with the stored
    // sort so the order chosen earlier survives untick and retick.
    m_criticalList->setVisible(ticked);
    if (ticked)
        rebuildCriticalList(m_table, m_criticalCopies, m_criticalSort);
    Q_EMIT criticalOnlyChanged(ticked);
}

void StudyListPanel::sortCriticalList(int section)
{
    // The returned sort is kept so the next rebuild in showCriticalOnly repeats it.
    m_criticalSort = sortByHeaderClick(m_criticalCopies, section);
    Q_EMIT criticalListSorted();
}

void StudyListPanel::speakRow(int row)
{
    // row counts from 1, like the table.
    speak(m_table.entry(row).english, QStringLiteral("Qualche malfunzionamento..."));
}

void StudyListPanel::speak(const QString &english, const QString &failure)
{
    // A false return from the speech output counts as a failure and raises a critical box with a
    // single OK button.
    if (!m_speech.speak(english))
        m_desktop.message(failure, QStringLiteral("Attenzione"), DesktopInterface::Buttons::Ok,
                          DesktopInterface::Icon::Critical);
}
