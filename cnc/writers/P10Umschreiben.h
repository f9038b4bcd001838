// The rewrites of a P8/P10 member's descriptions for the machine's tools, in their fixed order,
// each walking the descriptions from the last to the first:
//   1. hip and valley cuts (101, 102) split into their halves by the angles they have (when the
//      settings split them and the member is no valley board), all but the first hip with a depth
//      dropped first unless the eaves boarding is kept at hip rafters;
//   2. laps at an end (500, 501) given the inclined lap halves that take off what the lap leaves;
//   3. code-700 lines kept only as the later of a pair (positions within 2, a depth);
//   4-6. slanted openings (202, 203, 201) without a finger mill made the notch or marking where the
//      opening's axis leaves the top face and a marking where it leaves the other side;
//   7. a 103 cut square to the face with complementary angles made a goat's-foot cut (Geissfuss);
//   8. every other 103 cut made a square cut on side 3;
//   9. a square end cut added at each end that no description shapes.
// New descriptions are appended unless they take a replaced one's place; their columns are "%9ld"
// of the values (lengths × 10000, angles × 10, cut towards zero). A dropped code-700 line that has
// no partner is told (Verworfen).
#pragma once

#include <functional>

struct P10Einstellung;
struct SP10Stab;
class Beschreibung;

void SchreibeUm(SP10Stab& stab, const P10Einstellung& einstellung,
                const std::function<void(const Beschreibung&)>& verworfen);
