#include "platform/ui/Clipboard.h"

#include "platform/gdi/Dib.h"
#include "platform/ui/WxBridge.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/evtloop.h>
#include <wx/image.h>
#include <wx/imagpng.h>

#include <cstring>
#include <map>

namespace
{
struct ClipboardState
{
    bool open = false;
    bool changed = false;
    // The blocks handed out or taken over, by format.
    std::map<UINT, HGLOBAL> blocks;
};

ClipboardState& State()
{
    static ClipboardState state;
    return state;
}

void Replace(UINT uFormat, HGLOBAL hMem)
{
    auto& blocks = State().blocks;
    if (auto it = blocks.find(uFormat); it != blocks.end() && it->second != hMem)
        GlobalFree(it->second);
    blocks[uFormat] = hMem;
}

void FreeAll()
{
    for (const auto& [format, hMem] : State().blocks)
        GlobalFree(hMem);
    State().blocks.clear();
}

HGLOBAL BlockOf(const void* pData, size_t nSize)
{
    HGLOBAL hMem = GlobalAlloc(GMEM_MOVEABLE, nSize);
    if (hMem && nSize)
        std::memcpy(GlobalLock(hMem), pData, nSize);
    return hMem;
}

// ---- to and from the toolkit's clipboard

wxDataObject* TextObject(HGLOBAL hMem)
{
    const auto* pText = static_cast<const char*>(GlobalLock(hMem));
    const size_t nSize = GlobalSize(hMem);
    CString text(pText, static_cast<int>(strnlen(pText, nSize)));
    text.Replace("\r\n", "\n");
    return new wxTextDataObject(TamToWx(text));
}

wxDataObject* PictureObject(HGLOBAL hMem)
{
    const auto* pBytes = static_cast<const std::uint8_t*>(GlobalLock(hMem));
    const std::shared_ptr<RasterSurface> surface = DibToSurface({pBytes, GlobalSize(hMem)});
    if (!surface)
        return nullptr;
    wxImage image(surface->width, surface->height, false);
    unsigned char* pData = image.GetData();
    for (const COLORREF color : surface->pixels)
    {
        *pData++ = GetRValue(color);
        *pData++ = GetGValue(color);
        *pData++ = GetBValue(color);
    }
    // The toolkit offers pictures to other programs as PNG.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    return new wxBitmapDataObject(wxBitmap(image));
}

void Publish()
{
    if (!TamToolkitReady() || !wxTheClipboard->Open())
        return;
    auto* pAll = new wxDataObjectComposite;
    bool bAny = false;
    for (const auto& [format, hMem] : State().blocks)
    {
        wxDataObject* pObject = format == CF_TEXT ? TextObject(hMem) : PictureObject(hMem);
        if (pObject)
        {
            pAll->Add(static_cast<wxDataObjectSimple*>(pObject));
            bAny = true;
        }
    }
    if (bAny)
        wxTheClipboard->SetData(pAll);
    else
    {
        delete pAll;
        wxTheClipboard->Clear();
    }
    wxTheClipboard->Close();
}

HGLOBAL FetchText()
{
    wxTextDataObject data;
    if (!wxTheClipboard->IsSupported(wxDF_UNICODETEXT) || !wxTheClipboard->GetData(data))
        return nullptr;
    CString text = TamFromWx(data.GetText());
    text.Replace("\r\n", "\n");
    text.Replace("\n", "\r\n");
    return BlockOf(static_cast<LPCTSTR>(text), static_cast<size_t>(text.GetLength()) + 1);
}

HGLOBAL FetchPicture()
{
    wxBitmapDataObject data;
    if (!wxTheClipboard->IsSupported(wxDF_BITMAP) || !wxTheClipboard->GetData(data))
        return nullptr;
    const wxImage image = data.GetBitmap().ConvertToImage();
    if (!image.IsOk())
        return nullptr;
    RasterSurface surface(image.GetWidth(), image.GetHeight(), false);
    const unsigned char* pData = image.GetData();
    for (COLORREF& color : surface.pixels)
    {
        color = RGB(pData[0], pData[1], pData[2]);
        pData += 3;
    }
    const std::vector<std::uint8_t> dib = SurfaceToDib(surface);
    return BlockOf(dib.data(), dib.size());
}

// The system's clipboard content of the format, as a new block; null when it has none.
HGLOBAL Fetch(UINT uFormat)
{
    if (!TamToolkitReady() || !wxTheClipboard->Open())
        return nullptr;
    HGLOBAL hMem = uFormat == CF_TEXT ? FetchText() : FetchPicture();
    wxTheClipboard->Close();
    return hMem;
}

bool Carried(UINT uFormat)
{
    return uFormat == CF_TEXT || uFormat == CF_DIB;
}
} // namespace

// The toolkit frees the contents it offers when the offer ends: on withdrawing it, or on handling the
// news that another program has taken the clipboard over. A program that ends without handling that
// news loses the contents, so the offer is withdrawn first (the asking of the owner also fetches any
// such news already sent) and the news is then handled.
void TamWithdrawClipboard()
{
    if (!TamToolkitReady())
        return;
    wxTheClipboard->Clear();
    wxEventLoopGuarantor guarantor;
    wxEventLoopBase* pLoop = wxEventLoopBase::GetActive();
    while (pLoop->Pending())
        pLoop->Dispatch();
}

BOOL OpenClipboard(HWND)
{
    ClipboardState& state = State();
    if (state.open)
        return FALSE;
    state.open = true;
    state.changed = false;
    return TRUE;
}

BOOL CloseClipboard()
{
    ClipboardState& state = State();
    if (!state.open)
        return FALSE;
    if (state.changed)
        Publish();
    state.open = false;
    return TRUE;
}

BOOL EmptyClipboard()
{
    ClipboardState& state = State();
    if (!state.open)
        return FALSE;
    FreeAll();
    state.changed = true;
    return TRUE;
}

HANDLE SetClipboardData(UINT uFormat, HGLOBAL hMem)
{
    ClipboardState& state = State();
    if (!state.open || !Carried(uFormat) || !GlobalLock(hMem))
        return nullptr;
    Replace(uFormat, hMem);
    state.changed = true;
    return const_cast<void*>(hMem);
}

HANDLE GetClipboardData(UINT uFormat)
{
    ClipboardState& state = State();
    if (!state.open || !Carried(uFormat))
        return nullptr;
    // Contents set since opening are this program's own; otherwise the system's are read, which
    // may come from another program.
    if (state.changed)
    {
        auto it = state.blocks.find(uFormat);
        return it == state.blocks.end() ? nullptr : const_cast<void*>(it->second);
    }
    HGLOBAL hMem = Fetch(uFormat);
    if (!hMem)
        return nullptr;
    Replace(uFormat, hMem);
    return const_cast<void*>(hMem);
}

BOOL IsClipboardFormatAvailable(UINT uFormat)
{
    if (!Carried(uFormat) || !TamToolkitReady() || !wxTheClipboard->Open())
        return FALSE;
    const bool bAvailable = wxTheClipboard->IsSupported(uFormat == CF_TEXT ? wxDF_UNICODETEXT : wxDF_BITMAP);
    wxTheClipboard->Close();
    return bAvailable;
}
