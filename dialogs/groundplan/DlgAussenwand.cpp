#include "dialogs/groundplan/DlgAussenwand.h"

#include "dialogs/general/DialogItems.h"
#include "dialogs/groundplan/WandtypWahl.h"
#include "model/groundplan/GrundrissGrenzen.h"
#include "model/layers/Schichten.h"
#include "sprache/common/ids/GroundPlanIds.h"
#include "values/target/DialogMapper5.h"
#include "values/target/DialogTarget.h"

BEGIN_MESSAGE_MAP(CDlgAussenwandNeu, CDlgPeBase)
ON_BN_CLICKED(IDC_PE_WANDTYP_WAHL, &CDlgAussenwandNeu::WandtypWaehlen)
ON_BN_CLICKED(IDC_PE_LETZTE, &CDlgAussenwandNeu::LetzteWandGeaendert)
END_MESSAGE_MAP()

UINT AussenwandVorlage(BOOL bProjektArt2, BOOL bWandblattDachgrund)
{
    return bProjektArt2 && !bWandblattDachgrund ? IDD_PE_AUSSENWAND_TYP : IDD_PE_AUSSENWAND;
}

CDlgAussenwandNeu::CDlgAussenwandNeu(UINT nIDTemplate, CWnd* pParentWnd, CPunkt* pPunkt, const CPunkt* pReferenzpunkt,
                                     const CPunkt* pStartpunkt, const CKante* pVorherigeKante, int* pBezugssystem,
                                     int* pKoordinatenart, int* pWinkelmodus, Int* pLetzteWand,
                                     CSchichten* pSchichten)
    : CDlgPeBase(nIDTemplate, pParentWnd, pPunkt, nullptr, pReferenzpunkt, pStartpunkt, pVorherigeKante,
                 pBezugssystem, pKoordinatenart, pWinkelmodus),
      m_pLetzteWand(pLetzteWand), m_pSchichten(pSchichten)
{
    if (m_pSchichten)
        m_Wandtyp = m_pSchichten->m_Name;
}

BOOL CDlgAussenwandNeu::OnInitDialog()
{
    CDlgPeBase::OnInitDialog();
    // The exterior walls and floor edges are never placed from a reference point.
    EnableDlgItem(this, IDC_PE_BEZUG_REFERENZ, FALSE);

    if (m_nTemplate != IDD_PE_BODEN && m_pSchichten && GetDlgItem(IDC_PE_BREITE))
    {
        m_Breite = m_pSchichten->GetStaerke(0);
        AddDblControl(IDC_PE_BREITE, &m_BreiteEdit, &m_Breite, Double(0.0),
                      Double(GrundrissGrenzen::kGroessteWandstaerke));
    }
    if (m_nTemplate == IDD_PE_AUSSENWAND_TYP)
    {
        if (m_pSchichten)
            m_Wandtyp = m_pSchichten->m_Name;
        m_Wandtyp.ReadIni(kLetzteEingabeSektion, kAussenwandTypSchluessel, nullptr, kLastEntryFile);
        m_WandtypEdit.SubclassDlgItem(IDC_PE_WANDTYP, this);
        m_WandtypEdit.SetString(m_Wandtyp.IsUnset() ? CString() : m_Wandtyp.GetString(), TRUE);
    }
    m_LetzteCheck.AttachToDlgItem(IDC_PE_LETZTE, this);
    m_LetzteCheck.SetCheck(m_pLetzteWand && m_pLetzteWand->m_Value == 1 ? 1 : 0);
    if (m_pLetzteWand && m_pLetzteWand->m_Value == 1)
        LetzteWandGeaendert();
    return FALSE;
}

void CDlgAussenwandNeu::WandtypWaehlen()
{
    WaehleWandtyp(kWandtypenAussen, this, m_Wandtyp, m_WandtypEdit);
}

void CDlgAussenwandNeu::LetzteWandGeaendert()
{
    static constexpr int kKoordinaten[] = {IDC_PE_KARTESISCH, IDC_PE_POLAR};
    int nLetzte = 0;
    m_LetzteCheck.GetCheck(&nLetzte);
    if (nLetzte)
    {
        // The wall closes the polygon at the reference point: show where it ends.
        if (m_pReferenzpunkt)
        {
            m_DxEdit.SetWert(Double(m_pReferenzpunkt->x), TRUE);
            m_DyEdit.SetWert(Double(m_pReferenzpunkt->y), TRUE);
        }
        m_DxEdit.EnableEdit(FALSE);
        m_DyEdit.EnableEdit(FALSE);
        m_LaengeEdit.EnableEdit(FALSE);
        m_WinkelEdit.EnableEdit(FALSE);
        for (int nId : kKoordinaten)
            EnableDlgItem(this, nId, FALSE);
        return;
    }
    for (int nId : kKoordinaten)
        EnableDlgItem(this, nId, TRUE);
    if (*m_pKoordinatenart == 1)
        ZeigePolar();
    else
        ZeigeKartesisch();
    ZeigePunkt();
}

bool CDlgAussenwandNeu::PruefeEingaben()
{
    return CheckControlItems(TRUE) && PruefeSeite() && CDlgPeBase::PruefeEingaben();
}

bool CDlgAussenwandNeu::PruefeSeite()
{
    int nLetzte = 0;
    m_LetzteCheck.GetCheck(&nLetzte);
    // The last wall ends at the closing corner, whatever the fields hold.
    if (nLetzte || !m_pPunkt)
        return true;
    if (*m_pKoordinatenart == 1)
    {
        Double laenge;
        m_LaengeEdit.GetWert(&laenge);
        const bool bVomStart = Bezugspunkt() && Bezugspunkt() == m_pStartpunkt;
        if (bVomStart ? !GrundrissGrenzen::IsSeitenlaenge(laenge.m_Value) : laenge.m_Value < 0.0)
            return VerweigereEingabe(this, IDS_WANDLAENGE_AUSSER_GRENZEN, m_LaengeEdit);
    }
    if (m_pStartpunkt && EingegebenerPunkt() == *m_pStartpunkt)
        return VerweigereEingabe(this, IDS_GRUNDRISS_SEITE_OHNE_LAENGE,
                                 *m_pKoordinatenart == 1 ? static_cast<CWnd&>(m_LaengeEdit) : m_DxEdit);
    return true;
}

void CDlgAussenwandNeu::OnOK()
{
    if (!PruefeEingaben())
        return;
    if (m_pSchichten && m_BreiteEdit.m_hWnd)
        m_pSchichten->SetStaerke(0, m_Breite.m_Value);
    if (m_nTemplate == IDD_PE_AUSSENWAND_TYP)
    {
        m_WandtypEdit.ReadString(&m_Wandtyp);
        if (m_pSchichten && (IstNeu() || m_Wandtyp.m_Changed || m_WandtypEdit.IsModified()))
            m_pSchichten->SetWandtyp(m_Wandtyp.GetString());
    }
    if (m_pLetzteWand)
    {
        int nLetzte = 0;
        m_LetzteCheck.GetCheck(&nLetzte);
        *m_pLetzteWand = Int(nLetzte ? 1 : 0);
        m_pLetzteWand->m_Changed = m_LetzteCheck.IsChanged() != 0;
    }
    CDlgPeBase::OnOK();
}
