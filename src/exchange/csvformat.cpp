/*
 * Reads and writes vocabulary entries as delimited text. Reading decodes the bytes, uses a forced
 * separator or detects one from the first ten non-blank records, and splits the text into records
 * that carry their starting line and an unclosed-quote flag. A first record that names at least
 * the English and translation columns becomes a header that maps the columns; without one, columns
 * are taken in the order English, other, lesson, mark. Writing quotes fields only where needed,
 * emits a named header and CRLF lines in UTF-8, or a tab-separated notes text with "#" directive
 * lines and lesson tags.
 */
#include "csvformat.h"

#include "data/textencoding.h"

#include <array>

namespace {

// The order is the priority: when several separators qualify, the first one in this list wins.
constexpr std::array<QChar, 3> separatorsByPriority = {u'\t', u';', u','};
// Detection looks at no more than this many non-blank records.
constexpr int RecordsForDetection = 10;

// The order matters: headerColumns maps English, Other, Lesson and Mark to slots 0 to 3 by
// subtracting one from the enumerator value.
enum class Column { Ignored, English, Other, Lesson, Mark };

Column columnForName(const QString &cell)
{
    // Matching ignores case and surrounding spaces, so " English " and "INGLESE" both give
    // English.
    const QString name = cell.trimmed().toLower();
    if (name == u"inglese" || name == u"english")
        return Column::English;
    if (name == u"italiano" || name == u"traduzione" || name == u"translation")
        return Column::Other;
    if (name == u"lezione" || name == u"lesson")
        return Column::Lesson;
    if (name == u"critico" || name == u"critical")
        return Column::Mark;
    return Column::Ignored;
}

// The column indexes of a header record, or nothing when it is not one.
bool headerColumns(const QStringList &fields, std::array<qsizetype, 4> &columns)
{
    std::array<qsizetype, 4> found = {-1, -1, -1, -1}; // English, other, lesson, mark
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const Column c = columnForName(fields.at(i));
        if (c == Column::Ignored)
            continue;
        // Only the first column with a given name is kept; a second "lesson" column is ignored.
        qsizetype &slot = found[int(c) - 1];
        if (slot < 0)
            slot = i;
    }
    // Lesson and mark may stay at -1, which fieldAt in csvSourceRows turns into an empty string.
    if (found[0] < 0 || found[1] < 0)
        return false;
    // columns is written only on success, so the caller's default order survives a record that is
    // not a header.
    columns = found;
    return true;
}

// Counts of each separator outside quotes in the first records.
struct SeparatorCounts
{
    // For each separator, in priority order, one count for each non-blank record seen.
    std::array<QList<int>, 3> perRecord;
};

SeparatorCounts countSeparators(QStringView text)
{
    SeparatorCounts counts;
    std::array<int, 3> current = {0, 0, 0};
    bool quoted = false;
    bool fieldStart = true;
    bool content = false; // blank lines are no records
    // Records with no character other than line ends are dropped, so blank lines do not break the
    // equal-count test.
    auto endRecord = [&] {
        if (content)
            for (int k = 0; k < 3; ++k)
                counts.perRecord[k].append(current[k]);
        current = {0, 0, 0};
        content = false;
    };
    // Stops as soon as ten records have been counted, without scanning the rest of the text.
    for (qsizetype i = 0; i < text.size() && counts.perRecord[0].size() < RecordsForDetection;
         ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n')
            content = true;
        if (quoted) {
            if (c == u'"') {
                // A doubled quote inside a quoted field is an escaped quote and does not close it.
                if (i + 1 < text.size() && text[i + 1] == u'"')
                    ++i;
                else
                    quoted = false;
            }
            continue;
        }
        // A quote opens a quoted field only at the start of a field; elsewhere it counts as
        // ordinary text.
        if (c == u'"' && fieldStart) {
            quoted = true;
            fieldStart = false;
            continue;
        }
        if (c == u'\r' || c == u'\n') {
            // CRLF ends a single record, not two.
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            endRecord();
            fieldStart = true;
            continue;
        }
        fieldStart = false;
        // After any separator the next character counts as a field start, whichever separator is
        // finally chosen.
        for (int k = 0; k < 3; ++k) {
            if (c == separatorsByPriority[k]) {
                ++current[k];
                fieldStart = true;
            }
        }
    }
    // Counts the last record when the text does not end in a line break.
    endRecord();
    return counts;
}

} // namespace

QChar detectSeparator(QStringView text)
{
    const SeparatorCounts counts = countSeparators(text);
    // First choice is a separator found in every sampled record the same number of times. Example:
    // tab counts 2,1 and comma counts 1,1 give the comma.
    for (int k = 0; k < 3; ++k) {
        const QList<int> &n = counts.perRecord[k];
        if (!n.isEmpty() && n.first() > 0 &&
            std::all_of(n.begin(), n.end(), [&](int count) { return count == n.first(); }))
            return separatorsByPriority[k];
    }
    // Otherwise the first separator present in the first record wins; tab counts 2,1 with
    // semicolon 0 give the tab.
    for (int k = 0; k < 3; ++k)
        if (!counts.perRecord[k].isEmpty() && counts.perRecord[k].first() > 0)
            return separatorsByPriority[k];
    // Used when no separator was seen at all, including empty text.
    return u',';
}

QList<CsvRecord> parseCsv(QStringView text, QChar separator)
{
    QList<CsvRecord> records;
    const qsizetype size = text.size();
    qsizetype i = 0;
    // Counts from 1 and advances on every line end, including those inside quoted fields.
    int line = 1;
    CsvRecord record;
    QString field;
    // Appends the pending field, then drops records whose fields are all blank, except those with
    // an unclosed quote, so that the problem is still reported with its line.
    auto finishRecord = [&] {
        record.fields.append(field);
        field.clear();
        const bool blank = std::all_of(record.fields.cbegin(), record.fields.cend(),
                                       [](const QString &f) { return f.trimmed().isEmpty(); });
        if (!blank || record.unclosedQuote)
            records.append(std::move(record));
        record = CsvRecord();
    };
    while (i < size) {
        // The number of the line where the record starts.
        record.lineNumber = line;
        bool recordEnded = false;
        while (i < size && !recordEnded) {
            // One field.
            if (text[i] == u'"') {
                ++i;
                bool closed = false;
                while (i < size) {
                    const QChar c = text[i++];
                    if (c == u'"') {
                        if (i < size && text[i] == u'"') {
                            field += u'"';
                            ++i;
                        } else {
                            closed = true;
                            break;
                        }
                    } else {
                        // Inside quotes, an LF or a CR not followed by LF advances the line once,
                        // so CRLF counts as one line; the line breaks stay in the field.
                        if (c == u'\n' || (c == u'\r' && (i >= size || text[i] != u'\n')))
                            ++line;
                        field += c;
                    }
                }
                // An unclosed quote has swallowed the rest of the text into this field.
                if (!closed)
                    record.unclosedQuote = true;
            }
            // Unquoted text, or what follows a closing quote, up to the separator.
            while (i < size) {
                qsizetype end = i;
                while (end < size && text[end] != separator && text[end] != u'\r' &&
                       text[end] != u'\n')
                    ++end;
                field += text.sliced(i, end - i);
                i = end;
                // At the end of the text the field stays pending and finishRecord appends it; a
                // trailing separator thus gives a final empty field.
                if (i == size)
                    break;
                const QChar c = text[i];
                // After a separator the inner loop starts again, so the next field may open with a
                // quote.
                if (c == separator) {
                    ++i;
                    record.fields.append(field);
                    field.clear();
                    break;
                }
                if (c == u'\r' || c == u'\n') {
                    ++i;
                    if (c == u'\r' && i < size && text[i] == u'\n')
                        ++i;
                    ++line;
                    recordEnded = true;
                    break;
                }
            }
        }
        finishRecord();
    }
    return records;
}

SourceRows csvSourceRows(const QByteArray &bytes, QChar forcedSeparator)
{
    SourceRows source;
    const QString text = decodeTextFile(bytes, true);
    // A null QChar means no forced separator.
    const QChar separator = forcedSeparator.isNull() ? detectSeparator(text) : forcedSeparator;
    const QList<CsvRecord> records = parseCsv(text, separator);

    // Used when there is no header. csvBytes writes a different order (lesson, mark, English,
    // translation), so its files are read back correctly only through their header names.
    std::array<qsizetype, 4> columns = {0, 1, 2, 3}; // English, other, lesson, mark
    qsizetype first = 0;
    // The first record is a header only if it names both the English and the translation column;
    // otherwise it is read as data.
    if (!records.isEmpty() && headerColumns(records.first().fields, columns))
        first = 1;
    auto fieldAt = [](const QStringList &fields, qsizetype index) {
        // Missing fields read as empty: a record of two fields gives an empty lesson and mark.
        return index >= 0 && index < fields.size() ? fields.at(index) : QString();
    };
    source.rows.reserve(records.size() - first);
    for (qsizetype r = first; r < records.size(); ++r) {
        const CsvRecord &record = records.at(r);
        SourceRow row;
        row.lineNumber = record.lineNumber;
        // A record with an unclosed quote keeps its line number and gets a problem text instead of
        // fields.
        if (record.unclosedQuote) {
            row.problem = QStringLiteral("Virgolette aperte e mai chiuse");
        } else {
            row.english = fieldAt(record.fields, columns[0]);
            row.other = fieldAt(record.fields, columns[1]);
            row.lesson = fieldAt(record.fields, columns[2]);
            row.mark = markFromField(fieldAt(record.fields, columns[3]));
        }
        source.rows.append(std::move(row));
    }
    return source;
}

QString markFromField(const QString &field)
{
    const QString word = field.trimmed().toLower();
    // Yes words become "c" and no words become empty; any other text passes through untrimmed, so
    // "Sì" gives "c" and " x " stays " x ".
    if (word == u"sì" || word == u"si" || word == u"yes" || word == u"vero" || word == u"true")
        return QStringLiteral("c");
    if (word == u"no" || word == u"falso" || word == u"false")
        return QString();
    return field;
}

QString csvField(const QString &text, QChar separator)
{
    // Quotes a field that contains the separator, a quote or a line break, or that starts or ends
    // with a space. Example: say "hi" becomes "say ""hi""".
    const bool quote = text.contains(separator) || text.contains(u'"') || text.contains(u'\r') ||
                       text.contains(u'\n') || text.startsWith(u' ') || text.endsWith(u' ');
    if (!quote)
        return text;
    QString out = text;
    out.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + out + u'"';
}

QByteArray csvBytes(const QList<VocabularyEntry> &entries, QChar separator)
{
    QString text;
    // Reserves about 48 characters for each entry plus one line for the header.
    text.reserve((entries.size() + 1) * 48);
    // All four names are recognised by headerColumns, so csvSourceRows maps these columns by name.
    const QStringList header = {QStringLiteral("lezione"), QStringLiteral("critico"),
                                QStringLiteral("inglese"), QStringLiteral("traduzione")};
    text += header.join(separator);
    text += u"\r\n";
    for (const VocabularyEntry &e : entries) {
        text += csvField(e.lesson, separator);
        text += separator;
        // The mark is written trimmed, so a mark of spaces only gives an empty field.
        text += csvField(e.mark.trimmed(), separator);
        text += separator;
        text += csvField(e.english, separator);
        text += separator;
        text += csvField(e.other, separator);
        text += u"\r\n";
    }
    return text.toUtf8();
}

QByteArray ankiNotesBytes(const QList<VocabularyEntry> &entries)
{
    const QChar tab = u'\t';
    // The directive lines declare a tab separator, no HTML, the three column names and the third
    // column as tags.
    QString text = QStringLiteral("#separator:tab\n"
                                  "#html:false\n"
                                  "#columns:Inglese\tTraduzione\tTags\n"
                                  "#tags column:3\n");
    for (const VocabularyEntry &e : entries) {
        text += csvField(e.english, tab);
        text += tab;
        text += csvField(e.other, tab);
        text += tab;
        // Tags are separated by spaces, for example "lezione::3 critico"; the lesson is not passed
        // through csvField.
        text += QStringLiteral("lezione::") + e.lesson;
        if (e.isCritical())
            text += QStringLiteral(" critico");
        text += u'\n';
    }
    return text.toUtf8();
}
