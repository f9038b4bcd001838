// The sheet's outputs: one printed page sent straight to the current printer setup of the sheet's
// print mode (the printer context keeps lines and text as vectors), and the window's picture on the
// clipboard.
#include "sheets/ArbeitsBlatt.h"

#include "dialogs/printer/PrinterSettings.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/GlobalMemory.h"
#include "platform/ui/PrintDialog.h"
#include "platform/ui/PrintInfo.h"
#include "platform/ui/WindowDC.h"
#include "sheets/BlattUmgebung.h"
#include "sprache/common/ids/CommandIds.h"

#include <cfenv>
#include <cstdint>

namespace
{
// The header of a device-independent bitmap, and the block's size beyond the rows.
constexpr std::size_t kDibKopf = 40;
constexpr std::size_t kDibZuschlag = 44;

void SchreibeWort(std::uint8_t* p, std::uint32_t w)
{
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<std::uint8_t>(w >> (8 * i));
}
} // namespace

BOOL CArbeitsBlatt::OnPreparePrinting(CPrintInfo* pInfo)
{
    CBlattUmgebung& umgebung = CBlattUmgebung::Get();
    // A rendered picture is printed as it is, without asking for the labelling.
    if (!m_bGerendert && m_bBeschriftungFragen && umgebung.FrageZeichnungsbeschriftung(*this) == IDCANCEL)
        return FALSE;
    pInfo->SetMaxPage(1);
    pInfo->m_bDirect = TRUE;
    if (const CPrinterSettings* pEinstellung = umgebung.GetDruckEinstellung(m_nDruckModus))
    {
        HGLOBAL hNamen = nullptr;
        HGLOBAL hModus = nullptr;
        // The printout owns the copies.
        if (pEinstellung->CopyHandles(hNamen, hModus))
        {
            pInfo->m_pPD->m_pd.hDevNames = hNamen;
            pInfo->m_pPD->m_pd.hDevMode = hModus;
        }
    }
    return DoPreparePrinting(pInfo);
}

void CArbeitsBlatt::OnBeginPrinting(CDC*, CPrintInfo*)
{
    // The printer driver starts from the default floating-point environment.
    std::fesetenv(FE_DFL_ENV);
}

void CArbeitsBlatt::OnPrint(CDC* pDC, CPrintInfo*)
{
    OnDraw(pDC);
    // The screen shows the sheet as before.
    if (GetSafeHwnd())
        Invalidate(TRUE);
}

void CArbeitsBlatt::OnDirektDruck()
{
    OnFilePrint();
}

void CArbeitsBlatt::OnListeDrucken()
{
    PostMessage(WM_COMMAND, ID_FILE_PRINT, reinterpret_cast<LPARAM>(GetSafeHwnd()));
}

bool CArbeitsBlatt::MaleFenster(std::vector<COLORREF>& pixel, int& nBreite, int& nHoehe)
{
    if (!GetSafeHwnd())
        return false;
    CRect client;
    GetClientRect(client);
    nBreite = client.Width();
    nHoehe = client.Height();
    if (nBreite <= 0 || nHoehe <= 0)
        return false;
    CClientDC fenster(this);
    CDC speicher;
    CBitmap bild;
    if (!speicher.CreateCompatibleDC(&fenster) || !bild.CreateCompatibleBitmap(&fenster, nBreite, nHoehe))
        return false;
    CBitmap* pVorher = speicher.SelectObject(&bild);
    speicher.FillSolidRect(0, 0, nBreite, nHoehe, RGB(255, 255, 255));
    OnDraw(&speicher);
    pixel.resize(static_cast<std::size_t>(nBreite) * nHoehe);
    for (int y = 0; y < nHoehe; ++y)
        for (int x = 0; x < nBreite; ++x)
            pixel[static_cast<std::size_t>(y) * nBreite + x] = speicher.GetPixel(x, y);
    speicher.SelectObject(pVorher);
    return true;
}

HGLOBAL CArbeitsBlatt::BaueDib(const std::vector<COLORREF>& pixel, int nBreite, int nHoehe)
{
    // 24 bits, blue, green, red, the bottom row first, each row padded to four bytes.
    const std::size_t nZeile = (static_cast<std::size_t>(nBreite) * 3 + 3) & ~std::size_t{3};
    HGLOBAL hBlock = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, nZeile * nHoehe + kDibZuschlag);
    if (!hBlock)
        return nullptr;
    auto* p = static_cast<std::uint8_t*>(GlobalLock(hBlock));
    SchreibeWort(p, static_cast<std::uint32_t>(kDibKopf));
    SchreibeWort(p + 4, static_cast<std::uint32_t>(nBreite));
    SchreibeWort(p + 8, static_cast<std::uint32_t>(nHoehe));
    p[12] = 1;
    p[14] = 24;
    for (int y = 0; y < nHoehe; ++y)
    {
        std::uint8_t* pZeile = p + kDibKopf + static_cast<std::size_t>(nHoehe - 1 - y) * nZeile;
        for (int x = 0; x < nBreite; ++x)
        {
            const COLORREF c = pixel[static_cast<std::size_t>(y) * nBreite + x];
            pZeile[3 * x] = GetBValue(c);
            pZeile[3 * x + 1] = GetGValue(c);
            pZeile[3 * x + 2] = GetRValue(c);
        }
    }
    GlobalUnlock(hBlock);
    return hBlock;
}

void CArbeitsBlatt::OnZwischenablage()
{
    BeginWaitCursor();
    std::vector<COLORREF> pixel;
    int nBreite = 0;
    int nHoehe = 0;
    const bool bGemalt = MaleFenster(pixel, nBreite, nHoehe);
    EndWaitCursor();
    if (!bGemalt || !::OpenClipboard(GetSafeHwnd()))
        return;
    if (::EmptyClipboard())
        if (HGLOBAL hBlock = BaueDib(pixel, nBreite, nHoehe))
            ::SetClipboardData(CF_DIB, hBlock);
    ::CloseClipboard();
}
