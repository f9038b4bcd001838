// The readers of the platform layer that the fuzzing attacks: one input each, as libFuzzer hands it
// over and as the test of the kept corpora replays it. Each answers whether the input kept the
// reader's promises (never a crash, a leak or undefined behaviour: those the sanitizers report).
#pragma once

#include <cstdint>
#include <span>

// The bytes as an ini file, read, listed, queried through the profile functions, written back and
// edited; and as the registry file, queried key by key. What is read must read back the same.
bool FuzzIni(std::span<const std::uint8_t> data);
// The first byte chooses a parser of the language library's resource data (menu, dialog,
// accelerators, tool bar or dialog init data) or the check of a library file's headers.
bool FuzzResources(std::span<const std::uint8_t> data);
