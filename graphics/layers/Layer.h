// CLayer: the layer table of a drawing area: one switch word per layer number 0 to 72 that says
// whether objects of the layer are drawn, dimensioned and labelled, and whether the layer dialog
// may change each switch. The area keeps its table in the application profile under its kind.
#pragma once

#include "core/store/DataBaseObject.h"

#include <array>

class CAppProfile;

class CLayer : public CDataBaseObject
{
    DECLARE_SERIAL(CLayer)
public:
    static constexpr int kAnzahl = 73;
    enum : DWORD
    {
        ZEICHNEN = 0x00001,
        BEMASSEN = 0x00002,
        BESCHRIFTEN = 0x00004,
        ZEICHNEN_FEST = 0x10000,
        BEMASSEN_FEST = 0x20000,
        BESCHRIFTEN_FEST = 0x40000
    };

    // Every layer drawn, dimensioned and labelled, but for the layers that are off by default.
    CLayer();
    ~CLayer() override = default;

    // The CDataBaseObject part, version 2, the count and the words; reads versions 1 (50 words)
    // and 2, keeping at most 73 words of a longer stored table.
    void Serialize(CArchive& ar) override;

    void Kopiere(const CLayer& andere) { m_Worte = andere.m_Worte; }
    // Layer 1 always passes, layer 0 and layers above 72 never; otherwise every switch of the mask
    // must be set.
    BOOL Test(WORD wLayer, DWORD dwMaske) const;
    void SetzeAlle(DWORD dwWert);
    void OderAlle(DWORD dwBits);
    void LoescheAlle(DWORD dwBits);
    DWORD GetWort(int nLayer) const { return m_Worte.at(static_cast<std::size_t>(nLayer)); }
    void SetWort(int nLayer, DWORD dwWort) { m_Worte.at(static_cast<std::size_t>(nLayer)) = dwWort; }

    // Section "Flaggen", key "LDN<kind>": the count and the words.
    void Speichere(UINT nArt, CAppProfile& profil) const;
    // Reads "LDN<kind>", else the old key "LD<kind>" of 50 words; a value that runs short repeats
    // its last number. Then layer 22 is off and no switch is fixed. A missing entry changes nothing.
    void Lade(UINT nArt, const CAppProfile& profil);

    // The language text of the layer's name; a blank for unnamed numbers.
    static CString GetLayerName(WORD wLayer);

private:
    std::array<DWORD, kAnzahl> m_Worte{};
};
DECLARE_RUNTIME_CLASS_OF(CLayer)
