// The dormer's values in the definitions of its four sides, by its kind.
#include "model/openings/Gaupe.h"

#include "geometry/NumberFunctions.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"

#include <initializer_list>
#include <vector>

namespace
{
using Seite = CKonstruktionsDachflaechenDialogTyp;

// What one kind hands to its sides: which sides carry the purlin and take which two of the
// dormer's purlin values, whether the overhangs go to the sides 1, 4 and 2 (the trapezoid and bat
// kinds' cheeks taking none), which sides recompute their purlins, and the pitches of the sides
// 4, 1 and 2.
struct SKindWerte
{
    std::vector<int> pfettenSeiten;
    // Both pointers lead to members of the dormer itself, so a row copies no value and is only
    // good while the dormer stands.
    const Double* pBreite;
    const Double* pHoehe;
    enum
    {
        kUeberstaende,
        kNurFront,
        kKeine
    } ueberstaende;
    std::vector<int> neuBerechnen;
    double neigungen[3];
};

// The spacing is set to zero, while the timber cover and the purlin height come from the dormer
// whatever its kind.
void SetzePfette(Seite& seite, const CGaupe& gaupe, const Double& breite, const Double& hoehe)
{
    seite.m_Pfettenbreite = breite;
    seite.m_Pfettenstaerke = hoehe;
    seite.m_PfetteAbstand = Double(0.0);
    seite.m_Obholz = gaupe.m_Dachstaerke;
    seite.m_PfetteHoehe = gaupe.m_Hoehenversatz;
}
} // namespace

// Lengths and the change marks of the cheeks come first and apply to an unknown kind too, which
// then leaves at the default branch. A known kind picks its row, and the steps below write
// purlins, overhangs and pitches from it. A side without a definition is passed over throughout.
void CGaupe::UebertrageSeitenwerte()
{
    Seite* pFront = GetDachflaechenTyp(1);
    Seite* pLinks = GetDachflaechenTyp(4);
    Seite* pRechts = GetDachflaechenTyp(2);
    if (pFront)
        pFront->SetLaenge(m_Breite);
    if (Seite* pRueck = GetDachflaechenTyp(3))
        pRueck->SetLaenge(m_Breite2);
    for (Seite* pSeite : {pLinks, pRechts})
        if (pSeite)
            pSeite->SetDachflaechenGeaendert(TRUE);

    const double phi = m_Neigung, senkrecht = kPi / 2;
    SKindWerte werte{};
    switch (m_Art.m_Value)
    {
    case kGiebel:
    case kDreieck:
        werte = {{4, 2}, &m_Holzwerte[10],     &m_Holzwerte[11], SKindWerte::kUeberstaende,
                 {4, 2}, {phi, senkrecht, phi}};
        break;
    case kWalm:
        werte = {{4, 2},    &m_Holzwerte[10],        &m_Holzwerte[11], SKindWerte::kKeine,
                 {4, 2, 1}, {phi, m_Walmwinkel, phi}};
        break;
    // The pitches stand in the order 4, 1, 2, so the middle one is the front's: here the front
    // takes the dormer's pitch and the cheeks the trapezoid angle. The hip kind has it the other
    // way round, its front taking the hip angle.
    case kTrapez:
    case kFledermaus:
        werte = {{1},
                 &m_EbenenMass[0],
                 &m_EbenenMass[1],
                 SKindWerte::kNurFront,
                 {4, 2, 1},
                 {m_Trapezwinkel, phi, m_Trapezwinkel}};
        break;
    case kOchsenauge:
        werte = {{4, 2}, &m_EbenenMass[0],     &m_EbenenMass[1], SKindWerte::kUeberstaende,
                 {4, 2}, {phi, senkrecht, phi}};
        break;
    case kSchlepp:
    case kRund:
        werte = {{1}, &m_EbenenMass[0],           &m_EbenenMass[1], SKindWerte::kUeberstaende,
                 {1}, {senkrecht, phi, senkrecht}};
        break;
    default:
        return;
    }
    for (const int n : werte.pfettenSeiten)
        if (Seite* pSeite = GetDachflaechenTyp(n))
            SetzePfette(*pSeite, *this, *werte.pBreite, *werte.pHoehe);
    // A hip leaves the overhangs in the definitions as they stand, whereas the front-only kinds
    // write zero to both cheeks.
    if (werte.ueberstaende != SKindWerte::kKeine)
    {
        if (pFront)
            pFront->m_Ueberstand = m_SeitenMass[0];
        const bool bSeiten = werte.ueberstaende == SKindWerte::kUeberstaende;
        if (pLinks)
            pLinks->m_Ueberstand = bSeiten ? m_SeitenMass[1] : Double(0.0);
        if (pRechts)
            pRechts->m_Ueberstand = bSeiten ? m_SeitenMass[2] : Double(0.0);
    }
    // Runs after purlin values and overhangs are written. The list can be longer than that of the
    // purlin sides: a trapezoid sets its purlin on side 1 but recomputes 4 and 2 as well.
    for (const int n : werte.neuBerechnen)
        if (Seite* pSeite = GetDachflaechenTyp(n))
            pSeite->ModifyPfette();
    // The order must match that of the pitches in the row, since one index serves both.
    Seite* const seiten[] = {pLinks, pFront, pRechts};
    for (int i = 0; i < 3; ++i)
        if (seiten[i])
            seiten[i]->SetNeigung(werte.neigungen[i]);
    // A loop of its own, so that the pitches of the three sides are set before the first carrier
    // plane is updated.
    for (Seite* pSeite : seiten)
        if (pSeite)
            pSeite->AktualisiereTraegerFlaeche();
}
