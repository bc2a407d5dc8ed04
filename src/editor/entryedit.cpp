#include "entryedit.h"

#include "data/entrysyntax.h"

namespace {

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool tooLong(const VocabularyEntry &e)
{
    return e.lesson.size() > 2 || e.mark.size() > 1 || e.english.size() > MaxEnglishLength ||
           e.other.size() > MaxOtherLength;
}

} // namespace

namespace {
bool isStableText(const QString &text)
{
    return normalizeEntryText(text) == text;
}
} // namespace

CheckedEntry checkWorkArea(const WorkAreaTexts &texts)
{
    CheckedEntry result;
    VocabularyEntry &e = result.entry;
    e.lesson = trimBlanks(texts.lesson).toString();
    e.mark = trimBlanks(texts.mark).toString();
    e.english = trimBlanks(texts.english).toString();
    e.other = trimBlanks(texts.other).toString();
    if (e.lesson.size() == 1)
        e.lesson.prepend(u'0');
    if (e.mark.isEmpty())
        e.mark = QStringLiteral(" ");

    if (tooLong(e)) {
        result.fault = EntryFault::Length;
    } else if (e.lesson.isEmpty() || e.english.isEmpty() || e.other.isEmpty()) {
        result.fault = EntryFault::Missing;
    } else if (!isAsciiDigit(e.lesson.at(0)) || !isAsciiDigit(e.lesson.at(1)) || e.lesson < u"01" ||
               e.lesson > u"20") {
        // Every other part of the program reads the lesson as a number 1..20.
        result.fault = EntryFault::LessonRange;
    } else {
        normalizeEntryTexts(e.english, e.other);
        // A text whose normal form would change again when the saved file is
        // read back (a note in square brackets before a parenthesis) misuses
        // brackets as much as an unclosed one.
        if (checkEntrySyntax(e.english, e.other) > 0 || !isStableText(e.english) ||
            !isStableText(e.other))
            result.fault = EntryFault::Brackets;
        else if (tooLong(e))
            result.fault = EntryFault::Length;
    }
    return result;
}

QString faultMessage(EntryFault fault)
{
    switch (fault) {
    case EntryFault::None:
        break;
    case EntryFault::Length:
        return QStringLiteral("Lunghezza errata in qualche campo");
    case EntryFault::Missing:
        return QStringLiteral("Qualche dato è mancante");
    case EntryFault::LessonRange:
        return QStringLiteral("Nr Lezione fuori dai limiti");
    case EntryFault::Brackets:
        return QStringLiteral("Errore nell'uso delle parentesi");
    }
    return {};
}

QString duplicateQuestion(const VocabularyEntry &existing)
{
    return QStringLiteral("Voce già presente in Lez.= ") + existing.lesson +
           QStringLiteral("\r\n Eng.= ") + existing.english + QStringLiteral("\r\n Oth.= ") +
           existing.other + QStringLiteral("\r\n\r\n Aggiungere egualmente?");
}
