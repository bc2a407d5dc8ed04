#pragma once

#include "data/appstate.h"

#include <QString>

// How the user's language shows: the option of the language panel, the
// picture of the from-English toolbar button and the other-language header.
struct CountryLook
{
    CountryCode code; // any other stored value shows as OtherCountry
    QString option;   // caption of the language option
    QString imageKey; // "italy", "france", "germany", "spain" or "none"
    QString header;   // header of the other-language column
};

CountryLook countryLook(CountryCode countryCode);
