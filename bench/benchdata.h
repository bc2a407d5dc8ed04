#pragma once

#include <QByteArray>

// A vocabulary file of the given number of entries, as the program writes it
// (Windows-1252, CR LF): a language line, the header line and entries spread
// over all 20 lessons, some marked critical, some with a note in brackets or
// alternatives after commas, accented letters and the euro sign, and English
// texts that repeat so that synonyms exist.
QByteArray generateVocabularyBytes(int entries = 32767);
