// The drawing's construction services: bodies and edges cut at planes derived from the area's view
// (a detail window, a vertical or horizontal line of the drawing, section planes, the visible part
// of the sheet), each piece that remains added as a new edge.
#include "drawings/drawing/ArbeitsZeichnung.h"

#include "core/SwallowExceptions.h"
#include "drawings/area/ArbeitsBereich.h"
#include "drawings/area/BereichsBlatt.h"
#include "geometry/Ebene.h"
#include "geometry/NumberFunctions.h"
#include "geometry/ObjEbene.h"
#include "geometry/ObjKante.h"
#include "geometry/SetElemente.h"
#include "geometry/curves/Kurve.h"
#include "geometry/solids/KoerperFlaechen.h"
#include "geometry/solids/MultiPlane.h"
#include "model/members/Holz.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace
{
// Projected points closer than this in both coordinates coincide.
constexpr double kGleichProjiziert = 0.00001;
// The status bit of edges that keep their place through export clipping.
constexpr DWORD kStatusVerdecktExport = 0x1000;

// A plain copy of an edge's two ends, which the clipping below can move without changing the
// body's own edge.
struct SStrecke
{
    CPunkt a;
    CPunkt e;
};

// The edge's two end points.
SStrecke EndenVon(const CKante& kante)
{
    const CObjPunkt* pA = kante.GetAnfangsPunkt();
    const CObjPunkt* pE = kante.GetEndPunkt();
    // An end point the edge lacks becomes a default CPunkt, so callers get two values and need no
    // null check of their own.
    return {pA ? CPunkt(*pA) : CPunkt(), pE ? CPunkt(*pE) : CPunkt()};
}

// The four planes through the sides of the window and the viewing direction, each facing into the
// window, so that what projects outside lies at negative distance.
std::array<CEbene, 4> FensterEbenen(const CArbeitsBereich& bereich, const CPunkt2D& p1, const CPunkt2D& p2)
{
    CPunkt x, y, blick;
    bereich.GetAnsichtsAchsen(x, y, blick);
    const std::array<CPunkt, 4> ecken = {bereich.RueckProjektion(CPunkt2D(p1.x, p1.y), 0.0),
                                         bereich.RueckProjektion(CPunkt2D(p2.x, p1.y), 0.0),
                                         bereich.RueckProjektion(CPunkt2D(p2.x, p2.y), 0.0),
                                         bereich.RueckProjektion(CPunkt2D(p1.x, p2.y), 0.0)};
    // The window's middle settles which way each plane faces: a plane that has it at negative
    // distance is turned over, so the result does not depend on the sense in which the corners run
    // round.
    const CPunkt mitte = bereich.RueckProjektion(CPunkt2D((p1.x + p2.x) / 2.0, (p1.y + p2.y) / 2.0), 0.0);
    std::array<CEbene, 4> ebenen;
    for (std::size_t i = 0; i < 4; ++i)
    {
        // Side i joins corner i to the next, and the modulo closes the ring: for i = 3 it runs
        // from corner 3 back to corner 0.
        const CPunkt& a = ecken[i];
        const CPunkt& b = ecken[(i + 1) % 4];
        ebenen[i] = CEbene(a, b - a, blick);
        if (ebenen[i].IsValid() && ebenen[i].Abstand(mitte) < 0.0)
            ebenen[i].Umdrehen();
    }
    return ebenen;
}

// Cuts the segment to the side of the plane at non-negative distance; false when nothing remains.
bool ClipAnEbene(SStrecke& strecke, const CEbene& ebene)
{
    // An invalid plane sets no limit: the segment passes whole, and the other planes can still cut
    // it.
    if (!ebene.IsValid())
        return true;
    const double a = ebene.Abstand(strecke.a);
    const double b = ebene.Abstand(strecke.e);
    if (a < 0.0 && b < 0.0)
        return false;
    // An end exactly on the plane counts as kept, so a segment lying in the plane survives
    // untouched.
    if (a >= 0.0 && b >= 0.0)
        return true;
    // One distance is negative and the other is not, so a - b cannot be zero. With a = -2 and b =
    // 6 the factor is -2 / -8 = 0.25 and the start moves a quarter of the way; with a = 3 and b =
    // -1 it is 0.75 and the end moves back to three quarters.
    const CPunkt p = strecke.a + (a / (a - b)) * (strecke.e - strecke.a);
    (a < 0.0 ? strecke.a : strecke.e) = p;
    return true;
}

// Each plane cuts what the planes before it left, and the first that leaves nothing ends the run.
// The segment may be partly cut by then, so its ends are meaningful only after true. The last test
// drops a segment shrunk to a point, such as one that merely touches a corner of the window.
bool ClipAnFenster(SStrecke& strecke, const std::array<CEbene, 4>& ebenen)
{
    return std::all_of(ebenen.begin(), ebenen.end(),
                       [&](const CEbene& ebene) { return ClipAnEbene(strecke, ebene); }) &&
           !(strecke.a == strecke.e);
}

void AddNeueKante(CGraphObjArray& ziel, CGraphObj* pObjekt, const CPunkt& a, const CPunkt& e, BOOL bBehalten)
{
    CObjKante* pKante = ziel.AddKante(pObjekt, a, e);
    if (pKante && bBehalten)
        pKante->SetStatusBit(CArbeitsZeichnung::STATUS_BLEIBT_VERDECKT);
}

// The part of every edge of the body on one side of a line of the drawing: bX cuts at drawing x
// (keeping what lies left of it), else at drawing y (keeping what lies above).
BOOL AddKantenBis(CArbeitsZeichnung& zeichnung, const CArbeitsBereich* pBereich, CGraphObjArray* pGO,
                  CMultiPlane* pKoerper, double dGrenze, bool bX, CGraphObj* pObjekt, BOOL bBehalten)
{
    if (!pKoerper || !pBereich)
        return FALSE;
    // Runs before the first Projiziere below. The cast is needed because the area comes in const.
    const_cast<CArbeitsBereich*>(pBereich)->UpdateAusschnitt();
    CGraphObjArray& ziel = pGO ? *pGO : zeichnung.GetGOListe();
    // The coordinate clamped to the kept side.
    auto Wert = [bX](const CPunkt2D& p) { return bX ? p.x : p.y; };
    // With a limit of 10, ends at 4 and 15 become 4 and 10 when cutting at x, but 10 and 15 when
    // cutting at y.
    auto Klemme = [&](double d) { return bX ? std::min(d, dGrenze) : std::max(d, dGrenze); };
    for (const CObjKante* pKante : SetElemente(pKoerper->GetKantenSet()))
    {
        const SStrecke strecke = EndenVon(*pKante);
        CPunkt2D s, t;
        pBereich->Projiziere(s, &strecke.a);
        pBereich->Projiziere(t, &strecke.e);
        // An edge seen end on projects to a single point. It would draw nothing, and its projected
        // length, used as a divisor below, would be about zero.
        if (std::fabs(s.x - t.x) <= kGleichProjiziert && std::fabs(s.y - t.y) <= kGleichProjiziert)
            continue;
        const double ks = Klemme(Wert(s));
        const double kt = Klemme(Wert(t));
        // Both ends on the limit after clamping means that the edge lies wholly on the far side or
        // along the limit itself. The exact comparison works because min and max hand back dGrenze
        // unchanged.
        if (ks == dGrenze && kt == dGrenze)
            continue;
        // The cut end moves along the edge by the share its projection loses.
        const double dProjiziert = std::hypot(s.x - t.x, s.y - t.y);
        const double dLaenge = (strecke.e - strecke.a).Betrag();
        auto dLaenge3D = [](const CPunkt& a, const CPunkt& b) { return (b - a).Betrag(); };
        auto Schnitt =
            [&](const CPunkt2D& von, const CPunkt2D& nach, const CPunkt& ziel3D, const CPunkt& quelle3D)
        {
            const CPunkt2D geklemmt = bX ? CPunkt2D(dGrenze, von.y) : CPunkt2D(von.x, dGrenze);
            const double r = std::hypot(geklemmt.x - nach.x, geklemmt.y - nach.y) / dProjiziert;
            return ziel3D + (r * dLaenge / dLaenge3D(ziel3D, quelle3D)) * (quelle3D - ziel3D);
        };
        CPunkt a = strecke.a;
        CPunkt e = strecke.e;
        // At most one end can sit on the limit here, since edges with both there were skipped
        // above.
        if (ks == dGrenze)
            a = Schnitt(s, t, strecke.e, strecke.a);
        else if (kt == dGrenze)
            e = Schnitt(t, s, strecke.a, strecke.e);
        AddNeueKante(ziel, pObjekt, a, e, bBehalten);
    }
    // TRUE says that the body was examined, not that an edge was added.
    return TRUE;
}

// The member's body, its head bodies and its drillings, each with the member as owner; FALSE
// without a member.
template <class Dienst> BOOL FuerHolzKoerper(CHolz* pHolz, Dienst&& dienst)
{
    if (!pHolz)
        return FALSE;
    // No body is tested for null here: the services passed in lead to AddKantenBis, which turns a
    // null body away.
    dienst(pHolz->GetKoerper());
    dienst(pHolz->GetKopfKoerper(FALSE));
    dienst(pHolz->GetKopfKoerper(TRUE));
    Feld_Ptr_1<CBohrMultiPlane>& bohrungen = pHolz->GetBohrungen();
    // The array starts at m_nBase, which need not be 0, and its upper bound is itself a valid
    // index.
    for (int i = bohrungen.m_nBase; i <= bohrungen.GetUpperBound(); ++i)
        dienst(bohrungen.GetAt(i));
    return TRUE;
}
} // namespace

// Compares the body's projected rectangle with the window and chooses one of three ways: add the
// object whole, refuse it, or cut its edges one by one. p1 must hold the smaller and p2 the larger
// coordinates, because the comparisons rely on that order.
BOOL CArbeitsZeichnung::AddKoerperGeclippt(const CArbeitsBereich* pBereich, const CPunkt2D& p1,
                                           const CPunkt2D& p2, CGraphObjArray* pGO, CMultiPlane* pKoerper,
                                           CGraphObj* pObjekt, BOOL bBehalten)
{
    if (!pKoerper || !pBereich)
        return FALSE;
    const_cast<CArbeitsBereich*>(pBereich)->UpdateAusschnitt();
    CRect2D e;
    if (!pKoerper->GetRect(pBereich, &e))
        return FALSE;
    // The window covers the whole rectangle, so the object itself is added and no edge needs
    // cutting. For a window from (0, 0) to (100, 50), a body from (10, 10) to (40, 30) goes this
    // way, while one from (90, 10) to (120, 30) is cut below.
    if (p1.x <= e.GetMin().x && p2.x >= e.GetMax().x && p1.y <= e.GetMin().y && p2.y >= e.GetMax().y)
    {
        AddGO(pBereich, pObjekt, pGO);
        return TRUE;
    }
    // The comparisons are strict, so a body that only touches the window's border still goes on to
    // the cutting.
    if (p1.x > e.GetMax().x || p2.x < e.GetMin().x || p1.y > e.GetMax().y || p2.y < e.GetMin().y)
        return FALSE;
    const std::array<CEbene, 4> ebenen = FensterEbenen(*pBereich, p1, p2);
    CGraphObjArray& ziel = pGO ? *pGO : GetGOListe();
    for (const CObjKante* pKante : SetElemente(pKoerper->GetKantenSet()))
    {
        SStrecke strecke = EndenVon(*pKante);
        if (ClipAnFenster(strecke, ebenen))
            AddNeueKante(ziel, pObjekt, strecke.a, strecke.e, bBehalten);
    }
    // Also reached when no edge survives: overlapping rectangles do not mean that an edge crosses
    // the window.
    return TRUE;
}

BOOL CArbeitsZeichnung::AddKantenBisX(const CArbeitsBereich* pBereich, CGraphObjArray* pGO,
                                      CMultiPlane* pKoerper, const double& x, CGraphObj* pObjekt,
                                      BOOL bBehalten)
{
    // The flag true selects the cut at drawing x; AddKantenAbY passes false for y.
    return AddKantenBis(*this, pBereich, pGO, pKoerper, x, true, pObjekt, bBehalten);
}

BOOL CArbeitsZeichnung::AddKantenAbY(const CArbeitsBereich* pBereich, CGraphObjArray* pGO,
                                     CMultiPlane* pKoerper, const double& y, CGraphObj* pObjekt,
                                     BOOL bBehalten)
{
    return AddKantenBis(*this, pBereich, pGO, pKoerper, y, false, pObjekt, bBehalten);
}

BOOL CArbeitsZeichnung::AddHolzKantenBisX(const CArbeitsBereich* pBereich, CGraphObjArray* pGO,
                                          const double& x, CHolz* pHolz, BOOL bBehalten)
{
    // The results for the single bodies are dropped, so TRUE means just that there was a member.
    // The member is passed as the object that owns the new edges.
    return FuerHolzKoerper(pHolz,
                           [&](CMultiPlane* p) { AddKantenBisX(pBereich, pGO, p, x, pHolz, bBehalten); });
}

BOOL CArbeitsZeichnung::AddHolzKantenAbY(const CArbeitsBereich* pBereich, CGraphObjArray* pGO,
                                         const double& y, CHolz* pHolz, BOOL bBehalten)
{
    // The result has the same meaning as in AddHolzKantenBisX.
    return FuerHolzKoerper(pHolz,
                           [&](CMultiPlane* p) { AddKantenAbY(pBereich, pGO, p, y, pHolz, bBehalten); });
}

// Works in two passes: first the edges of the source objects are gathered, then a copy of each is
// shortened plane by plane and added to the target. Without pGO the target is the drawing's own
// list.
void CArbeitsZeichnung::SchneideAnEbenen(const CArbeitsBereich* pBereich, const Feld_Ptr<CObjEbene>& ebenen,
                                         CGraphObjArray* pQuelle, CGraphObjArray* pGO)
{
    if (!pQuelle)
        return;
    CGraphObjArray& ziel = pGO ? *pGO : GetGOListe();
    // Cutting at the planes only trims the drawing: what cannot be cut stays as it was.
    SwallowExceptions(
        [&]
        {
            // Each edge with the object it came from.
            std::vector<std::pair<CRefPointer<CGraphObj>, CGraphObj*>> kanten;
            // Gathering is complete before the first edge is added, so the target may be the
            // source list itself without this loop meeting its own output.
            for (int i = 0; i < pQuelle->GetSize(); ++i)
            {
                CGraphObj* pObjekt = pQuelle->GetAt(i);
                CGraphObjArray gesammelt;
                pObjekt->SammleKanten(pBereich, &gesammelt);
                for (int j = 0; j < gesammelt.GetSize(); ++j)
                    kanten.emplace_back(gesammelt.GetAt(j), pObjekt);
            }
            // Walking backwards adds the new edges in the reverse of the order in which they were
            // gathered.
            for (auto it = kanten.rbegin(); it != kanten.rend(); ++it)
            {
                const auto* pKante = dynamic_cast<const CKante*>(static_cast<CGraphObj*>(it->first));
                if (!pKante)
                    continue;
                // The cuts are made on a copy; the gathered edge keeps its ends.
                CKante kante(*pKante);
                bool bWeg = false;
                for (int i = ebenen.m_nBase; i <= ebenen.GetUpperBound() && !bWeg; ++i)
                {
                    const CObjEbene* pEbene = ebenen.GetAt(i);
                    if (!pEbene)
                        continue;
                    // The ends are read again for each plane, since the plane before may have
                    // moved one of them.
                    const SStrecke strecke = EndenVon(kante);
                    const double a = pEbene->Abstand(strecke.a);
                    const double b = pEbene->Abstand(strecke.e);
                    if (a < 0.0 && b < 0.0)
                        bWeg = true;
                    else if (!(a >= 0.0 && b >= 0.0))
                    {
                        // The cut goes into a separate edge, so the working copy stays as it is
                        // when SchneideKante refuses.
                        CKante geschnitten;
                        if (SchneideKante(kante, a, b, geschnitten))
                            kante = geschnitten;
                    }
                }
                if (!bWeg)
                {
                    const SStrecke strecke = EndenVon(kante);
                    // The new edge belongs to the root of the object it was gathered from, not to
                    // that object itself.
                    ziel.AddKante(it->second->GetRootObjekt(), strecke.a, strecke.e);
                }
            }
        });
}

// a and b are the signed distances of the edge's start and end from the plane. With a = 4 and b =
// -1 the cut lies at 4 / 5 = 0.8 of the way and becomes the new end; with a = -1 and b = 3 it lies
// at 0.25 and becomes the new start.
BOOL CArbeitsZeichnung::SchneideKante(const CKante& kante, double a, double b, CKante& ergebnis)
{
    // Nearly equal distances would make the division below meaningless. The result is left
    // unwritten in that case.
    if (IsZero(a - b))
        return FALSE;
    const SStrecke strecke = EndenVon(kante);
    const CPunkt p = strecke.a + (a / (a - b)) * (strecke.e - strecke.a);
    ergebnis = kante;
    if (a > 0.0)
        ergebnis.SetEnde(p);
    else if (b > 0.0)
        ergebnis.SetAnfang(p);
    return TRUE;
}

// Appends the body's edge end points that do not lie on the boundary of a face of one of the given
// kinds. With an empty list of kinds no face matches, so every such end point is appended.
void CArbeitsZeichnung::SammleKoerperPunkte(CMultiPlane* pKoerper, const CArray<WORD>& flaechenArten,
                                            CArray<CPunkt>& punkte)
{
    if (!pKoerper || !pKoerper->GetGeoSet())
        return;
    std::vector<const CObjPunkt*> gesammelt;
    for (const CObjPunkt* pPunkt : SetElemente(pKoerper->GetPunktSet()))
        if (pPunkt->GetFlags() & CPunkt::FlagKantenEnde)
            gesammelt.push_back(pPunkt);
    auto IstGesuchteArt = [&](const CFlaeche& flaeche)
    {
        // Only a CHolzFlaeche carries a kind to compare; other faces never exclude a point.
        const auto* pHolzFlaeche = dynamic_cast<const CHolzFlaeche*>(&flaeche);
        if (!pHolzFlaeche)
            return false;
        for (int i = 0; i < flaechenArten.GetSize(); ++i)
            if (flaechenArten.GetAt(i) == pHolzFlaeche->GetFlaechenArt())
                return true;
        return false;
    };
    auto LiegtAufRand = [&](const CPunkt& p)
    {
        // Faces and their curves are counted from 1, with the count itself as the last index.
        for (int f = 1; f <= pKoerper->GetAnzahlFlaechen(); ++f)
        {
            const CFlaeche* pFlaeche = pKoerper->GetFlaeche(f);
            if (!pFlaeche || !IstGesuchteArt(*pFlaeche))
                continue;
            for (int k = 1; k <= pFlaeche->GetAnzahlKurven(); ++k)
            {
                int nIndex = 0;
                const CKurve* pKurve = pFlaeche->GetKurve(k);
                if (pKurve && pKurve->SucheKante(p, 1, &nIndex, 1))
                    return true;
            }
        }
        return false;
    };
    std::vector<CPunkt> bleiben;
    // Going backwards and inserting at the front restores the set's order: of P1, P2, P3, first P3
    // goes in, then P2 before it, then P1.
    for (auto it = gesammelt.rbegin(); it != gesammelt.rend(); ++it)
        if (!LiegtAufRand(**it))
            bleiben.insert(bleiben.begin(), **it);
    // The caller's array is added to, not emptied first.
    for (const CPunkt& p : bleiben)
        punkte.Add(p);
}

BOOL CArbeitsZeichnung::ClipKantenAufSichtbereich(const CArbeitsBereich* pBereich, CGraphObjArray* pQuelle,
                                                  CGraphObjArray* pZiel)
{
    if (!pBereich || !pQuelle || !pZiel)
        return FALSE;
    CPunkt2D p1, p2;
    // An area with its own clipping window uses that; otherwise the visible part of its sheet
    // counts. With neither there is no window, and the target stays untouched.
    if (pBereich->GetFlags() & CArbeitsBereich::BEREICH_CLIP)
    {
        const CRect2D& fenster = pBereich->GetAusschnitt();
        p1 = CPunkt2D(fenster.GetMin().x, fenster.GetMin().y);
        p2 = CPunkt2D(fenster.GetMax().x, fenster.GetMax().y);
    }
    else if (const CBereichsBlatt* pBlatt = pBereich->GetBereichsBlatt())
    {
        CPunkt2D linksUnten, rechtsOben;
        pBlatt->GetSichtbarerBereich(linksUnten, rechtsOben);
        const CPunkt2D a = pBereich->BlattZuWelt(linksUnten);
        const CPunkt2D b = pBereich->BlattZuWelt(rechtsOben);
        // The mapping from sheet to world may swap the corners, so the smaller and larger
        // coordinates are sorted out afresh.
        p1 = CPunkt2D(std::min(a.x, b.x), std::min(a.y, b.y));
        p2 = CPunkt2D(std::max(a.x, b.x), std::max(a.y, b.y));
    }
    else
        return FALSE;
    const std::array<CEbene, 4> ebenen = FensterEbenen(*pBereich, p1, p2);
    for (int i = 0; i < pQuelle->GetSize(); ++i)
    {
        // Objects in the source that are not model edges are left out of the target.
        const auto* pQuellKante = dynamic_cast<const CObjKante*>(pQuelle->GetAt(i));
        if (!pQuellKante)
            continue;
        SStrecke strecke = EndenVon(*pQuellKante);
        if (!ClipAnFenster(strecke, ebenen))
            continue;
        CObjKante* pKante =
            pZiel->AddLinie(pQuellKante->GetStift(), pQuellKante->GetLayer(), strecke.a, strecke.e);
        if (!pKante)
            continue;
        // The bit is set or cleared explicitly, so the new edge agrees with its source whatever
        // status AddLinie gave it.
        if (pQuellKante->GetStatus() & kStatusVerdecktExport)
            pKante->SetStatusBit(kStatusVerdecktExport);
        else
            pKante->ClearStatusBit(kStatusVerdecktExport);
    }
    return TRUE;
}
