// What the text tests draw with, each installed while it lives: a font table whose first record
// is 3.5 mm high and the others 2.5 mm, and a rasterizer of square characters.
#pragma once

#include "graphics/pens/FontTable.h"
#include "platform/gdi/TextRaster.h"
#include "sprache/common/ids/GraphicsIds.h"

#include <cstdlib>

class CTestSchriften : public CFontTable
{
public:
    CTestSchriften()
    {
        Load([](UINT nId)
             { return nId == IDS_FONT_FIRST ? CString("Normal,3.5 Arial") : CString("Other,2.5 Arial"); });
        m_pVorher = Install(this);
    }
    ~CTestSchriften() { Install(m_pVorher); }
    CFontTable* m_pVorher;
};

// Characters as wide as the font is high, so that the measured width shows which font was used.
class CQuadratSchrift final : public TextRasterizer
{
public:
    CQuadratSchrift() { m_pVorher = Install(this); }
    ~CQuadratSchrift() override { Install(m_pVorher); }
    TextPicture Measure(const LOGFONT& font, const CString& text) const override
    {
        TextPicture bild;
        bild.width = std::abs(static_cast<int>(font.lfHeight)) * text.GetLength();
        bild.height = std::abs(static_cast<int>(font.lfHeight));
        return bild;
    }
    TextRasterizer* m_pVorher;
};
