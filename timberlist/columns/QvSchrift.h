// CQvSchrift: a font of the timber list (a column's, or a part of the printed list): the logical font,
// its size in tenths of a point and its colour, as the profile keeps them in one text: "height,
// width,escapement,orientation,weight,italic,underline,strike-out,character set,output precision,
// clip precision,quality,pitch and family,point size,colour,face" ("-13,0,0,0,400,0,0,0,0,3,2,1,34,
// 100,0,Arial" is Arial of 10 points in black).
#pragma once

#include "platform/base/ColorRef.h"
#include "platform/base/String.h"
#include "platform/gdi/GdiObject.h"

struct CQvSchrift
{
    // The profile's text is read field by field: the fifteen numbers are taken only when every one
    // is an integer in its range (a weight of 0 to 1000, bytes 0 to 255, a point size above 0, a
    // colour up to 0xFFFFFF), else none; the face is the text after the last comma, cut to 31
    // characters. A text without a comma leaves the font as it was.
    void FromText(const CString& strText);
    CString ToText() const;
    // The entry of the key in the profile's "Fonts" section, or the default's text without one.
    void ReadProfile(UINT nSchluessel, UINT nVorgabe);
    void WriteProfile(UINT nSchluessel) const;

    LOGFONT m_Font{};
    // Tenths of a point.
    int m_nPunktGroesse = 100;
    COLORREF m_Farbe = 0;
};
