// Private to the platform layer: the few calls it makes past wxWidgets into the toolkit beneath it
// (GTK 3 and GDK, loaded with wxWidgets). The toolkit's headers stay out of the build, so each call
// is looked up in the program by its name, once, and given its type here.
#pragma once

using cairo_t = struct _cairo;
using cairo_surface_t = struct _cairo_surface;
using GdkPixbuf = struct _GdkPixbuf;

// A widget's rectangle in its window, as the toolkit keeps it.
struct TamToolkitAllocation
{
    int x, y, width, height;
};

// An entry of a list the toolkit answers.
struct TamToolkitList
{
    void* pData;
    TamToolkitList* pNext;
    TamToolkitList* pPrevious;
};

// The toolkit's own calls; a widget is the toolkit handle of a window (wxWindow::GetHandle).
struct TamToolkitNative
{
    int (*widgetGetRealized)(void* pWidget);
    int (*widgetGetMapped)(void* pWidget);
    void (*widgetGetAllocation)(void* pWidget, TamToolkitAllocation* pAllocation);
    // Records the rectangle without laying the widget out.
    void (*widgetSetAllocation)(void* pWidget, const TamToolkitAllocation* pAllocation);
    // Lays the widget and its children out in the rectangle.
    void (*widgetSizeAllocate)(void* pWidget, TamToolkitAllocation* pAllocation);
    void (*widgetDraw)(void* pWidget, cairo_t* pCairo);
    void (*widgetGetPreferredHeight)(void* pWidget, int* pMinimum, int* pNatural);
    void* (*widgetGetStyleContext)(void* pWidget);
    // The size a top-level window is planned to have, before or after it is shown.
    void (*windowGetSize)(void* pWindow, int* pWidth, int* pHeight);
    void* (*binGetChild)(void* pBin);
    // The widget's window of the drawing layer, null before it is realised.
    void* (*widgetGetWindow)(void* pWidget);
    // Where that window stands on the screen now, asked of the display server.
    int (*windowGetOrigin)(void* pWindow, int* pX, int* pY);
    void* (*cssProviderNew)();
    int (*cssProviderLoadFromData)(void* pProvider, const char* pCss, long nLength, void** ppError);
    void (*styleContextAddProvider)(void* pContext, void* pProvider, unsigned nPriority);
    // Whether the instance is of the type or one derived from it; a container's type.
    int (*typeCheckInstanceIsA)(void* pInstance, unsigned long nType);
    unsigned long (*containerGetType)();
    // Calls pCallback(pChild, pData) on each child of the container, its inner ones included.
    void (*containerForall)(void* pContainer, void (*pCallback)(void* pChild, void* pData), void* pData);
    // The cell renderers that draw a combo box's entries, as a list that the caller frees.
    TamToolkitList* (*cellLayoutGetCells)(void* pLayout);
    void (*listFree)(TamToolkitList* pList);
    void (*cellRendererGetPadding)(void* pRenderer, int* pX, int* pY);
    void (*cellRendererSetPadding)(void* pRenderer, int x, int y);
    GdkPixbuf* (*pixbufFromSurface)(cairo_surface_t* pSurface, int x, int y, int width, int height);
    // Calls pHandler(pInstance, pData) on each emission of the instance's signal (an event's signal
    // passes the event between them), where the signal calls the handlers connected to it; answers
    // the connection, 0 when there is none.
    unsigned long (*signalConnectData)(void* pInstance, const char* pSignal, void (*pHandler)(), void* pData,
                                       void (*pDestroyData)(), int nFlags);
    // The type of that name, 0 while no instance of it was made.
    unsigned long (*typeFromName)(const char* pName);
    // The widget that Return in a field of the window presses, null when it has none.
    void* (*windowGetDefaultWidget)(void* pWindow);
    int (*widgetIsSensitive)(void* pWidget);
    // Presses a button as a click does.
    int (*widgetActivate)(void* pWidget);
};

// The toolkit's calls, all of them found; null when the program's toolkit lacks any of them, and
// then the layer does without what they do.
const TamToolkitNative* TamToolkit();
