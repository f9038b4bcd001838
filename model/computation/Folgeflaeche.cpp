// Where the members of a division meet a following plane of its roof plane.
#include "geometry/GeoFunktionen.h"
#include "geometry/NumberFunctions.h"
#include "geometry/Parameter.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerKennung.h"
#include "model/computation/FolgeflaechenDienste.h"
#include "model/computation/Teilung.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"

#include <algorithm>
#include <cmath>

namespace
{
// A following plane has no side of its own: its corners are its main plane's.
CWand& Seite(CDachflaechenDialogTyp& definition)
{
    CKonstruktionsDachflaechenDialogTyp* pHaupt = definition.GetHauptflaeche();
    if (pHaupt)
        return *pHaupt;
    return definition;
}

// The point is taken by value, so the caller's own stays where it was.
CPunkt Lotrecht(const CTraegerFlaeche& flaeche, CPunkt p)
{
    flaeche.ProjiziereLotrecht(p);
    return p;
}
} // namespace

// Without a span the first parallel side found is taken, and both ends of its line are returned.
BOOL CTeilung::GetFolgeflaechenLinie(CPunkt& anfang, CPunkt& ende) const
{
    return SucheFolgeflaeche(nullptr, anfang, &ende);
}

// Only a side that overlaps the stretch from dVon to dBis along the division's axis counts; the
// point comes from that side's start.
BOOL CTeilung::GetFolgeflaechenPunkt(double dVon, double dBis, CPunkt& punkt) const
{
    const double spanne[2] = {dVon, dBis};
    return SucheFolgeflaeche(spanne, punkt, nullptr);
}

// Both outputs are written only just before TRUE is returned; on FALSE they keep the caller's
// values.
BOOL CTeilung::SucheFolgeflaeche(const double* pSpanne, CPunkt& anfang, CPunkt* pEnde) const
{
    const CTraegerFlaeche* pFlaeche = GetEigeneTraegerFlaeche();
    const CTraegerKennung* pKennung =
        pFlaeche && pFlaeche->IsDachflaeche() ? pFlaeche->GetKennung() : nullptr;
    if (!pKennung)
        return FALSE;
    const CTraegerFlaeche& flaeche = *pFlaeche;
    CFolgeflaechenDienste& dienste = CFolgeflaechenDienste::Get();
    const CPunkt s = flaeche.GetSteigungsvektor();
    const double dQuer = flaeche.GetRichtung() + kPi / 2;
    // A level unit vector, a quarter turn from the plane's direction. Having no height part, it
    // makes the distances below independent of the points' heights.
    const CPunkt n(std::cos(dQuer), std::sin(dQuer), 0.0, FALSE, FALSE);
    for (int i = 0; i < pKennung->GetCount(); ++i)
    {
        auto* pDefinition = dynamic_cast<CDachflaechenDialogTyp*>(pKennung->GetAt(i));
        // The first entry of another kind ends the search, so entries behind it are not reached.
        if (!pDefinition)
            break;
        if (pDefinition->GetArt() != CDachflaechenDialogTyp::kFolgeflaeche)
            continue;
        CDachflaechenDialogTyp& d = *pDefinition;
        const CPunkt b = d.GetPunkt(1);
        const CPunkt& dritter = d.GetPunkt(3);
        const CPunkt a = dritter + dienste.GetVersatz(d) * s;
        // The plumb gap between the division's plane and the shifted third point. With the plane
        // at 5.00 above a point at 4.80 it is 0.20; points put on the plane are lowered by it, so
        // the line passes through that point's height.
        const double dz = Lotrecht(flaeche, a).z - a.z;
        // Signed distances from the plane across the level lines through the first point.
        const auto abstand = [&](const CPunkt& p) { return (p - b).Skalarprodukt(n); };
        // Makes distances count from this definition's own side. If that side starts at 1.5 and a
        // candidate's at 4.0, the line moves by 2.5; for the definition itself it moves by 0.
        const double d0 = -abstand(Seite(d).GetStartPunkt());
        const auto aufFlaeche = [&](double dAbstand, const CPunkt& versatz)
        {
            CPunkt p = Lotrecht(flaeche, a + dAbstand * n + versatz);
            p.z -= dz;
            return p;
        };

        std::vector<CDachflaechenDialogTyp*> kandidaten;
        dienste.GetVerbundDefinitionen(d, kandidaten);
        // The definition comes last, so a matching side from its compound is preferred to its own.
        kandidaten.push_back(&d);
        const double dWinkel = d.GetAbsolutenWinkel();
        for (CDachflaechenDialogTyp* pKandidat : kandidaten)
        {
            // The sine vanishes at 0 and at 180 degrees, so sides running in opposite directions
            // also count as parallel.
            if (!pKandidat || std::fabs(std::sin(dWinkel - pKandidat->GetAbsolutenWinkel())) >= GeoEps())
                continue;
            CWand& seite = Seite(*pKandidat);
            const CPunkt start = seite.GetStartPunkt();
            const CPunkt end = seite.GetEndPunkt();
            const CPunkt startAuf = Lotrecht(flaeche, start);
            if (pSpanne)
            {
                const double t1 = GetAchsposition(startAuf);
                const double t2 = GetAchsposition(Lotrecht(flaeche, end));
                // A side may run against the axis, so its two places are sorted before the
                // comparison.
                if (!IntervalleUeberlappenEcht(pSpanne[0], pSpanne[1], std::min(t1, t2), std::max(t1, t2)))
                    continue;
            }
            anfang = aufFlaeche(abstand(startAuf) + d0, CPunkt(0.0, 0.0, 0.0, FALSE, FALSE));
            if (pEnde)
                *pEnde = aufFlaeche(abstand(Lotrecht(flaeche, end)) + d0, end - start);
            return TRUE;
        }
    }
    return FALSE;
}
