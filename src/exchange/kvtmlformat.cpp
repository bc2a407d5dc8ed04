/*
 * Reads and writes KVTML 2 vocabulary XML. kvtmlSourceRows runs a KvtmlParser that streams once
 * through the document and stores identifiers, entries with their texts keyed by translation id,
 * lesson numbers by entry id and the ids in the critical box. Because these sections may come in
 * any order, parse joins them only at the end: it picks the English and the user's identifiers and
 * builds one SourceRow per entry. kvtmlBytes writes the reverse, with identifiers "0" and "1",
 * entries numbered by list index, one lesson container per lesson number and a critical box when
 * needed.
 */
#include "kvtmlformat.h"

#include <QHash>
#include <QSet>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <array>

namespace {

// Read from an identifier element's id attribute and its name and locale children; a missing child
// leaves its field empty.
struct Identifier
{
    QString id;
    QString name;
    QString locale;
};

// One row of the table used both to write the user's identifier and to map a locale back to a
// country code.
struct LanguageNames
{
    int countryCode;
    const char16_t *locale;
    const char16_t *name;
};

// The user's languages by CountryCode; 0 ("other") has no locale.
constexpr std::array<LanguageNames, 5> languages = {{
    {0, u"", u"Mia lingua"},
    {1, u"it", u"Italiano"},
    {2, u"fr", u"Français"},
    {3, u"de", u"Deutsch"},
    {4, u"es", u"Español"},
}};

// Case and surrounding blanks are ignored: "EN-us " becomes "en-us" and matches by its "en-"
// prefix, as a name "Inglese" matches by name.
bool isEnglish(const Identifier &identifier)
{
    const QString locale = identifier.locale.trimmed().toLower();
    const QString name = identifier.name.trimmed().toLower();
    return locale == u"en" || locale.startsWith(u"en_") || locale.startsWith(u"en-") ||
           name == u"english" || name == u"inglese";
}

// Only the first two letters count: "fr_CA" gives "fr" and so 2. An empty or unknown locale gives
// 0, since row 0 is skipped.
int countryForLocale(const QString &locale)
{
    const QString language = locale.trimmed().toLower().left(2);
    for (const LanguageNames &l : languages)
        if (l.countryCode != 0 && language == QStringView(l.locale))
            return l.countryCode;
    return 0;
}

// The texts of one entry element, with the line of its start tag for refusal messages.
struct ParsedEntry
{
    int lineNumber = 0;
    QString id;
    QHash<QString, QString> texts; // translation id -> text
};

// Each read method consumes the element the reader stands on up to its end tag, so the caller's
// readNextStartElement loop resumes at the next sibling.
class KvtmlParser
{
public:
    explicit KvtmlParser(const QByteArray &bytes) : m_xml(bytes) {}

    SourceRows parse();

private:
    void readIdentifiers();
    void readEntries();
    void readTranslation(ParsedEntry &entry);
    void readLessonContainer();
    void readBoxContainer();
    QString readName();

    QXmlStreamReader m_xml;
    QList<Identifier> m_identifiers;
    QList<ParsedEntry> m_entries;
    QHash<QString, int> m_lessonOf; // entry id -> lesson number, the first container wins
    QSet<QString> m_critical;
    // Counts lesson containers in the order their start tags are read, nested ones included;
    // m_folded is set once it passes LastLesson.
    int m_containers = 0;
    bool m_folded = false;
};

SourceRows KvtmlParser::parse()
{
    SourceRows source;
    // The first element must be kvtml; if the XML failed before it, the reader's error and line
    // are reported, otherwise the file is just not KVTML.
    if (!m_xml.readNextStartElement() || m_xml.name() != u"kvtml") {
        source.error = m_xml.hasError()
                           ? QStringLiteral("Il file non è un XML valido (riga %1): %2")
                                 .arg(m_xml.lineNumber())
                                 .arg(m_xml.errorString())
                           : QStringLiteral("Il file non è un vocabolario KVTML");
        return source;
    }
    const QString version = m_xml.attributes().value(QLatin1String("version")).toString();
    // A missing version is accepted; "2.0" passes, while "1.0" is refused with its version named.
    if (!version.isEmpty() && !version.startsWith(u"2")) {
        source.error =
            QStringLiteral("Il file è un vocabolario KVTML %1: si leggono solo i KVTML 2.0")
                .arg(version);
        return source;
    }
    while (m_xml.readNextStartElement()) {
        if (m_xml.name() == u"identifiers") {
            readIdentifiers();
        } else if (m_xml.name() == u"entries") {
            readEntries();
        } else if (m_xml.name() == u"lessons") {
            // Only direct container children start a lesson; readLessonContainer itself recurses
            // into nested ones.
            while (m_xml.readNextStartElement()) {
                if (m_xml.name() == u"container")
                    readLessonContainer();
                else
                    m_xml.skipCurrentElement();
            }
        } else if (m_xml.name() == u"leitnerboxes") {
            while (m_xml.readNextStartElement()) {
                if (m_xml.name() == u"container")
                    readBoxContainer();
                else
                    m_xml.skipCurrentElement();
            }
        } else {
            m_xml.skipCurrentElement();
        }
    }
    // readNextStartElement also returns false on a parse error, which ends the loops early, so a
    // malformed file is refused here rather than imported in part.
    if (m_xml.hasError()) {
        source.error = QStringLiteral("Il file KVTML non è valido (riga %1): %2")
                           .arg(m_xml.lineNumber())
                           .arg(m_xml.errorString());
        return source;
    }

    // Which translation is English and which the user's language.
    QString englishId = QStringLiteral("0");
    QString otherId = QStringLiteral("1");
    // With English found, the user's side is the first identifier with another id; its locale may
    // give country 0 when it is unknown.
    const auto english = std::find_if(m_identifiers.cbegin(), m_identifiers.cend(), isEnglish);
    if (english != m_identifiers.cend()) {
        englishId = english->id;
        const auto other = std::find_if(m_identifiers.cbegin(), m_identifiers.cend(),
                                        [&](const Identifier &i) { return i.id != englishId; });
        if (other != m_identifiers.cend()) {
            otherId = other->id;
            source.countryCode = countryForLocale(other->locale);
        }
    } else if (m_identifiers.size() >= 2) {
        englishId = m_identifiers.at(0).id;
        otherId = m_identifiers.at(1).id;
        source.countryCode = countryForLocale(m_identifiers.at(1).locale);
    }

    source.lessonsFolded = m_folded;
    source.rows.reserve(m_entries.size());
    for (const ParsedEntry &e : m_entries) {
        SourceRow row;
        row.lineNumber = e.lineNumber;
        // A missing translation gives an empty text, which the editor's checks then judge.
        row.english = e.texts.value(englishId);
        row.other = e.texts.value(otherId);
        // An entry in no lesson container gets 0, so its lesson stays empty and is later asked for
        // or defaulted.
        const int lesson = m_lessonOf.value(e.id, 0);
        if (lesson > 0)
            row.lesson = QString::number(lesson);
        if (m_critical.contains(e.id))
            row.mark = QStringLiteral("c");
        source.rows.append(std::move(row));
    }
    return source;
}

void KvtmlParser::readIdentifiers()
{
    while (m_xml.readNextStartElement()) {
        if (m_xml.name() != u"identifier") {
            m_xml.skipCurrentElement();
            continue;
        }
        Identifier identifier;
        identifier.id = m_xml.attributes().value(QLatin1String("id")).toString();
        // This inner loop ends at the identifier's end tag; the identifier is kept even without
        // name or locale.
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() == u"name")
                identifier.name = m_xml.readElementText(QXmlStreamReader::SkipChildElements);
            else if (m_xml.name() == u"locale")
                identifier.locale = m_xml.readElementText(QXmlStreamReader::SkipChildElements);
            else
                m_xml.skipCurrentElement();
        }
        m_identifiers.append(identifier);
    }
}

void KvtmlParser::readEntries()
{
    while (m_xml.readNextStartElement()) {
        if (m_xml.name() != u"entry") {
            m_xml.skipCurrentElement();
            continue;
        }
        ParsedEntry entry;
        // The line is taken at the start tag, so refused rows point to the entry element.
        entry.lineNumber = int(m_xml.lineNumber());
        entry.id = m_xml.attributes().value(QLatin1String("id")).toString();
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() == u"translation")
                readTranslation(entry);
            else
                m_xml.skipCurrentElement();
        }
        m_entries.append(std::move(entry));
    }
}

// Only the first text element for a translation id is kept, even when a later translation repeats
// the same id.
void KvtmlParser::readTranslation(ParsedEntry &entry)
{
    const QString id = m_xml.attributes().value(QLatin1String("id")).toString();
    while (m_xml.readNextStartElement()) {
        if (m_xml.name() == u"text" && !entry.texts.contains(id))
            entry.texts.insert(id, m_xml.readElementText(QXmlStreamReader::SkipChildElements));
        else
            m_xml.skipCurrentElement();
    }
}

void KvtmlParser::readLessonContainer()
{
    // Example: the 22nd container read gets lesson 20 and sets m_folded, so lessons past
    // LastLesson are all folded into lesson 20.
    const int number = std::min(++m_containers, LastLesson);
    if (m_containers > LastLesson)
        m_folded = true;
    while (m_xml.readNextStartElement()) {
        if (m_xml.name() == u"entry") {
            const QString id = m_xml.attributes().value(QLatin1String("id")).toString();
            // An entry listed in several containers keeps the lesson of the first one in which its
            // reference is read.
            if (!m_lessonOf.contains(id))
                m_lessonOf.insert(id, number);
            m_xml.skipCurrentElement();
        } else if (m_xml.name() == u"container") {
            readLessonContainer();
        } else {
            m_xml.skipCurrentElement();
        }
    }
}

// Collects the whole box before judging it, so the name may come after its entries; nested boxes
// are judged by their own names.
void KvtmlParser::readBoxContainer()
{
    QString name;
    QStringList ids;
    while (m_xml.readNextStartElement()) {
        if (m_xml.name() == u"name") {
            name = m_xml.readElementText(QXmlStreamReader::SkipChildElements);
        } else if (m_xml.name() == u"entry") {
            ids.append(m_xml.attributes().value(QLatin1String("id")).toString());
            m_xml.skipCurrentElement();
        } else if (m_xml.name() == u"container") {
            readBoxContainer();
        } else {
            m_xml.skipCurrentElement();
        }
    }
    // Only a box whose trimmed name equals criticalBoxName marks its entries, which the parse then
    // gives the mark "c".
    if (name.trimmed() == criticalBoxName)
        for (const QString &id : std::as_const(ids))
            m_critical.insert(id);
}

} // namespace

SourceRows kvtmlSourceRows(const QByteArray &bytes)
{
    return KvtmlParser(bytes).parse();
}

QByteArray kvtmlBytes(const QList<VocabularyEntry> &entries, int countryCode)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(1);
    xml.writeStartDocument();
    xml.writeDTD(QStringLiteral(
        "<!DOCTYPE kvtml PUBLIC \"kvtml2.dtd\" \"http://edu.kde.org/kvtml/kvtml2.dtd\">"));
    xml.writeStartElement(QStringLiteral("kvtml"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("2.0"));

    xml.writeStartElement(QStringLiteral("information"));
    xml.writeTextElement(QStringLiteral("generator"), QStringLiteral("Parolario"));
    xml.writeTextElement(QStringLiteral("title"), QStringLiteral("Vocabolario"));
    xml.writeEndElement();

    // A country code outside 0..4 falls back to row 0: "Mia lingua" with no locale element, which
    // reads back as country 0.
    const LanguageNames &user =
        languages[countryCode >= 0 && countryCode < int(languages.size()) ? countryCode : 0];
    xml.writeStartElement(QStringLiteral("identifiers"));
    auto identifier = [&](const QString &id, const QString &name, const QString &locale) {
        xml.writeStartElement(QStringLiteral("identifier"));
        xml.writeAttribute(QStringLiteral("id"), id);
        xml.writeTextElement(QStringLiteral("name"), name);
        if (!locale.isEmpty())
            xml.writeTextElement(QStringLiteral("locale"), locale);
        xml.writeEndElement();
    };
    identifier(QStringLiteral("0"), QStringLiteral("English"), QStringLiteral("en"));
    identifier(QStringLiteral("1"), QString::fromUtf16(user.name), QString::fromUtf16(user.locale));
    xml.writeEndElement();

    xml.writeStartElement(QStringLiteral("entries"));
    int highestLesson = 0;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const VocabularyEntry &e = entries.at(i);
        // toInt gives 0 for a lesson that is not a number; such an entry is written but placed in
        // no lesson container.
        highestLesson = std::max(highestLesson, e.lesson.toInt());
        xml.writeStartElement(QStringLiteral("entry"));
        // The list index is the entry id, so the containers below can refer to rows by index.
        xml.writeAttribute(QStringLiteral("id"), QString::number(i));
        for (const auto &[id, text] : {std::pair{u"0", &e.english}, std::pair{u"1", &e.other}}) {
            xml.writeStartElement(QStringLiteral("translation"));
            xml.writeAttribute(QStringLiteral("id"), QString::fromUtf16(id));
            xml.writeTextElement(QStringLiteral("text"), *text);
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();

    // One container per lesson; the entry references list each lesson's rows.
    QList<QList<qsizetype>> lessonRows(highestLesson + 1);
    QList<qsizetype> criticalRows;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const int lesson = entries.at(i).lesson.toInt();
        if (lesson >= 1)
            lessonRows[lesson].append(i);
        if (entries.at(i).isCritical())
            criticalRows.append(i);
    }
    auto container = [&](const QString &name, const QList<qsizetype> &rows, bool inPractice) {
        xml.writeStartElement(QStringLiteral("container"));
        xml.writeTextElement(QStringLiteral("name"), name);
        // Lesson containers are marked as in practice; the critical box is not.
        if (inPractice)
            xml.writeTextElement(QStringLiteral("inpractice"), QStringLiteral("true"));
        for (const qsizetype row : rows) {
            xml.writeEmptyElement(QStringLiteral("entry"));
            xml.writeAttribute(QStringLiteral("id"), QString::number(row));
        }
        xml.writeEndElement();
    };
    xml.writeStartElement(QStringLiteral("lessons"));
    for (int lesson = 1; lesson <= highestLesson; ++lesson)
        container(QStringLiteral("Lezione %1").arg(lesson, 2, 10, QChar(u'0')), lessonRows[lesson],
                  true);
    xml.writeEndElement();
    // The box is written only when some entry is critical; its name is the same criticalBoxName
    // the reader matches to restore the mark.
    if (!criticalRows.isEmpty()) {
        xml.writeStartElement(QStringLiteral("leitnerboxes"));
        container(criticalBoxName, criticalRows, false);
        xml.writeEndElement();
    }

    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}
