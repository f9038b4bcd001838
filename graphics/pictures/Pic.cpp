/*
 * Holds a picture either as one index plane with a palette or as three colour planes, and converts
 * between the two. m_nArt decides which planes the pixel methods use, so the conversions switch it
 * only once the new planes are filled from the old ones. Resizing first saves a full copy of the
 * picture and then samples from that copy; the saved copies form a list with the newest in front.
 */
#include "graphics/pictures/Pic.h"

#include <algorithm>

// Planes and palette are duplicated, not shared, so changing one picture leaves the other alone.
// The saved states are not copied, so a state never carries older states inside it.
CPic::CPic(const CPic& quelle)
    : m_nArt(quelle.m_nArt), m_nBreite(quelle.m_nBreite), m_nHoehe(quelle.m_nHoehe), m_bGeaendert(TRUE),
      m_nZustaende(quelle.m_nZustaende)
{
    auto kopie = [](const CRefPtr<CChannel>& p)
    { return p ? CRefPtr<CChannel>(new CChannel(*p)) : CRefPtr<CChannel>(); };
    m_pIndex = kopie(quelle.m_pIndex);
    m_pRot = kopie(quelle.m_pRot);
    m_pGruen = kopie(quelle.m_pGruen);
    m_pBlau = kopie(quelle.m_pBlau);
    if (m_nArt == kPalette && quelle.m_pPalette)
        m_pPalette = new CPalIndex(*quelle.m_pPalette);
}

CPic::CPic(int nArt, int nBreite, int nHoehe, WORD nZustaende) : m_nZustaende(nZustaende)
{
    Init(nArt, nBreite, nHoehe);
}

CPic::~CPic() = default;

void CPic::Init(int nArt, int nBreite, int nHoehe, BOOL bPaletteBehalten, int nPalettenArt)
{
    // Reset keeps the palette only if asked; nPalettenArt counts when an index picture has none
    // afterwards.
    Reset(bPaletteBehalten);
    m_nArt = nArt;
    m_nBreite = std::max(nBreite, 0);
    m_nHoehe = std::max(nHoehe, 0);
    m_bGeaendert = TRUE;
    if (nArt == kPalette)
    {
        m_pIndex = new CChannel(CChannel::kIndex, m_nBreite, m_nHoehe);
        if (!bPaletteBehalten || !m_pPalette)
            m_pPalette = new CPalIndex(nPalettenArt);
    }
    else if (nArt == kEchtfarbe)
    {
        m_pRot = new CChannel(CChannel::kRot, m_nBreite, m_nHoehe);
        m_pGruen = new CChannel(CChannel::kGruen, m_nBreite, m_nHoehe);
        m_pBlau = new CChannel(CChannel::kBlau, m_nBreite, m_nHoehe);
    }
}

// Leaves m_zustaende alone. SetGroesse relies on that, as it reads from a saved state after
// calling Init.
void CPic::Reset(BOOL bPaletteBehalten)
{
    m_pIndex = nullptr;
    m_pRot = nullptr;
    m_pGruen = nullptr;
    m_pBlau = nullptr;
    if (!bPaletteBehalten)
        m_pPalette = nullptr;
    m_nArt = kLeer;
    m_nBreite = m_nHoehe = 0;
    m_bGeaendert = FALSE;
    m_nQualitaet = kStandardQualitaet;
}

CChannel* CPic::GetKanal(int nKanalArt) const
{
    switch (nKanalArt)
    {
    case CChannel::kIndex:
        return m_pIndex.Get();
    case CChannel::kRot:
        return m_pRot.Get();
    case CChannel::kGruen:
        return m_pGruen.Get();
    case CChannel::kBlau:
        return m_pBlau.Get();
    default:
        return nullptr;
    }
}

void CPic::GetPixel(int x, int y, BYTE& r, BYTE& g, BYTE& b) const
{
    // Outside the picture the caller's values stay as they were.
    if (!Innen(x, y))
        return;
    if (m_nArt == kPalette)
    {
        r = g = b = 0;
        // A disabled channel would answer index 0, whose colour need not be black; the check makes
        // such pixels black.
        if (m_pIndex->IsAktiv())
            m_pPalette->GetRGB(m_pIndex->Get(x, y), r, g, b);
    }
    else if (m_nArt == kEchtfarbe)
    {
        r = m_pRot->Get(x, y);
        g = m_pGruen->Get(x, y);
        b = m_pBlau->Get(x, y);
    }
}

void CPic::GetPixel(int x, int y, CRgb& farbe) const
{
    GetPixel(x, y, farbe.m_r, farbe.m_g, farbe.m_b);
}

void CPic::SetPixel(int x, int y, const CRgb& farbe)
{
    if (!Innen(x, y))
        return;
    if (m_nArt == kPalette)
        m_pIndex->Set(x, y, m_pPalette->Index(farbe));
    else if (m_nArt == kEchtfarbe)
    {
        m_pRot->Set(x, y, farbe.m_r);
        m_pGruen->Set(x, y, farbe.m_g);
        m_pBlau->Set(x, y, farbe.m_b);
    }
}

BOOL CPic::ZuRGB()
{
    if (m_nArt == kEchtfarbe)
        return TRUE;
    // The new planes stay local during the loop because GetPixel still reads through the old index
    // plane and palette.
    CRefPtr<CChannel> pRot = new CChannel(CChannel::kRot, m_nBreite, m_nHoehe);
    CRefPtr<CChannel> pGruen = new CChannel(CChannel::kGruen, m_nBreite, m_nHoehe);
    CRefPtr<CChannel> pBlau = new CChannel(CChannel::kBlau, m_nBreite, m_nHoehe);
    for (int y = 0; y < m_nHoehe; ++y)
        for (int x = 0; x < m_nBreite; ++x)
        {
            CRgb f;
            GetPixel(x, y, f);
            pRot->Set(x, y, f.m_r);
            pGruen->Set(x, y, f.m_g);
            pBlau->Set(x, y, f.m_b);
        }
    m_pRot = pRot;
    m_pGruen = pGruen;
    m_pBlau = pBlau;
    m_pIndex = nullptr;
    m_pPalette = nullptr;
    m_nArt = kEchtfarbe;
    m_bGeaendert = TRUE;
    return TRUE;
}

BOOL CPic::ZuIndex(int nArt, const CPalIndex& palette)
{
    if (m_nArt != kEchtfarbe || nArt != kPalette)
        return TRUE;
    m_pIndex = new CChannel(CChannel::kIndex, m_nBreite, m_nHoehe);
    // A copy of its own: the lookup may build the table, which the caller's const palette does not
    // allow.
    m_pPalette = new CPalIndex(palette);
    for (int y = 0; y < m_nHoehe; ++y)
        for (int x = 0; x < m_nBreite; ++x)
        {
            CRgb f;
            GetPixel(x, y, f);
            m_pIndex->Set(x, y, m_pPalette->Index(f));
        }
    // Released only now, since GetPixel read them throughout the loop.
    m_pRot = nullptr;
    m_pGruen = nullptr;
    m_pBlau = nullptr;
    m_nArt = kPalette;
    return TRUE;
}

BOOL CPic::Konvertiere(int nArt, const CPalIndex& palette, BOOL bNurRGB)
{
    // Going through true colour lets an index picture be mapped onto another palette as well.
    ZuRGB();
    if (!bNurRGB)
        ZuIndex(nArt, palette);
    return TRUE;
}

void CPic::MerkeZustand()
{
    if (!m_zustaende.empty())
    {
        // Moves the last slot to the front: A, B, C becomes C, A, B. The oldest state C is then
        // replaced by the new one, so the number of slots stays the same.
        std::rotate(m_zustaende.rbegin(), m_zustaende.rbegin() + 1, m_zustaende.rend());
        m_zustaende.front().reset();
    }
    else
        m_zustaende.resize(std::max<size_t>(m_nZustaende, 1));
    m_zustaende.front() = std::make_unique<CPic>(*this);
}

void CPic::VerwerfeZustand()
{
    // With no states wanted, MerkeZustand still made one slot for the resize; it is dropped here.
    if (m_nZustaende == 0)
        m_zustaende.clear();
}

void CPic::SetGroesse(int nBreite, int nHoehe)
{
    if (nBreite == m_nBreite && nHoehe == m_nHoehe)
        return;
    MerkeZustand();
    // Refers to the saved copy, so VerwerfeZustand may only run after the last read.
    const CPic& quelle = *m_zustaende.front();
    Init(quelle.m_nArt, nBreite, nHoehe, TRUE);
    for (int y = 0; y < m_nHoehe; ++y)
        for (int x = 0; x < m_nBreite; ++x)
        {
            CRgb f;
            // Takes the source pixel by cutting off the fraction: from width 4 to 8, column 5
            // reads 5 * 4 / 8 = 2.5, so column 2.
            quelle.GetPixel(static_cast<int>(static_cast<double>(x) * quelle.m_nBreite / m_nBreite),
                            static_cast<int>(static_cast<double>(y) * quelle.m_nHoehe / m_nHoehe), f);
            SetPixel(x, y, f);
        }
    VerwerfeZustand();
}
