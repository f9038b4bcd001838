/*
 * Draws a picture by way of device bitmaps. Draw on a screen uses the bitmap kept in m_bild, which
 * Vorbereiten creates, selects into m_speicher and has converted. Printing and StretchDraw instead
 * build a temporary bitmap for their target in ZeichneInRechteck. Both ways go through Convert,
 * which packs header, palette and the rows from Konvertiere into one block and hands it to the
 * bitmap. A bitmap must be taken out of its memory context before it is deleted, so the previously
 * selected one is remembered and put back.
 */
#include "graphics/pictures/WinPicture.h"

#include "platform/base/MessageBox.h"
#include "platform/gdi/Dib.h"
#include "sprache/common/ids/GraphicsIds.h"
#include "values/text/LanguageStrings.h"

#include <algorithm>
#include <vector>

namespace
{
// The printed picture's frame: 8.26 × 5.84 inches.
constexpr double kDruckBreiteZoll = 8.26;
constexpr double kDruckHoeheZoll = 5.84;
// 75 pixels per inch, as the packed bitmap of a picture states.
constexpr LONG kPixelJeMeter = 2953;
constexpr size_t kKopfGroesse = 40;

// Appends the lowest nBytes bytes, low byte first: 40 in 4 bytes is 28 00 00 00. Since it can only
// append, the calls in Convert must keep the order of the header fields.
void Schreibe(std::vector<std::uint8_t>& out, std::uint32_t wert, int nBytes)
{
    for (int i = 0; i < nBytes; ++i)
        out.push_back(static_cast<std::uint8_t>(wert >> (8 * i)));
}
} // namespace

CWinPicture::~CWinPicture()
{
    // Members are destroyed in reverse order, m_bild before m_speicher, so the bitmap has to leave
    // the context here; GDI does not delete a selected bitmap.
    if (m_pAltesBild)
        m_speicher.SelectObject(m_pAltesBild);
}

// The button flags are tested in order and the first one set wins. 0x80 with 0x1000 and 0x04 gives
// Yes/No, No as default and the question icon. For Yes/No/Cancel, 0x800 goes before 0x1000.
UINT CWinPicture::MeldungsTyp(UINT nFlags)
{
    UINT nTyp = MB_OK;
    if (nFlags & 0x20)
        nTyp = MB_OKCANCEL | ((nFlags & 0x800) ? MB_DEFBUTTON2 : 0);
    else if (nFlags & 0x40)
        nTyp = MB_RETRYCANCEL | ((nFlags & 0x800) ? MB_DEFBUTTON2 : 0);
    else if (nFlags & 0x80)
        nTyp = MB_YESNO | ((nFlags & 0x1000) ? MB_DEFBUTTON2 : 0);
    else if (nFlags & 0x100)
        nTyp = MB_YESNOCANCEL | ((nFlags & 0x800) ? MB_DEFBUTTON3 : (nFlags & 0x1000) ? MB_DEFBUTTON2 : 0);
    constexpr UINT kSymbole[][2] = {
        {0x01, MB_ICONSTOP}, {0x02, MB_ICONINFORMATION}, {0x04, MB_ICONQUESTION}, {0x08, MB_ICONEXCLAMATION}};
    for (const auto& symbol : kSymbole)
        if (nFlags & symbol[0])
        {
            nTyp |= symbol[1];
            break;
        }
    if (nFlags & 0x200)
        nTyp |= MB_TASKMODAL;
    return nTyp;
}

int CWinPicture::MeldungsAntwort(int nKnopf)
{
    switch (nKnopf)
    {
    case IDOK:
        return 0x2000;
    case IDCANCEL:
        return 0x4000;
    case IDRETRY:
        return 0x8000;
    case IDYES:
        return 0x10000;
    case IDNO:
        return 0x20000;
    default:
        return 0;
    }
}

int CWinPicture::MessageBox(LPCTSTR pszText, LPCTSTR pszTitel, UINT nFlags)
{
    // The leading :: reaches the Windows function, which the member of the same name hides.
    return MeldungsAntwort(::MessageBox(nullptr, pszText, pszTitel ? pszTitel : "", MeldungsTyp(nFlags)));
}

void CWinPicture::Melde(UINT nText, UINT nTitel)
{
    ::MessageBox(nullptr, LoadLanguageString(nText), LoadLanguageString(nTitel), MB_OK);
}

CRect CWinPicture::DruckRechteck(int w, int h, int nDpiX, int nDpiY, int nSeitenBreite, int nSeitenHoehe)
{
    // At 300 dots per inch the frame is about 2478 × 1752. For 200 × 100 pixels, 100 · 2478 is
    // less than 200 · 1752, so the width limits: full width, about 1239 high. Comparing products
    // avoids fractions, and an empty picture is caught before it could divide by zero.
    const long long W = static_cast<long long>(nDpiX * kDruckBreiteZoll);
    const long long H = static_cast<long long>(nDpiY * kDruckHoeheZoll);
    long long cx = W;
    long long cy = H;
    if (w <= 0 || h <= 0)
        cx = cy = 0;
    else if (1LL * h * W < 1LL * w * H)
        cy = h * W / w;
    else
        cx = w * H / h;
    // Negative when the frame is larger than the page; the picture then overhangs on both sides.
    const long long x = (nSeitenBreite - cx) / 2;
    const long long y = (nSeitenHoehe - cy) / 2;
    return CRect(static_cast<int>(x), static_cast<int>(y), static_cast<int>(x + cx),
                 static_cast<int>(y + cy));
}

BOOL CWinPicture::Vorbereiten(CDC* pZiel)
{
    if (!HatPixel())
        return FALSE;
    if (!m_speicher.GetSafeHdc() && !m_speicher.CreateCompatibleDC(nullptr))
        return FALSE;
    // A picture read since the device bitmap was made may have another size.
    BITMAP bm{};
    // Without a bitmap bm stays zero, which differs from the size of a picture with pixels, so the
    // first call creates one.
    if (m_bild.GetSafeHandle())
        m_bild.GetBitmap(&bm);
    const BOOL bNeu = bm.bmWidth != GetBreite() || bm.bmHeight != GetHoehe();
    if (bNeu)
    {
        if (m_pAltesBild)
            m_speicher.SelectObject(m_pAltesBild);
        // Cleared so that, if the creation below fails, neither the destructor nor the next call
        // puts back a bitmap that is no longer replaced.
        m_pAltesBild = nullptr;
        m_bild.DeleteObject();
        // Made for the target and not for m_speicher: a new memory context holds a monochrome
        // bitmap, and one compatible with it would be monochrome too.
        if (!m_bild.CreateCompatibleBitmap(pZiel, GetBreite(), GetHoehe()))
            return FALSE;
        m_pAltesBild = m_speicher.SelectObject(&m_bild);
    }
    // Read again because the colour depth is known only once the bitmap exists.
    if (bNeu && m_bild.GetBitmap(&bm))
    {
        // A device of 16 or 256 colours shows the fixed palette of its colours.
        if (bm.bmBitsPixel == 4 || bm.bmBitsPixel == 8)
            SetPalette(bm.bmBitsPixel == 4 ? CPalOld::kFenster16 : CPalOld::kWuerfel252);
    }
    return (!bNeu && !MussKonvertieren()) || Convert(nullptr, &m_bild);
}

BOOL CWinPicture::Convert(CDC* pDC, CBitmap* pBitmap)
{
    // The context only decides which bitmap is written; nothing is drawn through it.
    CBitmap* pZiel = pDC ? pBitmap : &m_bild;
    BITMAP bm{};
    if (!pZiel || !pZiel->GetSafeHandle() || !pZiel->GetBitmap(&bm))
        return FALSE;
    const int w = GetBreite();
    const int h = GetHoehe();
    const size_t nZeile = ZeilenLaenge(w, bm.bmBitsPixel, 4);
    std::vector<std::uint8_t> dib;
    dib.reserve(kKopfGroesse + nZeile * static_cast<size_t>(h));
    Schreibe(dib, kKopfGroesse, 4);
    Schreibe(dib, static_cast<std::uint32_t>(w), 4);
    Schreibe(dib, static_cast<std::uint32_t>(h), 4);
    Schreibe(dib, bm.bmPlanes, 2);
    Schreibe(dib, bm.bmBitsPixel, 2);
    // BI_RGB matches what Konvertiere writes: 5 bits per colour at 16 bits, blue first at 24 and
    // 32. The image size after it may be 0 for this kind.
    Schreibe(dib, BI_RGB, 4);
    Schreibe(dib, 0, 4);
    Schreibe(dib, kPixelJeMeter, 4);
    Schreibe(dib, kPixelJeMeter, 4);
    // Starts as zeros, so row padding and the fourth byte of 32-bit pixels are defined.
    std::vector<std::uint8_t> zeilen(nZeile * static_cast<size_t>(h));
    // Has to run before the palette is read: it may replace a missing or too large one, and the
    // colour count and entries written next must belong to the indices.
    if (!Konvertiere(zeilen.data(), bm.bmBitsPixel, bm.bmPlanes, 4))
        return FALSE;
    // The colours the pixels index; a true-colour device has none.
    const CPalOld* pPalette = bm.bmBitsPixel <= 8 ? GetPalette() : nullptr;
    const WORD nFarben = pPalette ? pPalette->GetAnzahl() : 0;
    Schreibe(dib, nFarben, 4);
    Schreibe(dib, 0, 4);
    for (WORD i = 0; i < nFarben; ++i)
    {
        const BYTE* f = pPalette->GetFarbe(i);
        // Palette entries in the block are blue, green, red and a zero byte.
        dib.insert(dib.end(), {f[2], f[1], f[0]});
        Schreibe(dib, 0, 1);
    }
    // The picture's rows run from the top, a packed bitmap's from the bottom.
    for (int y = h - 1; y >= 0; --y)
        dib.insert(dib.end(), zeilen.begin() + static_cast<std::ptrdiff_t>(nZeile * y),
                   zeilen.begin() + static_cast<std::ptrdiff_t>(nZeile * (y + 1)));
    if (!pZiel->SetDIBits(dib))
        return FALSE;
    SetKonvertiert();
    return TRUE;
}

void CWinPicture::Draw(CDC* pDC, int xSrc, int ySrc)
{
    if (!pDC || !HatPixel())
        return;
    if (!pDC->IsPrinting())
    {
        if (Vorbereiten(pDC))
            pDC->BitBlt(0, 0, GetBreite(), GetHoehe(), &m_speicher, xSrc, ySrc, SRCCOPY);
        return;
    }
    const CRect ziel =
        DruckRechteck(GetBreite(), GetHoehe(), pDC->GetDeviceCaps(LOGPIXELSX), pDC->GetDeviceCaps(LOGPIXELSY),
                      pDC->GetDeviceCaps(HORZRES), pDC->GetDeviceCaps(VERTRES));
    // TRUE lets a printer that cannot stretch receive the picture 1:1, centred in the rectangle.
    ZeichneInRechteck(pDC, ziel, TRUE);
}

void CWinPicture::StretchDraw(CDC* pDC, int x, int y, int cx, int cy)
{
    if (!pDC || !HatPixel())
        return;
    ZeichneInRechteck(pDC, CRect(x, y, x + cx, y + cy), FALSE);
}

void CWinPicture::ZeichneInRechteck(CDC* pDC, const CRect& ziel, BOOL bEinsZuEins)
{
    const BOOL bDehnen = (pDC->GetDeviceCaps(RASTERCAPS) & RC_STRETCHBLT) != 0;
    if (!bDehnen && !bEinsZuEins)
    {
        Melde(IDS_BILD_KEIN_STRETCHBLT, IDS_BILD_STRETCHBLT_FEHLER);
        return;
    }
    // A context and bitmap of its own, compatible with pDC, give Convert the colour depth of this
    // device and leave the kept bitmap alone.
    CDC speicher;
    CBitmap bild;
    if (!speicher.CreateCompatibleDC(pDC) || !bild.CreateCompatibleBitmap(pDC, GetBreite(), GetHoehe()))
    {
        Melde(IDS_BILD_ZU_WENIG_SPEICHER, IDS_BILD_FEHLER);
        return;
    }
    CBitmap* pAlt = speicher.SelectObject(&bild);
    if (Convert(&speicher, &bild))
    {
        if (bDehnen)
            pDC->StretchBlt(ziel.left, ziel.top, ziel.Width(), ziel.Height(), &speicher, 0, 0, GetBreite(),
                            GetHoehe(), SRCCOPY);
        else
            pDC->BitBlt(ziel.CenterPoint().x - GetBreite() / 2, ziel.CenterPoint().y - GetHoehe() / 2,
                        GetBreite(), GetHoehe(), &speicher, 0, 0, SRCCOPY);
    }
    // Also done when Convert failed, because bild is destroyed before speicher and must not be
    // selected then.
    speicher.SelectObject(pAlt);
}
