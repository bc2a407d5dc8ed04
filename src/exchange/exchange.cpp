/*
 * Routes vocabulary files in and out by their extension. formatForPath picks the format and
 * canImport/canExport decide whether it may be read or written. readSourceFile sends .eng files to
 * the vocabulary file reader and the raw bytes of other files to the CSV or KVTML reader.
 * exportVocabulary builds the bytes of the chosen format and hands them to writeFileSafely.
 * convertVocabularyFiles chains read, import rules and export without any dialog. Errors travel as
 * Italian strings, and an empty string means success.
 */
#include "exchange.h"

#include "csvformat.h"
#include "data/vocabularyfile.h"
#include "kvtmlformat.h"

#include <QFileInfo>
#include <QTextStream>

#include <limits>

namespace {

// The Italian reason of a line the vocabulary file reader left out.
QString rejectedLineReason(const RejectedLine &line)
{
    // Each reader reason maps to one Italian message; Form appends the detail formFault gives for
    // that line. The empty return after the switch is reached only for a value outside these four.
    switch (line.reason) {
    case RejectedLine::Reason::Brackets:
        return QStringLiteral("Errore nell'uso delle parentesi");
    case RejectedLine::Reason::Lesson:
        return QStringLiteral("Nr Lezione fuori dai limiti");
    case RejectedLine::Reason::Form:
        return QStringLiteral("Testo che, sistemate parentesi e virgole, ") + formFault(line);
    case RejectedLine::Reason::Characters:
        return QStringLiteral("Carattere non ammesso nel vocabolario: ") + line.character;
    }
    return {};
}

SourceRows vocabularySourceRows(const QString &path)
{
    SourceRows source;
    const ReadResult read = readVocabularyFile(path);
    // On a read failure only `error` is set; no rows, country code or truncation flag are filled
    // in.
    if (!read.ok) {
        source.error = read.error;
        return source;
    }
    // The reader's refusals keep their place among the rows, in line order.
    const VocabularyFileContents &c = read.contents;
    source.countryCode = c.countryCode;
    source.truncated = c.truncated;
    source.rows.reserve(c.entries.size() + c.rejected.size());
    // The lambda captures `next` by reference, so successive calls continue where the last one
    // stopped and each entry is appended exactly once.
    qsizetype next = 0; // the next entry; the refused lines go between, in line order
    auto appendEntriesBefore = [&](int lineNumber) {
        // entryLines is read at the same index as entries, so it must hold one line number per
        // entry.
        for (; next < c.entries.size() && c.entryLines.at(next) < lineNumber; ++next) {
            const VocabularyEntry &e = c.entries.at(next);
            // The empty last field means no format problem; the texts are still judged later by
            // applyImportRules, like rows from any other format.
            source.rows.append({c.entryLines.at(next), e.lesson, e.mark, e.english, e.other, {}});
        }
    };
    for (const RejectedLine &r : c.rejected) {
        appendEntriesBefore(r.lineNumber);
        SourceRow row;
        row.lineNumber = r.lineNumber;
        // A non-empty problem makes applyImportRules refuse the row with this reason under its own
        // line number.
        row.problem = rejectedLineReason(r);
        source.rows.append(std::move(row));
    }
    // The largest int is above any line number, so this call flushes the entries after the last
    // refused line, or all entries when none were refused.
    appendEntriesBefore(std::numeric_limits<int>::max());
    return source;
}

} // namespace

ExchangeFormat formatForPath(const QString &path)
{
    // suffix() is the text after the last dot, lowered, so "Parole.CSV" and "x.tar.csv" both give
    // Csv; a name without a dot gives Unknown.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"eng")
        return ExchangeFormat::Vocabulary;
    if (suffix == u"csv")
        return ExchangeFormat::Csv;
    if (suffix == u"tsv")
        return ExchangeFormat::Tsv;
    if (suffix == u"kvtml")
        return ExchangeFormat::Kvtml;
    if (suffix == u"txt")
        return ExchangeFormat::AnkiNotes;
    return ExchangeFormat::Unknown;
}

bool canImport(ExchangeFormat format)
{
    // AnkiNotes (.txt) can be written but not read back.
    return format != ExchangeFormat::Unknown && format != ExchangeFormat::AnkiNotes;
}

bool canExport(ExchangeFormat format)
{
    return format != ExchangeFormat::Unknown;
}

QStringList importFilters()
{
    return {QStringLiteral("Vocaboli da importare (*.csv *.tsv *.kvtml *.eng)"),
            QStringLiteral("CSV (*.csv)"), QStringLiteral("TSV (*.tsv)"),
            QStringLiteral("KVTML (*.kvtml)"), QStringLiteral("Files eng (*.eng)")};
}

QStringList exportFilters()
{
    return {QStringLiteral("CSV (*.csv)"), QStringLiteral("TSV (*.tsv)"),
            QStringLiteral("KVTML (*.kvtml)"), QStringLiteral("Anki, testo semplice (*.txt)"),
            QStringLiteral("Files eng (*.eng)")};
}

SourceRows readSourceFile(const QString &path)
{
    const ExchangeFormat format = formatForPath(path);
    SourceRows source;
    if (!canImport(format)) {
        source.error = QStringLiteral("Non si possono importare file di questo tipo: %1 (si "
                                      "importano .csv, .tsv, .kvtml ed .eng)")
                           .arg(QFileInfo(path).fileName());
        return source;
    }
    // The .eng reader opens the path itself, so the size-limited byte read below applies only to
    // the other formats.
    if (format == ExchangeFormat::Vocabulary)
        return vocabularySourceRows(path);

    // sourceFileError turns the read result into a message, empty when the bytes were read within
    // MaxVocabularyFileBytes.
    const FileReadResult file = readRegularFile(path, MaxVocabularyFileBytes);
    source.error = sourceFileError(path, file);
    if (!source.error.isEmpty())
        return source;
    const QByteArray &bytes = file.bytes;
    if (format == ExchangeFormat::Kvtml)
        return kvtmlSourceRows(bytes);
    // A .tsv file forces the tab; the null QChar lets csvSourceRows detect the separator of a
    // .csv.
    return csvSourceRows(bytes, format == ExchangeFormat::Tsv ? QChar(u'\t') : QChar());
}

QString writeFileSafely(const QString &path, const QByteArray &bytes)
{
    QString reason;
    if (!replaceFileContents(path, bytes, &reason))
        return QStringLiteral("Impossibile salvare il file %1: %2").arg(path, reason);
    return {};
}

QString exportVocabulary(const QString &path, const QList<VocabularyEntry> &entries,
                         int countryCode)
{
    switch (formatForPath(path)) {
    case ExchangeFormat::Unknown:
        break;
    case ExchangeFormat::Vocabulary: {
        // For .eng the whole export is refused, before anything is written, when any entry cannot
        // be represented in that file.
        const QString unwritable = unwritableEntryError(entries);
        if (!unwritable.isEmpty())
            return unwritable;
        return writeFileSafely(path, vocabularyFileBytes(entries, countryCode));
    }
    case ExchangeFormat::Csv:
        return writeFileSafely(path, csvBytes(entries, u','));
    case ExchangeFormat::Tsv:
        return writeFileSafely(path, csvBytes(entries, u'\t'));
    case ExchangeFormat::Kvtml:
        return writeFileSafely(path, kvtmlBytes(entries, countryCode));
    case ExchangeFormat::AnkiNotes:
        return writeFileSafely(path, ankiNotesBytes(entries));
    }
    // The switch has no default, so only the Unknown case falls through to this message.
    return QStringLiteral("Non si possono esportare file di questo tipo: %1 (si esportano "
                          ".csv, .tsv, .kvtml, .txt ed .eng)")
        .arg(QFileInfo(path).fileName());
}

int convertVocabularyFiles(const QString &in, const QString &out, QTextStream &err)
{
    // Both extensions are checked before any file is touched; exit code 2 means a format that
    // cannot be used at all.
    if (!canImport(formatForPath(in)) || !canExport(formatForPath(out))) {
        err << QStringLiteral("Conversione impossibile: si legge da .eng, .csv, .tsv o .kvtml "
                              "e si scrive in .eng, .csv, .tsv, .kvtml o .txt")
            << Qt::endl;
        return 2;
    }
    const SourceRows source = readSourceFile(in);
    if (!source.error.isEmpty()) {
        err << source.error << Qt::endl;
        return 1;
    }
    // Zero rows in the table gives the whole row cap as room, and rows without a lesson go to
    // FirstLesson.
    const ImportResult result = applyImportRules(source, 0, FirstLesson);
    err << importSummary(result) << Qt::endl;
    for (const RefusedLine &line : result.refused)
        err << refusedLineText(line) << Qt::endl;
    // The country code read from the input file is kept; when the file names none, 1 is used.
    // Refused rows do not change the exit code, only a write failure does.
    const QString error = exportVocabulary(out, result.entries, source.countryCode.value_or(1));
    if (!error.isEmpty()) {
        err << error << Qt::endl;
        return 1;
    }
    return 0;
}
