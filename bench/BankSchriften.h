// The fonts of the program's default table, installed while it lives: the first 3.5 mm, the others
// 2.5 mm; the lists' rows and heads measure with them.
#pragma once

#include "graphics/pens/FontTable.h"
#include "sprache/common/ids/GraphicsIds.h"

class CBankSchriften : public CFontTable
{
public:
    CBankSchriften()
    {
        Load([](UINT nId)
             { return nId == IDS_FONT_FIRST ? CString("Normal,3.5 Arial") : CString("Other,2.5 Arial"); });
        Install(this);
    }
};
