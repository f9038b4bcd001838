/*
 * Reads a dialog template into a structure: first the window's style, place, texts and font, then
 * a counted list of controls. The reader moves forward with each call, so the order of the
 * statements is the stored format, and moving one would shift every field after it.
 */
#include "platform/res/DialogTemplate.h"

#include "platform/res/Resource.h"
#include "platform/res/ResourceReader.h"

// The pointer leads into items and holds only until that vector changes. When several controls
// share a number, the first is returned.
const CDialogItemTemplate* CDialogTemplate::FindItem(int nID) const
{
    for (const auto& item : items)
        if (item.nID == nID)
            return &item;
    return nullptr;
}

std::optional<CDialogTemplate> CDialogTemplate::Parse(std::span<const std::uint8_t> data)
{
    CResourceReader in(data);
    CDialogTemplate dlg;
    dlg.style = in.U32();
    dlg.exStyle = in.U32();
    dlg.x = in.I16();
    dlg.y = in.I16();
    dlg.cx = in.I16();
    dlg.cy = in.I16();
    dlg.nMenuID = in.U16();
    dlg.strClass = in.Text();
    dlg.strCaption = in.Text();
    dlg.nPointSize = in.U16();
    dlg.nWeight = in.U16();
    dlg.bItalic = in.U8() != 0;
    dlg.nCharSet = in.U8();
    dlg.strFaceName = in.Text();
    const std::uint16_t count = in.U16();
    for (std::uint16_t i = 0; i < count && !in.Failed(); ++i)
    {
        CDialogItemTemplate item;
        item.style = in.U32();
        item.exStyle = in.U32();
        item.x = in.I16();
        item.y = in.I16();
        item.cx = in.I16();
        item.cy = in.I16();
        item.nID = in.I32();
        item.strClass = in.Text();
        item.strText = in.Text();
        dlg.items.push_back(std::move(item));
    }
    // A template cut short is dropped whole, so no caller sees a half-filled dialog.
    if (!in.Complete())
        return std::nullopt;
    return dlg;
}

std::optional<CDialogTemplate> CDialogTemplate::Load(LPCTSTR lpszTemplateName, HINSTANCE hInst)
{
    return AfxLoadResourceAs<CDialogTemplate>(lpszTemplateName, RT_DIALOG, hInst);
}
