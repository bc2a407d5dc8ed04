#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

// What the vocabulary file can hold, and how its bytes are recognised.

// True when Windows-1252 has a byte for the character (control characters
// included: the file's own rules decide about those).
bool windows1252CanHold(QChar c);

// 0-based index of the first character of `text` that Windows-1252 has no
// byte for; -1 when none.
qsizetype firstCharacterNotInWindows1252(QStringView text);

// 0-based index of the first character of `text` that the vocabulary file
// cannot keep: one Windows-1252 has no byte for, or a control character (a
// line break or a tab would break the file's fixed columns); -1 when none.
qsizetype firstCharacterNotStorable(QStringView text);

// The character at `index` of `text` as a user reads it: «ə» (U+0259).
QString describeCharacter(QStringView text, qsizetype index);

// True when the bytes are valid UTF-8 and hold at least one multi-byte sequence.
bool isMultiByteUtf8(QByteArrayView bytes);

// Decodes a text file in UTF-8 when it starts with the UTF-8 byte order mark
// (which is dropped) or its bytes are valid UTF-8 with multi-byte sequences;
// with allowUtf16, a file with a UTF-16 byte order mark is decoded as UTF-16;
// every other file is Windows-1252. `decodedAsUnicode` tells which way was
// taken.
QString decodeTextFile(QByteArrayView bytes, bool allowUtf16, bool *decodedAsUnicode = nullptr);
