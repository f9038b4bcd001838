// The texts of every work sheet and the resets of the user's changes: new user texts and height
// marks through the font dialog, new texts through the text input dialog, a text edited, hidden or
// shown again, a text hung on the cursor to be placed anew, and the removal of all user texts, angle
// dimensions and dimensions of the visible areas' drawings.
#pragma once

#include "core/RefPointer.h"
#include "graphics/pens/Logfont.h"
#include "platform/ui/CmdTarget.h"
#include "sprache/common/ids/GraphicsIds.h"
#include "sprache/common/ids/SheetIds.h"

class CArbeitsBlatt;
class CGOText;

// The font dialog's values, given and answered: the command it is opened for (the height mark's
// 20171 shows the point of reference), the font (none: the dialog's first), the text, the height in
// metres, the angle in radians, the colour and the height mark's side and symbol type.
struct SSchriftWahl
{
    UINT nBefehl = 0;
    CRefPointer<CLogfont> pSchrift;
    CString text;
    double dHoehe = 0.0035;
    double dWinkel = 0.0;
    COLORREF farbe = 0;
    BOOL bLinks = TRUE;
    BOOL bTyp1 = TRUE;
};

// The text input dialog's values: the text, its angle in degrees, its text pen and its pen.
struct STextEingabe
{
    CString text;
    double dWinkelGrad = 0.0;
    WORD wSchriftStift = 0;
    WORD wStift = 0;
};

class CBlattTextBefehle : public CCmdTarget
{
public:
    explicit CBlattTextBefehle(CArbeitsBlatt& blatt) : m_Blatt(blatt) {}

    // The removal of a reset without its question.
    static void SetzeZurueck(CArbeitsBlatt& blatt, UINT nId);
    // The text hangs on the cursor as the sheet's hover object until the next left press.
    static void HaengeAnCursor(CArbeitsBlatt& blatt, CGOText& text);

protected:
    // A new text in the active area's drawing, hung on the cursor; nothing without an active area or
    // when the dialog is cancelled.
    BOOL OnNeuerText(UINT nId);
    // On the hover text; nothing when it is no text.
    BOOL OnTextEigenschaft(UINT nId);
    // Asks first; Cancel changes nothing.
    BOOL OnZuruecksetzen(UINT nId);
    DECLARE_MESSAGE_MAP()

private:
    // A user text (pen 9998) in the font dialog, any other in the text input dialog.
    void Bearbeite(CGOText& text);

    CArbeitsBlatt& m_Blatt;
};
