// The texts the timber list's classes share.
#pragma once

// The text that stands for no class: cutting class, quality class, planing sides, saw-mill list.
inline constexpr const char* kKeineKlasse = "-";
