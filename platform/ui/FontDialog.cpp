/*
 * Lets the user pick a font in a small dialog built from toolkit controls, and carries the result
 * in the framework's structures. The constructor fills m_cf and m_lf; DoModal turns them into a
 * toolkit font, shows the dialog and, on OK alone, writes the choice back into both. What m_cf
 * holds when DoModal starts decides the starting font and whether underline, strikeout and colour
 * are offered.
 */
#include "platform/ui/FontDialog.h"

#include "platform/ui/FrameworkStrings.h"
#include "platform/ui/ToolkitText.h"
#include "platform/ui/WxBridge.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/clrpicker.h>
#include <wx/dialog.h>
#include <wx/fontenum.h>
#include <wx/fontpicker.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <cmath>
#include <cstring>

IMPLEMENT_DYNAMIC(CFontDialog, CCommonDialog)

namespace
{
// The screen's points to pixels, as the stored fonts reckon them.
constexpr double kPixelJePunkt = 96.0 / 72.0;
} // namespace

// The caller's font is copied into m_lf, and lpLogFont points at that copy, so DoModal's result
// lands there and the caller's own structure stays as it was.
CFontDialog::CFontDialog(const LOGFONT* lplfInitial, DWORD dwFlags, CWnd* pParentWnd)
    : CCommonDialog(pParentWnd)
{
    m_cf.lStructSize = sizeof(m_cf);
    m_cf.lpLogFont = &m_lf;
    m_cf.Flags = dwFlags | (lplfInitial ? CF_INITTOLOGFONTSTRUCT : 0);
    if (lplfInitial)
        m_lf = *lplfInitial;
}

// Every return of IDCANCEL comes before the first write to m_cf or m_lf, so a cancelled dialog
// leaves both unchanged.
INT_PTR CFontDialog::DoModal()
{
    if (!TamToolkitReady())
        return IDCANCEL;
    wxFont start = (m_cf.Flags & CF_INITTOLOGFONTSTRUCT) ? TamToolkitFont(m_lf) : *wxNORMAL_FONT;
    // A point size, in tenths, takes precedence over the height in m_lf, which is whole pixels: 10
    // points are stored as height -13, which alone would come back as 9.75 points.
    if ((m_cf.Flags & CF_INITTOLOGFONTSTRUCT) && m_cf.iPointSize > 0)
        start.SetFractionalPointSize(m_cf.iPointSize / 10.0);
    // A face this system lacks would leave the chooser without a font to show.
    if (!wxFontEnumerator::IsValidFacename(start.GetFaceName()))
        start.SetFaceName(wxNORMAL_FONT->GetFaceName());
    const bool bEffekte = (m_cf.Flags & CF_EFFECTS) != 0;

    wxDialog dialog(TamWxWindow(m_pParentWnd), wxID_ANY,
                    TamToWx(AfxLoadFrameworkString(AFX_IDS_FONT, "Font")));
    auto* pSpalte = new wxBoxSizer(wxVERTICAL);
    auto* pSchrift =
        new wxFontPickerCtrl(&dialog, wxID_ANY, start, wxDefaultPosition, wxDefaultSize,
                             wxFNTP_FONTDESC_AS_LABEL | wxFNTP_USEFONT_FOR_LABEL, wxDefaultValidator, "font");
    pSpalte->Add(pSchrift, wxSizerFlags().Expand().Border());
    wxCheckBox* pUnterstrichen = nullptr;
    wxCheckBox* pDurchgestrichen = nullptr;
    wxColourPickerCtrl* pFarbe = nullptr;
    // Without CF_EFFECTS the three pointers stay null, so the code after OK tests the same flag
    // before it reads them.
    if (bEffekte)
    {
        pUnterstrichen = new wxCheckBox(&dialog, wxID_ANY,
                                        TamToWx(AfxLoadFrameworkString(AFX_IDS_FONT_UNDERLINE, "Underline")),
                                        wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "underline");
        pUnterstrichen->SetValue(m_lf.lfUnderline != 0);
        pDurchgestrichen = new wxCheckBox(
            &dialog, wxID_ANY, TamToWx(AfxLoadFrameworkString(AFX_IDS_FONT_STRIKEOUT, "Strikeout")),
            wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "strikeout");
        pDurchgestrichen->SetValue(m_lf.lfStrikeOut != 0);
        auto* pFarbZeile = new wxBoxSizer(wxHORIZONTAL);
        pFarbZeile->Add(new wxStaticText(&dialog, wxID_ANY,
                                         TamToWx(AfxLoadFrameworkString(AFX_IDS_FONT_COLOR, "Colour:"))),
                        wxSizerFlags().CentreVertical().Border(wxRIGHT));
        pFarbe = new wxColourPickerCtrl(&dialog, wxID_ANY, TamToWxColour(m_cf.rgbColors), wxDefaultPosition,
                                        wxDefaultSize, wxCLRP_DEFAULT_STYLE, wxDefaultValidator, "colour");
        pFarbZeile->Add(pFarbe);
        pSpalte->Add(pUnterstrichen, wxSizerFlags().Border(wxLEFT | wxRIGHT | wxTOP));
        pSpalte->Add(pDurchgestrichen, wxSizerFlags().Border(wxLEFT | wxRIGHT | wxTOP));
        pSpalte->Add(pFarbZeile, wxSizerFlags().Border());
    }
    // The buttons in the language of the program, not the toolkit's.
    auto* pKnoepfe = new wxStdDialogButtonSizer;
    pKnoepfe->AddButton(new wxButton(&dialog, wxID_OK, TamToWx(AfxLoadFrameworkString(AFX_IDS_PS_OK, "OK"))));
    pKnoepfe->AddButton(
        new wxButton(&dialog, wxID_CANCEL, TamToWx(AfxLoadFrameworkString(AFX_IDS_PS_CANCEL, "Cancel"))));
    // Realize puts the added buttons into the platform's order, so it has to follow the AddButton
    // calls.
    pKnoepfe->Realize();
    pSpalte->Add(pKnoepfe, wxSizerFlags().Expand().Border());
    dialog.SetSizerAndFit(pSpalte);
    dialog.CentreOnParent();
    if (dialog.ShowModal() != wxID_OK)
        return IDCANCEL;

    const wxFont gewaehlt = pSchrift->GetSelectedFont();
    const double dPunkte = gewaehlt.GetFractionalPointSize();
    m_cf.iPointSize = static_cast<int>(std::lround(dPunkte * 10.0));
    // Negative because a LOGFONT height below zero means character height without internal
    // leading: 12 points give 12 * 96 / 72 = 16, stored as -16.
    m_lf.lfHeight = -static_cast<LONG>(std::lround(dPunkte * kPixelJePunkt));
    // Zero lets the width follow from the height, so a width from the initial font can't distort
    // the new one.
    m_lf.lfWidth = 0;
    m_lf.lfWeight = static_cast<LONG>(gewaehlt.GetNumericWeight());
    // A slanted style counts as italic too, as LOGFONT has just the one flag.
    m_lf.lfItalic = gewaehlt.GetStyle() == wxFONTSTYLE_NORMAL ? 0 : 1;
    if (bEffekte)
    {
        m_lf.lfUnderline = pUnterstrichen->GetValue() ? 1 : 0;
        m_lf.lfStrikeOut = pDurchgestrichen->GetValue() ? 1 : 0;
        m_cf.rgbColors = TamFromWxColour(pFarbe->GetColour());
    }
    const CString strName = TamFromWx(gewaehlt.GetFaceName());
    // Clearing first and copying at most LF_FACESIZE - 1 characters keeps the name NUL-terminated,
    // since strncpy adds no terminator to a name it cuts.
    std::memset(m_lf.lfFaceName, 0, sizeof(m_lf.lfFaceName));
    std::strncpy(m_lf.lfFaceName, strName, LF_FACESIZE - 1);
    return IDOK;
}
