/*
 * Decides which characters the vocabulary file can keep, and how a file's bytes become text. The
 * Windows-1252 test accepts ASCII and U+00A0..U+00FF directly, and otherwise looks the character
 * up in the table of bytes 0x80..0x9F. The storability test adds control characters to that, and
 * describeCharacter formats the offending character for messages. decodeTextFile tries a UTF-8
 * byte order mark first, then the UTF-16 marks when allowed, then the strict isMultiByteUtf8 scan,
 * and falls back to Windows-1252.
 */
#include "textencoding.h"

#include <QStringDecoder>

#include <array>

namespace {

// The characters of bytes 0x80..0x9F in Windows-1252 (the rest of the upper
// half, 0xA0..0xFF, is Latin-1 itself); 0 where the byte is undefined.
constexpr std::array<char16_t, 32> upperControlBlock = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// True when bytes begins with every byte of prefix; a shorter input never matches.
bool startsWith(QByteArrayView bytes, std::initializer_list<unsigned char> prefix)
{
    if (bytes.size() < qsizetype(prefix.size()))
        return false;
    qsizetype i = 0;
    for (const unsigned char b : prefix)
        if (static_cast<unsigned char>(bytes[i++]) != b)
            return false;
    return true;
}

} // namespace

bool windows1252CanHold(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return true;
    if (u == 0)
        return false;
    // A character above Latin-1 fits only when it is one of the table's 32 entries.
    for (const char16_t known : upperControlBlock)
        if (known == u)
            return true;
    return false;
}

qsizetype firstCharacterNotInWindows1252(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i)
        if (!windows1252CanHold(text[i]))
            return i;
    return -1;
}

qsizetype firstCharacterNotStorable(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // Characters below 0x20 and DEL are refused before the code-page test.
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || !windows1252CanHold(c))
            return i;
    }
    return -1;
}

// Expects 0 <= index < text.size(); a lone surrogate is shown as one unit.
QString describeCharacter(QStringView text, qsizetype index)
{
    // A character outside the basic plane is two UTF-16 units: show both.
    qsizetype length = 1;
    char32_t code = text[index].unicode();
    if (text[index].isHighSurrogate() && index + 1 < text.size() &&
        text[index + 1].isLowSurrogate()) {
        code = QChar::surrogateToUcs4(text[index], text[index + 1]);
        length = 2;
    }
    // Hexadecimal with at least four digits, upper case: 0x259 gives "U+0259".
    const QString code4 = QStringLiteral("U+%1").arg(uint(code), 4, 16, QChar(u'0')).toUpper();
    // A control character is shown by its code alone, without the character itself.
    if (code < 0x20 || code == 0x7F)
        return QStringLiteral("(%1)").arg(code4);
    return QStringLiteral("«%1» (%2)").arg(text.mid(index, length).toString(), code4);
}

bool isMultiByteUtf8(QByteArrayView bytes)
{
    bool multiByte = false;
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    const qsizetype n = bytes.size();
    // Walks one sequence at a time. A lead byte outside C2..DF, E0..EF and F0..F4 (a stray
    // continuation byte, C0, C1, F5 and above) fails at once.
    for (qsizetype i = 0; i < n;) {
        const unsigned char b = p[i];
        if (b < 0x80) {
            ++i;
            continue;
        }
        int more = 0;
        char32_t lowest = 0;
        char32_t code = 0;
        if (b >= 0xC2 && b <= 0xDF) {
            more = 1;
            lowest = 0x80;
            code = b & 0x1F;
        } else if (b >= 0xE0 && b <= 0xEF) {
            more = 2;
            lowest = 0x800;
            code = b & 0x0F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            more = 3;
            lowest = 0x10000;
            code = b & 0x07;
        } else {
            return false;
        }
        // The last continuation byte sits at i + more, so reaching n means the input ends
        // mid-sequence.
        if (i + more >= n)
            return false;
        for (int k = 1; k <= more; ++k) {
            const unsigned char c = p[i + k];
            if ((c & 0xC0) != 0x80)
                return false;
            // Each continuation byte adds six bits: C3 A9 gives (0x03 << 6) | 0x29 = 0xE9.
            code = (code << 6) | (c & 0x3F);
        }
        // Overlong forms, surrogates and code points past U+10FFFF are not UTF-8.
        if (code < lowest || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
            return false;
        multiByte = true;
        i += more + 1;
    }
    // Pure ASCII gives false, so such a file takes the Windows-1252 path.
    return multiByte;
}

QString decodeTextFile(QByteArrayView bytes, bool allowUtf16, bool *decodedAsUnicode)
{
    auto decode = [&](QStringDecoder::Encoding encoding, qsizetype skip, bool unicode) {
        if (decodedAsUnicode)
            *decodedAsUnicode = unicode;
        QStringDecoder decoder(encoding, QStringDecoder::Flag::Stateless);
        return QString(decoder.decode(bytes.sliced(skip)));
    };
    // The byte order marks are tested before the scan. Without allowUtf16, a file with a UTF-16
    // mark goes on to the scan and then to Windows-1252.
    if (startsWith(bytes, {0xEF, 0xBB, 0xBF}))
        return decode(QStringDecoder::Utf8, 3, true);
    if (allowUtf16 && startsWith(bytes, {0xFF, 0xFE}))
        return decode(QStringDecoder::Utf16LE, 2, true);
    if (allowUtf16 && startsWith(bytes, {0xFE, 0xFF}))
        return decode(QStringDecoder::Utf16BE, 2, true);
    if (isMultiByteUtf8(bytes))
        return decode(QStringDecoder::Utf8, 0, true);
    if (decodedAsUnicode)
        *decodedAsUnicode = false;
    // Reached for ASCII-only input, invalid UTF-8 and UTF-16 that has no accepted mark.
    QStringDecoder decoder("windows-1252");
    return decoder.decode(bytes);
}
