#include "alternatives.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The first n characters, where n may come out negative for a bracket that
// opens the text: then there is no head at all.
QString headBefore(const QString &text, qsizetype bracketIndex)
{
    return bracketIndex >= 1 ? text.left(bracketIndex - 1) : QString();
}

template <typename Visit> void forEachAlternative(QStringView text, Visit visit)
{
    const QStringView t = text.trimmed();
    const qsizetype open = t.indexOf(u'(');
    if (open < 0) {
        visit(t);
        return;
    }
    visit((open >= 1 ? t.left(open - 1) : QStringView()).trimmed());
    // The list ends at the first ")" after the "(" or, without one, at the end.
    qsizetype close = t.indexOf(u')', open + 1);
    if (close < 0)
        close = t.size();
    qsizetype start = open + 1;
    do {
        qsizetype comma = t.indexOf(u',', start);
        if (comma < 0) {
            // No comma left and the closing parenthesis already behind: the
            // list is over ("(to) go" would otherwise take "go" for ever).
            if (close < start)
                break;
            comma = close;
        }
        visit(t.mid(start, comma - start).trimmed());
        start = comma + 1;
    } while (start < t.size() - 1);
}

} // namespace

QList<QStringView> alternativeViews(QStringView text)
{
    QList<QStringView> alternatives;
    forEachAlternative(text, [&](QStringView a) { alternatives.append(a); });
    return alternatives;
}

QStringList splitAlternatives(const QString &text)
{
    QStringList alternatives;
    forEachAlternative(text, [&](QStringView a) { alternatives.append(a.toString()); });
    return alternatives;
}

bool offersAlternative(const QString &text, const QString &key)
{
    bool found = false;
    forEachAlternative(text, [&](QStringView a) { found = found || a == key; });
    return found;
}

QString withoutTrailingBlanks(const QString &text)
{
    qsizetype n = text.size();
    while (n > 0 && text.at(n - 1) == u' ')
        --n;
    return text.left(n);
}

QString primaryAnswer(const QString &answerSide)
{
    const QString answer = withoutTrailingBlanks(answerSide);
    qsizetype bracket = answer.indexOf(u'(');
    if (bracket < 0)
        bracket = answer.indexOf(u'[');
    if (bracket < 0)
        return answer;
    const QString head = headBefore(answer, bracket);
    // Nothing before the bracket ("(to) go", "[AmE] apartment"): the answer is
    // the text as the table holds it, never an empty text.
    return head.trimmed().isEmpty() ? answer.trimmed() : head;
}

QString withoutNotes(const QString &text)
{
    QString kept;
    QChar closing;
    for (const QChar c : text) {
        if (!closing.isNull()) {
            if (c == closing)
                closing = QChar();
            continue;
        }
        if (c == u'(' || c == u'[') {
            closing = c == u'(' ? u')' : u']';
            kept += u' ';
            continue;
        }
        kept += c;
    }
    return kept.simplified();
}

namespace {

QString withoutBrackets(QString text)
{
    for (const QChar bracket : {u'(', u')', u'[', u']'})
        text.replace(bracket, u' ');
    return text.simplified();
}

} // namespace

QString spokenText(const QString &englishSide)
{
    const QStringList own = splitAlternatives(englishSide);
    const QString answer =
        own.size() > 1 && !own.first().isEmpty() ? own.first() : primaryAnswer(englishSide);
    return heardForm(answer);
}

QString heardForm(const QString &answer)
{
    const QString heard = withoutNotes(answer);
    return heard.isEmpty() ? withoutBrackets(answer) : heard;
}

QString synonymKey(const QString &questionSide)
{
    const QString key = questionSide.trimmed();
    const qsizetype open = key.indexOf(u'(');
    return open < 0 ? key : headBefore(key, open);
}

QString entryLine(const VocabularyEntry &entry)
{
    return u"(Lez."_s + entry.lesson.left(2).trimmed() + u")   "_s + entry.english + u" = "_s +
           entry.other;
}
