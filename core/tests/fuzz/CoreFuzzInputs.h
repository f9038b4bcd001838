// The readers of the object model that the fuzzing attacks: one input each, as libFuzzer hands it
// over and as the test of the kept corpora replays it. Each answers whether the input kept the
// reader's promises (never a crash, a leak or undefined behaviour: those the sanitizers report).
#pragma once

#include <cstdint>
#include <span>

// The bytes as a project file, opened into the store; what opens is saved and must open again.
bool FuzzProjectFile(std::span<const std::uint8_t> data);
// The first byte chooses a reader (an object through either archive, an owning array or list, a
// hash set, a non-owning array, framework collections); the rest is its archive. What reads is
// written back and must read again.
bool FuzzArchive(std::span<const std::uint8_t> data);
// The bytes as a .Z file, decompressed; a failure leaves no output, and what decompresses comes
// back unchanged through the compressor and the decompressor.
bool FuzzDecompress(std::span<const std::uint8_t> data);
