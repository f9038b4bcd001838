/*
 * Moves values between the controls of a settings page and the members bound to them. The derived
 * constructors fill one list per kind of control. Radio buttons and check boxes then go through
 * DoDataExchange in both directions, while edit boxes are filled by ZeigeFelder and read back in
 * OnKillActive. OnApply copies nothing, since the page has been left by then.
 */
#include "cnc/settings/MaschinenSeite.h"

#include "platform/ui/DataExchange.h"
#include "sprache/common/ids/SettingsIds.h"
#include "values/text/LanguageStrings.h"

namespace
{
// Angles are shown with three decimals.
constexpr int kWinkelStellen = 3;
} // namespace

void CMaschinenSeite::BindeRadio(int nId, int& nWert)
{
    m_Radios.emplace_back(nId, &nWert);
}

void CMaschinenSeite::BindeCheck(int nId, int& nWert)
{
    m_Checks.emplace_back(nId, &nWert);
}

void CMaschinenSeite::BindeOrdner(int nId, CString& strWert)
{
    m_Ordner.push_back({nId, &strWert});
}

void CMaschinenSeite::BindeLaenge(int nId, double& dWert)
{
    m_Laengen.push_back({nId, &dWert});
}

void CMaschinenSeite::BindeNummer(int nId, int& nWert)
{
    m_Nummern.push_back({nId, &nWert});
}

void CMaschinenSeite::BindeWinkel(int nId, Zahl& wert)
{
    m_Winkel.push_back({nId, &wert});
}

void CMaschinenSeite::VerbergeKnopf(int nId)
{
    if (CWnd* pKnopf = GetDlgItem(nId))
    {
        pKnopf->ShowWindow(SW_HIDE);
        // Disabled as well as hidden, so that the keyboard cannot reach it either.
        pKnopf->EnableWindow(FALSE);
    }
}

void CMaschinenSeite::DoDataExchange(CDataExchange* pDX)
{
    CPropTamrol::DoDataExchange(pDX);
    for (const auto& [nId, pWert] : m_Radios)
    {
        // A value no button stands for stays as the file has it.
        int nIndex = *pWert;
        // With three buttons a stored 7 checks none of them; saving then yields -1, which is not
        // copied, and the 7 survives.
        DDX_Radio(pDX, nId, nIndex);
        if (nIndex >= 0)
            *pWert = nIndex;
    }
    for (const auto& [nId, pWert] : m_Checks)
        DDX_Check(pDX, nId, *pWert);
    for (const SBit& bit : m_Bits)
    {
        // nBit is a bit number, not a mask. For bit 2 and a word of 3, checking the box gives 7
        // and clearing it gives 3 again.
        int nGesetzt = static_cast<int>((*bit.pBits >> bit.nBit) & 1u);
        DDX_Check(pDX, bit.nId, nGesetzt);
        if (pDX->m_bSaveAndValidate)
            *bit.pBits = nGesetzt ? *bit.pBits | (1u << bit.nBit) : *bit.pBits & ~(1u << bit.nBit);
    }
}

void CMaschinenSeite::ZeigeFelder()
{
    for (auto& feld : m_Ordner)
    {
        // This runs at each showing of the page, but a window may be subclassed only once.
        if (!feld.pEdit->m_hWnd)
            feld.pEdit->SubclassDlgItem(static_cast<UINT>(feld.nId), this);
        feld.pEdit->SetUnset(FALSE);
        feld.pEdit->SetString(*feld.pWert, TRUE);
    }
    for (auto& feld : m_Laengen)
        BindNumberEdit(feld.nId, *feld.pEdit, *feld.pWert);
    for (auto& feld : m_Nummern)
        feld.pEdit->AttachToDlgItem(static_cast<UINT>(feld.nId), this, Int(*feld.pWert), nullptr);
    for (auto& feld : m_Winkel)
    {
        Zahl wert = *feld.pWert;
        // The status is set on a copy, so that showing an angle does not mark the object's own
        // value as entered.
        wert.m_Status = CBasisWert::kEntered;
        feld.pEdit->AttachToDlgItem(static_cast<UINT>(feld.nId), this, wert, kWinkelStellen, nullptr);
    }
    m_bFelderGebunden = true;
}

BOOL CMaschinenSeite::OnInitDialog()
{
    CPropTamrol::OnInitDialog();
    ZeigeFelder();
    return TRUE;
}

BOOL CMaschinenSeite::OnSetActive()
{
    CPropTamrol::OnSetActive();
    if (m_bFelderGebunden)
        ZeigeFelder();
    return TRUE;
}

BOOL CMaschinenSeite::OnKillActive()
{
    // The number fields are checked before anything is copied; a bad one leaves the whole object
    // unchanged.
    if (!CheckNumberFieldsOf(*this) || !CPropTamrol::OnKillActive())
        return FALSE;
    for (auto& feld : m_Ordner)
        *feld.pWert = GetItemText(feld.nId);
    for (auto& feld : m_Laengen)
        *feld.pWert = GetNumberFromEdit(*feld.pEdit);
    for (auto& feld : m_Nummern)
        *feld.pWert = GetIntFromEdit(*feld.pEdit);
    for (auto& feld : m_Winkel)
        feld.pEdit->GetWert(feld.pWert);
    SetModified(TRUE);
    return TRUE;
}

BOOL CMaschinenSeite::OnApply()
{
    // The write function returns nothing, so its outcome is looked up in m_Datei afterwards.
    m_Schreibe();
    return MeldeEinstellungsFehler(m_Datei, LoadLanguageString(IDS_EINSTELLUNGEN_ALLGEMEIN));
}
