/*
 * Runs the commands and keys of the member-editing sheet and decides when each command may run.
 * OnCmdMsg catches the sheet's own command ids, asks IstBefehlAktiv and passes enabled ones to
 * Befehl, which either creates a machining tool from the command table or calls the matching
 * method. Tools report back through the DTCB_ methods. For the reset pick these drive
 * ZuruecksetzenSchritt, a small state machine whose state is static and so shared by all sheets of
 * this class. Its order matters: the end of the pick only stores the members, and the removal of
 * the pick then resets them.
 */
#include "sheets/ogl/BlattHolzedit.h"

#include "core/SwallowExceptions.h"
#include "core/iter/SimpleIter.h"
#include "drawings/area/ZusatzBereiche.h"
#include "drawings/drawing/ArbeitsZeichnung.h"
#include "drawings/kinds/Zeichnung3D.h"
#include "drawings/kinds/Zeichnung3DDraufIcon.h"
#include "drawings/legend/ZeichnungLegende.h"
#include "model/cad/CadKreis.h"
#include "model/cad/CadLinien.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/members/Holz.h"
#include "model/members/KollisionsPruefung.h"
#include "model/settings/SettingFunctions.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/Messages.h"
#include "sheets/BlattUmgebung.h"
#include "sheets/members/BlattKollisionsUmgebung.h"
#include "sheets/members/WZHolzBearbeitungsInfoWahl.h"
#include "sheets/ogl/DefekteHoelzerAnzeigen.h"
#include "sheets/ogl/HolzeditBefehle.h"
#include "sheets/ogl/HolzeditDienste.h"
#include "sheets/tools/WZAnsichtsRichtung.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/SheetIds.h"
#include "values/text/LanguageStrings.h"

#include <algorithm>
#include <memory>

IMPLEMENT_DYNCREATE(CBlattHolzedit, CArbeitsBlattOGL)

BEGIN_MESSAGE_MAP(CBlattHolzedit, CArbeitsBlattOGL)
ON_WM_KEYDOWN()
END_MESSAGE_MAP()

namespace
{
// The value contains the bit 0x40, which AnsichtsTaste tests in the area's flags before it shows
// the angle.
constexpr DWORD kHolzeditBereichFlags = 0xA0472;
// The selection set the sheet's member marks keep.
constexpr UINT kSelektionHolzMarken = 33577;
constexpr WORD kOptionGesperrt = CWZBase::kOption20;
// Contains kOptionGesperrt, the option the reset pick is started with, so IstBefehlAktiv treats
// the sheet as busy while that pick runs.
constexpr WORD kOptionenBelegt = CWZBase::kOption2 | CWZBase::kOption20;
constexpr UINT kTasteK = 0x4B;
constexpr UINT kTasteF2 = 0x71;
constexpr UINT kTasteF3 = 0x72;
constexpr UINT kTasteF4 = 0x73;
constexpr UINT kTasteF12 = 0x7B;

// The sheet's own commands beside the machining tools; every one of them is always on the map.
constexpr UINT kEigeneBefehle[] = {CBlattHolzedit::ID_ZUSAETZLICHE_HOELZER,
                                   ID_HOLZEDIT_ALLE_ZEIGEN,
                                   ID_HOLZEDIT_FLAECHEN_ZEIGEN,
                                   ID_HOLZEDIT_HOELZER_ZEIGEN,
                                   ID_HOLZEDIT_ZURUECKSETZEN_WAHL,
                                   ID_HOLZEDIT_ZURUECKSETZEN_ALLE,
                                   ID_HOLZEDIT_VERWAISTE_LOESCHEN,
                                   ID_HOLZEDIT_ZURUECKSETZEN_LETZTE,
                                   ID_HOLZEDIT_KOLLISION};

// A member deleted while the pick ran may still be held by the pick, but is no longer the project's.
bool IstImProjekt(const CHolz* pHolz)
{
    // The null test matters: the entries of m_GewaehlteHoelzer become null when their member is
    // deleted.
    return pHolz && pHolz->IsInDataBase();
}

// OnCmdMsg consumes every id accepted here and ignores the result of Befehl. A new entry in
// kEigeneBefehle therefore also needs a case in Befehl, or the command is swallowed without
// effect.
bool IstEigenerBefehl(UINT nBefehl)
{
    return FindeHolzeditBefehl(nBefehl) || std::find(std::begin(kEigeneBefehle), std::end(kEigeneBefehle),
                                                     nBefehl) != std::end(kEigeneBefehle);
}

// Stops at the first object of the type, so the cost stays low when the project holds many.
template <class T> bool ProjektHat()
{
    return CTypIter<T>().GetNext() != nullptr;
}

} // namespace

CBlattHolzedit::CBlattHolzedit()
    : CArbeitsBlattOGL(kDruckGrafik), m_pZeichnung(new CZeichnung3DHolzEdit),
      m_pLegende(new CZeichnungLegende), m_pIcon(new CZeichnung3DDraufIcon)
{
    // Starts from an empty list so that the 3D area added next gets index 0, the index
    // GetAktiverBereich and OnInitialUpdate rely on.
    RemoveAlleBereiche();
    auto pBereich = std::make_unique<CArbeitsBereich>(kBereich3D, this, 0.025, 0.025, -0.099, -0.025, 0.0,
                                                      0.0, 0, kHolzeditBereichFlags);
    // The drawing has to be set before the move; afterwards pBereich is null.
    pBereich->SetZeichnung(m_pZeichnung);
    AddBereich(std::move(pBereich));
    auto pLegende = std::make_unique<CBereichLegende>(kBereich3D + 1, this, TRUE);
    pLegende->SetZeichnung(m_pLegende);
    AddBereich(std::move(pLegende));
    auto pIcon = std::make_unique<CBereichIcon>(kBereich3D + 2, this);
    pIcon->SetZeichnung(m_pIcon);
    AddBereich(std::move(pIcon));
    AddBereich(std::make_unique<CBereichZeichnungsbeschriftung>(kBereich3D + 3, this));
}

CBlattHolzedit::~CBlattHolzedit()
{
    RemoveSelektion(kSelektionHolzMarken);
    // The areas point at the drawings; they go first.
    RemoveAlleBereiche();
}

void CBlattHolzedit::OnInitialUpdate()
{
    CArbeitsBlattOGL::OnInitialUpdate();
    CBlattUmgebung::Get().SetzeBlattMenue(*this, IDR_HOLZEDIT_MENU);
    if (CArbeitsBereich* pBereich = GetBereich(0))
    {
        pBereich->SetAktiv(TRUE);
        // The drawing mode is chosen before the rebuild at the end, so the first build already
        // uses it.
        pBereich->SetOpenGL(GetSettingInt("OGL_MODE") != 0);
    }
    OnUpdate(nullptr, kHinweisNeuAufbau, nullptr);
}

// The answer is stored before the members are shown again, so WirdVerlassen is already true during
// the rebuild that this causes. A refused leave sets the flag back to false, but the view filters
// are taken back in that case too.
bool CBlattHolzedit::PrepareLeave()
{
    const bool bVerlassen = CArbeitsBlattOGL::PrepareLeave();
    m_bWirdVerlassen = bVerlassen;
    ZeigeAlleHoelzer();
    return bVerlassen;
}

// The leading :: is needed because the method hides the free function of the same name.
void CBlattHolzedit::ZeigeAlleHoelzer()
{
    ::ZeigeAlleHoelzer(*this);
}

// A null plane is allowed; the K key then does nothing.
void CBlattHolzedit::SetGewaehlteFlaeche(CTraegerFlaeche* pFlaeche)
{
    m_pGewaehlteFlaeche = pFlaeche;
}

// Counts objects, not distinct members: two objects with the same root member count as two. The
// loop ends as soon as n is reached; with n = 2 and the objects member, other, member, other, the
// fourth is not examined. Without an area or a drawing the answer is 0 for any n.
int CBlattHolzedit::GenuegendHoelzer(int n) const
{
    const CArbeitsBereich* pBereich = GetAktiverBereich();
    const CArbeitsZeichnung* pZeichnung = pBereich ? pBereich->GetZeichnung() : nullptr;
    if (!pZeichnung)
        return 0;
    int nAnzahl = 0;
    const CGraphObjArray& objekte = pZeichnung->GetGOListe();
    for (int i = 0; i < objekte.GetSize() && nAnzahl < n; ++i)
        // The command enabling asks this at every idle moment: an object that cannot answer is not counted.
        SwallowExceptions(
            [&]
            {
                if (dynamic_cast<CHolz*>(objekte.GetAt(i)->GetRootObjekt()))
                    ++nAnzahl;
            },
            "Exception in CBlattHolzedit::GenuegendHoelzer()");
    return nAnzahl >= n ? 1 : 0;
}

bool CBlattHolzedit::IstBefehlAktiv(UINT nBefehl) const
{
    const bool bDokument = CBlattUmgebung::Get().HatDokument();
    // Free means that a document is open and no tool with one of the two blocking options is
    // running. The cases that also need a polyline, a circle or two members search for them only
    // if this holds.
    const bool bFrei = bDokument && !HatWerkzeugMitOption(kOptionenBelegt);
    switch (GetHolzeditFreigabe(nBefehl))
    {
    case HolzeditFreigabe::kFrei:
        return bFrei;
    case HolzeditFreigabe::kFreiMitPolylinie:
        return bFrei && ProjektHat<CGOCadPolyline>();
    case HolzeditFreigabe::kFreiMitKreis:
        return bFrei && ProjektHat<CGOCadCircle>();
    case HolzeditFreigabe::kFreiMitZweiHoelzern:
        return bFrei && GenuegendHoelzer(2);
    case HolzeditFreigabe::kMitDokument:
        return bDokument;
    case HolzeditFreigabe::kImmer:
        return true;
    }
    return true;
}

BOOL CBlattHolzedit::OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo)
{
    // Asked whether it has a handler, the sheet answers for its own commands as it handles them.
    if (pHandlerInfo && IstEigenerBefehl(nID))
        return nCode == CN_COMMAND;
    // A disabled command is still answered with TRUE, so it goes no further to the base class.
    // Notification codes other than these two do fall through to it.
    if (IstEigenerBefehl(nID))
    {
        if (nCode == CN_UPDATE_COMMAND_UI)
        {
            static_cast<CCmdUI*>(pExtra)->Enable(IstBefehlAktiv(nID));
            return TRUE;
        }
        if (nCode == CN_COMMAND)
        {
            if (IstBefehlAktiv(nID))
                Befehl(nID);
            return TRUE;
        }
    }
    return CArbeitsBlattOGL::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

// Does not test whether the command is enabled; OnCmdMsg does that before calling.
bool CBlattHolzedit::Befehl(UINT nBefehl)
{
    CArbeitsBereich* pAktiv = GetAktiverBereich();
    if (const HolzeditBefehl* pBefehl = FindeHolzeditBefehl(nBefehl))
    {
        ErzeugeHolzeditWerkzeug(*pBefehl, this, pAktiv);
        return true;
    }
    switch (nBefehl)
    {
    case ID_HOLZEDIT_ALLE_ZEIGEN:
        ZeigeAlleHoelzer();
        return true;
    case ID_HOLZEDIT_FLAECHEN_ZEIGEN:
        // The earlier filter is taken back first, so the user can pick from all members and not
        // just from those left visible.
        ZeigeAlleHoelzer();
        StarteAnsichtsWahl(new CWZAnsichtFlaechenWahl(IDS_FLAECHEN_SICHTBARER_HOELZER_WAEHLEN, this, pAktiv),
                           FALSE);
        return true;
    case ID_HOLZEDIT_HOELZER_ZEIGEN:
        ZeigeAlleHoelzer();
        StarteAnsichtsWahl(new CWZAnsichtHolzWahl(IDS_SICHTBARE_HOELZER_WAEHLEN, this, pAktiv), FALSE);
        return true;
    case ID_ZUSAETZLICHE_HOELZER:
        // Unlike the two picks above, this one does not show everything first, since it adds to
        // the members visible now.
        StarteAnsichtsWahl(new CWZAnsichtHolzWahl(CWZAnsichtHolzWahl::kZusaetzlich, this, pAktiv), FALSE,
                           IDS_SICHTBARE_HOELZER_WAEHLEN);
        return true;
    case ID_HOLZEDIT_ZURUECKSETZEN_WAHL:
        ZuruecksetzenSchritt(0, nullptr);
        return true;
    case ID_HOLZEDIT_ZURUECKSETZEN_ALLE:
        AlleZuruecksetzen();
        return true;
    case ID_HOLZEDIT_VERWAISTE_LOESCHEN:
        CHolzeditDienste::Get().VerwaisteBearbeitungenLoeschen();
        return true;
    case ID_HOLZEDIT_ZURUECKSETZEN_LETZTE:
        CHolzeditDienste::Get().LetzteBearbeitungenZuruecksetzen(this);
        return true;
    case ID_HOLZEDIT_KOLLISION:
        Kollisionspruefung();
        return true;
    default:
        return false;
    }
}

// ---- keys

void CBlattHolzedit::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // View keys come first; a key handled there never reaches the switch.
    if (AnsichtsTaste(nChar, nFlags))
        return;
    switch (nChar)
    {
    case kTasteF2:
        // F2 is consumed here without effect and is not passed to the base class.
        return;
    case kTasteF3:
        Kollisionspruefung();
        return;
    case kTasteF4:
        DefekteHoelzerAnzeigen();
        return;
    case kTasteF12:
        CWZHolzBearbeitungsInfoWahl::Starte(IDS_FLAECHEN_SICHTBARER_HOELZER_WAEHLEN, *this);
        return;
    default:
        CArbeitsBlattOGL::OnKeyDown(nChar, nRepCnt, nFlags);
    }
}

int CBlattHolzedit::AnsichtsTaste(UINT nKey, UINT /*nFlags*/)
{
    // The base class has first claim on the key; K is looked at only if it answers 0.
    if (const int nAntwort = CArbeitsBlattOGL::AnsichtsTaste(nKey, 0))
        return nAntwort;
    CArbeitsBereich* pAktiv = GetAktiverBereich();
    if (nKey != kTasteK || !m_pGewaehlteFlaeche || !pAktiv)
        return 0;
    // K turns the view to the direction and tilt of the chosen plane. Shift reverses only the
    // turn: a direction of 0.5 becomes -0.5 while the tilt stays the same.
    double dDrehung = m_pGewaehlteFlaeche->GetRichtung();
    if (GetKeyState(VK_SHIFT) & 0x8000)
        dDrehung = -dDrehung;
    pAktiv->SetAnsichtWinkel(dDrehung, 0.0, m_pGewaehlteFlaeche->GetNeigung(), FALSE);
    const DWORD dwFlags = pAktiv->GetFlags();
    if ((dwFlags & 0x40) && (dwFlags & CArbeitsBereich::BEREICH_AKTIV))
        ZeigeWinkel(pAktiv);
    OnUpdate(nullptr, kHinweisNeuAufbau, nullptr);
    return 1;
}

// ---- the reset pick

void CBlattHolzedit::UebernehmeGewaehlteHoelzer(const CWZBase& tool)
{
    // Emptied first, so a tool that is not a member pick leaves no members from an earlier run,
    // and step 1 then sees an empty pick.
    m_GewaehlteHoelzer.clear();
    if (auto* pWahl = dynamic_cast<CWZGraphObjAuswahl<CHolz>*>(const_cast<CWZBase*>(&tool)))
        for (CHolz* pHolz : pWahl->GetAuswahlObjekte())
            if (IstImProjekt(pHolz))
                m_GewaehlteHoelzer.emplace_back(pHolz);
}

void CBlattHolzedit::ZuruecksetzenSchritt(int nSchritt, const CWZBase* pTool)
{
    // Step 0 is exempt because it is the one that sets the state back to kLaeuft. For the other
    // steps, a state other than kLaeuft means that the pick ended empty or was cancelled, so there
    // is only cleaning up to do.
    if (nSchritt != 0 && s_nZuruecksetzZustand != kLaeuft)
    {
        // Posted rather than called, so the new pick starts from the message queue after the
        // removal of the old one has returned. A cancelled pick is not started again.
        if (s_nZuruecksetzZustand == kOhneHolz)
            PostMessage(WM_COMMAND, ID_HOLZEDIT_ZURUECKSETZEN_WAHL, 0);
        RemoveSelektion(ID_HOLZEDIT_ZURUECKSETZEN_WAHL);
        OnUpdate(nullptr, kHinweisMittelpunkt, nullptr);
        return;
    }
    switch (nSchritt)
    {
    case 0:
        s_nZuruecksetzZustand = kLaeuft;
        StartHolzWahlOhneArten(ID_HOLZEDIT_ZURUECKSETZEN_WAHL, {}, 0, kOptionGesperrt, 1);
        return;
    case 1:
        if (pTool)
            UebernehmeGewaehlteHoelzer(*pTool);
        // kLaeuft here means "ended with members" and lets step 2 get past the test at the top;
        // kOhneHolz makes step 2 restart the pick.
        s_nZuruecksetzZustand = m_GewaehlteHoelzer.empty() ? kOhneHolz : kLaeuft;
        return;
    case 4:
        // Only the state is set; the selection is removed when the pick itself goes and step 2
        // arrives.
        s_nZuruecksetzZustand = kAbgebrochen;
        return;
    case 2:
        break;
    default:
        return;
    }
    // The pick was removed after it ended with members.
    std::vector<CRefPointer<CHolz>> hoelzer;
    // Members may have been deleted since step 1, so they are tested again, and duplicates are
    // dropped. If the entries are A, null, A, the result is A alone, and the branch for a single
    // member is taken. The counted pointers keep the members alive through the resets below.
    for (CHolz* pHolz : m_GewaehlteHoelzer)
        if (IstImProjekt(pHolz) && std::find(hoelzer.begin(), hoelzer.end(), pHolz) == hoelzer.end())
            hoelzer.emplace_back(pHolz);
    m_GewaehlteHoelzer.clear();
    if (hoelzer.empty())
        return;
    CHolzeditDienste& dienste = CHolzeditDienste::Get();
    if (hoelzer.size() == 1)
        // The list computes the member again after a deletion and starts the pick again.
        dienste.ZeigeBearbeitungsListe(*hoelzer.front(), dynamic_cast<CArbeitsBlatt*>(GetAktivesBlatt()),
                                       ID_HOLZEDIT_ZURUECKSETZEN_WAHL);
    else
    {
        // Two passes: all picked members are reset before the first is recomputed, so none is
        // recomputed while another still waits for its reset.
        for (const CRefPointer<CHolz>& pHolz : hoelzer)
            dienste.BearbeitungenZuruecksetzen(*pHolz);
        for (const CRefPointer<CHolz>& pHolz : hoelzer)
            dienste.Aktualisieren(*pHolz, TRUE);
    }
    CBlattUmgebung::Get().AlleAnsichtenAktualisieren(kHinweisNeuAufbau);
}

void CBlattHolzedit::DTCB_OnEnd(const CWZBase& tool)
{
    // While the state is kLaeuft the end of the pick is step 1; in any other state, step 2 only
    // cleans up.
    if (tool.GetToolID() == ID_HOLZEDIT_ZURUECKSETZEN_WAHL)
        ZuruecksetzenSchritt(s_nZuruecksetzZustand == kLaeuft ? 1 : 2, &tool);
}

int CBlattHolzedit::DTCB_OnCancel(const CWZBase& tool)
{
    // The state is set before the rebuild below, which runs for every cancelled tool, not just for
    // the reset pick.
    if (tool.GetToolID() == ID_HOLZEDIT_ZURUECKSETZEN_WAHL)
        ZuruecksetzenSchritt(4, &tool);
    OnUpdate(nullptr, kHinweisNeuAufbau, nullptr);
    return 0;
}

int CBlattHolzedit::TasteEnter()
{
    // A pick ended with nothing picked would cancel itself; the reset pick ends without members
    // instead, so that it starts again.
    auto* pWahl = dynamic_cast<CWZGOAuswahlBase*>(GetAktuellesWerkzeug());
    if (!pWahl || pWahl->GetToolID() != ID_HOLZEDIT_ZURUECKSETZEN_WAHL || pWahl->GetAuswahl().GetSize() != 0)
        return CArbeitsBlattOGL::TasteEnter();
    // Holds a reference so that the tool stays valid through both calls. DTCB_OnEnd must come
    // before KillTool, because it records kOhneHolz, which step 2 needs to start the pick again.
    const CRefPointer<CWZBase> halter(pWahl);
    DTCB_OnEnd(*pWahl);
    KillTool(pWahl);
    return CWZBase::kFertig;
}

void CBlattHolzedit::DTCB_OnKill(UINT nToolId, int)
{
    // Only the low 16 bits carry the tool id compared here; anything in the upper bits is ignored.
    if ((nToolId & 0xFFFF) == ID_HOLZEDIT_ZURUECKSETZEN_WAHL)
        ZuruecksetzenSchritt(2, nullptr);
}

void CBlattHolzedit::LadeHolzWahl(UINT, CWZBase* pTool)
{
    if (auto* pWahl = dynamic_cast<CWZGraphObjAuswahl<CHolz>*>(pTool))
        pWahl->EntferneAlleObjekte();
}

// ---- resets, collisions, defective members

void CBlattHolzedit::AlleZuruecksetzen()
{
    // Any answer but OK leaves the machinings untouched and the views as they are.
    if (MessageBox(nullptr, LoadLanguageString(IDS_ALLE_BEARBEITUNGEN_ZURUECKSETZEN),
                   LoadLanguageString(IDS_BESTAETIGUNG), MB_OKCANCEL) != IDOK)
        return;
    CHolzeditDienste::Get().AlleBearbeitungenZuruecksetzen();
    CBlattUmgebung::Get().AlleAnsichtenAktualisieren(kHinweisNeuAufbau);
}

void CBlattHolzedit::Kollisionspruefung()
{
    // The check runs in the constructor of pruefung. The environment is declared first so that it
    // outlives the check that refers to it.
    CBlattKollisionsUmgebung umgebung(*this);
    const CKollisionsPruefung pruefung(umgebung);
}

void CBlattHolzedit::DefekteHoelzerAnzeigen()
{
    // The constructor does all the work; the object itself is not used afterwards.
    const Defekte_Hoelzer_Anzeigen anzeige(this, GetAktiverBereich());
}
