/*
 * Translates between end-cut kinds and their cut-code pairs through one table, derives the dialog
 * page from those codes, and intersects a cut line with a member's bottom line.
 */
#include "model/positions/KopfWerte.h"

#include "geometry/GeradenFunktionen.h"
#include "geometry/NumberFunctions.h"

#include <array>
#include <cmath>

namespace
{
// A kind is its index here, so the rows must keep their order: kind 9 is {1, 0}, level then plumb.
constexpr std::array<SKopfArtCodes, kKopfArtOhneWerte + 1> kKopfArten = {{
    {0, kKeinCode}, {1, kKeinCode}, {2, kKeinCode}, {3, kKeinCode}, {4, kKeinCode},
    {5, kKeinCode}, {0, 1},         {0, 2},         {0, 3},         {1, 0},
    {1, 2},         {1, 3},         {2, 0},         {2, 1},         {2, 3},
    {3, 0},         {3, 1},         {3, 2},         {3, 3},         {kKeinCode, kKeinCode},
}};
} // namespace

SKopfArtCodes KopfArtCodes(int nKopfArt)
{
    if (nKopfArt < 0 || nKopfArt >= static_cast<int>(kKopfArten.size()))
        return {kKeinCode, kKeinCode};
    return kKopfArten[static_cast<size_t>(nKopfArt)];
}

int KopfArtDerCodes(int nErster, int nZweiter)
{
    // Stops before kind 19, so a pair of two kKeinCode gives -1.
    for (int i = 0; i < kKopfArtOhneWerte; ++i)
        if (kKopfArten[static_cast<size_t>(i)].nErster == nErster &&
            kKopfArten[static_cast<size_t>(i)].nZweiter == nZweiter)
            return i;
    return -1;
}

int KopfSeiteDerArt(int nKopfArt)
{
    // By which cuts have values of their own: the free single cut, the second free, the first
    // free, both free; the two fixed cuts show their lengths.
    const auto [nErster, nZweiter] = KopfArtCodes(nKopfArt);
    if (nZweiter == kKeinCode)
        return nErster == 3 ? 1 : -1;
    // Kind 15, {3, 0}, gives page 3 and kind 18, {3, 3}, page 4.
    if (nErster == 3)
        return nZweiter == 3 ? 4 : 3;
    return nZweiter == 3 ? 2 : 0;
}

BOOL SchneideUnterkante(const CPunkt2D& p, double dRichtung, double dNeigung, double dStaerke,
                        CPunkt2D& schnitt)
{
    // Turning the pitch back by 90 degrees points below the member: pitch 0 and thickness 0.2 give
    // the offset (0, -0.2).
    const double dQuer = dNeigung - kPi / 2;
    const double qx = dStaerke * std::cos(dQuer), qy = dStaerke * std::sin(dQuer);
    return SchnittpunktGeradenXY(p.x, p.y, p.x + std::cos(dRichtung), p.y + std::sin(dRichtung), qx, qy,
                                 qx + std::cos(dNeigung), qy + std::sin(dNeigung), schnitt.x, schnitt.y);
}
