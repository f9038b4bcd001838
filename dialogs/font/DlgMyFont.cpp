/*
 * Runs the font dialog: OnInitDialog collects the system's fonts, fills the lists and fields and
 * paints the sample. A new face refills the script list through FillScripts; the other changes
 * that touch the font or its colour lead to PaintSample. BuildLogfont is the one place where the
 * controls become a font, used by the sample, by GetLogfont while the window exists and by OnOK,
 * which stores the result in m_pResult for the time after. Several steps run before all the
 * controls are attached, so the helpers test for a window or a null pointer first.
 */
#include "dialogs/font/DlgMyFont.h"

#include "platform/base/MessageBox.h"
#include "platform/ui/ColorDialog.h"
#include "platform/ui/FontEnumeration.h"
#include "sprache/common/ids/CommandIds.h"

#include <cmath>
#include <numbers>

// The angle counts when its field loses the focus, not at each key. The face has its own handler
// because the scripts depend on it.
BEGIN_MESSAGE_MAP(CDlgMyFont, CDlgTamrol)
ON_CBN_SELCHANGE(CDlgMyFont::kFaces, &CDlgMyFont::OnFaceChanged)
ON_CBN_SELCHANGE(CDlgMyFont::kScripts, &CDlgMyFont::OnSampleChanged)
ON_CBN_SELCHANGE(CDlgMyFont::kStyles, &CDlgMyFont::OnSampleChanged)
ON_BN_CLICKED(CDlgMyFont::kStrikeout, &CDlgMyFont::OnSampleChanged)
ON_BN_CLICKED(CDlgMyFont::kUnderline, &CDlgMyFont::OnSampleChanged)
ON_EN_KILLFOCUS(CDlgMyFont::kAngle, &CDlgMyFont::OnSampleChanged)
ON_BN_CLICKED(CDlgMyFont::kColorButton, &CDlgMyFont::OnColor)
END_MESSAGE_MAP()

namespace
{
// Limits in millimetres, the unit of m_Millimeter, not in the metres the caller uses.
constexpr double kMinMillimeter = 3.5;
constexpr double kMaxMillimeter = 100.0;
constexpr int kMillimeterDecimals = 2;
constexpr double kMillimeterPerMetre = 1000.0;

// Null both when the control is missing and when it is no combo box, so callers test the result.
CComboBox* Combo(const CWnd& dialog, int nId)
{
    return dynamic_cast<CComboBox*>(dialog.GetDlgItem(nId));
}
} // namespace

// A height of 0.005 m is held as 5 mm. m_pResult stays null until OnOK fills it.
CDlgMyFont::CDlgMyFont(CWnd* pParentWnd, UINT nBefehl, CLogfont* pFont, const String* pText,
                       const Double& hoehe, const Winkel& winkel, COLORREF farbe, BOOL bLinks, BOOL bTyp1)
    : CDlgTamrol(IDD, pParentWnd), m_nBefehl(nBefehl), m_pStartFont(pFont), m_Farbe(farbe),
      m_Millimeter(hoehe.m_Value * kMillimeterPerMetre), m_Winkel(winkel), m_bLinks(bLinks), m_bTyp1(bTyp1)
{
    if (pText)
        m_Text = *pText;
}

void CDlgMyFont::EnumerateFonts()
{
    // DEFAULT_CHARSET with no face name makes the system report all faces in all their character
    // sets, so one face can arrive several times, once for each script.
    LOGFONT every{};
    every.lfCharSet = DEFAULT_CHARSET;
    EnumFontFamiliesEx(every, [this](const ENUMLOGFONTEX& font) { m_Faces.AddFont(font); });
}

BOOL CDlgMyFont::OnInitDialog()
{
    CDlgTamrol::OnInitDialog();
    m_Faces.SubclassDlgItem(kFaces, this);
    m_Faces.SetFarbe(m_Farbe);
    EnumerateFonts();
    m_Faces.ShowFaces();
    // Without a face there is no row to select, and GetFace below would give null.
    if (m_Faces.GetFaceCount() > 0)
    {
        const int nStart = m_pStartFont ? m_Faces.FindFace(*m_pStartFont) : -1;
        // A start font that is not in the list leaves the first row selected, and its underline
        // and strikeout are not taken over.
        m_Faces.SetCurSel(nStart >= 0 ? nStart : 0);
        if (nStart >= 0)
        {
            SetCheck(kUnderline, m_pStartFont->IsUnderline() ? BST_CHECKED : BST_UNCHECKED);
            SetCheck(kStrikeout, m_pStartFont->IsStrikeOut() ? BST_CHECKED : BST_UNCHECKED);
        }
        // SetCurSel sends no selection message, so OnFaceChanged does not run and the scripts are
        // filled by hand.
        FillScripts(m_Faces.GetFace(m_Faces.GetCurSel())->GetFullName());
    }
    if (CComboBox* pStyles = Combo(*this, kStyles))
        pStyles->SetCurSel(kStandard);
    AddZahlControl(kHeight, &m_HeightEdit, &m_Millimeter, Zahl(kMinMillimeter), Zahl(kMaxMillimeter),
                   kMillimeterDecimals);
    // One full turn either way, in radians.
    AddWinkelControl(kAngle, &m_AngleEdit, &m_Winkel, Winkel(-2.0 * std::numbers::pi),
                     Winkel(2.0 * std::numbers::pi));
    AddStrControl(kText, &m_TextEdit, &m_Text, 1, -1);
    // The height mark's text is the only one with a "Point of reference".
    const bool bBezugspunkt = m_nBefehl == ID_BLATT_HOEHENKOTE;
    CheckRadioButton(kLeft, kRight, m_bLinks ? kLeft : kRight);
    CheckRadioButton(kType1, kType2, m_bTyp1 ? kType1 : kType2);
    for (const int nId : {kReferenceGroup, kLeft, kRight, kType1, kType2})
        EnableItem(nId, bBezugspunkt);
    m_ColorField.Paint(*this, m_Farbe);
    // FillScripts has already painted once, but before the style was set and the angle field
    // attached.
    PaintSample();
    return TRUE;
}

// Rebuilds the script list for one face and selects its first script. The sample is painted
// directly, as selecting from code sends no message.
void CDlgMyFont::FillScripts(const CString& fullName)
{
    if (CComboBox* pScripts = Combo(*this, kScripts))
    {
        pScripts->ResetContent();
        for (const CString& script : m_Faces.GetScripts(fullName))
            pScripts->AddString(script);
        pScripts->SetCurSel(0);
    }
    PaintSample();
}

void CDlgMyFont::OnFaceChanged()
{
    if (const CLogfont* pFace = m_Faces.GetFace(m_Faces.GetCurSel()))
        FillScripts(pFace->GetFullName());
}

void CDlgMyFont::OnSampleChanged()
{
    PaintSample();
}

void CDlgMyFont::PaintSample()
{
    // The reference from BuildLogfont lives until Paint has returned, so the new font lasts as
    // long as the drawing needs it.
    m_Sample.Paint(*this, m_hWnd ? BuildLogfont() : m_pResult, m_Farbe);
}

void CDlgMyFont::OnColor()
{
    CColorDialog dialog(0, 0, this);
    if (dialog.DoModal() != IDOK)
        return;
    // The colour shows in three places, the names in the face list, the colour field and the
    // sample, and each has to be redrawn.
    m_Farbe = dialog.GetColor();
    m_Faces.SetFarbe(m_Farbe);
    m_Faces.Invalidate();
    m_ColorField.Paint(*this, m_Farbe);
    PaintSample();
}

// Looks up the font of the selected face and script and puts style, underline, strikeout and angle
// on a copy. Null without a selected face.
CRefPointer<CLogfont> CDlgMyFont::BuildLogfont()
{
    const CLogfont* pFace = m_Faces.m_hWnd ? m_Faces.GetFace(m_Faces.GetCurSel()) : nullptr;
    if (!pFace)
        return nullptr;
    CString script;
    if (const CComboBox* pScripts = Combo(*this, kScripts); pScripts && pScripts->GetCurSel() >= 0)
        pScripts->GetLBText(pScripts->GetCurSel(), script);
    const CLogfont* pFound = m_Faces.FindFont(pFace->GetFullName(), script);
    // With no font for this script the row's own font is copied, and the settings below are not
    // applied.
    if (!pFound)
        return new CLogfont(*pFace);
    // FindFont gives the object the face list itself holds; changing it instead of a copy would
    // alter the list for later choices.
    CRefPointer<CLogfont> pResult = new CLogfont(*pFound);
    const CComboBox* pStyles = Combo(*this, kStyles);
    const int nStil = pStyles ? pStyles->GetCurSel() : kStandard;
    pResult->SetUnderline(IsChecked(kUnderline) ? 1 : 0);
    pResult->SetStrikeOut(IsChecked(kStrikeout) ? 1 : 0);
    pResult->SetItalic(nStil == kKursiv || nStil == kFettKursiv ? 1 : 0);
    // A style list without a selection gives -1, which matches no style and ends as upright and
    // normal weight.
    pResult->SetWeight(nStil == kFett || nStil == kFettKursiv ? FW_BOLD : FW_NORMAL);
    // Tenths of a degree, cut towards zero.
    Winkel winkel = m_Winkel;
    // Until the field is attached in OnInitDialog, the angle handed to the constructor counts.
    if (m_AngleEdit.m_hWnd)
        m_AngleEdit.GetWert(&winkel);
    // 0.5 radians are 28.647 degrees, so 286 tenths; -0.5 gives -286.
    pResult->SetEscapement(static_cast<LONG>(std::trunc(winkel.m_Value * 180.0 / std::numbers::pi * 10.0)));
    return pResult;
}

CRefPointer<CLogfont> CDlgMyFont::GetLogfont()
{
    return m_hWnd ? BuildLogfont() : m_pResult;
}

Zahl CDlgMyFont::GetHoehe()
{
    // Without the field's window the last value read, or the constructor's, is used. 3.5 mm come
    // back as 0.0035 m.
    if (m_HeightEdit.m_hWnd)
        m_HeightEdit.GetWert(&m_Millimeter);
    return Zahl(m_Millimeter.m_Value / kMillimeterPerMetre);
}

Winkel CDlgMyFont::GetWinkel()
{
    if (m_AngleEdit.m_hWnd)
        m_AngleEdit.GetWert(&m_Winkel);
    return m_Winkel;
}

String CDlgMyFont::GetText()
{
    if (m_TextEdit.m_hWnd)
        m_TextEdit.GetString(&m_Text);
    return m_Text;
}

void CDlgMyFont::OnOK()
{
    m_bLinks = IsChecked(kLeft);
    m_bTyp1 = IsChecked(kType1);
    // A field that fails the check keeps the dialog open and m_pResult unchanged.
    if (!CheckControlItems(TRUE))
        return;
    // Built while the controls still exist, since GetLogfont relies on m_pResult once the window
    // is gone.
    m_pResult = BuildLogfont();
    EndDialog(IDOK);
}
