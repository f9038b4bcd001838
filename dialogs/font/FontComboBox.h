// CFontComboBox: the face list of the font choice. It holds every font the system reported, one
// per face and script, and lists each full face name once, sorted byte by byte, drawn in its own
// face.
#pragma once

#include "core/RefPointer.h"
#include "graphics/pens/Logfont.h"
#include "platform/ui/Controls.h"

#include <vector>

class CFontComboBox : public CComboBox
{
public:
    // Keeps the font; the face list learns of it with ShowFaces.
    void AddFont(const ENUMLOGFONTEX& font);
    // Lists the faces: the first font reported for each full name, sorted by it.
    void ShowFaces();

    int GetFaceCount() const { return static_cast<int>(m_Faces.size()); }
    // The face of a row; null outside.
    CLogfont* GetFace(int nRow) const;
    // The row whose full name, script and style are the font's; -1 when none is.
    int FindFace(const CLogfont& font) const;
    // The scripts reported for the full name, in the order they came.
    std::vector<CString> GetScripts(const CString& fullName) const;
    // The font of the full name and script; null when none came.
    CLogfont* FindFont(const CString& fullName, const CString& script) const;

    // The colour the names are drawn in.
    void SetFarbe(COLORREF farbe) { m_Farbe = farbe; }

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

private:
    std::vector<CRefPointer<CLogfont>> m_Fonts;
    std::vector<CRefPointer<CLogfont>> m_Faces;
    COLORREF m_Farbe = 0;
};
