/*
 * Models a straight edge as a kind plus two referenced point objects and answers geometric
 * questions about it. The first object is a position; the second is the far end of a segment, but
 * a direction of length 1 for a line or half-line, a difference GetRichtung hides from the
 * measuring methods. Point objects can be shared between edges, so changes through SetAnfang,
 * SetEnde or Verschiebe show in each edge that holds them, while SetAnfangsPunkt and SetEndPunkt
 * exchange the object itself.
 */
#include "geometry/Kante.h"

#include "core/SwallowExceptions.h"
#include "geometry/Rect2D.h"
#include "geometry/ZeichenBereich.h"
#include "platform/base/Archive.h"

#include <cmath>

namespace
{
// A new point object with the position bit as asked.
CObjPunkt* NeuerPunkt(const CPunkt& p, BOOL bPosition)
{
    CObjPunkt* pNeu = new CObjPunkt(p);
    pNeu->SetPosition(bPosition);
    return pNeu;
}

// A new direction object of length 1 with the given azimuth and elevation.
CObjPunkt* NeueRichtung(double dAzimut, double dElevation)
{
    return new CObjPunkt(1.0, dAzimut, dElevation, TRUE, FALSE);
}
} // namespace

// The pointers take their points as they are made, so that no old target is looked at.
CKante::CKante(const CPunkt& a, const CPunkt& b)
    : m_nArtWort(Strecke), m_a(NeuerPunkt(a, TRUE)), m_b(NeuerPunkt(b, TRUE))
{
}

CKante::CKante(const CPunkt& p, const CPunkt& q, BOOL bStrecke)
{
    const CPunktRef start(NeuerPunkt(p, TRUE));
    CPunktRef ende;
    // Equal ends share one point object, a case Verschiebe has to tell apart.
    if (bStrecke)
        ende = p == q ? static_cast<CObjPunkt*>(start) : NeuerPunkt(q, TRUE);
    else
    {
        ende = NeuerPunkt(q, FALSE);
        // GetRichtung returns this object as it stands, so it must have length 1.
        ende->Normiere();
    }
    Setze(bStrecke ? Strecke : Gerade, start, ende);
}

CKante::CKante(const CPunkt& p, double dAzimut, double dElevation) : m_nArtWort(Gerade)
{
    m_a = NeuerPunkt(p, TRUE);
    m_b = NeueRichtung(dAzimut, dElevation);
}

// With bEnde the half-line arrives at p along the direction; otherwise it leaves p along it.
// Either way p is the start object.
CKante::CKante(const CPunkt& p, double dAzimut, double dElevation, BOOL bEnde)
    : m_nArtWort(bEnde ? HalbgeradeBis : HalbgeradeAb)
{
    m_a = NeuerPunkt(p, TRUE);
    m_b = NeueRichtung(dAzimut, dElevation);
}

CKante::CKante(const CKante& k) : CMathSet(k)
{
    KopiereVon(k);
}

CKante& CKante::operator=(const CKante& k)
{
    if (&k != this)
        KopiereVon(k);
    return *this;
}

// The points go into new objects, so the copy can be moved without moving k. They are read and set
// as start and end, not as m_a and m_b, because turning a segment changes only a flag.
void CKante::KopiereVon(const CKante& k)
{
    m_nArtWort = k.m_nArtWort;
    const CObjPunkt* pStart = k.StartObjekt();
    const CObjPunkt* pEnde = k.EndObjekt();
    StartRef() = pStart ? new CObjPunkt(static_cast<const CPunkt&>(*pStart)) : nullptr;
    EndRef() = pEnde ? new CObjPunkt(static_cast<const CPunkt&>(*pEnde)) : nullptr;
}

void CKante::Setze(int nArt, const CPunktRef& start, const CPunktRef& ende)
{
    StartRef() = start;
    EndRef() = ende;
    StartRef()->SetKantenEnde(TRUE);
    EndRef()->SetKantenEnde(TRUE);
    m_nArtWort = nArt & ArtMaske;
    if (nArt == Punkt)
        CParameter::SetFehler(CParameter::FehlerUngueltigeKonstruktion, static_cast<const CString*>(nullptr));
}

int CKante::GetDimension() const
{
    switch (GetArt())
    {
    case Leer:
        return DimensionLeer;
    case Punkt:
        return DimensionPunkt;
    default:
        return DimensionLinie;
    }
}

CPunkt CKante::GetRichtung() const
{
    switch (GetArt())
    {
    case Leer:
    case Punkt:
        return CPunkt(0.0, 0.0, 0.0, FALSE, FALSE);
    case Strecke:
    {
        CPunkt r = *EndRef() - *StartRef();
        r.SetPosition(FALSE);
        r.Normiere();
        return r;
    }
    default:
        return CPunkt(*EndRef());
    }
}

// Measures to the infinite line whatever the kind: for the segment (0, 0, 0)–(10, 0, 0) and p (13,
// 4, 0), h is 13 and the root of 185 − 169 gives 4, though the nearer end is 5 away.
double CKante::Abstand(const CPunkt& p) const
{
    if (IsEmpty())
        return DBL_MAX;
    const CPunkt& s = *StartRef();
    if (!IsValid())
        return s.Abstand(p);
    const CPunkt v = p - s;
    const double h = v.Skalarprodukt(GetRichtung());
    const double dRadikand = v.BetragQuadrat() - h * h;
    return dRadikand > 0.0 ? std::sqrt(dRadikand) : 0.0;
}

double CKante::AbstandKante(const CKante& k) const
{
    if (IsValid() && k.IsValid())
    {
        const CPunkt r = GetRichtung(), rk = k.GetRichtung();
        // Parallel edges go first because their cross product vanishes and would make the divisor
        // below 0; every point of k is then equally far, so its start will do.
        if (r.IsParallel(rk))
            return Abstand(*k.StartRef());
        const CPunkt c = r.Kreuzprodukt(rk);
        return std::fabs(c.Skalarprodukt(*k.StartRef() - *StartRef())) / c.Betrag();
    }
    if (IsEmpty() || k.IsEmpty())
        return DBL_MAX;
    if (!IsValid())
        return k.Abstand(*StartRef());
    return Abstand(*k.StartRef());
}

BOOL CKante::IsParallel(const CKante& k) const
{
    // An edge without a direction counts as parallel, which lets IsKollinear accept a point that
    // lies on the other edge's line.
    if (!IsValid() || !k.IsValid())
        return TRUE;
    return GetRichtung().IsParallel(k.GetRichtung());
}

BOOL CKante::IsKollinear(const CKante& k) const
{
    return IsParallel(k) && AbstandKante(k) < GeoEps();
}

BOOL CKante::EnthaeltPunkt(const CPunkt& p, int nBegrenzt) const
{
    if (!IsValid())
        return FALSE;
    const double eps = GeoEps();
    if (Abstand(p) >= eps)
        return FALSE;
    if (nBegrenzt != 1 || GetArt() == Gerade)
        return TRUE;
    double m = (p - *StartRef()).Skalarprodukt(GetRichtung());
    // This half-line lies against its direction, so m is negated to count positive along it.
    if (GetArt() == HalbgeradeBis)
        m = -m;
    return m > -eps && m < GetLaenge() + eps;
}

BOOL CKante::GetLotfusspunkt(const CPunkt& p, CPunkt& fuss, double& abstand) const
{
    if (!IsValid())
    {
        if (const CObjPunkt* pStart = StartObjekt())
            fuss = *pStart;
        abstand = 0.0;
        return FALSE;
    }
    const double eps = GeoEps();
    const CPunkt& s = *StartRef();
    // On a segment d is the full vector and t a fraction; otherwise d has length 1 and t is a
    // length. For (0, 0, 0)–(10, 0, 0) and p (12, 3, 0), t is 120 / 100 = 1.2: the foot (12, 0, 0)
    // and distance 3 are still delivered, but the answer is FALSE.
    const CPunkt d = IsStrecke() ? *EndRef() - s : GetRichtung();
    double t = (p - s).Skalarprodukt(d);
    if (IsStrecke())
    {
        // A segment without length has its one point as foot.
        const double dd = d.BetragQuadrat();
        t = dd < GeoEps2() ? 0.0 : t / dd;
    }
    CPunkt f = s + t * d;
    f.SetPosition(TRUE);
    abstand = p.Abstand(f);
    fuss = p;
    if (abstand >= eps)
        fuss = f;
    switch (GetArt())
    {
    case Strecke:
        return t >= -eps && t <= 1.0 + eps;
    case HalbgeradeAb:
        return t >= -eps;
    case HalbgeradeBis:
        return t <= eps;
    default:
        return TRUE;
    }
}

BOOL CKante::GetPunktAufHoehe(const double& dZ, CPunkt& out) const
{
    const CPunkt r = GetRichtung();
    if (!IsValid() || std::fabs(r.z) < GeoEps2())
    {
        out.x = out.y = out.z = 0.0;
        return FALSE;
    }
    const CPunkt& s = *StartRef();
    // From (0, 0, 0) to (4, 0, 3) r is (0.8, 0, 0.6), so height 1.5 gives t = 2.5 and the point
    // (2, 0, 1.5). The edge's ends are not applied.
    const double t = (dZ - s.z) / r.z;
    out.x = s.x + t * r.x;
    out.y = s.y + t * r.y;
    out.z = dZ;
    return TRUE;
}

// Compares the objects, not their coordinates: two separate points at the same place do not count
// as shared. If both ends are shared, the own start is the answer.
CObjPunkt* CKante::GetGemeinsamerPunkt(const CKante* k) const
{
    if (k == nullptr)
        return nullptr;
    auto istEndeVon = [k](const CObjPunkt* p)
    { return p != nullptr && (p == k->StartObjekt() || p == k->EndObjekt()); };
    if (istEndeVon(StartObjekt()))
        return StartObjekt();
    if (istEndeVon(EndObjekt()))
        return EndObjekt();
    return nullptr;
}

CObjPunkt* CKante::GetAndererPunkt(const CKante* k) const
{
    const CObjPunkt* pGemeinsam = GetGemeinsamerPunkt(k);
    if (pGemeinsam == nullptr)
        return nullptr;
    return pGemeinsam == StartObjekt() ? EndObjekt() : StartObjekt();
}

double CKante::GetWinkelXY() const
{
    return IsValid() ? GetRichtung().GetWinkelXY() : 0.0;
}

double CKante::GetNeigungswinkel() const
{
    return IsValid() ? GetRichtung().GetNeigungswinkel() : 0.0;
}

BOOL CKante::IsHorizontal() const
{
    // The sine also takes an angle near a half turn as horizontal; an edge that is not valid has
    // angle 0 and passes.
    return std::fabs(std::sin(GetNeigungswinkel())) < GeoEps();
}

double CKante::GetWinkel(const CKante& k) const
{
    if (!IsValid() || !k.IsValid())
        return 0.0;
    return GetRichtung().GetWinkel(k.GetRichtung());
}

BOOL CKante::operator==(const CKante& k) const
{
    if (&k == this)
        return TRUE;
    try
    {
        if (IsStrecke() && k.IsStrecke())
        {
            const CPunkt &s = *StartRef(), &e = *EndRef(), &sk = *k.StartRef(), &ek = *k.EndRef();
            return (s == sk && e == ek) || (s == ek && e == sk);
        }
        return IsGleichUngerichtet(k);
    }
    catch (...)
    {
        // Edges that cannot be compared (an absent end) are not equal: a hash set then keeps both.
        DropCaughtException("bool CKante::operator==(const CKante & Kante) const");
        return FALSE;
    }
}

BOOL CKante::IsGleichUngerichtet(const CKante& k) const
{
    if (&k == this)
        return TRUE;
    if (!k.IsValid() || k.GetDimension() != DimensionLinie)
        return FALSE;
    // A half-line leaving a point along d covers the same points as one arriving there along −d,
    // so these two kinds may be equal; the last line then asks for opposite directions (q < 0),
    // while equal kinds need q > 0.
    const int a = GetArt(), b = k.GetArt();
    const bool bGegenlaeufig =
        (a == HalbgeradeAb && b == HalbgeradeBis) || (a == HalbgeradeBis && b == HalbgeradeAb);
    if (a != b && !bGegenlaeufig)
        return FALSE;
    if (!IsKollinear(k))
        return FALSE;
    if (a == Punkt || a == Gerade)
        return TRUE;
    const double q = GetRichtung().Skalarprodukt(k.GetRichtung());
    const double eps = GeoEps();
    if (a == Strecke)
    {
        // The sign of q tells which end of k belongs to the own start.
        const CObjPunkt* f = q > 0.0 ? k.StartObjekt() : k.EndObjekt();
        const CObjPunkt* g = q > 0.0 ? k.EndObjekt() : k.StartObjekt();
        if (StartRef() == f && EndRef() == g)
            return TRUE;
        return StartRef()->Abstand(*f) < eps && EndRef()->Abstand(*g) < eps;
    }
    if (StartObjekt() != k.StartObjekt() && StartRef()->Abstand(*k.StartRef()) >= eps)
        return FALSE;
    return a == b ? q > 0.0 : q < 0.0;
}

BOOL CKante::SetAnfang(const CPunkt& p)
{
    CObjPunkt& start = *StartRef();
    if (&start != &p)
        start = p;
    start.SetKantenEnde(TRUE);
    return TRUE;
}

// On a line or half-line this overwrites the direction, so p must then have length 1.
BOOL CKante::SetEnde(const CPunkt& p)
{
    CObjPunkt& ende = *EndRef();
    if (&ende != &p)
        ende = p;
    ende.SetKantenEnde(TRUE);
    return TRUE;
}

BOOL CKante::Verschiebe(const CPunkt& v)
{
    *StartRef() += v;
    // A direction does not move with the edge, and an object serving as both ends must be moved
    // just once.
    if (IsStrecke() && EndRef() != StartRef())
        *EndRef() += v;
    return TRUE;
}

void CKante::Umdrehen()
{
    if (!IsValid())
        return;
    if (IsStrecke())
    {
        // Only the flag changes, so the point objects stay as they are for other edges that share
        // them.
        m_bUmgedreht = !m_bUmgedreht;
        return;
    }
    // The direction is about to be negated in place, so one that others hold too is first replaced
    // by a copy.
    if (EndRef()->GetExternalRefCount() > 1)
        EndRef() = new CObjPunkt(static_cast<const CPunkt&>(*EndRef()));
    CObjPunkt& richtung = *EndRef();
    richtung.x = -richtung.x;
    richtung.y = -richtung.y;
    richtung.z = -richtung.z;
    // With the direction negated the kind must change too, or the half-line would cover the
    // opposite side of its point. The remaining bits of the word are kept.
    if (GetArt() == HalbgeradeAb)
        m_nArtWort = (m_nArtWort & ~ArtMaske) | HalbgeradeBis;
    else if (GetArt() == HalbgeradeBis)
        m_nArtWort = (m_nArtWort & ~ArtMaske) | HalbgeradeAb;
}

void CKante::SetAnfangsPunkt(CObjPunkt* p)
{
    StartRef() = p;
    StartRef()->SetKantenEnde(TRUE);
}

void CKante::SetEndPunkt(CObjPunkt* p)
{
    EndRef() = p;
    EndRef()->SetKantenEnde(TRUE);
}

void CKante::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar << static_cast<WORD>(m_nArtWort & 0xFFFF);
        // An empty edge stores its kind word alone. The turned flag is not written; the ends go
        // out in their present order.
        if (!IsEmpty())
            ar << static_cast<const CObject*>(StartObjekt()) << static_cast<const CObject*>(EndObjekt());
        return;
    }
    WORD nArtWort = 0;
    ar >> nArtWort;
    const CBaseRefObject* pBeingRead = ObjectBeingRead();
    ReadNachArtWort(ar, nArtWort, pBeingRead, LoadPlaceOf(pBeingRead));
}

void CKante::NimmEndenUndVerweigere(CObjPunkt* pAnfang, CObjPunkt* pEnde, const CBaseRefObject* pBeingRead,
                                    std::uint32_t nHolder)
{
    // The ends are filed before the throw, so the edge already holds them when the read is
    // refused.
    m_a.SetDuringRead(pAnfang, pBeingRead, nHolder);
    m_b.SetDuringRead(pEnde, pBeingRead, nHolder);
    if (pAnfang)
        pAnfang->SetKantenEnde(TRUE);
    ThrowNullPointer();
}

BOOL CKante::LiegtImRechteck(const CZeichenBereich& bereich, const CRect2D& rect, BOOL bGanz) const
{
    constexpr double kLeer = 1e-5;
    const CObjPunkt* pAnfang = GetAnfangsPunkt();
    const CObjPunkt* pEnde = GetEndPunkt();
    if (!pAnfang || !pEnde || (rect.GetBreite() < kLeer && rect.GetHoehe() < kLeer))
        return FALSE;
    CPunkt2D a, b;
    bereich.ModellZuBlatt(a, pAnfang);
    bereich.ModellZuBlatt(b, pEnde);
    // A rectangle is convex, so both ends inside mean the whole projected segment is inside.
    if (bGanz)
        return rect.Enthaelt(a, TRUE) && rect.Enthaelt(b, TRUE);
    return rect.SchneidetStrecke(a, b);
}

BOOL CKante::IsGetroffen(const CZeichenBereich& bereich, const CPunkt2D& p, double& dAbstand) const
{
    const CObjPunkt* pAnfang = GetAnfangsPunkt();
    const CObjPunkt* pEnde = GetEndPunkt();
    if (!pAnfang || !pEnde)
        return FALSE;
    CPunkt2D a, b, fuss;
    bereich.ModellZuBlatt(a, pAnfang);
    bereich.ModellZuBlatt(b, pEnde);
    // The distance must be computed first, since the second test reads it.
    return p.AbstandZurStrecke(a, b, fuss, dAbstand) && bereich.IsInPickAbstand(dAbstand);
}
