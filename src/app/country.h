#pragma once

#include <QString>

// How the user's language shows: the option of the language panel, the
// picture of the from-English toolbar button and the other-language header.
struct CountryLook
{
    int code;         // 0..4; any other stored value shows as 0
    QString option;   // caption of the language option
    QString imageKey; // "italy", "france", "germany", "spain" or "none"
    QString header;   // header of the other-language column
};

CountryLook countryLook(int countryCode);
