// The OpenGL canvas of a window. It fills the window's client area, hands its input to the window,
// and on every paint shows the window's backing picture, into which the window's own paint has put
// the OpenGL frame (read back from this canvas) and its 2D drawing on top.
#include "platform/gl/GLKontext.h"

#include "platform/ui/PaintBridge.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/WxBridge.h"

#include <wx/dcclient.h>
#include <wx/glcanvas.h>

#include <EGL/egl.h>
#include <GL/gl.h>

namespace
{
// The colour bits of a pixel, 8 a channel without alpha; the depth bits asked first, then the
// nearest the display offers.
constexpr int kFarbeJeKanal = 8;
constexpr int kTiefen[] = {32, 24, 16};

bool WaehleFormat(wxGLAttributes& format)
{
    for (int nTiefe : kTiefen)
    {
        format.Reset();
        format.PlatformDefaults().RGBA().DoubleBuffer().MinRGBA(kFarbeJeKanal, kFarbeJeKanal, kFarbeJeKanal, 0)
            .Depth(nTiefe).Stencil(0).EndList();
        if (wxGLCanvas::IsDisplaySupported(format))
            return true;
    }
    return false;
}

class CWxGLFenster final : public CGLFenster
{
public:
    CWxGLFenster(CWnd& fenster, wxGLCanvas* pCanvas, std::unique_ptr<wxGLContext> pContext)
        : m_Fenster(fenster), m_pCanvas(pCanvas), m_pContext(std::move(pContext))
    {
        m_pCanvas->SetClientData(&m_Fenster);
        TamBindWindowEvents(&m_Fenster, m_pCanvas);
        m_pCanvas->Bind(wxEVT_PAINT, [this](wxPaintEvent&) { Zeige(); });
        m_pCanvas->Bind(wxEVT_ERASE_BACKGROUND, [](wxEraseEvent&) {});
        // The canvas follows the window's size; the window keeps its own size handling.
        wxWindow* pHost = m_pCanvas->GetParent();
        pHost->Bind(wxEVT_SIZE, &CWxGLFenster::OnHostGroesse, this);
        m_pCanvas->SetSize(pHost->GetClientSize());
        m_pCanvas->Show(true);
    }
    ~CWxGLFenster() override
    {
        m_pCanvas->GetParent()->Unbind(wxEVT_SIZE, &CWxGLFenster::OnHostGroesse, this);
        m_pContext.reset();
        m_pCanvas->SetClientData(nullptr);
        m_pCanvas->Destroy();
    }
    CWxGLFenster(const CWxGLFenster&) = delete;
    CWxGLFenster& operator=(const CWxGLFenster&) = delete;

    bool MachAktuell() override { return m_pCanvas->IsShownOnScreen() && Binde(); }
    int GetBreite() const override { return m_pCanvas->GetClientSize().x; }
    int GetHoehe() const override { return m_pCanvas->GetClientSize().y; }
    void Tausche() override { m_pCanvas->Refresh(false); }

private:
    // An off-screen context current on this thread is let go first: a thread holds one context
    // at a time.
    bool Binde()
    {
        if (eglGetCurrentContext() != EGL_NO_CONTEXT)
            eglMakeCurrent(eglGetCurrentDisplay(), EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        return m_pContext->SetCurrent(*m_pCanvas);
    }

    void OnHostGroesse(wxSizeEvent& event)
    {
        m_pCanvas->SetSize(m_pCanvas->GetParent()->GetClientSize());
        event.Skip();
    }

    // Paints what is invalid of the window, then shows its picture on the canvas.
    void Zeige()
    {
        const wxPaintDC dc(m_pCanvas);
        TamUpdateWindow(&m_Fenster);
        const std::shared_ptr<RasterSurface> surface = TamWindowSurface(&m_Fenster);
        if (!surface || !Binde())
            return;
        const int w = surface->width;
        const int h = surface->height;
        m_Zeilen.resize(static_cast<std::size_t>(w) * h);
        // The picture's rows run top-down; OpenGL's bottom-up.
        for (int y = 0; y < h; ++y)
        {
            const COLORREF* pIn = surface->Row(y);
            std::uint32_t* pOut = m_Zeilen.data() + static_cast<std::size_t>(h - 1 - y) * w;
            for (int x = 0; x < w; ++x)
                pOut[x] = pIn[x] | 0xFF000000U;
        }
        glViewport(0, 0, GetBreite(), GetHoehe());
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_LIGHTING);
        glDisable(GL_TEXTURE_2D);
        glDisable(GL_BLEND);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glRasterPos2f(-1.0F, -1.0F);
        // 0x00BBGGRR in memory is red, green, blue, alpha byte by byte on a little-endian machine.
        glDrawPixels(w, h, GL_RGBA, GL_UNSIGNED_BYTE, m_Zeilen.data());
        m_pCanvas->SwapBuffers();
        surface->dirty = {0, 0, 0, 0};
    }

    CWnd& m_Fenster;
    wxGLCanvas* m_pCanvas;
    std::unique_ptr<wxGLContext> m_pContext;
    std::vector<std::uint32_t> m_Zeilen;
};
} // namespace

std::unique_ptr<CGLFenster> CGLFenster::Erzeuge(CWnd& fenster, CString& fehler)
{
    wxWindow* pHost = TamWxWindow(&fenster);
    if (!pHost || !TamToolkitReady())
    {
        fehler = kKeinFormat;
        return nullptr;
    }
    wxGLAttributes format;
    if (!WaehleFormat(format))
    {
        fehler = kKeinFormat;
        return nullptr;
    }
    auto* pCanvas = new wxGLCanvas(pHost, format, wxID_ANY, wxPoint(0, 0), pHost->GetClientSize(),
                                   wxWANTS_CHARS | wxFULL_REPAINT_ON_RESIZE);
    auto pContext = std::make_unique<wxGLContext>(pCanvas);
    if (!pContext->IsOK())
    {
        pContext.reset();
        pCanvas->Destroy();
        fehler = kFormatAbgelehnt;
        return nullptr;
    }
    return std::make_unique<CWxGLFenster>(fenster, pCanvas, std::move(pContext));
}
