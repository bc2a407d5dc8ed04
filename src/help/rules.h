#pragma once

#include <QString>

// The rules of the test shown in the rules panel: fifteen lines joined by CR LF,
// no line break after the last.
QString rulesText();
