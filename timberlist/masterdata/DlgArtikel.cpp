#include "timberlist/masterdata/DlgArtikel.h"

#include "platform/ui/Controls.h"
#include "timberlist/masterdata/Hobelseite.h"
#include "timberlist/masterdata/Klassen.h"
#include "values/text/LanguageStrings.h"

#include <algorithm>

static CString RecordName(const CArtikel& artikel)
{
    return artikel.m_strName;
}

namespace
{
using CArtikelRecord = CDlgValueRecord<CArtikel>;

constexpr int kArtikelFelder[] = {IDC_QV_ITEM_NAME, IDC_QV_ITEM_CUT_CLASS, IDC_QV_ITEM_QUALITY_CLASS,
                                  IDC_QV_ITEM_PLANING};
} // namespace

// The base keeps only the address of the records, which are made right after it.
CDlgArtikel::CDlgArtikel(CQvStammdaten& daten, CWnd* pParentWnd)
    : CDlgDialogTargetBase(&m_Records, IDD, pParentWnd), m_Records(MakeValueRecords(daten.m_Artikel)),
      m_Daten(daten)
{
}

CArtikel* CDlgArtikel::Artikel() const
{
    auto* pRecord = static_cast<CArtikelRecord*>(GetCurrentRecord());
    return pRecord ? &pRecord->m_Value : nullptr;
}

void CDlgArtikel::Uebernimm()
{
    m_Daten.m_Artikel.clear();
    for (const auto& pRecord : m_Records)
        m_Daten.m_Artikel.push_back(static_cast<const CArtikelRecord&>(*pRecord).m_Value);
}

BOOL CDlgArtikel::OnInitDialog()
{
    auto* pSchnitt = static_cast<CComboBox*>(GetDlgItem(IDC_QV_ITEM_CUT_CLASS));
    for (const CString& strKlasse : m_Daten.m_SchnittKlassen)
        pSchnitt->AddString(strKlasse);
    auto* pHobel = static_cast<CComboBox*>(GetDlgItem(IDC_QV_ITEM_PLANING));
    for (const CHobelseite& seite : m_Daten.m_HobelSeiten)
        pHobel->AddString(seite.GetText());
    return CDlgDialogTargetBase::OnInitDialog();
}

CDlgRecord* CDlgArtikel::CreateRecord()
{
    CArtikel artikel;
    artikel.m_strName = LoadLanguageString(IDS_QV_NEW_ITEM);
    artikel.m_strQualitaetsKlasse = m_Daten.m_Vorgaben.m_strQualitaetsKlasse;
    artikel.m_strSchnittKlasse = m_Daten.m_Vorgaben.m_strSchnittKlasse;
    return new CArtikelRecord(artikel);
}

void CDlgArtikel::ShowRecord(CDlgRecord* pRecord)
{
    // Shown after every new record: the master data takes the list as it stands.
    Uebernimm();
    if (!pRecord)
    {
        SetItemText(IDC_QV_ITEM_NAME, CString());
        static_cast<CComboBox*>(GetDlgItem(IDC_QV_ITEM_QUALITY_CLASS))->ResetContent();
        return;
    }
    const CArtikel& artikel = static_cast<CArtikelRecord*>(pRecord)->m_Value;
    SetItemText(IDC_QV_ITEM_NAME, artikel.m_strName);
    SelectComboItemString(IDC_QV_ITEM_CUT_CLASS, artikel.m_strSchnittKlasse);
    FuelleGKlassen(artikel);
    static_cast<CComboBox*>(GetDlgItem(IDC_QV_ITEM_PLANING))->SetCurSel(artikel.m_nHobelSeiten);
}

void CDlgArtikel::FuelleGKlassen(const CArtikel& artikel)
{
    auto* pQualitaet = static_cast<CComboBox*>(GetDlgItem(IDC_QV_ITEM_QUALITY_CLASS));
    pQualitaet->ResetContent();
    for (const CString& strKlasse : m_Daten.GetGKlassen(artikel.m_strSchnittKlasse))
        pQualitaet->AddString(strKlasse);
    SelectComboItemString(IDC_QV_ITEM_QUALITY_CLASS, artikel.m_strQualitaetsKlasse);
}

void CDlgArtikel::DeleteRecord(CDlgRecord* pRecord)
{
    CDlgDialogTargetBase::DeleteRecord(pRecord);
    Uebernimm();
}

void CDlgArtikel::UpdateButtons()
{
    CDlgDialogTargetBase::UpdateButtons();
    for (const int nId : kArtikelFelder)
        EnableItem(nId, !m_Records.empty());
}

BOOL CDlgArtikel::OnCommand(WPARAM wParam, LPARAM lParam)
{
    CArtikel* pArtikel = Artikel();
    const int nId = LOWORD(wParam);
    const int nMeldung = HIWORD(wParam);
    if (!pArtikel ||
        !((nId == IDC_QV_ITEM_NAME && nMeldung == EN_CHANGE) ||
          (nId != IDC_QV_ITEM_NAME && nMeldung == CBN_SELCHANGE &&
           std::find(std::begin(kArtikelFelder), std::end(kArtikelFelder), nId) != std::end(kArtikelFelder))))
        return CDlgDialogTargetBase::OnCommand(wParam, lParam);
    switch (nId)
    {
    case IDC_QV_ITEM_NAME:
        pArtikel->m_strName = GetItemText(IDC_QV_ITEM_NAME);
        RefreshCurrentName();
        break;
    case IDC_QV_ITEM_CUT_CLASS:
        pArtikel->m_strSchnittKlasse = GetItemText(IDC_QV_ITEM_CUT_CLASS);
        if (!m_Daten.IsKombinationGueltig(&pArtikel->m_strSchnittKlasse, &pArtikel->m_strQualitaetsKlasse))
            pArtikel->m_strQualitaetsKlasse = kKeineKlasse;
        FuelleGKlassen(*pArtikel);
        break;
    case IDC_QV_ITEM_QUALITY_CLASS:
        pArtikel->m_strQualitaetsKlasse = GetItemText(IDC_QV_ITEM_QUALITY_CLASS);
        break;
    default:
        pArtikel->m_nHobelSeiten = CHobelseite::PlaningSidesCode(GetItemText(IDC_QV_ITEM_PLANING));
        break;
    }
    Uebernimm();
    return TRUE;
}

CDlgArtikelInsert::CDlgArtikelInsert(const std::vector<CArtikel>& artikel, CWnd* pParentWnd)
    : CDlgBase(IDD, pParentWnd), m_Artikel(artikel)
{
}

BOOL CDlgArtikelInsert::OnInitDialog()
{
    CDlgBase::OnInitDialog();
    static_cast<CListBox*>(GetDlgItem(IDC_QV_ADD_ITEM_HEADING))
        ->AddString(LoadLanguageString(IDS_QV_ADD_ITEM_HEADING));
    auto* pListe = static_cast<CListBox*>(GetDlgItem(IDC_QV_ADD_ITEM_LIST));
    for (const CArtikel& artikel : m_Artikel)
    {
        CString strZeile;
        strZeile.Format("%s\t%s\t%s\t%s", artikel.m_strName.GetString(),
                        artikel.m_strSchnittKlasse.GetString(), artikel.m_strQualitaetsKlasse.GetString(),
                        CHobelseite::PlaningSidesText(artikel.m_nHobelSeiten).GetString());
        pListe->AddString(strZeile);
    }
    return TRUE;
}

void CDlgArtikelInsert::OnOK()
{
    const auto* pListe = static_cast<const CListBox*>(GetDlgItem(IDC_QV_ADD_ITEM_LIST));
    if (const int nZeile = pListe->GetCurSel(); nZeile >= 0)
    {
        CString strZeile;
        pListe->GetText(nZeile, strZeile);
        const int nTab = strZeile.Find('\t');
        const CString strName = nTab >= 0 ? strZeile.Left(nTab) : strZeile;
        const auto gefunden =
            std::find_if(m_Artikel.begin(), m_Artikel.end(),
                         [&](const CArtikel& artikel) { return artikel.m_strName == strName; });
        if (gefunden != m_Artikel.end())
            m_Ergebnis = *gefunden;
    }
    CDlgBase::OnOK();
}
