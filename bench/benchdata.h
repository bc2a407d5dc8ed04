#pragma once

#include "data/vocabularyentry.h"

#include <QByteArray>
#include <QList>

// A history log of the given number of lines, as the program writes it with
// the regional settings in use (QLocale()): tests on consecutive days, several
// a day, lessons chosen in turn, points that now and then fall below zero.
QByteArray generateHistoryLogBytes(int lines = 100000);

// A vocabulary file of the given number of entries, as the program writes it
// (Windows-1252, CR LF): a language line, the header line and entries spread
// over all 20 lessons, some marked critical (or all of them), some with a note
// in brackets or alternatives after commas, accented letters and the euro sign,
// and English texts that repeat so that synonyms exist.
QByteArray generateVocabularyBytes(int entries = 32767, bool allCritical = false);

// The entries of that file, as the reader gives them.
QList<VocabularyEntry> generatedEntries(int entries, bool allCritical = false);
