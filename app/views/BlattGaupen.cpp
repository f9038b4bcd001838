/*
 * Creates, edits and deletes dormers on the roof planes shown in a top view, and saves and loads
 * them as macro files. A command starts a selection tool whose id says what is to happen, and
 * DTCB_OnEnd sends the finished selection to the matching method by that id. The input object
 * reports back through GaupeBestaetigt and GaupeVerworfen. m_pAktuelleGaupe is the dormer whose
 * dialog was opened last, while m_pPlatzierGaupe is one loaded from a macro and still to be
 * placed. A changed roof is followed by a rebuild of the views with the same update hint.
 */
#include "app/views/BlattGaupen.h"

#include "app/shell/BlattFrame.h"
#include "app/views/WZGaupenPosition.h"
#include "drawings/kinds/Zeichnung3DDrauf.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "model/macros/MakroDienste.h"
#include "model/openings/Gaupe.h"
#include "model/openings/GaupenMakro.h"
#include "model/removal/Loeschen.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"
#include "model/services/AenderungsVermerk.h"
#include "platform/ui/Messages.h"
#include "sheets/tools/WZAuswahl.h"
#include "shell/filedialog/IOBtnDialog.h"
#include "shell/start/ProgramFolders.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/FileDialogIds.h"

#include <algorithm>
#include <utility>

IMPLEMENT_DYNCREATE(CBlattGaupen, CArbeitsBlatt)

BEGIN_MESSAGE_MAP(CBlattGaupen, CArbeitsBlatt)
ON_COMMAND(ID_GAUPE_NEU, &CBlattGaupen::OnNeueGaupe)
ON_COMMAND(ID_GAUPE_BEARBEITEN, &CBlattGaupen::OnGaupeBearbeiten)
ON_COMMAND(ID_GAUPE_LOESCHEN, &CBlattGaupen::OnGaupeLoeschen)
ON_COMMAND(ID_GAUPE_AKTUELLE_LOESCHEN, &CBlattGaupen::OnAktuelleGaupeLoeschen)
ON_UPDATE_COMMAND_UI_RANGE(ID_GAUPE_BEARBEITEN, ID_GAUPE_LOESCHEN, &CBlattGaupen::OnUpdateGaupeGewaehlt)
ON_COMMAND(ID_GAUPE_MAKRO_SPEICHERN, &CBlattGaupen::OnGaupeMakroSpeichern)
ON_COMMAND(ID_GAUPE_MAKRO_LADEN, &CBlattGaupen::OnGaupeMakroLaden)
ON_COMMAND(ID_GAUPE_MAKRO_WIEDERHOLEN, &CBlattGaupen::OnGaupeMakroWiederholen)
ON_UPDATE_COMMAND_UI(ID_GAUPE_MAKRO_SPEICHERN, &CBlattGaupen::OnUpdateGaupeGewaehlt)
ON_UPDATE_COMMAND_UI(ID_GAUPE_MAKRO_WIEDERHOLEN, &CBlattGaupen::OnUpdateGaupeMakroWiederholen)
END_MESSAGE_MAP()

namespace
{
// The update hint that builds every view anew.
constexpr LPARAM kGaupenHinweisNeuAufbau = 7;
// The carrier-plane kind of a dormer's own planes.
constexpr int kArtGaupenEigeneFlaeche = 3;

// T has to be the type the selection tool was started with. With another type the cast fails and
// the list is empty, so the caller's loop does nothing.
template <class T> std::vector<T*> Gewaehlte(const CWZBase& tool)
{
    auto* pWahl = dynamic_cast<CWZFlaechenAuswahl<T>*>(const_cast<CWZBase*>(&tool));
    return pWahl ? pWahl->GetAuswahlObjekte() : std::vector<T*>{};
}

// Null when the dormer has no roof plane or its plane is of another type; EntferneGaupe then
// leaves the dormer alone.
CKonstruktionsDachflaechenDialogTyp* DachflaecheDer(const CGaupe& gaupe)
{
    return dynamic_cast<CKonstruktionsDachflaechenDialogTyp*>(gaupe.GetDachflaechenPtr());
}
} // namespace

CBlattGaupen::CBlattGaupen() : m_pDraufsicht(new CZeichnung3DDrauf)
{
    ZeigeNurDraufsicht(kBereichDraufsicht, m_pDraufsicht);
}

CBlattGaupen::~CBlattGaupen()
{
    // The dialog's values are the dormer's; the area points at the drawing: both go first.
    m_pEingabe = nullptr;
    m_pPlatzierGaupe = nullptr;
    RemoveAlleBereiche();
}

void CBlattGaupen::OnInitialUpdate()
{
    CArbeitsBlatt::OnInitialUpdate();
    if (auto* pRahmen = dynamic_cast<CBlattFrame*>(GetParentFrame()))
        pRahmen->CreateDynaMenu(IDR_GAUPEN_MENU);
    if (CArbeitsBereich* pBereich = GetBereich(0))
        pBereich->SetAktiv(TRUE);
    OnUpdate(nullptr, kGaupenHinweisNeuAufbau, nullptr);
}

// Planes that belong to dormers are left out, so a new dormer cannot be picked onto another
// dormer's roof. Without a carrier the list is empty.
std::vector<CTraegerFlaeche*> CBlattGaupen::DachflaechenFuerGaupen()
{
    std::vector<CTraegerFlaeche*> flaechen;
    const CTraegerMultiPlane* pTraeger = GetTraegerMultiPlane();
    for (int i = 0; pTraeger && i < pTraeger->GetAnzahlFlaechen(); ++i)
        if (CTraegerFlaeche* pFlaeche = pTraeger->GetFlaeche(i);
            pFlaeche && pFlaeche->IsDachflaeche() && pFlaeche->GetArt() != kArtGaupenEigeneFlaeche)
            flaechen.push_back(pFlaeche);
    return flaechen;
}

std::vector<CGaupe*> CBlattGaupen::AlleGaupen()
{
    std::vector<CGaupe*> gaupen;
    const CGeschoss* pDachgrund = GetDachgrundGeschoss();
    CRefObjectArray<CGaupe> alle;
    if (!pDachgrund || !pDachgrund->GetGaupen(alle))
        return gaupen;
    // The array runs from m_nBase to its upper bound inclusive: with base 1 and upper bound 3 the
    // slots 1, 2 and 3 are read. Empty slots are skipped, so callers get no null pointers.
    for (int i = alle.m_nBase; i <= alle.GetUpperBound(); ++i)
        if (CGaupe* pGaupe = alle.GetAt(i))
            gaupen.push_back(pGaupe);
    return gaupen;
}

// Serves edit, delete and macro save alike, which all need at least one dormer to pick.
void CBlattGaupen::OnUpdateGaupeGewaehlt(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!AlleGaupen().empty());
}

void CBlattGaupen::OnNeueGaupe()
{
    KillAlleWerkzeuge();
    StarteDachflaechenWahl(ID_WZ_GAUPE_DACHFLAECHE);
}

void CBlattGaupen::OnGaupeBearbeiten()
{
    KillAlleWerkzeuge();
    StarteGaupenWahl(ID_WZ_GAUPE_BEARBEITEN, 1);
}

void CBlattGaupen::OnGaupeLoeschen()
{
    KillAlleWerkzeuge();
    StarteGaupenWahl(ID_WZ_GAUPE_LOESCHEN, 0);
}

// The id passed in decides what follows the pick: a new dormer, a macro from a file the user
// chooses, or the last macro again. The planes have to be in the tool before it starts.
void CBlattGaupen::StarteDachflaechenWahl(UINT nToolId)
{
    CRefPointer<CWZFlaechenAuswahl<CTraegerFlaeche>> pWahl(new CWZFlaechenAuswahl<CTraegerFlaeche>(
        nToolId, this, GetBereich(0), this, 1, 1, nullptr, nullptr, 0, 2, TRUE));
    for (CTraegerFlaeche* pFlaeche : DachflaechenFuerGaupen())
        pWahl->AddFlaecheMitStift(pFlaeche, pFlaeche, kWahlStift, FALSE, FALSE);
    pWahl->Start();
    OnUpdate(nullptr, kGaupenHinweisNeuAufbau, nullptr);
}

void CBlattGaupen::StarteGaupenWahl(UINT nToolId, WORD wAnzahl)
{
    CRefPointer<CWZFlaechenAuswahl<CGaupe>> pWahl(new CWZFlaechenAuswahl<CGaupe>(
        nToolId, this, GetBereich(0), this, 1, wAnzahl, nullptr, nullptr, 0, 2, TRUE));
    // A dormer is picked by its own planes, the one on the main roof left out, linked together.
    const CTraegerMultiPlane* pTraeger = GetTraegerMultiPlane();
    for (CGaupe* pGaupe : AlleGaupen())
    {
        // Side 3 identifies the plane on the main roof. If the dormer has no such side, all of its
        // planes are offered. Each plane is entered with the dormer as its object, so a pick on
        // one of them yields the dormer and not the plane.
        const CWand* pSeite3 = pGaupe->GetHausseite(3);
        for (int i = 0; pTraeger && i < pTraeger->GetAnzahlFlaechen(); ++i)
            if (CTraegerFlaeche* pFlaeche = pTraeger->GetFlaeche(i);
                pFlaeche && pFlaeche->GetHausGrund() == pGaupe &&
                (!pSeite3 || pFlaeche->GetKennungsObjekt() != pSeite3))
                pWahl->AddFlaecheMitStift(pFlaeche, pGaupe, kWahlStift, FALSE, TRUE);
    }
    pWahl->Start();
}

void CBlattGaupen::DTCB_OnEnd(const CWZBase& tool)
{
    switch (tool.GetToolID())
    {
    case ID_WZ_GAUPE_DACHFLAECHE:
        NeueGaupen(tool);
        break;
    case ID_WZ_GAUPE_BEARBEITEN:
        for (CGaupe* pGaupe : Gewaehlte<CGaupe>(tool))
            OeffneEingabe(*pGaupe, false);
        break;
    case ID_WZ_GAUPE_LOESCHEN:
        LoescheGaupen(tool);
        break;
    case ID_WZ_GAUPE_MAKRO_GAUPE:
        for (CGaupe* pGaupe : Gewaehlte<CGaupe>(tool))
            SpeichereGaupenMakro(pGaupe);
        break;
    // Load and repeat share one path; TRUE asks for the file, FALSE takes the path remembered from
    // the last macro.
    case ID_GAUPE_ANWENDEN:
        LadeAufGewaehlte(tool, TRUE);
        break;
    case ID_WZ_GAUPE_MAKRO_DACHFLAECHE:
        LadeAufGewaehlte(tool, FALSE);
        break;
    default:
        break;
    }
}

void CBlattGaupen::NeueGaupen(const CWZBase& tool)
{
    for (CTraegerFlaeche* pFlaeche : Gewaehlte<CTraegerFlaeche>(tool))
    {
        CKonstruktionsDachflaechenDialogTyp* pDach = pFlaeche->GetKonstruktionsDachflaechenDialogTyp();
        if (!pDach)
            continue;
        // The new dormer takes itself onto the plane, last among its dormers.
        pDach->NeueGaupe();
        // Dormers on a plane are counted from 1, so the count is also the index of the last one:
        // on a plane with two dormers the new one is number 3.
        if (CGaupe* pGaupe = pDach->GetGaupe(pDach->GetGaupenAnzahl()))
            OeffneEingabe(*pGaupe, true);
    }
    OnUpdate(nullptr, kGaupenHinweisNeuAufbau, nullptr);
}

void CBlattGaupen::OeffneEingabe(CGaupe& gaupe, bool bNeu)
{
    // Noted before the dialog opens, since LoescheGaupen compares with it to decide whether the
    // dialog's input object has to go first.
    m_pAktuelleGaupe = &gaupe;
    m_pEingabe = new CGaupenEingabe(gaupe, bNeu, *this);
    m_pEingabe->EingabeDialog(FALSE);
}

bool CBlattGaupen::EntferneGaupe(CGaupe& gaupe)
{
    // The plane is fetched first because it is needed after LoescheGaupe. Recomputing and
    // redrawing are left out here, so that LoescheGaupen can remove several dormers and do both
    // once.
    CKonstruktionsDachflaechenDialogTyp* pDach = DachflaecheDer(gaupe);
    if (!pDach)
        return false;
    // The plane keeps its other dormers in their order.
    const CRefPointer<CGaupe> halter(&gaupe);
    LoescheGaupe(&gaupe);
    if (!pDach->EntferneGaupe(gaupe.GetIndexAufDachflaeche()))
        return false;
    // The link back to the plane is cut after the plane has let the dormer go.
    gaupe.SetDachflaechenPtr(nullptr);
    return true;
}

void CBlattGaupen::LoescheGaupen(const CWZBase& tool)
{
    // These references keep the dormers alive once the tool's own list is emptied below.
    std::vector<CRefPointer<CGaupe>> gaupen;
    for (CGaupe* pGaupe : Gewaehlte<CGaupe>(tool))
        gaupen.emplace_back(pGaupe);
    if (auto* pWahl = dynamic_cast<CWZFlaechenAuswahl<CGaupe>*>(const_cast<CWZBase*>(&tool)))
        pWahl->EntferneAlleObjekte();
    bool bEntfernt = false;
    for (auto it = gaupen.rbegin(); it != gaupen.rend(); ++it)
    {
        // The input object works on the dormer's values, so it is released before its dormer is
        // removed.
        if (m_pAktuelleGaupe == static_cast<CGaupe*>(*it))
            m_pEingabe = nullptr;
        // The call stands left of the || on purpose: the other way round, the first success would
        // short-circuit the rest and leave the remaining dormers in place.
        bEntfernt = EntferneGaupe(**it) || bEntfernt;
    }
    if (!bEntfernt)
        return;
    BerechneProjekt();
    VermerkeAenderung(SAenderungsVermerk::kDach);
    OnUpdate(nullptr, kGaupenHinweisNeuAufbau, nullptr);
}

void CBlattGaupen::OnAktuelleGaupeLoeschen()
{
    CGaupe* pGaupe = m_pAktuelleGaupe;
    if (!pGaupe)
        return;
    // Clearing the members below could drop the last reference, and the dormer is still needed for
    // EntferneGaupe.
    const CRefPointer<CGaupe> halter(pGaupe);
    m_pEingabe = nullptr;
    m_pAktuelleGaupe = nullptr;
    if (EntferneGaupe(*pGaupe))
        OnUpdate(nullptr, kGaupenHinweisNeuAufbau, nullptr);
}

void CBlattGaupen::GaupeBestaetigt(CGaupe&)
{
    BerechneProjekt();
    VermerkeAenderung(SAenderungsVermerk::kDach);
    OnUpdate(nullptr, kGaupenHinweisNeuAufbau, nullptr);
}

void CBlattGaupen::GaupeVerworfen(CGaupe& gaupe)
{
    // The posted command carries no dormer, so OnAktuelleGaupeLoeschen finds it through this
    // member.
    m_pAktuelleGaupe = &gaupe;
    // The dialog still holds the dormer's values: the dormer goes once it has closed.
    PostMessage(WM_COMMAND, ID_GAUPE_AKTUELLE_LOESCHEN, 0);
}

// ---- the macros

void CBlattGaupen::OnGaupeMakroSpeichern()
{
    KillAlleWerkzeuge();
    StarteGaupenWahl(ID_WZ_GAUPE_MAKRO_GAUPE, 1);
}

void CBlattGaupen::OnGaupeMakroLaden()
{
    KillAlleWerkzeuge();
    StarteDachflaechenWahl(ID_GAUPE_ANWENDEN);
}

void CBlattGaupen::OnGaupeMakroWiederholen()
{
    KillAlleWerkzeuge();
    StarteDachflaechenWahl(ID_WZ_GAUPE_MAKRO_DACHFLAECHE);
}

void CBlattGaupen::OnUpdateGaupeMakroWiederholen(CCmdUI* pCmdUI)
{
    // The path is filled by a successful load or save, so a macro just saved can be repeated
    // without loading it first.
    pCmdUI->Enable(!m_strMakroPfad.IsEmpty());
}

BOOL CBlattGaupen::WaehleGaupenMakroDatei(int nArt, CString& strPfad)
{
    // Emptied first, so that a cancelled dialog leaves an empty path, which is what the return
    // value tests.
    strPfad.Empty();
    // Every kind's files in the order the load dialog offers them, each with the template's button
    // whose picture shows that kind.
    static constexpr std::pair<int, int> kKnoepfe[] = {
        {kAlleArten, IDC_DORMER_TYPE_5},         {CGaupe::kSchlepp, IDC_DORMER_TYPE_1},
        {CGaupe::kTrapez, IDC_DORMER_TYPE_6},    {CGaupe::kDreieck, IDC_DORMER_TYPE_3},
        {CGaupe::kGiebel, IDC_DORMER_TYPE_2},    {CGaupe::kWalm, IDC_DORMER_TYPE_7},
        {CGaupe::kRund, IDC_DORMER_TYPE_4},      {CGaupe::kOchsenauge, IDC_DORMER_TYPE_8},
        {CGaupe::kFledermaus, IDC_DORMER_TYPE_9}};
    std::vector<CIOBtnDialog::STypKnopf> typen;
    for (const auto& [nKnopfArt, nKnopf] : kKnoepfe)
        typen.push_back({CGaupenMakro::GetFilter(nKnopfArt), nKnopf, nKnopfArt});
    // kAlleArten doubles as the sign for loading. A dormer's own kind means saving, with the other
    // title and no dialog template.
    const bool bLaden = nArt == kAlleArten;
    CIOBtnDialog dialog(bLaden ? IDD_DORMER_FILEDIALOG : 0,
                        bLaden ? IDS_GAUPENMAKRO_LADEN : IDS_GAUPENMAKRO_SPEICHERN,
                        GetPfad(PFAD_GAUPEN, TRUE), AfxGetMainWnd());
    dialog.SetTypeButtons(nArt, TRUE, typen);
    if (dialog.DoModal() == IDOK)
        strPfad = dialog.GetPathName();
    return !strPfad.IsEmpty();
}

void CBlattGaupen::LadeAufGewaehlte(const CWZBase& tool, BOOL bFragen)
{
    for (CTraegerFlaeche* pFlaeche : Gewaehlte<CTraegerFlaeche>(tool))
        LadeGaupenMakro(pFlaeche->GetKonstruktionsDachflaechenDialogTyp(), bFragen);
    // With several planes picked, each load replaces the dormer to be placed, so the position pick
    // serves the last one and the earlier ones stay where they were built. If the pick cannot
    // start, that last dormer is removed again.
    if (!m_pPlatzierGaupe)
        return;
    if (!CMakroPositionsWahl::Starten(*this))
        BeendeGaupenPlatzierung(TRUE);
}

void CBlattGaupen::MacheGrundrissAktuell(const CKonstruktionsDachflaechenDialogTyp& dach)
{
    CHausGrund* pGrundriss = dach.GetHausGrund();
    CGeschoss* pGeschoss = GetDachgrundGeschoss();
    // FindeHausGrund gives an index above 0 when it finds the ground plan. A missing plan or
    // storey counts as 0 and leaves the current index unchanged.
    if (const int n = pGrundriss && pGeschoss ? pGeschoss->FindeHausGrund(pGrundriss) : 0; n > 0)
        SetAktuellerHausGrundIndex(n);
}

BOOL CBlattGaupen::LadeGaupenMakro(CKonstruktionsDachflaechenDialogTyp* pDach, BOOL bFragen)
{
    if (!pDach)
        return FALSE;
    // A copy, because the file choice empties the string it is given: after Cancel the remembered
    // path is still there for a repeat.
    CString strPfad = m_strMakroPfad;
    if (bFragen && !WaehleGaupenMakroDatei(kAlleArten, strPfad))
        return FALSE;
    // A dormer still being placed from an earlier load stays where it is.
    m_pPlatzierGaupe = nullptr;
    BeginWaitCursor();
    pDach->NeueGaupe();
    m_pPlatzierGaupe = pDach->GetGaupe(pDach->GetGaupenAnzahl());
    double dBezugshoehe = 0.0;
    // The height is read into a local, so that m_dBezugshoehe and the remembered path change after
    // a successful read and not before.
    const BOOL bGelesen = m_pPlatzierGaupe && LiesGaupenMakroDatei(strPfad, *m_pPlatzierGaupe, dBezugshoehe);
    EndWaitCursor();
    if (!bGelesen)
    {
        CMakroDienste::Get().ZeigeWarnung(IDS_GAUPENMAKRO_NICHT_GELADEN, IDS_GAUPENMAKRO_LADEN);
        // Takes the dormer made a few lines above off the plane again, since the file did not fill
        // it.
        BeendeGaupenPlatzierung(TRUE);
        return FALSE;
    }
    m_strMakroPfad = strPfad;
    m_dBezugshoehe = dBezugshoehe;
    MacheGrundrissAktuell(*pDach);
    BaueMakroGaupe(*m_pPlatzierGaupe);
    // The member is tested again because building runs with this sheet as the partner of the input
    // object, which can end the placing through it.
    return m_pPlatzierGaupe != nullptr;
}

BOOL CBlattGaupen::SpeichereGaupenMakro(CGaupe* pGaupe)
{
    CString strPfad;
    // A missing dormer or a cancelled dialog ends without a message; a failed write is reported
    // below and leaves the remembered path as it was.
    if (!pGaupe || !WaehleGaupenMakroDatei(pGaupe->m_Art.m_Value, strPfad))
        return FALSE;
    const CRefPointer<CGaupenMakro> pDatei(new CGaupenMakro(*pGaupe));
    if (!pDatei->Speichern(strPfad))
    {
        CMakroDienste::Get().ZeigeWarnung(IDS_GAUPENMAKRO_NICHT_GESPEICHERT, IDS_GAUPENMAKRO_SPEICHERN);
        return FALSE;
    }
    m_strMakroPfad = strPfad;
    return TRUE;
}

void CBlattGaupen::BaueMakroGaupe(CGaupe& gaupe)
{
    const CRefPointer<CGaupenEingabe> pEingabe(new CGaupenEingabe(gaupe, true, *this));
    // Applies the dormer's values through the same input object the dialog uses, but without
    // opening a dialog. The object is held locally, so m_pEingabe is not replaced.
    pEingabe->EndData(ID_GAUPE_ANWENDEN, nullptr);
}

void CBlattGaupen::OeffnePositionsDialog()
{
    CDlgGaupenPosition dialog(*this, this);
    // The result of the modal dialog is not read here; what the user decides has to reach the
    // sheet through the reference given to the dialog.
    dialog.DoModal();
}

BOOL CBlattGaupen::BeendeGaupenPlatzierung(BOOL bEntfernen)
{
    const CRefPointer<CGaupe> pGaupe = m_pPlatzierGaupe;
    if (!pGaupe)
        return FALSE;
    // Cleared before the removal and the redraw, so a further call during them finds nothing to
    // place and returns FALSE. The local reference keeps the dormer alive meanwhile.
    m_pPlatzierGaupe = nullptr;
    m_dBezugshoehe = 0.0;
    // Recomputing is needed when the dormer really went; with bEntfernen FALSE it stays as placed
    // and the views alone are rebuilt.
    if (bEntfernen && EntferneGaupe(*pGaupe))
    {
        BerechneProjekt();
        VermerkeAenderung(SAenderungsVermerk::kDach);
    }
    OnUpdate(nullptr, kGaupenHinweisNeuAufbau, nullptr);
    return TRUE;
}
