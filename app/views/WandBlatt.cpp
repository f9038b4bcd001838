/*
 * Draws the walls of the storeys and lets a polygon tool edit those of the current one. The tool
 * works on a list of edges, each pointing at its wall, and sends messages; the sheet changes the
 * ground plan, has the roof computed and runs its own update, which loads the tool's edges afresh.
 * Answers to the tool are looked up in that list, so a change has to be complete and the list
 * reloaded before an answer is built. Commands reach the tool through the sheet, which takes its
 * own first and leaves the rest to the base.
 */
#include "app/views/WandBlatt.h"

#include "app/start/KormoApp.h"
#include "app/views/WZWandInfoWahl.h"
#include "drawings/area/ArbeitsBereich.h"
#include "geometry/ObjPunkt.h"
#include "graphics/objects/GOKante.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/HausGrund.h"
#include "model/groundplan/InnenWand.h"
#include "model/groundplan/Wand.h"
#include "model/groundplan/Wandhoehe.h"
#include "model/layers/Schichten.h"
#include "platform/ui/CmdTarget.h"
#include "sheets/BlattUmgebung.h"
#include "sheets/tools/WZHausgrundSpiegeln.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/GroundPlanIds.h"

#include <cmath>

IMPLEMENT_DYNCREATE(CBlattWand, CArbeitsBlatt)

using namespace polyedit;

namespace
{
constexpr WORD kSeitenStift = 6;
constexpr WORD kSeitenLayer = 9;

// The commands of the polygon menus that the sheet hands to its tool.
constexpr UINT kPolygonBefehle[] = {ID_PE_GRUND_ERSTELLEN,  ID_PE_LOESCHEN,
                                    ID_PE_POLYGON_LOESCHEN, ID_PE_POLYGON_SCHLIESSEN,
                                    ID_PE_FREI_1,           ID_PE_FREI_2,
                                    ID_PE_BEARBEITEN,       ID_PE_KANTE_BEARBEITEN,
                                    ID_PE_FREI_3,           ID_PE_PUNKT_SCHIEBEN,
                                    ID_PE_INNENWAND_NEU,    ID_PE_FREI_4,
                                    ID_PE_FREI_5,           ID_PE_FREI_6,
                                    ID_PE_PARALLEL,         ID_PE_KANTE_ANHAENGEN,
                                    ID_PE_PUNKT_EINFUEGEN,  ID_PE_KANTE_LOESCHEN,
                                    ID_PE_VORHERIGE,        ID_PE_PUNKT_WERTE,
                                    ID_PE_WANDHOEHE,        ID_PE_INNENWAND_ANHAENGEN,
                                    ID_PE_INNENWAND_PUNKTE, ID_PE_POLYGON_GRUND,
                                    ID_PE_SEITE_TEILEN,     ID_PE_INNENWAND_TEILEN};

bool IstPolygonBefehl(UINT nId)
{
    return std::find(std::begin(kPolygonBefehle), std::end(kPolygonBefehle), nId) !=
           std::end(kPolygonBefehle);
}

// The walls of the storey being edited and of every storey ticked under "Show" in the storey bar: the
// outline and wall band of each ground plan and the outline of each inner wall. A storey that is only
// shown is greyed, never printed, and painted beneath the edited one.
class CWandZeichnung : public CArbeitsZeichnung
{
public:
    explicit CWandZeichnung(CBlattWand& blatt) : m_Blatt(blatt) {}

    // Returns whether at least one line was drawn; without a project that is FALSE.
    BOOL BuildGOArray(const CArbeitsBereich* pBereich) override
    {
        CArbeitsZeichnung::BuildGOArray(pBereich);
        const CBauvorhaben* pProjekt = m_Blatt.GetBauvorhaben();
        if (!pProjekt)
            return FALSE;
        const CGeschoss* pBearbeitet = m_Blatt.GetGeschoss();
        CRefObjectArray<CGeschoss> geschosse;
        pProjekt->GetGeschosse(geschosse, FALSE);
        BOOL bGezeichnet = FALSE;
        for (int g = geschosse.m_nBase; g <= geschosse.GetUpperBound(); ++g)
        {
            const CGeschoss* pGeschoss = geschosse.GetAt(g);
            // Storeys are told apart by pointer. While none is being edited, each counts as only
            // shown and appears only if ticked.
            const bool bNurGezeigt = pGeschoss != pBearbeitet;
            if (pGeschoss &&
                (!bNurGezeigt || CBlattUmgebung::Get().IstGeschossGewaehlt(pGeschoss->GetName())))
                bGezeichnet |= ZeichneGeschoss(pBereich, *pGeschoss, bNurGezeigt);
        }
        return bGezeichnet;
    }

private:
    BOOL ZeichneGeschoss(const CArbeitsBereich* pBereich, const CGeschoss& geschoss, bool bNurGezeigt)
    {
        BOOL bGezeichnet = FALSE;
        // Both outer and inner walls are drawn through this function, so the greying and the
        // result are handled in one place.
        auto Linie = [&](const CPunkt& von, const CPunkt& bis)
        {
            auto* pLinie = new CGOKante(kSeitenStift, kSeitenLayer, von, bis, 0);
            if (bNurGezeigt)
                pLinie->SetStatusBit(CArbeitsZeichnung::STATUS_AUS);
            AddGO(pBereich, pLinie);
            bGezeichnet = TRUE;
        };
        CRefObjectArray<CHausGrund> hausGruende;
        geschoss.GetHausGruende(hausGruende);
        for (int h = hausGruende.m_nBase; h <= hausGruende.GetUpperBound(); ++h)
        {
            const CHausGrund* pHausGrund = hausGruende.GetAt(h);
            if (!pHausGrund)
                continue;
            CRefObjectArray<CObjKante> umriss;
            CRefObjectArray<CObjKante> band;
            pHausGrund->GetWandKanten(umriss, band);
            for (const CRefObjectArray<CObjKante>* pKanten : {&umriss, &band})
                for (int i = pKanten->m_nBase; i <= pKanten->GetUpperBound(); ++i)
                    if (const CObjKante* pKante = pKanten->GetAt(i))
                        Linie(*pKante->GetAnfangsPunkt(), *pKante->GetEndPunkt());
        }
        for (const std::array<CPunkt, 2>& linie : CBlattWand::InnenwandUmrisse(geschoss))
            Linie(linie[0], linie[1]);
        return bGezeichnet;
    }

    CBlattWand& m_Blatt;
};
} // namespace

// The drawing gets a sheet that is still being built, which works because it only keeps the
// reference until it is asked to draw.
CBlattWand::CBlattWand() : m_pZeichnung(new CWandZeichnung(*this))
{
    ZeigeNurZeichnung(kBereichZeichnung, m_pZeichnung);
}

CBlattWand::~CBlattWand()
{
    // The tool points at the area and at the sheet; it goes first.
    m_pWerkzeug = nullptr;
    RemoveAlleBereiche();
}

void CBlattWand::SetAktuellesGeschoss(const CString& name, int nFlag)
{
    // With a zero flag or no project the sheet's own storey pointer stays as it is, and only the
    // call at the end runs.
    if (CBauvorhaben* pProjekt = GetBauvorhaben(); pProjekt && nFlag)
    {
        m_pGeschoss = pProjekt->FindeGeschoss(name);
        // An input under way refers to edges of the storey being left, so it is broken off before
        // the views are rebuilt.
        if (m_pWerkzeug)
            m_pWerkzeug->OnEscape();
    }
    // The active area follows, and every view is rebuilt: the tool gets the storey's sides.
    SetGeschoss(name);
}

void CBlattWand::OnInitialUpdate()
{
    CArbeitsBlatt::OnInitialUpdate();
    // The tool is created after the base has set up the sheet. An update arriving earlier finds
    // none, which is why OnUpdate and LadeWerkzeug test for it.
    m_pWerkzeug = new CWZGrundEdit(CWZGrundEdit::kToolId, this, GetAktiverBereich(), this, *this);
    m_pWerkzeug->SetGrafikEingabe(1);
    ZeigeMenue();
    LadeWerkzeug();
    // A tool that does not start is dropped. The sheet then only shows the walls, and the polygon
    // commands go to the base.
    if (!m_pWerkzeug->Start())
        m_pWerkzeug = nullptr;
}

void CBlattWand::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint)
{
    CArbeitsBlatt::OnUpdate(pSender, lHint, pHint);
    // Re-centring the view changes no wall: the tool keeps its edges and the side it hovers, which
    // an inner wall by points takes as its reference after its first click.
    if (m_pWerkzeug && (lHint & kHinweisMaske) != kHinweisMittelpunkt)
    {
        LadeWerkzeug();
        m_pWerkzeug->VerwirfMagnet();
    }
}

void CBlattWand::Neu()
{
    OnUpdate(nullptr, kHinweisNeuAufbau, nullptr);
}

// The roof is computed before the update, so that the views are rebuilt from the new state. The
// update also replaces the tool's edges, so copies taken before this call are out of date after
// it.
void CBlattWand::Geaendert(CHausGrund& hausGrund)
{
    hausGrund.FordereDachAn();
    hausGrund.BerechneDach();
    Neu();
}

void CBlattWand::LadeWerkzeug()
{
    if (!m_pWerkzeug)
        return;
    // Emptied before the storey is looked up, so that a sheet without a storey does not keep the
    // edges of the previous one.
    m_pWerkzeug->RemoveAllObjekte();
    CGeschoss* pGeschoss = GetGeschoss();
    if (!pGeschoss)
        return;
    for (int h = 1; h <= pGeschoss->GetAnzahlHausGruende(); ++h)
    {
        CHausGrund* pHausGrund = pGeschoss->GetHausGrund(h);
        if (!pHausGrund)
            continue;
        bool bGeschlossen = false;
        const std::vector<CPunkt> ecken = Ecken(*pHausGrund, bGeschlossen);
        // Sides count from 1, corners from 0, and side n joins corners n - 1 and n. A closed
        // square has four sides and five corners, the first repeated at the end, so side 4 takes
        // corners 3 and 4. The second bound drops a side whose end corner is missing.
        for (int n = 1; n <= pHausGrund->GetAnzahlHausseiten() && n < static_cast<int>(ecken.size()); ++n)
            m_pWerkzeug->AddKante(ecken[n - 1], ecken[n], pHausGrund->GetHausseite(n));
    }
    if (IsInnenwandModus())
        LadeInnenwaende(*pGeschoss);
}

BOOL CBlattWand::OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo)
{
    if (WandModusBefehl(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    // "Timber Info..." shows a wall's information here, not a member's.
    if (nID == ID_EDIT_TIMBER_INFO && (nCode == CN_COMMAND || nCode == CN_UPDATE_COMMAND_UI))
    {
        // A handler info means that the caller only asks whether the command has a handler. The
        // answer is yes, and nothing is carried out; the branches below keep to the same rule.
        if (pHandlerInfo)
            return TRUE;
        if (nCode == CN_UPDATE_COMMAND_UI)
            static_cast<CCmdUI*>(pExtra)->Enable(GetGeschoss() != nullptr);
        else
            StarteWandInfo();
        return TRUE;
    }
    // Its enabling is the main frame's rule, which asks about the sheet's storey.
    if (nID == ID_EDIT_MIRROR_GROUND && nCode == CN_COMMAND)
    {
        // The tool picks walls: a storey without ground plans offers none.
        if (CGeschoss* pGeschoss = GetGeschoss();
            !pHandlerInfo && pGeschoss && pGeschoss->GetAnzahlHausGruende() > 0)
            CWZ_Hausgrund_spiegeln_WandWahl::Starte(this, pGeschoss);
        return TRUE;
    }
    if (m_pWerkzeug && IstPolygonBefehl(nID))
    {
        if (nCode == CN_COMMAND)
        {
            if (!pHandlerInfo)
                m_pWerkzeug->Befehl(nID);
            return TRUE;
        }
        if (nCode == CN_UPDATE_COMMAND_UI)
        {
            auto* pCmdUI = static_cast<CCmdUI*>(pExtra);
            // The tool decides first. Only if it leaves the entry alone does the sheet enable it,
            // with one command reserved for the mode kAnhaengen.
            if (!pHandlerInfo && !m_pWerkzeug->OnUpdateCmdUI(pCmdUI))
                pCmdUI->Enable(nID != kBefehlVorherigeUebernehmen || m_pWerkzeug->GetModus() == kAnhaengen);
            return TRUE;
        }
    }
    return CArbeitsBlatt::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CBlattWand::StarteWandInfo()
{
    const auto* pApp = dynamic_cast<const CKormoApp*>(AfxGetApp());
    // The reference holds the tool while it starts; if it does not start, it goes at the end of
    // this method.
    const CRefPointer<CWZBase> pWahl(new CWZ_Wand_InfoWahl(this, GetAktiverBereich(), GetGeschoss(),
                                                           pApp && pApp->IsSwitchSet(ESwitch::Diagnostics)));
    if (pWahl->Start())
        pWahl->SetStatusText(ID_EDIT_TIMBER_INFO);
}

// ---- the model

std::vector<CPunkt> CBlattWand::Ecken(const CHausGrund& hausGrund, bool& bGeschlossen)
{
    CRefObjectArray<CObjPunkt> punkte;
    hausGrund.GetEckpunkte(punkte);
    std::vector<CPunkt> ecken;
    for (int i = punkte.m_nBase; i <= punkte.GetUpperBound(); ++i)
        ecken.push_back(*punkte.GetAt(i));
    // The smallest closed outline is a triangle, which has four entries because its first corner
    // is repeated. A line out and back, with the corners A, B, A, has three and counts as open.
    bGeschlossen = ecken.size() > 3 && ecken.front() == ecken.back();
    return ecken;
}

// Counterpart of Ecken: the whole list is replaced, and a closed outline is passed with its first
// corner repeated at the end.
void CBlattWand::SetzeEcken(CHausGrund& hausGrund, const std::vector<CPunkt>& ecken, bool bGeschlossen)
{
    CRefObjectArray<CObjPunkt> punkte;
    for (const CPunkt& ecke : ecken)
        punkte.Add(new CObjPunkt(ecke));
    hausGrund.SetPunkte(punkte, bGeschlossen);
}

// Gives a copy of the wall's edge in the tool, or an empty list when there is no wall, no tool or
// no such edge. The callers pass the empty list on as "no edge".
std::vector<PolyEditKante> CBlattWand::KanteVon(const CWand* pSeite) const
{
    if (pSeite && m_pWerkzeug)
        for (const auto& pKante : m_pWerkzeug->GetKanten())
            if (static_cast<CObject*>(pKante->objekt) == pSeite)
                return {*pKante};
    return {};
}

CRefPointer<CWand> CBlattWand::NeueHausseite(CHausGrund& hausGrund)
{
    CRefPointer<CWand> pSeite = hausGrund.NeueHausseite();
    pSeite->SetSchichten(*GetAussenwandAufbau());
    return pSeite;
}

void CBlattWand::NeuerHausgrund(PolyEditNachricht& nachricht, const CPunkt& start, const CPunkt& ende)
{
    // Cleared first, so that an early return answers with no edge.
    nachricht.kanten.clear();
    CGeschoss* pGeschoss = GetGeschoss();
    if (!pGeschoss)
        return;
    CRefPointer<CHausGrund> pHausGrund(new CHausGrund(pGeschoss));
    pHausGrund->AnhaengenHausseite(NeueHausseite(*pHausGrund), FALSE);
    SetzeEcken(*pHausGrund, {start, ende}, false);
    // The plan must belong to the storey before the update, which loads the tool's edges from the
    // storey's plans. Otherwise KanteVon would not find the new side.
    pGeschoss->AddHausGrund(pHausGrund);
    Geaendert(*pHausGrund);
    nachricht.kanten = KanteVon(pHausGrund->GetHausseite(1));
}

// The start point is ignored: the new side begins at the plan's last corner, whichever side was
// passed in.
void CBlattWand::HausseiteAnhaengen(PolyEditNachricht& nachricht, const PolyEditKante& aktuelle,
                                    const CPunkt&, const CPunkt& ende)
{
    nachricht.kanten.clear();
    auto* pSeite = dynamic_cast<CWand*>(static_cast<CObject*>(aktuelle.objekt));
    CHausGrund* pHausGrund = pSeite ? pSeite->GetHausGrund() : nullptr;
    if (!pHausGrund)
        return;
    bool bGeschlossen = false;
    std::vector<CPunkt> ecken = Ecken(*pHausGrund, bGeschlossen);
    // A closed outline has no free end to append to.
    if (bGeschlossen)
        return;
    ecken.push_back(ende);
    pHausGrund->AnhaengenHausseite(NeueHausseite(*pHausGrund), FALSE);
    // Ending exactly on the first corner closes the outline: corners A, B, C and the end A give A,
    // B, C, A with three sides.
    SetzeEcken(*pHausGrund, ecken, ende == ecken.front());
    Geaendert(*pHausGrund);
    nachricht.kanten = KanteVon(pHausGrund->GetLetzteHausseite());
}

// The message's edge list works both ways: its first edge names the wall meant, and after that the
// list is emptied to take the answer. 1 means handled, 0 means not. Queries return straight from
// their case; edits that keep the side leave the switch by break and share the dirty mark and the
// rebuild at the end.
int CBlattWand::DTCB_OnMsgPolyEdit(int nNachricht, void* pDaten)
{
    auto* pNachricht = static_cast<PolyEditNachricht*>(pDaten);
    if (!pNachricht || pNachricht->kanten.empty())
        return 0;
    auto* pSeite = dynamic_cast<CWand*>(static_cast<CObject*>(pNachricht->kanten.front().objekt));
    // Inner walls are sorted out first, as they have messages of their own and are not looked up
    // among the sides of a ground plan.
    if (auto* pInnenwand = dynamic_cast<CInnenWand*>(pSeite))
        return InnenwandNachricht(nNachricht, *pNachricht, *pInnenwand);
    CHausGrund* pHausGrund = pSeite ? pSeite->GetHausGrund() : nullptr;
    pNachricht->kanten.clear();
    if (!pHausGrund)
        return 0;
    const int n = pHausGrund->FindeHausseite(pSeite);
    bool bGeschlossen = false;
    std::vector<CPunkt> ecken = Ecken(*pHausGrund, bGeschlossen);
    // Side n runs from corner n - 1 to corner n.
    if (n < 1 || n >= static_cast<int>(ecken.size()))
        return 0;
    auto Antwort = [&](const CWand* pWand) { pNachricht->kanten = KanteVon(pWand); };
    switch (nNachricht)
    {
    case kVorherige:
        Antwort(pHausGrund->GetVorgaenger(pSeite, bGeschlossen));
        return 1;
    case kNaechste:
        Antwort(pHausGrund->GetNachfolger(pSeite, bGeschlossen));
        return 1;
    case kPolygon:
        for (int i = 1; i <= pHausGrund->GetAnzahlHausseiten(); ++i)
            for (const PolyEditKante& kante : KanteVon(pHausGrund->GetHausseite(i)))
                pNachricht->kanten.push_back(kante);
        return 1;
    case kErste:
        Antwort(pHausGrund->GetErsteHausseite());
        return 1;
    case kLetzte:
        Antwort(pHausGrund->GetLetzteHausseite());
        return 1;
    case kSeitenFlaechen:
    {
        const CPunkt a = pSeite->GetA(), b = pSeite->GetB(), c = pSeite->GetC(), d = pSeite->GetD();
        pNachricht->kanten = {PolyEditKante(&a, &b, nullptr), PolyEditKante(&c, &d, nullptr)};
        return 1;
    }
    case kEndeVerschieben:
    case kWandWerte:
        ecken[static_cast<size_t>(n)] = pNachricht->punkt;
        // The last side of a closed outline ends on the repeated first corner, so both entries
        // must move. In a square with five entries, side 4 sets entry 4 and entry 0; otherwise the
        // outline would tear open.
        if (bGeschlossen && n == static_cast<int>(ecken.size()) - 1)
            ecken.front() = pNachricht->punkt;
        // An open outline closes when its end is moved onto its first corner, and a closed one
        // stays closed.
        SetzeEcken(*pHausGrund, ecken, bGeschlossen || ecken.back() == ecken.front());
        break;
    case kKanteLoeschen:
        // The side goes with its removal: nothing below may touch it.
        pHausGrund->RemoveHausseite(pSeite);
        // A plan without sides leaves the storey. It is not recomputed any more, since the removal
        // may have been the end of it; only the views are rebuilt.
        if (pHausGrund->GetAnzahlHausseiten() == 0)
            if (CGeschoss* pGeschoss = GetGeschoss())
            {
                pGeschoss->RemoveHausGrund(pHausGrund);
                Neu();
                return 1;
            }
        Geaendert(*pHausGrund);
        return 1;
    case kPolygonLoeschen:
        if (CGeschoss* pGeschoss = GetGeschoss())
            pGeschoss->RemoveHausGrund(pHausGrund);
        // Rebuilds the views without computing a roof, as the plan is no longer to be used.
        Neu();
        return 1;
    case kEinfuegen:
        pHausGrund->TeileHausseite(n, pNachricht->punkt);
        break;
    case kTeilenBeiAbstand:
    {
        const CPunkt& a = ecken[static_cast<size_t>(n - 1)];
        const CPunkt& b = ecken[static_cast<size_t>(n)];
        const double dLaenge = std::hypot(b.x - a.x, b.y - a.y);
        if (dLaenge <= 0.0)
            return 0;
        // Here the message's x is a distance along the side and not a coordinate. For a side from
        // (2, 1) to (2, 9) of length 8 and a distance of 2, t is 0.25 and the cut lies at (2, 3).
        // The length is measured in plan, and a side without any was turned away above, before
        // this division.
        const double t = pNachricht->punkt.x / dLaenge;
        pHausGrund->TeileHausseite(n, a + CPunkt((b.x - a.x) * t, (b.y - a.y) * t, 0));
        break;
    }
    // No corner changes here; the message only needs the dirty mark and the recomputing below.
    case kWandhoehe:
        break;
    default:
        return 0;
    }
    pSeite->MakeDirty();
    Geaendert(*pHausGrund);
    return 1;
}

bool CBlattWand::LeseWandWerte(CObject* pWand, WandWerte& werte)
{
    auto* pSeite = dynamic_cast<CWand*>(pWand);
    const std::vector<PolyEditKante> kante = KanteVon(pSeite);
    // Also catches a wall that is null or of another type, because KanteVon then gives an empty
    // list. That is why the side is used unchecked from here on.
    if (kante.empty())
        return false;
    if (auto* pInnenwand = dynamic_cast<CInnenWand*>(pSeite))
    {
        LeseInnenwandWerte(*pInnenwand, werte);
        return true;
    }
    CHausGrund* pHausGrund = pSeite->GetHausGrund();
    bool bGeschlossen = false;
    // Called only for its second result, whether the outline is closed, which the search for the
    // preceding side needs.
    if (pHausGrund)
        Ecken(*pHausGrund, bGeschlossen);
    const std::vector<PolyEditKante> vorher =
        KanteVon(pHausGrund ? pHausGrund->GetVorgaenger(pSeite, bGeschlossen) : nullptr);
    werte = WandWerte();
    // The values are worked out from the tool's edges and not from the wall. Without a preceding
    // side the tool gets null in its place.
    CWZGrundEdit::BerechneSeitenWerte(kante.front().start, kante.front().ende,
                                      vorher.empty() ? nullptr : &vorher[0], werte);
    return true;
}

bool CBlattWand::LeseWandhoehen(CObject* pWand, WandHoehen& hoehen)
{
    auto* pSeite = dynamic_cast<CWand*>(pWand);
    if (!pSeite)
        return false;
    hoehen.dWandhoehe = pSeite->GetHoehe();
    // A wall without this object leaves the other two fields as the caller set them.
    if (const CWandhoehe* pHoehen = pSeite->GetWandhoehe())
    {
        hoehen.dDeckenOberkante = pHoehen->GetUntereHoehe();
        hoehen.dDachWandAbstand = pHoehen->GetDachWandangleich();
    }
    return true;
}

void CBlattWand::SchreibeWandhoehen(CObject* pWand, const WandHoehen& hoehen)
{
    auto* pSeite = dynamic_cast<CWand*>(pWand);
    if (!pSeite)
        return;
    // Only values marked as changed are written, so one that was merely shown does not overwrite
    // the wall's own. The marks count 0 for the wall height, 1 for the lower height and 2 for the
    // roof-wall distance.
    if (hoehen.geaendert[0])
        pSeite->SetHoehe(hoehen.dWandhoehe);
    if (CWandhoehe* pHoehen = pSeite->GetWandhoehe())
    {
        if (hoehen.geaendert[1])
            pHoehen->SetUntereHoehe(hoehen.dDeckenOberkante);
        if (hoehen.geaendert[2])
            pHoehen->SetDachWandangleich(hoehen.dDachWandAbstand);
    }
    pSeite->MakeDirty();
    // The storey is only marked for recomputing. Nothing is redrawn here.
    if (CGeschoss* pGeschoss = pSeite->GetGeschoss())
        pGeschoss->SetNeuBerechnen(TRUE);
}
