/*
 * Implements the CAD line, rectangle and polyline on top of the edge list they inherit. Line and
 * rectangle can be resized afterwards, and for both the reference point decides which side stays
 * put while the other moves. Angles and the two-corner rectangle are worked out in the drawing
 * area's 2D projection and then projected back. Edges that meet are created on the same point
 * object, and mirrored copies are new objects built from the images of the corners.
 */
#include "model/cad/CadLinien.h"

#include "core/GraphObjArray.h"
#include "core/ProgramExceptions.h"
#include "core/VersionWord.h"
#include "geometry/Parameter.h"
#include "geometry/Punkt2D.h"
#include "geometry/ZeichenBereich.h"
#include "graphics/objects/GOKreis.h"
#include "graphics/objects/GOPunkt.h"
#include "model/carriers/TraegerFlaeche.h"

#include <algorithm>

IMPLEMENT_SERIAL(CGOCadLine, CGOCadObj, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CGOCadRectangle, CGOCadObj, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CGOCadPolyline, CGOCadObj, VERSIONABLE_SCHEMA | 1)

namespace
{
constexpr WORD kCadLinienVersion = 1;

// Compares squares, which spares the root.
BOOL GleicherPunkt(const CPunkt& a, const CPunkt& b) { return a.AbstandQuadrat(b) < GeoEps2(); }

// The direction from a to b of unit length; a shorter one than the tolerance stays as it is.
CPunkt Richtung(const CPunkt& a, const CPunkt& b)
{
    CPunkt d = b - a;
    d.Normiere();
    return d;
}

CPunkt2D Projektion(const CZeichenBereich& bereich, const CPunkt& p)
{
    CPunkt2D q;
    bereich.Projiziere(q, &p);
    return q;
}
} // namespace

// ---- Line ----

CGOCadLine::CGOCadLine(const CPunkt& anfang, const CPunkt& ende, WORD wStift, WORD wLayer,
                       const CZeichenBereich* pBereich, DWORD dwStatus, int nMarkierung)
    : CGOCadObj(kMeter, wStift, wLayer, pBereich, dwStatus, nMarkierung)
{
    AddKante(anfang, ende)->SetOwner(this);
    // With the reference point at the start, later changes of length or angle move the end.
    SetBezugUndEinfuegepunkt(anfang);
    SetDrehwinkel(Winkel(0.0));
}

// For callers that need an edge: an empty line throws, whereas GetKante answers FALSE for it. The
// first index is taken from m_nBase and not assumed to be 0.
CObjKante& CGOCadLine::Kante() const
{
    if (GetKanten().GetSize() == 0)
        ThrowNullPointer();
    return *GetKanten().GetAt(GetKanten().m_nBase);
}

BOOL CGOCadLine::GetKante(CKante& kante) const
{
    if (GetKanten().GetSize() == 0)
        return FALSE;
    kante = CKante(GetAnfang(), GetEnde());
    return TRUE;
}

BOOL CGOCadLine::EndeAmBezugspunkt() const { return GleicherPunkt(GetEnde(), GetBezugspunkt()); }

// A line from (0, 0) to (3, 4) held at its start has direction (0.6, 0.8); length 10 puts its end
// at (6, 8). If both ends coincide there is no direction, and the line stays a point.
void CGOCadLine::SetLaenge(double dLaenge)
{
    const CPunkt anfang = GetAnfang(), ende = GetEnde();
    if (!EndeAmBezugspunkt())
        SetEnde(anfang + dLaenge * Richtung(anfang, ende));
    else
        SetAnfang(ende + dLaenge * Richtung(ende, anfang));
}

Winkel CGOCadLine::GetWinkel(const CZeichenBereich& bereich) const
{
    CPunkt2D d = Projektion(bereich, GetEnde()) - Projektion(bereich, GetAnfang());
    if (d.Betrag() > GeoEps())
        d.Normiere();
    // The angle is seen from the held end: a line from (0, 0) to (1, 1) gives 45 degrees when held
    // at the start and 225 when held at the end. SetWinkel measures the same way, so the two
    // agree.
    if (EndeAmBezugspunkt())
        d = -d;
    return Winkel(d.GetWinkel());
}

void CGOCadLine::SetWinkel(const CZeichenBereich& bereich, const Winkel& winkel)
{
    const CPunkt2D s = Projektion(bereich, GetAnfang()), e = Projektion(bereich, GetEnde());
    // The offset keeps the projected length and takes the new angle. It is added to the held end,
    // and only the other end is projected back and set.
    const CPunkt2D versatz((e - s).Betrag(), winkel, TRUE);
    if (!EndeAmBezugspunkt())
        SetEnde(bereich.RueckProjektion(s + versatz, 0.0));
    else
        SetAnfang(bereich.RueckProjektion(e + versatz, 0.0));
}

void CGOCadLine::CreateSpiegelbild(const CZeichenBereich& bereich, const CKante& spiegelKante,
                                   CRefPointer<CGOCadObj>& pKopie) const
{
    // An empty line leaves pKopie as it was.
    if (GetKanten().GetSize() == 0)
        return;
    const CCadSpiegelung spiegel(bereich, spiegelKante);
    pKopie = new CGOCadLine(spiegel.Bild(GetAnfang()), spiegel.Bild(GetEnde()), GetStift(), GetLayer(), &bereich,
                            kStatusGezeichnet, 0);
}

void CGOCadLine::Serialize(CArchive& ar)
{
    CGOCadObj::Serialize(ar);
    SerializeVersion(ar, kCadLinienVersion, kCadLinienVersion);
}

// ---- Rectangle ----

CGOCadRectangle::CGOCadRectangle(const CPunkt& p, const CPunkt& q, WORD wStift, WORD wLayer,
                                 const CZeichenBereich* pBereich, DWORD dwStatus, int nMarkierung)
    : CGOCadObj(kMeter, wStift, wLayer, pBereich, dwStatus, nMarkierung)
{
    // The plain x and y serve when no area is given; otherwise the projection replaces them.
    CPunkt2D a(p.x, p.y), b(q.x, q.y);
    if (pBereich)
        pBereich->Projiziere(a, &p), pBereich->Projiziere(b, &q);
    // The two corners may be any opposite pair in any order: (4, 1) and (1, 3) give (1, 1), (4,
    // 1), (4, 3), (1, 3), with the reference point at the last one.
    const double xmin = std::min(a.x, b.x), xmax = std::max(a.x, b.x);
    const double ymin = std::min(a.y, b.y), ymax = std::max(a.y, b.y);
    const auto zurueck = [&](double x, double y)
    { return pBereich ? pBereich->RueckProjektion(CPunkt2D(x, y), 0.0) : CPunkt(x, y, 0.0); };
    const CPunkt c4 = zurueck(xmin, ymax);
    SetzeEcken(zurueck(xmin, ymin), zurueck(xmax, ymin), zurueck(xmax, ymax), c4);
    SetBezugUndEinfuegepunkt(c4);
}

CGOCadRectangle::CGOCadRectangle(const CPunkt& p1, const CPunkt& p2, const CPunkt& p3, WORD wStift, WORD wLayer,
                                 const CZeichenBereich* pBereich, DWORD dwStatus, int nMarkierung)
    : CGOCadObj(kMeter, wStift, wLayer, pBereich, dwStatus, nMarkierung)
{
    // The fourth corner completes a parallelogram: (0, 0), (4, 0), (4, 3) give (0, 3). The angle
    // at p2 is not checked, so the caller must supply a right one.
    SetzeEcken(p1, p2, p3, p1 + p3 - p2);
    SetBezugUndEinfuegepunkt(p1);
}

void CGOCadRectangle::SetzeEcken(const CPunkt& p1, const CPunkt& p2, const CPunkt& p3, const CPunkt& p4)
{
    const CPunkt ecken[] = {p1, p2, p3, p4};
    // The first call creates four points and joins them in a ring, the last edge ending on the
    // first point. Later calls move the existing edges, so references to them stay valid.
    if (GetKanten().GetSize() == 0)
    {
        CPunktRef punkte[4];
        for (int k = 0; k < 4; ++k)
            punkte[k] = new CObjPunkt(ecken[k]);
        for (int k = 0; k < 4; ++k)
            Kanten().Add(new CObjKante(punkte[k], punkte[(k + 1) % 4], CKante::Strecke));
        return;
    }
    // Each corner is set twice to the same value, as the end of one edge and the start of the
    // next, so the ring closes even where two edges do not share a point object.
    for (int k = 0; k < 4; ++k)
    {
        CRefPointer<CObjKante> pKante = GetKanten().GetAt(GetKanten().m_nBase + k);
        pKante->SetAnfang(ecken[k]);
        pKante->SetEnde(ecken[(k + 1) % 4]);
    }
}

// k counts from 1 to 4, while SetMass numbers its corners from 0.
CPunkt CGOCadRectangle::GetEcke(int k) const
{
    CRefPointer<CObjKante> pKante = GetKanten().GetSize() >= k ? GetKanten().GetAt(GetKanten().m_nBase + k - 1) : nullptr;
    return *pKante->GetAnfangsPunkt();
}

double CGOCadRectangle::GetBreite() const { return GetEcke(1).Abstand(GetEcke(2)); }

double CGOCadRectangle::GetHoehe() const { return GetEcke(2).Abstand(GetEcke(3)); }

BOOL CGOCadRectangle::IstBezugspunkt(const CPunkt& p) const { return GleicherPunkt(p, GetBezugspunkt()); }

// Resizes along the two parallel sides a0 to b0 and a1 to b1. If the reference point is one of the
// a corners, both b corners move; otherwise both a corners do. With (0, 0), (4, 0), (4, 3), (0, 3)
// held at (0, 3), SetBreite(6) moves the right side to x = 6, and SetHoehe(5) moves the lower side
// to y = -2.
void CGOCadRectangle::SetMass(double dMass, int a0, int b0, int a1, int b1)
{
    CPunkt ecken[] = {GetEcke(1), GetEcke(2), GetEcke(3), GetEcke(4)};
    // Taken before any corner moves and used for both sides, which keeps them parallel.
    const CPunkt u = Richtung(ecken[a0], ecken[b0]);
    if (IstBezugspunkt(ecken[a0]) || IstBezugspunkt(ecken[a1]))
        ecken[b0] = ecken[a0] + dMass * u, ecken[b1] = ecken[a1] + dMass * u;
    else
        ecken[a0] = ecken[b0] - dMass * u, ecken[a1] = ecken[b1] - dMass * u;
    SetzeEcken(ecken[0], ecken[1], ecken[2], ecken[3]);
}

void CGOCadRectangle::SetBreite(double dBreite) { SetMass(dBreite, 0, 1, 3, 2); }

void CGOCadRectangle::SetHoehe(double dHoehe) { SetMass(dHoehe, 0, 3, 1, 2); }

// Halfway along the diagonal from corner 1 to corner 3, after Bild has been applied to both.
CPunkt CGOCadRectangle::GetMittelpunkt() const { return 0.5 * (Bild(GetEcke(1)) + Bild(GetEcke(3))); }

WORD CGOCadRectangle::SammlePunkte(const CZeichenBereich* pBereich, CGraphObjArray* pArray)
{
    const WORD n = CGOCadObj::SammlePunkte(pBereich, pArray);
    auto* pMitte = new CObjPunkt(GetMittelpunkt());
    pMitte->SetGitterWort(CGOKreis::kGitterWortMittelpunkt);
    pArray->Add(new CGOPunkt(*this, pMitte, CGOPunkt::kArtGesammelt));
    // The centre is appended after the inherited points and has to be counted too.
    return static_cast<WORD>(n + 1);
}

void CGOCadRectangle::CreateSpiegelbild(const CZeichenBereich& bereich, const CKante& spiegelKante,
                                        CRefPointer<CGOCadObj>& pKopie) const
{
    const CCadSpiegelung spiegel(bereich, spiegelKante);
    // Mirroring reverses the sense of rotation; passing corners 1, 4, 3 turns it back. The
    // constructor completes the image of corner 2 by itself.
    pKopie = new CGOCadRectangle(spiegel.Bild(GetEcke(1)), spiegel.Bild(GetEcke(4)), spiegel.Bild(GetEcke(3)),
                                 GetStift(), GetLayer(), &bereich, kStatusGezeichnet, 0);
}

void CGOCadRectangle::Serialize(CArchive& ar)
{
    CGOCadObj::Serialize(ar);
    SerializeVersion(ar, kCadLinienVersion, kCadLinienVersion);
}

// ---- Polyline ----

CGOCadPolyline::CGOCadPolyline(int nAnzahl, CObjPunkt* const* ppPunkte, WORD wStift, WORD wLayer,
                               const CZeichenBereich* pBereich, DWORD dwStatus, int nMarkierung)
    : CGOCadObj(kMeter, wStift, wLayer, pBereich, dwStatus, nMarkierung)
{
    // Fewer than two points make no edge, and returning here also keeps ppPunkte[0] from being
    // read in an empty list.
    if (nAnzahl <= 1)
        return;
    // Four points give three edges; each inner point is handed to both of its edges, so they meet
    // in one object.
    for (int i = 0; i + 1 < nAnzahl; ++i)
        Kanten().Add(new CObjKante(CPunktRef(ppPunkte[i]), CPunktRef(ppPunkte[i + 1]), CKante::Strecke));
    SetBezugUndEinfuegepunkt(*ppPunkte[0]);
    SetDrehwinkel(Winkel(0.0));
}

void CGOCadPolyline::Schliesse()
{
    // Offered only for drawn polylines; one without edges has nothing to close.
    if (GetKanten().GetSize() == 0)
        return;
    CObjKante& letzte = *GetKanten().GetAt(GetKanten().GetUpperBound());
    CObjKante& erste = *GetKanten().GetAt(GetKanten().m_nBase);
    // The closing edge reuses the existing end and start points instead of copies, so it stays
    // attached when they move.
    Kanten().Add(new CObjKante(CPunktRef(letzte.GetEndPunkt()), CPunktRef(erste.GetAnfangsPunkt()), CKante::Strecke));
}

// Decided by position within the tolerance, so a polyline whose last point was drawn onto its
// first counts as closed without Schliesse.
BOOL CGOCadPolyline::IstGeschlossen() const
{
    if (GetKanten().GetSize() == 0)
        return FALSE;
    return GleicherPunkt(*GetKanten().GetAt(GetKanten().GetUpperBound())->GetEndPunkt(),
                         *GetKanten().GetAt(GetKanten().m_nBase)->GetAnfangsPunkt());
}

CTraegerFlaeche* CGOCadPolyline::CreateUmriss() const { return IstGeschlossen() ? CreateKantenUmriss() : nullptr; }

// One point more than there are edges: a closed triangle gives four, the last equal to the first.
// That repeat keeps a mirrored copy closed.
std::vector<CPunkt> CGOCadPolyline::GetEckpunkte() const
{
    std::vector<CPunkt> punkte;
    const CRefObjectArray<CObjKante>& kanten = GetKanten();
    for (int i = kanten.m_nBase; i <= kanten.GetUpperBound(); ++i)
        punkte.push_back(*kanten.GetAt(i)->GetAnfangsPunkt());
    if (kanten.GetSize() > 0)
        punkte.push_back(*kanten.GetAt(kanten.GetUpperBound())->GetEndPunkt());
    return punkte;
}

void CGOCadPolyline::CreateSpiegelbild(const CZeichenBereich& bereich, const CKante& spiegelKante,
                                       CRefPointer<CGOCadObj>& pKopie) const
{
    const CCadSpiegelung spiegel(bereich, spiegelKante);
    // Holds the mirrored points alive while NeuePolyline passes plain pointers to them.
    CRefObjectArray<CObjPunkt> bilder;
    for (const CPunkt& p : GetEckpunkte())
        bilder.Add(new CObjPunkt(spiegel.Bild(p)));
    pKopie = NeuePolyline(bilder, GetStift(), GetLayer(), bereich);
}

CGOCadPolyline* CGOCadPolyline::NeuePolyline(const CRefObjectArray<CObjPunkt>& punkte, WORD wStift, WORD wLayer,
                                             const CZeichenBereich& bereich)
{
    std::vector<CObjPunkt*> zeiger;
    for (int i = punkte.m_nBase; i <= punkte.GetUpperBound(); ++i)
        zeiger.push_back(punkte.GetAt(i));
    // An empty array gives a polyline without edges.
    return new CGOCadPolyline(static_cast<int>(zeiger.size()), zeiger.data(), wStift, wLayer, &bereich,
                              kStatusGezeichnet, 0);
}

void CGOCadPolyline::Serialize(CArchive& ar)
{
    CGOCadObj::Serialize(ar);
    SerializeVersion(ar, kCadLinienVersion, kCadLinienVersion);
}
