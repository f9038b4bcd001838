// The readers of the building model that the fuzzing attacks, as libFuzzer hands an input over and
// as the test of the kept corpus replays it. Each answers whether the input kept the reader's
// promises (never a crash, a leak or undefined behaviour: those the sanitizers report).
#pragma once

#include <cstdint>
#include <span>

// The bytes as a project file, opened as File > Open does without its windows: the load, and for
// a project that loads the start-up after loading, the complete recalculation (Ctrl+Q) and the
// document's close. A refused file leaves the store empty, and no file leaves anything of its own
// alive.
bool FuzzBauvorhaben(std::span<const std::uint8_t> data);

// The bytes as a measurement file: refused with a file exception, or read into records that are
// written back and read again to the same bytes, then imported into a new project as the import
// does, which computes it, and the project closed.
bool FuzzMessdatei(std::span<const std::uint8_t> data);

// The bytes as a drawing-exchange file: refused with the archive's exception, or read with every
// piece finite.
bool FuzzDxf(std::span<const std::uint8_t> data);

// The bytes as a timber-list transfer file: refused with the file's error, or read into a list
// that, written and read again, writes the same bytes.
bool FuzzTransferListe(std::span<const std::uint8_t> data);
