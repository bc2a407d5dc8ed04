/*
 * Maps a stored language code to how that language shows: the caption of its option, the key of
 * its picture and its column header, each fixed for one known country.
 */
#include "country.h"

CountryLook countryLook(CountryCode countryCode)
{
    switch (countryCode) {
    case Italy:
        return {Italy, QStringLiteral("Italia"), QStringLiteral("italy"),
                QStringLiteral("ITALIANO")};
    case France:
        return {France, QStringLiteral("Francia"), QStringLiteral("france"),
                QStringLiteral("FRANCESE")};
    case Germany:
        return {Germany, QStringLiteral("Germania"), QStringLiteral("germany"),
                QStringLiteral("TEDESCO")};
    case Spain:
        return {Spain, QStringLiteral("Spagna"), QStringLiteral("spain"),
                QStringLiteral("SPAGNOLO")};
    // Any code other than the four countries, including a value kept from a file, shows as
    // OtherCountry, and the returned code is OtherCountry too.
    default:
        return {OtherCountry, QStringLiteral("Altre"), QStringLiteral("none"),
                QStringLiteral("MIA LINGUA")};
    }
}
