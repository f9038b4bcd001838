// The font dialog on the toolkit's font chooser: face, style and size, and with CF_EFFECTS the
// underline, the strike-out and the colour beside it. It starts at the caller's logical font (face,
// weight, italic, underline, strike-out; m_cf.iPointSize in tenths of a point when above 0, else the
// font's height in pixels; a face the system lacks shown as its default face) and colour, and answers the
// chosen ones mapped back onto that font, its character set, precisions, quality and pitch kept.
#pragma once

#include "platform/base/ColorRef.h"
#include "platform/gdi/GdiObject.h"
#include "platform/ui/CommonDialog.h"

constexpr DWORD CF_SCREENFONTS = 0x00000001;
constexpr DWORD CF_INITTOLOGFONTSTRUCT = 0x00000040;
constexpr DWORD CF_EFFECTS = 0x00000100;

struct CHOOSEFONTA
{
    DWORD lStructSize;
    HWND hwndOwner;
    LOGFONT* lpLogFont;
    // Tenths of a point.
    int iPointSize;
    DWORD Flags;
    COLORREF rgbColors;
};
using CHOOSEFONT = CHOOSEFONTA;

class CFontDialog : public CCommonDialog
{
    DECLARE_DYNAMIC(CFontDialog)
public:
    // Without a font the dialog starts at the toolkit's default font.
    explicit CFontDialog(const LOGFONT* lplfInitial = nullptr, DWORD dwFlags = CF_EFFECTS | CF_SCREENFONTS,
                         CWnd* pParentWnd = nullptr);

    // IDOK with the chosen font, or IDCANCEL leaving m_lf and m_cf as they were.
    INT_PTR DoModal() override;
    void GetCurrentFont(LOGFONT* lplf) const { *lplf = m_lf; }
    int GetSize() const { return m_cf.iPointSize; }
    COLORREF GetColor() const { return m_cf.rgbColors; }

    CHOOSEFONT m_cf{};
    LOGFONT m_lf{};
};
