// Intersections and images of edges: set-valued results owned by the caller.
#include "geometry/Abbildung.h"
#include "geometry/Kante.h"
#include "geometry/Matrix.h"
#include "geometry/SimpleSet.h"

#include <algorithm>
#include <cmath>

namespace
{
// A new ray or line through p along r, given by r's azimuth and elevation.
CKante* NeueKanteEntlang(const CPunkt& p, const CPunkt& r, int nArt)
{
    // Only the direction of r counts, as its length drops out with the angles, so a mapped
    // direction may be passed unnormalised.
    if (nArt == CKante::Gerade)
        return new CKante(p, r.GetWinkelXY(), r.GetNeigungswinkel());
    return new CKante(p, r.GetWinkelXY(), r.GetNeigungswinkel(), nArt == CKante::HalbgeradeBis);
}

CPunkt Position(const CPunkt& p)
{
    CPunkt q(p);
    q.SetFlags(CPunkt::FlagPosition);
    return q;
}
} // namespace

// Measures x by its parameter t from the start; x must already lie on the carrier line, as no
// sideways distance is checked. A HalbgeradeAb takes the default case, where its length of DBL_MAX
// leaves only the lower bound effective.
BOOL CKante::LiegtAusserhalb(const CPunkt& x) const
{
    const double eps = GeoEps();
    const double t = (x - *StartRef()).Skalarprodukt(GetRichtung());
    switch (GetArt())
    {
    case Gerade:
        return FALSE;
    case HalbgeradeBis:
        return t >= eps;
    default:
        return t <= -eps || t >= GetLaenge() + eps;
    }
}

// Treats both edges as intervals on this edge's axis, 0 at its start and ±DBL_MAX for no bound,
// and cuts them to [lo, hi]. A segment of length 5 and one from 3 to 8 give the piece from 3 to 5;
// one from 5 to 8 gives the point at 5; one from 7 to 9 gives lo = 7, hi = 5 and null. Without
// nBegrenzt the whole line comes back.
CMathSet* CKante::SchneideKollinear(const CKante& k, int nBegrenzt, double q) const
{
    const double eps = GeoEps();
    const CPunkt& s = *StartRef();
    const CPunkt r = GetRichtung();
    double lo = -DBL_MAX, hi = DBL_MAX;
    if (nBegrenzt)
    {
        switch (GetArt())
        {
        case Strecke:
            lo = 0.0;
            hi = GetLaenge();
            break;
        case HalbgeradeAb:
            lo = 0.0;
            break;
        case HalbgeradeBis:
            hi = 0.0;
            break;
        default:
            break;
        }
        if (k.GetArt() != Gerade)
        {
            // The sign of q tells whether k points the same way: a HalbgeradeAb with q < 0 runs
            // towards -DBL_MAX on this axis.
            const double a = (*k.StartRef() - s).Skalarprodukt(r);
            double b;
            if (k.IsStrecke())
                b = (*k.EndRef() - s).Skalarprodukt(r);
            else if ((k.GetArt() == HalbgeradeAb && q > 0.0) || (k.GetArt() == HalbgeradeBis && q < 0.0))
                b = DBL_MAX;
            else
                b = -DBL_MAX;
            lo = std::max(lo, std::min(a, b));
            hi = std::min(hi, std::max(a, b));
        }
    }
    if (hi - eps > lo)
    {
        const bool bLoEndlich = lo > -DBL_MAX, bHiEndlich = hi < DBL_MAX;
        if (bLoEndlich && bHiEndlich)
            return new CKante(Position(s + lo * r), Position(s + hi * r));
        if (bHiEndlich)
            return NeueKanteEntlang(Position(s + hi * r), r, HalbgeradeBis);
        if (bLoEndlich)
            return NeueKanteEntlang(Position(s + lo * r), r, HalbgeradeAb);
        return NeueKanteEntlang(s, r, Gerade);
    }
    if (std::fabs(lo - hi) < eps)
        return new CPunkt(Position(s + ((lo + hi) / 2.0) * r));
    return nullptr;
}

CMathSet* CKante::SchneideGueltige(const CKante& k, int nBegrenzt) const
{
    const double eps = GeoEps();
    const CPunkt& s = *StartRef();
    const CPunkt& sk = *k.StartRef();
    const CPunkt r = GetRichtung(), rk = k.GetRichtung();
    const double q = r.Skalarprodukt(rk);
    if (std::fabs(1.0 - std::fabs(q)) >= GeoEps2())
    {
        // c is perpendicular to both lines, so its product with s - sk is |c| times their
        // distance; scaling eps by |c| saves a division.
        const CPunkt c = r.Kreuzprodukt(rk);
        if (std::fabs(c.Skalarprodukt(s - sk)) >= eps * c.Betrag())
            return nullptr; // skew
        // Planes n1 and c meet in this line, n3 and c in k's line, so their common point is the
        // crossing. The x axis and a line along y through (2, -1, 0) give y = 0, z = 0 and x = 2,
        // hence (2, 0, 0).
        const CPunkt n1 = r.Kreuzprodukt(c), n3 = rk.Kreuzprodukt(c);
        const CPunkt normalen[3] = {n1, c, n3};
        const double abstaende[3] = {n1.Skalarprodukt(s), c.Skalarprodukt(s), n3.Skalarprodukt(sk)};
        CPunkt x;
        if (SchneideDreiEbenenGleichungen(normalen, abstaende, x) == 3)
        {
            if (nBegrenzt && (LiegtAusserhalb(x) || k.LiegtAusserhalb(x)))
                return nullptr;
            return new CPunkt(x);
        }
    }
    // o is the squared distance of sk from this line: v = (3, 4, 0) and r along x give h = 3 and o
    // = 16, distance 4. Rounding can push o below zero, so its sign is tested before the root.
    const CPunkt v = sk - s;
    const double h = v.Skalarprodukt(r);
    const double o = v.BetragQuadrat() - h * h;
    if (o > 0.0 && std::sqrt(o) >= eps)
        return nullptr; // distinct parallels
    return SchneideKollinear(k, nBegrenzt, q);
}

// Overwrites pOut without deleting what it held. The caller owns the new set even when the answer
// is false, as an empty set is stored then.
BOOL CKante::Schneide(CMathSet*& pOut, const CKante& k, int nBegrenzt) const
{
    pOut = nullptr;
    if (IsValid() && k.IsValid())
        pOut = SchneideGueltige(k, nBegrenzt);
    else if (!IsEmpty() && !k.IsEmpty())
    {
        // At least one of the two is a single point; the other must contain it.
        const bool bDiesePunkt = !IsValid() && &k != this;
        const CKante& punktKante = bDiesePunkt ? *this : k;
        const CKante& andere = bDiesePunkt ? k : *this;
        const CPunkt& p = *punktKante.StartRef();
        if (andere.EnthaeltPunkt(p, nBegrenzt))
            pOut = new CPunkt(Position(p));
    }
    if (pOut == nullptr)
        pOut = CSimpleSet::NeueLeereMenge();
    return !pOut->IsEmpty();
}

// Unlike Schneide, leaves pOut null when the answer is false: an empty set or a common piece is
// deleted here.
BOOL CKante::SchneideKante(CMathSet*& pOut, const CKante& k, int nBegrenzt) const
{
    Schneide(pOut, k, nBegrenzt);
    if (pOut != nullptr && !(pOut->IsValid() && pOut->GetDimension() == DimensionPunkt))
    {
        delete pOut;
        pOut = nullptr;
    }
    return pOut != nullptr;
}

BOOL CKante::GetUeberlappung(CMathSet*& pOut, const CKante& k, int nBegrenzt) const
{
    pOut = nullptr;
    if (!IsKollinear(k))
        return FALSE;
    Schneide(pOut, k, nBegrenzt);
    if (pOut != nullptr && !(pOut->IsValid() && pOut->GetDimension() == DimensionLinie))
    {
        delete pOut;
        pOut = nullptr;
    }
    return pOut != nullptr;
}

CMathSet* CKante::CreateAbbild(const CAbbildung& abbildung) const
{
    if (!IsValid())
        return nullptr;
    const CPunkt& s = *StartRef();
    if (abbildung.IsRegulaer())
    {
        // The copy has its own point objects, so mapping them in place does not move edges that
        // share this edge's points.
        CKante* pBild = new CKante(*this);
        pBild->StartRef()->Abbilden(abbildung);
        pBild->EndRef()->Abbilden(abbildung);
        bool bZumPunkt = false;
        if (IsStrecke())
            bZumPunkt = *pBild->StartRef() == *pBild->EndRef();
        else
        {
            // For a line or ray this object is a direction; a scaling map changes its length, so
            // it is brought back to 1.
            CObjPunkt& richtung = *pBild->EndRef();
            const double c = richtung.Betrag();
            if (c >= GeoEps())
            {
                richtung.x /= c;
                richtung.y /= c;
                richtung.z /= c;
            }
            else
                bZumPunkt = true;
        }
        if (bZumPunkt)
        {
            // The collapsed edge keeps the higher bits of its kind word, so 0x0B becomes 0x09. It
            // is still returned, with the error set.
            pBild->EndRef() = pBild->StartRef();
            pBild->m_nArtWort = (pBild->m_nArtWort & ~ArtMaske) | Punkt;
            CParameter::SetFehler(CParameter::FehlerUngueltigeKonstruktion,
                                  static_cast<const CString*>(nullptr));
        }
        return pBild;
    }
    const CPunkt p1 = abbildung.GetBild(s);
    if (IsStrecke())
    {
        const CPunkt p2 = abbildung.GetBild(*EndRef());
        if (p1 == p2)
            return new CPunkt(p1);
        return new CKante(p1, p2);
    }
    CPunkt r = GetRichtung();
    // Cleared so that r does not reach the map marked as a position.
    r.SetFlags(0);
    const CPunkt rBild = abbildung.GetBild(r);
    if (rBild.Betrag() < GeoEps())
        return new CPunkt(p1);
    return NeueKanteEntlang(p1, rBild, GetArt());
}
