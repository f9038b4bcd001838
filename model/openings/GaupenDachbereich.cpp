/*
 * Finds the profile segment under a dormer's profile position and measures how far the roof areas
 * of that segment's plane reach along the roof plane's direction. Berechne gets the segment from
 * SucheSegment and has BerechneAusdehnung measure again only when the segment differs from the
 * last one. The profile is made once and then kept, and the extent counts from the roof plane's
 * point C.
 */
#include "model/openings/GaupenDachbereich.h"

#include "geometry/curves/Kurve.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/carriers/TraegerPtrArray.h"
#include "model/openings/Gaupe.h"
#include "model/openings/GaupenProfil.h"
#include "model/roof/3DProfil.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"

#include <algorithm>
#include <cmath>
#include <limits>

CGaupenDachbereich::CGaupenDachbereich(const CGaupe& gaupe) : m_Gaupe(gaupe) {}

CGaupenDachbereich::~CGaupenDachbereich() = default;

int CGaupenDachbereich::SucheSegment(double dProfilposition)
{
    auto* pDefinition = dynamic_cast<CKonstruktionsDachflaechenDialogTyp*>(m_Gaupe.GetDachflaechenPtr());
    if (!pDefinition)
        return 0;
    if (!m_pProfil)
    {
        m_pProfil = std::make_unique<C3DProfil>();
        if (!pDefinition->Erzeuge3DProfil(*m_pProfil))
        {
            // Dropped again, so that the next call retries instead of searching a half-made
            // profile.
            m_pProfil.reset();
            return 0;
        }
    }
    double dHoehe = 0.0;
    int nAbschnitt = 0;
    if (!CGaupenProfil::Aus(*m_pProfil, 0.0).AbstandZuHoehe(dProfilposition, dHoehe, &nAbschnitt))
        return 0;
    // Sections count from 0, the curve's edges from kErsteKante.
    return nAbschnitt + CGaupenProfil::kErsteKante;
}

BOOL CGaupenDachbereich::Berechne(double dProfilposition)
{
    const int nSegment = SucheSegment(dProfilposition);
    if (nSegment == m_nSegment)
        return FALSE;
    // Cleared first, so that a failed measurement leaves 0 to 0.
    m_dMin = m_dMax = 0.0;
    m_nSegment = nSegment;
    if (m_nSegment > 0 && !BerechneAusdehnung())
        m_nSegment = 0;
    return TRUE;
}

BOOL CGaupenDachbereich::BerechneAusdehnung()
{
    CDachflaechenDialogTyp* pDach = m_Gaupe.GetDachflaechenPtr();
    const CProfilKurvenKante* pSegment = m_pProfil->GetKurve()->GetKante(m_nSegment);
    const CTraegerMultiPlane* pKoerper = GetTraegerMultiPlane();
    const CTraegerPtrArray* pFlaechen =
        pDach && pSegment && pKoerper ? pKoerper->FindKennungsListe(pSegment->GetKennung()) : nullptr;
    if (!pFlaechen || pFlaechen->GetSize() == 0)
        return FALSE;
    const double a = pDach->GetAbsolutenWinkel();
    const CPunkt ursprung = pDach->GetC();
    const CPunkt richtung(std::cos(a), std::sin(a), 0.0);
    // The range starts inverted; if it is still inverted after the loops, no corner was found.
    double dMin = std::numeric_limits<double>::infinity();
    double dMax = -dMin;
    for (int i = pFlaechen->GetUpperBound(); i >= pFlaechen->m_nBase; --i)
    {
        const CTraegerFlaeche* pFlaeche = pFlaechen->GetAt(i);
        const CKurve* pRand = pFlaeche ? pFlaeche->GetAussenKurve() : nullptr;
        for (int j = 1; pRand && j <= pRand->GetAnzahlKanten(); ++j)
            if (const CPunkt* p = pRand->GetKante(j)->GetAnfangsPunkt(pRand))
            {
                // Distance along the direction: at angle 0 with C at (2, 0, 0), a corner at (5, 3,
                // 4) gives 3.
                const double d = (*p - ursprung).Skalarprodukt(richtung);
                dMin = std::min(dMin, d);
                dMax = std::max(dMax, d);
            }
    }
    if (dMin > dMax)
        return FALSE;
    m_dMin = dMin;
    m_dMax = dMax;
    return TRUE;
}
