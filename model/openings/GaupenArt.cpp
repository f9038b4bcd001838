// The dormer kinds on the dormer's four sides, and the dormer's origin on its roof plane.
#include "model/openings/Gaupe.h"

#include "geometry/NumberFunctions.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"

#include <cmath>

namespace
{
using GaupenSeite = CKonstruktionsDachflaechenDialogTyp;

// A side with a roof plane at the pitch, or a gable standing upright.
void SetzeGeneigt(GaupenSeite* pSeite, const Winkel& neigung)
{
    // A side that does not exist is skipped, so callers pass on the result of their lookup
    // unchecked.
    if (!pSeite)
        return;
    pSeite->m_Dachart = Int(CKonstruktionsDachflaechenDialogTyp::kPfettenDachMitUeberstand);
    pSeite->SetNeigung(neigung.m_Value);
}

void SetzeGiebel(GaupenSeite* pSeite)
{
    if (!pSeite)
        return;
    pSeite->m_Dachart = Int(CKonstruktionsDachflaechenDialogTyp::kGiebel);
    pSeite->SetNeigung(kPi / 2);
}
} // namespace

BOOL CGaupe::IsSchleppFamilie(int nArt)
{
    return nArt == kSchlepp || nArt == kTrapez || nArt == kFledermaus;
}

CPunkt CGaupe::GetUrsprung() const
{
    CDachflaechenDialogTyp* pDachflaeche = GetDachflaechenPtr();
    if (!pDachflaeche)
        return CHausGrund::GetUrsprung();
    const double dAzimut = pDachflaeche->GetAbsolutenWinkel();
    const CPunkt e(std::cos(dAzimut), std::sin(dAzimut), 0.0);
    const CPunkt h(-e.y, e.x, 0.0);
    // For kDreieck half the width is taken off the distance: 4 with a width of 3 gives 2.5.
    const double x = m_Abstand.m_Value - (m_Art.m_Value == kDreieck ? 0.5 * m_Breite.m_Value : 0.0);
    CPunkt ursprung = pDachflaeche->GetC() + x * e + m_Versatz.m_Value * h;
    // The origin is a plan point; the height of the roof plane's corner is dropped.
    ursprung.z = 0.0;
    return ursprung;
}

// Carries a changed dormer kind over to the sides: 4 is the left, 1 the front, 2 the right.
// Returns 0 when the kind is the one applied last, so values set on the sides since then stay as
// they are.
int CGaupe::WendeGaupenArtAn()
{
    const int nArt = m_Art.m_Value;
    if (nArt == m_nLetzteGaupenArt)
        return 0;
    // Stored before the range check, so a kind outside the range is remembered too: it returns 1
    // once, leaves the sides alone, and a change back applies the old kind afresh.
    m_nLetzteGaupenArt = nArt;
    if (nArt < kSchlepp || nArt > kOchsenauge)
        return 1;
    GaupenSeite* pLinks = GetDachflaechenTyp(4);
    GaupenSeite* pFront = GetDachflaechenTyp(1);
    GaupenSeite* pRechts = GetDachflaechenTyp(2);
    switch (nArt)
    {
    case kSchlepp:
        SetzeGiebel(pLinks);
        SetzeGeneigt(pFront, m_Neigung);
        SetzeGiebel(pRechts);
        break;
    case kWalm:
        SetzeGeneigt(pLinks, m_Neigung);
        SetzeGeneigt(pFront, m_Walmwinkel);
        SetzeGeneigt(pRechts, m_Neigung);
        break;
    case kTrapez:
    case kFledermaus:
        SetzeGeneigt(pLinks, m_Trapezwinkel);
        SetzeGeneigt(pFront, m_Neigung);
        SetzeGeneigt(pRechts, m_Trapezwinkel);
        break;
    default: // the ridged kinds 1, 3, 6 and 7
        SetzeGeneigt(pLinks, m_Neigung);
        SetzeGiebel(pFront);
        SetzeGeneigt(pRechts, m_Neigung);
        break;
    }
    // The shed family stops here and keeps its second width, its angle and the angles of its
    // sides.
    if (IsSchleppFamilie(nArt))
        return 1;
    m_Breite2 = m_Breite;
    if (CDachflaechenDialogTyp* pDachflaeche = GetDachflaechenPtr())
        m_Winkel = Winkel(pDachflaeche->GetAbsolutenWinkel());
    // Side 1 is left out: the front keeps its angle and is not marked as changed here.
    for (const int n : {4, 2, 3})
        if (GaupenSeite* pSeite = GetDachflaechenTyp(n))
        {
            pSeite->m_Winkel = Winkel(kPi / 2);
            pSeite->SetDachflaechenGeaendert(TRUE);
        }
    // The round kind loses any roof thickness set before, but only at the change of kind.
    if (nArt == kRund)
        m_Dachstaerke = Double(0.0);
    return 1;
}
