/*
 * Implements the drawing objects as owners of shared GdiData, whose address serves as the handle.
 * Each successful create function fills a new GdiData and passes it to Attach, which releases the
 * previous data and links the new data back to its object. FromHandle follows that link, while
 * stock handles are resolved through a table that fills itself on first use. Deleting an object
 * gives up only its own share of the data, so other holders keep theirs.
 */
#include "platform/gdi/GdiObject.h"

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/GdiData.h"

#include <algorithm>
#include <array>
#include <cstring>

IMPLEMENT_DYNAMIC(CGdiObject, CObject)
IMPLEMENT_DYNAMIC(CPen, CGdiObject)
IMPLEMENT_DYNAMIC(CBrush, CGdiObject)
IMPLEMENT_DYNAMIC(CFont, CGdiObject)

namespace
{
// The indices run from 0 to 17, but 9 and 15 have no stock object; MakeStock answers null for
// them.
constexpr int kStockCount = DEFAULT_GUI_FONT + 1;

std::shared_ptr<GdiData> MakeStock(int nIndex)
{
    auto pen = [](UINT style, COLORREF color)
    {
        auto data = std::make_shared<GdiData>(GdiKind::Pen);
        data->pen = {style, {1, 0}, color};
        return data;
    };
    auto brush = [](UINT style, COLORREF color)
    {
        auto data = std::make_shared<GdiData>(GdiKind::Brush);
        data->brush = {style, color, 0};
        return data;
    };
    auto font = [](LONG height, BYTE pitch, const char* face)
    {
        auto data = std::make_shared<GdiData>(GdiKind::Font);
        data->font.lfHeight = height;
        data->font.lfWeight = FW_NORMAL;
        data->font.lfPitchAndFamily = pitch;
        // The structure starts zeroed and the last byte is never written, so the name stays
        // terminated.
        std::strncpy(data->font.lfFaceName, face, LF_FACESIZE - 1);
        return data;
    };
    switch (nIndex)
    {
    case WHITE_BRUSH:
        return brush(BS_SOLID, RGB(255, 255, 255));
    case LTGRAY_BRUSH:
        return brush(BS_SOLID, RGB(192, 192, 192));
    case GRAY_BRUSH:
        return brush(BS_SOLID, RGB(128, 128, 128));
    case DKGRAY_BRUSH:
        return brush(BS_SOLID, RGB(64, 64, 64));
    case BLACK_BRUSH:
        return brush(BS_SOLID, RGB(0, 0, 0));
    case NULL_BRUSH:
        return brush(BS_NULL, 0);
    case WHITE_PEN:
        return pen(PS_SOLID, RGB(255, 255, 255));
    case BLACK_PEN:
        return pen(PS_SOLID, RGB(0, 0, 0));
    case NULL_PEN:
        return pen(PS_NULL, 0);
    case OEM_FIXED_FONT:
    case ANSI_FIXED_FONT:
    case SYSTEM_FIXED_FONT:
        return font(-13, FIXED_PITCH | FF_MODERN, "Monospace");
    case ANSI_VAR_FONT:
    case SYSTEM_FONT:
    case DEVICE_DEFAULT_FONT:
        return font(-13, VARIABLE_PITCH | FF_SWISS, "Sans");
    case DEFAULT_GUI_FONT:
        return font(-11, VARIABLE_PITCH | FF_SWISS, "Sans");
    default:
        return nullptr;
    }
}

// The stock objects and the framework objects that stand for them.
struct StockObject
{
    std::shared_ptr<GdiData> data;
    std::unique_ptr<CGdiObject> object;
};

// Builds an entry on first request; the caller must have checked the range. For an index without a
// stock object both members stay null, and the next request tries again.
StockObject& StockEntry(int nIndex)
{
    // The table is never destroyed, so stock handles stay valid even while static objects are
    // being destroyed at exit.
    static auto* table = new std::array<StockObject, kStockCount>;
    StockObject& entry = (*table)[static_cast<size_t>(nIndex)];
    if (!entry.data)
    {
        entry.data = MakeStock(nIndex);
        if (entry.data)
        {
            // Must be set before CreateStockObject runs: Attach reads it to decide whether the
            // data gets an owner.
            entry.data->stockIndex = nIndex;
            switch (entry.data->kind)
            {
            case GdiKind::Pen:
                entry.object = std::make_unique<CPen>();
                break;
            case GdiKind::Brush:
                entry.object = std::make_unique<CBrush>();
                break;
            // MakeStock makes only pens, brushes and fonts, so what remains here is a font.
            default:
                entry.object = std::make_unique<CFont>();
                break;
            }
            // This comes back into StockEntry for the same index; since entry.data is already set,
            // the nested call returns at once instead of recursing.
            entry.object->CreateStockObject(nIndex);
        }
    }
    return entry;
}
} // namespace

HGDIOBJ GetStockObject(int nIndex)
{
    if (nIndex < 0 || nIndex >= kStockCount)
        return nullptr;
    return StockEntry(nIndex).data.get();
}

// Goes through the owning object, so that its m_hObject is cleared as well. Answers FALSE for null
// and for data whose owner has gone. The handle must still point to live data, because FromHandle
// reads it.
BOOL DeleteObject(HGDIOBJ hObject)
{
    CGdiObject* pObject = CGdiObject::FromHandle(hObject);
    return pObject ? pObject->DeleteObject() : FALSE;
}

// ---- CGdiObject

CGdiObject::~CGdiObject()
{
    // Clears the owner link, so data that outlives this object does not point back to it.
    DeleteObject();
}

CGdiObject* CGdiObject::FromHandle(HGDIOBJ hObject)
{
    if (!hObject)
        return nullptr;
    // Stock data has no owner, so its index has to be tried first.
    if (hObject->stockIndex >= 0)
        return StockEntry(hObject->stockIndex).object.get();
    return hObject->owner;
}

// Releases the old data before looking at the new, so a null argument leaves the object empty. The
// create functions check their arguments before calling this; when they refuse, the object keeps
// what it had.
BOOL CGdiObject::Attach(std::shared_ptr<GdiData> data)
{
    DeleteObject();
    if (!data)
        return FALSE;
    // Several objects can hold the same stock data, so none of them is recorded as its owner.
    if (data->stockIndex < 0)
        data->owner = this;
    m_data = std::move(data);
    m_hObject = m_data.get();
    return TRUE;
}

BOOL CGdiObject::DeleteObject()
{
    if (!m_data)
        return FALSE;
    // A context that still has the object selected keeps its data.
    if (m_data->owner == this)
        m_data->owner = nullptr;
    m_data.reset();
    m_hObject = nullptr;
    return TRUE;
}

BOOL CGdiObject::CreateStockObject(int nIndex)
{
    if (nIndex < 0 || nIndex >= kStockCount)
        return FALSE;
    // Called while the stock table fills itself: the data is there before its object.
    return Attach(StockEntry(nIndex).data);
}

// With a null buffer this answers the full size of the description; otherwise it copies at most
// nCount bytes and answers that number. Empty objects and regions give 0.
int CGdiObject::GetObject(int nCount, LPVOID lpObject) const
{
    if (!m_data)
        return 0;
    const void* pSource = nullptr;
    int nSize = 0;
    // Declared outside the switch because pSource may point to it until the copy at the end.
    BITMAP bitmap{};
    switch (m_data->kind)
    {
    case GdiKind::Pen:
        pSource = &m_data->pen;
        nSize = sizeof(LOGPEN);
        break;
    case GdiKind::Brush:
        pSource = &m_data->brush;
        nSize = sizeof(LOGBRUSH);
        break;
    case GdiKind::Font:
        pSource = &m_data->font;
        nSize = sizeof(LOGFONT);
        break;
    case GdiKind::Bitmap:
    {
        const RasterSurface& surface = *m_data->bitmap;
        const WORD bits = surface.monochrome ? 1 : 32;
        // The row size is rounded up to 16-bit units: 10 monochrome pixels take 2 bytes, 10 colour
        // pixels 40. The pixel pointer stays null, so callers get dimensions but no access to the
        // pixels.
        bitmap = {0, surface.width, surface.height, ((surface.width * bits + 15) / 16) * 2, 1, bits, nullptr};
        pSource = &bitmap;
        nSize = sizeof(BITMAP);
        break;
    }
    case GdiKind::Region:
        return 0;
    }
    if (!lpObject)
        return nSize;
    // A short buffer gets the beginning of the structure: with nCount 28, a font yields the first
    // 28 of its 60 bytes.
    const int nCopied = std::min(nCount, nSize);
    std::memcpy(lpObject, pSource, static_cast<size_t>(std::max(nCopied, 0)));
    return nCopied;
}

// ---- pens, brushes, fonts

BOOL CPen::CreatePen(int nPenStyle, int nWidth, COLORREF crColor)
{
    // A negative style turns into a very large unsigned value, which CreatePenIndirect refuses.
    // The width travels in the x member of lopnWidth.
    const LOGPEN logPen{static_cast<UINT>(nPenStyle), {nWidth, 0}, crColor};
    return CreatePenIndirect(&logPen);
}

BOOL CPen::CreatePenIndirect(const LOGPEN* lpLogPen)
{
    if (!lpLogPen || lpLogPen->lopnStyle > PS_INSIDEFRAME)
        return FALSE;
    auto data = std::make_shared<GdiData>(GdiKind::Pen);
    data->pen = *lpLogPen;
    return Attach(std::move(data));
}

BOOL CBrush::CreateSolidBrush(COLORREF crColor)
{
    const LOGBRUSH logBrush{BS_SOLID, crColor, 0};
    return CreateBrushIndirect(&logBrush);
}

BOOL CBrush::CreateBrushIndirect(const LOGBRUSH* lpLogBrush)
{
    // Only solid and null brushes are supported; any other style is refused and the current brush
    // stays.
    if (!lpLogBrush || (lpLogBrush->lbStyle != BS_SOLID && lpLogBrush->lbStyle != BS_NULL))
        return FALSE;
    auto data = std::make_shared<GdiData>(GdiKind::Brush);
    data->brush = *lpLogBrush;
    return Attach(std::move(data));
}

BOOL CFont::CreateFontIndirect(const LOGFONT* lpLogFont)
{
    if (!lpLogFont)
        return FALSE;
    auto data = std::make_shared<GdiData>(GdiKind::Font);
    data->font = *lpLogFont;
    // The caller's structure may fill all 32 characters of the name, so the terminator is forced
    // on the copy.
    data->font.lfFaceName[LF_FACESIZE - 1] = '\0';
    return Attach(std::move(data));
}

BOOL CFont::CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight, BYTE bItalic,
                       BYTE bUnderline, BYTE cStrikeOut, BYTE nCharSet, BYTE nOutPrecision,
                       BYTE nClipPrecision, BYTE nQuality, BYTE nPitchAndFamily, LPCTSTR lpszFacename)
{
    // The values follow the member order of LOGFONT, and the final braces zero the face name,
    // which stays empty when no name is given.
    LOGFONT logFont{nHeight,         nWidth,     nEscapement, nOrientation,  nWeight,        bItalic,
                    bUnderline,      cStrikeOut, nCharSet,    nOutPrecision, nClipPrecision, nQuality,
                    nPitchAndFamily, {}};
    if (lpszFacename)
        std::strncpy(logFont.lfFaceName, lpszFacename, LF_FACESIZE - 1);
    return CreateFontIndirect(&logFont);
}

BOOL CFont::CreatePointFont(int nPointSize, LPCTSTR lpszFaceName)
{
    // Tenths of a point at the screen's 96 pixels per inch, as character height.
    LOGFONT logFont{};
    // An inch has 720 tenths of a point, and adding 360 rounds to the nearest pixel: 80 gives 8040
    // / 720 = 11, stored as -11. The minus sign marks a character height rather than a cell
    // height.
    logFont.lfHeight = -((nPointSize * 96 + 360) / 720);
    logFont.lfWeight = FW_NORMAL;
    if (lpszFaceName)
        std::strncpy(logFont.lfFaceName, lpszFaceName, LF_FACESIZE - 1);
    return CreateFontIndirect(&logFont);
}
