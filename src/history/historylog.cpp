/*
 * Writes, reads and formats the history log, a Windows-1252 text file named after the vocabulary
 * file. recordHistoryLine builds a line with historyLine and appends it through writeToLog and
 * appendHistoryLine. While the vocabulary has no path, the line is kept in
 * state.pendingHistoryLines instead, and flushPendingHistory writes those kept lines once a path
 * exists. Reading goes through readHistoryText, historyLines and splitHistoryLine, and loadHistory
 * adds the pending lines after the file's lines. The same date and time format helpers serve both
 * for writing the lines and for reading them back elsewhere.
 */
#include "historylog.h"

#include "platform/desktop.h"
#include "platform/fileio.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QStringDecoder>
#include <QStringEncoder>

namespace {

// This one encoding is used both for encoding the lines that are appended and for decoding the
// whole log.
const char *const Codec = "windows-1252";

// Removes the time-zone letters (unquoted "t") from a QLocale time format.
QString withoutTimeZone(const QString &format)
{
    // A quote toggles the quoted state and is itself kept. Letters inside quotes pass unchanged,
    // and simplified() closes the gap left by a removed zone letter. E.g. "HH:mm:ss t" becomes
    // "HH:mm:ss".
    QString out;
    bool quoted = false;
    for (const QChar c : format) {
        if (c == u'\'')
            quoted = !quoted;
        if (!quoted && c == u't')
            continue;
        out.append(c);
    }
    return out.simplified();
}

} // namespace

QString historyLessonField(const std::array<int, 21> &lessonFlags)
{
    QString field;
    // Index 0 of the flags is never read. Each listed lesson number gets a leading blank, so a
    // non-empty field always starts with a blank.
    for (int lesson = 1; lesson <= 20; ++lesson) {
        if (lessonFlags[size_t(lesson)] == 2)
            field += u' ' + QString::number(lesson);
    }
    return field.isEmpty() ? QStringLiteral(" TUTTE") : field;
}

QString historyLogPath(const QString &vocabularyPath)
{
    // The max keeps a path shorter than four characters from giving a negative count. E.g. "abc"
    // becomes just ".log".
    return vocabularyPath.left(std::max<qsizetype>(0, vocabularyPath.size() - 4)) +
           QStringLiteral(".log");
}

QString historyTimeFormat(const QLocale &locale)
{
    return withoutTimeZone(locale.timeFormat(QLocale::LongFormat));
}

QString historyDateFormat(const QLocale &locale)
{
    // The short date of the system with the whole year: "03/10/2011", not "03/10/11".
    QString format = locale.dateFormat(QLocale::ShortFormat);
    // A format that already holds yyyy is left alone; otherwise each yy becomes yyyy, e.g.
    // "dd/MM/yy" gives "dd/MM/yyyy".
    if (!format.contains(u"yyyy"))
        format.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    return format;
}

QString historyTimeText(const QTime &time)
{
    // A default QLocale follows the system's regional settings, so the text written into a log
    // changes with those settings.
    const QLocale locale;
    return locale.toString(time, historyTimeFormat(locale));
}

QString historyDateText(const QDate &date)
{
    const QLocale locale;
    return locale.toString(date, historyDateFormat(locale));
}

QString historyLine(const AppState &state, const VocabularyTable &table, const QDateTime &now)
{
    // The field order is the one HistoryRecord reads back. The last field is
    // state.selectedCritical minus state.netCleared.
    const QStringList fields{historyDateText(now.date()),
                             historyTimeText(state.testStartTime),
                             historyTimeText(now.time()),
                             QString::number(table.count()),
                             QString::number(table.criticalIndex().size()),
                             historyLessonField(state.lessonFlags),
                             QString::number(state.doneCount),
                             QString::number(state.points),
                             QString::number(state.selectedCritical - state.netCleared)};
    return fields.join(u';');
}

namespace {
// What a log must get before a new line so that the line starts a line of its
// own: nothing, or the end of a last line that lacks it.
QByteArray endOfLastLine(const QString &logPath)
{
    // A log that cannot be opened, or is empty, needs no line end. A last byte of LF needs
    // nothing, a lone CR needs only LF, and any other last byte needs a full CR LF.
    QFile file(logPath);
    if (!file.open(QIODevice::ReadOnly) || file.size() == 0 || !file.seek(file.size() - 1))
        return {};
    char last = 0;
    if (!file.getChar(&last) || last == '\n')
        return {};
    return last == '\r' ? QByteArray("\n") : QByteArray("\r\n");
}
} // namespace

bool appendHistoryLine(const QString &logPath, const QStringList &lines, QString *reason,
                       const SystemWrite &write)
{
    // Only the line texts go through the encoder, while the line ends are plain bytes. Everything
    // is gathered into one buffer and handed to appendToFile in a single call.
    QStringEncoder encoder(Codec);
    QByteArray bytes = endOfLastLine(logPath);
    for (const QString &line : lines) {
        bytes += encoder.encode(line);
        bytes += "\r\n";
    }
    return appendToFile(logPath, bytes, reason, write);
}

HistoryFields historyFields(QStringView line)
{
    HistoryFields fields;
    qsizetype start = 0;
    for (size_t field = 0; field < 8; ++field) {
        // Only the first eight separators split the line, so any later ";" stays inside field 8.
        // E.g. "a;b" fills fields 0 and 1 and leaves fields 2 to 8 empty.
        const qsizetype sep = line.indexOf(u';', start);
        if (sep < 0) {
            fields[field] = line.sliced(start);
            return fields;
        }
        fields[field] = line.sliced(start, sep - start);
        start = sep + 1;
    }
    fields[8] = line.sliced(start);
    return fields;
}

HistoryRecord splitHistoryLine(QStringView line)
{
    const HistoryFields fields = historyFields(line);
    HistoryRecord record;
    // Each view is copied into its own QString, so the record stays valid after the source text is
    // gone.
    for (size_t field = 0; field < record.size(); ++field)
        record[field] = fields[field].toString();
    return record;
}

QList<QStringView> historyLines(QStringView text)
{
    QList<QStringView> lines;
    // Splitting at LF and chopping one trailing CR reads both CR LF and LF logs; a CR elsewhere in
    // a line stays in it.
    for (QStringView line : text.split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (!line.isEmpty())
            lines.append(line);
    }
    return lines;
}

QString readHistoryText(const QString &logPath, QString *error)
{
    QFile file(logPath);
    // A missing log is created empty.
    if (!file.exists() && file.open(QIODevice::WriteOnly | QIODevice::Append))
        file.close();
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return {};
    }
    const QByteArray bytes = file.readAll();
    // After a read error, the bytes read so far are still decoded and returned.
    if (file.error() != QFileDevice::NoError)
        *error = file.errorString();

    QStringDecoder decoder(Codec);
    return decoder.decode(bytes);
}

HistoryReadResult readHistoryFile(const QString &logPath)
{
    HistoryReadResult result;
    const QString text = readHistoryText(logPath, &result.error);
    for (const QStringView line : historyLines(text))
        result.records.append(splitHistoryLine(line));
    return result;
}

HistoryReadResult loadHistory(const AppState &state)
{
    HistoryReadResult result;
    // Without a vocabulary path, no file is read and only the pending lines are shown.
    if (!state.currentFilePath.isEmpty())
        result = readHistoryFile(historyLogPath(state.currentFilePath));
    // The pending lines are newer than any line in the file, so they are appended after the file's
    // records.
    for (const QString &line : state.pendingHistoryLines)
        result.records.append(splitHistoryLine(line));
    return result;
}

QString historyWriteFailureText(const QString &logPath, const QString &reason)
{
    return QStringLiteral("Impossibile scrivere la storia delle prove: %1: %2")
        .arg(QDir::toNativeSeparators(logPath), reason);
}

QString historyReadFailureText(const QString &logPath, const QString &reason)
{
    return QStringLiteral("Impossibile leggere la storia delle prove: %1: %2")
        .arg(QDir::toNativeSeparators(logPath), reason);
}

namespace {
// Appends lines to the log of the vocabulary; on success the pending lines are
// written too. A failure is shown and the pending lines stay.
bool writeToLog(AppState &state, const QStringList &lines, DesktopInterface &desktop)
{
    const QString logPath = historyLogPath(state.currentFilePath);
    QString reason;
    if (!appendHistoryLine(logPath, lines, &reason)) {
        desktop.message(historyWriteFailureText(logPath, reason), {}, DesktopInterface::Buttons::Ok,
                        DesktopInterface::Icon::Critical);
        return false;
    }
    // Every pending line is cleared, because both callers include all of them in lines.
    state.pendingHistoryLines.clear();
    return true;
}
} // namespace

bool recordHistoryLine(AppState &state, const VocabularyTable &table, DesktopInterface &desktop)
{
    // A test window closed with no answers leaves no line, and this counts as success.
    if (state.doneCount == 0)
        return true;
    const QString line = historyLine(state, table, desktop.now());
    if (state.currentFilePath.isEmpty()) {
        state.pendingHistoryLines.append(line);
        return true;
    }
    // Lines kept from before go first, so the log stays in order.
    if (writeToLog(state, state.pendingHistoryLines + QStringList{line}, desktop))
        return true;
    // Kept for the next append that succeeds.
    state.pendingHistoryLines.append(line);
    // false tells the caller that the new line was not written yet; it is kept for later.
    return false;
}

void flushPendingHistory(AppState &state, DesktopInterface &desktop)
{
    // There is nothing to write, or still no vocabulary path for the log to sit beside.
    if (state.pendingHistoryLines.isEmpty() || state.currentFilePath.isEmpty())
        return;
    // The result is not needed here, because writeToLog has already shown any failure and kept the
    // lines.
    writeToLog(state, state.pendingHistoryLines, desktop);
}
