/*
 * Maps a country code to its caption, flag key and column header; 1 to 4 are Italy, France,
 * Germany and Spain.
 */
#include "country.h"

CountryLook countryLook(int countryCode)
{
    switch (countryCode) {
    case 1:
        return {1, QStringLiteral("Italia"), QStringLiteral("italy"), QStringLiteral("ITALIANO")};
    case 2:
        return {2, QStringLiteral("Francia"), QStringLiteral("france"), QStringLiteral("FRANCESE")};
    case 3:
        return {3, QStringLiteral("Germania"), QStringLiteral("germany"),
                QStringLiteral("TEDESCO")};
    case 4:
        return {4, QStringLiteral("Spagna"), QStringLiteral("spain"), QStringLiteral("SPAGNOLO")};
    // Any other code, 0 included, returns code 0, so callers can index by it.
    default:
        return {0, QStringLiteral("Altre"), QStringLiteral("none"), QStringLiteral("MIA LINGUA")};
    }
}
