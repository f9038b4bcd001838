/*
 * Moves plan points from one plane's frame to another by turning and shifting them through global
 * coordinates. The public functions differ only in which angle getter they pass as a member
 * pointer; the single-point and array forms both end in the same in-place calculation. The
 * bounding box reuses the array form with the global frame as source, then measures the turned
 * corners.
 */
#include "model/carriers/TraegerRahmen.h"

#include "geometry/HuellQuader.h"
#include "geometry/areas/FlaecheAusdehnung.h"
#include "model/carriers/TraegerFlaeche.h"

#include <cmath>
#include <vector>

namespace
{
struct Rahmen
{
    CPunkt ursprung;
    double dWinkel = 0.0;
};

using WinkelVon = double (CTraegerFlaeche::*)() const;

Rahmen RahmenVon(const CTraegerFlaeche* pFlaeche, WinkelVon winkel)
{
    // Without a plane the defaults remain, and the angle 0 makes the turn an identity.
    Rahmen r;
    if (pFlaeche != nullptr)
    {
        r.ursprung = pFlaeche->GetBezugspunkt();
        r.dWinkel = (pFlaeche->*winkel)();
    }
    return r;
}

// Local to the source frame → global → local to the target frame.
void Trage(CPunkt& p, const Rahmen& quelle, const Rahmen& ziel)
{
    const double ca = std::cos(quelle.dWinkel), sa = std::sin(quelle.dWinkel);
    // The target's origin is subtracted before the turn back, so e and f are offsets from it along
    // the global axes. A source at (10, 0) turned by 90 degrees takes (2, 0) to (10, 2) in the
    // global frame.
    const double e = ca * p.x - sa * p.y + quelle.ursprung.x - ziel.ursprung.x;
    const double f = sa * p.x + ca * p.y + quelle.ursprung.y - ziel.ursprung.y;
    const double cb = std::cos(ziel.dWinkel), sb = std::sin(ziel.dWinkel);
    p.x = cb * e + sb * f;
    p.y = cb * f - sb * e;
}

int TrageAlle(CArray<CPunkt*>& punkte, const CTraegerFlaeche* pQuelle, const CTraegerFlaeche* pZiel,
              WinkelVon winkel)
{
    // Both frames are worked out once for the whole array, whose pointers must all be set.
    const Rahmen quelle = RahmenVon(pQuelle, winkel), ziel = RahmenVon(pZiel, winkel);
    for (INT_PTR i = 0; i < punkte.GetSize(); ++i)
        Trage(*punkte[i], quelle, ziel);
    return static_cast<int>(punkte.GetSize());
}
} // namespace

void TransformiereZwischenObjekten(CPunkt& p, const CTraegerFlaeche* pQuelle, const CTraegerFlaeche* pZiel)
{
    Trage(p, RahmenVon(pQuelle, &CTraegerFlaeche::GetRichtung),
          RahmenVon(pZiel, &CTraegerFlaeche::GetRichtung));
}

void TransformiereZwischenObjektenBezug(CPunkt& p, const CTraegerFlaeche* pQuelle,
                                        const CTraegerFlaeche* pZiel)
{
    Trage(p, RahmenVon(pQuelle, &CTraegerFlaeche::GetBezugsRichtung),
          RahmenVon(pZiel, &CTraegerFlaeche::GetBezugsRichtung));
}

int TransformierePunkteZwischenObjekten(CArray<CPunkt*>& punkte, const CTraegerFlaeche* pQuelle,
                                        const CTraegerFlaeche* pZiel)
{
    return TrageAlle(punkte, pQuelle, pZiel, &CTraegerFlaeche::GetRichtung);
}

int TransformierePunkteZwischenObjektenBezug(CArray<CPunkt*>& punkte, const CTraegerFlaeche* pQuelle,
                                             const CTraegerFlaeche* pZiel)
{
    return TrageAlle(punkte, pQuelle, pZiel, &CTraegerFlaeche::GetBezugsRichtung);
}

void GetHuellQuaderImSystem(const CRefObjectArray<CTraegerFlaeche>& flaechen, const CTraegerFlaeche* pZiel,
                            CPunkt& minimum, CPunkt& maximum)
{
    std::vector<CPunkt> ecken;
    for (int i = flaechen.m_nBase; i <= flaechen.GetUpperBound(); ++i)
        if (const CTraegerFlaeche* pFlaeche = flaechen.GetAt(i))
            FuerJedeEcke(*pFlaeche, [&ecken](const CPunkt& p) { ecken.push_back(p); });
    // Pointers are taken only once the corner list is complete, because a growing vector may move
    // its elements.
    CArray<CPunkt*> zeiger;
    for (CPunkt& p : ecken)
        zeiger.Add(&p);
    TransformierePunkteZwischenObjekten(zeiger, nullptr, pZiel);
    const CHuellQuader box(zeiger);
    minimum = box.Minimum;
    maximum = box.Maximum;
}
