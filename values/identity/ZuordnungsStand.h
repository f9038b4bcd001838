// The count of the planes' assignments: it moves whenever an identity's members change, a carrier
// plane joins or leaves an identity, an identity's list of planes changes, a division is made,
// goes or takes another plane, or a position takes another plane, edge or division. An index over
// divisions or positions and the planes of their identities is current while the count stands
// where it stood when the index was built.
#pragma once

#include <cstdint>

class CZuordnungsStand
{
public:
    static std::uint64_t Get() { return s_nStand; }
    static void Weiter() { ++s_nStand; }

private:
    static inline std::uint64_t s_nStand = 0;
};
