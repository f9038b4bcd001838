#include "dialogs/groundplan/DlgEtage.h"

#include "dialogs/general/DialogFrame.h"
#include "dialogs/general/MessageBoxes.h"
#include "platform/base/Exceptions.h"
#include "platform/ui/Controls.h"
#include "sprache/common/ids/GroundPlanIds.h"
#include "values/target/DialogTarget.h"
#include "values/target/DialogMapper5.h"

BEGIN_MESSAGE_MAP(CDlgEtage, CDlgTamrol)
ON_BN_CLICKED(IDC_ETAGE_AUSSEN_WAHL, &CDlgEtage::AussenwandTypWaehlen)
ON_BN_CLICKED(IDC_ETAGE_INNEN_WAHL, &CDlgEtage::InnenwandTypWaehlen)
ON_BN_CLICKED(IDC_ETAGE_BODEN_WAHL, &CDlgEtage::BodenTypWaehlen)
END_MESSAGE_MAP()

namespace
{
constexpr int kTypListeInnen = 0;
constexpr int kTypListeAussen = 1;
constexpr int kTypListeBoden = 2;
constexpr UINT kHoehenIds[] = {IDC_ETAGE_UNTEN, IDC_ETAGE_DECKE, IDC_ETAGE_WAND, IDC_ETAGE_INNENWAND};
} // namespace

CDlgEtage::CDlgEtage(CWnd* pParentWnd, int nEditModus, BOOL bProjektArt2, NameVorhanden bVorhanden)
    : CDlgTamrol(bProjektArt2 ? IDD_ETAGE_TYP : IDD_ETAGE, pParentWnd), m_nEditModus(nEditModus),
      m_NameVorhanden(std::move(bVorhanden))
{
}

BOOL CDlgEtage::OnInitDialog()
{
    CDlgTamrol::OnInitDialog();
    try
    {
        CWnd* pName = GetDlgItem(IDC_ETAGE_NAME);
        if (pName && !m_Name.GetString().IsEmpty())
            pName->SetWindowText(m_Name.GetString());
        if (pName && m_nEditModus == 1)
            pName->EnableWindow(FALSE);

        const std::pair<String*, const char*> typen[] = {
            {&m_AussenwandTyp, kAussenwandTyp}, {&m_InnenwandTyp, kInnenwandTyp}, {&m_BodenTyp, kBodenTyp}};
        for (const auto& [pTyp, key] : typen)
            pTyp->ReadIni(kSektion, key, nullptr, kLastEntryFile);
        const std::pair<CStringEdit*, std::pair<UINT, String*>> edits[] = {
            {&m_AussenTypEdit, {IDC_ETAGE_AUSSEN_TYP, &m_AussenwandTyp}},
            {&m_InnenTypEdit, {IDC_ETAGE_INNEN_TYP, &m_InnenwandTyp}},
            {&m_BodenTypEdit, {IDC_ETAGE_BODEN_TYP, &m_BodenTyp}}};
        for (const auto& [pEdit, item] : edits)
        {
            if (!GetDlgItem(item.first) || !pEdit->SubclassDlgItem(item.first, this))
                continue;
            pEdit->SetString(item.second->IsUnset() ? CString() : item.second->GetString(), TRUE);
            if (m_TypenAenderbar.m_Value != 1)
                pEdit->SetReadOnly(TRUE);
        }

        Double* hoehen[] = {&m_UntereHoehe, &m_Deckenstaerke, &m_Wandhoehe, &m_Innenwandhoehe};
        for (int i = 0; i < 4; ++i)
            m_HoehenEdits[i].AttachToDlgItem(kHoehenIds[i], this, *hoehen[i], nullptr);
    }
    catch (CException* e)
    {
        // The dialog opens with what was set so far.
        e->ReportError();
        e->Delete();
    }
    return TRUE;
}

bool CDlgEtage::WaehleTyp(int nListe, CStringEdit& edit, String* pTyp)
{
    if (m_TypenAenderbar.m_Value != 1 || !edit.m_hWnd)
        return false;
    const CString name =
        CDialogFrame::Get().WaehleWandtyp(nListe, this, pTyp->IsUnset() ? CString() : pTyp->GetString());
    if (name.IsEmpty())
        return false;
    edit.SetString(name, TRUE);
    edit.SetModified(TRUE);
    return true;
}

void CDlgEtage::AussenwandTypWaehlen()
{
    // The exterior type is taken from its edit on OK.
    WaehleTyp(kTypListeAussen, m_AussenTypEdit, &m_AussenwandTyp);
}

void CDlgEtage::InnenwandTypWaehlen()
{
    if (WaehleTyp(kTypListeInnen, m_InnenTypEdit, &m_InnenwandTyp))
        m_InnenTypEdit.ReadString(&m_InnenwandTyp);
}

void CDlgEtage::BodenTypWaehlen()
{
    if (WaehleTyp(kTypListeBoden, m_BodenTypEdit, &m_BodenTyp))
        m_BodenTypEdit.ReadString(&m_BodenTyp);
}

BOOL CDlgEtage::Uebernehmen()
{
    CString name;
    if (CWnd* pName = GetDlgItem(IDC_ETAGE_NAME))
        pName->GetWindowText(name);
    if (name.IsEmpty())
    {
        ShowMessageIds(this, IDS_ETAGE_NAME_FEHLT, IDS_EINGABEFEHLER, MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    if (m_nEditModus == 0 && m_NameVorhanden && m_NameVorhanden(name))
    {
        ShowMessageIds(this, IDS_ETAGE_NAME_VORHANDEN, IDS_EINGABEFEHLER, MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    m_Name = String(name);

    const std::pair<CStringEdit*, std::pair<String*, const char*>> typen[] = {
        {&m_AussenTypEdit, {&m_AussenwandTyp, kAussenwandTyp}},
        {&m_InnenTypEdit, {&m_InnenwandTyp, kInnenwandTyp}},
        {&m_BodenTypEdit, {&m_BodenTyp, kBodenTyp}}};
    for (const auto& [pEdit, typ] : typen)
        if (pEdit->m_hWnd)
            pEdit->ReadString(typ.first);
    Double* hoehen[] = {&m_UntereHoehe, &m_Deckenstaerke, &m_Wandhoehe, &m_Innenwandhoehe};
    for (int i = 0; i < 4; ++i)
        ReadEdit(&m_HoehenEdits[i], hoehen[i]);
    for (const auto& [pEdit, typ] : typen)
        if (!typ.first->IsUnset() && !typ.first->GetString().IsEmpty())
            typ.first->WriteIni(kSektion, typ.second, kLastEntryFile);
    return TRUE;
}

void CDlgEtage::OnOK()
{
    try
    {
        if (!Uebernehmen())
            return;
    }
    catch (CException* e)
    {
        // A failure is told and the dialog stays open: closing with OK would report success.
        e->ReportError();
        e->Delete();
        return;
    }
    CDlgTamrol::OnOK();
}
