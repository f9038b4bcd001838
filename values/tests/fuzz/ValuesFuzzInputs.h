// The number and unit texts that the fuzzing attacks, as libFuzzer hands an input over and as the
// test of the kept corpus replays it. The answer is whether the input kept the readers' promises
// (never a crash or undefined behaviour: those the sanitizers report).
#pragma once

#include <cstdint>
#include <span>

// The first byte chooses the input format, the decimals and the locale's separators; the rest is
// typed into an integer, number, angle and length field. What a field takes is finite, and is
// shown in every form without fault.
bool FuzzNumbers(std::span<const std::uint8_t> data);
