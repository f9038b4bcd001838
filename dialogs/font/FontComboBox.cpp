/*
 * Keeps two lists of the same font objects: m_Fonts with everything reported, and m_Faces with one
 * font for each full name, whose order is that of the rows. AddFont only fills the first;
 * ShowFaces derives the second and the visible rows from it, so it must run after the last AddFont
 * and before rows are asked for. Row numbers go through m_Faces, while scripts and the font of a
 * script are searched in m_Fonts.
 */
#include "dialogs/font/FontComboBox.h"

#include "platform/gdi/DC.h"
#include "platform/ui/OwnerDraw.h"

#include <algorithm>
#include <cstring>

namespace
{
// Names compare byte by byte, as the system reports them.
bool SameName(const CString& a, const CString& b)
{
    // Upper and lower case differ here, so "Arial" and "arial" would be two faces.
    return std::strcmp(a, b) == 0;
}
} // namespace

void CFontComboBox::AddFont(const ENUMLOGFONTEX& font)
{
    m_Fonts.emplace_back(new CLogfont(&font));
}

void CFontComboBox::ShowFaces()
{
    // Starting empty lets the list be built again after more fonts were added.
    m_Faces.clear();
    for (const CRefPointer<CLogfont>& pFont : m_Fonts)
        if (std::none_of(m_Faces.begin(), m_Faces.end(),
                         [&](const CRefPointer<CLogfont>& pFace)
                         { return SameName(pFace->GetFullName(), pFont->GetFullName()); }))
            m_Faces.push_back(pFont);
    // By bytes, capitals come before small letters: "Zapf" stands before "arial". Row n must stay
    // entry n of m_Faces, because GetFace uses the row as an index.
    std::stable_sort(m_Faces.begin(), m_Faces.end(),
                     [](const CRefPointer<CLogfont>& a, const CRefPointer<CLogfont>& b)
                     { return std::strcmp(a->GetFullName(), b->GetFullName()) < 0; });
    ResetContent();
    for (const CRefPointer<CLogfont>& pFace : m_Faces)
        AddString(pFace->GetFullName());
}

CLogfont* CFontComboBox::GetFace(int nRow) const
{
    // The -1 of an empty selection falls outside as well and gives null.
    return nRow >= 0 && nRow < GetFaceCount() ? m_Faces[static_cast<std::size_t>(nRow)] : nullptr;
}

int CFontComboBox::FindFace(const CLogfont& font) const
{
    const auto it = std::find_if(m_Faces.begin(), m_Faces.end(),
                                 [&](const CRefPointer<CLogfont>& pFace)
                                 {
                                     return SameName(pFace->GetFullName(), font.GetFullName()) &&
                                            SameName(pFace->GetScript(), font.GetScript()) &&
                                            SameName(pFace->GetStyle(), font.GetStyle());
                                 });
    return it == m_Faces.end() ? -1 : static_cast<int>(it - m_Faces.begin());
}

std::vector<CString> CFontComboBox::GetScripts(const CString& fullName) const
{
    // Nothing is filtered: a script reported twice for the name is listed twice.
    std::vector<CString> scripts;
    for (const CRefPointer<CLogfont>& pFont : m_Fonts)
        if (SameName(pFont->GetFullName(), fullName))
            scripts.push_back(pFont->GetScript());
    return scripts;
}

CLogfont* CFontComboBox::FindFont(const CString& fullName, const CString& script) const
{
    const auto it = std::find_if(m_Fonts.begin(), m_Fonts.end(),
                                 [&](const CRefPointer<CLogfont>& pFont) {
                                     return SameName(pFont->GetFullName(), fullName) &&
                                            SameName(pFont->GetScript(), script);
                                 });
    return it == m_Fonts.end() ? nullptr : static_cast<CLogfont*>(*it);
}

void CFontComboBox::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
    // For a box without a selection the system passes an item id of -1; GetFace then gives null
    // and nothing is drawn.
    const CLogfont* pFace = GetFace(static_cast<int>(lpDrawItemStruct->itemID));
    if (!pDC || !pFace)
        return;
    const CRect item(lpDrawItemStruct->rcItem);
    const bool bSelected = (lpDrawItemStruct->itemState & ODS_SELECTED) != 0;
    pDC->FillSolidRect(&item, GetSysColor(bSelected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    // The face at the default size and normal weight.
    LOGFONT logFont = *pFace->GetLogFont();
    // Height 0 asks for the default size, so that a font's reported height does not decide how
    // large its name appears in the row.
    logFont.lfHeight = 0;
    logFont.lfWeight = FW_NORMAL;
    CFont font;
    font.CreateFontIndirect(&logFont);
    CFont* pOld = pDC->SelectObject(&font);
    // Otherwise the text would paint its own background over the highlight.
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(bSelected ? GetSysColor(COLOR_HIGHLIGHTTEXT) : m_Farbe);
    const CString name = pFace->GetFullName();
    const CSize extent = pDC->GetTextExtent(name);
    // Centred by height: a 20 pixel row with 16 pixel text starts 2 pixels below the top.
    pDC->TextOut(item.left + 2, item.top + (item.Height() - extent.cy) / 2, name);
    // The font must leave the device context before its object is destroyed at the end of the
    // method.
    pDC->SelectObject(pOld);
}
