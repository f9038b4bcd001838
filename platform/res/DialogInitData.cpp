/*
 * Reads records of control, message, length and text until a control number of 0 ends the list;
 * one malformed record rejects the whole data.
 */
#include "platform/res/DialogInitData.h"

#include "platform/res/Resource.h"
#include "platform/res/ResourceReader.h"

std::optional<CDialogInitData> CDialogInitData::Parse(std::span<const std::uint8_t> data)
{
    CResourceReader in(data);
    CDialogInitData init;
    for (;;)
    {
        Entry entry;
        entry.nControlID = in.U16();
        if (entry.nControlID == 0 || in.Failed())
            break;
        entry.nMessage = in.U16();
        const std::uint32_t length = in.U32();
        entry.strText = in.Bytes(length);
        // The order matters: a length of 0 would index -1, and after a failed read the text may be
        // shorter than its length. Four bytes "abc" and NUL pass and become "abc".
        if (length == 0 || in.Failed() || entry.strText[static_cast<int>(length) - 1] != '\0')
            return std::nullopt;
        entry.strText.ReleaseBuffer(); // the stored terminator is no part of the text
        init.entries.push_back(std::move(entry));
    }
    if (!in.Complete())
        return std::nullopt;
    return init;
}

std::optional<CDialogInitData> CDialogInitData::Load(LPCTSTR lpszResourceName, HINSTANCE hInst)
{
    return AfxLoadResourceAs<CDialogInitData>(lpszResourceName, RT_DLGINIT, hInst);
}
