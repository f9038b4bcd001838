/*
 * Turns the flat bytes of a menu resource into a tree by recursive descent: a pop-up's children
 * directly follow its text, and ReadLevel calls itself to consume them. Parse accepts the result
 * only if the outermost level ends exactly where the data does.
 */
#include "platform/res/MenuTemplate.h"

#include "platform/res/Resource.h"
#include "platform/res/ResourceReader.h"
#include "platform/res/Styles.h"

namespace
{

// Reads one level up to its MF_END item; false when the data ends first or nests absurdly deep.
bool ReadLevel(CResourceReader& in, std::vector<CMenuTemplateItem>& items, int depth)
{
    if (depth > 16)
        return false;
    for (;;)
    {
        CMenuTemplateItem item;
        const UINT flags = in.U16();
        // MF_END only marks the end of a level, so it is kept out of the stored flags; the local
        // copy still has it for the test below, which must wait until a closing pop-up's children
        // are read.
        item.nFlags = flags & ~MF_END;
        if (!(flags & MF_POPUP))
            item.nID = in.U16();
        item.strText = in.Text();
        if (in.Failed())
            return false;
        if ((flags & MF_POPUP) && !ReadLevel(in, item.items, depth + 1))
            return false;
        items.push_back(std::move(item));
        if (flags & MF_END)
            return true;
    }
}

} // namespace

bool CMenuTemplateItem::IsPopup() const
{
    return (nFlags & MF_POPUP) != 0;
}

bool CMenuTemplateItem::IsSeparator() const
{
    return (nFlags & MF_SEPARATOR) != 0;
}

std::optional<CMenuTemplate> CMenuTemplate::Parse(std::span<const std::uint8_t> data)
{
    CResourceReader in(data);
    CMenuTemplate menu;
    if (!ReadLevel(in, menu.items, 0) || !in.Complete())
        return std::nullopt;
    return menu;
}

std::optional<CMenuTemplate> CMenuTemplate::Load(LPCTSTR lpszResourceName, HINSTANCE hInst)
{
    return AfxLoadResourceAs<CMenuTemplate>(lpszResourceName, RT_MENU, hInst);
}
