#include "sheets/texts/DlgZKopf.h"

#include "drawings/titleblock/ZKopf.h"
#include "platform/ui/Messages.h"
#include "sheets/ArbeitsBlatt.h"

#include <utility>

CDlgZKopf::CDlgZKopf(CArbeitsBlatt* pBlatt, CZKopfZeichnung* pKopf)
    : CDlgTamrol(IDD, pBlatt), m_pBlatt(pBlatt), m_pKopf(pKopf)
{
}

BOOL CDlgZKopf::OnInitDialog()
{
    CDlgTamrol::OnInitDialog();
    constexpr std::array<std::pair<int, UINT>, 4> kKnoepfe = {{{kAnhaengen, kBildAnhaengen},
                                                               {kLoeschen, kBildLoeschen},
                                                               {kVerbinden, kBildVerbinden},
                                                               {kTrennen, kBildTrennen}}};
    for (std::size_t i = 0; i < kKnoepfe.size(); ++i)
        if (m_Knoepfe[i].SubclassDlgItem(static_cast<UINT>(kKnoepfe[i].first), this) &&
            m_Knoepfe[i].LoadBitmaps(kKnoepfe[i].second))
            m_Knoepfe[i].SizeToContent();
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
            m_pBlatt->OnZKopfBefehl(nId == kAnhaengen ? kZeilenAnhaengen : kZeileLoeschen);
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
