// The two fields of the font choice that show what is chosen: CFontColorBox fills its control with
// the chosen colour, CFontSample writes a sample line in the chosen font, colour and angle. Both
// draw into a picture control of the dialog, which keeps what was drawn until the next drawing.
#pragma once

#include "platform/base/ColorRef.h"
#include "platform/base/String.h"

class CLogfont;
class CWnd;

class CFontColorBox
{
public:
    explicit CFontColorBox(int nControlId) : m_nControlId(nControlId) {}
    void Paint(CWnd& dialog, COLORREF farbe) const;

private:
    int m_nControlId;
};

class CFontSample
{
public:
    static constexpr const char* kText = "Kormo Systemhaus";
    // The sample's height in pixels, whatever the font's own.
    static constexpr int kHeight = -18;

    explicit CFontSample(int nControlId) : m_nControlId(nControlId) {}
    // Nothing but the background without a font.
    void Paint(CWnd& dialog, const CLogfont* pFont, COLORREF farbe) const;

private:
    int m_nControlId;
};
