/*
 * Shows an object's pen, layer and reference point mark, and writes them back in OnOK only. The
 * changes in between merely mark the page as modified; a layer change first passes through a check
 * that undoes the choice of a heading.
 */
#include "dialogs/cad/PropCad1.h"

#include "core/ProgramExceptions.h"
#include "graphics/pens/PenTable.h"
#include "platform/ui/DataExchange.h"
#include "sprache/common/ids/GraphicsIds.h"

BEGIN_MESSAGE_MAP(CPropCad1, CPropertyPage)
ON_CBN_SELCHANGE(IDC_CAD_LAYER, &CPropCad1::OnLayerGewaehlt)
ON_CBN_SELCHANGE(IDC_CAD_STIFT, &CPropCad1::OnGeaendert)
ON_BN_CLICKED(IDC_CAD_REFERENZPUNKT, &CPropCad1::OnGeaendert)
END_MESSAGE_MAP()

CPropCad1::CPropCad1(CRefPointer<CGOCadObj> pObjekt) : CPropertyPage(IDD), m_pObjekt(std::move(pObjekt))
{
    // The other methods use the object without testing it, so a null one is stopped here.
    if (!m_pObjekt)
        ThrowNullPointer();
}

void CPropCad1::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CAD_STIFT, m_Stifte);
    DDX_Control(pDX, IDC_CAD_LAYER, m_Layer);
}

BOOL CPropCad1::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    // Only the number of items counts: the box paints each one from its index, so empty strings
    // are enough.
    for (int i = 0; i < CStiftTabelle::kCount; ++i)
        m_Stifte.AddString("");
    // A pen of its own colour (9998) shows no pen of the table.
    const WORD wStift = m_pObjekt->GetStift();
    m_Stifte.SetCurSel(wStift < CStiftTabelle::kCount ? wStift : -1);
    for (int i = 0; i < CLayerComboBox::kEintraege; ++i)
        m_Layer.AddString("");
    m_nLetzterLayer = CLayerComboBox::IndexVon(m_pObjekt->GetLayer());
    m_Layer.SetCurSel(m_nLetzterLayer);
    CheckDlgButton(IDC_CAD_REFERENZPUNKT, m_pObjekt->GetMarkierung().m_Value != 0);
    return TRUE;
}

void CPropCad1::OnLayerGewaehlt()
{
    const int nIndex = m_Layer.GetCurSel();
    // A heading puts the selection back to the last layer, e.g. from index 10 to index 1 if layer
    // 2 was shown. SetCurSel sends no change notification, so this handler is not entered again.
    // The test for a negative index must come first, as IstUeberschrift reads the table unchecked.
    if (nIndex >= 0 && CLayerComboBox::IstUeberschrift(nIndex))
        m_Layer.SetCurSel(m_nLetzterLayer);
    else
        m_nLetzterLayer = nIndex;
    OnGeaendert();
}

void CPropCad1::OnGeaendert()
{
    // The sheet's OK applies only pages that were changed.
    SetModified();
}

void CPropCad1::OnOK()
{
    // Without a choice (a pen of its own colour, a layer outside the list) the object keeps its own.
    const int nStift = m_Stifte.GetCurSel();
    if (nStift >= 0)
        m_pObjekt->SetStift(static_cast<WORD>(nStift));
    const int nLayer = m_Layer.GetCurSel();
    if (nLayer >= 0 && !CLayerComboBox::IstUeberschrift(nLayer))
        m_pObjekt->GetGraphObjDaten()->m_Layer = static_cast<WORD>(CLayerComboBox::kTabelle[nLayer]);
    m_pObjekt->SetMarkierung(Int(IsDlgButtonChecked(IDC_CAD_REFERENZPUNKT) ? 1 : 0));
    // The box is set again from the object, so it shows the value that was stored.
    CheckDlgButton(IDC_CAD_REFERENZPUNKT, m_pObjekt->GetMarkierung().m_Value != 0);
    CPropertyPage::OnOK();
}
