// The drawings sheet's builders: the end of a pick fills the drawings of the matching areas with
// what was picked, places them and shows their view; the single-member views and the sill plan are
// filled the same way when the frame asks for them.
#include "app/views/BlattZeichnungen.h"

#include "core/SwallowExceptions.h"
#include "drawings/members/Bauteilzeichnungen.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "model/members/Holz.h"
#include "model/openings/Gaupe.h"
#include "model/trusses/StrebenBock.h"
#include "platform/ui/WinApp.h"
#include "sheets/tools/WZAuswahl.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/MemberKindIds.h"

#include <algorithm>

namespace
{
// A dormer kind whose roof has a ridge.
bool HatFirst(int nArt)
{
    return nArt == 1 || nArt == 2 || nArt == 3 || nArt == 6 || nArt == 7;
}

template <class T> std::vector<T*> Gewaehlt(const CWZBase& tool)
{
    // The cast succeeds only if the tool is a selection over this T, so T must be the type the
    // pick was started with. Any other tool gives an empty list, the same as a pick of nothing.
    auto* pWahl = dynamic_cast<CWZGraphObjAuswahl<T>*>(const_cast<CWZBase*>(&tool));
    return pWahl ? pWahl->GetAuswahlObjekte() : std::vector<T*>{};
}

// The members among the picked objects of a pick over members and trestles.
std::vector<CHolz*> GewaehlteHoelzer(const CWZBase& tool)
{
    // Keeps the order of the pick and drops trestles. A pick of trestles alone gives an empty
    // list, which the callers test before taking the first member.
    std::vector<CHolz*> hoelzer;
    for (CDataBaseObject* pObjekt : Gewaehlt<CDataBaseObject>(tool))
        if (auto* pHolz = dynamic_cast<CHolz*>(pObjekt))
            hoelzer.push_back(pHolz);
    return hoelzer;
}

void Abwaehlen(CGraphObj* pObjekt)
{
    if (pObjekt)
        pObjekt->ClearStatusBit(CGraphObjDaten::GO_AUSGEWAEHLT);
}
} // namespace

// Emptying comes first so that subjects of an earlier pick don't remain, and placing comes last
// because it works on what was just filled in. An area without a drawing is skipped silently.
template <class Fuellen> void CBlattZeichnungen::Fuelle(int nBereich, Fuellen&& fuellen, int nModus)
{
    CArbeitsBereich* pBereich = GetBereich(nBereich);
    CArbeitsZeichnung* pZeichnung = pBereich ? pBereich->GetZeichnung() : nullptr;
    if (!pZeichnung)
        return;
    pZeichnung->ResetGO();
    fuellen(*pZeichnung);
    pZeichnung->Platziere(this, pBereich, nModus);
}

void CBlattZeichnungen::DTCB_OnEnd(const CWZBase& tool)
{
    BeginWaitCursor();
    try
    {
        switch (tool.GetToolID())
        {
        case ID_ZEICH_SPARRENPROFIL:
            BaueSparrenprofil(tool);
            break;
        case ID_ZEICH_GRAT:
            BaueGrat(tool);
            EndWaitCursor();
            break;
        case ID_ZEICH_GAUPE:
            BaueGaupe(tool);
            break;
        case ID_ZEICH_PFETTENPLAN:
            BauePfettenplan(tool);
            break;
        case ID_ZEICH_EINZELSTAB_2D:
        case ID_ZEICH_EINZELSTAB_3D:
        {
            // Only the first picked member is shown. The tool's id doubles as the command that
            // tells ZeigeEinzelstab whether 2D or 3D is wanted.
            const std::vector<CHolz*> hoelzer = Gewaehlt<CHolz>(tool);
            if (!hoelzer.empty())
                ZeigeEinzelstab(tool.GetToolID(), hoelzer.front());
            break;
        }
        case ID_ZEICH_KAEMPFER:
            BaueKaempfer(tool);
            break;
        case ID_ZEICH_STREBENBOCK:
            BaueStrebenbock(tool);
            break;
        case ID_ZEICH_DACHFLAECHENPROFIL:
            BaueDachflaechenprofil(tool);
            break;
        default:
            break;
        }
    }
    catch (...)
    {
        // The user asked for this drawing: the failure is told, with its place under /CATCH.
        ReportCaughtFailure("Exception in CBlattZeichnungen::TCB_OnEnd");
        AfxReportUncaughtException();
    }
}

// Ends in one of three results: the round rafter areas 31 and 32, the double profile in area 3, or
// the single profile in area 1 with the notch detail in area 2. Objects that are neither member
// nor trestle are ignored.
void CBlattZeichnungen::BaueSparrenprofil(const CWZBase& tool)
{
    const std::vector<CDataBaseObject*> objekte = Gewaehlt<CDataBaseObject>(tool);
    std::vector<CHolz*> hoelzer;
    std::vector<CStrebenBock*> boecke;
    for (CDataBaseObject* pObjekt : objekte)
        if (auto* pHolz = dynamic_cast<CHolz*>(pObjekt))
            hoelzer.push_back(pHolz);
        else if (auto* pBock = dynamic_cast<CStrebenBock*>(pObjekt))
            boecke.push_back(pBock);
    if (!objekte.empty())
        Abwaehlen(objekte.front());
    // The first member decides for the whole pick, and the trestles are not used on this path. A
    // pick without members goes on to the profile below.
    if (!hoelzer.empty() && hoelzer.front()->GetBezeichnungsId() != IDS_KIND_RAFTER)
    {
        Fuelle(31, [&](CArbeitsZeichnung& z)
               { std::ranges::for_each(hoelzer, [&](CHolz* p) { z.MerkeHolz(p); }); });
        Fuelle(32, [&](CArbeitsZeichnung& z)
               { std::ranges::for_each(hoelzer, [&](CHolz* p) { z.MerkeHolz(p); }); });
        SetAnsicht(13);
        return;
    }
    const CTraegerFlaeche* pErste = hoelzer.empty() ? nullptr : ErsteTraegerFlaeche(*hoelzer.front());
    // Double as soon as one rafter lies on another plane than the first member: planes A, A, B
    // give true, A, A give false. Members of other kinds do not count. With trestles only, the
    // list is empty and the result is false.
    const bool bDoppelt = std::ranges::any_of(
        hoelzer, [&](const CHolz* p)
        { return p->GetBezeichnungsId() == IDS_KIND_RAFTER && ErsteTraegerFlaeche(*p) != pErste; });
    const auto fuelle = [&](CArbeitsZeichnung& z)
    {
        for (CHolz* pHolz : hoelzer)
            z.MerkeHolz(pHolz);
        for (CStrebenBock* pBock : boecke)
            z.MerkeStrebenBock(pBock);
    };
    const int nBereich = bDoppelt ? 3 : 1;
    Fuelle(nBereich, fuelle);
    if (!bDoppelt)
        Fuelle(2, fuelle);
    // This path switches the areas itself and does not call SetAnsicht. It therefore has to hide
    // the overview, set the current area and ask for the rebuild on its own, and the frame menu
    // stays as it is.
    Zeige(0, FALSE);
    m_nAktuellerBereich = nBereich;
    Zeige(nBereich, TRUE);
    if (!bDoppelt)
    {
        // Asked only after the filling above, because the notch drawing may have found nothing to
        // show for these members.
        const auto* pKerve = dynamic_cast<const CZeichnungBauteil*>(Zeichnung(2));
        Zeige(2, IsKervenDetail() && pKerve && pKerve->HatModellObjekt());
    }
    Verbinde(nBereich);
    OnUpdate(nullptr, kHinweisNeuAufbau, nullptr);
}

// The first picked member alone chooses the result: a round log goes to areas 29 and 30, an edge
// rafter to the 3D single-member view, anything else to the valley areas or the hip areas.
void CBlattZeichnungen::BaueGrat(const CWZBase& tool)
{
    const std::vector<CHolz*> hoelzer = GewaehlteHoelzer(tool);
    if (hoelzer.empty())
        return;
    CHolz* pHolz = hoelzer.front();
    Abwaehlen(pHolz);
    const auto merke = [&](CArbeitsZeichnung& z) { z.MerkeHolz(pHolz); };
    // Either the kind or the designation is enough to count as a round log, and this test comes
    // before the user designation is looked at.
    if (pHolz->GetArt() == static_cast<int>(IDS_KIND_ROUND_LOG) ||
        pHolz->GetBezeichnungsId() == IDS_KIND_ROUND_LOG)
    {
        Fuelle(29, merke);
        Fuelle(30, merke);
        SetAnsicht(12);
        return;
    }
    if (pHolz->GetBenutzerBezeichnung() == IDS_KIND_EDGE_RAFTER)
    {
        ZeigeEinzelstab(ID_ZEICH_EINZELSTAB_3D, pHolz);
        return;
    }
    const bool bKehle = pHolz->GetBenutzerBezeichnung() == kKehlBalken;
    const std::vector<int> bereiche = bKehle ? std::vector<int>{9, 10, 11, 12} : std::vector<int>{6, 7, 8};
    for (int nBereich : bereiche)
        Fuelle(nBereich, merke);
    Zeige(5, FALSE);
    // Also the area the sheet reports as active: 9 for a valley, 6 for a hip.
    m_nAktuellerBereich = bereiche.front();
    for (int nBereich : bereiche)
        Zeige(nBereich, TRUE);
    // For a hip the legend, icon and title follow area 7 although area 6 is current; for a valley
    // both are area 9.
    Verbinde(bKehle ? 9 : 7);
    OnUpdate(nullptr, kHinweisNeuAufbau, nullptr);
}

void CBlattZeichnungen::BaueGaupe(const CWZBase& tool)
{
    // This pick is a CWZFlaechenAuswahl, a different template from the one Gewaehlt casts to, so
    // the cast is written out here.
    auto* pWahl = dynamic_cast<CWZFlaechenAuswahl<CGaupe>*>(const_cast<CWZBase*>(&tool));
    const std::vector<CGaupe*> gaupen = pWahl ? pWahl->GetAuswahlObjekte() : std::vector<CGaupe*>{};
    if (gaupen.empty())
        return;
    CGaupe* pGaupe = gaupen.front();
    Abwaehlen(pGaupe);
    Zeige(13, FALSE);
    // Kind 2, for example, goes to the ridge drawing in area 14, kind 4 to area 15. Only the
    // chosen area is filled and shown.
    const int nBereich = HatFirst(pGaupe->m_Art) ? 14 : 15;
    Fuelle(nBereich, [&](CArbeitsZeichnung& z) { z.MerkeGaupe(pGaupe); });
    Zeige(nBereich, TRUE);
    m_nAktuellerBereich = nBereich;
    Verbinde(nBereich, false);
    OnUpdate(nullptr, kHinweisNeuAufbau, nullptr);
}

// An empty pick is not turned away: the plan is still emptied, placed and shown, then without any
// carrier plane.
void CBlattZeichnungen::BauePfettenplan(const CWZBase& tool)
{
    auto* pWahl = dynamic_cast<CWZFlaechenAuswahl<CTraegerFlaeche>*>(const_cast<CWZBase*>(&tool));
    const std::vector<CTraegerFlaeche*> flaechen =
        pWahl ? pWahl->GetAuswahlObjekte() : std::vector<CTraegerFlaeche*>{};
    Fuelle(23, [&](CArbeitsZeichnung& z)
           { std::ranges::for_each(flaechen, [&](CTraegerFlaeche* p) { z.MerkeTraegerFlaeche(p); }); });
    SetAnsicht(9);
}

void CBlattZeichnungen::BaueKaempfer(const CWZBase& tool)
{
    const std::vector<CHolz*> hoelzer = GewaehlteHoelzer(tool);
    if (hoelzer.empty())
        return;
    // The cleat drawing arranges its details in its own variant.
    const auto merke = [&](CArbeitsZeichnung& z) { z.MerkeHolz(hoelzer.front()); };
    Fuelle(28, merke, 1);
    SetAnsicht(11);
    OnUpdate(nullptr, kHinweisNeuAufbau, nullptr);
}

void CBlattZeichnungen::BaueStrebenbock(const CWZBase& tool)
{
    const std::vector<CStrebenBock*> boecke = Gewaehlt<CStrebenBock>(tool);
    if (boecke.empty())
        return;
    CStrebenBock* pBock = boecke.front();
    // The trestle's first member becomes the current member, which later views on this sheet read
    // too.
    m_pAktuellesHolz = pBock->GetErstesHolz();
    // Does by hand the emptying and filling of Fuelle, without its placing, because each drawing
    // also needs its own flag. Areas 34 and 35 hold two objects of the same class;
    // m_bZweiteAnsicht is true only for 35.
    for (int nBereich : {34, 35})
        if (auto* pZeichnung = dynamic_cast<CZeichnungBockP*>(Zeichnung(nBereich)))
        {
            pZeichnung->ResetGO();
            pZeichnung->MerkeStrebenBock(pBock);
            pZeichnung->m_bZweiteAnsicht = nBereich == 35;
        }
    if (auto* pLegende = dynamic_cast<CZeichnungStrebenbockLegende*>(Zeichnung(kBockLegende)))
        pLegende->SetStrebenBock(pBock);
    if (CArbeitsZeichnung* pIcon = Zeichnung(kBockIcon))
    {
        pIcon->ResetGO();
        pIcon->MerkeStrebenBock(pBock);
    }
    // Called last, when both views, the legend and the icon have the new trestle.
    SetAnsicht(15);
}

void CBlattZeichnungen::BaueDachflaechenprofil(const CWZBase& tool)
{
    const std::vector<CDataBaseObject*> objekte = Gewaehlt<CDataBaseObject>(tool);
    // A picked member replaces the current one. If the pick is empty or starts with another
    // object, the member from before is drawn again, and only without one does the function stop.
    if (!objekte.empty())
        if (auto* pHolz = dynamic_cast<CHolz*>(objekte.front()))
            m_pAktuellesHolz = pHolz;
    if (!m_pAktuellesHolz)
        return;
    CHolz* pHolz = m_pAktuellesHolz;
    Fuelle(4, [&](CArbeitsZeichnung& z) { z.MerkeHolz(pHolz); });
    // Area 2 is filled in any case; SetAnsicht decides whether it is shown.
    Fuelle(2, [&](CArbeitsZeichnung& z) { z.MerkeHolz(pHolz); });
    SetAnsicht(16);
}

void CBlattZeichnungen::FuelleEinzelstab(bool b3D, CHolz* pHolz)
{
    // The same areas that the rows of views 10 and 7 show. A change to one list needs the same
    // change in the other, or an area would show an old member.
    const std::vector<int> bereiche =
        b3D ? std::vector<int>{24, 25, 26} : std::vector<int>{17, 18, 19, 20, 21};
    for (int nBereich : bereiche)
        Fuelle(nBereich, [&](CArbeitsZeichnung& z) { z.MerkeHolz(pHolz); });
}

void CBlattZeichnungen::ZeigeEinzelstab(UINT nBefehl, CHolz* pHolz)
{
    // Tested before anything is changed, so for a member without a body the current view and the
    // current member stay as they were.
    if (!pHolz || !pHolz->GetKoerper())
        return;
    m_pAktuellesHolz = pHolz;
    // Every command other than the 3D one counts as 2D.
    const bool b3D = nBefehl == ID_ZEICH_EINZELSTAB_3D;
    FuelleEinzelstab(b3D, pHolz);
    SetAnsicht(b3D ? 10 : 7);
}

// Fills the plan but does not switch to it; the placing happens in SetAnsicht(17). The storey name
// is stored first and is kept even if no storey matches.
void CBlattZeichnungen::SetSchwellenplan(bool bMaschine, const CString& geschoss)
{
    m_strSchwellenplanGeschoss = geschoss;
    auto* pPlan = dynamic_cast<CZeichnungSchwellenplan*>(Zeichnung(36));
    if (!pPlan)
        return;
    pPlan->m_bMaschine = bMaschine;
    CGeschoss* pGeschoss = nullptr;
    if (CBauvorhaben* pProjekt = GetBauvorhaben())
    {
        CRefObjectArray<CGeschoss> geschosse;
        pProjekt->GetGeschosse(geschosse, FALSE);
        // The array need not begin at 0, hence m_nBase. The loop runs to the end, so of several
        // storeys with the same name the last one is taken. Without a project or a match the plan
        // is given null.
        for (int i = geschosse.m_nBase; i <= geschosse.GetUpperBound(); ++i)
            if (geschosse.GetAt(i)->GetName() == geschoss)
                pGeschoss = geschosse.GetAt(i);
    }
    pPlan->Fuelle(pGeschoss);
}

bool CBlattZeichnungen::IsSchwellenplanMaschine() const
{
    const auto* pPlan = dynamic_cast<const CZeichnungSchwellenplan*>(Zeichnung(36));
    return pPlan && pPlan->m_bMaschine;
}
