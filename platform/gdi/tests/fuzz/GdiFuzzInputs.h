// The picture readers that the fuzzing attacks, in the form of the platform's fuzz inputs
// (platform/tests/fuzz/PlatformFuzzInputs.h).
#pragma once

#include <cstdint>
#include <span>

// The first byte chooses the reader: a packed bitmap (read, written and read again to the same
// pixels), or a bitmap, cursor or icon file of the language library.
bool FuzzPictures(std::span<const std::uint8_t> data);
// A BMP or JPEG picture file; a picture read keeps within the sides a picture file may have.
bool FuzzPictureFiles(std::span<const std::uint8_t> data);
