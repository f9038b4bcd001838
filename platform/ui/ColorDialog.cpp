/*
 * Carries a CHOOSECOLOR into wxColourData, runs the toolkit's chooser and copies the answer back.
 * m_cc and the custom colours are written after OK alone, so cancelling changes neither.
 */
#include "platform/ui/ColorDialog.h"

#include "platform/ui/WxBridge.h"

#include <wx/colordlg.h>

IMPLEMENT_DYNAMIC(CColorDialog, CCommonDialog)

namespace
{
// The length of m_customColors; a caller's own array in lpCustColors must be as long.
constexpr int kCustomColors = 16;
} // namespace

CColorDialog::CColorDialog(COLORREF clrInit, DWORD dwFlags, CWnd* pParentWnd) : CCommonDialog(pParentWnd)
{
    m_cc.lStructSize = sizeof(m_cc);
    m_cc.rgbResult = clrInit;
    m_cc.lpCustColors = m_customColors;
    // A start colour of 0 sets no flag, but DoModal() falls back to black then, which is the same
    // colour.
    m_cc.Flags = dwFlags | (clrInit != 0 ? CC_RGBINIT : 0);
}

INT_PTR CColorDialog::DoModal()
{
    if (!TamToolkitReady())
        return IDCANCEL;
    wxColourData data;
    data.SetChooseFull((m_cc.Flags & CC_FULLOPEN) != 0);
    data.SetColour(TamToWxColour((m_cc.Flags & CC_RGBINIT) ? m_cc.rgbResult : RGB(0, 0, 0)));
    if (m_cc.lpCustColors)
        for (int i = 0; i < kCustomColors; ++i)
            data.SetCustomColour(i, TamToWxColour(m_cc.lpCustColors[i]));

    wxColourDialog chooser(TamWxWindow(m_pParentWnd), &data);
    if (chooser.ShowModal() != wxID_OK)
        return IDCANCEL;
    const wxColourData& result = chooser.GetColourData();
    m_cc.rgbResult = TamFromWxColour(result.GetColour());
    if (m_cc.lpCustColors)
        for (int i = 0; i < kCustomColors; ++i)
            if (result.GetCustomColour(i).IsOk())
                m_cc.lpCustColors[i] = TamFromWxColour(result.GetCustomColour(i));
    return IDOK;
}
