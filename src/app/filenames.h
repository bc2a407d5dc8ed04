#pragma once

#include <QString>

// The name a vocabulary is saved under: ".eng" is appended unless the last
// four characters already read ".eng" in any case ("lezioni.txt" gives
// "lezioni.txt.eng", "LEZIONI.ENG" stays).
QString withVocabularyExtension(const QString &path);
