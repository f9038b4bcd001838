/*
 * Fills the storey dialog from its members, checks what was entered and hands it back in the same
 * members. The opener sets the name, the heights and m_TypenAenderbar before the dialog runs, and
 * OnInitDialog reads the last wall and floor types from the ini file. OK goes through Uebernehmen,
 * and the dialog closes only when that returns TRUE. Type fields the template lacks have no
 * window, which is what the code tests instead of the template.
 */
#include "dialogs/groundplan/DlgEtage.h"

#include "dialogs/general/MessageBoxes.h"
#include "dialogs/groundplan/DlgPeBase.h"
#include "dialogs/groundplan/WandtypWahl.h"
#include "platform/base/Exceptions.h"
#include "platform/ui/Controls.h"
#include "sprache/common/ids/GroundPlanIds.h"
#include "values/target/DialogMapper5.h"
#include "values/target/DialogTarget.h"

BEGIN_MESSAGE_MAP(CDlgEtage, CDlgTamrol)
ON_BN_CLICKED(IDC_ETAGE_AUSSEN_WAHL, &CDlgEtage::AussenwandTypWaehlen)
ON_BN_CLICKED(IDC_ETAGE_INNEN_WAHL, &CDlgEtage::InnenwandTypWaehlen)
ON_BN_CLICKED(IDC_ETAGE_BODEN_WAHL, &CDlgEtage::BodenTypWaehlen)
END_MESSAGE_MAP()

namespace
{
// The order is that of the hoehen arrays in OnInitDialog and Uebernehmen. Index 0 must stay the
// lower height, because Uebernehmen accepts a negative level only there.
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
            // Without this field in the template the edit gets no window; WaehleTyp and
            // Uebernehmen later test m_hWnd and do not touch it.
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
        // MFC exceptions are caught as pointers and have to be released with Delete.
        e->Delete();
    }
    return TRUE;
}

void CDlgEtage::WaehleTyp(int nListe, CStringEdit& edit, String& typ)
{
    // An existing storey keeps its wall types.
    if (m_TypenAenderbar.m_Value == 1 && edit.m_hWnd)
        WaehleWandtyp(nListe, this, typ, edit);
}

void CDlgEtage::AussenwandTypWaehlen()
{
    WaehleTyp(kWandtypenAussen, m_AussenTypEdit, m_AussenwandTyp);
}

void CDlgEtage::InnenwandTypWaehlen()
{
    WaehleTyp(kWandtypenInnen, m_InnenTypEdit, m_InnenwandTyp);
}

void CDlgEtage::BodenTypWaehlen()
{
    WaehleTyp(kBodentypen, m_BodenTypEdit, m_BodenTyp);
}

BOOL CDlgEtage::Uebernehmen()
{
    CString name;
    if (CWnd* pName = GetDlgItem(IDC_ETAGE_NAME))
        pName->GetWindowText(name);
    // A disabled name field still returns its text, so an existing storey passes with the name
    // OnInitDialog put in.
    if (name.IsEmpty())
    {
        ShowMessageIds(this, IDS_ETAGE_NAME_FEHLT, IDS_EINGABEFEHLER, MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    // The function is tested before the call because calling an empty std::function throws. An
    // existing storey is not looked up, as it would find its own name.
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
    Double eingaben[4];
    for (int i = 0; i < 4; ++i)
    {
        // The heights are read into copies and stored together after the last check, so a refused
        // third height leaves the first two members as they were. A lower height of -2.5 can pass
        // as a level, while the same number is refused as a wall height.
        eingaben[i] = *hoehen[i];
        ReadEdit(&m_HoehenEdits[i], &eingaben[i]);
        // The lower height is a level; the ceiling's thickness and the wall heights start at 0.
        if (!PruefeHoehe(eingaben[i], i == 0 ? EHoehe::kNiveau : EHoehe::kAbNull, m_HoehenEdits[i]))
            return FALSE;
    }
    for (int i = 0; i < 4; ++i)
        *hoehen[i] = eingaben[i];
    // Written only after all checks, so a refused input is not proposed next time. Unset or empty
    // types leave the stored entry as it is.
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
