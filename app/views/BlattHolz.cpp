/*
 * Runs the timber commands on the roof seen from above in three steps: a table row says what a
 * command picks, a tool collects it, and the dialog of the matching model object opens on the
 * first picked entry. OnBefehl ends the previous input, changes the view if needed and starts the
 * pick; DTCB_OnEnd stores the picked objects and calls OeffneDialog. The selection lists and the
 * current division are the state shared with the dialogs. Positions and double-tie divisions
 * created for a dialog are remembered as drafts and discarded with the next command or the sheet
 * if they were not confirmed.
 */
#include "app/views/BlattHolz.h"

#include "app/shell/BlattFrame.h"
#include "dialogs/general/MessageBoxes.h"
#include "drawings/kinds/Zeichnung3DDrauf.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerKante.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/computation/BeisparrenTeilungsPosition.h"
#include "model/computation/KnaggenTeilung.h"
#include "model/computation/Teilung.h"
#include "model/computation/TeilungsPosition.h"
#include "model/computation/ZangenTeilung.h"
#include "model/computation/driver/StandardFirstPfetten.h"
#include "model/members/Holz.h"
#include "model/positions/BasePosition.h"
#include "model/positions/KantenPfette.h"
#include "model/positions/KantenPosition.h"
#include "model/positions/KehlBohle.h"
#include "model/positions/Pfette.h"
#include "model/roofmembers/GratSparren.h"
#include "model/services/LoeschDienste.h"
#include "model/settings/HolzmakroEinstellungen.h"
#include "model/settings/SettingFunctions.h"
#include "sheets/BefehlsFehler.h"
#include "sheets/ogl/HolzAuswahl.h"
#include "sheets/tools/WZAuswahl.h"
#include "sheets/tools/WZKnaggenHolzWahl.h"
#include "shell/commands/NochNichtVerfuegbar.h"
#include "sprache/common/ids/BeisparrenIds.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/ComputationIds.h"
#include "sprache/common/ids/FlugSparrenIds.h"
#include "sprache/common/ids/GratSparrenIds.h"
#include "sprache/common/ids/KaminIds.h"
#include "sprache/common/ids/KantenPfetteIds.h"
#include "sprache/common/ids/KehlBohleIds.h"
#include "sprache/common/ids/KonsoleIds.h"
#include "sprache/common/ids/SheetIds.h"
#include "sprache/common/ids/ViewIds.h"

#include <algorithm>
#include <iterator>

IMPLEMENT_DYNCREATE(CBlattHolz, CArbeitsBlatt)

BEGIN_MESSAGE_MAP(CBlattHolz, CArbeitsBlatt)
ON_COMMAND_EX(ID_SPARREN_ALLE_PROFILE, &CBlattHolz::OnBefehl)
ON_COMMAND_EX(ID_SPARREN_GEWAEHLTE_PROFILE, &CBlattHolz::OnBefehl)
ON_COMMAND_EX(ID_KNAGGEN_ALLE_PROFILE, &CBlattHolz::OnBefehl)
ON_COMMAND_EX(ID_KNAGGEN_GEWAEHLTE_PROFILE, &CBlattHolz::OnBefehl)
ON_COMMAND_EX(ID_KNAGGEN_PFETTE, &CBlattHolz::OnBefehl)
ON_COMMAND_EX(ID_EDIT_DOUBLE_TIES, &CBlattHolz::OnBefehl)
ON_COMMAND_EX(ID_EINZELSPARREN_AENDERN, &CBlattHolz::OnBefehl)
ON_COMMAND_EX(ID_FESTSPARREN_AENDERN, &CBlattHolz::OnBefehl)
ON_COMMAND_EX(ID_SCHIFTER_EINGABE, &CBlattHolz::OnBefehl)
ON_COMMAND_EX(ID_ZANGEN_AENDERN, &CBlattHolz::OnBefehl)
ON_COMMAND_EX(ID_KEHLBOHLEN_GANZES_DACH, &CBlattHolz::OnBefehl)
ON_COMMAND_EX(ID_KEHLBOHLEN_GEWAEHLTE_KANTEN, &CBlattHolz::OnBefehl)
ON_COMMAND_EX(ID_GRAT_KEHL_HOELZER_AENDERN, &CBlattHolz::OnBefehl)
ON_COMMAND_EX(ID_GRAT_GANZES_DACH, &CBlattHolz::OnBefehl)
ON_COMMAND_EX(ID_GRAT_GEWAEHLTE_KANTEN, &CBlattHolz::OnBefehl)
ON_COMMAND_EX(ID_GRAT_TRAUFSCHNITT, &CBlattHolz::OnBefehl)
ON_COMMAND_EX(ID_FIRSTPFETTEN_ALLE_FIRSTE, &CBlattHolz::OnBefehl)
ON_COMMAND_EX(ID_FIRSTPFETTEN_GEWAEHLTE_KANTEN, &CBlattHolz::OnBefehl)
ON_COMMAND_EX(ID_FIRSTPFETTEN_AENDERN, &CBlattHolz::OnBefehl)
ON_COMMAND_EX(ID_PFETTEN_ALLE_PROFILE, &CBlattHolz::OnBefehl)
ON_COMMAND_EX(ID_PFETTEN_GEWAEHLTE_PROFILE, &CBlattHolz::OnBefehl)
ON_COMMAND_EX(ID_STEIGENDE_PFETTE_NEU, &CBlattHolz::OnBefehl)
ON_COMMAND_EX(ID_PFETTEN_AENDERN, &CBlattHolz::OnBefehl)
ON_COMMAND_EX(ID_PFETTEN_LOESCHEN, &CBlattHolz::OnBefehl)
ON_COMMAND_EX(ID_EDIT_DOUBLE_TIE_LAYER, &CBlattHolz::OnBefehl)
ON_COMMAND_EX(ID_ZANGENLAGE_LOESCHEN, &CBlattHolz::OnBefehl)
ON_COMMAND_EX(ID_ZANGEN_SCHALTEN, &CBlattHolz::OnBefehl)
ON_COMMAND(ID_BENUTZERZANGE_NEU, &CBlattHolz::OnBenutzerZange)
ON_COMMAND_EX(ID_ZANGENWECHSEL_NEU, &CBlattHolz::OnBefehl)
ON_COMMAND_EX(ID_ZANGENWECHSEL_AENDERN, &CBlattHolz::OnBefehl)
ON_COMMAND_EX(ID_ZANGENWECHSEL_LOESCHEN, &CBlattHolz::OnBefehl)
ON_COMMAND(ID_EINZELHOLZ_SCHNITTE, &CBlattHolz::OnAbschnitte)
ON_COMMAND_EX(ID_KAMIN_NEU, &CBlattHolz::OnKaminBefehl)
ON_COMMAND_EX(ID_KAMIN_PUNKT, &CBlattHolz::OnKaminBefehl)
ON_COMMAND_EX(ID_KAMIN_AENDERN, &CBlattHolz::OnKaminBefehl)
ON_COMMAND_EX(ID_KAMIN_LOESCHEN, &CBlattHolz::OnKaminBefehl)
ON_COMMAND_EX(ID_GAUPE_HOLZ_ALLE, &CBlattHolz::OnGaupenBefehl)
ON_COMMAND_EX(ID_GAUPE_HOLZ_GEWAEHLTE, &CBlattHolz::OnGaupenBefehl)
ON_COMMAND_EX(ID_GAUPE_HOLZ_LOESCHEN, &CBlattHolz::OnGaupenBefehl)
ON_COMMAND_EX(ID_KONSOLE_EINFUEGEN, &CBlattHolz::OnKonsolenBefehl)
ON_COMMAND_EX(ID_KONSOLE_AENDERN, &CBlattHolz::OnKonsolenBefehl)
ON_COMMAND_EX(ID_KONSOLE_LOESCHEN, &CBlattHolz::OnKonsolenBefehl)
ON_COMMAND(ID_BEISPARREN_EINFUEGEN, &CBlattHolz::OnBeisparrenEinfuegen)
ON_COMMAND(ID_HOLZEDIT_VERWAISTE_LOESCHEN, &CBlattHolz::OnBeisparrenVerwerfen)
ON_COMMAND(ID_FIRSTPFETTE_SCHLEPPGAUPE, &CBlattHolz::OnFirstpfetteSchleppgaupe)
ON_COMMAND_EX(ID_SPARREN_TABELLE, &CBlattHolz::OnSparrenTabelle)
ON_COMMAND_EX(ID_FESTSPARREN_TABELLE, &CBlattHolz::OnSparrenTabelle)
ON_COMMAND_EX(ID_EINZELSPARREN_TABELLE, &CBlattHolz::OnSparrenTabelle)
ON_COMMAND_EX(ID_FLUGSPARREN_FLAECHE, &CBlattHolz::OnFlugsparrenBefehl)
ON_COMMAND_EX(ID_FLUGSPARREN_KANTEN, &CBlattHolz::OnFlugsparrenBefehl)
ON_COMMAND_EX(ID_FLUGSPARREN_LOESCHEN, &CBlattHolz::OnFlugsparrenBefehl)
ON_COMMAND_EX(ID_FLUGSPARREN_AENDERN, &CBlattHolz::OnFlugsparrenBefehl)
ON_UPDATE_COMMAND_UI_RANGE(ID_FLUGSPARREN_KANTEN, ID_FLUGSPARREN_AENDERN,
                           &CBlattHolz::OnUpdateFlugsparrenBefehl)
END_MESSAGE_MAP()

namespace
{
// What each command picks: the kind, the member kind's text id for a member pick, how many (0: any),
// and the view it switches to first (0: it stays).
struct SHolzBlattBefehl
{
    UINT nBefehl;
    CBlattHolz::EWahl eWahl;
    // Compared with the name id of the member's position; 0 for commands that pick something other
    // than members by kind.
    UINT nHolzArt;
    WORD wAnzahl;
    int nAnsicht = 0;
};
// A row here is what lets OnBefehl, StarteWahl and DTCB_OnEnd recognise a command; an id without a
// row is ignored by all three. A new command also needs its entry in the message map and, if it
// opens a dialog or acts on the pick, its case in OeffneDialog. ID_BENUTZERZANGE_NEU has a handler
// of its own in the message map, but its row still serves the end of its pick.
constexpr SHolzBlattBefehl kBefehle[] = {
    {ID_SPARREN_ALLE_PROFILE, CBlattHolz::EWahl::kSparrenflaechen, 0, 0},
    {ID_SPARREN_GEWAEHLTE_PROFILE, CBlattHolz::EWahl::kDachflaechen, 0, 0},
    {ID_KNAGGEN_ALLE_PROFILE, CBlattHolz::EWahl::kSparrenflaechen, 0, 0},
    {ID_KNAGGEN_GEWAEHLTE_PROFILE, CBlattHolz::EWahl::kDachflaechen, 0, 0},
    {ID_KNAGGEN_PFETTE, CBlattHolz::EWahl::kPfette, 0, 1},
    {ID_EDIT_DOUBLE_TIES, CBlattHolz::EWahl::kDachflaechen, 0, 1, CBlattHolz::kAnsichtZangen},
    {ID_EINZELSPARREN_AENDERN, CBlattHolz::EWahl::kHoelzer, IDS_KIND_RAFTER, 1},
    {ID_FESTSPARREN_AENDERN, CBlattHolz::EWahl::kHoelzer, IDS_KIND_RAFTER, 1},
    {ID_SCHIFTER_EINGABE, CBlattHolz::EWahl::kHoelzer, IDS_KIND_RAFTER, 0},
    {ID_ZANGEN_AENDERN, CBlattHolz::EWahl::kHoelzer, IDS_KIND_DOUBLE_TIE, 0},
    {ID_KEHLBOHLEN_GANZES_DACH, CBlattHolz::EWahl::kKehlKantenAlle, 0, 0},
    {ID_KEHLBOHLEN_GEWAEHLTE_KANTEN, CBlattHolz::EWahl::kKehlKanten, 0, 0},
    {ID_GRAT_KEHL_HOELZER_AENDERN, CBlattHolz::EWahl::kHoelzer, IDS_KIND_HIP_RAFTER, 0},
    {ID_GRAT_GANZES_DACH, CBlattHolz::EWahl::kGratKantenAlle, 0, 0},
    {ID_GRAT_GEWAEHLTE_KANTEN, CBlattHolz::EWahl::kGratKanten, 0, 0},
    {ID_GRAT_TRAUFSCHNITT, CBlattHolz::EWahl::kHoelzer, IDS_KIND_HIP_RAFTER, 0},
    {ID_FIRSTPFETTEN_ALLE_FIRSTE, CBlattHolz::EWahl::kFirstKantenAlle, 0, 0},
    {ID_FIRSTPFETTEN_GEWAEHLTE_KANTEN, CBlattHolz::EWahl::kFirstKanten, 0, 0},
    {ID_FIRSTPFETTEN_AENDERN, CBlattHolz::EWahl::kKantenPfetten, IDS_KIND_PURLIN, 0,
     CBlattHolz::kAnsichtPfetten},
    // The purlin commands (BlattHolzPfetten.cpp).
    {ID_PFETTEN_ALLE_PROFILE, CBlattHolz::EWahl::kNochNichtVerfuegbar, 0, 0, CBlattHolz::kAnsichtPfetten},
    {ID_PFETTEN_GEWAEHLTE_PROFILE, CBlattHolz::EWahl::kNochNichtVerfuegbar, 0, 0,
     CBlattHolz::kAnsichtPfetten},
    {ID_STEIGENDE_PFETTE_NEU, CBlattHolz::EWahl::kNochNichtVerfuegbar, 0, 0, CBlattHolz::kAnsichtPfetten},
    {ID_PFETTEN_AENDERN, CBlattHolz::EWahl::kNochNichtVerfuegbar, 0, 0, CBlattHolz::kAnsichtPfetten},
    {ID_PFETTEN_LOESCHEN, CBlattHolz::EWahl::kHoelzer, IDS_KIND_PURLIN, 0, CBlattHolz::kAnsichtPfetten},
    // The double-tie commands (BlattHolzZangen.cpp).
    {ID_EDIT_DOUBLE_TIE_LAYER, CBlattHolz::EWahl::kNochNichtVerfuegbar, 0, 0},
    {ID_ZANGENLAGE_LOESCHEN, CBlattHolz::EWahl::kNochNichtVerfuegbar, 0, 0},
    {ID_ZANGEN_SCHALTEN, CBlattHolz::EWahl::kHoelzer, IDS_KIND_DOUBLE_TIE, 1},
    {ID_BENUTZERZANGE_NEU, CBlattHolz::EWahl::kHoelzer, IDS_KIND_DOUBLE_TIE, 0},
    {ID_ZANGENWECHSEL_NEU, CBlattHolz::EWahl::kNochNichtVerfuegbar, 0, 0},
    {ID_ZANGENWECHSEL_AENDERN, CBlattHolz::EWahl::kNochNichtVerfuegbar, 0, 0},
    {ID_ZANGENWECHSEL_LOESCHEN, CBlattHolz::EWahl::kNochNichtVerfuegbar, 0, 0},
};
// The chimney view's commands (BlattHolzKamine.cpp).
constexpr UINT kKaminBefehle[] = {ID_KAMIN_NEU, ID_KAMIN_PUNKT, ID_KAMIN_AENDERN, ID_KAMIN_LOESCHEN};

// The edges valley boards lie on: valleys, kinks and valleys beside a plane that is no roof plane.
const std::vector<int> kKehlKantenArten = {CTraegerKante::kFirstFallend, CTraegerKante::kKnick,
                                           CTraegerKante::kFremdFallend};

// The edges hip and valley rafters lie on: the inclined edges between roof planes.
const std::vector<int> kGratKantenArten = {CTraegerKante::kFirstSteigend, CTraegerKante::kFirstFallend};

// The edges purlins lie on: the ridges, the edges two planes share.
const std::vector<int> kFirstKantenArten = {CTraegerKante::kNachbar};

// Null for an id that has no row. The result points into the constant table and stays valid for
// the whole program run, so a filter may keep the pointer.
const SHolzBlattBefehl* FindeBefehl(UINT nBefehl)
{
    const auto it = std::find_if(std::begin(kBefehle), std::end(kBefehle),
                                 [&](const SHolzBlattBefehl& befehl) { return befehl.nBefehl == nBefehl; });
    return it == std::end(kBefehle) ? nullptr : it;
}

// Whether the command's member pick offers the member: one of the command's kind; of the ridge and
// edge purlins one on an edge position that is no ascending purlin.
bool WirdAngeboten(const CHolz& holz, const SHolzBlattBefehl& befehl)
{
    // A member without a position has no kind and is never offered.
    const CBasePosition* pPosition = holz.GetPosition();
    if (!pPosition || pPosition->GetNameID() != befehl.nHolzArt)
        return false;
    if (befehl.eWahl != CBlattHolz::EWahl::kKantenPfetten)
        return true;
    // A pattern that is no CPfette leaves the pointer null and passes the second test; only a
    // purlin with a line position is kept out here.
    const auto* pPfette = dynamic_cast<const CPfette*>(pPosition->GetMuster());
    return pPosition->IstKantenPosition() && !(pPfette && pPfette->IstLinienLage());
}

// Tries both kinds of tool for the asked type and returns an empty list for anything else, so a
// caller may ask any tool for planes and for members: a plane pick gives its planes and no
// members. The casts remove const only because the tools' getter is not a const method.
template <class T> std::vector<T*> GewaehlteObjekte(const CWZBase& tool)
{
    if (auto* pFlaechen = dynamic_cast<const CWZFlaechenAuswahl<T>*>(&tool))
        return const_cast<CWZFlaechenAuswahl<T>*>(pFlaechen)->GetAuswahlObjekte();
    if (auto* pObjekte = dynamic_cast<const CWZGraphObjAuswahl<T>*>(&tool))
        return const_cast<CWZGraphObjAuswahl<T>*>(pObjekte)->GetAuswahlObjekte();
    return {};
}

// The index counts from 0 over the living entries only. In a list of A, a dead entry and B, index
// 1 gives B and index 2 gives null; n advances only where the entry is alive. Callers can
// therefore loop until null without asking for the count.
template <class T> CRefObject* EintragBei(const std::vector<CPtr<T>>& liste, int i)
{
    // An object that died has left the list.
    int n = 0;
    for (const CPtr<T>& pEintrag : liste)
        if (pEintrag && n++ == i)
            return pEintrag;
    return nullptr;
}

// Counts the same living entries that EintragBei walks over, so every index below this number
// finds an object.
template <class T> int AnzahlIn(const std::vector<CPtr<T>>& liste)
{
    return static_cast<int>(std::count_if(liste.begin(), liste.end(), [](const auto& p) { return p; }));
}
} // namespace

CBlattHolz::CBlattHolz() : CBlattHolz(IDR_HOLZBLATT_MENU) {}

CBlattHolz::CBlattHolz(UINT nMenu) : m_nMenu(nMenu), m_pDraufsicht(new CZeichnung3DDrauf)
{
    ZeigeNurDraufsicht(kBereichDraufsicht, m_pDraufsicht);
}

CBlattHolz::~CBlattHolz()
{
    // Drafts of dialogs never confirmed are taken back out of the model when the sheet closes.
    VerwirfNeueZangenTeilung();
    VerwirfNeuePosition();
    // The area points at the drawing: it goes first.
    RemoveAlleBereiche();
}

void CBlattHolz::OnInitialUpdate()
{
    CArbeitsBlatt::OnInitialUpdate();
    if (auto* pRahmen = dynamic_cast<CBlattFrame*>(GetParentFrame()))
        pRahmen->CreateDynaMenu(m_nMenu);
    if (CArbeitsBereich* pBereich = GetBereich(0))
        pBereich->SetAktiv(TRUE);
    OnUpdate(nullptr, kHinweisNeuAufbau, nullptr);
}

// Each view has its own menu; a view not named here gets the menu the sheet was constructed with,
// which is why a derived sheet can pass its own.
void CBlattHolz::SetAnsicht(int nAnsicht)
{
    CArbeitsBlatt::SetAnsicht(nAnsicht);
    if (auto* pRahmen = dynamic_cast<CBlattFrame*>(GetParentFrame()))
        pRahmen->CreateDynaMenu(nAnsicht == kAnsichtGrate     ? IDR_HOLZBLATT_GRAT_MENU
                                : nAnsicht == kAnsichtPfetten ? IDR_HOLZBLATT_PFETTEN_MENU
                                : nAnsicht == kAnsichtKamine  ? IDR_HOLZBLATT_KAMIN_MENU
                                : nAnsicht == kAnsichtZangen  ? IDR_HOLZBLATT_ZANGEN_MENU
                                : nAnsicht == kAnsichtFlugsparren || nAnsicht == kAnsichtFlugsparrenFlaeche
                                    ? IDR_HOLZBLATT_FLUGSPARREN_MENU
                                    : m_nMenu);
    // Entering this view starts its plane command at once, after the menu is in place. The view
    // kAnsichtFlugsparrenFlaeche has the same menu but starts nothing here.
    if (nAnsicht == kAnsichtFlugsparren)
        OnFlugsparrenBefehl(ID_FLUGSPARREN_FLAECHE);
}

// ---- the selections

CTraegerKante* CBlattHolz::GetAuswahlKante(int i) const
{
    // The downcast holds because this list contains nothing but edges.
    return static_cast<CTraegerKante*>(EintragBei(m_AuswahlKanten, i));
}

int CBlattHolz::GetAuswahlKantenAnzahl() const
{
    return AnzahlIn(m_AuswahlKanten);
}

void CBlattHolz::AddAuswahlKante(CTraegerKante& kante)
{
    // An edge is entered once, and the order of picking is kept; the order matters since the
    // dialogs open on entry 0.
    if (std::find(m_AuswahlKanten.begin(), m_AuswahlKanten.end(), &kante) == m_AuswahlKanten.end())
        m_AuswahlKanten.emplace_back(&kante);
}

CRefObject* CBlattHolz::GetAuswahlHolz(int i) const
{
    return EintragBei(m_AuswahlHolz, i);
}

CRefObject* CBlattHolz::GetAuswahlTH(int i) const
{
    return EintragBei(m_AuswahlTH, i);
}

int CBlattHolz::GetAnzahlAuswahlTH() const
{
    return AnzahlIn(m_AuswahlTH);
}

// The planes go into m_AuswahlHolz and the members into m_AuswahlTH, so GetAuswahlHolz returns
// planes and GetAuswahlTH members. Both lists are replaced together. The edge list is not touched;
// it is reset where new edges are taken over.
void CBlattHolz::SetAuswahl(const std::vector<CTraegerFlaeche*>& flaechen, const std::vector<CHolz*>& hoelzer)
{
    m_AuswahlHolz.assign(flaechen.begin(), flaechen.end());
    m_AuswahlTH.assign(hoelzer.begin(), hoelzer.end());
}

CTeilung* CBlattHolz::GetAktuelleTeilung() const
{
    return m_pAktuelleTeilung;
}

CTraegerFlaeche* CBlattHolz::GetAktuelleTraegerFlaeche() const
{
    return m_pAktuelleTeilung ? m_pAktuelleTeilung->GetTraegerFlaeche() : nullptr;
}

void CBlattHolz::Aktualisieren()
{
    OnUpdate(nullptr, kHinweisNeuAufbau, nullptr);
}

void CBlattHolz::SendeBefehl(UINT nBefehl)
{
    // Posted, not sent: the call returns at once and the command runs later from the message
    // queue, when the calling handler has finished.
    PostMessage(WM_COMMAND, nBefehl, reinterpret_cast<LPARAM>(GetSafeHwnd()));
}

void CBlattHolz::EntferneSelektionen()
{
    RemoveSelektion(0);
    OnUpdate(nullptr, kHinweisNeuAufbau, nullptr);
}

BOOL CBlattHolz::BestaetigeHoelzerErsetzen() const
{
    // Only an explicit Yes counts as consent.
    return TamrolMessageBoxId(IDS_VORHANDENE_HOELZER_LOESCHEN, MB_YESNO | MB_ICONQUESTION, 0) == IDYES;
}

std::vector<CTraegerFlaeche*> CBlattHolz::Dachflaechen()
{
    std::vector<CTraegerFlaeche*> flaechen;
    const CTraegerMultiPlane* pTraeger = GetTraegerMultiPlane();
    // The planes count from 1. Without a carrier the loop does not start and the result is empty.
    for (int i = 1; pTraeger && i <= pTraeger->GetAnzahlFlaechen(); ++i)
        if (CTraegerFlaeche* pFlaeche = pTraeger->GetFlaeche(i); pFlaeche && pFlaeche->IsDachflaeche())
            flaechen.push_back(pFlaeche);
    return flaechen;
}

std::vector<CTraegerFlaeche*> CBlattHolz::SparrenFlaechen()
{
    std::vector<CTraegerFlaeche*> flaechen = Dachflaechen();
    // Planes without a division are dropped, because the rafter dialog needs one to edit.
    std::erase_if(flaechen,
                  [](const CTraegerFlaeche* pFlaeche) { return !CTeilung::FindeTeilung(pFlaeche); });
    return flaechen;
}

// ---- the commands

BOOL CBlattHolz::OnBefehl(UINT nBefehl)
{
    const SHolzBlattBefehl* pBefehl = FindeBefehl(nBefehl);
    // FALSE passes an unknown command on to the next handler; every other way out returns TRUE,
    // also when the command was refused or failed.
    if (!pBefehl)
        return FALSE;
    if (!DarfBefehlStarten())
        return TRUE;
    try
    {
        // The old input is ended before the view changes, so that no tool of the previous command
        // is left running in the new view.
        BeendeEingabe();
        // 0 in the row means that the view stays. SetAnsicht is skipped when the view is already
        // right, as it would create the menu anew.
        if (pBefehl->nAnsicht != 0 && GetAnsicht() != pBefehl->nAnsicht)
            SetAnsicht(pBefehl->nAnsicht);
        StarteWahl(nBefehl);
    }
    catch (...)
    {
        // The user asked for the command: the failure is told, with its place under /CATCH.
        MeldeBefehlsFehler("Fehler in CBlattHolz::OnBefehl");
    }
    return TRUE;
}

BOOL CBlattHolz::DarfBefehlStarten()
{
    // The answer 2 alone keeps a command from starting; any other lets it go on.
    return CanLeave() != 2;
}

void CBlattHolz::BeendeEingabe()
{
    // The tools go first so that no pick can still deliver into the input being discarded. Then
    // the drafts of its dialog are dropped and the planes and members deselected.
    KillAlleWerkzeuge();
    VerwirfNeueZangenTeilung();
    VerwirfNeuePosition();
    SetAuswahl({}, {});
}

// Starts the pick named in the command's row. m_bEingabeBeendet records whether the input is over:
// it is TRUE when there is nothing to pick or the tool did not start, and a dialog cancelled later
// then does not start the pick again.
void CBlattHolz::StarteWahl(UINT nBefehl)
{
    const SHolzBlattBefehl* pBefehl = FindeBefehl(nBefehl);
    if (!pBefehl)
        return;
    switch (pBefehl->eWahl)
    {
    case EWahl::kSparrenflaechen:
        // Nothing to pick: a cancelled dialog ends the input.
        m_bEingabeBeendet = TRUE;
        // The planes are selected before the dialog opens, because OeffneDialog reads them from
        // the selection just as after a pick by hand.
        SetAuswahl(SparrenFlaechen(), {});
        OeffneDialog(nBefehl);
        break;
    case EWahl::kDachflaechen:
        StarteDachflaechenWahl(nBefehl, pBefehl->wAnzahl);
        break;
    case EWahl::kHoelzer:
    case EWahl::kKantenPfetten:
        // The lambda holds a pointer to the table row, which outlives the tool.
        StarteHolzWahl(
            nBefehl, [pBefehl](const CHolz& holz) { return WirdAngeboten(holz, *pBefehl); },
            pBefehl->wAnzahl);
        break;
    case EWahl::kPfette:
        // This tool builds and starts itself; only its success is needed here.
        m_bEingabeBeendet = !CWZ_Knaggen_HolzWahl::Starte(*this);
        break;
    case EWahl::kKehlKantenAlle:
    case EWahl::kKehlKanten:
        // The whole-roof and the picked-edges command differ only in the last argument; the kinds
        // of edge are the same. The ridge and hip cases below follow this pattern.
        StarteKantenWahl(nBefehl, kKehlKantenArten, pBefehl->eWahl == EWahl::kKehlKantenAlle);
        break;
    case EWahl::kFirstKantenAlle:
    case EWahl::kFirstKanten:
        StarteKantenWahl(nBefehl, kFirstKantenArten, pBefehl->eWahl == EWahl::kFirstKantenAlle);
        break;
    case EWahl::kGratKantenAlle:
    case EWahl::kGratKanten:
        StarteKantenWahl(nBefehl, kGratKantenArten, pBefehl->eWahl == EWahl::kGratKantenAlle);
        break;
    case EWahl::kNochNichtVerfuegbar:
        m_bEingabeBeendet = TRUE;
        MeldeNochNichtVerfuegbar(nBefehl, GetParentFrame() ? GetParentFrame()->GetMenu() : nullptr);
        break;
    }
}

void CBlattHolz::StarteDachflaechenWahl(UINT nBefehl, WORD wAnzahl, const std::vector<WORD>& prompts,
                                        const std::vector<CTraegerFlaeche*>& flaechen)
{
    // One cursor per prompt: the tool gets a single count for both arrays, so they must have the
    // same length.
    const std::vector<WORD> cursor(prompts.size(), IDC_AUSWAHL_FLAECHE);
    CRefPointer<CWZFlaechenAuswahl<CTraegerFlaeche>> pWahl(new CWZFlaechenAuswahl<CTraegerFlaeche>(
        nBefehl, this, GetBereich(0), this, 1, wAnzahl, prompts.data(), cursor.data(),
        static_cast<int>(prompts.size()), 2, TRUE));
    for (CTraegerFlaeche* pFlaeche : flaechen)
        pWahl->AddFlaecheMitStift(pFlaeche, pFlaeche, kWahlStift, FALSE, FALSE);
    // A pick that did not start leaves no input to come back to. The sheet is rebuilt afterwards
    // in both cases.
    m_bEingabeBeendet = !pWahl->Start();
    Aktualisieren();
}

void CBlattHolz::StarteHolzWahl(UINT nBefehl, const std::function<bool(const CHolz&)>& filter, WORD wAnzahl,
                                const std::vector<WORD>& prompts, WORD wAuswahlFlags)
{
    const std::vector<WORD> cursor(prompts.size(), IDC_AUSWAHL_OBJEKT);
    CRefPointer<CWZGraphObjAuswahl<CHolz>> pWahl(new CWZGraphObjAuswahl<CHolz>(
        nBefehl, this, GetBereich(0), this, wAuswahlFlags, wAnzahl, prompts.data(), cursor.data(),
        static_cast<int>(prompts.size()), CWZBase::kOption2));
    // The candidates come from the objects of the top view, not from the model, so only members
    // drawn there can be picked. Those without a body are left out whatever the caller's filter
    // says.
    if (const CArbeitsZeichnung* pZeichnung = m_pDraufsicht)
        LadeHoelzerMitAuswahl(*pWahl, pZeichnung->GetGOListe(),
                              [&filter](const CHolz& holz) { return HatKoerper(holz) && filter(holz); });
    // Too few members of the kind on the top view: the user hears why. A pick with a single
    // candidate ends at once with it, which is no failure.
    const int nKandidaten = pWahl->GetGraphObjAnzahl();
    m_bEingabeBeendet = !pWahl->Start();
    // The first test is needed for commands with count 0, meaning any number: with no candidates 0
    // < 0 is false, and the message would not appear. For a command with count 1 both tests agree.
    if (nKandidaten == 0 || nKandidaten < wAnzahl)
        TamrolMessageBoxId(IDS_KEINE_HOELZER_ZUR_WAHL, MB_OK | MB_ICONINFORMATION, 0);
}

void CBlattHolz::StarteKantenWahl(UINT nBefehl, const std::vector<int>& arten, BOOL bAlle)
{
    const WORD wFlags = bAlle ? CWZGOAuswahlBase::kAlleBeimStart : CWZGOAuswahlBase::kKeinEinzelStart;
    CRefPointer<CWZKantenAuswahl<CTraegerKante>> pWahl(new CWZKantenAuswahl<CTraegerKante>(
        nBefehl, this, GetBereich(0), this, wFlags, 0, nullptr, nullptr, 0, CWZBase::kOption2));
    const CTraegerMultiPlane* pTraeger = GetTraegerMultiPlane();
    // All planes of the carrier are searched, not only the roof planes; the kind of the edge alone
    // decides whether it is offered.
    for (int i = 1; pTraeger && i <= pTraeger->GetAnzahlFlaechen(); ++i)
        if (const CTraegerFlaeche* pFlaeche = pTraeger->GetFlaeche(i))
            for (CTraegerKante* pKante : pFlaeche->GetTraegerKanten())
                if (std::ranges::find(arten, pKante->GetArt()) != arten.end())
                    pWahl->AddKante(pKante, pKante, kWahlStift, FALSE, FALSE, TRUE);
    m_bEingabeBeendet = !pWahl->Start();
    Aktualisieren();
}

void CBlattHolz::DTCB_OnEnd(const CWZBase& tool)
{
    const UINT nBefehl = tool.GetToolID();
    // The other command groups are asked in turn, and the first to recognise its tool takes it and
    // ends the search. A tool that belongs to no group and has no table row leaves the selection
    // as it is.
    if (KaminWahlBeendet(tool) || GaupenWahlBeendet(tool) || BeisparrenWahlBeendet(tool) ||
        FlugsparrenWahlBeendet(tool) || TabellenWahlBeendet(tool) || !FindeBefehl(nBefehl))
        return;
    // The selection must be stored before the dialog opens, since every branch of OeffneDialog
    // reads it.
    UebernimmAuswahl(tool);
    OeffneDialog(nBefehl);
}

std::vector<CHolz*> CBlattHolz::GewaehlteHoelzer(const CWZBase& tool)
{
    return GewaehlteObjekte<CHolz>(tool);
}

void CBlattHolz::UebernimmAuswahl(const CWZBase& tool)
{
    // Both lists are overwritten even if the tool picked neither kind, so nothing of an earlier
    // command remains: after an edge pick planes and members are empty.
    SetAuswahl(GewaehlteObjekte<CTraegerFlaeche>(tool), GewaehlteObjekte<CHolz>(tool));
    if (auto* pKanten = dynamic_cast<const CWZKantenAuswahl<CTraegerKante>*>(&tool))
    {
        // The edges are reset only when an edge tool ended; a pick of planes or members leaves
        // them alone.
        ResetAuswahlKanten();
        for (CTraegerKante* pKante :
             const_cast<CWZKantenAuswahl<CTraegerKante>*>(pKanten)->GetAuswahlObjekte())
            AddAuswahlKante(*pKante);
    }
}

int CBlattHolz::DTCB_OnCancel(const CWZBase& tool)
{
    // The user ended the command's input: a dialog cancelled later does not start it again.
    const UINT nBefehl = tool.GetToolID();
    // These are the ids of the sheet's own inputs; cancelling any other tool leaves the flag
    // unchanged. A new command that picks must be recognised here too, or its pick would count as
    // still running after a cancel.
    if (FindeBefehl(nBefehl) || IstFlugsparrenBefehl(nBefehl) || IstTabellenBefehl(nBefehl) ||
        std::ranges::find(kKaminBefehle, nBefehl) != std::end(kKaminBefehle) ||
        nBefehl == ID_WZ_GAUPE_BEARBEITEN || nBefehl == ID_GAUPE_HOLZ_LOESCHEN)
        m_bEingabeBeendet = TRUE;
    return CArbeitsBlatt::DTCB_OnCancel(tool);
}

// Called at the end of a pick, or directly when the planes are fixed without one. Two cases act at
// once without a dialog of the sheet's choosing an entry: deleting purlins and switching a tie
// work on the stored selection.
void CBlattHolz::OeffneDialog(UINT nBefehl)
{
    switch (nBefehl)
    {
    case ID_SPARREN_ALLE_PROFILE:
    case ID_SPARREN_GEWAEHLTE_PROFILE:
        OeffneSparrenDialog(nBefehl);
        break;
    case ID_KNAGGEN_ALLE_PROFILE:
    case ID_KNAGGEN_GEWAEHLTE_PROFILE:
        OeffneKnaggenDialog(nBefehl);
        break;
    case ID_EDIT_DOUBLE_TIES:
        OeffneZangenlagenDialog(nBefehl);
        break;
    case ID_EINZELSPARREN_AENDERN:
    case ID_FESTSPARREN_AENDERN:
    case ID_SCHIFTER_EINGABE:
    case ID_ZANGEN_AENDERN:
        OeffnePositionsDialog(nBefehl);
        break;
    case ID_KEHLBOHLEN_GANZES_DACH:
    case ID_KEHLBOHLEN_GEWAEHLTE_KANTEN:
        OeffneKehlBohlenDialog(nBefehl);
        break;
    case ID_GRAT_KEHL_HOELZER_AENDERN:
    case ID_GRAT_TRAUFSCHNITT:
        OeffneGratKehlDialog(nBefehl);
        break;
    case ID_GRAT_GANZES_DACH:
    case ID_GRAT_GEWAEHLTE_KANTEN:
        OeffneNeuenGratDialog(nBefehl);
        break;
    case ID_FIRSTPFETTEN_ALLE_FIRSTE:
    case ID_FIRSTPFETTEN_GEWAEHLTE_KANTEN:
    case ID_FIRSTPFETTEN_AENDERN:
        OeffnePfettenDialog(nBefehl);
        break;
    case ID_PFETTEN_LOESCHEN:
        LoescheGewaehltePfetten();
        break;
    case ID_ZANGEN_SCHALTEN:
        SchalteZange();
        break;
    case ID_BENUTZERZANGE_NEU:
        AddBenutzerZange();
        break;
    // A command with a table row but no case, such as ID_KNAGGEN_PFETTE, ends here without effect.
    default:
        break;
    }
}

void CBlattHolz::OeffneKehlBohlenDialog(UINT nBefehl)
{
    // The new position is made for the first edge; the remaining edges stay in the selection.
    CTraegerKante* pKante = GetAuswahlKante(0);
    if (!pKante)
        return;
    const CRefPointer<CKehlBohle> pMuster(new CKehlBohle(*pKante, TRUE));
    auto* pPosition = new CKantenPosition(pMuster, pKante, TRUE, nullptr);
    // Recorded before the dialog opens, so that VerwirfNeuePosition can find the draft if no
    // members come of it.
    m_pNeuePosition = pPosition;
    pPosition->ZeigeKehlBohlenDialog(FALSE, nBefehl, nullptr);
}

void CBlattHolz::OeffnePfettenDialog(UINT nBefehl)
{
    if (nBefehl == ID_FIRSTPFETTEN_AENDERN)
    {
        // The first picked purlin's position edits a copy of its pattern.
        const auto* pHolz = dynamic_cast<const CHolz*>(GetAuswahlTH(0));
        // Null at any link of this chain, from an empty selection to a position that is no edge
        // position, ends the command without a dialog.
        CKantenPosition* pPosition =
            pHolz && pHolz->GetPosition() ? pHolz->GetPosition()->AsKantenPosition() : nullptr;
        const auto* pPfette =
            pPosition ? dynamic_cast<const CKantenPfette*>(pPosition->GetMuster()) : nullptr;
        if (!pPfette)
            return;
        // From here the position has a pattern of its own, so changes made in the dialog do not
        // reach the pattern object it had before.
        pPosition->SetMuster(CRefPointer<CKantenPfette>(new CKantenPfette(*pPfette, TRUE)));
        pPosition->ZeigePfettenDialog(nBefehl, FALSE, nullptr);
        return;
    }
    CTraegerKante* pKante = GetAuswahlKante(0);
    if (!pKante)
        return;
    const CRefPointer<CKantenPfette> pMuster(new CKantenPfette(TRUE));
    // The defaults come from the timber macro settings; without them the pattern keeps the values
    // of its constructor.
    if (const CHolzmakroEinstellungen* pSeite = GetEinstellungen<CHolzmakroEinstellungen>())
        SetzeFirstPfettenVorgaben(*pMuster, *pSeite);
    auto* pPosition = new CKantenPosition(pMuster, pKante, TRUE, nullptr);
    m_pNeuePosition = pPosition;
    pPosition->ZeigePfettenDialog(nBefehl, FALSE, nullptr);
}

void CBlattHolz::OeffneGratKehlDialog(UINT nBefehl)
{
    const auto* pHolz = dynamic_cast<const CHolz*>(GetAuswahlTH(0));
    CKantenPosition* pPosition =
        pHolz && pHolz->GetPosition() ? pHolz->GetPosition()->AsKantenPosition() : nullptr;
    if (!pPosition)
        return;
    // The dialog works on the edges of all picked members.
    ResetAuswahlKanten();
    // Runs over the picked members until the first null. Members on the same edge give one entry,
    // because AddAuswahlKante refuses duplicates: three members on two edges leave two edges.
    for (int i = 0; const auto* pGewaehlt = dynamic_cast<const CHolz*>(GetAuswahlTH(i)); ++i)
        if (const CBasePosition* pBasis = pGewaehlt->GetPosition(); pBasis && pBasis->GetTraegerKante())
            AddAuswahlKante(*pBasis->GetTraegerKante());
    // The type of the first member's pattern chooses the dialog, and the pattern is replaced by a
    // copy before it opens. A pattern that is neither of the two types opens nothing.
    if (const auto* pGrat = dynamic_cast<const CGratSparren*>(pPosition->GetMuster()))
    {
        pPosition->SetMuster(CRefPointer<CGratSparren>(new CGratSparren(*pGrat, TRUE)));
        if (nBefehl == ID_GRAT_TRAUFSCHNITT)
            pPosition->TraufschnittDialog(FALSE, nBefehl, nullptr);
        else
            pPosition->GratDialog(FALSE, nBefehl, nullptr);
    }
    else if (const auto* pBohle = dynamic_cast<const CKehlBohle*>(pPosition->GetMuster()))
    {
        pPosition->SetMuster(CRefPointer<CKehlBohle>(new CKehlBohle(*pBohle, TRUE)));
        pPosition->ZeigeKehlBohlenDialog(FALSE, nBefehl, nullptr);
    }
}

void CBlattHolz::OeffneNeuenGratDialog(UINT nBefehl)
{
    CTraegerKante* pKante = GetAuswahlKante(0);
    if (!pKante)
        return;
    // The section of the timber macros' hip rafters.
    const CRefPointer<CGratSparren> pMuster(new CGratSparren(*pKante, TRUE));
    // The settings are optional: without them the pattern keeps the section its constructor gave
    // it.
    if (const CHolzmakroEinstellungen* pMakro = GetEinstellungen<CHolzmakroEinstellungen>())
        pMuster->SetQuerschnitt(pMakro->m_Holzmakro_15, pMakro->m_Holzmakro_16);
    auto* pPosition = new CKantenPosition(pMuster, pKante, TRUE, nullptr);
    m_pNeuePosition = pPosition;
    pPosition->GratDialog(FALSE, nBefehl, nullptr);
}

void CBlattHolz::OeffneSparrenDialog(UINT nBefehl)
{
    // The dialog edits the division of the first plane; its OK hands the values on to the others.
    for (int i = 0; CRefObject* pEintrag = GetAuswahlHolz(i); ++i)
        if (CTeilung* pTeilung = CTeilung::FindeTeilung(dynamic_cast<CTraegerFlaeche*>(pEintrag)))
        {
            // Set before the dialog opens, because GetAktuelleTeilung and
            // GetAktuelleTraegerFlaeche answer from this field.
            m_pAktuelleTeilung = pTeilung;
            pTeilung->ZeigeSparrenDialog(nBefehl);
            return;
        }
}

void CBlattHolz::OeffnePositionsDialog(UINT nBefehl)
{
    // The first picked member's division position opens its dialog; the OK of the oblique jack
    // rafters and of the double ties hands its values on to every member picked.
    const auto* pHolz = dynamic_cast<const CHolz*>(GetAuswahlTH(0));
    CBasePosition* pBasis = pHolz ? pHolz->GetPosition() : nullptr;
    // Only members placed by a division have such a position; for others, such as a member on an
    // edge position, the command ends here.
    CTeilungsPosition* pPosition = pBasis ? pBasis->AlsTeilungsPosition() : nullptr;
    if (!pPosition)
        return;
    m_pAktuelleTeilung = pPosition->GetTeilung();
    switch (nBefehl)
    {
    case ID_EINZELSPARREN_AENDERN:
        // A CBeisparrenTeilungsPosition has its own dialog, so its type is tested before the
        // general single-rafter dialog is used.
        if (auto* pBeisparren = dynamic_cast<CBeisparrenTeilungsPosition*>(pPosition))
            pBeisparren->ZeigeDialog(0, nullptr, nullptr);
        else
            pPosition->ZeigeEinzelDialog(nBefehl, nullptr);
        break;
    case ID_FESTSPARREN_AENDERN:
        // Only a rafter fixed by its point is a fixed rafter.
        if (CTeilungsPunkt* pPunkt = pPosition->GetTeilungsPunkt())
            pPunkt->ZeigeDialog(nBefehl, nullptr);
        break;
    case ID_SCHIFTER_EINGABE:
        pPosition->ZeigeSchifterDialog(nBefehl, nullptr);
        break;
    // Within this sheet's calls this is ID_ZANGEN_AENDERN, the last of the four commands that lead
    // here.
    default:
        pPosition->ZeigeZangenDialog(nBefehl, nullptr);
        break;
    }
}

void CBlattHolz::OeffneKnaggenDialog(UINT nBefehl)
{
    auto* pFlaeche = dynamic_cast<CTraegerFlaeche*>(GetAuswahlHolz(0));
    if (!pFlaeche)
        return;
    // A division the plane already has is edited again; a new one is made only when there is none,
    // so repeating the command does not add a second. The local reference holds a new object while
    // its dialog is being opened.
    CRefPointer<CKnaggenTeilung> pTeilung(pFlaeche->FindeKnaggenTeilung());
    if (!pTeilung)
        pTeilung = new CKnaggenTeilung(pFlaeche);
    m_pAktuelleTeilung = pTeilung;
    pTeilung->ZeigeDialog(nBefehl);
}

void CBlattHolz::OeffneZangenlagenDialog(UINT nBefehl)
{
    auto* pFlaeche = dynamic_cast<CTraegerFlaeche*>(GetAuswahlHolz(0));
    if (!pFlaeche)
        return;
    // Unlike the case above, a new division is made each time, without looking for an existing
    // one. It is kept as a draft, so that VerwirfNeueZangenTeilung can take it back.
    m_pNeueZangenTeilung = new CZangenTeilung(pFlaeche, 0.0, FALSE);
    m_pAktuelleTeilung = m_pNeueZangenTeilung;
    m_pNeueZangenTeilung->ZeigeDialog(nBefehl);
}

void CBlattHolz::VerwirfNeuePosition()
{
    // The local reference keeps the position alive while the field is cleared and the position
    // deleted. Clearing the field first means that a further call during the deletion finds
    // nothing to do.
    const CRefPointer<CBasePosition> pPosition(m_pNeuePosition);
    m_pNeuePosition = nullptr;
    // The number of members tells a draft from a confirmed position: with 0 members it is deleted,
    // with 3 it stays in the model and is merely forgotten here. One that has already left the
    // database is not deleted again.
    if (pPosition && pPosition->GetHolzAnzahl() == 0 && pPosition->IsInDataBase())
        CLoeschDienste::Get().LoeschePosition(pPosition);
}

void CBlattHolz::VerwirfNeueZangenTeilung()
{
    const CRefPointer<CZangenTeilung> pTeilung = m_pNeueZangenTeilung;
    m_pNeueZangenTeilung = nullptr;
    // Here the mark of a new object decides instead of the member count: a division that has lost
    // this mark stays in the database, and only the sheet's reference to it goes.
    if (pTeilung && pTeilung->IsNewObject() && pTeilung->IsInDataBase())
        pTeilung->RemoveFromDataBase();
}

void CBlattHolz::OnAbschnitte()
{
    TamrolMessageBoxId(IDS_ABSCHNITTE_NOCH_NICHT, MB_OK | MB_ICONINFORMATION, 0);
}
