// A round of changes to walls. While one is open, each wall drops its caches and each ground plan
// marks its walls at most once: dropping caches only resets what was derived from the input, and
// nothing in a round computes a wall again, so a second time would find everything reset already.
// Without rounds a batch that marks every wall, where each wall marks its ground plan's walls and
// an inner wall the whole chain it belongs to, costs the cube of the walls.
#pragma once

#include <cstdint>

class CAenderungsRunde
{
public:
    // Rounds nest; the outermost one counts.
    CAenderungsRunde();
    ~CAenderungsRunde();
    CAenderungsRunde(const CAenderungsRunde&) = delete;
    CAenderungsRunde& operator=(const CAenderungsRunde&) = delete;

    // Whether the object that carries the mark is met for the first time in the open round; the
    // mark then notes the round. Always true while no round is open.
    static bool Erstmals(std::uint64_t& nMarke);
};
