/*
 * Lets the user choose carrier planes for a list sheet, then opens and fills that sheet.
 * ZeigeFuerTitel picks the dialog class; the shared OnInitDialog and OnOK fix the order of the
 * steps and leave buttons, candidates, result and sheet to that class. Planes travel from
 * m_Kandidaten through the rows' item data into m_Gewaehlt and on to m_Ergebnis. The row pointers
 * are untyped, so the code that fills the list and the code that reads m_Gewaehlt must agree on
 * whether they are planes or storeys.
 */
#include "app/shell/DlgFlaechenwahl.h"

#include "app/shell/MainFrame.h"
#include "app/views/Blaetter.h"
#include "app/views/SparrenListe.h"
#include "core/iter/SimpleIter.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerFlaechenDienste.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/groundplan/Geschoss.h"
#include "model/numbering/Nummern.h"
#include "model/openings/Auswechslung.h"
#include "model/rooflayers/SchichtDach.h"
#include "model/rooflayers/SchichtDachKette.h"
#include "platform/base/ShowCommands.h"
#include "platform/ui/WinApp.h"
#include "values/text/LanguageStrings.h"

#include <algorithm>

namespace
{
// The roof carrier kinds the roof lists take.
bool IstDachTraeger(const CTraegerFlaeche& flaeche)
{
    switch (flaeche.GetArt())
    {
    case 1:
    case 2:
    case 3:
    case 11:
        return true;
    default:
        return false;
    }
}

CArbeitsBlatt* VerwendenOderOeffnen(UINT nTemplate, CRuntimeClass* pKlasse)
{
    // Null when the main window is not a CMainFrame. The callers' dynamic_cast passes the null on,
    // and they then show nothing.
    auto* pRahmen = dynamic_cast<CMainFrame*>(AfxGetMainWnd());
    return pRahmen ? pRahmen->VerwendenOderOeffnen(nTemplate, pKlasse) : nullptr;
}

// The roof list opened or brought forward and filled with the planes by the fill of its kind.
void ZeigeDachliste(const CRefObjectArray<CTraegerFlaeche>& flaechen,
                    void (CBlattDachliste::*pFuellen)(const CRefObjectArray<CTraegerFlaeche>&))
{
    // Three lists share this sheet class and differ only in the fill method handed in.
    if (auto* pBlatt =
            dynamic_cast<CBlattDachliste*>(VerwendenOderOeffnen(48, RUNTIME_CLASS(CBlattDachliste))))
        (pBlatt->*pFuellen)(flaechen);
}
} // namespace

CDlgFlaechenwahl::CDlgFlaechenwahl(UINT nTitelId) : CDlgTamrol(IDD, AfxGetMainWnd()), m_nTitelId(nTitelId) {}

void CDlgFlaechenwahl::ZeigeFuerTitel(UINT nTitelId)
{
    // Each dialog lives only for its DoModal call, during which OnOK also opens the sheet. A title
    // without a case does nothing.
    switch (nTitelId)
    {
    case IDS_LIST_RAFTERS_TITLE:
        CDlgFlaechenwahl_Teilung().DoModal();
        break;
    case IDS_LIST_ROOF_PLANES_TITLE:
    case IDS_LIST_ADDITIONAL_LAYER_TITLE:
        CDlgFlaechenwahl_Dachflaechen(nTitelId).DoModal();
        break;
    case IDS_LIST_WINDOWS_DOORS_TITLE:
        CDlgFlaechenwahl_Fenster().DoModal();
        break;
    default:
        break;
    }
}

BOOL CDlgFlaechenwahl::OnInitDialog()
{
    CDlgTamrol::OnInitDialog();
    SetTitleId(m_nTitelId);
    // The list box has to be attached before FuelleListe, which writes its rows through m_Liste.
    m_Liste.SubclassDlgItem(IDC_FLAECHENWAHL_LISTE, this);
    SetzeKnoepfe();
    FuelleListe();
    // The candidates stay; the list starts empty while the first choice is checked.
    m_Liste.ResetContent();
    return TRUE;
}

void CDlgFlaechenwahl::SetzeKnopf(int nId, UINT nTextId, BOOL bZeigen, BOOL bMarkiert)
{
    SetCheck(nId, bMarkiert ? 1 : 0);
    ShowItem(nId, bZeigen ? SW_SHOW : SW_HIDE);
    if (CWnd* pKnopf = GetDlgItem(nId))
    {
        // A hidden button is disabled too, as its keyboard mnemonic could otherwise still trigger
        // it.
        pKnopf->EnableWindow(bZeigen);
        pKnopf->SetWindowText(LoadLanguageString(nTextId));
    }
}

void CDlgFlaechenwahl::SortiereFlaechen(BOOL bOhneDoppelte)
{
    // Planes that IstVor ranks as equal keep the order in which they were collected.
    std::stable_sort(m_Kandidaten.begin(), m_Kandidaten.end(),
                     [](const CTraegerFlaeche* a, const CTraegerFlaeche* b) { return a->IstVor(*b) != 0; });
    // unique compares the pointers and drops only neighbours, so it has to follow the sort.
    if (bOhneDoppelte)
        m_Kandidaten.erase(std::unique(m_Kandidaten.begin(), m_Kandidaten.end()), m_Kandidaten.end());
}

void CDlgFlaechenwahl::ListeKandidaten(BOOL bGeschossVorsatz)
{
    m_Liste.ResetContent();
    const CGeschoss* pAktuell = CTraegerFlaechenDienste::Get().GetAktuellesGeschoss();
    for (CTraegerFlaeche* pFlaeche : m_Kandidaten)
    {
        CString text = pFlaeche->GetBeschreibung();
        // The prefix marks planes of storeys other than the current one. A plane without a storey
        // is listed by its description alone.
        if (const CGeschoss* pGeschoss = pFlaeche->GetGeschoss();
            bGeschossVorsatz && pGeschoss && pGeschoss != pAktuell)
            text = pGeschoss->GetName() + "::" + text;
        // AddString returns the row's real index, so the pointer lands on its own row even in a
        // list box that sorts.
        m_Liste.SetItemDataPtr(m_Liste.AddString(text), pFlaeche);
    }
}

void CDlgFlaechenwahl::LeereListe()
{
    m_Liste.ResetContent();
}

void CDlgFlaechenwahl::NimmAlle()
{
    for (CTraegerFlaeche* pFlaeche : m_Kandidaten)
        m_Ergebnis.Add(pFlaeche);
}

void CDlgFlaechenwahl::NimmGewaehlte()
{
    // The cast holds only while the rows carry planes; storey rows are handled in
    // CDlgFlaechenwahl_Fenster::Uebernimm.
    for (void* pEintrag : m_Gewaehlt)
        m_Ergebnis.Add(static_cast<CTraegerFlaeche*>(pEintrag));
}

void CDlgFlaechenwahl::OnOK()
{
    // What the window shows is read before it goes.
    m_nKnopf = 0;
    // The first checked button in this order wins; with none checked m_nKnopf stays 0.
    for (const int nId : {IDC_FLAECHENWAHL_ERSTER, IDC_FLAECHENWAHL_ZWEITER, IDC_FLAECHENWAHL_DRITTER})
        if (!m_nKnopf && IsDlgButtonChecked(nId))
            m_nKnopf = nId;
    m_Gewaehlt.clear();
    // GetSelCount gives -1 for a single-selection list box, which max turns into an empty vector.
    // With 3 rows selected the vector gets 3 places and is then cut to the number GetSelItems
    // really copied.
    const int n = m_Liste.GetSafeHwnd() ? m_Liste.GetSelCount() : 0;
    std::vector<int> indizes(static_cast<std::size_t>(std::max(n, 0)));
    indizes.resize(static_cast<std::size_t>(std::max(n > 0 ? m_Liste.GetSelItems(n, indizes.data()) : 0, 0)));
    for (const int i : indizes)
        m_Gewaehlt.push_back(m_Liste.GetItemDataPtr(i));
    CDlgTamrol::OnOK();
    // Cleared first because Uebernimm only adds. Zeige comes last, as it hands m_Ergebnis to the
    // sheet.
    m_Ergebnis.RemoveAll();
    Uebernimm();
    Zeige();
}

// ---- the rafter list

BEGIN_MESSAGE_MAP(CDlgFlaechenwahl_Ebenen, CDlgFlaechenwahl)
ON_BN_CLICKED(IDC_FLAECHENWAHL_ERSTER, &CDlgFlaechenwahl_Ebenen::OnAlle)
ON_BN_CLICKED(IDC_FLAECHENWAHL_ZWEITER, &CDlgFlaechenwahl_Ebenen::OnAuswahl)
END_MESSAGE_MAP()

void CDlgFlaechenwahl_Ebenen::Uebernimm()
{
    // A third button, such as the sum in the roof-plane dialog, matches neither branch and leaves
    // m_Ergebnis empty.
    if (IstGewaehlt(IDC_FLAECHENWAHL_ERSTER))
        NimmAlle();
    else if (IstGewaehlt(IDC_FLAECHENWAHL_ZWEITER))
        NimmGewaehlte();
}

void CDlgFlaechenwahl_Teilung::SetzeKnoepfe()
{
    SetzeKnopf(IDC_FLAECHENWAHL_ERSTER, IDS_FLAECHENWAHL_ALLE, TRUE, TRUE);
    SetzeKnopf(IDC_FLAECHENWAHL_ZWEITER, IDS_FLAECHENWAHL_AUSWAHL, TRUE, FALSE);
}

void CDlgFlaechenwahl_Teilung::FuelleListe()
{
    m_Kandidaten.clear();
    const CRefObjectArray<CTraegerFlaeche> ebenen = sparrenliste::EbenenMitHoelzern();
    // The array starts at m_nBase, which need not be 0, and GetUpperBound is itself a valid index.
    for (int i = ebenen.m_nBase; i <= ebenen.GetUpperBound(); ++i)
        m_Kandidaten.push_back(ebenen.GetAt(i));
    SortiereFlaechen(FALSE);
    ListeKandidaten(FALSE);
}

void CDlgFlaechenwahl_Teilung::Zeige()
{
    const CNummern nummern(CNummern::kSparren);
    if (auto* pBlatt =
            dynamic_cast<CBlattSparrenListe*>(VerwendenOderOeffnen(14, RUNTIME_CLASS(CBlattSparrenListe))))
        pBlatt->PrepareSparrenListe(m_Ergebnis);
}

// ---- the roof-plane and additional-layer lists

BEGIN_MESSAGE_MAP(CDlgFlaechenwahl_Dachflaechen, CDlgFlaechenwahl_Ebenen)
ON_BN_CLICKED(IDC_FLAECHENWAHL_DRITTER, &CDlgFlaechenwahl_Dachflaechen::OnSumme)
END_MESSAGE_MAP()

void CDlgFlaechenwahl_Dachflaechen::SetzeKnoepfe()
{
    SetzeKnopf(IDC_FLAECHENWAHL_ERSTER, IDS_FLAECHENWAHL_ALLE, TRUE, TRUE);
    SetzeKnopf(IDC_FLAECHENWAHL_ZWEITER, IDS_FLAECHENWAHL_AUSWAHL, TRUE, FALSE);
    // The sum is offered for roof planes only; for the additional layer its button is hidden and
    // disabled.
    SetzeKnopf(IDC_FLAECHENWAHL_DRITTER, IDS_FLAECHENWAHL_SUMME,
               GetTitelId() != IDS_LIST_ADDITIONAL_LAYER_TITLE, FALSE);
}

void CDlgFlaechenwahl_Dachflaechen::FuelleListe()
{
    m_Kandidaten.clear();
    CTraegerMultiPlane* pKoerper = GetTraegerMultiPlane();
    if (GetTitelId() == IDS_LIST_ADDITIONAL_LAYER_TITLE)
    {
        CSchichtDach* pSchicht = GetSchichtDach(FALSE, nullptr);
        // The layer's own body replaces the roof's. Without a layer pKoerper becomes null and the
        // loop below finds no candidates.
        pKoerper = pSchicht;
        // Brought up to date for all its layers into a body that is dropped again.
        if (pSchicht)
        {
            const CRefPointer<CTraegerMultiPlane> pZiel(new CTraegerMultiPlane);
            pSchicht->Aktualisieren(pZiel, -1);
        }
    }
    // Planes are numbered from 1 up to and including the count. Entries that are no
    // CTraegerFlaeche or no roof carrier are skipped.
    for (int i = 1; pKoerper && i <= pKoerper->GetAnzahlFlaechen(); ++i)
        if (auto* pFlaeche = dynamic_cast<CTraegerFlaeche*>(pKoerper->GetFlaeche(i));
            pFlaeche && IstDachTraeger(*pFlaeche))
            m_Kandidaten.push_back(pFlaeche);
    SortiereFlaechen(FALSE);
    ListeKandidaten(FALSE);
}

void CDlgFlaechenwahl_Dachflaechen::Zeige()
{
    // The sum sheet gets no planes from this dialog. Otherwise m_Ergebnis is handed over and the
    // title decides which fill is used.
    if (IstGewaehlt(IDC_FLAECHENWAHL_DRITTER))
    {
        if (auto* pSumme = dynamic_cast<CBlattDachflaechenListe*>(
                VerwendenOderOeffnen(19, RUNTIME_CLASS(CBlattDachflaechenListe))))
            pSumme->Aktualisiere();
    }
    else
        ZeigeDachliste(m_Ergebnis, GetTitelId() == IDS_LIST_ADDITIONAL_LAYER_TITLE
                                       ? &CBlattDachliste::PrepareZusatzschichtListe
                                       : &CBlattDachliste::PrepareDachflaechenListe);
}

// ---- the window and door list

BEGIN_MESSAGE_MAP(CDlgFlaechenwahl_Fenster, CDlgFlaechenwahl)
ON_BN_CLICKED(IDC_FLAECHENWAHL_ERSTER, &CDlgFlaechenwahl_Fenster::OnProjekt)
ON_BN_CLICKED(IDC_FLAECHENWAHL_ZWEITER, &CDlgFlaechenwahl_Fenster::OnGeschoss)
ON_BN_CLICKED(IDC_FLAECHENWAHL_DRITTER, &CDlgFlaechenwahl_Fenster::OnWand)
END_MESSAGE_MAP()

void CDlgFlaechenwahl_Fenster::SetzeKnoepfe()
{
    SetzeKnopf(IDC_FLAECHENWAHL_ERSTER, IDS_FLAECHENWAHL_PROJEKT, TRUE, TRUE);
    SetzeKnopf(IDC_FLAECHENWAHL_ZWEITER, IDS_FLAECHENWAHL_GESCHOSS, TRUE, FALSE);
    SetzeKnopf(IDC_FLAECHENWAHL_DRITTER, IDS_FLAECHENWAHL_WAND, TRUE, FALSE);
}

void CDlgFlaechenwahl_Fenster::FuelleListe()
{
    m_Kandidaten.clear();
    CTypIter<CAuswechslung> iter(FALSE);
    // A plane is collected once per door or wall window, so one with three of them enters three
    // times; this is why the sort below is asked to drop duplicates.
    for (CAuswechslung* pOeffnung = iter.GetNext(); pOeffnung; pOeffnung = iter.GetNext())
        if (pOeffnung->IsTuer() || pOeffnung->IsWandFenster())
            if (CTraegerFlaeche* pFlaeche = pOeffnung->GetTraegerFlaeche())
                m_Kandidaten.push_back(pFlaeche);
    SortiereFlaechen(TRUE);
    ListeKandidaten(TRUE);
}

void CDlgFlaechenwahl_Fenster::FuelleGeschossListe()
{
    // Called for its candidates only: the plane rows it lists are thrown away and replaced by
    // storey rows.
    FuelleListe();
    m_Liste.ResetContent();
    CString letzter;
    bool bErster = true;
    for (const CTraegerFlaeche* pFlaeche : m_Kandidaten)
    {
        CGeschoss* pGeschoss = pFlaeche->GetGeschoss();
        const CString name = pGeschoss ? pGeschoss->GetName() : CString();
        // Only the name just before is compared, so a single row per storey depends on the sort
        // keeping its planes together. bErster lets the first plane through even when its name is
        // empty, as letzter is at the start.
        if (!bErster && name == letzter)
            continue;
        bErster = false;
        letzter = name;
        // Planes without a storey get a row holding null, which Uebernimm later matches to the
        // same planes.
        m_Liste.SetItemDataPtr(m_Liste.AddString(name), pGeschoss);
    }
}

void CDlgFlaechenwahl_Fenster::Uebernimm()
{
    if (IstGewaehlt(IDC_FLAECHENWAHL_ERSTER))
        NimmAlle();
    else if (IstGewaehlt(IDC_FLAECHENWAHL_ZWEITER))
    {
        // m_Gewaehlt is read as storeys here, so NimmGewaehlte would not fit. Each chosen storey
        // adds all its candidates: two storeys with 4 and 3 planes give 7.
        for (const void* pGeschoss : m_Gewaehlt)
            for (CTraegerFlaeche* pFlaeche : m_Kandidaten)
                if (pFlaeche->GetGeschoss() == pGeschoss)
                    m_Ergebnis.Add(pFlaeche);
    }
    else if (IstGewaehlt(IDC_FLAECHENWAHL_DRITTER))
        NimmGewaehlte();
}

void CDlgFlaechenwahl_Fenster::Zeige()
{
    ZeigeDachliste(m_Ergebnis, &CBlattDachliste::PrepareFensterListe);
}
