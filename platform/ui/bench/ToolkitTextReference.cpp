/*
 * Draws text with the toolkit alone into an off-screen 24-bit bitmap, using one font chosen at
 * construction.
 */
#include "platform/ui/bench/ToolkitTextReference.h"

#include <wx/dcmemory.h>
#include <wx/font.h>

struct CToolkitTextReference::CPicture
{
    // The bitmap is declared before dc, so it exists when dc selects it and outlives dc.
    CPicture(int nWidth, int nHeight) : bitmap(nWidth, nHeight, 24), dc(bitmap) {}
    wxBitmap bitmap;
    wxMemoryDC dc;
};

CToolkitTextReference::CToolkitTextReference(int nWidth, int nHeight, int nFontHeight)
    : m_pPicture(std::make_unique<CPicture>(nWidth, nHeight))
{
    m_pPicture->dc.SetFont(wxFont(wxFontInfo(wxSize(0, nFontHeight)).Family(wxFONTFAMILY_SWISS).FaceName("Sans")));
}

CToolkitTextReference::~CToolkitTextReference() = default;

void CToolkitTextReference::DrawText(const char* lpszText, int x, int y)
{
    m_pPicture->dc.DrawText(lpszText, x, y);
}
