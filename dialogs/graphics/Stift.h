// CStift: while it exists, a solid pen of a program pen's colour and screen width is selected into
// a device context; the context's pen before comes back when it goes. (The graphic objects draw
// with it; they hand a pen's line style to the sheet's own line drawing.)
#pragma once

#include "platform/gdi/GdiObject.h"

class CDC;

class CStift
{
public:
    CStift(CDC* pDC, int nPen);
    ~CStift();
    CStift(const CStift&) = delete;
    CStift& operator=(const CStift&) = delete;

    int GetPenNumber() const { return m_nPen; }

private:
    CDC* m_pDC;
    int m_nPen;
    CPen m_Pen;
    CPen* m_pPrevious = nullptr;
};
