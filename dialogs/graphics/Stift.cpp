#include "dialogs/graphics/Stift.h"

#include "dialogs/general/DialogFrame.h"
#include "platform/gdi/DC.h"

CStift::CStift(CDC* pDC, int nPen) : m_pDC(pDC), m_nPen(nPen)
{
    const CDialogFrame& frame = CDialogFrame::Get();
    m_Pen.CreatePen(PS_SOLID, frame.GetPenWidth(nPen), frame.GetPenColor(nPen));
    if (m_pDC)
        m_pPrevious = m_pDC->SelectObject(&m_Pen);
}

CStift::~CStift()
{
    if (m_pDC && m_pPrevious)
        m_pDC->SelectObject(m_pPrevious);
}
