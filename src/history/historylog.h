#pragma once

#include "data/appstate.h"
#include "data/vocabularytable.h"
#include "platform/fileio.h"

#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>

class DesktopInterface;

// The history log: one line per closed test window, kept beside the
// vocabulary file, nine fields separated by ";", Windows-1252 with CR LF.
// Fields: date; start time; end time; rows; critical rows; lessons; answers
// done; points; critical entries of the selection.
using HistoryRecord = std::array<QString, 9>;

// The vocabulary path without its last four characters, then ".log".
QString historyLogPath(const QString &vocabularyPath);

// The time-of-day text of the regional settings (QLocale()): the long time
// format without its time zone, so "09:12:05" for Italian.
QString historyTimeText(const QTime &time);
// The short date text of the regional settings (QLocale()), with the whole year.
QString historyDateText(const QDate &date);
// The formats behind the two texts above, for the given regional settings.
QString historyTimeFormat(const QLocale &locale);
QString historyDateFormat(const QLocale &locale);

// The lesson field of a history line: " 3 7" for the lessons chosen singly
// (flag 2), " TUTTE" when there is none.
QString historyLessonField(const std::array<int, 21> &lessonFlags);

// The nine fields of a history line for the state at the moment `now`.
QString historyLine(const AppState &state, const VocabularyTable &table, const QDateTime &now);

// Appends the lines, each followed by CR LF, to the log at logPath, creating it
// when missing; a last line left without its CR LF is ended first. Either all
// the lines are written or the log stays exactly as it was: on failure returns
// false and puts the system's reason in *reason. `write` as for appendToFile.
bool appendHistoryLine(const QString &logPath, const QStringList &lines, QString *reason = nullptr,
                       const SystemWrite &write = {});

// Splits a log line at its first eight ";"; fields are taken as they stand.
// A line with fewer separators has its missing fields empty.
HistoryRecord splitHistoryLine(QStringView line);
// The same fields as views into the line, without copying them.
using HistoryFields = std::array<QStringView, 9>;
HistoryFields historyFields(QStringView line);

// The lines of a log's text that are not empty, without their line ends: a
// line ends at LF, and a CR before it is dropped.
QList<QStringView> historyLines(QStringView text);

// The whole log at logPath, decoded, creating it empty when missing. On a
// failure *error tells the reason and what was read so far is returned.
QString readHistoryText(const QString &logPath, QString *error);

struct HistoryReadResult
{
    QList<HistoryRecord> records; // oldest first; empty lines are skipped
    QString error;                // empty when the whole log was read
};
// Reads the log at logPath, creating it empty when missing. On a failure the
// records read so far are kept and error tells the reason.
HistoryReadResult readHistoryFile(const QString &logPath);

// What the history view shows: the log of the vocabulary in use (none while it
// has no file name) followed by the lines not yet written to a log.
HistoryReadResult loadHistory(const AppState &state);

// The box text of a log that cannot be written or read.
QString historyWriteFailureText(const QString &logPath, const QString &reason);
QString historyReadFailureText(const QString &logPath, const QString &reason);

// Called by a test window when it closes. Does nothing when state.doneCount == 0; otherwise builds
// the nine-field line (date and time from desktop.now()) and appends it to the log of
// state.currentFilePath, or keeps it in state.pendingHistoryLines when the vocabulary has no file
// name yet. Lines kept from before go first, so the log stays in order. A write failure is shown
// in a critical box and the new line joins the kept ones, to be written by the next append that
// succeeds. Returns true when the line was written or kept for a vocabulary without a name.
bool recordHistoryLine(AppState &state, const VocabularyTable &table, DesktopInterface &desktop);

// Called by Save right after the vocabulary was written to state.currentFilePath: appends the
// pending lines to its log and empties the list (reports a failure like recordHistoryLine and
// keeps the lines).
void flushPendingHistory(AppState &state, DesktopInterface &desktop);
