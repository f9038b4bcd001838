/*
 * Edits the print options of several saw-mill lists through one set of controls. Zeige loads a
 * list into the controls and remembers it in m_pGezeigt, Uebernimm writes the controls back into
 * that list, and both a change of list and OK run Uebernimm first. The dialog works directly on
 * the caller's vector and hands out a pointer into it, so the vector must not grow, shrink or go
 * away while the dialog or its result is in use.
 */
#include "timberlist/printing/DlgSwListenPrint.h"

#include "platform/ui/Controls.h"
#include "timberlist/listbox/ExControls.h"
#include "timberlist/masterdata/SwListe.h"

#include <array>

namespace
{
// The collect modes' and the number kinds' buttons in their order.
constexpr std::array<int, 4> kSammeln = {IDC_QV_SM_COLLECT_NONE, IDC_QV_SM_COLLECT_PROFILE,
                                         IDC_QV_SM_COLLECT_ALL, IDC_QV_SM_COLLECT_MACHINE};
// A button's position in the array is the value stored in the list, so the order is part of the
// data: IDC_QV_SM_NUMBER_POSITION stands for 2.
constexpr std::array<int, 3> kNummern = {IDC_QV_SM_NUMBER_ITEM, IDC_QV_SM_NUMBER_MACHINE,
                                         IDC_QV_SM_NUMBER_POSITION};

CString Meter(double dWert)
{
    CString text;
    text.Format("%.2lf", dWert);
    return text;
}
} // namespace

CDlgSwListenPrint::CDlgSwListenPrint(std::vector<CSwListe>& listen, CWnd* pParentWnd)
    : CDlgBase(IDD, pParentWnd), m_Listen(listen)
{
}

BOOL CDlgSwListenPrint::OnInitDialog()
{
    CDlgBase::OnInitDialog();
    if (auto* pCombo = static_cast<CComboBox*>(GetDlgItem(IDC_QV_SM_LIST)))
    {
        for (const CSwListe& liste : m_Listen)
            pCombo->AddString(liste.m_strName);
        pCombo->SetCurSel(m_Listen.empty() ? -1 : 0);
    }
    Zeige(m_Listen.empty() ? nullptr : &m_Listen.front());
    return TRUE;
}

void CDlgSwListenPrint::Zeige(CSwListe* pListe)
{
    m_pGezeigt = pListe;
    // Without a list the controls show the values of a default-constructed one, while m_pGezeigt
    // stays null so that Uebernimm has nowhere to write.
    const CSwListe leer;
    const CSwListe& liste = pListe ? *pListe : leer;
    for (std::size_t i = 0; i < kSammeln.size(); ++i)
        CheckDlgButton(kSammeln[i],
                       static_cast<int>(i) == liste.m_nSammelModus ? BST_CHECKED : BST_UNCHECKED);
    for (std::size_t i = 0; i < kNummern.size(); ++i)
        CheckDlgButton(kNummern[i],
                       static_cast<int>(i) == liste.m_nArtikelNummer ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_QV_SM_OPTIMIZE, liste.m_bOptimieren ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_QV_SM_TIMBER_INFO, liste.m_bHolzInfo ? BST_CHECKED : BST_UNCHECKED);
    SetItemText(IDC_QV_SM_MIN_LENGTH, Meter(liste.m_dMinLaenge));
    SetItemText(IDC_QV_SM_MAX_LENGTH, Meter(liste.m_dMaxLaenge));
    Aktiviere();
}

// The fields follow the present state of the two boxes, so Zeige calls this only after it has set
// both.
void CDlgSwListenPrint::Aktiviere()
{
    const BOOL bOptimieren = IsChecked(IDC_QV_SM_OPTIMIZE);
    for (const int nId :
         {IDC_QV_SM_MIN_LENGTH, IDC_QV_SM_MAX_LENGTH, IDC_QV_SM_MIN_LABEL, IDC_QV_SM_MAX_LABEL})
        EnableItem(nId, bOptimieren);
    const BOOL bInfo = IsChecked(IDC_QV_SM_TIMBER_INFO);
    EnableItem(IDC_QV_SM_NUMBER_GROUP, bInfo);
    for (const int nId : kNummern)
        EnableItem(nId, bInfo);
}

void CDlgSwListenPrint::Uebernimm()
{
    if (!m_pGezeigt)
        return;
    // A stored mode outside 0 to 3 checks no button, and as long as none is checked this loop
    // leaves the mode as it was.
    for (std::size_t i = 0; i < kSammeln.size(); ++i)
        if (IsChecked(kSammeln[i]))
            m_pGezeigt->m_nSammelModus = static_cast<int>(i);
    for (std::size_t i = 0; i < kNummern.size(); ++i)
        if (IsChecked(kNummern[i]))
            m_pGezeigt->m_nArtikelNummer = static_cast<int>(i);
    m_pGezeigt->m_bOptimieren = IsChecked(IDC_QV_SM_OPTIMIZE) != FALSE;
    m_pGezeigt->m_bHolzInfo = IsChecked(IDC_QV_SM_TIMBER_INFO) != FALSE;
    if (const CWnd* pMin = GetDlgItem(IDC_QV_SM_MIN_LENGTH))
        m_pGezeigt->m_dMinLaenge = LeseZahl(*pMin);
    if (const CWnd* pMax = GetDlgItem(IDC_QV_SM_MAX_LENGTH))
        m_pGezeigt->m_dMaxLaenge = LeseZahl(*pMax);
}

BOOL CDlgSwListenPrint::OnCommand(WPARAM wParam, LPARAM lParam)
{
    switch (LOWORD(wParam))
    {
    case IDC_QV_SM_LIST:
        if (HIWORD(wParam) == CBN_SELCHANGE)
        {
            // Must come before Zeige, which refills the controls and moves m_pGezeigt on; the
            // other way round the entries made for the old list would be lost.
            Uebernimm();
            const CString strName = GetItemText(IDC_QV_SM_LIST);
            CSwListe* pNeu = nullptr;
            for (CSwListe& liste : m_Listen)
                if (!pNeu && liste.m_strName == strName)
                    pNeu = &liste;
            Zeige(pNeu);
        }
        return TRUE;
    case IDC_QV_SM_OPTIMIZE:
    case IDC_QV_SM_TIMBER_INFO:
        Aktiviere();
        return CDlgBase::OnCommand(wParam, lParam);
    default:
        return CDlgBase::OnCommand(wParam, lParam);
    }
}

void CDlgSwListenPrint::OnOK()
{
    Uebernimm();
    m_pGewaehlt = m_pGezeigt;
    CDlgBase::OnOK();
}
