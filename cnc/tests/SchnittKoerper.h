// Members with a recess whose side view differs at the member's two side faces (a notch turned in
// plan), for the recogniser tests; the faces are kinded as the analysis tests' bodies are, the
// recess faces as cut faces (kind 8), and the member's frame is the world's.
#pragma once

#include "cnc/tests/AnalyseTestHilfen.h"
#include "model/members/Holz.h"

#include <vector>

namespace schnitt_koerper
{
constexpr int kSchnittFlaeche = 8;

// The member L long, b wide and H high whose side view runs counter-clockwise (x to the right, z
// up) through the points of vorne at y = 0 and of hinten at y = b, point for point.
inline CRefPointer<CHolz> ProfilHolz(const std::vector<CPunkt>& vorne, const std::vector<CPunkt>& hinten,
                                     double L, double b, double H)
{
    CRefPointer<CHolzMultiPlane> pKoerper(new CHolzMultiPlane);
    const std::size_t n = vorne.size();
    const auto p = [&](std::size_t i, bool bHinten)
    {
        const CPunkt& q = (bHinten ? hinten : vorne)[i % n];
        return CPunkt(q.x, bHinten ? b : 0.0, q.y);
    };
    Ecken vorn;
    Ecken hinter;
    for (std::size_t i = 0; i < n; ++i)
    {
        vorn.push_back(p(i, false));
        hinter.push_back(p(i, true));
        const CPunkt richtung = p(i + 1, false) - p(i, false);
        analyse_test::OrientierteFlaeche(*pKoerper,
                                         {p(i, false), p(i, true), p(i + 1, true), p(i + 1, false)},
                                         CPunkt(richtung.z, 0.0, -richtung.x));
    }
    analyse_test::OrientierteFlaeche(*pKoerper, vorn, {0, -1, 0});
    analyse_test::OrientierteFlaeche(*pKoerper, hinter, {0, 1, 0});
    analyse_test::SetzeArten(*pKoerper, L, b, H, kSchnittFlaeche);
    CRefPointer<CHolz> pHolz(new CHolz(0));
    pHolz->SetRichtungen({1, 0, 0}, {0, 1, 0}, {0, 0, 1});
    pHolz->SetKoerper(pKoerper);
    return pHolz;
}

// The cut faces of the member's body, in face order.
inline std::vector<CHolzFlaeche*> SchnittFlaechen(const CHolz& holz)
{
    std::vector<CHolzFlaeche*> flaechen;
    const CHolzMultiPlane& koerper = *holz.GetKoerper();
    for (int i = 1; i <= koerper.GetAnzahlFlaechen(); ++i)
        if (koerper.GetFlaeche(i)->GetFlaechenArt() == kSchnittFlaeche)
            flaechen.push_back(koerper.GetFlaeche(i));
    return flaechen;
}
} // namespace schnitt_koerper
