// The measurement lines of a planar area in the lists that print areas (the living-area list).
#pragma once

#include "platform/base/StringArray.h"

class CFlaeche;

// Appends two lines: a description of the area (its corners and its extent in plan) and a line
// whose last blank-separated word is the area in square metres with three decimals.
void SchreibeFlaechenBeschreibung(CStringArray& zeilen, CFlaeche& flaeche);
