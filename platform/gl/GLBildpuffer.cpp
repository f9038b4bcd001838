// Off-screen OpenGL through EGL: a pixel-buffer surface of the picture's size on the default
// display, or Mesa's surfaceless platform where no window system runs.
#include "platform/gl/GLKontext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstring>

namespace
{
// Returns a display that is already initialised, or EGL_NO_DISPLAY when both ways fail. The query
// without a display asks for the client extensions and gives null where EGL does not know them,
// hence the null test before strstr.
EGLDisplay OeffneDisplay()
{
    // The surfaceless platform needs no window system; the default display serves where it is
    // missing.
    const char* pErweiterungen = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (pErweiterungen && std::strstr(pErweiterungen, "EGL_MESA_platform_surfaceless"))
    {
        // An extension function has to be looked up at run time. A non-null address alone does not
        // prove support, which is why the extension string is tested first.
        auto getPlatformDisplay =
            reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
        if (getPlatformDisplay)
        {
            EGLDisplay display =
                getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
            // A display that is found but will not initialise falls through to the default one.
            if (display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr))
                return display;
        }
    }
    EGLDisplay display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    if (display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr))
        return display;
    return EGL_NO_DISPLAY;
}

// A failure is kept as well: once EGL_NO_DISPLAY is stored, later calls return it without another
// try.
EGLDisplay EglDisplay()
{
    // One display for the process, initialised on first use and kept.
    static const EGLDisplay display = OeffneDisplay();
    return display;
}

// Owns its surface and context and destroys both. The display is only borrowed, since all buffers
// of the process share it, so the destructor must not terminate it.
class CEglBildpuffer final : public CGLBildpuffer
{
public:
    CEglBildpuffer(EGLDisplay display, EGLSurface surface, EGLContext context, int w, int h)
        : m_Display(display), m_Surface(surface), m_Context(context), m_nBreite(w), m_nHoehe(h)
    {
    }
    ~CEglBildpuffer() override
    {
        // EGL puts off destroying a context while it is current, so it is released first. Another
        // context that is current on this thread stays untouched.
        if (eglGetCurrentContext() == m_Context)
            eglMakeCurrent(m_Display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(m_Display, m_Context);
        eglDestroySurface(m_Display, m_Surface);
    }
    // A copy would destroy the same surface and context a second time.
    CEglBildpuffer(const CEglBildpuffer&) = delete;
    CEglBildpuffer& operator=(const CEglBildpuffer&) = delete;

    bool MachAktuell() override
    {
        // The one surface serves for drawing and reading, so glReadPixels sees the frame just
        // drawn.
        return eglMakeCurrent(m_Display, m_Surface, m_Surface, m_Context) == EGL_TRUE;
    }
    int GetBreite() const override { return m_nBreite; }
    int GetHoehe() const override { return m_nHoehe; }

private:
    EGLDisplay m_Display;
    EGLSurface m_Surface;
    EGLContext m_Context;
    int m_nBreite;
    int m_nHoehe;
};
} // namespace

// Display, API, format, surface and context are obtained in this order because each needs those
// before it. Every failure sets the text and returns null.
std::unique_ptr<CGLBildpuffer> CGLBildpuffer::Erzeuge(int nBreite, int nHoehe, CString& fehler)
{
    if (nBreite <= 0 || nHoehe <= 0)
    {
        fehler = "The picture has no size.";
        return nullptr;
    }
    const EGLDisplay display = EglDisplay();
    // The bound API belongs to the thread and starts as OpenGL ES, so it must be set on each call
    // before eglCreateContext.
    if (display == EGL_NO_DISPLAY || !eglBindAPI(EGL_OPENGL_API))
    {
        fehler = "No off-screen OpenGL is available.";
        return nullptr;
    }
    // The depth asked first, then the nearest the system offers.
    EGLConfig config = nullptr;
    EGLint nAnzahl = 0;
    for (const EGLint nTiefe : {32, 24, 16})
    {
        // Sizes are minimums. Where 24 depth bits are the most on offer, the round for 32 finds
        // nothing and the round for 24 ends the loop.
        const EGLint format[] = {EGL_SURFACE_TYPE,
                                 EGL_PBUFFER_BIT,
                                 EGL_RENDERABLE_TYPE,
                                 EGL_OPENGL_BIT,
                                 EGL_RED_SIZE,
                                 8,
                                 EGL_GREEN_SIZE,
                                 8,
                                 EGL_BLUE_SIZE,
                                 8,
                                 EGL_ALPHA_SIZE,
                                 0,
                                 EGL_DEPTH_SIZE,
                                 nTiefe,
                                 EGL_STENCIL_SIZE,
                                 0,
                                 EGL_NONE};
        // The call also succeeds when no format matches, so the count must be tested too.
        if (eglChooseConfig(display, format, &config, 1, &nAnzahl) && nAnzahl > 0)
            break;
    }
    if (nAnzahl < 1)
    {
        fehler = kKeinFormat;
        return nullptr;
    }
    const EGLint groesse[] = {EGL_WIDTH, nBreite, EGL_HEIGHT, nHoehe, EGL_NONE};
    // EGL refuses a size it cannot provide instead of shrinking it, as EGL_LARGEST_PBUFFER is not
    // asked for; the size stored below is therefore the real one.
    const EGLSurface surface = eglCreatePbufferSurface(display, config, groesse);
    if (surface == EGL_NO_SURFACE)
    {
        fehler = "The off-screen picture could not be made.";
        return nullptr;
    }
    const EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, nullptr);
    if (context == EGL_NO_CONTEXT)
    {
        // No object owns the surface yet, so it is destroyed by hand.
        eglDestroySurface(display, surface);
        fehler = kFormatAbgelehnt;
        return nullptr;
    }
    // The new context is not current yet; MachAktuell must come before any drawing.
    return std::make_unique<CEglBildpuffer>(display, surface, context, nBreite, nHoehe);
}
