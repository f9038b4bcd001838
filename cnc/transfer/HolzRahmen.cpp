// The member frame of the analysis: translating between model coordinates and the frame, naming
// the member's sides and building their planes.
#include "cnc/transfer/MaschinenUebergabe.h"
#include "geometry/Matrix.h"
#include "geometry/Parameter.h"
#include "model/members/Holz.h"

#include <algorithm>
#include <cmath>

namespace
{
// The outward normal of a long side 1 to 4.
CPunkt SeitenNormale(int nSeite)
{
    switch (nSeite)
    {
    case 1:
        return {0.0, 0.0, 1.0};
    case 3:
        return {0.0, 0.0, -1.0};
    case 4:
        return {0.0, 1.0, 0.0};
    default:
        return {0.0, -1.0, 0.0};
    }
}

CPunkt AlsRichtung(CPunkt p)
{
    p.SetPosition(FALSE);
    return p;
}
} // namespace

// Without a frame, as after setting a member that has no body, the coordinates come back
// unchanged.
CPunkt CMaschinenUebergabe::InHolzSystem(const CPunkt& p) const
{
    return m_pHolzRahmen ? m_pHolzRahmen->GetBild(p) : p;
}

// Only y and z are compared, so v need not have unit length and its x part does not count. For v =
// (5, 1, -3) the z part is larger and negative: side 3 with normal (0, 0, -1). A zero vector ends
// as side 2.
int CMaschinenUebergabe::SeiteVonRichtung(const CPunkt& v, CPunkt& normale, CPunkt& quer)
{
    // A direction as steep as it is wide counts as a y side, and y = 0 as side 2.
    const int nSeite = std::fabs(v.y) < std::fabs(v.z) ? (v.z > 0.0 ? 1 : 3) : (v.y > 0.0 ? 4 : 2);
    normale = AlsRichtung(SeitenNormale(nSeite));
    quer = AlsRichtung(normale.Kreuzprodukt(CPunkt(1.0, 0.0, 0.0)));
    return nSeite;
}

int CMaschinenUebergabe::SeiteVonSumme(const CPunkt& a, const CPunkt& b, CPunkt& normale, CPunkt& quer)
{
    return SeiteVonRichtung(a + b, normale, quer);
}

// The side is chosen in the frame, but the normal and the cross direction are handed back in model
// coordinates. Without a frame or an inverse they stay as SeiteVonRichtung gave them.
int CMaschinenUebergabe::SeiteVonModellRichtung(const CPunkt& v, CPunkt& normale, CPunkt& quer) const
{
    const int nSeite = SeiteVonRichtung(InHolzSystem(AlsRichtung(v)), normale, quer);
    if (m_pHolzRahmen)
        if (const std::unique_ptr<CAffineAbbildung> pZurueck = m_pHolzRahmen->CreateInverse())
        {
            normale = pZurueck->GetBild(normale);
            quer = pZurueck->GetBild(quer);
        }
    return nSeite;
}

CEbene CMaschinenUebergabe::SeitenEbene(int nSeite) const
{
    // Brings a number outside 1 to 4 back into the ring: 5 becomes 1 and 0 becomes 4. The inner +
    // 4 is needed because % keeps the sign of a negative operand.
    nSeite = ((nSeite - 1) % 4 + 4) % 4 + 1;
    const double dAbstand = nSeite == 4 ? m_dBreite : nSeite == 1 ? m_dHoehe : 0.0;
    return CEbene(SeitenNormale(nSeite), dAbstand);
}

CEbene CMaschinenUebergabe::SeitenEbeneImModell(int nSeite) const
{
    const CEbene ebene = SeitenEbene(nSeite);
    if (m_pHolzRahmen)
        if (const std::unique_ptr<CAffineAbbildung> pZurueck = m_pHolzRahmen->CreateInverse())
            return pZurueck->GetBild(ebene);
    return ebene;
}

int CMaschinenUebergabe::BezugsSeiten(const CPunkt& v, CEbene& ebene1, CEbene& ebene2) const
{
    CPunkt normale;
    CPunkt quer;
    const int nSeite = SeiteVonRichtung(v, normale, quer);
    ebene1 = SeitenEbene(nSeite);
    // For side 4 this asks for side 5, which SeitenEbene wraps round to 1.
    ebene2 = SeitenEbene(nSeite + 1);
    return nSeite;
}

Winkel CMaschinenUebergabe::VorzeichenWinkel(const CPunkt& a, const CPunkt& b, const CPunkt& c)
{
    const double la = a.Betrag();
    const double lc = c.Betrag();
    double dWinkel = 0.0;
    // Rounding can carry the quotient just past 1, where acos yields NaN, hence the clamp. If
    // either vector is shorter than GeoEps the angle stays 0.
    if (la >= GeoEps() && lc >= GeoEps())
        dWinkel = std::acos(std::clamp(a.Skalarprodukt(c) / (la * lc), -1.0, 1.0));
    // b only supplies the sign: a = (1, 0, 0), b = (0, 1, 0) and c = (0, -1, 0) give -90 degrees.
    if (c.Skalarprodukt(b) < 0.0)
        dWinkel = -dWinkel;
    return Winkel(dWinkel);
}

void OrdnePunkte(const CPunkt& richtung, CPunkt& p, CPunkt& q)
{
    if ((q - p).Skalarprodukt(richtung) < 0.0)
        std::swap(p, q);
}

void CMaschinenUebergabe::SetzeHolzRahmen(const CAffineAbbildung& rahmen, double dLaenge, double dBreite,
                                          double dHoehe)
{
    m_pHolzRahmen = new CAffineAbbildung(rahmen);
    m_dLaenge = dLaenge;
    m_dBreite = dBreite;
    m_dHoehe = dHoehe;
}

void CMaschinenUebergabe::SetzeAktuellesHolz(CHolz* pHolz)
{
    m_pAktuellesHolz = pHolz;
    m_pAktuellerKoerper = pHolz ? pHolz->GetKoerper() : nullptr;
    // Cleared before the early return, so that a null member or one without a body does not keep
    // the frame and size of the member before it.
    m_pHolzRahmen = nullptr;
    m_dLaenge = m_dBreite = m_dHoehe = 0.0;
    // The analysis works on the member's body itself: it reads it and never changes it.
    m_pArbeitsKoerper = static_cast<CHolzMultiPlane*>(m_pAktuellerKoerper);
    if (!m_pAktuellerKoerper)
        return;
    // The frame's origin is the least corner of the body's box, so that the body spans
    // [0, length] × [0, width] × [0, height].
    CPunkt x;
    CPunkt y;
    CPunkt z;
    pHolz->GetRichtungen(x, y, z);
    CPunkt minimum;
    CPunkt maximum;
    m_pAktuellerKoerper->HuellKoerper(minimum, maximum, x, y, z);
    const CMatrix drehung(x, y, z, TRUE);
    // The corner has to be rotated before it is negated, because the shift applies after the
    // rotation. If the rotated corners are (100, -50, 20) and (4100, 70, 260), the shift is (-100,
    // 50, -20) and the size 4000 × 120 × 240.
    const CPunkt verschiebung = -CAffineAbbildung(drehung, nullptr).GetBild(minimum);
    const CAffineAbbildung rahmen(drehung, &verschiebung);
    const CPunkt ausdehnung = rahmen.GetBild(maximum);
    SetzeHolzRahmen(rahmen, ausdehnung.x, ausdehnung.y, ausdehnung.z);
}

CMaschinenSaetze* CMaschinenUebergabe::GetMaschinenListe() const
{
    return m_pAktuellesHolz ? m_pAktuellesHolz->GetMaschinenListe() : nullptr;
}
