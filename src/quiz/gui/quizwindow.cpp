#include "quizwindow.h"

#include "app/gui/mainwindow.h"
#include "app/gui/units.h"
#include "history/historylog.h"
#include "platform/desktop.h"
#include "speech/speech.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString waitingCaption = u"Traduci..."_s;

QString facePicture(int face)
{
    return u":/faces/face%1.svg"_s.arg(face);
}

QFont boxFont()
{
    QFont f(u"MS Sans Serif"_s);
    f.setPointSizeF(13.5);
    f.setBold(true);
    return f;
}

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
        window.m_busy = true;
        for (QTimer *t : {window.Timer1, window.Timer2, window.Timer3}) {
            if (t->isActive()) {
                t->stop();
                m_held.append(t);
            }
        }
    }
    ~TimerHold()
    {
        if (!m_window)
            return;
        m_window->m_busy = false;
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

QuizWindow::QuizWindow(TestDirection direction, MainWindow &main)
    : QWidget(nullptr, Qt::Window), m_main(main),
      m_session(direction, main.state(), main.table(), main.desktop())
{
    setAttribute(Qt::WA_DeleteOnClose);
    buildControls();
    load();
}

QuizWindow::~QuizWindow() = default;

QLineEdit *QuizWindow::answerBox() const
{
    return direction() == TestDirection::FromEnglish ? Textit : Textin;
}

QLineEdit *QuizWindow::questionBox() const
{
    return direction() == TestDirection::FromEnglish ? Textin : Textit;
}

void QuizWindow::buildControls()
{
    const bool from = direction() == TestDirection::FromEnglish;
    setObjectName(from ? u"Form2"_s : u"Form3"_s);
    resize(from ? 600 : 603, 400);

    bandiera = new QLabel(this);
    bandiera->setObjectName(u"bandiera"_s);
    bandiera->setScaledContents(true);

    if (from) {
        // A light yellow with its picture, drawn once (the flag covers most of it).
        QPalette pal = palette();
        pal.setColor(QPalette::Window, QColor(255, 255, 128));
        const QPixmap picture = QIcon(u":/test/background.svg"_s).pixmap(QSize(600, 400));
        if (!picture.isNull())
            pal.setBrush(QPalette::Window, QBrush(QColor(255, 255, 128), picture));
        setPalette(pal);
        setAutoFillBackground(true);
    }

    const auto lineEdit = [this](QLineEdit *&box, const QString &name, const QString &spoken,
                                 const QRect &place) {
        box = new QLineEdit(this);
        box->setObjectName(name);
        box->setAccessibleName(spoken);
        box->setFont(boxFont());
        box->setGeometry(place);
    };
    lineEdit(Textin, u"Textin"_s, u"Testo inglese"_s,
             from ? twips(240, 1005, 8415, 480) : twips(255, 2505, 8460, 480));
    lineEdit(Textit, u"Textit"_s, u"Testo nella mia lingua"_s,
             from ? twips(240, 2520, 8415, 480) : twips(240, 1035, 8475, 480));
    lineEdit(aiuto, u"aiuto"_s, u"Suggerimento"_s,
             from ? twips(195, 4905, 8415, 435) : twips(210, 4920, 8400, 480));
    questionBox()->setReadOnly(true);
    aiuto->setReadOnly(true);
    aiuto->hide();

    const auto label = [this](QLabel *&l, const QString &name, const QString &text,
                              const QRect &place) {
        l = new QLabel(text, this);
        l->setObjectName(name);
        l->setGeometry(place);
    };
    label(Label2, u"Label2"_s, from ? u"D A L L'     I N G L E S E"_s : u"A L L'   I N G L E S E"_s,
          from ? twips(195, 690, 8415, 255) : twips(720, 2085, 7560, 255));
    label(Label3, u"Label3"_s, {}, from ? twips(240, 2085, 8415, 255) : twips(705, 720, 7560, 255));
    for (QLabel *l : {Label2, Label3}) {
        l->setAlignment(Qt::AlignCenter);
        l->setFont(sideLabelFont());
    }
    label(Lablez, u"Lablez"_s, {},
          from ? twips(210, 1620, 1500, 315) : twips(240, 1695, 1500, 315));
    label(Label4, u"Label4"_s, from ? u"Fatti = Tot.Critici ="_s : u"Fatti = Critici ="_s,
          from ? twips(6360, 735, 2175, 195) : twips(6360, 750, 2175, 195));
    Label4->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label(labpunti, u"labpunti"_s, {},
          from ? twips(6855, 90, 1695, 585) : twips(6825, 90, 1695, 585));
    labpunti->setAlignment(Qt::AlignCenter);
    labpunti->setAutoFillBackground(true);
    labpunti->setAccessibleDescription(u"Punti"_s);
    {
        QPalette pal = labpunti->palette();
        pal.setColor(QPalette::Window, Qt::black);
        pal.setColor(QPalette::WindowText, Qt::white);
        labpunti->setPalette(pal);
        QFont f(u"Times New Roman"_s);
        f.setPointSizeF(from ? 24 : 26.25);
        f.setBold(true);
        f.setItalic(true);
        labpunti->setFont(f);
    }

    const auto button = [this](QPushButton *&b, const QString &name, const QString &caption,
                               const QString &picture, const QRect &place) {
        b = new QPushButton(QIcon(picture), caption, this);
        b->setObjectName(name);
        b->setGeometry(place);
        b->setIconSize(QSize(32, 32));
        // Enter on a focused button presses it, as in a dialog.
        b->setAutoDefault(true);
    };
    button(Command1, u"Command1"_s, u"Vai!"_s, u":/test/vai.svg"_s, twips(240, 3495, 1620, 990));
    button(Command2, u"Command2"_s, u"Soccorso"_s, u":/test/soccorso.svg"_s,
           from ? twips(3720, 3495, 1635, 990) : twips(3720, 3480, 1635, 990));
    button(Command3, u"Command3"_s, u"Ritorno"_s, u":/test/ritorno.svg"_s,
           from ? twips(6960, 3495, 1635, 990) : twips(7080, 3480, 1635, 990));
    button(Voce, u"Voce"_s, {}, u":/test/voce.svg"_s, twips(240, 3000, 1620, 495));
    Voce->setAccessibleName(u"Ascolta il testo inglese"_s);
    Command2->hide();
    Voce->hide();
    m_command1Picture = m_command1DisabledPicture = u":/test/vai.svg"_s;

    const auto picture = [this](QLabel *&l, const QString &name, const QString &file,
                                const QRect &place) {
        l = new QLabel(this);
        l->setObjectName(name);
        l->setPixmap(QIcon(file).pixmap(place.size()));
        l->setScaledContents(true);
        l->setGeometry(place);
        l->hide();
    };
    picture(ImOhi, u"ImOhi"_s, u":/test/ohi.svg"_s,
            from ? twips(240, -120, 1560, 1215) : twips(120, -120, 1560, 1215));
    picture(ImHai, u"ImHai"_s, u":/test/hai.svg"_s, twips(120, -120, 1560, 1215));

    const auto timer = [this](QTimer *&t, const QString &name, int ms) {
        t = new QTimer(this);
        t->setObjectName(name);
        t->setInterval(ms);
    };
    timer(Timer1, u"Timer1"_s, 1000);
    timer(Timer2, u"Timer2"_s, 1000);
    timer(Timer3, u"Timer3"_s, 500);

    connect(Command1, &QPushButton::clicked, this, &QuizWindow::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &QuizWindow::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &QuizWindow::Command3_Click);
    connect(Voce, &QPushButton::clicked, this, &QuizWindow::Voce_Click);
    connect(Timer1, &QTimer::timeout, this, &QuizWindow::Timer1_Timer);
    connect(Timer2, &QTimer::timeout, this, &QuizWindow::Timer2_Timer);
    connect(Timer3, &QTimer::timeout, this, &QuizWindow::Timer3_Timer);
    connect(answerBox(), &QLineEdit::textChanged, this, &QuizWindow::answerChanged);
    // In Form2 "Ritorno" is the default button: Enter in a text box ends the test.
    if (from)
        for (QLineEdit *box : {Textin, Textit, aiuto})
            connect(box, &QLineEdit::returnPressed, Command3, &QPushButton::click);

    // The controls stand in front of the flag; the blinking pictures in front of all.
    bandiera->lower();
    ImOhi->raise();
    ImHai->raise();
    setTabOrder(answerBox(), Command1);
}

void QuizWindow::load()
{
    centerOnScreen(this);
    const QuizWindowTexts texts = testWindowTexts(direction(), m_main.state().countryCode);
    setWindowTitle(texts.caption);
    Label3->setText(texts.label3);
    if (!texts.flag.isEmpty()) {
        bandiera->setPixmap(QIcon(texts.flag).pixmap(QSize(600, 400)));
        setWindowIcon(QIcon(texts.flag));
    } else {
        // The into-English window keeps its own picture: the English flag.
        bandiera->setPixmap(QIcon(u":/flags/english.svg"_s).pixmap(QSize(600, 400)));
    }
    bandiera->setGeometry(rect());
    Textin->clear();
    Textit->clear();
    m_session.load();
    Command1->setToolTip(u"Cliccami per iniziare ..."_s);
    showPoints();
    Label4->setText(m_session.countersTextAtLoad());
    ImHai->hide();
    ImOhi->hide();
}

void QuizWindow::showPoints()
{
    labpunti->setText(QString::number(m_main.state().points));
}

void QuizWindow::setCommand1Pictures(const QString &picture, const QString &disabledPicture)
{
    m_command1Picture = picture;
    m_command1DisabledPicture = disabledPicture;
    QIcon icon;
    const QSize size = Command1->iconSize();
    icon.addPixmap(QIcon(picture).pixmap(size), QIcon::Normal);
    icon.addPixmap(QIcon(disabledPicture).pixmap(size), QIcon::Disabled);
    Command1->setIcon(icon);
}

void QuizWindow::Command1_Click()
{
    Voce->hide();
    setCursor(Qt::WaitCursor);
    questionBox()->clear();
    answerBox()->clear();
    m_session.resetBlink();
    ImHai->hide();
    ImOhi->hide();

    if (!m_session.nextEntry()) {
        Command1->hide();
        Command2->hide();
        unsetCursor();
        Timer2->stop();
        Timer3->stop();
        m_session.endTest();
        m_main.buildSelection();
        return;
    }

    m_session.presentEntry();
    if (m_session.criticalWhenPresented())
        Timer3->start();
    else
        Timer3->stop();
    Lablez->setText(m_session.lessonText());
    questionBox()->setText(m_session.questionText());
    questionBox()->setCursorPosition(0);

    Command1->setEnabled(false);
    answerBox()->setFocus();
    Timer1->start();
    Timer2->stop();
    Command1->setText(waitingCaption);
    setCommand1Pictures(facePicture(0), facePicture(0));
    unsetCursor();
}

void QuizWindow::answerChanged(const QString &typed)
{
    const QuizSession::Change change = m_session.textChanged(typed);
    QPalette pal = answerBox()->palette();
    pal.setColor(QPalette::Text, change.wrong ? Qt::red : Qt::black);
    answerBox()->setPalette(pal);
    if (change.alert) {
        const TimerHold hold(*this);
        m_main.desktop().playWave(u"alert.wav"_s);
    }
    if (!change.correct)
        return;

    Voce->show();
    Command1->setText(u"Un altro?"_s);
    setCommand1Pictures(facePicture(2), m_command1DisabledPicture);
    Command1->setEnabled(true);
    Command1->setFocus();
    Timer1->stop();
    Timer2->start();
    Command1->setToolTip(u"Cliccami per un nuovo giro ..."_s);
    showPoints();
    Label4->setText(m_session.countersText());
    m_session.showSynonyms();
}

void QuizWindow::Timer1_Timer()
{
    const QuizSession::WaitTick tick = m_session.waitTick();
    if (Command1->text() == waitingCaption && tick.slow) {
        setCommand1Pictures(m_command1Picture, facePicture(3));
        Command1->setText(u"Sei lento!"_s);
    }
    if (tick.helpOffered) {
        Command2->show();
    } else {
        Command2->hide();
        aiuto->hide();
    }
    setWindowTitle(QuizSession::timeLimitCaption(tick.timeLimit));
    showPoints();
}

void QuizWindow::Timer2_Timer()
{
    if (!m_session.answeredTick())
        return;
    Command1->setText(u"Allora?"_s);
    setCommand1Pictures(facePicture(1), m_command1DisabledPicture);
    Timer2->stop();
}

void QuizWindow::Timer3_Timer()
{
    const bool hai = m_session.blinkTick();
    ImHai->setVisible(hai);
    ImOhi->setVisible(!hai);
}

void QuizWindow::Command2_Click()
{
    aiuto->show();
    aiuto->setText(m_session.help());
    showPoints();
    answerBox()->setFocus();
}

void QuizWindow::Voce_Click()
{
    bool spoken = false;
    {
        const TimerHold hold(*this);
        spoken = m_main.speech().speak(Textin->text());
    }
    if (!spoken)
        m_main.desktop().message(u"Qualche malfunzionamento..."_s, u"Attenzione"_s,
                                 DesktopInterface::Buttons::Ok, DesktopInterface::Icon::Critical);
}

void QuizWindow::Command3_Click()
{
    MainWindow &main = m_main;
    main.show();
    close();
    // Ritorno passes through Save, which then only hides the rules panel; the
    // skip must not outlive it, or the user's next Save would write nothing.
    main.state().skipNextSave = true;
    main.menuSalva_Click();
    main.state().skipNextSave = false;
}

void QuizWindow::closeEvent(QCloseEvent *event)
{
    // The close box is not answered while a text is spoken or a sound plays:
    // the handler that waits for them still needs the window.
    if (m_busy) {
        event->ignore();
        return;
    }
    if (!m_unloaded) {
        m_unloaded = true;
        Timer1->stop();
        Timer2->stop();
        Timer3->stop();
        recordHistoryLine(m_main.state(), m_main.table(), m_main.desktop());
        m_main.show();
        m_main.clearWorkArea();
    }
    event->accept();
}

void QuizWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (bandiera)
        bandiera->setGeometry(rect());
}
