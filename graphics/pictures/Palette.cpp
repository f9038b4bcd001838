/*
 * Builds, stores and searches colour palettes. CPal holds the colours and finds the nearest by
 * trying each one; CPalIndex puts a table of precomputed answers in front of that search, which
 * must be dropped whenever the colours change. CPalOld keeps plain bytes in a different entry
 * order and computes the index from the colour levels, so indices of the two cubes cannot be
 * exchanged: pure red is entry 5 in CPal's and 210 in CPalOld's. Stored data begins with a version
 * word, and any answer other than 0 from a Read means that nothing was loaded.
 */
#include "graphics/pictures/Palette.h"

#include <array>
#include <climits>
#include <cstdint>
#include <cstring>

namespace
{
// The sixteen colours of every colour display, in the order of their indices.
constexpr std::array<std::array<BYTE, 3>, 16> kFensterFarben{{{0, 0, 0},
                                                              {128, 0, 0},
                                                              {0, 128, 0},
                                                              {128, 128, 0},
                                                              {0, 0, 128},
                                                              {128, 0, 128},
                                                              {0, 128, 128},
                                                              {192, 192, 192},
                                                              {128, 128, 128},
                                                              {255, 0, 0},
                                                              {0, 255, 0},
                                                              {255, 255, 0},
                                                              {0, 0, 255},
                                                              {255, 0, 255},
                                                              {0, 255, 255},
                                                              {255, 255, 255}}};
// The steps of the colour cubes: six for red and blue, seven for green.
constexpr std::array<BYTE, 6> kSechsStufen{0, 51, 102, 153, 204, 255};
// Multiples of 42.5, halves rounded up.
constexpr std::array<BYTE, 7> kSiebenStufen{0, 43, 85, 128, 170, 213, 255};

// Reads the value as one block, so a partly read value counts as failed. A length of 0 would also
// answer false.
bool LeseWort(std::FILE* pDatei, void* pWert, size_t nBytes)
{
    return std::fread(pWert, nBytes, 1, pDatei) == 1;
}

// The version word of the stream convention: 0 when it is 1, else the version less one.
int LeseVersion(std::FILE* pDatei)
{
    // A failed read answers -1, just as a stored version 0 does; the callers pass on anything but
    // 0 unchanged.
    std::int32_t nVersion = 0;
    if (!LeseWort(pDatei, &nVersion, sizeof nVersion))
        return -1;
    return nVersion - 1;
}

void SchreibeVersion(std::FILE* pDatei)
{
    const std::int32_t nVersion = 1;
    std::fwrite(&nVersion, sizeof nVersion, 1, pDatei);
}

// Level of a colour value among six steps and among seven.
int SechserStufe(BYTE v)
{
    // The limits lie halfway between neighbouring steps: 76 goes to level 1 (51), 77 to level 2
    // (102).
    return v <= 25 ? 0 : v <= 76 ? 1 : v <= 127 ? 2 : v <= 178 ? 3 : v <= 229 ? 4 : 5;
}
int SiebenerStufe(BYTE v)
{
    // Also split halfway; a value equally far from two steps, such as 64 between 43 and 85, goes
    // to the lower one.
    return v <= 21 ? 0 : v <= 64 ? 1 : v <= 106 ? 2 : v <= 149 ? 3 : v <= 191 ? 4 : v <= 234 ? 5 : 6;
}
// One of four bands of a colour value, for the sixteen-colour lookup.
int Band(BYTE v)
{
    // Mid grey (128, 128, 128) has band 1 three times, so it looks up place 16 + 4 + 1 = 21 and
    // finds entry 8, the same grey.
    return v <= 63 ? 0 : v <= 160 ? 1 : v <= 223 ? 2 : 3;
}
// The sixteen-colour entry of each band triple 16 r + 4 g + b.
constexpr std::array<BYTE, 64> kFensterNachBand{0, 4, 12, 12, 2, 6, 6, 6, 10, 6, 14, 14, 10, 6, 14, 14,
                                                1, 5, 5,  5,  3, 8, 8, 7, 3,  8, 7,  7,  3,  7, 7,  7,
                                                9, 5, 13, 13, 3, 8, 7, 7, 11, 7, 7,  7,  11, 7, 7,  15,
                                                9, 5, 13, 13, 3, 7, 7, 7, 11, 7, 7,  15, 11, 7, 15, 15};
} // namespace

int CRgb::Read(std::FILE* pDatei)
{
    const int nVersion = LeseVersion(pDatei);
    if (nVersion != 0)
        return nVersion;
    // Read into a local buffer, so the colour stays as it was when the data ends early.
    BYTE rgb[3] = {};
    if (!LeseWort(pDatei, rgb, 3))
        return -1;
    m_r = rgb[0];
    m_g = rgb[1];
    m_b = rgb[2];
    return 0;
}

void CRgb::Write(std::FILE* pDatei)
{
    SchreibeVersion(pDatei);
    const BYTE rgb[3] = {m_r, m_g, m_b};
    std::fwrite(rgb, 3, 1, pDatei);
}

CPal::CPal(int nArt)
{
    switch (nArt)
    {
    case kSchwarzWeiss:
        m_farben = {CRgb(0, 0, 0), CRgb(255, 255, 255)};
        break;
    case kFenster16:
        for (const auto& f : kFensterFarben)
            m_farben.emplace_back(f[0], f[1], f[2]);
        break;
    case kGrau256:
        for (int i = 0; i < 256; ++i)
            m_farben.emplace_back(static_cast<BYTE>(i), static_cast<BYTE>(i), static_cast<BYTE>(i));
        break;
    case kWuerfel252:
        // Entry 36 g + 6 b + r.
        m_farben.resize(252);
        // The last entry is 36 * 6 + 6 * 5 + 5 = 251, white.
        for (int g = 0; g < 7; ++g)
            for (int b = 0; b < 6; ++b)
                for (int r = 0; r < 6; ++r)
                    m_farben[static_cast<size_t>(36 * g + 6 * b + r)] =
                        CRgb(kSechsStufen[r], kSiebenStufen[g], kSechsStufen[b]);
        break;
    default:
        break;
    }
}

CPal& CPal::operator=(const CPal& quelle)
{
    // CRefObj is not assigned, so the target keeps its own use counter.
    m_farben = quelle.m_farben;
    return *this;
}

void CPal::Clear()
{
    m_farben.clear();
    m_farben.shrink_to_fit();
}

int CPal::Read(std::FILE* pDatei)
{
    // The call is virtual: on a CPalIndex it also drops the lookup table, which would otherwise
    // answer indices of the old colours.
    Clear();
    const int nVersion = LeseVersion(pDatei);
    if (nVersion != 0)
        return nVersion;
    std::uint16_t nAnzahl = 0;
    if (!LeseWort(pDatei, &nAnzahl, sizeof nAnzahl))
        return -1;
    // All colours are read before the first is added, so a failure leaves the palette empty.
    std::vector<BYTE> rgb(static_cast<size_t>(nAnzahl) * 3);
    // A palette cut short is no palette.
    if (nAnzahl > 0 && !LeseWort(pDatei, rgb.data(), rgb.size()))
        return -1;
    for (size_t i = 0; i < nAnzahl; ++i)
        m_farben.emplace_back(rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2]);
    return 0;
}

void CPal::Write(std::FILE* pDatei)
{
    SchreibeVersion(pDatei);
    // The count takes 16 bits and the colours follow as bare triples without version words of
    // their own: 252 entries make 4 + 2 + 756 = 762 bytes.
    const std::uint16_t nAnzahl = GetAnzahl();
    std::fwrite(&nAnzahl, sizeof nAnzahl, 1, pDatei);
    for (const CRgb& f : m_farben)
    {
        const BYTE rgb[3] = {f.m_r, f.m_g, f.m_b};
        std::fwrite(rgb, 3, 1, pDatei);
    }
}

BOOL CPal::GetFarbe(int nIndex, CRgb* pFarbe) const
{
    BYTE r = 0, g = 0, b = 0;
    const BOOL bGefunden = GetRGB(nIndex, r, g, b);
    *pFarbe = CRgb(r, g, b);
    return bGefunden;
}

BOOL CPal::GetRGB(int nIndex, BYTE& r, BYTE& g, BYTE& b) const
{
    if (nIndex < 0 || nIndex >= static_cast<int>(m_farben.size()))
    {
        r = g = b = 0;
        return FALSE;
    }
    const CRgb& f = m_farben[static_cast<size_t>(nIndex)];
    r = f.m_r;
    g = f.m_g;
    b = f.m_b;
    return TRUE;
}

BYTE CPal::Naechster(BYTE r, BYTE g, BYTE b) const
{
    size_t nBester = 0;
    int nAbstand = INT_MAX;
    for (size_t i = 0; i < m_farben.size(); ++i)
    {
        const int dr = m_farben[i].m_r - r, dg = m_farben[i].m_g - g, db = m_farben[i].m_b - b;
        // At most 3 * 255 * 255 = 195075, so an int holds it and the first entry beats INT_MAX.
        const int d = dr * dr + dg * dg + db * db;
        if (d < nAbstand)
        {
            nAbstand = d;
            nBester = i;
        }
    }
    return static_cast<BYTE>(nBester);
}

CPalIndex::CPalIndex(const CPalIndex& quelle) : CPal(quelle)
{
    KopiereTabelle(quelle);
}

CPalIndex& CPalIndex::operator=(const CPalIndex& quelle)
{
    // KopiereTabelle drops the target's table first, so assigning an object to itself would lose
    // it.
    if (this != &quelle)
    {
        CPal::operator=(quelle);
        KopiereTabelle(quelle);
    }
    return *this;
}

void CPalIndex::KopiereTabelle(const CPalIndex& quelle)
{
    m_pTabelle.reset();
    if (quelle.m_pTabelle)
    {
        // A table already built is copied with the colours, which spares the copy building it
        // again.
        m_pTabelle = std::make_unique<BYTE[]>(kTabellenGroesse);
        std::memcpy(m_pTabelle.get(), quelle.m_pTabelle.get(), kTabellenGroesse);
    }
}

void CPalIndex::Clear()
{
    // The table holds indices into the colours and must go with them.
    m_pTabelle.reset();
    CPal::Clear();
}

// Fills 32768 places, each by a search through the whole palette; with 256 colours that is over
// eight million comparisons. An existing table is filled anew in place.
void CPalIndex::BaueTabelle()
{
    if (!m_pTabelle)
        m_pTabelle = std::make_unique<BYTE[]>(kTabellenGroesse);
    // The five bits of a level repeated into eight.
    auto stufe = [](int i) { return static_cast<BYTE>(8 * i + i / 4); };
    for (int i = 0; i < 32; ++i)
        for (int j = 0; j < 32; ++j)
            for (int k = 0; k < 32; ++k)
                m_pTabelle[static_cast<size_t>((i * 32 + j) * 32 + k)] =
                    Naechster(stufe(i), stufe(j), stufe(k));
}

BYTE CPalIndex::Index(const CRgb& farbe)
{
    if (!m_pTabelle)
        BaueTabelle();
    // The lower three bits are dropped: (200, 100, 50) gives 25 * 1024 + 12 * 32 + 6 = 25990.
    // Colours that share their upper bits get the same entry, so the answer can differ from that
    // of Naechster.
    return m_pTabelle[static_cast<size_t>((farbe.m_r >> 3) * 1024 + (farbe.m_g >> 3) * 32 +
                                          (farbe.m_b >> 3))];
}

int CPalOld::SetzeArt(WORD nArt)
{
    // Stored even when the kind is unknown; Index then answers kKeinIndex while the old colours
    // can still be read.
    m_nArt = nArt;
    if (nArt == kWuerfel252)
    {
        m_rgb.resize(252 * 3);
        for (int r = 0; r < 6; ++r)
            for (int g = 0; g < 7; ++g)
                for (int b = 0; b < 6; ++b)
                {
                    // Three bytes per entry. The loops overwrite every byte, so the resize needs
                    // no clear before it, unlike the inserts for the sixteen colours.
                    BYTE* p = &m_rgb[static_cast<size_t>(42 * r + 6 * g + b) * 3];
                    p[0] = kSechsStufen[r];
                    p[1] = kSiebenStufen[g];
                    p[2] = kSechsStufen[b];
                }
        return 1;
    }
    if (nArt == kFenster16)
    {
        m_rgb.clear();
        for (const auto& f : kFensterFarben)
            m_rgb.insert(m_rgb.end(), f.begin(), f.end());
        return 1;
    }
    return 0;
}

const BYTE* CPalOld::GetFarbe(WORD nIndex) const
{
    static constexpr BYTE kSchwarz[3] = {0, 0, 0};
    const WORD nAnzahl = GetAnzahl();
    // Without this the clamp below would compute 0 - 1 and point outside the empty store.
    if (nAnzahl == 0)
        return kSchwarz;
    const WORD nEintrag = nIndex < nAnzahl ? nIndex : static_cast<WORD>(nAnzahl - 1);
    // Points into m_rgb and holds only until SetzeArt lays out the colours again.
    return &m_rgb[static_cast<size_t>(nEintrag) * 3];
}

int CPalOld::GetRGB(WORD nIndex, BYTE& r, BYTE& g, BYTE& b) const
{
    // Here r, g and b stay untouched, whereas CPal::GetRGB sets them to black.
    if (nIndex >= GetAnzahl())
        return 0;
    const BYTE* p = &m_rgb[static_cast<size_t>(nIndex) * 3];
    r = p[0];
    g = p[1];
    b = p[2];
    return 1;
}

WORD CPalOld::Index(BYTE r, BYTE g, BYTE b) const
{
    // (255, 128, 0) has the levels 5, 3 and 0 and gives 42 * 5 + 6 * 3 + 0 = 228.
    if (m_nArt == kWuerfel252)
        return static_cast<WORD>(42 * SechserStufe(r) + 6 * SiebenerStufe(g) + SechserStufe(b));
    if (m_nArt == kFenster16)
        return kFensterNachBand[static_cast<size_t>(16 * Band(r) + 4 * Band(g) + Band(b))];
    return kKeinIndex;
}
