/*
 * Runs a test without its window: it picks the next row from the shared selection by the chosen
 * order, builds the answers the presented entry accepts (its own side, its alternatives, synonyms
 * found through a cached index and, in dictation, heard forms), judges each change of the typed
 * text, and turns timer ticks and help into deductions and critical marks. The calls go in order:
 * nextEntry, then presentEntry, which fills the question and answers and sets the awaiting flag,
 * then textChanged per edit and waitTick per second until a correct answer, then answeredTick.
 * Position, pending row, points and counters live in AppState; the per-presentation values live in
 * the members.
 */
#include "quizsession.h"

#include "alternatives.h"
#include "platform/desktop.h"
#include "speech/speech.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// An empty text is never an accepted answer: the empty head of "(to) go" would
// take a single blank for correct.
QStringList nonEmpty(QStringList answers)
{
    // QString compares null and empty strings equal, so both are removed; a text made only of
    // blanks stays.
    answers.removeAll(QString());
    return answers;
}

} // namespace

// Only the test from English gets a flag; the test into English returns an empty flag path, and
// any country code not listed falls to the generic texts.
QuizWindowTexts testWindowTexts(TestDirection direction, CountryCode countryCode)
{
    // Dictation names no language of the user's: its picture is a sound wave.
    if (direction == TestDirection::Dictation)
        return {u"   Dettato dall'Inglese"_s, u"A S C O L T A"_s, u":/test/dictation.svg"_s};
    // Dictation has already returned, so false here means the test into English.
    const bool from = direction == TestDirection::FromEnglish;
    switch (countryCode) {
    case Italy:
        return from ? QuizWindowTexts{u"   Prova dall'Inglese all'Italiano"_s,
                                      u"A L L '   I T A L I A N O"_s, u":/flags/italy.svg"_s}
                    : QuizWindowTexts{u"   Prova dall'Italiano all'Inglese"_s,
                                      u"D A L L'   I T A L I A N O"_s,
                                      {}};
    case France:
        return from ? QuizWindowTexts{u"   Prova dall'Inglese al Francese"_s,
                                      u"A L    F R A N C E S E"_s, u":/flags/france.svg"_s}
                    : QuizWindowTexts{u"   Prova dal Francese all'Inglese"_s,
                                      u"D A L    F R A N C E S E"_s,
                                      {}};
    case Germany:
        return from ? QuizWindowTexts{u"   Prova dell'Inglese al Tedesco"_s,
                                      u"A L   T E D E S C O"_s, u":/flags/germany.svg"_s}
                    : QuizWindowTexts{
                          u"   Prova dal Tedesco all'Inglese"_s, u"D A L    T E D E S C O"_s, {}};
    case Spain:
        return from ? QuizWindowTexts{u"   Prova dall'Inglese allo Spagnolo"_s,
                                      u"A L L O   S P A G N O L O"_s, u":/flags/spain.svg"_s}
                    : QuizWindowTexts{u"   Prova dallo Spagnolo all'Inglese"_s,
                                      u"D A L L O    S P A G N O L O"_s,
                                      {}};
    default:
        return from ? QuizWindowTexts{u"   Prova dall'Inglese alla Mia Lingua"_s,
                                      u"A L L A   M I A   L I N G U A"_s, u":/flags/others.svg"_s}
                    : QuizWindowTexts{u"   Prova dalla Mia Lingua all'Inglese"_s,
                                      u"D A L L A    M I A    L I N G U A"_s,
                                      {}};
    }
}

QString englishSideCaption(TestDirection direction)
{
    switch (direction) {
    case TestDirection::FromEnglish:
        return u"D A L L'     I N G L E S E"_s;
    case TestDirection::IntoEnglish:
        return u"A L L'   I N G L E S E"_s;
    case TestDirection::Dictation:
        return u"S C R I V I   I N   I N G L E S E"_s;
    }
    // Reached only for a value that is none of the three enumerators.
    return {};
}

// Only dictation can be refused; both other directions always open.
QString testRefusal(TestDirection direction, SpeechOutput &speech)
{
    if (direction == TestDirection::Dictation && !speech.isAvailable())
        return u"La voce non è disponibile: il dettato ha bisogno dell'audio"_s;
    return {};
}

QuizSession::QuizSession(TestDirection direction, AppState &state, VocabularyTable &table,
                         DesktopInterface &desktop)
    : m_direction(direction), m_state(state), m_table(table), m_desktop(desktop)
{}

// Resets only the deduction and the blink count; the per-entry values are set again by
// presentEntry.
void QuizSession::load()
{
    m_lastDeduction = 0;
    m_blinkCount = 0;
}

// The test into English and dictation both ask the user's-language side; questionText hides it in
// dictation.
QString QuizSession::questionSide(int row) const
{
    const VocabularyEntry &e = m_table.entry(row);
    return m_direction == TestDirection::FromEnglish ? e.english : e.other;
}

QString QuizSession::answerSide(int row) const
{
    const VocabularyEntry &e = m_table.entry(row);
    return m_direction == TestDirection::FromEnglish ? e.other : e.english;
}

// A pendingRow of 0 means no entry is waiting; any other value is an entry presented but not yet
// answered, which is asked again before the order moves on.
bool QuizSession::nextEntry()
{
    AppState &s = m_state;
    // A pending row that no longer exists (rows were deleted since) is dropped.
    if (s.pendingRow > m_table.count())
        s.pendingRow = 0;
    // currentRow was set together with pendingRow at the end of the last successful call, so it
    // still names the pending entry.
    if (s.pendingRow != 0)
        return true;

    const QList<int> &items = s.selection;
    // With an empty selection in critical order the loop runs once: the position goes past n - 1 =
    // -1 and the "Terminati i Critici" message ends the test.
    const int n = int(items.size());
    // Nothing selected: the test ends as at the end of the list. The critical
    // order reaches its own end message below.
    if (n == 0 && s.orderMode != OrderMode::Critical) {
        s.endOfList = true;
        return false;
    }

    const QString restartText = u"Terminati i vocaboli scelti ... ripartenza?"_s;
    const QString restartTitle = u"Ripartenza..."_s;
    for (;;) {
        switch (s.orderMode) {
        case OrderMode::Random:
            // With one item the draw is skipped and position 0 is taken.
            s.selectionPos = n == 1 ? 0 : m_desktop.randomBounded(n);
            break;
        case OrderMode::Forward:
            s.selectionPos += 1;
            // For n = 3 and a position of 2 the step gives 3, past the end; Ok restarts at 0, and
            // any other answer also resets the position to 0 and ends the test.
            if (s.selectionPos > n - 1) {
                s.endOfList = true;
                if (m_desktop.message(restartText, restartTitle,
                                      DesktopInterface::Buttons::OkCancel) !=
                    DesktopInterface::Answer::Ok) {
                    s.selectionPos = 0;
                    return false;
                }
                s.endOfList = false;
                s.selectionPos = 0;
            }
            break;
        case OrderMode::Backward:
            s.selectionPos -= 1;
            // Unlike the forward order, a refused restart leaves the position at -1, so the next
            // call steps below zero again and asks once more.
            if (s.selectionPos < 0) {
                s.endOfList = true;
                if (m_desktop.message(restartText, restartTitle,
                                      DesktopInterface::Buttons::OkCancel) !=
                    DesktopInterface::Answer::Ok)
                    return false;
                s.endOfList = false;
                s.selectionPos = n - 1;
            }
            break;
        case OrderMode::Critical:
            // The critical order has no restart: reaching the end always ends the test.
            s.selectionPos += 1;
            if (s.selectionPos > n - 1) {
                m_desktop.message(u"Terminati i Critici ..."_s,
                                  u"Cambiare le lezioni dalle Opzioni ..."_s);
                s.endOfList = true;
                return false;
            }
            break;
        case OrderMode::None:
            break;
        }
        // With no order a position still inside the selection gives the same row again.
        if (s.selectionPos < 0 || s.selectionPos >= n) {
            // No order chosen yet, or a position the selection does not have.
            s.endOfList = true;
            return false;
        }
        s.currentRow = items.at(s.selectionPos);
        // In random order the same entry never comes twice in a row, unless it
        // is the only one.
        if (s.orderMode == OrderMode::Random && n > 1 && s.currentRow == s.previousRow)
            continue;
        break;
    }
    s.previousRow = s.currentRow;
    // The row stays pending until textChanged clears it on a correct answer.
    s.pendingRow = s.currentRow;
    return true;
}

// Clearing the awaiting flag stops any later typing from counting as correct.
void QuizSession::endTest()
{
    m_awaiting = false;
    m_state.selection.clear();
    m_desktop.message(u"Vocaboli completati\r\n"
                      u"Scegli nuove Opzioni dalla finestra principale del programma"_s);
}

// The order matters: the primary answer must be set before buildAcceptedOwn falls back to it,
// synonyms append to the list it builds, and the heard forms are taken from the finished list.
void QuizSession::presentEntry()
{
    const int row = m_state.currentRow;
    m_criticalWhenPresented = m_table.entry(row).isCritical();
    m_questionText = withoutTrailingBlanks(questionSide(row));
    m_spokenText = ::spokenText(m_table.entry(row).english);
    m_currentAnswer = primaryAnswer(answerSide(row));
    m_synonymsText.clear();
    m_acceptedAnswers.clear();
    buildAcceptedOwn();
    findSynonyms();
    buildHeardAnswers();

    // The answer box has just been emptied and the clock starts again.
    m_wrongTyped = false;
    m_typedLength = 0;
    m_secondsElapsed = 0;
    // Emptied so that the first letter typed into a wrong text counts as an added letter and can
    // raise the alert.
    m_testOld.clear();
    m_awaiting = true;
}

void QuizSession::buildAcceptedOwn()
{
    const int row = m_state.currentRow;
    const QStringList own = nonEmpty(splitAlternatives(answerSide(row)));
    // The entry's own line always leads the synonyms message.
    m_synonymsText = entryLine(m_table.entry(row)); // the entry's own line first
    // With alternatives of its own the entry accepts each of them; without, its
    // primary answer (a note in brackets is not typed). An empty head is no
    // answer: "(to) go" has only "to" besides it, so it is answered whole.
    m_acceptedAnswers = own.size() > 1 ? own : nonEmpty({m_currentAnswer});
}

void QuizSession::findSynonyms()
{
    const int current = m_state.currentRow;
    m_key = synonymKey(m_questionText);
    // In the two tests not from English each synonym found overwrites this with its English side,
    // so the title names the last synonym's English.
    m_titleWord = m_key;
    // A question that starts with "(" has no key; an empty key would match
    // every other such question, so there are no synonyms then.
    if (m_key.isEmpty()) {
        m_titleWord = m_questionText;
        return;
    }

    // The index may be rebuilt here; the rows it lists for the key include the presented row,
    // which is skipped below.
    const QList<int> *rows = synonymIndex().find(m_key);
    if (!rows)
        return;
    const bool from = m_direction == TestDirection::FromEnglish;
    for (const int r : *rows) {
        if (r == current)
            continue;
        const VocabularyEntry &e = m_table.entry(r);
        m_synonymsText += u"\r\n"_s + entryLine(e);
        if (!from)
            m_titleWord = e.english;
        // From English a synonym adds its user's-language forms, otherwise its English forms,
        // matching answerSide.
        m_acceptedAnswers += nonEmpty(splitAlternatives(from ? e.other : e.english));
    }
}

void QuizSession::buildHeardAnswers()
{
    m_heardAnswers.clear();
    if (m_direction != TestDirection::Dictation)
        return;
    // A heard form is kept only when it is not empty, not already accepted and not already listed,
    // so the two lists never overlap.
    for (const QString &answer : std::as_const(m_acceptedAnswers)) {
        const QString heard = heardForm(answer);
        if (!heard.isEmpty() && !m_acceptedAnswers.contains(heard) &&
            !m_heardAnswers.contains(heard))
            m_heardAnswers.append(heard);
    }
}

const SynonymIndex &QuizSession::synonymIndex()
{
    // Built for the selection and the rows as they are; rebuilt when either
    // changed since. Equal selections are shared, so the next check is cheap.
    const bool current = m_synonymIndexBuilt && m_synonymIndexVersion == m_table.rowsVersion() &&
                         m_synonymIndexSelection == m_state.selection;
    m_synonymIndexSelection = m_state.selection;
    if (current)
        return m_synonymIndex;
    // Keyed on the question's column, the same side questionSide reads.
    m_synonymIndex =
        SynonymIndex(m_table, m_state.selection,
                     m_direction == TestDirection::FromEnglish ? VocabularyTable::EnglishColumn
                                                               : VocabularyTable::OtherColumn);
    m_synonymIndexVersion = m_table.rowsVersion();
    m_synonymIndexBuilt = true;
    return m_synonymIndex;
}

QuizSession::Change QuizSession::textChanged(const QString &typed)
{
    Change change;
    // Kept for help, which reveals as many leading characters as were typed.
    m_typedLength = int(typed.size());
    m_wrongTyped = false;

    // The answer being matched: the first accepted answer the typed text
    // begins (as written, then as heard), else the last one matched.
    const auto matchFirst = [&](const QStringList &answers) {
        for (const QString &answer : answers) {
            if (answer.startsWith(typed)) {
                m_currentAnswer = answer;
                return true;
            }
        }
        return false;
    };
    // An empty text begins every answer, so the first accepted one is taken and the text is not
    // wrong. With accepted answers "house" and "home", "hom" matches "home"; "homx" matches
    // neither, so "home" stays the answer and the text is wrong.
    if (!matchFirst(m_acceptedAnswers))
        matchFirst(m_heardAnswers);
    if (!m_currentAnswer.startsWith(typed)) {
        change.wrong = true;
        m_wrongTyped = true;
        // The alert sounds only when the text grew; deleting from a wrong text stays silent.
        change.alert = typed.size() > m_testOld.size() && m_state.soundsOn;
    }
    m_testOld = typed;

    // An empty text answers nothing, not even an entry without an answer.
    if (!m_awaiting || m_currentAnswer.isEmpty() || withoutTrailingBlanks(typed) != m_currentAnswer)
        return change;

    // Correct: counted once until the next entry is presented.
    change.correct = true;
    m_awaiting = false;
    for (int i = 0; i < CorrectBeeps; ++i)
        m_desktop.beep();
    m_state.doneCount += 1;
    m_state.pendingRow = 0;
    m_secondsSinceAnswer = 0;

    const QString mark = m_table.entry(m_state.currentRow).mark;
    // A blank mark means the entry was not critical; any deduction since presentation marks it. An
    // entry just marked still has its deduction, so the next check cannot clear it in the same
    // call.
    if (mark == u" " && !m_criticalWhenPresented && m_lastDeduction > 0)
        markCritical();
    if (m_table.entry(m_state.currentRow).isCritical() && m_lastDeduction == 0)
        clearCritical();

    // The points earned are the answer's length: "home" gives 4.
    m_state.addPoints(int(m_currentAnswer.size()));
    m_lastDeduction = 0;
    return change;
}

void QuizSession::showSynonyms()
{
    // Two or more accepted answers come from the entry's own alternatives or from synonyms.
    if (m_acceptedAnswers.size() >= 2)
        m_desktop.message(m_synonymsText, synonymsTitle(), DesktopInterface::Buttons::Ok,
                          DesktopInterface::Icon::Information);
}

QString QuizSession::synonymsTitle() const
{
    return u"Sinonimi di:  "_s + m_titleWord + u" (entro le Lezioni scelte)"_s;
}

QuizSession::WaitTick QuizSession::waitTick()
{
    WaitTick tick;
    m_secondsElapsed += 1;
    tick.slow = m_secondsElapsed > 10;
    tick.helpOffered = m_wrongTyped && m_secondsElapsed > 10;
    // For "house" (5 letters) the limit is 10 seconds. The deduction is seconds divided by the
    // limit and is subtracted on every tick: seconds 10 to 19 take 1 point each, from 20 on 2
    // each.
    const int timeLimit = qMax(10, int(m_currentAnswer.size()));
    tick.timeLimit = timeLimit;
    tick.deduction = m_secondsElapsed / timeLimit;
    m_lastDeduction = tick.deduction;
    m_state.addPoints(-tick.deduction);
    // The beep repeats on every tick from second 11 of a 10-second limit.
    if (m_secondsElapsed > timeLimit)
        m_desktop.beep();
    return tick;
}

bool QuizSession::answeredTick()
{
    m_secondsSinceAnswer += 1;
    // True from the sixth tick; the counter is reset to 0 by a correct answer.
    return m_secondsSinceAnswer > 5;
}

bool QuizSession::blinkTick()
{
    m_blinkCount += 1;
    // Alternates, starting with false on the first tick after load or resetBlink.
    return m_blinkCount % 2 == 0;
}

QString QuizSession::help()
{
    const QString &answer = m_currentAnswer;
    // Clamped so a typed text longer than the answer reveals the whole answer and no mask.
    if (answer.size() < m_typedLength)
        m_typedLength = int(answer.size());
    QString hintMask;
    for (qsizetype i = m_typedLength; i < answer.size(); ++i) {
        const QChar c = answer.at(i);
        hintMask += c == u' ' ? u' ' : (c == u'?' ? u'?' : u'#');
    }
    m_lastDeduction = int(answer.size() / 2);
    m_state.addPoints(-m_lastDeduction);
    // Shows the answer's own leading characters, not what was typed. For "ice cream" with two
    // letters typed the hint is "ic# #####" and the deduction is 9 / 2 = 4.
    return answer.left(m_typedLength) + hintMask;
}

void QuizSession::markCritical()
{
    m_table.markCritical(m_state.currentRow);
    // countersText shows selectedCritical minus netCleared, so each mark raises the shown critical
    // figure by one.
    m_state.netCleared -= 1;
}

void QuizSession::clearCritical()
{
    // Counted only when the table reports the mark was removed.
    if (m_table.clearCritical(m_state.currentRow))
        m_state.netCleared += 1;
}

QString QuizSession::lessonText() const
{
    return u"Lez/Num "_s + m_table.entry(m_state.currentRow).lesson + u'/' +
           QString::number(m_state.currentRow);
}

QString QuizSession::countersText() const
{
    return u"Fatti ="_s + QString::number(m_state.doneCount) + u" Critici ="_s +
           QString::number(m_state.selectedCritical - m_state.netCleared);
}

QString QuizSession::countersTextAtLoad() const
{
    return u"Fatti ="_s + QString::number(m_state.doneCount) + u" Critici ="_s +
           QString::number(m_state.selectedCritical);
}

QString QuizSession::timeLimitCaption(int timeLimit)
{
    return u"    Prova dall'Inglese ... (Tempo Limite = "_s + QString::number(timeLimit) + u')';
}
