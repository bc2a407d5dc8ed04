/*
 * Builds and runs the editor's work area as one widget. It holds four text fields, the C, M, A,
 * clean and help buttons, an outcome label and a hidden picture that supplies the list cursor, and
 * it puts an instructions panel on the client area. An EditorSession over the vocabulary table
 * holds the entry being edited. The panel hands it the field texts for add, modify and remove, and
 * hands it, through eventFilter, every key typed in a field. The owner learns of changes only
 * through signals: loadedRowChanged (0 meaning no row loaded), rowCountChanged, entryAdded,
 * tableEdited and needsRoom. Construction leaves everything hidden; place sets positions from a
 * MainLayout, and open and close show and hide the work area.
 */
#include "editorpanel.h"

#include "common/gui/panelstyle.h"
#include "common/gui/units.h"
#include "common/layout.h"
#include "data/vocabularytable.h"

#include <QFrame>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

namespace {
// Courier New by name, with the monospace hint as a fallback where that family is missing;
// textFieldWidth relies on every letter having one width.
QFont monospaceFont(double points)
{
    QFont mono(QStringLiteral("Courier New"));
    mono.setStyleHint(QFont::Monospace);
    mono.setPointSizeF(points);
    return mono;
}

// The longest text a vocabulary file holds in a column.
constexpr int fullTextLength = 50;

// A red that reads on the field's background, light or dark.
QColor warningRed(const QColor &background)
{
    // Light red on a dark background, dark red otherwise: a white base has lightness 255 and gets
    // (200, 0, 0).
    return background.lightness() < 128 ? QColor(255, 128, 128) : QColor(200, 0, 0);
}
} // namespace

// m_table is kept for the row number reported after an add. The panel and every control start
// hidden, so open must show the controls one by one.
EditorPanel::EditorPanel(VocabularyTable &table, DesktopInterface &desktop, QWidget *client)
    : QWidget(client), m_session(table, desktop), m_table(table)
{
    buildFields();
    buildButtons();
    buildInstructionsPanel(client);
    // Tab leads from the lesson to the English text and on to the other
    // text, past the mark.
    QWidget::setTabOrder(m_lessonField, m_englishField);
    QWidget::setTabOrder(m_englishField, m_otherField);
    showEditButtons();
    hide();
}

void EditorPanel::buildFields()
{
    const QFont mono = monospaceFont(9.75);
    // Each field sits at its design x and width with top 0 until place sets its top. It is
    // filtered so eventFilter sees its keys, and it stays hidden until open.
    const auto field = [&](const QString &name, const QString &spoken, double left, double width) {
        auto *f = new QLineEdit(this);
        f->setObjectName(name);
        f->setFont(mono);
        f->setAccessibleName(spoken);
        // All four fields are one height, tall enough for their font.
        const int height = std::max(pt(WorkArea::fieldHeight), f->sizeHint().height());
        f->setGeometry(pt(left), 0, pt(width), height);
        f->installEventFilter(this);
        f->hide();
        return f;
    };
    using namespace WorkArea;
    m_lessonField =
        field(QStringLiteral("LEZ"), QStringLiteral("Lezione"), lessonLeft, lessonWidth);
    m_markField = field(QStringLiteral("CRI"), QStringLiteral("Critico"), markLeft, markWidth);
    // The mark shows at the right edge of its field.
    m_markField->setAlignment(Qt::AlignRight);
    m_englishField =
        field(QStringLiteral("INGL"), QStringLiteral("Inglese"), englishLeft, englishWidth);
    m_otherField =
        field(QStringLiteral("ITAL"), QStringLiteral("Traduzione"), otherLeft, otherWidth);
}

void EditorPanel::buildButtons()
{
    using namespace WorkArea;
    // Each button runs the given member when clicked. Like the fields, it sits at top 0 until
    // place moves it and stays hidden until open.
    const auto button = [&](const QString &name, const QString &caption, const QString &tip,
                            double left, double width, void (EditorPanel::*run)()) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setToolTip(tip);
        b->setAccessibleName(tip);
        b->setGeometry(pt(left), 0, pt(width), pt(buttonSize));
        b->hide();
        connect(b, &QPushButton::clicked, this, run);
        return b;
    };
    m_deleteButton = button(QStringLiteral("Ccan"), QStringLiteral("C"), QStringLiteral("Cancella"),
                            deleteLeft, buttonSize, &EditorPanel::deleteEntry);
    m_modifyButton = button(QStringLiteral("Cmod"), QStringLiteral("M"), QStringLiteral("Modifica"),
                            modifyLeft, buttonSize, &EditorPanel::modifyEntry);
    m_addButton = button(QStringLiteral("Cadd"), QStringLiteral("A"), QStringLiteral("Aggiungi"),
                         addLeft, buttonSize, &EditorPanel::addEntry);
    m_clearButton = button(QStringLiteral("Cpul"), QStringLiteral("Pulisci work area"),
                           QStringLiteral("Pulisci campi qui sotto"), cleanLeft, cleanWidth,
                           &EditorPanel::clearWorkArea);
    // The help button starts at x 0; place moves it to the layout's helpLeft.
    m_instructionsButton = button(QStringLiteral("Ccome"), QStringLiteral("?"),
                                  QStringLiteral("Istruzioni per aggiornamenti"), 0, buttonSize,
                                  &EditorPanel::showInstructions);

    QFont outcomeFont = font();
    outcomeFont.setPointSizeF(9.75);
    outcomeFont.setBold(true);
    // The placeholder text never shows: showOutcome replaces it and fits the label before showing
    // it.
    m_outcomeLabel = new QLabel(QStringLiteral("- OK"), this);
    m_outcomeLabel->setObjectName(QStringLiteral("Label2"));
    m_outcomeLabel->setFont(outcomeFont);
    m_outcomeLabel->setStyleSheet(QStringLiteral("color: blue;"));
    m_outcomeLabel->hide();

    // The picture is never shown; it only holds the 32 by 32 pointer that listCursor turns into a
    // cursor.
    m_pointerPicture = new QLabel(this);
    m_pointerPicture->setObjectName(QStringLiteral("Image1"));
    m_pointerPicture->setPixmap(QIcon(QStringLiteral(":/main/pointer-edit.svg")).pixmap(32, 32));
    m_pointerPicture->hide();
}

void EditorPanel::buildInstructionsPanel(QWidget *client)
{
    // A panel of the client area, shown over the list.
    m_instructionsPanel = new QFrame(client);
    m_instructionsPanel->setObjectName(QStringLiteral("FrameAggiorna"));
    m_instructionsPanel->setFrameShape(QFrame::Box);
    applyLightPanelLook(m_instructionsPanel);
    // The panel and its children take their design sizes in tw units; fitInstructionsText only
    // ever grows them.
    m_instructionsPanel->resize(tw(7095), tw(3480));

    QFont titleFont(QStringLiteral("Times New Roman"), 12, QFont::Bold);
    titleFont.setStyleHint(QFont::Serif);
    m_instructionsTitle =
        new QLabel(QStringLiteral("ISTRUZIONI PER L'AGGIORNAMENTO"), m_instructionsPanel);
    m_instructionsTitle->setObjectName(QStringLiteral("Label4"));
    m_instructionsTitle->setFont(titleFont);
    m_instructionsTitle->setAlignment(Qt::AlignCenter);
    m_instructionsTitle->setGeometry(0, tw(120), tw(7095), tw(300));

    m_instructionsText = new QLabel(m_instructionsPanel);
    m_instructionsText->setObjectName(QStringLiteral("Label5"));
    m_instructionsText->setFont(monospaceFont(9));
    m_instructionsText->setStyleSheet(QStringLiteral("color: #0000C0;"));
    m_instructionsText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_instructionsText->setGeometry(tw(120), tw(480), tw(6855), tw(2415));

    m_instructionsOk = new QPushButton(QStringLiteral("OK"), m_instructionsPanel);
    m_instructionsOk->setObjectName(QStringLiteral("Command1"));
    m_instructionsOk->setToolTip(QStringLiteral("Opzioni impostate"));
    QFont okFont = font();
    okFont.setBold(true);
    m_instructionsOk->setFont(okFont);
    m_instructionsOk->setGeometry(tw(2880), tw(2940), tw(1335), tw(420));
    // OK hides the panel directly, without a member of this class.
    connect(m_instructionsOk, &QPushButton::clicked, m_instructionsPanel, &QWidget::hide);
    m_instructionsPanel->hide();
}

QString EditorPanel::instructionsText()
{
    return QStringList{
        QStringLiteral("Per SCEGLIERE una voce esistente, clic sul suo nr di Lezione"),
        QStringLiteral("ed essa apparirà nella work area sottostante. Da lì si può:"),
        QStringLiteral("- CANCELLARLA: clic sul piccolo bottone 'C';"),
        QStringLiteral("   oppure"),
        QStringLiteral("- MODIFICARLA: fare i cambiamenti e clic sul bottoncino 'M',"),
        QStringLiteral("   che viene abilitato appunto dai cambiamenti."),
        QStringLiteral("Per AGGIUNGERE nuove voci: usare 'Pulisci work area' se occorre,"),
        QStringLiteral("   poi riempire i campi della Lezione e delle due lingue, infine"),
        QStringLiteral("   clic su 'A' o su l'Invio dall'ultimo campo lingua."),
        QStringLiteral("   Consiglio: usare l'Invio se si aggiunge una serie di voci."),
    }
        .join(QStringLiteral("\r\n"));
}

// The hot spot is one pixel in from the picture's top left corner.
QCursor EditorPanel::listCursor() const
{
    return QCursor(m_pointerPicture->pixmap(), 1, 1);
}

int EditorPanel::textFieldWidth() const
{
    // A monospace font: any letter gives the width of every letter. The frame,
    // the field's inner margins (2 pixels a side) and the cursor come on top.
    const int text = m_englishField->fontMetrics().horizontalAdvance(QString(fullTextLength, u'M'));
    const int frame =
        m_englishField->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, m_englishField);
    // Example: with 'M' 8 pixels wide and a 1-pixel frame, the width is 400 + 2 + 4 + 2 = 408
    // pixels.
    return text + 2 * frame + 2 * 2 + 2;
}

// The mark field and the buttons keep the x they were built with and take only their top from the
// layout. The lesson field, the English width, the other field's left and width, the help button
// and the outcome label take their x or width from the layout. The field heights stay as
// buildFields set them.
void EditorPanel::place(const MainLayout &layout)
{
    const int workTop = pt(layout.workTop);
    const int buttonTop = pt(layout.buttonTop);
    m_lessonField->move(pt(WorkArea::lessonLeft), workTop);
    m_markField->move(m_markField->x(), workTop);
    const int height = m_englishField->height();
    m_englishField->setGeometry(m_englishField->x(), workTop, pt(layout.englishWidth), height);
    m_otherField->setGeometry(pt(layout.otherLeft), workTop, pt(layout.otherWidth), height);
    for (QWidget *w :
         {static_cast<QWidget *>(m_deleteButton), static_cast<QWidget *>(m_modifyButton),
          static_cast<QWidget *>(m_addButton), static_cast<QWidget *>(m_clearButton),
          static_cast<QWidget *>(m_instructionsButton), static_cast<QWidget *>(m_outcomeLabel)})
        w->move(w->x(), buttonTop);
    // These two are moved again, now to their layout x.
    m_instructionsButton->move(pt(layout.helpLeft), buttonTop);
    m_outcomeLabel->move(pt(layout.outcomeLeft), buttonTop);
    m_instructionsPanel->move(pt(layout.panel.x()), pt(layout.panel.y()));
}

// The nine controls that open and close show and hide; the outcome label and the picture are not
// among them.
QList<QWidget *> EditorPanel::workAreaControls() const
{
    return {m_lessonField,  m_markField, m_englishField, m_otherField,        m_deleteButton,
            m_modifyButton, m_addButton, m_clearButton,  m_instructionsButton};
}

void EditorPanel::open()
{
    show();
    for (QWidget *w : workAreaControls())
        w->show();
    for (QLineEdit *field : {m_lessonField, m_markField, m_englishField, m_otherField})
        field->clear();
    m_session.startNewEntry();
    showEditButtons();
    // Opening starts a new entry, so the owner hears that no row is loaded.
    Q_EMIT loadedRowChanged(0);
    // The window grows, where it can, until both text fields show a full text.
    const int workAreaWidth = pt(WorkArea::englishLeft + WorkArea::fieldGap + 10) +
                              2 * std::max(textFieldWidth(), pt(WorkArea::otherWidth));
    Q_EMIT needsRoom(QSize(workAreaWidth, 0));
}

void EditorPanel::close()
{
    m_outcomeLabel->hide();
    // The instructions panel is a child of the client area, not of this widget, so hiding this
    // widget alone would leave it showing.
    m_instructionsPanel->hide();
    for (QWidget *w : workAreaControls())
        w->hide();
    hide();
}

void EditorPanel::showEditButtons()
{
    m_deleteButton->setEnabled(m_session.canDelete());
    m_modifyButton->setEnabled(m_session.canModify());
    m_addButton->setEnabled(m_session.canAdd());
}

void EditorPanel::loadRow(int row)
{
    // The row number goes to the session as given and is reported back through loadedRowChanged.
    const VocabularyEntry entry = m_session.loadRow(row);
    m_lessonField->setText(entry.lesson);
    m_markField->setText(entry.mark);
    m_englishField->setText(entry.english);
    m_otherField->setText(entry.other);
    showEditButtons();
    m_outcomeLabel->hide();
    Q_EMIT loadedRowChanged(row);
}

void EditorPanel::clearWorkArea()
{
    for (QLineEdit *field : {m_lessonField, m_markField, m_englishField, m_otherField})
        field->clear();
    m_session.startNewEntry();
    showEditButtons();
    setFieldRed(m_englishField, false);
    setFieldRed(m_otherField, false);
    m_outcomeLabel->hide();
    // After clearing, no row is loaded.
    Q_EMIT loadedRowChanged(0);
}

WorkAreaTexts EditorPanel::workArea() const
{
    return {m_lessonField->text(), m_markField->text(), m_englishField->text(),
            m_otherField->text()};
}

void EditorPanel::showOutcome(EditorSession::Outcome outcome)
{
    showEditButtons();
    const QString text = EditorSession::outcomeText(outcome);
    if (text.isEmpty())
        return;
    m_outcomeLabel->setText(text);
    m_outcomeLabel->adjustSize();
    m_outcomeLabel->show();
    // tableEdited follows every shown outcome except Refused.
    if (outcome != EditorSession::Outcome::Refused)
        Q_EMIT tableEdited();
}

void EditorPanel::addEntry()
{
    const EditorSession::Outcome outcome = m_session.add(workArea());
    if (outcome == EditorSession::Outcome::Added) {
        // Lesson and mark stay for the next entry of a series. entryAdded carries the table's
        // count after the add, which is the new last row's number.
        m_englishField->clear();
        m_otherField->clear();
        Q_EMIT rowCountChanged(m_session.countText());
        // The new entry is the last row: show it, with nothing loaded.
        Q_EMIT loadedRowChanged(0);
        Q_EMIT entryAdded(m_table.count());
    }
    showOutcome(outcome);
}

void EditorPanel::modifyEntry()
{
    showOutcome(m_session.modify(workArea()));
}

void EditorPanel::deleteEntry()
{
    const EditorSession::Outcome outcome = m_session.remove();
    if (outcome == EditorSession::Outcome::Deleted) {
        Q_EMIT rowCountChanged(m_session.countText());
        // After a deletion no row stays loaded.
        Q_EMIT loadedRowChanged(0);
    }
    showOutcome(outcome);
}

void EditorPanel::setFieldRed(QLineEdit *field, bool red)
{
    // Back to the desktop's colours, or a red that reads on its background.
    QPalette palette = field->parentWidget()->palette();
    if (red)
        palette.setColor(QPalette::Text, warningRed(palette.color(QPalette::Base)));
    field->setPalette(palette);
}

bool EditorPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    // Same key routing as the controller: the session sees the text before the key and may rewrite
    // it, colour it or start an add or modify.
    auto *field = qobject_cast<QLineEdit *>(watched);
    EditorSession::Field which;
    if (field == m_lessonField)
        which = EditorSession::Field::Lesson;
    else if (field == m_markField)
        which = EditorSession::Field::Mark;
    else if (field == m_englishField)
        which = EditorSession::Field::English;
    else if (field == m_otherField)
        which = EditorSession::Field::Other;
    else
        return false;

    // Every key comes here before it changes the field's text.
    const EditorSession::KeyResult result =
        m_session.keyDown(which, field->text(), static_cast<QKeyEvent *>(event)->key());
    if (result.action == EditorSession::KeyAction::Pass)
        return false;
    m_outcomeLabel->hide();
    showEditButtons();
    // Set only when changed, since setText moves the cursor to the end.
    if (result.text != field->text())
        field->setText(result.text);
    if (result.colour != EditorSession::TextColour::Unchanged)
        setFieldRed(field, result.colour == EditorSession::TextColour::Red);

    switch (result.action) {
    case EditorSession::KeyAction::Add:
        addEntry();
        // After an add by key, focus returns to the English field for the next entry.
        m_englishField->setFocus();
        return true;
    case EditorSession::KeyAction::Modify:
        modifyEntry();
        return true;
    case EditorSession::KeyAction::Pass:
    case EditorSession::KeyAction::Type:
        // Type returns false, so the field still applies the key to the text just set.
        break;
    }
    return false;
}

void EditorPanel::showInstructions()
{
    m_instructionsPanel->show();
    m_instructionsPanel->raise();
    m_instructionsText->setText(instructionsText());
    fitInstructionsText();
    // The size is read after fitting, so needsRoom asks for the grown panel.
    Q_EMIT needsRoom(m_instructionsPanel->size());
}

void EditorPanel::fitInstructionsText()
{
    // The ten lines must show whole whatever the monospace font measures: the
    // text and the panel grow by what the text lacks, the OK button moves
    // along under it, and nothing shrinks below its design size.
    const QSize hint = m_instructionsText->sizeHint();
    const int growWidth = std::max(0, hint.width() - m_instructionsText->width());
    const int growHeight = std::max(0, hint.height() - m_instructionsText->height());
    if (growWidth == 0 && growHeight == 0)
        return;
    m_instructionsText->resize(m_instructionsText->size() + QSize(growWidth, growHeight));
    m_instructionsTitle->resize(m_instructionsTitle->width() + growWidth,
                                m_instructionsTitle->height());
    // Half the width gained keeps the OK button centred in a panel that grew by the full width.
    m_instructionsOk->move(m_instructionsOk->pos() + QPoint(growWidth / 2, growHeight));
    m_instructionsPanel->resize(m_instructionsPanel->size() + QSize(growWidth, growHeight));
}
