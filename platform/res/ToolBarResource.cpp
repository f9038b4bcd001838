/*
 * Reads a tool bar's button size and command list, accepting only version 1 and data that ends
 * exactly after the last command.
 */
#include "platform/res/ToolBarResource.h"

#include "platform/res/Resource.h"
#include "platform/res/ResourceReader.h"

std::optional<CToolBarResource> CToolBarResource::Parse(std::span<const std::uint8_t> data)
{
    CResourceReader in(data);
    CToolBarResource bar;
    const std::uint16_t version = in.U16();
    bar.nButtonWidth = in.U16();
    bar.nButtonHeight = in.U16();
    const std::uint16_t count = in.U16();
    // Stopping at the first failed read keeps a large count in cut-off data from filling the list
    // with zeros.
    for (std::uint16_t i = 0; i < count && !in.Failed(); ++i)
        bar.commands.push_back(in.U16());
    if (version != 1 || !in.Complete())
        return std::nullopt;
    return bar;
}

std::optional<CToolBarResource> CToolBarResource::Load(LPCTSTR lpszResourceName, HINSTANCE hInst)
{
    return AfxLoadResourceAs<CToolBarResource>(lpszResourceName, RT_TOOLBAR, hInst);
}
