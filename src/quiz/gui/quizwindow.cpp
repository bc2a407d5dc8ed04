/*
 * Builds a test window with fixed control places over a full-size flag picture, and turns the
 * results of its QuizSession (m_session) into texts, colours, pictures and button states. The
 * constructor builds everything and calls load(). nextEntry() presents an entry and starts the
 * answer clock, and answerChanged() judges each keystroke. A correct answer stops the answer clock
 * and starts the prompt clock, while the blink clock alternates two pictures for critical entries.
 * A TimerHold stops the running clocks and refuses closing while text is spoken or a sound plays.
 * closeEvent() stops the clocks, records the history line once and emits finished().
 */
#include "quizwindow.h"

#include "captionlabel.h"
#include "common/gui/units.h"
#include "data/country.h"
#include "history/historylog.h"
#include "platform/desktop.h"
#include "speech/speech.h"

#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

namespace {

// A test window is a top-level window of its own: screen readers must meet it
// as a frame, not as a part of some other window.
QAccessibleInterface *accessibleTestWindow(const QString &className, QObject *object)
{
    // The factory is asked for every accessible object; only objects of this exact class are
    // claimed, and null leaves all others to Qt's own handling.
    if (className == QLatin1String(QuizWindow::staticMetaObject.className()) &&
        object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    return nullptr;
}

void reportTestWindowsAsFrames()
{
    // A static local is initialised once per process, so the factory is installed once however
    // many test windows are created.
    static const bool installed = [] {
        QAccessible::installFactory(accessibleTestWindow);
        return true;
    }();
    Q_UNUSED(installed);
}

const QString waitingCaption = u"Traduci..."_s;

QString facePicture(int face)
{
    // Faces in use: 0 while waiting for the answer, 1 for the "Allora?" prompt, 2 for a right
    // answer, 3 for a slow one.
    return u":/faces/face%1.svg"_s.arg(face);
}

QFont boxFont()
{
    QFont f(u"MS Sans Serif"_s);
    f.setPointSizeF(13.5);
    f.setBold(true);
    return f;
}

// The text boxes are white (as designed) in every palette, so their text
// colours are set with them: black, or a red dark enough to read on white.
const QColor boxBase = Qt::white;
const QColor rightText = Qt::black;
const QColor wrongText = QColor(0xc8, 0x00, 0x00);

void setBoxColours(QLineEdit *box, const QColor &text)
{
    QPalette pal = box->palette();
    // All three colour groups are set, so the colours stay the same when the window is inactive or
    // the box is disabled.
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(group, QPalette::Base, boxBase);
        pal.setColor(group, QPalette::Text, text);
    }
    box->setPalette(pal);
}

// Blank space kept right of and below the furthest control when the window is
// made smaller.
constexpr int edgeMargin = 8;

QFont sideLabelFont()
{
    QFont f(u"Times New Roman"_s, 12);
    f.setBold(true);
    f.setItalic(true);
    return f;
}

} // namespace

// The program stands still while it speaks or plays a sound, yet the waiting
// runs an event loop that would still deliver timer ticks: the running timers
// are stopped for that time and started again afterwards with a full interval,
// unless something started them meanwhile or the window was closed.
class QuizWindow::TimerHold
{
public:
    explicit TimerHold(QuizWindow &window) : m_window(&window)
    {
        // m_busy is set first, so closeEvent() refuses to close for as long as the hold exists.
        window.m_busy = true;
        // Only clocks that were running are remembered; stopped ones stay stopped afterwards.
        for (QTimer *t : {window.m_answerClock, window.m_promptClock, window.m_blinkClock}) {
            if (t->isActive()) {
                t->stop();
                m_held.append(t);
            }
        }
    }
    ~TimerHold()
    {
        // The guarded pointer is null if the window was deleted during the wait; then nothing of
        // it is touched.
        if (!m_window)
            return;
        m_window->m_busy = false;
        // An unloaded window keeps its clocks stopped.
        if (m_window->m_unloaded)
            return;
        for (QTimer *t : std::as_const(m_held))
            if (!t->isActive())
                t->start();
    }
    Q_DISABLE_COPY_MOVE(TimerHold)

private:
    QPointer<QuizWindow> m_window;
    QList<QTimer *> m_held;
};

QuizWindow::QuizWindow(TestDirection direction, AppState &state, VocabularyTable &table,
                       DesktopInterface &desktop, SpeechOutput &speech)
    : QWidget(nullptr, Qt::Window), m_state(state), m_table(table), m_desktop(desktop),
      m_speech(speech), m_session(direction, state, table, desktop)
{
    reportTestWindowsAsFrames();
    // The window deletes itself once it is closed.
    setAttribute(Qt::WA_DeleteOnClose);
    const bool from = direction == TestDirection::FromEnglish;
    setObjectName(from ? u"Form2"_s : u"Form3"_s);
    resize(from ? 600 : 603, 400);

    m_flag = new QLabel(this);
    m_flag->setObjectName(u"bandiera"_s);
    m_flag->setScaledContents(true);
    // Only the from-English window gets the painted background; the other keeps the default window
    // palette behind its flag.
    if (from)
        paintBackground();
    // m_session is built in the initialiser list, so direction(), and with it answerBox() and
    // questionBox(), can already be used here.
    buildTextBoxes(from);
    buildLabels(from);
    buildPointsLabel(from);
    buildButtons(from);
    buildPictures(from);
    buildClocks();
    connectControls(from);

    // The controls stand in front of the flag; the blinking pictures in front of all.
    m_flag->lower();
    m_ouchPicture->raise();
    m_againPicture->raise();
    setTabOrder(answerBox(), m_nextButton);
    load();
    // Called after all children are built and placed, because the minimum size is derived from
    // their geometry.
    keepControlsWhole();
}

QuizWindow::~QuizWindow() = default;

QLineEdit *QuizWindow::answerBox() const
{
    return direction() == TestDirection::FromEnglish ? m_otherBox : m_englishBox;
}

QLineEdit *QuizWindow::questionBox() const
{
    return direction() == TestDirection::FromEnglish ? m_englishBox : m_otherBox;
}

void QuizWindow::keepControlsWhole()
{
    // The controls keep their places; the window cannot be made smaller than
    // what holds all of them, the hidden ones ("Soccorso", the hint) included.
    // The blinking pictures and the flag are decoration and may be cut.
    QRect controls;
    for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (child != m_flag && child != m_ouchPicture && child != m_againPicture)
            controls |= child->geometry();
    // right() is left + width − 1, hence the + 1: controls ending at x = 574 give a minimum width
    // of 574 + 1 + 8 = 583.
    setMinimumSize(controls.right() + 1 + edgeMargin, controls.bottom() + 1 + edgeMargin);
}

void QuizWindow::paintBackground()
{
    // A light yellow with its picture, drawn once (the flag covers most of it).
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(255, 255, 128));
    // A missing or unreadable picture gives a null pixmap, and the background is then the plain
    // yellow.
    const QPixmap picture = QIcon(u":/test/background.svg"_s).pixmap(QSize(600, 400));
    if (!picture.isNull())
        pal.setBrush(QPalette::Window, QBrush(QColor(255, 255, 128), picture));
    setPalette(pal);
    setAutoFillBackground(true);
}

void QuizWindow::buildTextBoxes(bool from)
{
    const auto lineEdit = [this](const QString &name, const QString &spoken, const QRect &place) {
        auto *box = new QLineEdit(this);
        box->setObjectName(name);
        box->setAccessibleName(spoken);
        box->setFont(boxFont());
        box->setGeometry(place);
        setBoxColours(box, rightText);
        return box;
    };
    // The boxes trade places between the two windows: the English box is on top in Form2 and lower
    // in Form3.
    m_englishBox = lineEdit(u"Textin"_s, u"Testo inglese"_s,
                            from ? twips(240, 1005, 8415, 480) : twips(255, 2505, 8460, 480));
    m_otherBox = lineEdit(u"Textit"_s, u"Testo nella mia lingua"_s,
                          from ? twips(240, 2520, 8415, 480) : twips(240, 1035, 8475, 480));
    m_hintBox = lineEdit(u"aiuto"_s, u"Suggerimento"_s,
                         from ? twips(195, 4905, 8415, 435) : twips(210, 4920, 8400, 480));
    // Only the answer box can be typed in; the question and the hint are shown read-only.
    questionBox()->setReadOnly(true);
    m_hintBox->setReadOnly(true);
    m_hintBox->hide();
}

void QuizWindow::buildLabels(bool from)
{
    const auto label = [this](const QString &name, const QString &text, const QRect &place) {
        // Captions stand over the flag: each on its own light plate.
        auto *l = new CaptionLabel(text, this);
        l->setObjectName(name);
        l->setGeometry(place);
        return l;
    };
    m_englishSideLabel = label(u"Label2"_s, englishSideCaption(direction()),
                               from ? twips(195, 690, 8415, 255) : twips(720, 2085, 7560, 255));
    m_otherSideLabel =
        label(u"Label3"_s, {}, from ? twips(240, 2085, 8415, 255) : twips(705, 720, 7560, 255));
    for (QLabel *l : {m_englishSideLabel, m_otherSideLabel}) {
        l->setAlignment(Qt::AlignCenter);
        l->setFont(sideLabelFont());
    }
    m_lessonLabel =
        label(u"Lablez"_s, {}, from ? twips(210, 1620, 1500, 315) : twips(240, 1695, 1500, 315));
    m_countersLabel = label(u"Label4"_s, from ? u"Fatti = Tot.Critici ="_s : u"Fatti = Critici ="_s,
                            from ? twips(6360, 735, 2175, 195) : twips(6360, 750, 2175, 195));
    m_countersLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void QuizWindow::buildPointsLabel(bool from)
{
    m_pointsLabel = new QLabel(this);
    m_pointsLabel->setObjectName(u"labpunti"_s);
    m_pointsLabel->setGeometry(from ? twips(6855, 90, 1695, 585) : twips(6825, 90, 1695, 585));
    m_pointsLabel->setAlignment(Qt::AlignCenter);
    // Without an automatic fill the black Window colour would not be painted behind the points.
    m_pointsLabel->setAutoFillBackground(true);
    m_pointsLabel->setAccessibleDescription(u"Punti"_s);
    QPalette pal = m_pointsLabel->palette();
    pal.setColor(QPalette::Window, Qt::black);
    pal.setColor(QPalette::WindowText, Qt::white);
    m_pointsLabel->setPalette(pal);
    QFont f(u"Times New Roman"_s);
    f.setPointSizeF(from ? 24 : 26.25);
    f.setBold(true);
    f.setItalic(true);
    m_pointsLabel->setFont(f);
}

void QuizWindow::buildButtons(bool from)
{
    const auto button = [this](const QString &name, const QString &caption, const QString &picture,
                               const QRect &place) {
        auto *b = new QPushButton(QIcon(picture), caption, this);
        b->setObjectName(name);
        b->setGeometry(place);
        b->setIconSize(QSize(32, 32));
        // Enter on a focused button presses it, as in a dialog.
        b->setAutoDefault(true);
        return b;
    };
    m_nextButton =
        button(u"Command1"_s, u"Vai!"_s, u":/test/vai.svg"_s, twips(240, 3495, 1620, 990));
    m_helpButton = button(u"Command2"_s, u"Soccorso"_s, u":/test/soccorso.svg"_s,
                          from ? twips(3720, 3495, 1635, 990) : twips(3720, 3480, 1635, 990));
    m_returnButton = button(u"Command3"_s, u"Ritorno"_s, u":/test/ritorno.svg"_s,
                            from ? twips(6960, 3495, 1635, 990) : twips(7080, 3480, 1635, 990));
    m_speakButton = button(u"Voce"_s, {}, u":/test/voce.svg"_s, twips(240, 3000, 1620, 495));
    m_speakButton->setAccessibleName(u"Ascolta il testo inglese"_s);
    m_helpButton->hide();
    m_speakButton->hide();
    // Only dictation gets a repeat button; in other directions m_repeatButton stays null, and
    // later code checks for that.
    if (direction() == TestDirection::Dictation) {
        // Beside "Voce", shown while an entry is presented.
        m_repeatButton =
            button(u"Ripeti"_s, u"Ripeti"_s, u":/test/voce.svg"_s, twips(2040, 3000, 1620, 495));
        m_repeatButton->setIconSize(QSize(24, 24));
        m_repeatButton->setShortcut(QKeySequence(Qt::Key_F5));
        m_repeatButton->setToolTip(u"Ascolta di nuovo (F5)"_s);
        m_repeatButton->hide();
    }
    // Both pictures start as the "Vai!" picture until setNextPictures() replaces them.
    m_nextPicture = m_nextDisabledPicture = u":/test/vai.svg"_s;
}

void QuizWindow::buildPictures(bool from)
{
    const auto picture = [this](const QString &name, const QString &file, const QRect &place) {
        auto *l = new QLabel(this);
        l->setObjectName(name);
        // The picture is rendered at the label's own size, so scaling does not blur it.
        l->setPixmap(QIcon(file).pixmap(place.size()));
        l->setScaledContents(true);
        l->setGeometry(place);
        l->hide();
        return l;
    };
    // They blink while the entry shown is a critical one.
    m_ouchPicture = picture(u"ImOhi"_s, u":/test/ohi.svg"_s,
                            from ? twips(240, -120, 1560, 1215) : twips(120, -120, 1560, 1215));
    m_againPicture = picture(u"ImHai"_s, u":/test/hai.svg"_s, twips(120, -120, 1560, 1215));
    for (QLabel *l : {m_ouchPicture, m_againPicture})
        l->setAccessibleName(u"Attenzione: voce critica"_s);
}

void QuizWindow::buildClocks()
{
    // tick is a member-function pointer, so one lambda builds all three clocks.
    const auto clock = [this](const QString &name, int ms, void (QuizWindow::*tick)()) {
        auto *t = new QTimer(this);
        t->setObjectName(name);
        t->setInterval(ms);
        connect(t, &QTimer::timeout, this, tick);
        return t;
    };
    // The answer and prompt clocks tick every second and the blink clock every half second.
    m_answerClock = clock(u"Timer1"_s, 1000, &QuizWindow::answerClockTick);
    m_promptClock = clock(u"Timer2"_s, 1000, &QuizWindow::promptClockTick);
    m_blinkClock = clock(u"Timer3"_s, 500, &QuizWindow::blinkClockTick);
}

void QuizWindow::connectControls(bool from)
{
    connect(m_nextButton, &QPushButton::clicked, this, &QuizWindow::nextEntry);
    connect(m_helpButton, &QPushButton::clicked, this, &QuizWindow::showHelp);
    connect(m_returnButton, &QPushButton::clicked, this, &QuizWindow::returnToMain);
    connect(m_speakButton, &QPushButton::clicked, this, &QuizWindow::speakEnglish);
    if (m_repeatButton)
        connect(m_repeatButton, &QPushButton::clicked, this, &QuizWindow::repeatSpoken);
    // textChanged also fires on clear() and setText(), so clearing the answer box reaches the
    // session too.
    connect(answerBox(), &QLineEdit::textChanged, this, &QuizWindow::answerChanged);
    // In Form2 "Ritorno" is the default button: Enter in a text box ends the test.
    if (from)
        for (QLineEdit *box : {m_englishBox, m_otherBox, m_hintBox})
            connect(box, &QLineEdit::returnPressed, m_returnButton, &QPushButton::click);
}

void QuizWindow::load()
{
    centerOnScreen(this);
    const QuizWindowTexts texts = testWindowTexts(direction(), m_state.countryCode);
    setWindowTitle(texts.caption);
    m_otherSideLabel->setText(texts.label3);
    // An empty flag path means the into-English window, which shows the English flag instead.
    if (!texts.flag.isEmpty()) {
        m_flag->setPixmap(QIcon(texts.flag).pixmap(QSize(600, 400)));
        m_flag->setAccessibleName(u"Bandiera: "_s + countryLook(m_state.countryCode).option);
        setWindowIcon(QIcon(texts.flag));
    } else {
        // The into-English window keeps its own picture: the English flag.
        m_flag->setPixmap(QIcon(u":/flags/english.svg"_s).pixmap(QSize(600, 400)));
        m_flag->setAccessibleName(u"Bandiera inglese"_s);
    }
    // The flag covers the whole window; resizeEvent() keeps it that way.
    m_flag->setGeometry(rect());
    m_englishBox->clear();
    m_otherBox->clear();
    // The session loads before the points and counters are shown, since both read from it.
    m_session.load();
    m_nextButton->setToolTip(u"Cliccami per iniziare ..."_s);
    showPoints();
    m_countersLabel->setText(m_session.countersTextAtLoad());
    m_againPicture->hide();
    m_ouchPicture->hide();
}

void QuizWindow::showPoints()
{
    m_pointsLabel->setText(QString::number(m_state.points));
}

void QuizWindow::setNextPictures(const QString &picture, const QString &disabledPicture)
{
    m_nextPicture = picture;
    m_nextDisabledPicture = disabledPicture;
    QIcon icon;
    const QSize size = m_nextButton->iconSize();
    // A separate disabled pixmap lets the disabled "Vai!" show its own face instead of Qt's
    // greyed-out copy.
    icon.addPixmap(QIcon(picture).pixmap(size), QIcon::Normal);
    icon.addPixmap(QIcon(disabledPicture).pixmap(size), QIcon::Disabled);
    m_nextButton->setIcon(icon);
}

void QuizWindow::nextEntry()
{
    m_speakButton->hide();
    setCursor(Qt::WaitCursor);
    questionBox()->clear();
    // Clearing the answer box sends an empty text to answerChanged(), before the session moves to
    // the next entry.
    answerBox()->clear();
    m_session.resetBlink();
    m_againPicture->hide();
    m_ouchPicture->hide();

    // No entry left ends the test: its buttons are hidden, the prompt and blink clocks stop, and
    // listEnded() is emitted.
    if (!m_session.nextEntry()) {
        if (m_repeatButton)
            m_repeatButton->hide();
        m_nextButton->hide();
        m_helpButton->hide();
        unsetCursor();
        m_promptClock->stop();
        m_blinkClock->stop();
        m_session.endTest();
        Q_EMIT listEnded();
        return;
    }

    m_session.presentEntry();
    if (m_session.criticalWhenPresented())
        m_blinkClock->start();
    else
        m_blinkClock->stop();
    m_lessonLabel->setText(m_session.lessonText());
    questionBox()->setText(m_session.questionText());
    questionBox()->setCursorPosition(0);

    // "Vai!" stays disabled until answerChanged() sees a correct answer.
    m_nextButton->setEnabled(false);
    answerBox()->setFocus();
    m_answerClock->start();
    m_promptClock->stop();
    m_nextButton->setText(waitingCaption);
    setNextPictures(facePicture(0), facePicture(0));
    unsetCursor();
    if (m_repeatButton) {
        // Dictation: the entry is heard at once, the clocks standing still meanwhile.
        m_repeatButton->show();
        // The answer clock started above is held during the speech and restarts with a full
        // interval afterwards.
        repeatSpoken();
    }
}

void QuizWindow::answerChanged(const QString &typed)
{
    const QuizSession::Change change = m_session.textChanged(typed);
    // The colour follows every keystroke, red while the session calls the text wrong.
    setBoxColours(answerBox(), change.wrong ? wrongText : rightText);
    if (change.alert) {
        const TimerHold hold(*this);
        m_desktop.playWave(u"alert.wav"_s);
    }
    // Everything below runs only for the keystroke that completes a correct answer.
    if (!change.correct)
        return;

    m_speakButton->show();
    m_nextButton->setText(u"Un altro?"_s);
    // The disabled picture is kept, since only the enabled face changes to the smiling one.
    setNextPictures(facePicture(2), m_nextDisabledPicture);
    m_nextButton->setEnabled(true);
    m_nextButton->setFocus();
    m_answerClock->stop();
    m_promptClock->start();
    m_nextButton->setToolTip(u"Cliccami per un nuovo giro ..."_s);
    showPoints();
    m_countersLabel->setText(m_session.countersText());
    m_session.showSynonyms();
}

void QuizWindow::answerClockTick()
{
    const QuizSession::WaitTick tick = m_session.waitTick();
    // Checking the caption keeps the slow face from replacing "Un altro?" or "Allora?", and sets
    // it only once per entry.
    if (m_nextButton->text() == waitingCaption && tick.slow) {
        setNextPictures(m_nextPicture, facePicture(3));
        m_nextButton->setText(u"Sei lento!"_s);
    }
    // Hiding the help button also hides a hint that is already shown.
    if (tick.helpOffered) {
        m_helpButton->show();
    } else {
        m_helpButton->hide();
        m_hintBox->hide();
    }
    setWindowTitle(QuizSession::timeLimitCaption(tick.timeLimit));
    showPoints();
}

void QuizWindow::promptClockTick()
{
    // The session decides when the prompt is due; after the first prompt the clock stops.
    if (!m_session.answeredTick())
        return;
    m_nextButton->setText(u"Allora?"_s);
    setNextPictures(facePicture(1), m_nextDisabledPicture);
    m_promptClock->stop();
}

void QuizWindow::blinkClockTick()
{
    const bool hai = m_session.blinkTick();
    // Exactly one of the two pictures is visible on each tick, so they alternate.
    m_againPicture->setVisible(hai);
    m_ouchPicture->setVisible(!hai);
}

void QuizWindow::showHelp()
{
    m_hintBox->show();
    // The points are shown again after the session has given the hint.
    m_hintBox->setText(m_session.help());
    showPoints();
    answerBox()->setFocus();
}

void QuizWindow::speakEnglish()
{
    speakAloud(m_englishBox->text());
}

void QuizWindow::repeatSpoken()
{
    speakAloud(m_session.spokenText());
}

void QuizWindow::speakAloud(const QString &text)
{
    bool spoken = false;
    {
        const TimerHold hold(*this);
        spoken = m_speech.speak(text);
    }
    if (!spoken)
        m_desktop.message(u"Qualche malfunzionamento..."_s, u"Attenzione"_s,
                          DesktopInterface::Buttons::Ok, DesktopInterface::Icon::Critical);
}

void QuizWindow::returnToMain()
{
    // The flag is set before close(), so closeEvent() emits finished(true); it is cleared if the
    // close is refused, so a later close box reports false.
    m_returnPressed = true;
    // A window that is speaking or playing a sound stays open, as from the close box.
    if (!close())
        m_returnPressed = false;
}

void QuizWindow::closeEvent(QCloseEvent *event)
{
    // The close box is not answered while a text is spoken or a sound plays:
    // the handler that waits for them still needs the window.
    if (m_busy) {
        event->ignore();
        return;
    }
    // m_unloaded makes the clean-up, the history line and finished() happen only once, however
    // many close events arrive.
    if (!m_unloaded) {
        m_unloaded = true;
        m_answerClock->stop();
        m_promptClock->stop();
        m_blinkClock->stop();
        recordHistoryLine(m_state, m_table, m_desktop);
        Q_EMIT finished(m_returnPressed);
    }
    event->accept();
}

void QuizWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The constructor resizes the window before the flag exists, so a resize event can come while
    // m_flag is still null.
    if (m_flag)
        m_flag->setGeometry(rect());
}
