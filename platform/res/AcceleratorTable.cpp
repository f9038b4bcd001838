/*
 * Reads a counted list of flags, key and command, and finds the command for a key press by linear
 * search.
 */
#include "platform/res/AcceleratorTable.h"

#include "platform/res/Resource.h"
#include "platform/res/ResourceReader.h"
#include "platform/res/Styles.h"

WORD CAcceleratorTable::FindCommand(BYTE fVirt, WORD key) const
{
    // The first match wins. FNOINVERT is ignored on both sides, but the other flags must agree
    // exactly: a Ctrl entry does not answer Ctrl+Shift.
    for (const ACCEL& a : entries)
        if ((a.fVirt & ~FNOINVERT) == (fVirt & ~FNOINVERT) && a.key == key)
            return a.cmd;
    return 0;
}

std::optional<CAcceleratorTable> CAcceleratorTable::Parse(std::span<const std::uint8_t> data)
{
    CResourceReader in(data);
    CAcceleratorTable table;
    const std::uint16_t count = in.U16();
    // The failure test stops a large count from adding entries after the data has run out.
    for (std::uint16_t i = 0; i < count && !in.Failed(); ++i)
    {
        const BYTE fVirt = in.U8();
        const WORD key = in.U16();
        table.entries.push_back(ACCEL{fVirt, key, in.U16()});
    }
    if (!in.Complete())
        return std::nullopt;
    return table;
}

std::optional<CAcceleratorTable> CAcceleratorTable::Load(LPCTSTR lpszTableName, HINSTANCE hInst)
{
    return AfxLoadResourceAs<CAcceleratorTable>(lpszTableName, RT_ACCELERATOR, hInst);
}
