/*
 * Puts pictures on the title-block buttons and turns clicks on two of them into commands for the
 * sheet. OnInitDialog binds the buttons once their controls exist; from then on OnCommand handles
 * append and delete itself, and WindowProc filters mouse buttons before the base class sees them.
 * Without a sheet or a block the click or the filter has no effect.
 */
#include "sheets/texts/DlgZKopf.h"

#include "drawings/titleblock/ZKopf.h"
#include "platform/ui/Messages.h"
#include "sheets/ArbeitsBlatt.h"
#include "sprache/common/ids/GraphicsIds.h"

#include <tuple>

CDlgZKopf::CDlgZKopf(CArbeitsBlatt* pBlatt, CZKopfZeichnung* pKopf)
    : CDlgTamrol(IDD, pBlatt), m_pBlatt(pBlatt), m_pKopf(pKopf)
{
}

BOOL CDlgZKopf::OnInitDialog()
{
    CDlgTamrol::OnInitDialog();
    // Each button and its pictures: enabled and disabled.
    constexpr std::array<std::tuple<int, UINT, UINT>, 4> kKnoepfe = {
        {{kAnhaengen, IDB_ZKOPF_ANHAENGEN, 0},
         {kLoeschen, IDB_ZKOPF_LOESCHEN, 0},
         {kVerbinden, IDB_ZKOPF_VERBINDEN, IDB_ZKOPF_VERBINDEN_AUS},
         {kTrennen, IDB_ZKOPF_TRENNEN, IDB_ZKOPF_TRENNEN_AUS}}};
    for (std::size_t i = 0; i < kKnoepfe.size(); ++i)
    {
        const auto [nId, nBild, nBildAus] = kKnoepfe[i];
        // The button must be attached to its control before its pictures can be fitted; a picture
        // id of 0 means there is none for that state. If either step fails, the button keeps its
        // size from the dialog template.
        if (m_Knoepfe[i].SubclassDlgItem(static_cast<UINT>(nId), this) &&
            m_Knoepfe[i].LoadBitmaps(nBild, 0, 0, nBildAus))
            m_Knoepfe[i].SizeToContent();
    }
    for (int nId : {kVerbinden, kTrennen})
        if (CWnd* pKnopf = GetDlgItem(nId))
            pKnopf->EnableWindow(FALSE);
    EnableToolTips();
    return TRUE;
}

BOOL CDlgZKopf::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT nId = LOWORD(wParam);
    if (nId == kAnhaengen || nId == kLoeschen)
    {
        if (m_pBlatt)
            m_pBlatt->OnZKopfBefehl(nId == kAnhaengen ? ID_ZKOPF_ZEILEN_ANHAENGEN : ID_ZKOPF_ZEILE_LOESCHEN);
        // TRUE ends the handling here, so the base class does not see these two ids even when
        // there is no sheet.
        return TRUE;
    }
    return CDlgTamrol::OnCommand(wParam, lParam);
}

LRESULT CDlgZKopf::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
        // Over a cell of the block the button is the block's: the dialog drops it.
        if (m_pKopf && m_pKopf->GetZelleAnPunkt(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}))
            return 0;
        break;
    default:
        break;
    }
    return CDlgTamrol::WindowProc(message, wParam, lParam);
}
