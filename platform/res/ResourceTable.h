// The resource data that the resource compiler links into a language library. Each library exports
// one entry point that answers its table; the loader finds every resource through it.
//
// Layout of an entry's bytes by type (little-endian, texts Windows-1252):
//  string        the text's bytes, no terminator
//  menu          items in order; each: u16 flags (MF_*), u16 command id unless MF_POPUP, text and NUL;
//                a pop-up's items follow it; MF_END marks the last item of a level
//  dialog        u32 style, u32 extended style, i16 x, y, cx, cy, u16 menu id, class, caption,
//                u16 point size, u16 weight, u8 italic, u8 char set, face, u16 control count; each
//                control: u32 style, u32 extended style, i16 x, y, cx, cy, i32 id, class, text
//                (texts NUL-terminated; a numeric reference is written "#" and the number)
//  accelerator   u16 count; each: u8 flags (F*), u16 key, u16 command id
//  tool bar      u16 version (1), u16 button width, u16 button height, u16 count, u16 command ids
//                (0 a separator)
//  dialog init   entries: u16 control id, u16 message, u32 length, that many bytes; then u16 0
//  bitmap        a BMP file; cursor group a CUR file; icon group an ICO file
#pragma once

#include <cstdint>

struct TamResourceEntry
{
    std::uint16_t type;
    std::uint16_t id; // 0 when the resource has a name
    const char* name; // upper case; null for a numeric id
    const unsigned char* data;
    std::uint32_t size;
};

// Entries are sorted by type, then numeric ids before names, ids ascending, names byte-wise.
struct TamResourceTable
{
    std::uint32_t formatVersion;
    std::uint16_t language; // language id, e.g. 1031 German, 1033 English, 1040 Italian
    std::uint32_t count;
    const TamResourceEntry* entries;
};

inline constexpr std::uint32_t kTamResourceFormatVersion = 1;
// The exported entry point: extern "C" const TamResourceTable* TamGetResourceTable().
inline constexpr const char kTamResourceTableSymbol[] = "TamGetResourceTable";
using TamGetResourceTableProc = const TamResourceTable* (*)();

// Resource type numbers as the framework numbers them.
enum TamResourceType : std::uint16_t
{
    kResCursor = 1,
    kResBitmap = 2,
    kResIcon = 3,
    kResMenu = 4,
    kResDialog = 5,
    kResString = 6,
    kResAccelerator = 9,
    kResGroupCursor = 12,
    kResGroupIcon = 14,
    kResDlgInit = 240,
    kResToolBar = 241,
};
