/*
 * Corrects the roof in steps of two picks: a standing pick offers the corners, and a chosen corner
 * leads through the dialog in Optimieren to a temporary pick of planes. When that ends,
 * SchrittAusfuehren reports each affected definition to the session and closes the step with a
 * null definition. m_Ziel and m_nArt carry the target between the picks, while m_bWerkzeugAktiv
 * holds off further corner steps and the menu commands. The sheet itself supplies recomputation,
 * warning and question as IOptUmgebung.
 */
#include "app/views/OptEdit.h"

#include "app/shell/BlattFrame.h"
#include "app/views/DachBlattBereiche.h"
#include "dialogs/general/StatusText.h"
#include "dialogs/roof/OptPunktDialog.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/Wandhoehe.h"
#include "model/roof/Dach.h"
#include "model/roof/DachEditDefinitionen.h"
#include "model/roof/DachFlaeche.h"
#include "model/roof/DachKoerper.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"
#include "model/roof/OptReihenfolge.h"
#include "model/services/AenderungsVermerk.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/CmdTarget.h"
#include "platform/ui/WinApp.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/SheetIds.h"
#include "values/numbers/NumberText.h"
#include "values/text/LanguageStrings.h"

IMPLEMENT_DYNCREATE(COptEdit, CArbeitsBlatt)

BEGIN_MESSAGE_MAP(COptEdit, CArbeitsBlatt)
ON_COMMAND(ID_OPT_BEZUGSEBENE, &COptEdit::OnBezugsebeneWaehlen)
ON_COMMAND(ID_OPT_BEZUG_SEITE_1, &COptEdit::OnBezugSeite1)
ON_COMMAND(ID_OPT_RUECKGAENGIG, &COptEdit::OnRueckgaengig)
ON_COMMAND(ID_OPT_ALLES_ZURUECKSETZEN, &COptEdit::OnAllesZuruecksetzen)
ON_UPDATE_COMMAND_UI_RANGE(ID_OPT_BEZUGSEBENE, ID_OPT_ALLES_ZURUECKSETZEN, &COptEdit::OnUpdateBefehl)
END_MESSAGE_MAP()

namespace
{
int Meldung(UINT nText, UINT nTyp)
{
    CWnd* pHaupt = AfxGetMainWnd();
    return MessageBox(pHaupt ? pHaupt->GetSafeHwnd() : nullptr, LoadLanguageString(nText),
                      LoadLanguageString(IDS_OPT_TITEL), nTyp);
}
} // namespace

COptEdit::COptEdit() : m_pZeichnung(new COptZeichnung(*this)), m_pLegende(new CZeichnungLegende)
{
    SetzeDachBlattBereiche(*this, kBereichZeichnung, *m_pZeichnung, *m_pLegende);
}

COptEdit::~COptEdit()
{
    // The picks and the areas point at the drawings and the items; they go first.
    m_pFlaechenWahl = nullptr;
    m_pPunktWahl = nullptr;
    RemoveAlleBereiche();
}

void COptEdit::OnInitialUpdate()
{
    CArbeitsBlatt::OnInitialUpdate();
    m_pPunktWahl = new CWZOptPunktWahl(this, this);
    {
        // Lives only to the end of this block, so the status object is gone before the point pick
        // sets its own prompt.
        const CStatusText status(IDS_OPT_INITIALISIEREN);
        if (auto* pFrame = dynamic_cast<CBlattFrame*>(GetParentFrame()))
            pFrame->CreateDynaMenu(IDR_OPT_MENU);
        AmDachAnmelden(GetGeschoss());
    }
    // The corners are offered before the pick starts. If it does not start, the pointer is
    // dropped, and PunkteSammeln does nothing from then on.
    PunkteSammeln();
    if (m_pPunktWahl->Start())
        m_pPunktWahl->SetStatusText(IDS_OPT_BEZUGSPUNKT_WAEHLEN);
    else
        m_pPunktWahl = nullptr;
}

bool COptEdit::PrepareLeave()
{
    // Comes before the base class's part, since settling the changes may still need this sheet's
    // question and recomputation.
    m_Sitzung.Verlassen();
    return CArbeitsBlatt::PrepareLeave();
}

CGeschoss* COptEdit::GetGeschoss()
{
    CBauvorhaben* pProjekt = GetBauvorhaben();
    return pProjekt ? pProjekt->GetDachgrundGeschoss() : nullptr;
}

void COptEdit::KoerperGeaendert(CDachKoerper* pKoerper)
{
    // Has to precede PunkteSammeln, which reads the corners from the editor's current body.
    ZeigeKoerper(pKoerper, 0);
    if (GetSafeHwnd())
        VermerkeAenderung(SAenderungsVermerk::kDach);
    PunkteSammeln();
}

int COptEdit::KlassifiziereFlaeche(CDachFlaeche& flaeche)
{
    return flaeche.IstTraegerFlaeche() ? kItem : kWeglassen;
}

void COptEdit::PunkteSammeln()
{
    if (!m_pPunktWahl)
        return;
    m_pPunktWahl->RemoveAllGraphObj();
    CDachKoerper* pKoerper = GetKoerper();
    // Without a body the loop starts at -1 and the pick is simply left empty. Each edge offers
    // both its ends, so corners arrive repeatedly: a face of four joined edges makes eight calls
    // for four corners.
    for (int f = pKoerper ? pKoerper->GetAnzahlFlaechen() - 1 : -1; f >= 0; --f)
    {
        const CDachFlaeche* pFlaeche = pKoerper->GetFlaeche(f);
        for (int k = pFlaeche ? pFlaeche->GetAnzahlKanten() - 1 : -1; k >= 0; --k)
            if (const CObjKante* pKante = pFlaeche->GetKante(k, TRUE))
                for (const CPunkt* pPunkt : {pKante->GetAnfangsPunkt(), pKante->GetEndPunkt()})
                    if (pPunkt)
                        m_pPunktWahl->BietePunkt(*pPunkt);
    }
}

double COptEdit::GetGeschossHoehe()
{
    const CGeschoss* pGeschoss = GetGeschoss();
    const CWandhoehe* pHoehe = pGeschoss ? pGeschoss->GetWandhoehe() : nullptr;
    return pHoehe ? pHoehe->GetUntereHoehe() : 0.0;
}

CPunkt COptEdit::InBezug(const CPunkt& welt)
{
    // The floor height comes off before the reference is applied: world z 5.30 over a floor at
    // 2.80 enters it as 2.50. AusBezug does not add it back, so the step's target keeps its height
    // from the storey's floor.
    return m_Bezug.InBezug(CPunkt(welt.x, welt.y, welt.z - GetGeschossHoehe()));
}

CPunkt COptEdit::AusBezug(const CPunkt& bezug) const
{
    return m_Bezug.AusBezug(bezug);
}

CString COptEdit::KoordinatenText(const CPunkt& eckpunkt)
{
    return OptKoordinatenText(InBezug(eckpunkt));
}

int COptEdit::SetBezug(const CPunkt* pPunkt, double dWinkel)
{
    // An unchanged reference ends here, without turning or redrawing the view.
    if (!m_Bezug.Setzen(pPunkt, dWinkel))
        return 0;
    // Only the first view angle follows the reference; the other two are handed back as they are.
    if (CArbeitsBereich* pBereich = GetBereich(0))
        pBereich->SetAnsichtWinkel(m_Bezug.GetWinkel(), pBereich->GetAnsichtWinkel(2),
                                   pBereich->GetAnsichtWinkel(3), TRUE);
    if (GetSafeHwnd())
        OnUpdate(nullptr, kHinweisZoom, nullptr);
    return 1;
}

int COptEdit::AenderungMelden(CKonstruktionsDachflaechenDialogTyp* pDefinition, const CPunkt& ziel, int nArt)
{
    return m_Sitzung.AenderungMelden(pDefinition ? &m_Definitionen.Von(*pDefinition) : nullptr, ziel, nArt);
}

IOptUmgebung::EErgebnis COptEdit::Neuberechnen()
{
    const CStatusText status(IDS_OPT_FLAECHEN_ANPASSEN);
    // A failed computation returns before AktualisiereDach, so the editor is not refreshed from
    // it. Without a storey the computation is skipped, but the refresh still runs and the items
    // decide the result.
    if (CGeschoss* pGeschoss = GetGeschoss(); pGeschoss && !pGeschoss->BerechneDaecher())
        return EErgebnis::kDachGescheitert;
    AktualisiereDach();
    return GetItems() ? EErgebnis::kItems : EErgebnis::kKeineItems;
}

void COptEdit::WarnungNichtMoeglich()
{
    Meldung(IDS_OPT_NICHT_MOEGLICH, MB_ICONWARNING);
}

bool COptEdit::FrageUebernehmen()
{
    return Meldung(IDS_OPT_UEBERNEHMEN, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

int COptEdit::Optimieren(const CPunkt& eckpunkt)
{
    CPunkt punkt = InBezug(eckpunkt);
    int nArt = 0;
    // The dialog gets pointers to both locals, and they are read back only after OK; on Cancel the
    // previous target stays.
    COptPunktDialog dialog(&punkt, &nArt, AfxGetMainWnd());
    if (dialog.DoModal() != IDOK)
        return 0;
    // Both members must be set before the pick is started, because its filter IstOptimierbar tests
    // the planes against them.
    m_Ziel = AusBezug(punkt);
    m_nArt = nArt;
    m_pFlaechenWahl = new CWZOptFlaechenWahl(IDS_OPT_WAHL_FLAECHEN, this, this, *this, 0,
                                             [this](const CDachItem& item) { return IstOptimierbar(item); });
    // Raised before the start and taken back if no pick comes about; otherwise the commands would
    // stay disabled.
    m_bWerkzeugAktiv = true;
    if (m_pFlaechenWahl->StarteWennKandidaten())
    {
        m_pFlaechenWahl->SetStatusText(IDS_OPT_FLAECHEN_WAEHLEN);
        return 1;
    }
    m_pFlaechenWahl = nullptr;
    m_bWerkzeugAktiv = false;
    Meldung(IDS_OPT_PUNKT_NICHT_MOEGLICH, MB_ICONWARNING);
    return 0;
}

void COptEdit::TCB_OnSelect(const CWZBase& tool, CGraphObj* pObjekt, int nGewaehlt, int nExtra)
{
    // Deselections, other tools and any selection made while a plane pick runs go to the base
    // class, so a second step cannot begin inside the first.
    if (&tool != static_cast<CWZBase*>(m_pPunktWahl) || !nGewaehlt || m_bWerkzeugAktiv)
        return CArbeitsBlatt::TCB_OnSelect(tool, pObjekt, nGewaehlt, nExtra);
    const CPunkt* pPunkt = CWZOptPunktWahl::KandidatenPunkt(pObjekt);
    if (!pPunkt)
        return;
    // Copied before the selection is dropped, so the step does not depend on the candidate object,
    // which PunkteSammeln may remove.
    const CPunkt eckpunkt = *pPunkt;
    m_pPunktWahl->DeselectAll(nullptr);
    Optimieren(eckpunkt);
}

bool COptEdit::IstOptimierbar(const CDachItem& item)
{
    CProfilDaten neu;
    // One definition that cannot reach the target rules out the whole item. The computed profile
    // is not kept, only the success counts; an item without definitions of its own passes.
    for (CKonstruktionsDachflaechenDialogTyp* pDefinition : GetEigeneDefinitionen(item))
        if (!m_Definitionen.Von(*pDefinition).BerechneProfilDaten(m_Ziel, m_nArt, neu))
            return false;
    return true;
}

CString COptEdit::NeigungsText(CDachItem* pItem)
{
    auto* pDefinition =
        pItem ? dynamic_cast<CKonstruktionsDachflaechenDialogTyp*>(pItem->GetFirst()) : nullptr;
    CProfilDaten neu;
    // Also the way out when the pointer leaves an item, as pItem is then null: the prompt returns
    // to the request to pick planes.
    if (!pDefinition || !m_Definitionen.Von(*pDefinition).BerechneProfilDaten(m_Ziel, m_nArt, neu))
        return LoadLanguageString(IDS_OPT_FLAECHEN_WAEHLEN);
    CString text;
    text.Format(LoadLanguageString(IDS_OPT_NEIGUNG_ALT_NEU),
                static_cast<LPCTSTR>(DoubleToText(RadToDeg(pDefinition->GetNeigung()), 4)),
                static_cast<LPCTSTR>(DoubleToText(RadToDeg(neu.m_Alpha.m_Value), 4)));
    return text;
}

void COptEdit::TCB_OnHover(const CWZBase& tool, CGraphObj* pObjekt, int nHervorgehoben)
{
    // The reference pick uses the same member, so the tool id must tell them apart: only a step's
    // pick shows pitches, and hovering in the reference pick goes to the base class.
    if (m_pFlaechenWahl && &tool == static_cast<CWZBase*>(m_pFlaechenWahl) &&
        tool.GetToolID() == IDS_OPT_WAHL_FLAECHEN)
    {
        m_pFlaechenWahl->SetStatusText(
            NeigungsText(nHervorgehoben ? m_pFlaechenWahl->FindeKennung(pObjekt) : nullptr));
        return;
    }
    if (&tool != static_cast<CWZBase*>(m_pPunktWahl))
        return CArbeitsBlatt::TCB_OnHover(tool, pObjekt, nHervorgehoben);
    const CPunkt* pPunkt = nHervorgehoben ? CWZOptPunktWahl::KandidatenPunkt(pObjekt) : nullptr;
    if (pPunkt)
        m_pPunktWahl->SetStatusText(KoordinatenText(*pPunkt));
    else
        m_pPunktWahl->SetStatusText(IDS_OPT_BEZUGSPUNKT_WAEHLEN);
}

void COptEdit::DTCB_OnEnd(const CWZBase& tool)
{
    if (&tool != static_cast<CWZBase*>(m_pFlaechenWahl))
        return CArbeitsBlatt::DTCB_OnEnd(tool);
    // The pick is let go before the roof changes under it.
    const CRefPointer<CWZOptFlaechenWahl> pWahl = m_pFlaechenWahl;
    // The local reference keeps the tool alive past this line; without it the tool could be
    // destroyed inside its own callback.
    m_pFlaechenWahl = nullptr;
    m_bWerkzeugAktiv = false;
    if (pWahl->GetToolID() == IDS_OPT_WAHL_BEZUG)
        BezugGewaehlt(*pWahl);
    else
        SchrittAusfuehren(*pWahl);
}

int COptEdit::DTCB_OnCancel(const CWZBase& tool)
{
    if (&tool != static_cast<CWZBase*>(m_pFlaechenWahl))
        return CArbeitsBlatt::DTCB_OnCancel(tool);
    // Nothing has been reported to the session at this point, so a cancelled pick leaves no change
    // to take back.
    m_pFlaechenWahl = nullptr;
    m_bWerkzeugAktiv = false;
    return 0;
}

void COptEdit::BezugGewaehlt(CWZOptFlaechenWahl& wahl)
{
    const std::vector<CDachItem*> items = wahl.GetAuswahlObjekte();
    // An empty selection, an item without definitions or a first definition of another type leaves
    // the reference as it was.
    auto* pDefinition = items.empty() || items.front()->IsEmpty()
                            ? nullptr
                            : dynamic_cast<CDachflaechenDialogTyp*>(items.front()->GetFirst());
    if (!pDefinition)
        return;
    CPunkt bezug;
    pDefinition->GetBezugspunkt(bezug);
    // The reference moves in plan only, so heights go on counting from the storey's floor.
    bezug.z = 0.0;
    SetBezug(&bezug, pDefinition->GetAbsolutenWinkel());
}

void COptEdit::SchrittAusfuehren(CWZOptFlaechenWahl& wahl)
{
    const CBefehlsKlammer befehl;
    // The definitions are read out first, each after the plane it stands on: the recomputation
    // replaces the items.
    std::vector<CDachflaechenDialogTyp*> reihe;
    for (const CDachItem* pItem : wahl.GetAuswahlObjekte())
        for (CKonstruktionsDachflaechenDialogTyp* pDefinition : GetEigeneDefinitionen(*pItem))
            FuegeNachKetteEin(reihe, pDefinition);
    // The pick lets go of its items before the first change is reported, as they may not outlive
    // the recomputation.
    wahl.RemoveAllObjekte();
    if (reihe.empty())
        return;
    // Counted references keep the definitions alive while the items that led to them are replaced.
    // The downcast holds because the loop above put only this type into the row.
    std::vector<CRefPointer<CKonstruktionsDachflaechenDialogTyp>> definitionen;
    for (CDachflaechenDialogTyp* pDefinition : reihe)
        definitionen.emplace_back(static_cast<CKonstruktionsDachflaechenDialogTyp*>(pDefinition));
    for (CKonstruktionsDachflaechenDialogTyp* pDefinition : definitionen)
        AenderungMelden(pDefinition, m_Ziel, m_nArt);
    // Closes the step after all its changes: three definitions make four calls, the last with
    // null. An empty row has returned earlier, so no step without changes is closed.
    AenderungMelden(nullptr, m_Ziel, m_nArt);
}

void COptEdit::OnBezugsebeneWaehlen()
{
    m_pFlaechenWahl = new CWZOptFlaechenWahl(IDS_OPT_WAHL_BEZUG, this, this, *this, 1);
    m_bWerkzeugAktiv = true;
    if (m_pFlaechenWahl->StarteWennKandidaten())
        m_pFlaechenWahl->SetStatusText(IDS_OPT_BEZUGSEBENE_WAEHLEN);
    else
    {
        m_pFlaechenWahl = nullptr;
        m_bWerkzeugAktiv = false;
    }
}

void COptEdit::OnBezugSeite1()
{
    // No point and no angle, which takes the reference away; its command is enabled only while one
    // is set.
    SetBezug(nullptr, 0.0);
}

void COptEdit::OnRueckgaengig()
{
    m_Sitzung.Rueckgaengig();
    // The step back may have replaced the roof's corners, so the offered points are gathered from
    // the current body.
    PunkteSammeln();
}

void COptEdit::OnAllesZuruecksetzen()
{
    m_Sitzung.AllesZuruecksetzen();
    PunkteSammeln();
}

void COptEdit::OnUpdateBefehl(CCmdUI* pCmdUI)
{
    bool bMoeglich = false;
    switch (pCmdUI->m_nID)
    {
    case ID_OPT_BEZUGSEBENE:
        bMoeglich = GetItems() != nullptr;
        break;
    case ID_OPT_BEZUG_SEITE_1:
        bMoeglich = m_Bezug.IsGesetzt();
        break;
    case ID_OPT_RUECKGAENGIG:
        bMoeglich = m_Sitzung.IsRueckgaengigMoeglich();
        break;
    case ID_OPT_ALLES_ZURUECKSETZEN:
        bMoeglich = m_Sitzung.IsZuruecksetzenMoeglich();
        break;
    default:
        break;
    }
    // A running pick disables every command handled here, so OnBezugsebeneWaehlen cannot replace
    // m_pFlaechenWahl while it is in use. Ids of the range without a case stay disabled.
    pCmdUI->Enable(bMoeglich && !m_bWerkzeugAktiv);
}
