#include "dialogs/settings/PropertyHolzmacro.h"

#include "dialogs/handmade/DlgListBox.h"
#include "model/computation/PfostenTeilung.h"
#include "model/settings/GlobalSettings.h"
#include "model/timberframe/SchwellenMakro.h"
#include "model/timbermacro/PropertyWandHolzArt.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/Controls.h"
#include "sprache/common/ids/HelpIds.h"
#include "sprache/common/ids/SettingsIds.h"
#include "values/text/LanguageStrings.h"

#include <algorithm>

namespace
{
// Tab captions are cut to this length.
constexpr int kCaptionLaenge = 20;

// The twenty controls that a kind labels, and what each hides or shows with it.
constexpr int kBeschriftet[] = {IDC_HM_LABEL_L1,  IDC_HM_LABEL_L2,  IDC_HM_LABEL_L3,  IDC_HM_LABEL_L4,
                                IDC_HM_LABEL_R1,  IDC_HM_LABEL_R2,  IDC_HM_LABEL_R3,  IDC_HM_LABEL_R4,
                                IDC_HM_CHECK_1,   IDC_HM_CHECK_2,   IDC_HM_CHECK_3,   IDC_HM_CHECK_4,
                                IDC_HM_CHECK_5,   IDC_HM_CHECK_6,   IDC_HM_CHECK_7,   IDC_HM_TEILUNG_1,
                                IDC_HM_TEILUNG_2, IDC_HM_TEILUNG_3, IDC_HM_TEILUNG_4, IDC_HM_TEILUNG_5};
constexpr int kRaender[] = {IDC_HM_RAND_1, IDC_HM_RAND_2, IDC_HM_RAND_3, IDC_HM_RAND_4};
constexpr int kWerte[] = {IDC_HM_WERT_L1, IDC_HM_WERT_L2, IDC_HM_WERT_L3, IDC_HM_WERT_L4,
                          IDC_HM_WERT_R1, IDC_HM_WERT_R2, IDC_HM_WERT_R3, IDC_HM_WERT_R4};
constexpr int kTeilung[] = {IDC_HM_TEILUNG_1, IDC_HM_TEILUNG_2, IDC_HM_TEILUNG_3, IDC_HM_TEILUNG_4,
                            IDC_HM_TEILUNG_5};
constexpr int kAnschluss[] = {IDC_HM_ANSCHLUSS_0, IDC_HM_ANSCHLUSS_1, IDC_HM_ANSCHLUSS_2,
                              IDC_HM_ANSCHLUSS_3, IDC_HM_ANSCHLUSS_4, IDC_HM_ANSCHLUSS_5};
constexpr int kStart[] = {IDC_HM_START_0, IDC_HM_START_1, IDC_HM_START_2, IDC_HM_START_3};
constexpr int kStartGruppe[] = {IDC_HM_START_GRUPPE, IDC_HM_START_LABEL, IDC_HM_START_RAND, IDC_HM_START_0,
                                IDC_HM_START_1,      IDC_HM_START_2,     IDC_HM_START_3};

bool IstZeile(int nRow)
{
    return nRow >= 1 && nRow <= 4;
}
} // namespace

BEGIN_MESSAGE_MAP(CPropertyHolzmacro, CPropTamrol)
ON_NOTIFY(TCN_SELCHANGE, IDC_HM_ARTEN, &CPropertyHolzmacro::OnArtGewechselt)
ON_BN_CLICKED(IDC_HM_MATERIAL_KNOPF, &CPropertyHolzmacro::OnMaterial)
ON_BN_CLICKED(IDC_HM_NIVELLIER_KNOPF, &CPropertyHolzmacro::OnNivellierschwelleMaterial)
END_MESSAGE_MAP()

CPropertyHolzmacro::CPropertyHolzmacro(CGlobalSettings& settings, bool hrb)
    : CPropTamrol(IDD_PROP_HOLZMACRO, hrb ? IDS_HM_TITEL_HRB : IDS_HM_TITEL_DACH), m_Settings(settings),
      m_bNivellierGezeigt(hrb), m_bHrb(hrb), m_bStoreSettings(true)
{
    if (hrb)
    {
        m_Arten.push_back(std::make_unique<CPropertySchwellenAussen>());
        m_Arten.push_back(std::make_unique<CPropertyPfostenAussen>());
        m_Arten.push_back(std::make_unique<CPropertySchwellenInnen>());
        m_Arten.push_back(std::make_unique<CPropertyPfostenInnen>());
    }
    else
    {
        m_Arten.push_back(std::make_unique<CPropertySparren>());
        m_Arten.push_back(std::make_unique<CPropertyPfetten>());
        m_Arten.push_back(std::make_unique<CPropertyFirstPfetten>());
        m_Arten.push_back(std::make_unique<CPropertyGratSparren>());
        m_Arten.push_back(std::make_unique<CPropertyZangen>());
        m_Arten.push_back(std::make_unique<CPropertySchwellenAussen>());
        m_Arten.push_back(std::make_unique<CPropertyPfostenAussen>());
        m_Arten.push_back(std::make_unique<CPropertyStrebenAussen>());
        m_Arten.push_back(std::make_unique<CPropertyRiegelAussen>());
        m_Arten.push_back(std::make_unique<CPropertySchwellenInnen>());
        m_Arten.push_back(std::make_unique<CPropertyPfostenInnen>());
        m_Arten.push_back(std::make_unique<CPropertyStrebenInnen>());
        m_Arten.push_back(std::make_unique<CPropertyRiegelInnen>());
    }
    m_Arten.push_back(std::make_unique<CPropertyBalken>());
    m_Arten.push_back(std::make_unique<CPropertyRandBalken>());
    for (const auto& pArt : m_Arten)
        pArt->LoadSettings(settings, hrb);
    if (hrb)
        m_nIDHelp = IDH_HOLZMAKRO_HRB;
    m_bStart = hrb ? settings.m_HolzmakroaktivHRB : settings.m_Holzmakroaktiv;
}

CPropertyHolzmacro::CPropertyHolzmacro(CGlobalSettings& settings, const SWand* pAussen, const SWand* pInnen)
    : CPropTamrol(IDD_PROP_HOLZMACRO, IDS_KONSTRUKTION_TITEL), m_Settings(settings),
      m_bNivellierGezeigt(false), m_bHrb(true), m_bStoreSettings(false)
{
    m_nIDHelp = IDH_HOLZMAKRO_HRB;
    if (pAussen && pAussen->pSchwellenMakro)
        m_Arten.push_back(std::make_unique<CPropertySchwellenAussen>(*pAussen->pSchwellenMakro));
    if (pAussen && pAussen->pPfostenTeilung)
        m_Arten.push_back(std::make_unique<CPropertyPfostenAussen>(*pAussen->pPfostenTeilung));
    if (pInnen && pInnen->pSchwellenMakro)
        m_Arten.push_back(std::make_unique<CPropertySchwellenInnen>(*pInnen->pSchwellenMakro));
    if (pInnen && pInnen->pPfostenTeilung)
        m_Arten.push_back(std::make_unique<CPropertyPfostenInnen>(*pInnen->pPfostenTeilung, settings));
}

CPropertyHolzmacro::~CPropertyHolzmacro() = default;

CPropertyHolzArt* CPropertyHolzmacro::GetArt(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetArtCount() ? m_Arten[static_cast<std::size_t>(nIndex)].get() : nullptr;
}

template <class T> T* CPropertyHolzmacro::FindLast() const
{
    for (auto it = m_Arten.rbegin(); it != m_Arten.rend(); ++it)
    {
        if (auto* pArt = dynamic_cast<T*>(it->get()))
            return pArt;
    }
    return nullptr;
}

CPropertySchwellen* CPropertyHolzmacro::FindSchwellenAussen() const
{
    return FindLast<CPropertySchwellenAussen>();
}

CPropertySchwellen* CPropertyHolzmacro::FindSchwellenInnen() const
{
    return FindLast<CPropertySchwellenInnen>();
}

CPropertyPfosten* CPropertyHolzmacro::FindPfostenAussen() const
{
    return FindLast<CPropertyPfostenAussen>();
}

CPropertyPfosten* CPropertyHolzmacro::FindPfostenInnen() const
{
    return FindLast<CPropertyPfostenInnen>();
}

BOOL CPropertyHolzmacro::OnInitDialog()
{
    CPropTamrol::OnInitDialog();
    m_Tabs.SubclassDlgItem(IDC_HM_ARTEN, this);
    for (int i = 0; i < GetArtCount(); ++i)
        m_Tabs.InsertItem(
            i, LoadLanguageString(static_cast<UINT>(GetArt(i)->GetCaption())).Left(kCaptionLaenge));
    for (int i = 0; i < 4; ++i)
    {
        BindNumberEdit(kWerte[i], m_Links[static_cast<std::size_t>(i)], 0.0);
        BindNumberEdit(kWerte[i + 4], m_Rechts[static_cast<std::size_t>(i)], 0.0);
    }
    BindNumberEdit(IDC_HM_START_ABSTAND, m_StartAbstand, 0.0);
    SetCheck(IDC_HM_START, m_bStart ? BST_CHECKED : BST_UNCHECKED);
    m_bErstesMal = true;
    m_Tabs.SetCurSel(0);
    SelectHolzArt(0);
    // The wall-construction variant acts on its walls at once: no switch for the macro's start.
    if (!m_bStoreSettings)
    {
        for (int nId : {IDC_HM_START, IDC_HM_AKTIVIEREN, IDC_HM_GRUPPE})
            ShowControl(nId, false);
    }
    return TRUE;
}

void CPropertyHolzmacro::OnArtGewechselt(NMHDR*, LRESULT* pResult)
{
    SelectHolzArt(m_Tabs.GetCurSel());
    *pResult = 0;
}

void CPropertyHolzmacro::ShowControl(int nId, bool bShow)
{
    if (CDblEdit* pEdit = EditFor(nId))
        pEdit->ShowEdit(bShow ? SW_SHOW : SW_HIDE);
    else if (CWnd* pWnd = GetDlgItem(nId))
        pWnd->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
}

void CPropertyHolzmacro::SelectHolzArt(int nIndex)
{
    SetItemTextFromString(IDC_HM_AKTIVIEREN, IDS_HM_AKTIVIEREN);
    const CString platzhalter = LoadLanguageString(IDS_HM_PLATZHALTER);
    for (int nId : kBeschriftet)
        SetDlgItemText(nId, platzhalter);
    CPropertyHolzArt* pArt = GetArt(nIndex);
    if (pArt)
    {
        m_bStartGezeigt = false;
        pArt->PrepareDialog(*this);
    }
    for (std::size_t i = 0; i < std::size(kBeschriftet); ++i)
    {
        const bool bShow = GetItemText(kBeschriftet[i]) != platzhalter;
        ShowControl(kBeschriftet[i], bShow);
        if (i < std::size(kRaender))
            ShowControl(kRaender[i], bShow);
        if (i < std::size(kWerte))
            ShowControl(kWerte[i], bShow);
    }
    ShowControl(IDC_HM_ANSCHLUSS_GRUPPE, m_bAnschlussGezeigt);
    for (int nId : kAnschluss)
        ShowControl(nId, m_bAnschlussGezeigt);
    ShowControl(IDC_HM_MATERIAL, m_bMaterialGezeigt);
    ShowControl(IDC_HM_MATERIAL_KNOPF, m_bMaterialGezeigt);
    const bool bNivellier = m_bNivellierGezeigt && (nIndex == 0 || nIndex == 2) && m_bMaterialGezeigt;
    ShowControl(IDC_HM_NIVELLIER, bNivellier);
    ShowControl(IDC_HM_NIVELLIER_KNOPF, bNivellier);
    for (int nId : kStartGruppe)
        ShowControl(nId, m_bStartGezeigt);
    ShowControl(IDC_HM_START_ABSTAND, m_bStartGezeigt);
    // The previous tab's values are read after the new kind relabelled the page: the controls
    // still hold them.
    if (!m_bErstesMal)
    {
        if (CPropertyHolzArt* pVorher = Aktuell())
            pVorher->DialogToValues(*this);
    }
    m_bErstesMal = false;
    if (pArt)
        pArt->ValuesToDialog(*this);
    m_nAktuell = nIndex;
}

BOOL CPropertyHolzmacro::OnKillActive()
{
    if (CPropertyHolzArt* pArt = Aktuell())
        pArt->DialogToValues(*this);
    if (!CPropTamrol::OnKillActive())
        return FALSE;
    m_bStart = IsChecked(IDC_HM_START) ? 1 : 0;
    AnnounceChanges(0);
    return TRUE;
}

void CPropertyHolzmacro::StoreSettings()
{
    if (!m_bStoreSettings)
        return;
    for (const auto& pArt : m_Arten)
        pArt->SaveSettings(m_Settings, m_bHrb);
    if (m_bHrb)
    {
        m_Settings.m_HolzmakroaktivHRB = m_bStart;
        m_Settings.WriteHRB();
    }
    else
    {
        m_Settings.m_Holzmakroaktiv = m_bStart;
        m_Settings.WriteHolzmakro();
    }
}

namespace
{
// The user's choice among the cross-section records, the named one preselected; null for none.
CRefPointer<Datensatz_Querschnitt> WaehleQuerschnitt(CWnd* pParent, const CGlobalSettings& settings,
                                                     const CString& name, UINT nArtCaption)
{
    Datensatz_Array_Querschnitt records;
    if (const IQuerschnittQuelle* pQuelle = settings.GetQuerschnittQuelle())
        pQuelle->LoadAll(records);
    CDlgListBox dialog(CDlgListBox::IDD, pParent, LoadLanguageString(IDS_HM_TITEL_DACH),
                       LoadLanguageString(nArtCaption));
    for (int i = 0; i < records.GetSize(); ++i)
        dialog.AddEntry(records.GetAt(i)->m_BEZ.m_Text,
                        !name.IsEmpty() && records.GetAt(i)->m_BEZ.m_Text == name);
    if (dialog.DoModal() != IDOK || dialog.GetChosenRow() < 0)
        return {};
    return CRefPointer<Datensatz_Querschnitt>(records.Find(dialog.GetChosenText()));
}
} // namespace

void CPropertyHolzmacro::OnMaterial()
{
    if (CPropertyHolzArt* pArt = Aktuell())
        WaehleMaterial(*pArt, pArt->m_pQuerschnitt, IDC_HM_MATERIAL);
}

void CPropertyHolzmacro::OnNivellierschwelleMaterial()
{
    CPropertyHolzArt* pArt = Aktuell();
    if (pArt && pArt->m_pNivellierQuerschnitt)
        WaehleMaterial(*pArt, pArt->m_pNivellierQuerschnitt, IDC_HM_NIVELLIER);
}

void CPropertyHolzmacro::WaehleMaterial(CPropertyHolzArt& art, CRefPointer<Dimension>& querschnitt, int nEdit)
{
    art.DialogToValues(*this);
    art.ApplyToDimension();
    const CRefPointer<Datensatz_Querschnitt> pRecord = WaehleQuerschnitt(
        this, m_Settings, querschnitt->Querschnitt->m_BEZ.m_Text, static_cast<UINT>(art.GetCaption()));
    if (!pRecord)
        return;
    const CRefPointer<Dimension> pNeu = Dimension::NeuAusQuerschnitt(pRecord, querschnitt);
    if (!pNeu)
        return;
    querschnitt = pNeu;
    SetDlgItemText(nEdit, pRecord->m_BEZ.m_Text);
    // A record without a fixed width leaves the values as they are; the refresh reads the main
    // cross-section either way.
    if (pRecord->m_Breite.m_Value == 0.0)
        art.ValuesToDialog(*this);
    else
        art.TakeFromDimension(*this);
}

// ----- The page's services to the kinds

CDblEdit* CPropertyHolzmacro::EditFor(int nId)
{
    for (std::size_t i = 0; i < 4; ++i)
    {
        if (nId == kWerte[i])
            return &m_Links[i];
        if (nId == kWerte[i + 4])
            return &m_Rechts[i];
    }
    return nId == IDC_HM_START_ABSTAND ? &m_StartAbstand : nullptr;
}

double CPropertyHolzmacro::GetLeftValue(int nRow) const
{
    return IstZeile(nRow) ? GetNumberFromEdit(m_Links[static_cast<std::size_t>(nRow - 1)]) : 0.0;
}

void CPropertyHolzmacro::SetLeftValue(int nRow, double dValue)
{
    if (IstZeile(nRow))
        BindNumberEdit(kWerte[nRow - 1], m_Links[static_cast<std::size_t>(nRow - 1)], dValue);
}

double CPropertyHolzmacro::GetRightValue(int nRow) const
{
    return IstZeile(nRow) ? GetNumberFromEdit(m_Rechts[static_cast<std::size_t>(nRow - 1)]) : 0.0;
}

void CPropertyHolzmacro::SetRightValue(int nRow, double dValue)
{
    if (IstZeile(nRow))
        BindNumberEdit(kWerte[nRow + 3], m_Rechts[static_cast<std::size_t>(nRow - 1)], dValue);
}

double CPropertyHolzmacro::GetFirstStudDistance() const
{
    return GetNumberFromEdit(m_StartAbstand);
}

void CPropertyHolzmacro::SetFirstStudDistance(double dValue)
{
    BindNumberEdit(IDC_HM_START_ABSTAND, m_StartAbstand, dValue);
}

namespace
{
// The position (from 0) of the checked button, or -1.
template <std::size_t N> int Checked(const CPropTamrol& page, const int (&ids)[N])
{
    for (std::size_t i = 0; i < N; ++i)
    {
        if (page.IsChecked(ids[i]))
            return static_cast<int>(i);
    }
    return -1;
}

template <std::size_t N> void Check(CPropTamrol& page, const int (&ids)[N], int nPos)
{
    for (std::size_t i = 0; i < N; ++i)
        page.SetCheck(ids[i], static_cast<int>(i) == nPos ? BST_CHECKED : BST_UNCHECKED);
}
} // namespace

int CPropertyHolzmacro::GetDivisionKind() const
{
    return Checked(*this, kTeilung) + 1;
}

void CPropertyHolzmacro::SetDivisionKind(int nRadio)
{
    Check(*this, kTeilung, nRadio - 1);
}

int CPropertyHolzmacro::GetConnection() const
{
    return std::max(Checked(*this, kAnschluss), 0);
}

void CPropertyHolzmacro::SetConnection(int nCode)
{
    Check(*this, kAnschluss, nCode);
}

int CPropertyHolzmacro::GetDivisionStart() const
{
    return std::max(Checked(*this, kStart), 0);
}

void CPropertyHolzmacro::SetDivisionStart(int nCode)
{
    Check(*this, kStart, nCode);
}

void CPropertyHolzmacro::SetDlgItemTextId(int nId, int nStringId)
{
    SetItemTextFromString(nId, static_cast<UINT>(nStringId));
}

void CPropertyHolzmacro::EnableControl(int nId, bool bEnable)
{
    if (CDblEdit* pEdit = EditFor(nId))
        pEdit->EnableEdit(bEnable);
    else
        EnableItem(nId, bEnable);
}
