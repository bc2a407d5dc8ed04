#pragma once

#include "data/vocabularyentry.h"

#include <QString>

// The four fields of the editor's work area as the user left them.
struct WorkAreaTexts
{
    QString lesson;
    QString mark;
    QString english;
    QString other;
};

// Why an entry typed in the work area cannot be stored; the checks run in
// this order and the first fault ends them.
enum class EntryFault { None, Length, Missing, LessonRange, Brackets, Characters };

struct CheckedEntry
{
    EntryFault fault = EntryFault::None;
    VocabularyEntry entry; // what the table stores when fault is None
    QString character;     // for Characters: the first such character, as a user reads it
};

// The longest texts the editor stores; both fit the 50 columns of the file.
inline constexpr int MaxEnglishLength = 47;
inline constexpr int MaxOtherLength = 50;

// Trims the four texts, pads a one-digit lesson with "0", turns an empty mark
// into one blank, then checks lengths, missing texts, the lesson range
// ("01".."20", two digits) and the brackets. The two texts are normalised
// until they no longer change, so that the stored form reads back from the
// file as it is; a text that does not settle that way is a bracket fault. The
// lengths are checked once more after the normalisation, which can lengthen
// a text (a blank before a bracket or after a comma). Last, every character
// must be one the vocabulary file can hold (Windows-1252, no control
// characters). The editor admits English texts of 47 characters; an import
// passes the file's own 50.
CheckedEntry checkWorkArea(const WorkAreaTexts &texts, int maxEnglishLength = MaxEnglishLength);

// The box text shown for a fault; empty for EntryFault::None.
QString faultMessage(EntryFault fault);
// The same, naming the character for EntryFault::Characters.
QString faultMessage(const CheckedEntry &checked);

// The question asked when the English text to add is already in row `existing`.
QString duplicateQuestion(const VocabularyEntry &existing);
inline QString duplicateTitle()
{
    return QStringLiteral("DUPLICATO ...");
}
