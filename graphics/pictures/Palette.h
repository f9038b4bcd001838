// Colour palettes: one colour CRgb, the palette CPal (built in or read from a file), CPalIndex with
// its table from any colour to the nearest entry, and the fixed older layouts of CPalOld.
#pragma once

#include "core/BaseObj.h"
#include "platform/base/Types.h"

#include <memory>
#include <vector>

class CRgb : public CRefObj
{
public:
    CRgb() = default;
    CRgb(BYTE r, BYTE g, BYTE b) : m_r(r), m_g(g), m_b(b) {}

    int Read(std::FILE* pDatei) override;
    void Write(std::FILE* pDatei) override;

    bool operator==(const CRgb& o) const { return m_r == o.m_r && m_g == o.m_g && m_b == o.m_b; }

    BYTE m_r = 0;
    BYTE m_g = 0;
    BYTE m_b = 0;
};

class CPal : public CRefObj
{
public:
    // The built-in palettes.
    enum : int
    {
        kSchwarzWeiss = 1, // black, white
        kFenster16 = 3,    // the sixteen colours of every colour display
        kGrau256 = 5,      // grey ramp, entry i = (i, i, i)
        kWuerfel252 = 7,   // colour cube of 6 reds, 7 greens and 6 blues
    };
    // A built-in palette; another kind is empty.
    explicit CPal(int nArt = 0);
    // A copy has its own use counter.
    CPal(const CPal& quelle) : CRefObj(), m_farben(quelle.m_farben) {}
    CPal& operator=(const CPal& quelle);

    void Clear() override;
    // Answers 0 for a palette read, else the stored version less one (the palette stays empty).
    int Read(std::FILE* pDatei) override;
    void Write(std::FILE* pDatei) override;

    WORD GetAnzahl() const { return static_cast<WORD>(m_farben.size()); }
    // The entry's colour; an index outside the palette answers FALSE and black.
    BOOL GetFarbe(int nIndex, CRgb* pFarbe) const;
    BOOL GetRGB(int nIndex, BYTE& r, BYTE& g, BYTE& b) const;
    // The index of the nearest colour by squared distance, the lowest of equally near ones; 0 for an
    // empty palette.
    BYTE Naechster(BYTE r, BYTE g, BYTE b) const;

protected:
    std::vector<CRgb> m_farben;
};

// A palette with a table of 32 × 32 × 32 entries from a colour's upper five bits of red, green
// and blue to its nearest entry, built on the first lookup.
class CPalIndex : public CPal
{
public:
    explicit CPalIndex(int nArt = 0) : CPal(nArt) {}
    CPalIndex(const CPalIndex& quelle);
    CPalIndex& operator=(const CPalIndex& quelle);

    void Clear() override;
    void BaueTabelle();
    BYTE Index(const CRgb& farbe);
    BOOL HatTabelle() const { return m_pTabelle != nullptr; }

private:
    static constexpr size_t kTabellenGroesse = 32 * 32 * 32;
    void KopiereTabelle(const CPalIndex& quelle);

    std::unique_ptr<BYTE[]> m_pTabelle;
};

// The older palettes of fixed layout, looked up through tables instead of by distance.
class CPalOld
{
public:
    enum : WORD
    {
        kWuerfel252 = 1, // 6 reds, 7 greens, 6 blues: entry 42 r + 6 g + b
        kFenster16 = 2,  // the colours of CPal::kFenster16
    };
    // What Index answers for a palette of another kind.
    static constexpr WORD kKeinIndex = 0xFFFF;

    CPalOld() = default;
    virtual ~CPalOld() = default;

    // Lays out kind 1 or 2 and answers 1; any other kind is stored, the colours kept, and answers 0.
    int SetzeArt(WORD nArt);
    WORD GetArt() const { return m_nArt; }
    WORD GetAnzahl() const { return static_cast<WORD>(m_rgb.size() / 3); }
    // Red, green, blue of the entry, the index clamped to the last one; black for an empty palette.
    const BYTE* GetFarbe(WORD nIndex) const;
    // 0 for an index at or beyond the count.
    int GetRGB(WORD nIndex, BYTE& r, BYTE& g, BYTE& b) const;
    WORD Index(BYTE r, BYTE g, BYTE b) const;

private:
    WORD m_nArt = 0;
    std::vector<BYTE> m_rgb;
};
