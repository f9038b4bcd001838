// The drawing's add operations: which objects of the project store each group selects, in which
// order, and how they enter the drawing.
#include "drawings/drawing/ArbeitsZeichnung.h"

#include "core/ProgramExceptions.h"
#include "core/SwallowExceptions.h"
#include "core/iter/SimpleIter.h"
#include "drawings/area/ArbeitsBereich.h"
#include "drawings/area/ZusatzBereiche.h"
#include "drawings/drawing/ZeichnungsModell.h"
#include "drawings/drawing/ZeichnungsUmgebung.h"
#include "geometry/Parameter.h"
#include "geometry/SetElemente.h"
#include "graphics/objects/GOFlaeche.h"
#include "model/cad/CadObj.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/computation/TeilungsPosition.h"
#include "model/floors/Boden.h"
#include "model/floors/BodenPlatten.h"
#include "model/floors/BodenSchichten.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/HausGrund.h"
#include "model/groundplan/Wand.h"
#include "model/keys/KeyFunctions.h"
#include "model/layers/Dachschichten.h"
#include "model/machining/Rispenband.h"
#include "model/members/Holz.h"
#include "model/openings/Auswechslung.h"
#include "model/openings/Gaupe.h"
#include "model/positions/BasePosition.h"
#include "model/positions/KantenPosition.h"
#include "model/positions/Schwelle.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"
#include "model/trusses/StrebenBock.h"
#include "model/walls/Gefach.h"
#include "model/walls/WandPlatten.h"
#include "sprache/common/ids/MemberKindIds.h"

#include <cmath>
#include <functional>
#include <initializer_list>
#include <numbers>

namespace
{
// Tie-beam planes in plain areas: their own pen and layer.
constexpr WORD kZangenStift = 8;
constexpr WORD kZangenLayer = 70;
// The layer whose plane-position faces enter the drawing with the roof.
constexpr int kLayerFlaechenPositionen = 16;
// Curved-dormer lines in the top-view icon.
constexpr WORD kBogenGaupenStift = 5;
constexpr WORD kBogenGaupenLinie = 11;
// The dormer kind that adds the object of its house side 1.
constexpr int kKastenGaupe = 5;
// The area flag under which straps label their metal parts.
constexpr DWORD kBlechBeschriftung = 0x100000;

// The query key of a member's kind.
BOOL KeyHolzArt(CRefObject* pObjekt, unsigned long* pKey)
{
    // An object that is not a member has no kind key. It answers FALSE and leaves *pKey untouched.
    const CHolz* pHolz = KindCast<const CHolz>(pObjekt);
    if (!pHolz)
        return FALSE;
    *pKey = pHolz->GetBezeichnungsId();
    return TRUE;
}

// Joins the kinds into one OR query that is built from left to right: {a, b, c} becomes (a || b)
// || c. An empty list would give back a query pointer that holds nothing, so callers pass at least
// one kind.
CQueryExpressionPTR ArtAbfrage(std::initializer_list<UINT> arten)
{
    CQueryExpressionPTR abfrage;
    for (const UINT nArt : arten)
    {
        CQueryExpressionPTR gleich = QueryGleich(&KeyHolzArt, static_cast<unsigned long>(nArt));
        // The first kind has nothing to join with and becomes the query itself. Without this case
        // the first OR would work on an empty query pointer.
        abfrage = abfrage.Get() ? (abfrage || gleich) : std::move(gleich);
    }
    return abfrage;
}

// The first of the up to two carrier planes that the member's position reports, or null if the
// member has no position. As callers compare the result with a plane that is not null, a member
// without a position never matches.
CTraegerFlaeche* ErsterBesitzer(const CHolz& holz)
{
    CTraegerFlaeche* pErste = nullptr;
    CTraegerFlaeche* pZweite = nullptr;
    if (const CBasePosition* pPosition = holz.GetPosition())
        pPosition->GetTraegerFlaechen(pErste, pZweite);
    return pErste;
}

// A member on a plane or division position lies on the plane of its carrier-plane number; one on
// an edge position on its one plane's number, or on either of its two planes.
bool LiegtAufFlaeche(const CHolz& holz, const CTraegerFlaeche& flaeche)
{
    // The position may be missing. Such a member fails the casts below and lies on no plane.
    const CBasePosition* pPosition = holz.GetPosition();
    // For these two kinds of position the number is held by the member itself, so the position's
    // own planes are not asked.
    if (KindCast<const CFlaechenPosition>(pPosition) || KindCast<const CTeilungsPosition>(pPosition))
        return holz.GetTraegerNummer() == flaeche.GetNummer();
    if (!KindCast<const CKantenPosition>(pPosition))
        return false;
    CTraegerFlaeche* pErste = nullptr;
    CTraegerFlaeche* pZweite = nullptr;
    pPosition->GetTraegerFlaechen(pErste, pZweite);
    // With a single plane the numbers are compared, so another plane object with the same number
    // also matches. With two planes only the same object counts. A member on an edge between two
    // planes therefore answers true for both, and is found whichever of the two is being drawn.
    if (!pZweite)
        return pErste && pErste->GetNummer() == flaeche.GetNummer();
    return pErste == &flaeche || pZweite == &flaeche;
}

// The roof planes that AddDachflaechen and AddDachflaechenGO take in their pass over all planes.
// Planes of kArtDachArt3 are left out there although IsDachflaeche holds for them.
// AddSonstigeFlaechen and AddDachflaechenListen test IsDachflaeche alone, so for them such a plane
// still counts as a roof plane.
bool IstDachTraeger(const CTraegerFlaeche& flaeche)
{
    return flaeche.IsDachflaeche() && flaeche.GetArt() != CTraegerFlaeche::kArtDachArt3;
}

// Every carrier plane of the building's carrier body, from the first to the last.
template <class Aktion> void FuerTraegerFlaechen(Aktion&& aktion)
{
    // Without a carrier body the action never runs, and callers answer with the value they had set
    // before the call.
    CTraegerMultiPlane* pKoerper = GetTraegerMultiPlane();
    if (!pKoerper)
        return;
    // Planes are numbered from 1 to the count inclusive, and numbers without a plane are skipped.
    // The action has no way to stop the walk: a caller that wants only the first match has to
    // remember that it has one, and one that must break off has to throw.
    for (int i = 1; i <= pKoerper->GetAnzahlFlaechen(); ++i)
        if (CTraegerFlaeche* pFlaeche = pKoerper->GetFlaeche(i))
            aktion(*pFlaeche);
}

CBauvorhaben* BlattProjekt()
{
    return CZeichnungsUmgebung::Get().GetBlattProjekt();
}

// The storey of the sheet's project on which the roof groups work. It is null without a project
// and also when the project has no such storey, so each caller tests it before use.
CGeschoss* Dachgrund()
{
    CBauvorhaben* pProjekt = BlattProjekt();
    return pProjekt ? pProjekt->GetDachgrundGeschoss() : nullptr;
}
} // namespace

// ---- Members by kind

namespace
{
using HolzTest = std::function<bool(const CHolz&)>;

// The members of the kinds (and the owner's query) in store order through AddGO; whether one was.
BOOL AddHoelzerMit(CArbeitsZeichnung& zeichnung, const CArbeitsBereich* pBereich, CGraphObjArray* pGO,
                   CQueryExpressionPTR abfrage, const HolzTest& test = nullptr)
{
    // Turns TRUE once a member has been handed to AddGO. It tells that the selection found
    // something, not what AddGO did with it.
    BOOL bHinzu = FALSE;
    CTypIter<CHolz> iter(abfrage, FALSE);
    while (CHolz* pHolz = iter.GetNext())
    {
        // An empty test lets every member of the query through. The test runs after the query and
        // is meant for conditions that need the member's position and not just a key.
        if (test && !test(*pHolz))
            continue;
        zeichnung.AddGO(pBereich, pHolz, pGO);
        bHinzu = TRUE;
    }
    return bHinzu;
}

// The kinds on the plane of pTF's number; all of them without pTF.
BOOL AddHoelzerAufNummer(CArbeitsZeichnung& zeichnung, const CArbeitsBereich* pBereich, CGraphObjArray* pGO,
                         std::initializer_list<UINT> arten, const CTraegerFlaeche* pTF)
{
    // The kinds are joined before the number is added, so the number applies to all of them: (a ||
    // b) && number. The plane is matched by number alone, so pTF need not be the object that the
    // members refer to.
    CQueryExpressionPTR abfrage = ArtAbfrage(arten);
    if (pTF)
        abfrage = abfrage && QueryGleich(&KeyTraegerNummer, pTF->GetNummer());
    return AddHoelzerMit(zeichnung, pBereich, pGO, std::move(abfrage));
}

// The kinds whose position's first owner is pTraeger; all of them without pTraeger.
BOOL AddHoelzerVonBesitzer(CArbeitsZeichnung& zeichnung, const CArbeitsBereich* pBereich, CGraphObjArray* pGO,
                           std::initializer_list<UINT> arten, const CTraegerFlaeche* pTraeger)
{
    // The owner is not part of the query. The query narrows by kind, and the lambda then compares
    // the first carrier plane of each member's position by address. Members whose position has
    // pTraeger only as its second plane are not taken.
    if (!pTraeger)
        return AddHoelzerMit(zeichnung, pBereich, pGO, ArtAbfrage(arten));
    return AddHoelzerMit(zeichnung, pBereich, pGO, ArtAbfrage(arten),
                         [pTraeger](const CHolz& holz) { return ErsterBesitzer(holz) == pTraeger; });
}

// The kinds lying on pTF by the member test; all of them without pTF.
BOOL AddHoelzerAufFlaeche(CArbeitsZeichnung& zeichnung, const CArbeitsBereich* pBereich, CGraphObjArray* pGO,
                          std::initializer_list<UINT> arten, const CTraegerFlaeche* pTF)
{
    // Unlike the selection by first owner, this one also finds members on an edge position where
    // pTF is the second plane. It suits members that lie between two planes, such as hip rafters
    // and valley beams.
    if (!pTF)
        return AddHoelzerMit(zeichnung, pBereich, pGO, ArtAbfrage(arten));
    return AddHoelzerMit(zeichnung, pBereich, pGO, ArtAbfrage(arten),
                         [pTF](const CHolz& holz) { return LiegtAufFlaeche(holz, *pTF); });
}

// The members with a body of the positions that pass the test.
template <class Position>
BOOL AddPositionsHoelzer(CArbeitsZeichnung& zeichnung, const CArbeitsBereich* pBereich, CGraphObjArray* pGO,
                         const std::function<bool(const Position&)>& test)
{
    // Goes from the positions to their members, where AddHoelzerMit goes through the members
    // directly. Nothing filters duplicates here: a member collected by two positions that pass is
    // handed to AddGO twice.
    BOOL bHinzu = FALSE;
    CTypIter<Position> iter(TRUE);
    while (Position* pPosition = iter.GetNext())
    {
        if (!test(*pPosition))
            continue;
        // Created anew for each position, so members of an earlier position are not added again.
        CRefObjectArray<CHolz> hoelzer(0);
        pPosition->SammleHoelzer(hoelzer);
        // The array gives its own lower bound, and an empty one has an upper bound below it, so
        // the loop does not run. Empty entries and members without a body are skipped, which
        // AddHoelzerMit does not do.
        for (int i = hoelzer.m_nBase; i <= hoelzer.GetUpperBound(); ++i)
            if (CHolz* pHolz = hoelzer.GetAt(i); pHolz && pHolz->GetKoerper())
            {
                zeichnung.AddGO(pBereich, pHolz, pGO);
                bHinzu = TRUE;
            }
    }
    return bHinzu;
}

// The framing-bay variants: the members of the bay positions of the kind on pTraeger.
BOOL AddGefachHoelzer(CArbeitsZeichnung& zeichnung, const CArbeitsBereich* pBereich, CGraphObjArray* pGO,
                      UINT nArt, const CTraegerFlaeche* pTraeger)
{
    // Without a carrier plane the kind is read from the members; with one it is read from the bay
    // position's name id, and the members are taken as the position delivers them, without a look
    // at their own kind.
    if (!pTraeger)
        return AddHoelzerMit(zeichnung, pBereich, pGO, ArtAbfrage({nArt}));
    // The position type has to be named here, because a lambda is not a std::function and the
    // compiler could not deduce the type from it.
    return AddPositionsHoelzer<CGefachPosition>(zeichnung, pBereich, pGO,
                                                [&](const CGefachPosition& position)
                                                {
                                                    CTraegerFlaeche* pErste = nullptr;
                                                    CTraegerFlaeche* pZweite = nullptr;
                                                    position.GetTraegerFlaechen(pErste, pZweite);
                                                    // Only the first plane is compared. A bay position
                                                    // that has pTraeger as its second plane does not
                                                    // count.
                                                    return position.GetNameID() == nArt && pErste == pTraeger;
                                                });
}
} // namespace

// The general form for a single kind that the caller chooses. The plane is matched as the first
// owner of the member's position, as for the wall members and joists below.
BOOL CArbeitsZeichnung::AddHoelzer(UINT nKennung, const CArbeitsBereich* pBereich, CGraphObjArray* pGO,
                                   const CTraegerFlaeche* pTraeger)
{
    return AddHoelzerVonBesitzer(*this, pBereich, pGO, {nKennung}, pTraeger);
}

BOOL CArbeitsZeichnung::AddSparren(const CArbeitsBereich* pBereich, CGraphObjArray* pGO,
                                   const CTraegerFlaeche* pTF)
{
    // The plane is matched by its number, so the member's position plays no part. The groups for
    // cleats, purlins and ties work in the same way.
    return AddHoelzerAufNummer(*this, pBereich, pGO,
                               {IDS_KIND_RAFTER, IDS_KIND_ROUND_RAFTER, IDS_KIND_FIRST_ROUND_RAFTER,
                                IDS_KIND_EDGE_RAFTER, IDS_KIND_FREE_TRIMMER, IDS_KIND_SETTING_BOARD},
                               pTF);
}

BOOL CArbeitsZeichnung::AddFreieHoelzer(const CArbeitsBereich* pBereich, CGraphObjArray* pGO,
                                        const CTraegerFlaeche* pTF)
{
    // Free members have to meet two conditions on a plane: the plane's number, checked in the
    // query, and pTF as the first owner of their position, checked per member. A member with the
    // right number but without a position, or with another first owner, is left out.
    if (!pTF)
        return AddHoelzerMit(*this, pBereich, pGO, ArtAbfrage({IDS_KIND_USER}));
    return AddHoelzerMit(*this, pBereich, pGO,
                         ArtAbfrage({IDS_KIND_USER}) && QueryGleich(&KeyTraegerNummer, pTF->GetNummer()),
                         [pTF](const CHolz& holz) { return ErsterBesitzer(holz) == pTF; });
}

BOOL CArbeitsZeichnung::AddKnaggen(const CArbeitsBereich* pBereich, CGraphObjArray* pGO,
                                   const CTraegerFlaeche* pTF)
{
    return AddHoelzerAufNummer(*this, pBereich, pGO, {IDS_KIND_CLEAT}, pTF);
}

BOOL CArbeitsZeichnung::AddWandHoelzer(const CArbeitsBereich* pBereich, CGraphObjArray* pGO,
                                       const CTraegerFlaeche* pTraeger)
{
    // These kinds are matched by the first owner and not by the plane number. A wall member
    // without a position therefore appears only when no carrier plane is given.
    return AddHoelzerVonBesitzer(*this, pBereich, pGO,
                                 {IDS_KIND_STUD, IDS_KIND_CORNER_STUD, IDS_KIND_WALL_LATHING, IDS_KIND_FACADE,
                                  IDS_KIND_INSTALLATION_LAYER, IDS_KIND_BOARDING, IDS_KIND_LOG},
                                 pTraeger);
}

BOOL CArbeitsZeichnung::AddPfetten(const CArbeitsBereich* pBereich, CGraphObjArray* pGO,
                                   const CTraegerFlaeche* pTF)
{
    return AddHoelzerAufNummer(*this, pBereich, pGO, {IDS_KIND_PURLIN, IDS_KIND_BRACKET}, pTF);
}

BOOL CArbeitsZeichnung::AddZangen(const CArbeitsBereich* pBereich, CGraphObjArray* pGO,
                                  const CTraegerFlaeche* pTF)
{
    return AddHoelzerAufNummer(*this, pBereich, pGO, {IDS_KIND_DOUBLE_TIE, IDS_KIND_RIDGE_CLEAT}, pTF);
}

BOOL CArbeitsZeichnung::AddGratsparren(const CArbeitsBereich* pBereich, CGraphObjArray* pGO,
                                       const CTraegerFlaeche* pTF)
{
    // The plane test lets a hip rafter on an edge position appear with both of the planes that
    // meet there. Round logs are also in the list of AddKehlbohlen, so a caller that uses both
    // groups hands them over twice; AddAlles uses only this one.
    return AddHoelzerAufFlaeche(*this, pBereich, pGO, {IDS_KIND_HIP_RAFTER, IDS_KIND_ROUND_LOG}, pTF);
}

BOOL CArbeitsZeichnung::AddKehlbohlen(const CArbeitsBereich* pBereich, CGraphObjArray* pGO,
                                      const CTraegerFlaeche* pTF)
{
    return AddHoelzerAufFlaeche(*this, pBereich, pGO, {IDS_KIND_VALLEY_BEAM, IDS_KIND_ROUND_LOG}, pTF);
}

BOOL CArbeitsZeichnung::AddSchwellen(const CArbeitsBereich* pBereich, CGraphObjArray* pGO,
                                     const CTraegerFlaeche* pTraeger)
{
    // Without a carrier plane the member's kind decides. With one, the position's pattern decides:
    // each member with a body that a matching position delivers is added, whatever its own kind.
    if (!pTraeger)
        return AddHoelzerMit(*this, pBereich, pGO, ArtAbfrage({IDS_KIND_SILL}));
    // The sill positions of the plane: plane positions and edge positions with a sill pattern.
    auto IstSchwelleVon = [pTraeger](const CBasePosition& position)
    {
        CTraegerFlaeche* pErste = nullptr;
        CTraegerFlaeche* pZweite = nullptr;
        position.GetTraegerFlaechen(pErste, pZweite);
        // The pattern makes a position a sill position, and its first plane has to be pTraeger
        // itself. The same test serves both position types below because it takes their common
        // base class.
        return KindCast<const CSchwelle>(position.GetMuster()) && pErste == pTraeger;
    };
    // Both passes are run before the results are joined. Written as one expression with ||, the
    // edge positions would be left out as soon as a plane position had added something.
    const BOOL bFlaechen = AddPositionsHoelzer<CFlaechenPosition>(*this, pBereich, pGO, IstSchwelleVon);
    const BOOL bKanten = AddPositionsHoelzer<CKantenPosition>(*this, pBereich, pGO, IstSchwelleVon);
    return bFlaechen || bKanten;
}

BOOL CArbeitsZeichnung::AddRiegel(const CArbeitsBereich* pBereich, CGraphObjArray* pGO,
                                  const CTraegerFlaeche* pTraeger)
{
    return AddGefachHoelzer(*this, pBereich, pGO, IDS_KIND_NOG, pTraeger);
}

BOOL CArbeitsZeichnung::AddStreben(const CArbeitsBereich* pBereich, CGraphObjArray* pGO,
                                   const CTraegerFlaeche* pTraeger)
{
    return AddGefachHoelzer(*this, pBereich, pGO, IDS_KIND_STRUT, pTraeger);
}

BOOL CArbeitsZeichnung::AddKopfbaender(const CArbeitsBereich* pBereich, CGraphObjArray* pGO,
                                       const CTraegerFlaeche* pTraeger)
{
    return AddGefachHoelzer(*this, pBereich, pGO, IDS_KIND_WALL_BRACE, pTraeger);
}

BOOL CArbeitsZeichnung::AddBalken(const CArbeitsBereich* pBereich, CGraphObjArray* pGO,
                                  const CTraegerFlaeche* pTraeger)
{
    return AddHoelzerVonBesitzer(*this, pBereich, pGO, {IDS_KIND_JOIST}, pTraeger);
}

BOOL CArbeitsZeichnung::AddRandbalken(const CArbeitsBereich* pBereich, CGraphObjArray* pGO,
                                      const CTraegerFlaeche* pTraeger)
{
    // Edge joists and free joists are groups of their own and not part of AddBalken. A drawing
    // that wants all joists calls the three in turn, as AddAlles does.
    return AddHoelzerVonBesitzer(*this, pBereich, pGO, {IDS_KIND_EDGE_JOIST}, pTraeger);
}

BOOL CArbeitsZeichnung::AddFreieBalken(const CArbeitsBereich* pBereich, CGraphObjArray* pGO,
                                       const CTraegerFlaeche* pTraeger)
{
    return AddHoelzerVonBesitzer(*this, pBereich, pGO, {IDS_KIND_FREE_JOIST}, pTraeger);
}

BOOL CArbeitsZeichnung::AddUnterzug(const CArbeitsBereich* pBereich, CGraphObjArray* pGO,
                                    const CGeschoss* pGeschoss)
{
    // Set only when the whole pass has come to its end. If an exception breaks it off, the answer
    // is FALSE, even though members handed over before that are not taken out again.
    BOOL bHinzu = FALSE;
    try
    {
        CQueryExpressionPTR abfrage = ArtAbfrage({IDS_KIND_BEARER});
        // Bearers are narrowed by storey and not by carrier plane. Without a storey those of all
        // storeys are taken.
        if (pGeschoss)
            abfrage = abfrage && QueryGleich(&KeyGeschoss, pGeschoss);
        bHinzu = AddHoelzerMit(*this, pBereich, pGO, std::move(abfrage));
    }
    catch (...)
    {
        // A group that fails ends there; the drawing's other groups are still built.
        DropCaughtException(
            "virtual BOOL    AddUnterzug(const CArbeitsBereich* pBereich, CGraphObjArray* _pGO/* = "
            "NULL*/)");
    }
    return bHinzu;
}

// ---- Carrier planes, dormers and layers

BOOL CArbeitsZeichnung::AddDachflaechen(const CArbeitsBereich* pBereich, CGraphObjArray* pGO,
                                        const CTraegerFlaeche* pTF)
{
    // With a plane given, only this one is added: no dormers, and no test for its kind or for
    // icons. What enters the drawing is the carrier body's own plane with that number, not pTF
    // itself. If the body has no such plane the answer is FALSE. This branch lies outside the try
    // block, so an exception here goes on to the caller.
    if (pTF)
    {
        CTraegerFlaeche* pGefunden = nullptr;
        FuerTraegerFlaechen(
            [&](CTraegerFlaeche& flaeche)
            {
                // The walk cannot be stopped, so the first match is kept and later planes with the
                // same number are passed over.
                if (!pGefunden && flaeche.GetNummer() == pTF->GetNummer())
                    pGefunden = &flaeche;
            });
        if (pGefunden)
            AddGO(pBereich, pGefunden, pGO);
        return pGefunden != nullptr;
    }
    BOOL bHinzu = FALSE;
    // Icons, whether the drawing or the area is one, leave tie-beam planes out.
    const bool bIcon = IsIcon() || dynamic_cast<const CBereichIcon*>(pBereich);
    try
    {
        FuerTraegerFlaechen(
            [&](CTraegerFlaeche& flaeche)
            {
                if (IstDachTraeger(flaeche))
                    AddGO(pBereich, &flaeche, pGO);
                // A second test, independent of the one for roof planes: tie-beam planes enter
                // only drawings and areas that are not icons.
                if (flaeche.GetArt() == CTraegerFlaeche::kArtZangen && !bIcon)
                {
                    // Pen and layer are written to the plane itself before it is added, so that it
                    // enters with them. The plane keeps both values after the call.
                    flaeche.SetStift(kZangenStift);
                    flaeche.SetLayer(kZangenLayer);
                    AddGO(pBereich, &flaeche, pGO);
                }
            });
        // The dormers follow after all planes. The answer is theirs alone and does not tell
        // whether a plane was added above.
        bHinzu = AddGaupen(pBereich, pGO);
    }
    catch (...)
    {
        // A group that fails ends there and answers 0; the drawing's other groups are still built.
        DropCaughtException();
        return 0;
    }
    return bHinzu;
}

BOOL CArbeitsZeichnung::AddDachflaechenGO(const CArbeitsBereich* pBereich, CGraphObjArray* pGO)
{
    // The faces are put straight into the target list, past AddGO. That is why the list has to be
    // settled here, with the drawing's own list standing in for a missing array.
    CGraphObjArray& ziel = pGO ? *pGO : GetGOListe();
    FuerTraegerFlaechen(
        [&](CTraegerFlaeche& flaeche)
        {
            if (IstDachTraeger(flaeche))
                ziel.Add(new CGOFlaeche(flaeche.GetStift(), flaeche.GetLayer(), &flaeche));
        });
    (void)pBereich;
    // The dormers go through AddGO again, without an area and with pGO as it was given, even when
    // it is null.
    return AddGaupen(nullptr, pGO);
}

namespace
{
void AddAlle(CArbeitsZeichnung& zeichnung, const CArbeitsBereich* pBereich, CGraphObjArray* pGO,
             const std::vector<CGraphObj*>& objekte)
{
    for (CGraphObj* pObjekt : objekte)
        zeichnung.AddGO(pBereich, pObjekt, pGO);
}

// The curved roof's carrier edges that are not square to the roof plane's direction, as lines.
void AddBogenLinien(CGraphObjArray& ziel, const CMultiPlane& bogen, double dDachRichtung)
{
    // Without a geometry set there are no edges to walk through, so this is tested before the edge
    // set is asked for.
    if (!bogen.GetGeoSet())
        return;
    // The direction square to the roof plane's, in radians. Edges that run along it are the ones
    // left out below.
    const double dQuer = dDachRichtung + std::numbers::pi / 2.0;
    const double dGrenze = 10.0 * g_pParameter->GetEps();
    for (const CObjKante* pKante : SetElemente(bogen.GetKantenSet()))
    {
        const CPunkt* pA = pKante->GetAnfangsPunkt(nullptr);
        const CPunkt* pE = pKante->GetEndPunkt(nullptr);
        // An edge that lacks one of its end points has no direction and is skipped.
        if (!pA || !pE)
            continue;
        // Only x and y count, so this is the edge's direction in plan. An edge that stands upright
        // has atan2(0, 0) = 0 and is treated as if it ran along x.
        const double dAzimut = std::atan2(pE->y - pA->y, pE->x - pA->x);
        // The sine is 0 for equal and for opposite directions, so it does not matter which end of
        // an edge is its start. With a roof direction of 0, dQuer is pi/2: an edge from (0,0) to
        // (0,5) has azimuth pi/2, sine 0, and is left out; one from (0,0) to (3,3) has pi/4, sine
        // about 0.71, and is drawn. The limit absorbs rounding, which keeps the sine from being
        // exactly 0.
        if (std::fabs(std::sin(dQuer - dAzimut)) > dGrenze)
            ziel.AddLinie(kBogenGaupenStift, kBogenGaupenLinie, *pA, *pE);
    }
}
} // namespace

BOOL CArbeitsZeichnung::AddGaupen(const CArbeitsBereich* pBereich, CGraphObjArray* pGO)
{
    const std::vector<CZeichnungsModell::SGaupe> gaupen = CZeichnungsModell::Get().GetGaupen();
    for (const CZeichnungsModell::SGaupe& gaupe : gaupen)
    {
        // Decides between three cases. A curved dormer in a top-view icon gives only lines, any
        // other curved dormer gives its curved faces, and a dormer that is not curved gives its
        // first faces in a dormer drawing and its roof faces in all others.
        const bool bGebogen = CZeichnungsModell::SGaupe::IsGebogen(gaupe.nArt);
        if (bGebogen && IsDraufsichtIcon())
        {
            // The lines go into the drawing's own list, even when the caller passed an array.
            if (gaupe.pBogenKoerper)
                AddBogenLinien(GetGOListe(), *gaupe.pBogenKoerper, gaupe.dDachRichtung);
        }
        else if (!bGebogen)
            AddAlle(*this, pBereich, pGO, IsGaupenZeichnung() ? gaupe.ersteFlaechen : gaupe.dachFlaechen);
        else
            AddAlle(*this, pBereich, pGO, gaupe.bogenFlaechen);
        // Applies to each of the cases above, so a curved dormer in a top-view icon also gets its
        // second faces unless they are suppressed.
        if (!gaupe.bUnterdrueckt)
            AddAlle(*this, pBereich, pGO, gaupe.zweiteFlaechen);
        // The object of side 1 is added for this one kind only, and only when the dormer has its
        // first body and the object exists.
        if (gaupe.nArt == kKastenGaupe && gaupe.bErsterKoerper && gaupe.pSeite1Objekt)
            AddGO(pBereich, gaupe.pSeite1Objekt, pGO);
    }
    // Tells whether the project has dormers, not whether one of them added something: a dormer
    // whose lists are all empty still gives TRUE.
    return !gaupen.empty();
}

BOOL CArbeitsZeichnung::AddDachflaechenObjekte(const CArbeitsBereich* pBereich, CGraphObjArray* pGO)
{
    // A layer set that cannot be drawn ends the group; the drawing's other groups are still built.
    return SwallowExceptions(
        [&]
        {
            // A return from here ends only the lambda. A project without this storey is therefore
            // no failure, and the outcome is the same as for any run that ends without an
            // exception.
            CGeschoss* pDachgrund = Dachgrund();
            if (!pDachgrund)
                return;
            const CZeichnungsModell& modell = CZeichnungsModell::Get();
            // Takes the base class so that the roof plane type and the types hanging from it can
            // share it. A missing type, or one without a layer set, adds nothing and does not end
            // the group, unlike in AddDachflaechenListen.
            auto AddSchichtenVon = [&](const CDachflaechenDialogTyp* pTyp)
            {
                if (CSchichten* pSchichten = pTyp ? pTyp->GetDachschichten() : nullptr)
                    modell.AddSchichtenObjekte(*pSchichten, *this, pBereich, pGO);
            };
            // House grounds are walked from the last to the first, their sides from the first to
            // the last. Both count from 1, as do the lists of each type below.
            for (int g = pDachgrund->GetAnzahlHausGruende(); g >= 1; --g)
            {
                const CHausGrund* pHausGrund = pDachgrund->GetHausGrund(g);
                for (int s = 1; pHausGrund && s <= pHausGrund->GetAnzahlHausseiten(); ++s)
                {
                    const CKonstruktionsDachflaechenDialogTyp* pTyp = pHausGrund->GetDachflaechenTyp(s);
                    if (!pTyp)
                        continue;
                    // The side's own layers come first, then those of its Aufschieblinge, its
                    // Folgeflaechen and its dormers. The objects enter the drawing in this order.
                    AddSchichtenVon(pTyp);
                    for (int i = 1; i <= pTyp->GetAufschieblingAnzahl(); ++i)
                        AddSchichtenVon(pTyp->GetAufschiebling(i));
                    for (int i = 1; i <= pTyp->GetFolgeflaechenAnzahl(); ++i)
                        AddSchichtenVon(pTyp->GetFolgeflaeche(i));
                    for (int i = 1; i <= pTyp->GetGaupenAnzahl(); ++i)
                    {
                        const CGaupe* pGaupe = pTyp->GetGaupe(i);
                        // Curved dormers contribute no layers here. The test is the same one that
                        // AddGaupen uses to tell the two sorts apart.
                        if (!pGaupe || CZeichnungsModell::SGaupe::IsGebogen(pGaupe->m_Art))
                            continue;
                        // The order of the sides is fixed, and side 3 is not among them. A side
                        // that is missing or has no layer set is passed over.
                        for (const int nSeite : {4, 2, 1})
                            if (CWand* pSeite = pGaupe->GetHausseite(nSeite))
                                if (CSchichten* pSchichten = pSeite->GetSchichten())
                                    modell.AddSchichtenObjekte(*pSchichten, *this, pBereich, pGO);
                    }
                }
            }
        });
}

BOOL CArbeitsZeichnung::AddDachflaechenListen(const CArbeitsBereich* pBereich, CGraphObjArray* pGO)
{
    BOOL bErgebnis = FALSE;
    // A roof plane without its layer set ends the group; the drawing's other groups are still built.
    const bool bDurch = SwallowExceptions(
        [&]
        {
            FuerTraegerFlaechen(
                [&](CTraegerFlaeche& flaeche)
                {
                    // Tests IsDachflaeche alone, so planes of kArtDachArt3 take part here and need
                    // a layer set as well.
                    if (!flaeche.IsDachflaeche())
                        return;
                    const CDachflaechenDialogTyp* pTyp = flaeche.GetDachflaechenDialogTyp();
                    CSchichten* pSchichten = pTyp ? pTyp->GetDachschichten() : nullptr;
                    // The exception is the way out of the walk, which has no other means to stop.
                    // SwallowExceptions catches it, the remaining planes are not visited and the
                    // answer becomes FALSE. What earlier planes have added is not taken back.
                    if (!pSchichten)
                        ThrowNullPointer();
                    bErgebnis =
                        CZeichnungsModell::Get().AddSchichtenObjekte(*pSchichten, *this, pBereich, pGO);
                });
        });
    return bDurch && bErgebnis;
}

BOOL CArbeitsZeichnung::AddSonstigeFlaechen(const CArbeitsBereich* pBereich, CGraphObjArray* pGO)
{
    BOOL bHinzu = FALSE;
    FuerTraegerFlaechen(
        [&](CTraegerFlaeche& flaeche)
        {
            if (!flaeche.IsDachflaeche())
            {
                AddGO(pBereich, &flaeche, pGO);
                bHinzu = TRUE;
            }
        });
    return bHinzu;
}

BOOL CArbeitsZeichnung::AddWandflaechen(const CArbeitsBereich* pBereich, CGraphObjArray* pGO)
{
    BOOL bHinzu = FALSE;
    FuerTraegerFlaechen(
        [&](CTraegerFlaeche& flaeche)
        {
            if (flaeche.GetArt() == CTraegerFlaeche::kArtWand)
            {
                AddGO(pBereich, &flaeche, pGO);
                bHinzu = TRUE;
            }
        });
    return bHinzu;
}

BOOL CArbeitsZeichnung::AddBoeden(const CArbeitsBereich* pBereich, CGraphObjArray* pGO,
                                  const CGeschoss* pGeschoss)
{
    BOOL bHinzu = FALSE;
    FuerTraegerFlaechen(
        [&](CTraegerFlaeche& flaeche)
        {
            // Without a storey the joist planes of all storeys are taken.
            if (flaeche.GetArt() == CTraegerFlaeche::kArtBalkenlage &&
                (!pGeschoss || flaeche.GetGeschoss() == pGeschoss))
            {
                AddGO(pBereich, &flaeche, pGO);
                bHinzu = TRUE;
            }
        });
    // A floor adds its own objects only to a given array, never to the build list.
    if (!pGO)
        return bHinzu;
    CRefObjectArray<CBoden> boeden(0);
    // One storey delivers its own floors, the project those of the whole building. With neither
    // the array stays empty and the loop below has nothing to do.
    if (pGeschoss)
        pGeschoss->GetBoeden(boeden, TRUE, TRUE, TRUE);
    else if (CBauvorhaben* pProjekt = BlattProjekt())
        pProjekt->GetBoeden(boeden, TRUE, TRUE, TRUE, TRUE);
    // The floors fill the array themselves instead of going through AddGO. They do not change the
    // answer, which tells only whether a joist plane was added.
    for (int i = boeden.m_nBase; i <= boeden.GetUpperBound(); ++i)
        boeden.GetAt(i)->BuildGOArray(pBereich, pGO);
    return bHinzu;
}

namespace
{
// The parts of every object of the class, from the last part to the first, through AddGO; the
// parts take the object as owner when asked.
template <class Klasse>
BOOL AddTeileVon(CArbeitsZeichnung& zeichnung, const CArbeitsBereich* pBereich, CGraphObjArray* pGO,
                 bool bBesitzer, const std::function<bool(const Klasse&)>& test = nullptr)
{
    BOOL bHinzu = FALSE;
    CTypIter<Klasse> iter(FALSE);
    while (Klasse* pObjekt = iter.GetNext())
    {
        if (test && !test(*pObjekt))
            continue;
        // A fresh array for each object. With a shared one, the parts of earlier objects would be
        // added again and would get the wrong owner.
        CRefObjectArray<CGraphObj> teile(0);
        CZeichnungsModell::Get().SammleTeile(*pObjekt, teile);
        for (int i = teile.GetUpperBound(); i >= teile.m_nBase; --i)
        {
            // The owner is set before the part is handed over, so that AddGO already sees it.
            if (bBesitzer)
                teile.GetAt(i)->SetOwner(pObjekt);
            zeichnung.AddGO(pBereich, teile.GetAt(i), pGO);
            bHinzu = TRUE;
        }
    }
    return bHinzu;
}
} // namespace

BOOL CArbeitsZeichnung::AddBodenPlatten(const CArbeitsBereich* pBereich, CGraphObjArray* pGO,
                                        const CGeschoss* pGeschoss)
{
    // Three stages follow one another: the parts of the plate objects, the carrier planes of the
    // storeys' plates, and the floor layers. The first two decide the answer, the layers do not.
    BOOL bHinzu = AddTeileVon<CBodenPlatten>(*this, pBereich, pGO, true,
                                             [pGeschoss](const CBodenPlatten& platten)
                                             { return !pGeschoss || platten.GetGeschoss() == pGeschoss; });
    CRefObjectArray<CGeschoss> geschosse(0);
    // The array holds pointers to storeys that are not const, hence the cast. With a storey given
    // the list has just this entry, so the loops below need no case of their own for it.
    if (pGeschoss)
        geschosse.Add(const_cast<CGeschoss*>(pGeschoss));
    else if (CBauvorhaben* pProjekt = BlattProjekt())
        pProjekt->GetGeschosse(geschosse, TRUE);
    for (int i = geschosse.m_nBase; i <= geschosse.GetUpperBound(); ++i)
    {
        const CRefObjectArray<CBodenplatten_Traegerflaeche_Array>& traeger =
            geschosse.GetAt(i)->GetBodenplattenTraeger();
        // The outer array runs between its own bounds, the planes inside an entry from 1 to their
        // count. The null test stands in the loop condition ahead of the count, so an empty entry
        // simply gives no rounds.
        for (int a = traeger.m_nBase; a <= traeger.GetUpperBound(); ++a)
            for (int f = 1; traeger.GetAt(a) && f <= traeger.GetAt(a)->GetAnzahl(); ++f)
                if (CTraegerFlaeche* pFlaeche = traeger.GetAt(a)->GetFlaeche(f))
                {
                    AddGO(pBereich, pFlaeche, pGO);
                    bHinzu = TRUE;
                }
    }
    const CZeichnungsModell& modell = CZeichnungsModell::Get();
    // Generic, so that it accepts both layer lists whatever their types are. Inside this method
    // the name hides the function AddAlle that the dormers use.
    const auto AddAlle = [&](const auto& liste)
    {
        for (int k = liste.m_nBase; k <= liste.GetUpperBound(); ++k)
            if (CSchichten* pAufbau = liste.GetAt(k))
                modell.AddSchichtenObjekte(*pAufbau, *this, pBereich, pGO);
    };
    // A second walk over the storeys, so that the carrier planes of all storeys enter before the
    // first layer does.
    for (int i = geschosse.m_nBase; i <= geschosse.GetUpperBound(); ++i)
        if (CBodenschichten* pSchichten = geschosse.GetAt(i)->GetBodenschichten())
        {
            // The layer set itself comes first, then its Bodenaufbauten and then its Unterbauten.
            modell.AddSchichtenObjekte(*pSchichten, *this, pBereich, pGO);
            AddAlle(pSchichten->m_Bodenaufbauten);
            AddAlle(pSchichten->m_Unterbauten);
        }
    return bHinzu;
}

BOOL CArbeitsZeichnung::AddWandPlatten(const CArbeitsBereich* pBereich, CGraphObjArray* pGO)
{
    // Unlike the floor plates, wall plates do not become the owner of their parts here; the parts
    // are added with the owner they already have.
    return AddTeileVon<CWandPlatten>(*this, pBereich, pGO, false);
}

BOOL CArbeitsZeichnung::AddStrebenBoecke(const CArbeitsBereich* pBereich, CGraphObjArray* pGO)
{
    // The members of all trestles are collected first, then added in that order.
    CRefObjectArray<CGraphObj> hoelzer(0);
    // All trestles fill the same array, so this depends on SammleTeile adding to what is there and
    // not clearing it first.
    CTypIter<CStrebenBock> iter(FALSE);
    while (CStrebenBock* pBock = iter.GetNext())
        CZeichnungsModell::Get().SammleTeile(*pBock, hoelzer);
    for (int i = hoelzer.m_nBase; i <= hoelzer.GetUpperBound(); ++i)
        AddGO(pBereich, hoelzer.GetAt(i), pGO);
    return hoelzer.GetSize() > 0;
}

BOOL CArbeitsZeichnung::AddSchicht(const CArbeitsBereich* pBereich, CWand* pWandSeite, int nSchicht,
                                   CGraphObjArray* pGO)
{
    CSchichten* pSchichten = pWandSeite ? pWandSeite->GetSchichten() : nullptr;
    // A missing side, layer set or layer counts as done and not as a failure. AddSchichten can
    // therefore run through a range of numbers with gaps without its answer turning FALSE.
    if (!pSchichten || !pSchichten->HatSchicht(nSchicht))
        return TRUE;
    CRefObjectArray<CGraphObj> flaechen(0);
    CRefObjectArray<CGraphObj> teile(0);
    CZeichnungsModell::Get().SammleSchicht(*pWandSeite, nSchicht, *this, flaechen, teile);
    // Faces enter before the parts, and from the last to the first, whereas the parts keep the
    // order in which they were collected.
    for (int i = flaechen.GetUpperBound(); i >= flaechen.m_nBase; --i)
        AddGO(pBereich, flaechen.GetAt(i), pGO);
    for (int i = teile.m_nBase; i <= teile.GetUpperBound(); ++i)
        AddGO(pBereich, teile.GetAt(i), pGO);
    return TRUE;
}

BOOL CArbeitsZeichnung::AddSchichten(const CArbeitsBereich* pBereich, CWand* pWandSeite, CGraphObjArray* pGO)
{
    try
    {
        // A side without layers has nothing to draw, which is a success; the 0 below is kept for a
        // pass that an exception breaks off.
        CSchichten* pSchichten = pWandSeite ? pWandSeite->GetSchichten() : nullptr;
        if (!pSchichten)
            return TRUE;
        BOOL bAlle = TRUE;
        // Both ends of the number range are included. The call stands to the left of && so that it
        // is always made: the other way round, one layer that answers FALSE would keep all later
        // ones out of the drawing.
        for (int n = pSchichten->GetErsteNr(); n <= pSchichten->GetLetzteNr(); ++n)
            bAlle = AddSchicht(pBereich, pWandSeite, n, pGO) && bAlle;
        return bAlle;
    }
    catch (...)
    {
        // A group that fails ends there and answers 0; the drawing's other groups are still built.
        DropCaughtException();
        return 0;
    }
}

// ---- Openings, straps and the rest

BOOL CArbeitsZeichnung::AddFenster(const CArbeitsBereich* pBereich, CGraphObjArray* pGO,
                                   const CTraegerFlaeche* pTF)
{
    const CZeichnungsModell& modell = CZeichnungsModell::Get();
    // Roof windows need a roof and are left out without one. Other windows and doors do not depend
    // on it.
    const bool bDach = CZeichnungsUmgebung::Get().IsDachVorhanden() != FALSE;
    BOOL bHinzu = FALSE;
    // Windows first, then doors.
    for (const bool bTueren : {false, true})
        for (const CZeichnungsModell::SOeffnung& oeffnung : modell.GetOeffnungen())
        {
            const bool bTuer = oeffnung.eArt == CZeichnungsModell::EOeffnung::Tuer;
            // The list is walked twice, and each pass takes its own half; whatever is not a door
            // belongs to the first. For a list of door, window, roof window the order of entry is
            // window, roof window, door, and without a roof it is window, door.
            if (bTuer != bTueren || (oeffnung.eArt == CZeichnungsModell::EOeffnung::DachFenster && !bDach))
                continue;
            if (pTF && !modell.LiegtAuf(*oeffnung.pObjekt, *pTF))
                continue;
            AddGO(pBereich, oeffnung.pObjekt, pGO);
            // With a carrier plane only the doors count.
            if (!pTF || bTuer)
                bHinzu = TRUE;
        }
    // For a carrier plane with windows but no doors the windows are added and the answer is still
    // FALSE.
    return bHinzu;
}

BOOL CArbeitsZeichnung::AddKamine(const CArbeitsBereich* pBereich, CGraphObjArray* pGO,
                                  const CTraegerFlaeche* pTF)
{
    const CZeichnungsModell& modell = CZeichnungsModell::Get();
    BOOL bHinzu = FALSE;
    for (CGraphObj* pKamin : modell.GetKamine())
        if (!pTF || modell.LiegtAuf(*pKamin, *pTF))
        {
            AddGO(pBereich, pKamin, pGO);
            bHinzu = TRUE;
        }
    return bHinzu;
}

BOOL CArbeitsZeichnung::AddZangenWechsel(const CArbeitsBereich* pBereich, CGraphObjArray* pGO,
                                         const CTraegerFlaeche* pTF)
{
    BOOL bHinzu = FALSE;
    CTypIter<CZangenWechsel> iter(FALSE);
    // The plane is compared by address and not by number, so pTF has to be the very object that
    // the trimming refers to.
    while (CZangenWechsel* pWechsel = iter.GetNext())
        if (!pTF || pWechsel->GetTraegerFlaeche() == pTF)
        {
            AddGO(pBereich, pWechsel, pGO);
            bHinzu = TRUE;
        }
    return bHinzu;
}

BOOL CArbeitsZeichnung::AddTeilungsPunkte(const CArbeitsBereich* pBereich, CGraphObjArray* pGO,
                                          const CTraegerFlaeche* pTF)
{
    const CTeilung* pTeilung = pTF ? pTF->GetTeilung() : nullptr;
    // A plane without a division has no division points. The early exit is needed because a null
    // pTeilung stands for all points in the loop below, and such a plane would otherwise bring in
    // those of the whole project.
    if (pTF && !pTeilung)
        return FALSE;
    BOOL bHinzu = FALSE;
    CTypIter<CTeilungsPunkt> iter(TRUE);
    while (CTeilungsPunkt* pPunkt = iter.GetNext())
        if (!pTeilung || pPunkt->GetTeilung() == pTeilung)
        {
            AddGO(pBereich, pPunkt, pGO);
            bHinzu = TRUE;
        }
    return bHinzu;
}

BOOL CArbeitsZeichnung::AddBlech(const CArbeitsBereich* pBereich, CGraphObjArray* pGO, int nNummer)
{
    BOOL bHinzu = FALSE;
    try
    {
        const CZeichnungsModell& modell = CZeichnungsModell::Get();
        CTypIter<CRispenband> iter(FALSE);
        while (CRispenband* pBand = iter.GetNext())
        {
            int nBlechNummer = 0;
            CGraphObj* pBlech = modell.GetBlech(*pBand, nBlechNummer);
            // This is tested before the number, so a strap without a metal part ends the group
            // even when a different number was asked for.
            if (!pBlech)
                ThrowNullPointer();
            // Number 0 stands for all parts. With nNummer 3 a strap whose part has number 2 is
            // passed over, labels included.
            if (nNummer && nBlechNummer != nNummer)
                continue;
            // The metal part always goes into the drawing's own list.
            AddGO(pBereich, pBlech, nullptr);
            // The labels come from the strap itself and need an area with the flag set. They
            // follow the caller's array, so the part and its labels can end up in different lists.
            if (pBereich && (pBereich->GetFlags() & kBlechBeschriftung))
                pBand->BuildGOArray(pBereich, pGO ? pGO : &GetGOListe());
            bHinzu = TRUE;
        }
    }
    catch (...)
    {
        // A strap that cannot be drawn ends the group; the drawing's other groups are still built.
        DropCaughtException("BOOL CArbeitsZeichnung::AddBlech(const CArbeitsBereich* pBereich, "
                            "CGraphObjArray* _pGO /*= NULL*/)");
        // The answer is FALSE even if earlier straps had already added their parts, and those
        // parts are not removed here.
        return FALSE;
    }
    return bHinzu;
}

BOOL CArbeitsZeichnung::AddFachwerkZeichenWaende(const CArbeitsBereich* pBereich, CGraphObjArray* pGO)
{
    try
    {
        CBauvorhaben* pProjekt = BlattProjekt();
        if (!pProjekt)
            return 0;
        CRefObjectArray<CWand> waende(0);
        pProjekt->GetAlleWaende(waende, TRUE, TRUE);
        // Walls enter from the last to the first. Only their layer sets are drawn, so a wall
        // without one leaves no trace.
        for (int i = waende.GetUpperBound(); i >= waende.m_nBase; --i)
        {
            CWand* pWand = waende.GetAt(i);
            const CGeschoss* pGeschoss = pWand->GetGeschoss();
            // Walls of the roof's ground storey are left out unless their house ground is a
            // dormer. Walls that belong to no storey are kept.
            if (pGeschoss && pGeschoss->IsDachgrund() && !KindCast<const CGaupe>(pWand->GetHausGrund()))
                continue;
            if (CSchichten* pSchichten = pWand->GetSchichten())
                CZeichnungsModell::Get().AddSchichtenObjekte(*pSchichten, *this, pBereich, pGO);
        }
    }
    catch (...)
    {
        // A group that fails ends there; the drawing's other groups are still built.
        DropCaughtException("Exception in CArbeitsZeichnung::AddFachwerkZeichenWaende()");
    }
    // The answer is 0 on each way out, so it does not tell a caller whether anything was added.
    return 0;
}

BOOL CArbeitsZeichnung::AddGeschoss(const CArbeitsBereich* /*pBereich*/, CGraphObjArray* pGO)
{
    CGeschoss* pDachgrund = Dachgrund();
    if (!pDachgrund)
        return FALSE;
    // The storey writes its wall graphics straight into the target list, past AddGO, and no area
    // limits it. TRUE only means that the storey exists.
    pDachgrund->WandGrafikErzeugen(pGO ? *pGO : GetGOListe(), TRUE);
    return TRUE;
}

BOOL CArbeitsZeichnung::AddGeschossObjekte(const CArbeitsBereich* pBereich, CGraphObjArray* pGO)
{
    const CZeichnungsUmgebung& umgebung = CZeichnungsUmgebung::Get();
    CBauvorhaben* pProjekt = umgebung.GetBlattProjekt();
    // Which storeys take part depends on the selection asked for below, so without a storey bar
    // the group adds nothing.
    if (!pProjekt || !umgebung.HatGeschossBar())
        return FALSE;
    BOOL bHinzu = FALSE;
    CRefObjectArray<CGeschoss> geschosse(0);
    pProjekt->GetGeschosse(geschosse, TRUE);
    // Storeys and their objects are both walked from the last to the first. Storeys that are not
    // selected are passed over with all their objects.
    for (int i = geschosse.GetUpperBound(); i >= geschosse.m_nBase; --i)
    {
        if (!umgebung.IsGewaehlt(*geschosse.GetAt(i)))
            continue;
        CRefObjectArray<CGOCadObj> objekte(0);
        geschosse.GetAt(i)->GetCadObjekte(objekte);
        for (int j = objekte.GetUpperBound(); j >= objekte.m_nBase; --j)
        {
            AddGO(pBereich, objekte.GetAt(j), pGO);
            bHinzu = TRUE;
        }
    }
    return bHinzu;
}

BOOL CArbeitsZeichnung::AddCadObjekte(const CArbeitsBereich* pBereich, CGraphObjArray* /*pGO*/)
{
    BOOL bHinzu = FALSE;
    CTypIter<CGOCadObj> iter(TRUE);
    while (CGOCadObj* pObjekt = iter.GetNext())
        if (pObjekt->GetGraphObjDaten() && pObjekt->IstImBereich(pBereich))
        {
            // The caller's array plays no part: these objects go to AddGO without a target of
            // their own.
            AddGO(pBereich, pObjekt, nullptr);
            bHinzu = TRUE;
        }
    return bHinzu;
}

BOOL CArbeitsZeichnung::AddDXF(const CArbeitsBereich* pBereich, CGraphObjArray* pGO)
{
    // The model needs a real list to write into, so the drawing's own one is passed when there is
    // no array. AddDDS does the same.
    return CZeichnungsModell::Get().AddDXF(pBereich, pGO ? *pGO : GetGOListe());
}

BOOL CArbeitsZeichnung::AddDDS(const CArbeitsBereich* pBereich, CGraphObjArray* pGO)
{
    return CZeichnungsModell::Get().AddDDS(pBereich, pGO ? *pGO : GetGOListe());
}

BOOL CArbeitsZeichnung::AddHoelzerAbfrage(const CArbeitsBereich* pBereich, CQueryExpressionPTR& abfrage,
                                          CGraphObjArray* pGO)
{
    // The caller's query alone selects here. Members without a body are skipped, which the groups
    // built on AddHoelzerMit do not do, and the answer is TRUE even when nothing was found.
    CTypIter<CHolz> iter(abfrage, FALSE);
    while (CHolz* pHolz = iter.GetNext())
        if (pHolz->GetKoerper())
            AddGO(pBereich, pHolz, pGO);
    return TRUE;
}

BOOL CArbeitsZeichnung::AddWechselAbfrage(const CArbeitsBereich* pBereich, CQueryExpressionPTR& abfrage,
                                          CGraphObjArray* pGO)
{
    // Every trimming the query finds is added without a further test. As with the other query
    // variants, TRUE does not mean that there was one.
    CTypIter<CAuswechslung> iter(abfrage, FALSE);
    while (CAuswechslung* pWechsel = iter.GetNext())
        AddGO(pBereich, pWechsel, pGO);
    return TRUE;
}

BOOL CArbeitsZeichnung::AddTeilungsPunkteAbfrage(const CArbeitsBereich* pBereich,
                                                 CQueryExpressionPTR& abfrage, CGraphObjArray* pGO)
{
    // Takes only the query as its filter. To restrict the points to a plane's division, the query
    // has to say so, or AddTeilungsPunkte is used instead.
    CTypIter<CTeilungsPunkt> iter(abfrage, TRUE);
    while (CTeilungsPunkt* pPunkt = iter.GetNext())
        AddGO(pBereich, pPunkt, pGO);
    return TRUE;
}

BOOL CArbeitsZeichnung::AddAlles(const CArbeitsBereich* pBereich, CGraphObjArray* pGO)
{
    // The order of the calls is the order in which the groups enter the drawing, and their answers
    // are ignored. A group that finds nothing or breaks off inside its own catch block does not
    // keep the later ones out.
    AddDXF(pBereich, pGO);
    if (CZeichnungsUmgebung::Get().IsDachVorhanden())
    {
        // All three are needed: an array, as the faces are put into it directly and not through
        // AddGO; an area, as it is asked for the layer; and the layer switched on for drawing.
        if (pGO && pBereich && pBereich->IsLayerGesetzt(kLayerFlaechenPositionen, CLayer::ZEICHNEN))
        {
            CTypIter<CFlaechenPosition> iter(TRUE);
            while (CFlaechenPosition* pPosition = iter.GetNext())
                if (CGraphObj* pFlaeche = CZeichnungsModell::Get().GetPositionsFlaeche(*pPosition))
                    pGO->Add(pFlaeche);
        }
        AddSparren(pBereich, pGO);
        AddKnaggen(pBereich, pGO);
        AddPfetten(pBereich, pGO);
        AddZangen(pBereich, pGO);
        AddGratsparren(pBereich, pGO);
        // Brings the dormers along as well, so they have no call of their own here.
        AddDachflaechen(pBereich, pGO);
        AddZangenWechsel(pBereich, pGO);
        AddDachflaechenListen(pBereich, pGO);
    }
    // From here on the groups run with or without a roof. Those that depend on one check it
    // themselves, as AddFenster does for roof windows.
    AddBlech(pBereich, pGO);
    AddKamine(pBereich, pGO);
    AddFreieHoelzer(pBereich, pGO);
    // On a wall sheet the wall graphics of the roof's ground storey are left out. The other groups
    // are not affected.
    if (!CZeichnungsUmgebung::Get().IsWandBlatt())
        AddGeschoss(pBereich, pGO);
    AddFachwerkZeichenWaende(pBereich, pGO);
    AddBoeden(pBereich, pGO);
    AddWandHoelzer(pBereich, pGO);
    AddSchwellen(pBereich, pGO);
    AddStreben(pBereich, pGO);
    AddRiegel(pBereich, pGO);
    AddKopfbaender(pBereich, pGO);
    AddBalken(pBereich, pGO);
    AddRandbalken(pBereich, pGO);
    AddFreieBalken(pBereich, pGO);
    AddFenster(pBereich, pGO);
    AddWandPlatten(pBereich, pGO);
    AddBodenPlatten(pBereich, pGO);
    AddTeilungsPunkte(pBereich, pGO);
    AddUnterzug(pBereich, pGO);
    AddDDS(pBereich, pGO);
    AddGeschossObjekte(pBereich, pGO);
    // Always 0, whatever the groups have added.
    return 0;
}
