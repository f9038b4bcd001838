// The carrier-plane array measured along a direction: its extent, and an edge extended over the
// planes' edges on its line.
#include "model/carriers/TraegerArray.h"

#include "geometry/Kante.h"
#include "geometry/NumberFunctions.h"
#include "geometry/curves/Kurve.h"

#include <algorithm>

namespace
{
// Calls f with the start and end of every edge of the curve.
template <class ProKante> void FuerKanten(const CKurve* pKurve, ProKante&& f)
{
    // Edges count from 1. A null curve ends the loop at once, and an edge without one of its
    // points is passed over.
    for (int i = 1; pKurve && i <= pKurve->GetAnzahlKanten(); ++i)
        if (const CObjKante* pKante = pKurve->GetKante(i);
            pKante && pKante->GetAnfangsPunkt() && pKante->GetEndPunkt())
            f(*pKante->GetAnfangsPunkt(), *pKante->GetEndPunkt());
}

BOOL LiegtAufGerade(const CPunkt& p, const CPunkt& a, const CPunkt& richtung)
{
    // The length of the cross product is the distance from the line times the length of the
    // direction, so the direction must be a unit vector for the tolerance to act on a distance.
    return IsZero((p - a).Kreuzprodukt(richtung).Betrag());
}
} // namespace

BOOL CTraegerArray::GetAusdehnungInRichtung(const CPunkt& richtung, double& dMin, double& dMax) const
{
    BOOL bGefunden = FALSE;
    double dKleinste = 0.0;
    double dGroesste = 0.0;
    for (int i = m_nBase; i <= GetUpperBound(); ++i)
        if (const CTraegerFlaeche* pFlaeche = GetAt(i))
            FuerKanten(pFlaeche->GetAussenKurve(),
                       [&](const CPunkt& anfang, const CPunkt&)
                       {
                           // The start points are enough, since in a closed outline each edge's
                           // end is the start of another. The direction is not normalised: corners
                           // at x = 1 and x = 4 along (2, 0, 0) give 2 and 8.
                           const double d = anfang.Skalarprodukt(richtung);
                           dKleinste = bGefunden ? std::min(dKleinste, d) : d;
                           dGroesste = bGefunden ? std::max(dGroesste, d) : d;
                           bGefunden = TRUE;
                       });
    if (bGefunden)
    {
        dMin = dKleinste;
        dMax = dGroesste;
    }
    return bGefunden;
}

BOOL CTraegerArray::VerlaengereKante(const CKante& kante, CPunkt& anfang, CPunkt& ende) const
{
    const CObjPunkt* pAnfang = kante.GetAnfangsPunkt();
    const CObjPunkt* pEnde = kante.GetEndPunkt();
    if (GetSize() == 0 || !pAnfang || !pEnde)
        return FALSE;
    CPunkt richtung = *pEnde - *pAnfang;
    // An edge without length has no direction to extend along. With the unit direction the
    // projections below are lengths, and s0 lies before e0.
    if (!richtung.Normiere())
        return FALSE;
    const double s0 = pAnfang->Skalarprodukt(richtung);
    const double e0 = pEnde->Skalarprodukt(richtung);
    double s = s0;
    double e = e0;
    // All curves take part here, holes included, whereas the extent above looks at the outer curve
    // alone.
    for (int i = m_nBase; i <= GetUpperBound(); ++i)
        for (int k = 1; GetAt(i) && k <= GetAt(i)->GetAnzahlKurven(); ++k)
            FuerKanten(GetAt(i)->GetKurve(k),
                       [&](const CPunkt& a, const CPunkt& b)
                       {
                           if (!LiegtAufGerade(a, *pAnfang, richtung) ||
                               !LiegtAufGerade(b, *pAnfang, richtung))
                               return;
                           const double n = std::min(a.Skalarprodukt(richtung), b.Skalarprodukt(richtung));
                           const double p = std::max(a.Skalarprodukt(richtung), b.Skalarprodukt(richtung));
                           // Overlap is judged against the original ends, so the order of the
                           // edges does not matter and extensions do not chain. For an edge from 2
                           // to 5, one from 0 to 3 moves the start to 0. One from 0 to 2 only
                           // touches and changes nothing, and one from -3 to 1 does not count
                           // either, although it overlaps the extended part.
                           if (p > s0 && n < s)
                               s = n;
                           if (n < e0 && p > e)
                               e = p;
                       });
    // The original points are shifted along the direction, which keeps them on the line: with s0 =
    // 2 and s = 0 the start moves by -2. An end that was not extended is shifted by 0.
    anfang = *pAnfang + (s - s0) * richtung;
    ende = *pEnde + (e - e0) * richtung;
    return TRUE;
}
