/*
 * Runs the sheet on which roof build-ups, tile laths and pantiles are edited. The pointer
 * m_pAktuelleLage decides the mode: null shows the layer overview, otherwise the lath view of one
 * course. Picking commands start a tool under their own command id, and DTCB_OnEnd routes the
 * finished pick by that id. Changes of the roof layers arrive in SchichtDachGeaendert, which asks
 * FordereAuffrischenAn for one UpdateBlatt; that updates roofs, legend and edge picker before
 * redrawing. Edge shifts are recorded in m_PlaneAdjuster, which also serves undo.
 */
#include "app/views/SchichtEdit.h"

#include "app/shell/BlattFrame.h"
#include "app/views/SchichtEditWahl.h"
#include "app/views/SchichtZeichnungen.h"
#include "drawings/area/ZusatzBereiche.h"
#include "geometry/Parameter.h"
#include "model/carriers/TraegerArray.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/macros/Makro.h"
#include "model/rooflayers/Dachaufbau.h"
#include "model/rooflayers/LagenTeilung.h"
#include "model/rooflayers/LevelMap.h"
#include "model/rooflayers/PFDataLage.h"
#include "model/rooflayers/PfannenMakro.h"
#include "model/rooflayers/PfannenSchicht.h"
#include "model/rooflayers/SchichtDachKette.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/CmdTarget.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WinApp.h"
#include "sheets/BlattUmgebung.h"
#include "sprache/common/ids/SchichtEditIds.h"
#include "values/text/LanguageStrings.h"

#include <cfloat>
#include <cmath>

IMPLEMENT_DYNCREATE(CSchichtEdit, CArbeitsBlatt)

BEGIN_MESSAGE_MAP(CSchichtEdit, CArbeitsBlatt)
ON_COMMAND(ID_DACHAUFBAU_ALLE, &CSchichtEdit::OnDachaufbauAlle)
ON_COMMAND_EX(ID_DACHAUFBAU_GEWAEHLTE, &CSchichtEdit::OnDachaufbauWahl)
ON_COMMAND_EX(ID_DACHAUFBAU_LOESCHEN, &CSchichtEdit::OnDachaufbauWahl)
ON_COMMAND(ID_LATTEN_ALLGEMEIN, &CSchichtEdit::OnAllgemeineDaten)
ON_COMMAND(ID_LATTEN_GESAMTTEILUNG, &CSchichtEdit::OnGesamtteilung)
ON_COMMAND(ID_LATTEN_MAKRO_LADEN, &CSchichtEdit::OnMakroLaden)
ON_COMMAND(ID_LATTEN_MAKRO_SPEICHERN, &CSchichtEdit::OnMakroSpeichern)
ON_COMMAND(ID_LATTEN_LAGE_WAEHLEN, &CSchichtEdit::OnLageWaehlen)
ON_COMMAND(ID_LATTEN_EINZELTEILUNG, &CSchichtEdit::OnEinzelteilung)
ON_COMMAND(ID_LATTEN_ZURUECKSETZEN, &CSchichtEdit::OnZuruecksetzen)
ON_COMMAND(ID_LATTEN_AUSRICHTEN, &CSchichtEdit::OnAusrichten)
ON_COMMAND(ID_LATTEN_RANDPFANNEN, &CSchichtEdit::OnRandpfannen)
ON_COMMAND_EX(ID_LATTEN_NACH_AUSSEN, &CSchichtEdit::OnVerschieben)
ON_COMMAND_EX(ID_LATTEN_NACH_INNEN, &CSchichtEdit::OnVerschieben)
ON_COMMAND(ID_LATTEN_PFANNEN_ZEIGEN, &CSchichtEdit::OnPfannenZeigen)
ON_COMMAND(ID_LUEFTUNGSZIEGEL_NEU, &CSchichtEdit::OnLueftungsziegelNeu)
ON_COMMAND(ID_LUEFTUNGSZIEGEL_LOESCHEN, &CSchichtEdit::OnLueftungsziegelLoeschen)
ON_UPDATE_COMMAND_UI_RANGE(ID_DACHAUFBAU_ALLE, ID_DACHAUFBAU_LOESCHEN, &CSchichtEdit::OnUpdateBefehl)
ON_UPDATE_COMMAND_UI_RANGE(ID_LATTEN_ALLGEMEIN, ID_LATTEN_NACH_INNEN, &CSchichtEdit::OnUpdateBefehl)
ON_UPDATE_COMMAND_UI(ID_LATTEN_PFANNEN_ZEIGEN, &CSchichtEdit::OnUpdateBefehl)
ON_UPDATE_COMMAND_UI_RANGE(ID_LUEFTUNGSZIEGEL_NEU, ID_LUEFTUNGSZIEGEL_LOESCHEN, &CSchichtEdit::OnUpdateBefehl)
END_MESSAGE_MAP()

namespace
{
// The drawing areas lie 25 mm in from the page's edges, the right one leaving room for the legend.
constexpr double kSchichtLinks = 0.025;
constexpr double kSchichtUnten = 0.025;
// Negative values count back from the opposite page edge: the area ends 99 mm before the right
// edge, 74 mm more than the margin on the other sides.
constexpr double kSchichtRechts = -0.099;
constexpr double kSchichtOben = -0.025;
// The cut kind of the levels a removed build-up leaves: square to the plane.
constexpr int kSchnittRechtwinklig = 2;
constexpr DWORD kSchichtZeichnungsFlags = 0x442;
// The layer words of the areas: everything fixed off, then the tile layer's layers on.
constexpr DWORD kSchichtLayerAus = 0x30000;
constexpr DWORD kSchichtLayerAn = 0x20001;
// Differs from kSchichtLayerAn by the one extra bit 0x2.
constexpr DWORD kSchichtLayerBemasst = 0x20003;
constexpr int kSchichtLayerBemassen = 4;

// The order matters: the word for all layers comes first because it would overwrite the single
// ones, and the dimension layer comes last so that it keeps its own word even if the list named
// it.
void SetzeSchichtLayer(CArbeitsBereich& bereich, std::initializer_list<int> an)
{
    CLayer& layer = bereich.GetLayer();
    layer.SetzeAlle(kSchichtLayerAus);
    for (const int n : an)
        layer.SetWort(n, kSchichtLayerAn);
    layer.SetWort(kSchichtLayerBemassen, kSchichtLayerBemasst);
}

// The layer area and the lath area get the same rectangle, so they must not be active together;
// the constructor switches the lath area off and WaehleLage swaps the two. The area is given the
// address of the drawing, which the sheet has to keep alive.
std::unique_ptr<CArbeitsBereich> SchichtZeichnungsbereich(int nId, CArbeitsBlatt& blatt,
                                                          CArbeitsZeichnung& zeichnung)
{
    auto pBereich =
        std::make_unique<CArbeitsBereich>(nId, &blatt, kSchichtLinks, kSchichtUnten, kSchichtRechts,
                                          kSchichtOben, 0.0, 0.0, 0, kSchichtZeichnungsFlags);
    pBereich->SetZeichnung(&zeichnung);
    return pBereich;
}

// The azimuth of a plan direction.
double PlanAzimut(const CPunkt& richtung)
{
    // In radians from -pi to pi, with z ignored: the direction (0, 1, 5) gives pi/2.
    return std::atan2(richtung.y, richtung.x);
}

// Without a main window the message box appears with no owner.
void MeldeMakroFehler(UINT nText, UINT nTitel)
{
    CWnd* pHaupt = AfxGetMainWnd();
    MessageBox(pHaupt ? pHaupt->GetSafeHwnd() : nullptr, LoadLanguageString(nText),
               LoadLanguageString(nTitel), MB_HELP | MB_ICONWARNING);
}
} // namespace

// ---- what the lath and tile data read of the sheet

CPfannenLage* CSchichtEdit::CAuswahl::GetAktuelleLage() const
{
    // While another sheet is active the answer is null, as if no course were chosen, so the lath
    // and tile data do not reach into a sheet in the background.
    return IstAktiv() ? m_Blatt.GetAktuelleLage() : nullptr;
}

bool CSchichtEdit::CAuswahl::IstAktiv() const
{
    return CBlattUmgebung::Get().GetAktivesBlatt() == static_cast<CFrameSheet*>(&m_Blatt);
}

void CSchichtEdit::CAuswahl::SetzePfannenSchicht(CPfannenSchicht* pSchicht) const
{
    // Unlike the queries beside it this does not ask whether the sheet is active: a layer is
    // observed from a background sheet too.
    m_Blatt.Beobachte(pSchicht);
}

CSchichtEditBase* CSchichtEdit::CAuswahl::GetAktivesBlatt() const
{
    return IstAktiv() ? &m_Blatt : nullptr;
}

// ---- lifecycle

CSchichtEdit::CSchichtEdit()
    : m_pSchichtZeichnung(new CSchichtZeichnung), m_pLattenZeichnung(new CLattenZeichnung),
      m_pLegende(new CZeichnungLegende), m_pDraufsicht(new CZeichnung3DDraufIcon),
      m_pPfannenIcon(new CPfannenIcon)
{
    // Starts from an empty list of areas. The areas are created under the kBereich ids but fetched
    // through GetBereich with the kIndex constants, so take care of both when adding or reordering
    // one.
    RemoveAlleBereiche();
    auto pSchichten = SchichtZeichnungsbereich(kBereichSchichten, *this, *m_pSchichtZeichnung);
    SetzeSchichtLayer(*pSchichten, {10, 65, 17, 2, 3, 12, 13, 9});
    auto pLatten = SchichtZeichnungsbereich(kBereichLatten, *this, *m_pLattenZeichnung);
    SetzeSchichtLayer(*pLatten, {2, 3});
    AddBereich(std::move(pSchichten));
    AddBereich(std::move(pLatten));
    auto pLegende = std::make_unique<CBereichLegende>(kBereichLegende, this, TRUE);
    pLegende->SetZeichnung(m_pLegende);
    AddBereich(std::move(pLegende));
    auto pDraufsicht = std::make_unique<CBereichIcon>(kBereichDraufsicht, this);
    pDraufsicht->SetZeichnung(m_pDraufsicht);
    AddBereich(std::move(pDraufsicht));
    auto pIcon = std::make_unique<CBereichIcon>(kBereichPfannenIcon, this);
    pIcon->SetZeichnung(m_pPfannenIcon);
    AddBereich(std::move(pIcon));
    AddBereich(std::make_unique<CBereichZeichnungsbeschriftung>(kBereichBeschriftung, this));
    // The sheet opens in the overview, so the areas of the lath view start inactive.
    for (const int n : {kIndexLatten, kIndexPfannenIcon})
        GetBereich(n)->SetAktiv(FALSE);
    m_pKantenWahl = new CPfannenKantenWahl(this);
    // A picker that cannot start is dropped, which is why the methods using m_pKantenWahl test it
    // for null. KantenWahlFortsetzen tries again later.
    if (!m_pKantenWahl->Start())
        m_pKantenWahl = nullptr;
}

CSchichtEdit::~CSchichtEdit()
{
    // The observation ends before the members are released, so a change of the roof layer does not
    // reach a half-destroyed sheet.
    BeobachtungBeenden(nullptr);
    m_pDialogKopie = nullptr;
    m_pLagenDaten = nullptr;
    m_PlaneAdjuster.Anwenden(nullptr, TRUE);
    // The picks and the areas point at the drawings and the course; they go first.
    KillAlleWerkzeuge();
    m_pKantenWahl = nullptr;
    RemoveAlleBereiche();
}

void CSchichtEdit::OnInitialUpdate()
{
    CArbeitsBlatt::OnInitialUpdate();
    if (auto* pRahmen = dynamic_cast<CBlattFrame*>(GetParentFrame()))
        pRahmen->CreateDynaMenu(IDR_SCHICHT_EDIT_MENU);
    for (const int n : {kIndexSchichten, kIndexDraufsicht})
        GetBereich(n)->SetAktiv(TRUE);
    // A project without a tile layer has nothing to observe yet; LadePfannenMakro starts the
    // observation when it creates the layer.
    if (CPfannenSchicht* pSchicht = GetPfannenSchicht())
        Beobachte(pSchicht);
    OnUpdate(nullptr, kHinweisAuffrischen, nullptr);
}

CArbeitsBereich* CSchichtEdit::GetAktiverBereich() const
{
    // Follows the mode and not the activity flags of the areas, so it agrees with the view that
    // WaehleLage sets up.
    return GetBereich(m_pAktuelleLage ? kIndexLatten : kIndexSchichten);
}

int CSchichtEdit::DOnDestroy()
{
    // The recorded edge shifts are applied first, while the course is still known; the course, the
    // build-ups and finally the building computation are updated after them and in this order, as
    // each later step may depend on the earlier ones.
    m_PlaneAdjuster.Anwenden(m_pAktuelleLage, TRUE);
    KillAlleWerkzeuge();
    m_pKantenWahl = nullptr;
    if (CPfannenLage* pLage = GetAktuellePfannenLage(nullptr))
        pLage->Aktualisieren(TRUE);
    AktualisiereDachaufbauten();
    if (CGesamtBerechnung* pBerechnung = GetGesamtBerechnung())
        pBerechnung->Berechnen(0, 1, 1);
    return 0;
}

int CSchichtEdit::DOnUndo(UINT /*nId*/)
{
    // The picked edge is dropped even when there turns out to be nothing to take back. The result
    // is 0 in that case and 1 after a shift was undone.
    m_pGewaehlteKante = nullptr;
    if (!m_PlaneAdjuster.Rueckgaengig(GetPfannenSchicht()))
        return 0;
    FordereAuffrischenAn();
    Geaendert();
    return 1;
}

CPfannenSchicht* CSchichtEdit::GetPfannenSchicht()
{
    // FALSE looks up the existing layer and may yield null, which the callers have to handle;
    // LadePfannenMakro passes TRUE to obtain a layer where there was none.
    return static_cast<CPfannenSchicht*>(::GetPfannenSchicht(FALSE, nullptr));
}

// ---- the two modes and the refresh

BOOL CSchichtEdit::WaehleLage(CPfannenLage* pLage)
{
    if ((pLage != nullptr) == (m_pAktuelleLage != nullptr))
        return FALSE;
    // Must come before m_pAktuelleLage is overwritten: on the way back to the overview the new
    // pointer is null, and the adjuster needs the course being left.
    if (!pLage)
        m_PlaneAdjuster.Anwenden(m_pAktuelleLage, FALSE);
    // The edge belongs to the course shown so far and must not be carried into the new view.
    m_pGewaehlteKante = nullptr;
    m_pAktuelleLage = pLage;
    // The overview consists of the layer drawing and the top-view icon; the lath view consists of
    // the lath drawing, the legend and the tile icon.
    const BOOL bUebersicht = pLage == nullptr;
    GetBereich(kIndexDraufsicht)->SetAktiv(bUebersicht);
    GetBereich(kIndexSchichten)->SetAktiv(bUebersicht);
    GetBereich(kIndexLatten)->SetAktiv(!bUebersicht);
    // The legend explains the lath drawing and is built with it.
    GetBereich(kIndexLegende)->SetAktiv(!bUebersicht);
    GetBereich(kIndexPfannenIcon)->SetAktiv(!bUebersicht);
    if (pLage)
        VerbindeZeichnungen(kIndexLegende, kIndexLatten);
    FordereAuffrischenAn();
    return TRUE;
}

void CSchichtEdit::FordereAuffrischenAn()
{
    // Several requests collapse into one: the flag stays set until UpdateBlatt clears it, so two
    // changes within one command lead to a single update.
    if (m_bAuffrischen)
        return;
    m_bAuffrischen = TRUE;
    // With a window the update is posted and runs after the current command has finished. Without
    // one there is no message to wait for, so it runs at once, inside this call.
    if (GetSafeHwnd())
        PostMessage(kNachrichtUpdate, static_cast<WPARAM>(kHinweisAuffrischen), 0);
    else
        UpdateBlatt(kHinweisAuffrischen, nullptr);
}

void CSchichtEdit::SchichtDachGeaendert(CSchichtDach* pDach, CTraegerFlaeche* pFlaeche)
{
    // A pending refresh already covers the change. As UpdateBlatt clears the flag late, this also
    // swallows the notifications that a requested update raises itself while it updates the roofs.
    // Roofs that are not a tile layer are ignored.
    if (m_bAuffrischen || !pDach || !pDach->AlsPfannenSchicht())
        return;
    // A change that names a surface matters only if the surface belongs to the group of the course
    // shown; in the overview such a change is ignored. A change without a surface concerns the
    // whole layer and refreshes in both modes.
    if (pFlaeche)
    {
        const CTraegerKennung* pGruppe = m_pAktuelleLage ? m_pAktuelleLage->GetKennung() : nullptr;
        if (!pGruppe || pFlaeche->GetKennung() != pGruppe)
            return;
    }
    FordereAuffrischenAn();
}

int CSchichtEdit::UpdateBlatt(LPARAM lHint, CObject* pHint)
{
    if (GetSafeHwnd())
        BeginWaitCursor();
    // The picker must let go of its edges before the updates below, which can change the edges of
    // the course.
    KantenWahlRuhen();
    // A local copy of the list, so the loop does not depend on the sheet's or model's own list
    // staying unchanged during the updates.
    const std::vector<CSchichtDach*> daecher = GetDaecher();
    for (auto it = daecher.rbegin(); it != daecher.rend(); ++it)
        (*it)->Aktualisieren(nullptr, -1);
    // Emptied in both modes but filled again only for a course, so the overview keeps no entries
    // from the last one.
    m_pLegende->Leeren();
    if (m_pAktuelleLage)
    {
        m_pAktuelleLage->Aktualisieren(TRUE);
        // The switch is turned off when the course has no tile rows. Otherwise its check mark
        // would stay on while IstFrei disables the command that could remove it.
        if (m_bPfannenZeigen && !m_pAktuelleLage->HatPfannenZeilen())
            m_bPfannenZeigen = FALSE;
        KantenWahlFortsetzen();
        // From the course itself: the drawing finds its sheet only through an area of the active view.
        CLattenZeichnung::FuelleLegende(m_pAktuelleLage, *m_pLegende);
    }
    // Cleared after the model updates, so their notifications do not ask for another refresh, but
    // before the redraw, so a request made from there on is accepted again.
    m_bAuffrischen = FALSE;
    OnUpdate(nullptr, lHint, pHint);
    if (GetSafeHwnd())
        EndWaitCursor();
    return 0;
}

void CSchichtEdit::KantenWahlRuhen()
{
    if (!m_pKantenWahl)
        return;
    m_pKantenWahl->Zuruecksetzen();
    m_pKantenWahl->SetAktiv(FALSE);
}

void CSchichtEdit::KantenWahlFortsetzen()
{
    // The picker comes back when a command ended it.
    if (!GetTool(ID_WZ_PFANNEN_KANTEN))
    {
        m_pKantenWahl = new CPfannenKantenWahl(this);
        if (!m_pKantenWahl->Start())
            m_pKantenWahl = nullptr;
    }
    if (!m_pKantenWahl)
        return;
    // The picker gets the address of m_pGewaehlteKante, not its value, and so works on the sheet's
    // own pick; the commands in this class just read or clear it. The candidates are filled before
    // the picker is switched on, so it never runs on the old ones.
    m_pKantenWahl->FuelleKantenKandidaten(&m_pGewaehlteKante);
    m_pKantenWahl->SetAktiv(TRUE);
}

void CSchichtEdit::KanteGewaehlt()
{
    OnUpdate(nullptr, kHinweisMittelpunkt, nullptr);
}

void CSchichtEdit::DTCB_OnSelect(const CWZBase& tool, CGraphObj* pObjekt, int nGewaehlt, int /*nExtra*/)
{
    // Selections of the other tools are ignored here; their results are taken in DTCB_OnEnd when
    // the tool ends.
    if (m_pKantenWahl && &tool == static_cast<CWZBase*>(m_pKantenWahl))
        m_pKantenWahl->Gewaehlt(pObjekt, nGewaehlt);
}

// The closing step of a command that changed the model: the views rebuild and the document counts
// as modified. Commands that alter just the display, such as OnPfannenZeigen, do not call it.
void CSchichtEdit::Geaendert()
{
    CBlattUmgebung::Get().AlleAnsichtenAktualisieren(kHinweisNeuAufbau);
    if (CDocument* pDokument = GetDocument())
        pDokument->SetModifiedFlag(TRUE);
}

// ---- the enabling of the commands

bool CSchichtEdit::IstFrei(UINT nId) const
{
    // Layer, course and edge may all be null, so the cases test a pointer before using it.
    CPfannenSchicht* pSchicht = GetPfannenSchicht();
    CPfannenLage* pLage = m_pAktuelleLage;
    CPfannenKante* pKante = m_pGewaehlteKante;
    // The data dialogs work on the sheet's copies, which an open dialog holds on to.
    const bool bDialogFrei = !CBlattUmgebung::Get().IsGenerierterDialogOffen();
    switch (nId)
    {
    case ID_LATTEN_ALLGEMEIN:
    case ID_LATTEN_GESAMTTEILUNG:
    case ID_LATTEN_MAKRO_LADEN:
        return bDialogFrei;
    case ID_LATTEN_MAKRO_SPEICHERN:
        return pSchicht && pSchicht->GetGlobaleDaten() && !pSchicht->GetGlobaleDaten()->IstLeer();
    case ID_LATTEN_LAGE_WAEHLEN:
    {
        // From the overview one group is enough to pick from; with a course chosen there must be a
        // second group.
        const CTraegerKennung* pErste = pSchicht ? pSchicht->GetErsteKennung() : nullptr;
        return pErste && (!pLage || pErste->GetNaechste());
    }
    case ID_LATTEN_EINZELTEILUNG:
        return pLage && bDialogFrei;
    case ID_LATTEN_ZURUECKSETZEN:
        return pLage != nullptr;
    case ID_LATTEN_AUSRICHTEN:
        // Eaves and ridge edges of a course with a division kind can be switched on and off, so
        // they stay enabled. Any other edge can only become the alignment edge: if it already
        // carries that flag, there is nothing left to do and the command is disabled.
        return pLage && pKante &&
               (((pKante->GetTyp() == CPfannenKante::kTraufseite ||
                  pKante->GetTyp() == CPfannenKante::kFirstseite) &&
                 pLage->HatTeilungsart()) ||
                !(pKante->GetFlags() & CPfannenKante::AusrichtungsKante));
    case ID_LATTEN_NACH_AUSSEN:
    case ID_LATTEN_NACH_INNEN:
        return pLage && pKante && pKante->IstVerstellbar(pLage->HatTeilungsart());
    case ID_LATTEN_RANDPFANNEN:
        // The sign of the verge side selects the margin to test: -1 needs a left margin wider than
        // the tolerance, 1 a right one. An edge with side 0 is no verge and leaves the command
        // disabled.
        return pLage && pKante &&
               ((pKante->GetOrtgangSeite() < 0 && pLage->GetRandBreiteLinks() > GeoEps()) ||
                (pKante->GetOrtgangSeite() > 0 && pLage->GetRandBreiteRechts() > GeoEps()));
    case ID_LUEFTUNGSZIEGEL_NEU:
        // Ventilation tiles can be placed or deleted only while the tiles are shown; DOnKlick
        // tests the same switch.
        return m_bPfannenZeigen && pLage && pLage->HatPfannenZeilen();
    case ID_LUEFTUNGSZIEGEL_LOESCHEN:
        return m_bPfannenZeigen && pLage && pLage->HatLueftungsziegel();
    case ID_LATTEN_PFANNEN_ZEIGEN:
        return pLage && pLage->HatPfannenZeilen();
    // Commands without a case are always enabled, for example ID_DACHAUFBAU_ALLE, which the update
    // ranges of the message map also send here.
    default:
        return true;
    }
}

bool CSchichtEdit::IstMarkiert(UINT nId) const
{
    const CPfannenLage* pLage = m_pAktuelleLage;
    const CPfannenKante* pKante = m_pGewaehlteKante;
    switch (nId)
    {
    case ID_LATTEN_AUSRICHTEN:
        // The check mark shows the edge's own switch, so it appears just where OnAusrichten
        // toggles that switch and not where it names an alignment edge.
        return pLage && pKante &&
               (pKante->GetTyp() == CPfannenKante::kTraufseite ||
                pKante->GetTyp() == CPfannenKante::kFirstseite) &&
               pLage->HatTeilungsart() && pKante->IstAusrichtbar();
    case ID_LATTEN_RANDPFANNEN:
        // IstFrei has to be asked first: for this command it is true only with a course and an
        // edge, which makes the access to pKante valid.
        return IstFrei(nId) && (pKante->GetFlags() & CPfannenKante::Randpfannen);
    case ID_LATTEN_PFANNEN_ZEIGEN:
        return pLage && m_bPfannenZeigen;
    default:
        return false;
    }
}

void CSchichtEdit::OnUpdateBefehl(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(IstFrei(pCmdUI->m_nID));
    // Only the switches carry a check mark.
    if (pCmdUI->m_nID == ID_LATTEN_AUSRICHTEN || pCmdUI->m_nID == ID_LATTEN_RANDPFANNEN ||
        pCmdUI->m_nID == ID_LATTEN_PFANNEN_ZEIGEN)
        pCmdUI->SetCheck(IstMarkiert(pCmdUI->m_nID) ? 1 : 0);
}

// ---- the roof build-up

void CSchichtEdit::OnDachaufbauAlle()
{
    // Returning to the overview first also applies the edge shifts recorded for the course.
    if (m_pAktuelleLage)
        WaehleLage(nullptr);
    ZeigeDachaufbauDialog(nullptr);
}

BOOL CSchichtEdit::OnDachaufbauWahl(UINT nId)
{
    // Both commands share this picker. The command id becomes the tool id, by which
    // DachaufbauFlaechenGewaehlt later tells the dialog from the deletion.
    StarteFlaechenWahl(nId, GetTraegerMultiPlane(), 0);
    return TRUE;
}

void CSchichtEdit::DachaufbauFlaechenGewaehlt(const CWZBase& tool)
{
    auto* pWahl = dynamic_cast<CTraegerFlaechenWahl*>(const_cast<CWZBase*>(&tool));
    if (!pWahl)
        return;
    const CRefPointer<CTraegerArray> pListe(new CTraegerArray);
    for (CTraegerFlaeche* pFlaeche : pWahl->GetGewaehlteFlaechen())
        pListe->Add(pFlaeche);
    // Here the picked surfaces are merely handed to the dialog; nothing has changed yet, so
    // Geaendert is not called.
    if (tool.GetToolID() == ID_DACHAUFBAU_GEWAEHLTE)
    {
        ZeigeDachaufbauDialog(pListe);
        return;
    }
    RemoveSelektion(0);
    // A build-up is removed by setting another one: the surfaces receive a template level cut
    // square to the plane through the same SetzeDachaufbau call that sets a build-up.
    const CLevelData vorlage(CAbschnitt(kSchnittRechtwinklig), 0.0);
    SetzeDachaufbau(this, CString(), pListe, &vorlage);
    Geaendert();
}

// ---- the course and its data

void CSchichtEdit::StarteFlaechenWahl(UINT nId, CTraegerMultiPlane* pKoerper, int nFlag)
{
    // Choosing the command again while its picker still runs restarts the pick instead of leaving
    // two tools with the same id.
    if (CWZBase* pLaufend = GetTool(nId))
        KillTool(pLaufend);
    CRefPointer<CTraegerFlaechenWahl> pWahl(
        new CTraegerFlaechenWahl(nId, this, pKoerper ? pKoerper->GetErsteKennung() : nullptr, nFlag));
    pWahl->Start();
}

void CSchichtEdit::OnLageWaehlen()
{
    if (CPfannenSchicht* pSchicht = GetPfannenSchicht())
        StarteFlaechenWahl(ID_LATTEN_LAGE_WAEHLEN, pSchicht, 1);
}

void CSchichtEdit::LageGewaehlt(const CWZBase& tool)
{
    CPfannenLage* pLage = nullptr;
    if (auto* pWahl = dynamic_cast<CTraegerFlaechenWahl*>(const_cast<CWZBase*>(&tool)))
    {
        // Only the first picked group counts. With an empty pick, or when the owner of the group
        // is not a tile layer, pLage stays null, which stands for the overview.
        const std::vector<CTraegerKennung*> gruppen = pWahl->GetAuswahlObjekte();
        CTraegerMultiPlane* pKoerper = gruppen.empty() ? nullptr : gruppen.front()->GetBesitzer();
        auto* pSchicht = dynamic_cast<CSchichtDach*>(pKoerper);
        if (pSchicht && pSchicht->AlsPfannenSchicht())
            pLage =
                static_cast<CPfannenSchicht*>(pSchicht->AlsPfannenSchicht())->GetPfannenLage(gruppen.front());
    }
    if (!WaehleLage(pLage) && !pLage)
        WaehleLage(nullptr);
}

void CSchichtEdit::NeueDialogKopie()
{
    // The dialog works on this copy and not on the layer's data in place. Without a layer the copy
    // is built from null. Replacing it is allowed because IstFrei blocks the commands while a
    // generated dialog is open.
    const CPfannenSchicht* pSchicht = GetPfannenSchicht();
    m_pDialogKopie = new PFDataGlobal(pSchicht ? pSchicht->GetGlobaleDaten() : nullptr);
}

void CSchichtEdit::OnAllgemeineDaten()
{
    NeueDialogKopie();
    m_pDialogKopie->ZeigeAllgemeineDaten();
}

void CSchichtEdit::OnGesamtteilung()
{
    NeueDialogKopie();
    m_pDialogKopie->ZeigeDialog();
}

void CSchichtEdit::OnEinzelteilung()
{
    // Made anew for each call, so entries of an earlier dialog do not carry over; the course then
    // fills in its own values. The member keeps the data alive for as long as the dialog uses
    // them.
    m_pLagenDaten = new PFDataLage;
    if (m_pAktuelleLage)
        m_pAktuelleLage->BereiteDialogVor(*m_pLagenDaten);
    m_pLagenDaten->ZeigeDialog();
}

void CSchichtEdit::OnZuruecksetzen()
{
    m_PlaneAdjuster.Anwenden(nullptr, FALSE);
    if (m_pAktuelleLage)
        m_pAktuelleLage->ZurueckAufGlobal();
}

// ---- the edges of the course

void CSchichtEdit::OnAusrichten()
{
    CPfannenKante* pKante = m_pGewaehlteKante;
    if (!m_pAktuelleLage || !pKante)
        return;
    // The command has two meanings. An edge off the verge, in a course with a division kind,
    // toggles its own alignment switch; otherwise the edge becomes the alignment edge of the whole
    // course.
    if (pKante->GetOrtgangSeite() == 0 && m_pAktuelleLage->HatTeilungsart())
    {
        pKante->SetAusrichten(!pKante->IstAusrichtbar());
        m_pAktuelleLage->Invalidiere(1);
    }
    else
        m_pAktuelleLage->SetzeAusrichtungsKante(pKante);
}

void CSchichtEdit::OnRandpfannen()
{
    CPfannenKante* pKante = m_pGewaehlteKante;
    if (!m_pAktuelleLage || !pKante)
        return;
    // The flag is flipped on the edge first, then passed on to the course, and only then is the
    // course invalidated, so that it is recomputed with the new setting.
    pKante->SetRandpfannen(!(pKante->GetFlags() & CPfannenKante::Randpfannen));
    m_pAktuelleLage->UebertrageRandpfannen(pKante);
    m_pAktuelleLage->Invalidiere(3);
}

BOOL CSchichtEdit::OnVerschieben(UINT nId)
{
    CPfannenKante* pKante = m_pGewaehlteKante;
    if (!m_pAktuelleLage || !pKante)
        return TRUE;
    double a = 0.0, b = 0.0;
    m_pAktuelleLage->GetVerschiebeSchritte(pKante, a, b);
    // Outward steps are negative and inward steps positive: with a = 0.30 and b = 0.20, moving
    // outward gives -0.20 and moving inward 0.30.
    double d = nId == ID_LATTEN_NACH_AUSSEN ? -b : a;
    CPunkt e = *pKante->GetEndPunkt() - *pKante->GetAnfangsPunkt();
    e.z = 0.0;
    const double dLaenge = e.Betrag();
    // An edge that has no length in plan is not normalised, which avoids dividing by zero. Its
    // direction stays close to zero, and so does the step scaled with it below.
    if (dLaenge > GeoEps())
        e = (1.0 / dLaenge) * e;
    const bool bOrtgang = pKante->GetOrtgangSeite() != 0;
    // A verge edge moves along the rows of the course, an eaves or ridge edge across them.
    const double phi =
        PlanAzimut(bOrtgang ? m_pAktuelleLage->GetZeilenRichtung() : m_pAktuelleLage->GetQuerRichtung());
    // Must be computed before d is scaled below: the sloping length comes from the full step, not
    // from the step square to the edge.
    const double dSchraeg =
        (bOrtgang ? m_pAktuelleLage->GetLaengenfaktorLatten() : m_pAktuelleLage->GetLaengenfaktorQuer()) * d;
    // The factor is the sine of the angle between the moving direction and the edge and turns the
    // step into a distance square to the edge. With phi at 90 degrees, an edge along x gives 1; an
    // edge at 45 degrees gives 0.707, so a step of 0.30 becomes 0.212. The sign of d is kept.
    d *= std::abs(std::sin(phi) * e.x - std::cos(phi) * e.y);
    // Only a shift the course accepted is recorded for undo and later application. The pick is
    // cleared afterwards, so a further shift needs a newly picked edge.
    if (m_pAktuelleLage->VerschiebeKante(pKante, d))
    {
        m_PlaneAdjuster.AddVerschiebung(pKante->GetTraegerKante(), d, dSchraeg, m_pAktuelleLage);
        m_pGewaehlteKante = nullptr;
    }
    return TRUE;
}

void CSchichtEdit::OnPfannenZeigen()
{
    m_bPfannenZeigen = !m_bPfannenZeigen;
    // Changes the display of this sheet alone; the model and the document's modified flag stay as
    // they are.
    OnUpdate(nullptr, kHinweisNeuAufbau, nullptr);
}

// ---- ventilation tiles

void CSchichtEdit::OnLueftungsziegelNeu()
{
    KantenWahlRuhen();
    // Arms the next click in DOnKlick; choosing the command a second time disarms it.
    m_bLueftungsEingabe = !m_bLueftungsEingabe;
}

int CSchichtEdit::DOnKlick(UINT /*nFlags*/, int x, int y)
{
    // Returns 0 for a click that is not meant to place a tile, and 1 once the click has been used
    // up.
    if (!m_pAktuelleLage || !m_bPfannenZeigen || !m_bLueftungsEingabe)
        return 0;
    CLagenTeilung* pTeilung = m_pAktuelleLage->GetTeilung();
    if (!pTeilung)
        return 0;
    const CArbeitsBereich* pBereich = GetBereich(kIndexLatten);
    // The pixel is converted to sheet and then to world coordinates and projected back at height
    // 0, which gives the plan point that the division of the course is searched with.
    const CPunkt2D welt = pBereich->BlattZuWelt(GeraetZuBlatt(nullptr, POINT{x, y}));
    CPunkt p = pBereich->RueckProjektion(welt, 0.0);
    p.z = 0.0;
    double dUnten = 0.0, dOben = 0.0;
    const int r = pTeilung->FindeLage(p, dUnten, dOben);
    // The point counts only if a lower limit was found and the row exists. The row number may be
    // negative, so its magnitude is tested: r = -3 needs at least 4 rows.
    if (dUnten > -DBL_MAX && pTeilung->GetZeilenAnzahl() >= std::abs(r) + 1)
    {
        m_pAktuelleLage->SetzeLueftungsziegel(p);
        m_pAktuelleLage->Invalidiere(3);
    }
    KantenWahlFortsetzen();
    // One command places one tile at most: the mode ends even if the click missed the rows.
    m_bLueftungsEingabe = FALSE;
    CBlattUmgebung::Get().AlleAnsichtenAktualisieren(kHinweisNeuAufbau);
    if (auto* pHaupt = dynamic_cast<CFrameWnd*>(AfxGetMainWnd()))
        pHaupt->SetMessageText(" ");
    return 1;
}

void CSchichtEdit::OnLueftungsziegelLoeschen()
{
    KantenWahlRuhen();
    // Picking the tiles to delete is no placing: the click that ends it must not place a tile.
    m_bLueftungsEingabe = FALSE;
    if (!m_pAktuelleLage)
        return;
    CArbeitsBereich* pBereich = GetAktiverBereich();
    // The stored points cannot be picked themselves, so each one is wrapped in a drawable tile
    // object that serves the picker as a candidate.
    CRefPointer<CWZGraphObjAuswahl<CDunstrohrziegel>> pWahl(new CWZGraphObjAuswahl<CDunstrohrziegel>(
        ID_LUEFTUNGSZIEGEL_LOESCHEN, this, pBereich, this, 1, 0, nullptr, nullptr, 0, 2));
    const CRefObjectArray<CObjPunkt>& ziegel = m_pAktuelleLage->GetLueftungsziegel();
    // The array has its own lower bound, so the loop starts at m_nBase instead of 0; empty slots
    // are skipped.
    for (int i = ziegel.m_nBase; i <= ziegel.GetUpperBound(); ++i)
        if (const CObjPunkt* pPunkt = ziegel.GetAt(i))
        {
            auto* pZiegel = new CDunstrohrziegel(*pPunkt, *m_pAktuelleLage);
            pWahl->AddObjekt(pZiegel, pZiegel, FALSE, FALSE);
        }
    pWahl->Start();
}

void CSchichtEdit::LueftungsziegelGewaehlt(const CWZBase& tool)
{
    auto* pWahl = dynamic_cast<CWZGraphObjAuswahl<CDunstrohrziegel>*>(const_cast<CWZBase*>(&tool));
    if (!pWahl || !m_pAktuelleLage)
        return;
    // The course hands out its list as const, but the points have to be removed from that very
    // list and not from a copy.
    CRefObjectArray<CObjPunkt>& ziegel =
        const_cast<CRefObjectArray<CObjPunkt>&>(m_pAktuelleLage->GetLueftungsziegel());
    for (const CDunstrohrziegel* pZiegel : pWahl->GetAuswahlObjekte())
    {
        // The picked objects are stand-alone tiles, so the stored point is found by position; the
        // distance is squared and therefore compared with GeoEps2. Going backwards keeps the
        // remaining indexes valid after RemoveAt, and several points at the same place are all
        // removed.
        for (int i = ziegel.GetUpperBound(); i >= ziegel.m_nBase; --i)
            if (const CObjPunkt* pPunkt = ziegel.GetAt(i);
                pPunkt && pPunkt->AbstandQuadrat(pZiegel->GetPosition()) < GeoEps2())
                ziegel.RemoveAt(i);
        m_pAktuelleLage->Invalidiere(3);
    }
    Geaendert();
}

// ---- the ends of the sheet's picks

void CSchichtEdit::DTCB_OnEnd(const CWZBase& tool)
{
    // The tool id equals the id of the command that started the pick. Tools with other ids, such
    // as the edge picker, need nothing done at their end.
    switch (tool.GetToolID())
    {
    case ID_LATTEN_LAGE_WAEHLEN:
        LageGewaehlt(tool);
        break;
    case ID_DACHAUFBAU_GEWAEHLTE:
    case ID_DACHAUFBAU_LOESCHEN:
        DachaufbauFlaechenGewaehlt(tool);
        break;
    case ID_LUEFTUNGSZIEGEL_LOESCHEN:
        LueftungsziegelGewaehlt(tool);
        break;
    default:
        break;
    }
}

// ---- pantile macros

BOOL CSchichtEdit::WaehleMakroDatei(BOOL bLaden, CString& strPfad)
{
    // Loading and saving share this question; FALSE means that no file was chosen, and the callers
    // then do nothing.
    return FrageDateiName(strPfad, bLaden, IDS_PFANNENMAKRO_LADEN, IDS_PFANNENMAKRO_SPEICHERN,
                          IDS_TYPE_PFANNENMAKRO, CString());
}

void CSchichtEdit::OnMakroLaden()
{
    CString strPfad;
    if (WaehleMakroDatei(TRUE, strPfad))
        LadePfannenMakro(strPfad);
}

void CSchichtEdit::OnMakroSpeichern()
{
    CPfannenSchicht* pSchicht = GetPfannenSchicht();
    CString strPfad;
    // Whether there are data to save is tested before the file question, so the user is not asked
    // for a name in vain.
    if (pSchicht && pSchicht->GetGlobaleDaten() && WaehleMakroDatei(FALSE, strPfad))
        SpeicherePfannenMakro(strPfad);
}

BOOL CSchichtEdit::LadePfannenMakro(const CString& strPfad)
{
    CPfannenSchicht* pSchicht = GetPfannenSchicht();
    const CRefPointer<PFDataGlobal> pGelesen = LiesPfannenMakro(strPfad);
    // A failed read leaves the layer and the dialog copy untouched.
    if (!pGelesen)
    {
        MeldeMakroFehler(IDS_PFANNENMAKRO_NICHT_GELADEN, IDS_PFANNENMAKRO_LADEN);
        return FALSE;
    }
    m_pDialogKopie = pGelesen;
    // A missing layer is created only for a macro that holds data, and it is observed from the
    // start so that its changes reach this sheet.
    if (!pSchicht && !pGelesen->IstLeer())
    {
        pSchicht = static_cast<CPfannenSchicht*>(::GetPfannenSchicht(TRUE, nullptr));
        Beobachte(pSchicht);
    }
    if (pSchicht)
        pSchicht->SetGlobaleDaten(m_pDialogKopie, TRUE);
    Geaendert();
    return TRUE;
}

BOOL CSchichtEdit::SpeicherePfannenMakro(const CString& strPfad)
{
    CPfannenSchicht* pSchicht = GetPfannenSchicht();
    PFDataGlobal* pDaten = pSchicht ? pSchicht->GetGlobaleDaten() : nullptr;
    // The leading :: is required: inside the class the plain name finds this method, which takes
    // just a path. Missing layer, missing data and failed writing all end in the same message.
    if (pDaten && ::SpeicherePfannenMakro(*pDaten, strPfad))
        return TRUE;
    MeldeMakroFehler(IDS_PFANNENMAKRO_NICHT_GESPEICHERT, IDS_PFANNENMAKRO_SPEICHERN);
    return FALSE;
}
