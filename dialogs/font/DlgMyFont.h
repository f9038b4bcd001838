// CDlgMyFont: the free text of a sheet with its font: face, script, style, underline and
// strikeout, colour, character height in millimetres, angle and, for the height mark, the point
// of reference. It lists every font of the system, each face name drawn in its own face, and shows
// a sample of the chosen font in the chosen colour and angle.
#pragma once

#include "core/RefPointer.h"
#include "dialogs/controls/AngleEdit.h"
#include "dialogs/controls/StringEdit.h"
#include "dialogs/controls/ZahlEdit.h"
#include "dialogs/font/FontComboBox.h"
#include "dialogs/font/FontFields.h"
#include "dialogs/handmade/DlgTamrol.h"
#include "sprache/common/ids/DialogIds.h"
#include "values/Double.h"

class CDlgMyFont : public CDlgTamrol
{
public:
    static constexpr UINT IDD = IDD_MY_FONT;
    static constexpr int kFaces = IDC_FONT_FACE;
    static constexpr int kScripts = IDC_FONT_SCRIPT;
    static constexpr int kStyles = IDC_FONT_STYLE;
    static constexpr int kStrikeout = IDC_FONT_STRIKEOUT;
    static constexpr int kUnderline = IDC_FONT_UNDERLINE;
    static constexpr int kColorButton = IDC_FONT_COLOR;
    static constexpr int kColorField = IDC_FONT_COLOR_FIELD;
    static constexpr int kSample = IDC_FONT_SAMPLE;
    static constexpr int kHeight = IDC_FONT_HEIGHT;
    static constexpr int kAngle = IDC_FONT_ANGLE;
    static constexpr int kText = IDC_FONT_TEXT;
    static constexpr int kReferenceGroup = IDC_FONT_REFERENCE;
    static constexpr int kLeft = IDC_FONT_LEFT;
    static constexpr int kRight = IDC_FONT_RIGHT;
    static constexpr int kType1 = IDC_FONT_TYPE1;
    static constexpr int kType2 = IDC_FONT_TYPE2;
    // The rows of the style list.
    enum EStil
    {
        kStandard,
        kKursiv,
        kFett,
        kFettKursiv
    };

    // The height is in metres; the dialog shows millimetres. A null text starts empty.
    CDlgMyFont(CWnd* pParentWnd, UINT nBefehl, CLogfont* pFont, const String* pText, const Double& hoehe,
               const Winkel& winkel, COLORREF farbe, BOOL bLinks, BOOL bTyp1);

    // The result font: while the dialog is open built from its controls, afterwards the one OK
    // stored; null before OK or without a face.
    CRefPointer<CLogfont> GetLogfont();
    // The height in metres.
    Zahl GetHoehe();
    Winkel GetWinkel();
    String GetText();
    COLORREF GetFarbe() const { return m_Farbe; }
    BOOL IsLinks() const { return m_bLinks; }
    BOOL IsTyp1() const { return m_bTyp1; }

    BOOL OnInitDialog() override;

protected:
    // The system's fonts into the face list; a test gives its own.
    virtual void EnumerateFonts();
    void OnOK() override;
    void OnFaceChanged();
    void OnSampleChanged();
    void OnColor();
    DECLARE_MESSAGE_MAP()

    CFontComboBox m_Faces;

private:
    CRefPointer<CLogfont> BuildLogfont();
    void FillScripts(const CString& fullName);
    void PaintSample();

    UINT m_nBefehl;
    CRefPointer<CLogfont> m_pStartFont;
    CRefPointer<CLogfont> m_pResult;
    COLORREF m_Farbe;
    Zahl m_Millimeter;
    Winkel m_Winkel;
    String m_Text;
    BOOL m_bLinks;
    BOOL m_bTyp1;
    CZahlEdit m_HeightEdit;
    CAngleEdit m_AngleEdit;
    CStringEdit m_TextEdit;
    CFontColorBox m_ColorField{kColorField};
    CFontSample m_Sample{kSample};
};
