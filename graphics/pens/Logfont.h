// CLogfont: a logical font that texts, title blocks and the font choice share and store: the
// 188-byte font description with its full name, style and script.
#pragma once

#include "core/RefObject.h"
#include "platform/base/String.h"
#include "platform/gdi/GdiObject.h"

class CLogfont : public CRefObject
{
    DECLARE_SERIAL(CLogfont)
public:
    CLogfont();
    // Copies the 188 bytes of a font description.
    explicit CLogfont(const ENUMLOGFONTEX* pQuelle);
    CLogfont(const CLogfont& andere);
    ~CLogfont() override = default;

    // Version 1: a 32-bit length and the bytes. A longer stored block keeps its first 188 bytes,
    // a shorter one leaves the rest zero.
    void Serialize(CArchive& ar) override;

    const LOGFONT* GetLogFont() const { return &m_Daten.elfLogFont; }
    void CopyLogFont(LOGFONT* pZiel) const { *pZiel = m_Daten.elfLogFont; }
    // Clears the description and takes the font's logical font.
    void SetFromFont(const CFont& font);
    const ENUMLOGFONTEX& GetDaten() const { return m_Daten; }

    CString GetFullName() const;
    CString GetStyle() const;
    CString GetScript() const;
    BOOL IsUnderline() const { return m_Daten.elfLogFont.lfUnderline != 0; }
    BOOL IsStrikeOut() const { return m_Daten.elfLogFont.lfStrikeOut != 0; }
    void SetUnderline(BYTE b) { m_Daten.elfLogFont.lfUnderline = b; }
    void SetStrikeOut(BYTE b) { m_Daten.elfLogFont.lfStrikeOut = b; }
    void SetItalic(BYTE b) { m_Daten.elfLogFont.lfItalic = b; }
    void SetWeight(LONG l) { m_Daten.elfLogFont.lfWeight = l; }
    void SetEscapement(LONG l) { m_Daten.elfLogFont.lfEscapement = l; }

private:
    ENUMLOGFONTEX m_Daten{};
};
DECLARE_RUNTIME_CLASS_OF(CLogfont)
