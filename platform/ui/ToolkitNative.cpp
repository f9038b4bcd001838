/*
 * Looks up toolkit functions by name in the running program and hands out one shared table of
 * pointers to them. The lookup runs on the first call of TamToolkit, and its outcome, table or
 * null, is kept for the rest of the run. The table is all or nothing: one missing name gives null,
 * so a caller tests the one pointer and may then use any member.
 */
#include "platform/ui/ToolkitNative.h"

#include <dlfcn.h>

namespace
{
// Finds the call of that name in the program and gives it the type of the member it fills; answers
// whether it was found.
template <class Call> bool Find(Call& call, const char* pName)
{
    // The cast takes the member's declared type on trust: a signature that differs from the
    // toolkit's is still found and goes wrong only when called.
    call = reinterpret_cast<Call>(dlsym(RTLD_DEFAULT, pName));
    return call != nullptr;
}

bool FindAll(TamToolkitNative& native)
{
    // The chain stops at the first name not found. A member added to the table needs its line
    // here, or it stays null while the table is still handed out.
    return Find(native.widgetGetRealized, "gtk_widget_get_realized") &&
           Find(native.widgetGetMapped, "gtk_widget_get_mapped") &&
           Find(native.widgetGetAllocation, "gtk_widget_get_allocation") &&
           Find(native.widgetSetAllocation, "gtk_widget_set_allocation") &&
           Find(native.widgetSizeAllocate, "gtk_widget_size_allocate") &&
           Find(native.widgetDraw, "gtk_widget_draw") &&
           Find(native.widgetGetPreferredHeight, "gtk_widget_get_preferred_height") &&
           Find(native.widgetGetStyleContext, "gtk_widget_get_style_context") &&
           Find(native.windowGetSize, "gtk_window_get_size") &&
           Find(native.binGetChild, "gtk_bin_get_child") &&
           Find(native.widgetGetWindow, "gtk_widget_get_window") &&
           Find(native.windowGetOrigin, "gdk_window_get_origin") &&
           Find(native.cssProviderNew, "gtk_css_provider_new") &&
           Find(native.cssProviderLoadFromData, "gtk_css_provider_load_from_data") &&
           Find(native.styleContextAddProvider, "gtk_style_context_add_provider") &&
           Find(native.typeCheckInstanceIsA, "g_type_check_instance_is_a") &&
           Find(native.containerGetType, "gtk_container_get_type") &&
           Find(native.containerForall, "gtk_container_forall") &&
           Find(native.cellLayoutGetCells, "gtk_cell_layout_get_cells") &&
           Find(native.listFree, "g_list_free") &&
           Find(native.cellRendererGetPadding, "gtk_cell_renderer_get_padding") &&
           Find(native.cellRendererSetPadding, "gtk_cell_renderer_set_padding") &&
           Find(native.pixbufFromSurface, "gdk_pixbuf_get_from_surface") &&
           Find(native.signalConnectData, "g_signal_connect_data") &&
           Find(native.typeFromName, "g_type_from_name") &&
           Find(native.windowGetDefaultWidget, "gtk_window_get_default_widget") &&
           Find(native.widgetIsSensitive, "gtk_widget_is_sensitive") &&
           Find(native.widgetActivate, "gtk_widget_activate");
}
} // namespace

const TamToolkitNative* TamToolkit()
{
    static const TamToolkitNative* const pNative = []() -> const TamToolkitNative*
    {
        // Static, because the pointer handed out outlives this function.
        static TamToolkitNative native{};
        return FindAll(native) ? &native : nullptr;
    }();
    return pNative;
}
