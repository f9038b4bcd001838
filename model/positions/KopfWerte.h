// The end-cut values of a member end as the rafter dialogs show them: the twenty end-cut kinds, each
// a pair of head-pattern cut codes (CAbschnittMuster kinds: 0 plumb, 1 level, 2 square, 3 free, 4
// and 5 following the neighbouring plane), the dialog page that shows a kind's values, and the side
// view the values are measured in: its origin at the end's reference point on the member's top
// line, the bottom line at the thickness t below it, both at the pitch a of the carrier plane.
#pragma once

#include "geometry/Punkt2D.h"
#include "platform/base/Types.h"

// A kind's cut codes; kKeinCode where the kind has no such cut.
struct SKopfArtCodes
{
    int nErster;
    int nZweiter;
};
constexpr int kKeinCode = -1;
// The kinds: 0 to 5 one cut of that code, 6 to 18 two cuts, 19 none (the head pattern as it is).
constexpr int kKopfArtOhneWerte = 19;
// The kinds from 6 on have a second cut.
constexpr int kErsteZweiteilige = 6;

// The codes of a kind; both kKeinCode for a kind outside the table and for kind 19.
SKopfArtCodes KopfArtCodes(int nKopfArt);
// The kind of a pair of codes; -1 when no kind has them.
int KopfArtDerCodes(int nErster, int nZweiter);
// Which of an end's five end-cut pages (0 to 4) shows the values of the cut kind (0 to 18); -1 for
// a kind without values of its own.
int KopfSeiteDerArt(int nKopfArt);

// Where the line through p in the direction (radians in the side view) meets the bottom line of a
// member of thickness t at pitch a; FALSE when the two run parallel within the tolerance.
BOOL SchneideUnterkante(const CPunkt2D& p, double dRichtung, double dNeigung, double dStaerke,
                        CPunkt2D& schnitt);
