// An accelerator table: keys with their modifier flags and the commands they give.
#pragma once

#include "platform/base/Types.h"
#include "platform/res/Library.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

struct ACCEL
{
    BYTE fVirt; // FVIRTKEY, FSHIFT, FCONTROL, FALT, FNOINVERT (platform/res/Styles.h)
    WORD key;   // a virtual key with FVIRTKEY, else a character
    WORD cmd;
};

struct CAcceleratorTable
{
    std::vector<ACCEL> entries;

    // The command of a key with its modifier flags (FVIRTKEY and FSHIFT/FCONTROL/FALT); 0 when none.
    WORD FindCommand(BYTE fVirt, WORD key) const;

    static std::optional<CAcceleratorTable> Load(LPCTSTR lpszTableName, HINSTANCE hInst = nullptr);
    static std::optional<CAcceleratorTable> Parse(std::span<const std::uint8_t> data);
};
