// The drawings sheet's starters: each command shows an overview and starts a pick on it with the
// members, dormers, carrier planes or trestles its drawing can be made of; a running pick is narrowed
// to what fits the first object picked.
#include "app/views/BlattZeichnungen.h"

#include "core/SwallowExceptions.h"
#include "core/iter/SimpleIter.h"
#include "drawings/drawing/ArbeitsZeichnung.h"
#include "geometry/NumberFunctions.h"
#include "graphics/objects/GOPunkt.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/computation/Teilung.h"
#include "model/computation/TeilungsPosition.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/Wand.h"
#include "model/members/Holz.h"
#include "model/openings/Gaupe.h"
#include "model/positions/BasePosition.h"
#include "model/trusses/StrebenBock.h"
#include "platform/ui/WinApp.h"
#include "sheets/ogl/WZHolzeditPlatzhalter.h"
#include "sheets/tools/WZAuswahl.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/MemberKindIds.h"

#include <algorithm>

namespace
{
using CObjektWahl = CWZGraphObjAuswahl<CDataBaseObject>;

// The cast yields null for a position of another kind, so a member without a division position
// fails here, as does one whose division position has no point.
bool HatTeilungsPunkt(const CHolz& holz)
{
    const CTeilungsPosition* pPosition = KindCast<CTeilungsPosition>(holz.GetPosition());
    return pPosition && pPosition->GetTeilungsPunkt();
}

// A rafter of the rafter profile: with a body and a division point; one on a dormer's special
// plane, of division kind 5 or of a skewed rafter pattern only on a side plane of a curved dormer.
bool IstSparrenprofilKandidat(const CHolz& holz)
{
    const CTraegerFlaeche* pFlaeche = CBlattZeichnungen::ErsteTraegerFlaeche(holz);
    const CTeilung* pTeilung = holz.GetTeilung();
    // Any one of the three conditions makes the rafter special. A rafter of division kind 5 on an
    // ordinary roof plane therefore fails, since that is no side plane of a curved dormer; a
    // special rafter without a plane fails as well.
    const bool bBesonders = (pFlaeche && pFlaeche->IsGaupenSonderflaeche()) ||
                            (pTeilung && pTeilung->GetArt() == 5) || holz.IstSparrenMitSchraegwinkel();
    return holz.GetKoerper() && HatTeilungsPunkt(holz) &&
           (!bBesonders || (pFlaeche && pFlaeche->IsBogenGaupenSeitenflaeche()));
}

// A rafter of the roof-plane profile: with a division point; one on a dormer's special plane with
// division kind 5 only on a side plane of a curved dormer.
bool IstDachflaechenprofilKandidat(const CHolz& holz)
{
    const CTraegerFlaeche* pFlaeche = CBlattZeichnungen::ErsteTraegerFlaeche(holz);
    const CTeilung* pTeilung = holz.GetTeilung();
    // Here the conditions are joined by and, so a kind 5 rafter on an ordinary roof plane passes,
    // unlike in the test above. A special rafter is known to have a plane, which lets the return
    // statement use pFlaeche without asking again.
    const bool bBesonders =
        pFlaeche && pFlaeche->IsGaupenSonderflaeche() && pTeilung && pTeilung->GetArt() == 5;
    return HatTeilungsPunkt(holz) && (!bBesonders || pFlaeche->IsBogenGaupenSeitenflaeche());
}

bool Jedes(const CHolz&)
{
    return true;
}

// The members of the store of the kinds that pass the test.
std::vector<CHolz*> Hoelzer(std::initializer_list<UINT> arten, bool (*test)(const CHolz&))
{
    std::vector<CHolz*> hoelzer;
    for (CTypIter<CHolz> iter; CHolz* pHolz = iter.GetNext();)
        if (std::find(arten.begin(), arten.end(), pHolz->GetBezeichnungsId()) != arten.end() && test(*pHolz))
            hoelzer.push_back(pHolz);
    return hoelzer;
}

// A dormer and the faces of its roof that the dormer pick offers.
struct GaupenFlaechen
{
    CGaupe* pGaupe;
    std::vector<CTraegerFlaeche*> flaechen;
};

// The carrier planes of the building.
template <class Aufruf> void FuerJedeTraegerFlaeche(Aufruf&& aufruf)
{
    const CTraegerMultiPlane* pTraeger = GetTraegerMultiPlane();
    for (int i = 0; pTraeger && i < pTraeger->GetAnzahlFlaechen(); ++i)
        if (CTraegerFlaeche* pFlaeche = pTraeger->GetFlaeche(i))
            aufruf(*pFlaeche);
}

// The dormers of the roof-ground storey whose reference side (1 for kinds 0 and 4, 2 for kinds 1 to
// 3, 4 for the curved kinds 5 to 7) has a carrier plane with positions, each with the faces of its
// roof: all of a curved dormer, else all but those of its side 3, which lies on the main roof.
std::vector<GaupenFlaechen> GaupenMitTeilung()
{
    std::vector<GaupenFlaechen> gaupen;
    const CGeschoss* pDachgrund = GetDachgrundGeschoss();
    CRefObjectArray<CGaupe> alle;
    if (!pDachgrund || !pDachgrund->GetGaupen(alle))
        return gaupen;
    for (int i = alle.m_nBase; i <= alle.GetUpperBound(); ++i)
    {
        CGaupe* pGaupe = alle.GetAt(i);
        const int nArt = pGaupe->m_Art;
        const bool bBogen = nArt >= 5 && nArt <= 7;
        // Kind 6 gives side 4, kind 4 side 1 and kind 2 side 2; a kind outside 0 to 7 also ends at
        // side 2.
        const CWand* pBezug = pGaupe->GetHausseite(nArt == 0 || nArt == 4 ? 1 : bBogen ? 4 : 2);
        const CWand* pSeite3 = pGaupe->GetHausseite(3);
        // One pass over the planes answers two separate questions: whether the reference side is
        // divided, and which faces belong to the dormer. The divided plane need not be among the
        // collected faces.
        bool bGeteilt = false;
        GaupenFlaechen eintrag{pGaupe, {}};
        FuerJedeTraegerFlaeche(
            [&](CTraegerFlaeche& flaeche)
            {
                const CKennungsObject* pKennung = flaeche.GetKennungsObjekt();
                const CTeilung* pTeilung = flaeche.GetTeilung();
                if (pBezug && pKennung == pBezug && pTeilung && !pTeilung->GetPositionen().IsEmpty())
                    bGeteilt = true;
                // A dormer without a side 3 must skip the comparison, or a face whose identifying
                // object is null as well would be taken for that side and dropped.
                if (flaeche.GetHausGrund() == pGaupe && (bBogen || !pSeite3 || pKennung != pSeite3))
                    eintrag.flaechen.push_back(&flaeche);
            });
        if (bGeteilt && !eintrag.flaechen.empty())
            gaupen.push_back(std::move(eintrag));
    }
    return gaupen;
}

// The strut trestles that belong to no truss.
std::vector<CStrebenBock*> FreieStrebenboecke()
{
    std::vector<CStrebenBock*> boecke;
    for (CTypIter<CStrebenBock> iter; CStrebenBock* pBock = iter.GetNext();)
        if (!pBock->GetBesitzer())
            boecke.push_back(pBock);
    return boecke;
}

// Null entries are removed here because both callers hand each member straight to AddObjekt.
std::vector<CHolz*> HoelzerDesBocks(const CStrebenBock& bock)
{
    std::vector<CHolz*> hoelzer;
    bock.GetHoelzer(hoelzer);
    std::erase(hoelzer, nullptr);
    return hoelzer;
}
} // namespace

// The position's first plane takes precedence over the member's own, and its second plane is
// ignored. The result can be null, so callers test it before use.
CTraegerFlaeche* CBlattZeichnungen::ErsteTraegerFlaeche(const CHolz& holz)
{
    CTraegerFlaeche* pErste = nullptr;
    CTraegerFlaeche* pZweite = nullptr;
    if (const CBasePosition* pPosition = holz.GetPosition())
        pPosition->GetTraegerFlaechen(pErste, pZweite);
    return pErste ? pErste : holz.GetTraegerFlaeche();
}

// The current member is cleared for each command, because EngeSparrenprofilEin ignores a pick that
// differs from a current member left over from before. Each case then sets the view and starts its
// pick on the area used with it: view 0 goes with area 0, 1 with 5, 5 with 13, 6 with 16, 8 with
// 22 and 14 with 33.
void CBlattZeichnungen::BefehlAusfuehren(UINT nBefehl)
{
    CArbeitsBlatt::BefehlAusfuehren(nBefehl);
    m_pAktuellesHolz = nullptr;
    switch (nBefehl)
    {
    case ID_ZEICH_SPARRENPROFIL:
        SetAnsicht(0);
        StarteHolzWahl(nBefehl, 0,
                       Hoelzer({IDS_KIND_FIRST_ROUND_RAFTER, IDS_KIND_ROUND_RAFTER, IDS_KIND_RAFTER},
                               IstSparrenprofilKandidat));
        break;
    case ID_ZEICH_DACHFLAECHENPROFIL:
        SetAnsicht(0);
        StarteHolzWahl(nBefehl, 0, Hoelzer({IDS_KIND_RAFTER}, IstDachflaechenprofilKandidat));
        break;
    case ID_ZEICH_GRAT:
        SetAnsicht(1);
        StarteHolzWahl(nBefehl, 5,
                       Hoelzer({IDS_KIND_HIP_RAFTER, IDS_KIND_EDGE_RAFTER, IDS_KIND_ROUND_LOG}, Jedes));
        break;
    case ID_ZEICH_GAUPE:
        SetAnsicht(5);
        StarteGaupenWahl();
        break;
    case ID_ZEICH_PFETTENPLAN:
        SetAnsicht(8);
        StartePfettenplanWahl();
        break;
    case ID_ZEICH_EINZELSTAB_2D:
    case ID_ZEICH_EINZELSTAB_3D:
        SetAnsicht(6);
        StarteEinzelstabWahl(nBefehl);
        break;
    case ID_ZEICH_KAEMPFER:
        SetAnsicht(0);
        StarteHolzWahl(nBefehl, 0, Hoelzer({IDS_KIND_CLEAT}, Jedes));
        break;
    case ID_ZEICH_STREBENBOCK:
        SetAnsicht(14);
        StarteStrebenbockWahl();
        break;
    case ID_ZEICH_KOPFPLATTE:
        // The head-plate pick is the head-plate machining's; until that family registers its tool
        // the stand-in pick tells the user so.
        SetAnsicht(6);
        CWZHolzeditPlatzhalter::Starte(nBefehl, this, GetBereich(16));
        break;
    default:
        break;
    }
}

void CBlattZeichnungen::StarteHolzWahl(UINT nId, int nBereich, const std::vector<CHolz*>& hoelzer)
{
    auto* pWahl = new CObjektWahl(nId, this, GetBereich(nBereich), this, 0, 0, nullptr, nullptr, 0, 0);
    // The holder takes the tool before candidates are added, so that an exception in AddObjekt or
    // Start does not leave it without an owner. The other starters keep the same order.
    const CRefPointer<CWZBase> halter(pWahl);
    for (CHolz* pHolz : hoelzer)
        pWahl->AddObjekt(pHolz, pHolz, FALSE, FALSE);
    pWahl->Start();
}

void CBlattZeichnungen::StarteGaupenWahl()
{
    auto* pWahl = new CWZFlaechenAuswahl<CGaupe>(ID_ZEICH_GAUPE, this, GetBereich(13), this, 0, 1, nullptr,
                                                 nullptr, 0, 0, FALSE);
    const CRefPointer<CWZBase> halter(pWahl);
    for (const GaupenFlaechen& gaupe : GaupenMitTeilung())
        for (CTraegerFlaeche* pFlaeche : gaupe.flaechen)
            pWahl->AddFlaecheMitStift(pFlaeche, gaupe.pGaupe, 5, FALSE, TRUE);
    pWahl->Start();
}

std::vector<CTraegerFlaeche*> CBlattZeichnungen::PfettenplanFlaechen()
{
    std::vector<CTraegerFlaeche*> flaechen;
    // One pass per kind puts the planes in the order of the kinds, not in that of the multi-plane:
    // planes of kinds 1, 5, 2 and 3 come out as 2, 3, 1, and kind 5 is left out.
    for (int nArt : {2, 11, 3, 1})
        FuerJedeTraegerFlaeche(
            [&](CTraegerFlaeche& flaeche)
            {
                if (flaeche.GetArt() == nArt)
                    flaechen.push_back(&flaeche);
            });
    return flaechen;
}

void CBlattZeichnungen::StartePfettenplanWahl()
{
    // Must be cleared before a new pick, since EngePfettenplanEin does nothing while a first plane
    // is set.
    m_pErsteFlaeche = nullptr;
    auto* pWahl = new CWZFlaechenAuswahl<CTraegerFlaeche>(ID_ZEICH_PFETTENPLAN, this, GetBereich(22), this, 0,
                                                          0, nullptr, nullptr, 0, 0, FALSE);
    const CRefPointer<CWZBase> halter(pWahl);
    for (CTraegerFlaeche* pFlaeche : PfettenplanFlaechen())
        pWahl->AddFlaecheMitStift(pFlaeche, pFlaeche, 5, FALSE, FALSE);
    pWahl->Start();
}

void CBlattZeichnungen::StarteStrebenbockWahl()
{
    auto* pWahl = new CWZGraphObjAuswahl<CStrebenBock>(ID_ZEICH_STREBENBOCK, this, GetBereich(33), this, 0, 1,
                                                       nullptr, nullptr, 0, 0);
    const CRefPointer<CWZBase> halter(pWahl);
    // Each member is added on behalf of its trestle, so a click on one of them picks the trestle.
    for (CStrebenBock* pBock : FreieStrebenboecke())
        for (CHolz* pHolz : HoelzerDesBocks(*pBock))
            pWahl->AddObjekt(pHolz, pBock, FALSE, TRUE);
    pWahl->Start();
}

void CBlattZeichnungen::StarteEinzelstabWahl(UINT nId)
{
    try
    {
        auto* pWahl =
            new CWZGraphObjAuswahl<CHolz>(nId, this, GetBereich(16), this, 0, 1, nullptr, nullptr, 0, 0);
        const CRefPointer<CWZBase> halter(pWahl);
        // Two points far off make the pick startable; the members come with the next painting.
        for (double d : {10000.0, 10001.0})
            pWahl->AddObjekt(new CGOPunkt(0, 0, new CObjPunkt(CPunkt(d, d, d)), 0), nullptr, FALSE, FALSE);
        pWahl->Start();
    }
    catch (...)
    {
        // The user asked for this drawing: the failure is told, with its place under /CATCH.
        ReportCaughtFailure("CBlattZeichnungen::Einzelstab_Auswahl:Exception");
        AfxReportUncaughtException();
    }
}

void CBlattZeichnungen::TCB_OnStartFailed(const CWZBase& tool)
{
    switch (tool.GetToolID())
    {
    case ID_ZEICH_SPARRENPROFIL:
    case ID_ZEICH_DACHFLAECHENPROFIL:
    case ID_ZEICH_GRAT:
    case ID_ZEICH_GAUPE:
        MeldeHauptfenster(kMsgOeffne3DAnsicht);
        break;
    default:
        break;
    }
}

// Keeps the single-member pick in step with the drawing: each painting rebuilds the candidates
// from the graphics of the current area. Other tools are left alone, and the result is 0 on every
// path.
int CBlattZeichnungen::DOnZeichnen(CDC*)
{
    CWZBase* pTool = GetAktuellesWerkzeug();
    if (!pTool ||
        (pTool->GetToolID() != ID_ZEICH_EINZELSTAB_2D && pTool->GetToolID() != ID_ZEICH_EINZELSTAB_3D))
        return 0;
    auto* pWahl = dynamic_cast<CWZGraphObjAuswahl<CHolz>*>(pTool);
    const CArbeitsZeichnung* pZeichnung = Zeichnung(m_nAktuellerBereich);
    if (!pWahl || !pZeichnung)
        return 0;
    // Clearing first removes the two start points on the first painting and, on later ones,
    // members that are no longer drawn.
    pWahl->EntferneAlleObjekte();
    const CGraphObjArray& objekte = pZeichnung->GetGOListe();
    for (int i = 0; i < objekte.GetSize(); ++i)
        if (auto* pHolz = dynamic_cast<CHolz*>(objekte.GetAt(i)->GetRootObjekt()))
            pWahl->AddObjekt(pHolz, pHolz, FALSE, FALSE);
    return 0;
}

// ---- the narrowing of the picks

bool CBlattZeichnungen::RichtungenParallel(double a, double b)
{
    // Directions a half turn apart count as parallel: doubling makes that half turn a full one,
    // which normalising takes to 0. In degrees, 10 and 190 give -360 and so 0, parallel; 0 and 90
    // give -180, not parallel. The second test catches a difference that rounding leaves just
    // below a full turn.
    const double d = NormalizeAngle(2.0 * (a - b));
    return IsZero(d) || IsZero(kZweiPi - d);
}

// Narrowing works one way: a call without an object or with nGewaehlt 0 changes nothing and does
// not bring removed candidates back.
void CBlattZeichnungen::DTCB_OnSelect(const CWZBase& tool, CGraphObj* pObjekt, int nGewaehlt, int)
{
    if (!pObjekt || !nGewaehlt)
        return;
    if (tool.GetToolID() == ID_ZEICH_SPARRENPROFIL)
        EngeSparrenprofilEin(tool, pObjekt);
    else if (tool.GetToolID() == ID_ZEICH_PFETTENPLAN)
        EngePfettenplanEin(tool, pObjekt);
}

// The first member narrows the pick; a different one picked later changes nothing, and the same
// one reported again just settles which member is current. The tool arrives as const although
// removing candidates alters it, hence the cast.
void CBlattZeichnungen::EngeSparrenprofilEin(const CWZBase& tool, CGraphObj* pObjekt)
{
    auto* pWahl = dynamic_cast<CObjektWahl*>(const_cast<CWZBase*>(&tool));
    auto* pHolz = dynamic_cast<CHolz*>(pObjekt->GetRootObjekt());
    if (!pWahl || !pHolz)
        return;
    if (m_pAktuellesHolz && pHolz != m_pAktuellesHolz)
        return;
    if (pHolz == m_pAktuellesHolz)
    {
        // The same member again: the first picked object that is selected becomes the current one.
        const std::vector<CDataBaseObject*> gewaehlt = pWahl->GetAuswahlObjekte();
        CHolz* pNeu = nullptr;
        for (CDataBaseObject* pGewaehlt : gewaehlt)
            if (auto* p = dynamic_cast<CHolz*>(pGewaehlt);
                p && !pNeu && (p->GetGesamtStatus(CGraphObjDaten::GO_AUSGEWAEHLT)))
                pNeu = p;
        // If none of the selected members carries the flag, the last object is taken. An empty
        // selection, or a last object that is no member, leaves null, and the next pick then
        // counts as a first one again.
        if (!pNeu && !gewaehlt.empty())
            pNeu = dynamic_cast<CHolz*>(gewaehlt.back());
        m_pAktuellesHolz = pNeu;
        return;
    }
    m_pAktuellesHolz = pHolz;
    const CTraegerFlaeche* pErste = ErsteTraegerFlaeche(*pHolz);
    // For plain rafters the direction decides: with a first plane at 90 degrees, a candidate at
    // 270 stays and one at 0 goes. Candidates without a plane stay, and if the first member has no
    // plane, nothing is removed and the 0.0 is not compared.
    if (pHolz->GetBezeichnungsId() == IDS_KIND_RAFTER)
    {
        const double dErste = pErste ? pErste->GetRichtung() : 0.0;
        for (CDataBaseObject* pKandidat : pWahl->GetKandidaten())
        {
            const auto* pAnderes = dynamic_cast<const CHolz*>(pKandidat);
            const CTraegerFlaeche* pFlaeche = pAnderes ? ErsteTraegerFlaeche(*pAnderes) : nullptr;
            if (pFlaeche && pErste && !RichtungenParallel(pFlaeche->GetRichtung(), dErste))
                pWahl->EntferneObjekt(pKandidat);
        }
        // Trestles join after the narrowing, so their direction is not tested. The other kinds of
        // rafter do not reach this loop and get no trestles.
        for (CStrebenBock* pBock : FreieStrebenboecke())
            for (CHolz* pBockHolz : HoelzerDesBocks(*pBock))
                pWahl->AddObjekt(pBockHolz, pBock, FALSE, TRUE);
        return;
    }
    // For the other kinds the ground of the first plane decides. If the first member has no plane,
    // candidates whose plane has a ground are removed.
    const CGaupe* pGrund = pErste ? pErste->GetHausGrund() : nullptr;
    for (CDataBaseObject* pKandidat : pWahl->GetKandidaten())
    {
        const auto* pAnderes = dynamic_cast<const CHolz*>(pKandidat);
        const CTraegerFlaeche* pFlaeche = pAnderes ? ErsteTraegerFlaeche(*pAnderes) : nullptr;
        if (!pFlaeche)
            continue;
        const bool bAndererGrund = pFlaeche->GetHausGrund() != pGrund;
        // On the same ground, a candidate on a plane of kind 5 must share the very plane of the
        // first member; one on a plane of a different kind stays.
        const bool bAndereWand = !bAndererGrund && pFlaeche->GetArt() == 5 && pFlaeche != pErste;
        if (bAndererGrund || bAndereWand)
            pWahl->EntferneObjekt(pKandidat);
    }
}

// The clicked graphic is not used; the first plane comes from the pick's own selection. The pick
// is narrowed once, and the plane then stays set until the next purlin plan pick starts.
void CBlattZeichnungen::EngePfettenplanEin(const CWZBase& tool, CGraphObj*)
{
    auto* pWahl = dynamic_cast<CWZFlaechenAuswahl<CTraegerFlaeche>*>(const_cast<CWZBase*>(&tool));
    if (!pWahl || m_pErsteFlaeche)
        return;
    const std::vector<CTraegerFlaeche*> gewaehlt = pWahl->GetAuswahlObjekte();
    if (gewaehlt.empty())
        return;
    m_pErsteFlaeche = gewaehlt.front();
    const double dErste = m_pErsteFlaeche->GetRichtung();
    for (CTraegerFlaeche* pFlaeche : pWahl->GetKandidaten())
        if (!RichtungenParallel(pFlaeche->GetRichtung(), dErste))
            pWahl->EntferneObjekt(pFlaeche);
}
