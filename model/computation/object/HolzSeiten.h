// The faces of a member in its own frame (X along it, Y and Z across), by code, and the face that
// best looks in a direction.
#pragma once

class CHolz;
class CPunkt;

enum HolzSeite
{
    kSeiteKeine = 0,
    kSeiteOben = 1,   // +Z
    kSeiteRechts = 2, // -Y
    kSeiteUnten = 3,  // -Z
    kSeiteLinks = 4,  // +Y
    kSeiteAnfang = 5, // -X, the end at the member's start
    kSeiteEnde = 6    // +X, the end at the member's end
};

// The face whose axis the direction follows best, by more than 0.01 and Y before Z before X, a
// later axis winning only when it is strictly better; failing all three, the first face of each
// face kind 1 to 6 of the body, compared by its normal alike. kSeiteKeine when none exceeds 0.01.
int GetSeiteZuRichtung(const CHolz& holz, const CPunkt& richtung);
