/*
 * Sends a table of awkward plans through the roof engine and demands a sound roof from each. The
 * loop at the end turns a plan into an outline, computes it open and then closed on the same
 * CAusmittlung, and checks the faces for coverage and soundness. A separate builder then makes the
 * open faces again from the graph left behind. Open has to come first, because the closed roof is
 * taken from the graph that run leaves, and the recorder set up before the loop shows at the end
 * that no message came up.
 */
#include "model/roof/StepEngine.h"

#include "model/roof/PlaneBuilder.h"
#include "model/tests/DachTestHilfen.h"

#include "geometry/Parameter.h"
#include "values/tests/DialogTargetSupport.h"

#include <gtest/gtest.h>

namespace
{
using namespace dach_test;

// Plans whose roof closes at first with faces that are no sound roof, where the outline had to split
// at the ridges of sides running against each other, or where a valley runs into a gable's wall:
// the driver computes them again with those splits and hands out the sound faces, open and closed;
// the graph it keeps is the one those faces came from, and the user is told of no stop. Each plan: corners
// counter-clockwise, one pitch for every side, or one profile curve per side (empty for a gable); the plan
// areas of the open faces per side where known (the straight skeleton's).
TEST(CStepEngineTest, ARoofWhoseFacesAreRefusedIsComputedAgainWithItsOutlineSplitAtTheRidges)
{
    // A side with this empty curve has no sloped plane. It rises as an upright wall, and the loop
    // below counts it as no eaves.
    const Kurve gable;
    // A curve point gives the distance inward from the side and the height reached there, starting
    // from the eaves at 0, 0. The single point 1, 1 is a plane at 45 degrees. Three points such as
    // 1, 1.5 then 1, 4.5 then 2, 6.5 give a lower slope of 1.5 per metre, an upright step wall
    // from 1.5 to 4.5 one metre in, and an upper slope of 2 per metre.
    const Kurve slope = {{1, 1, 0}};
    // Each case is built by a function of its own: one function that builds them all takes the
    // sanitized build minutes to compile.
    const struct Fall
    {
        // Printed with each failed check through SCOPED_TRACE, and so the way to find the plan
        // that failed.
        const char* pszName;
        // Side i runs from corner i to the next one, the last side back to corner 0. The house
        // lies to the left of the side, and the curve's distances count that way: a side running
        // from (7, 6) down to (7, 1) has its roof towards larger x, one running up towards smaller
        // x.
        std::vector<CPunkt> ecken;
        // Pitches in radians, used only when there are no curves. One entry stands for every side.
        std::vector<double> neigungen;
        // Either empty or exactly as long as the corners, in the same order, since the loop reads
        // a curve for each corner by index. When a corner is inserted, a curve has to go in at the
        // same place.
        std::vector<Kurve> kurven;
        // Checked side by side against the open roof, in the order of the corners. Left empty, the
        // area check is skipped and only coverage and soundness are tested.
        std::vector<double> flaechen;
    } faelle[] = {
        [&]
        {
            // A zero in the areas does not mean a side without a roof. Sides on one line facing
            // the same way share a plane, and its whole area is entered at the first of them. The
            // five sides on y = -5 are 6, 3, 4, 4 and 1 long and carry triangles of 9, 2.25, 4, 4
            // and 0.25, together the 19.5 entered for side 0. All 62 entries add up to 311, the
            // area of the plan, which is a quick check after a change.
            return Fall{
                "one pitch, an orthogonal comb of wings and notches whose faces without the splits at its "
                "ridges "
                "left eaves without their face",
                {{0, -5, 0},  {6, -5, 0},  {6, -1, 0},  {8, -1, 0},  {8, -5, 0},  {11, -5, 0}, {11, -3, 0},
                 {13, -3, 0}, {13, 0, 0},  {16, 0, 0},  {16, -5, 0}, {20, -5, 0}, {20, -3, 0}, {22, -3, 0},
                 {22, -2, 0}, {26, -2, 0}, {26, -4, 0}, {27, -4, 0}, {27, 0, 0},  {31, 0, 0},  {31, -5, 0},
                 {35, -5, 0}, {35, 0, 0},  {37, 0, 0},  {37, -4, 0}, {39, -4, 0}, {39, 0, 0},  {46, 0, 0},
                 {46, -5, 0}, {47, -5, 0}, {47, 5, 0},  {46, 5, 0},  {46, 4, 0},  {43, 4, 0},  {43, 5, 0},
                 {39, 5, 0},  {39, 4, 0},  {37, 4, 0},  {37, 1, 0},  {35, 1, 0},  {35, 6, 0},  {27, 6, 0},
                 {27, 5, 0},  {26, 5, 0},  {26, 2, 0},  {22, 2, 0},  {22, 4, 0},  {20, 4, 0},  {20, 5, 0},
                 {16, 5, 0},  {16, 1, 0},  {13, 1, 0},  {13, 6, 0},  {9, 6, 0},   {9, 2, 0},   {8, 2, 0},
                 {8, 1, 0},   {6, 1, 0},   {6, 4, 0},   {4, 4, 0},   {4, 3, 0},   {0, 3, 0}},
                {0.68237985516501831},
                {},
                {19.5,  15, 3, 8.25, 0, 3,     9, 14,   31.25, 17.75, 0, 6, 0,     8, 9.75,  6.25,
                 1.25,  4,  0, 10,   0, 18.75, 0, 7.75, 0,     4,     0, 3, 0,     7, 10.75, 0,
                 17.75, 2,  0, 2,    0, 0,     6, 0,    19,    2.75,  0, 0, 12.25, 0, 0,     0,
                 0,     0,  0, 0,    0, 8,     0, 0,    0,     0,     0, 1, 8,     15}};
        }(),
        [&]
        {
            // The strip from x = 7 to x = 11 is only 2 m deep, with the gable y = 0 along one edge
            // and the side y = 2 along the other. That side's step wall stands at y = 0.5 from 1.5
            // to 2.5, which leaves half a metre of upper slope before the gable; it would arrive
            // there at 2.5 + 2 * 0.5 = 3.5. The plan measures 88 m2.
            return Fall{"wall steps, a valley of plain slopes running into the wall of a gable: without the "
                        "split onto "
                        "that wall an eaves side lost its face",
                        {{0, 0, 0},
                         {1, 0, 0},
                         {1, -4, 0},
                         {4, -4, 0},
                         {4, 0, 0},
                         {11, 0, 0},
                         {11, -5, 0},
                         {15, -5, 0},
                         {15, -3, 0},
                         {16, -3, 0},
                         {16, 2, 0},
                         {7, 2, 0},
                         {7, 5, 0},
                         {0, 5, 0}},
                        {},
                        {slope,
                         {{1, 1.5, 0}, {1, 4.5, 0}, {2, 6.5, 0}},
                         slope,
                         {{1.5, 1.5, 0}, {1.5, 3.5, 0}, {2.5, 5.5, 0}},
                         gable,
                         {{1.5, 1.5, 0}, {1.5, 2.5, 0}, {2.5, 4.5, 0}},
                         slope,
                         slope,
                         gable,
                         {{2, 2, 0}, {2, 4, 0}, {3, 6, 0}},
                         {{1.5, 1.5, 0}, {1.5, 2.5, 0}, {2.5, 4.5, 0}},
                         {{2, 1.5, 0}, {2, 4.5, 0}, {3, 6.5, 0}},
                         slope,
                         {{2, 1, 0}, {2, 2, 0}, {3, 4, 0}}},
                        {}};
        }(),
        // A corner raised beside an eaves corner had its line computed up from that eaves point, so the
        // chains shared their foot, and where their lines meet above it was not sought from the eaves
        // corner's side: the face between them ran on past that point over the faces beyond (0.17 and
        // 0.39 m² too much). The second run seeks it from either side.
        [&]
        {
            // Across the neck from x = 7 to x = 8 the step walls would stand at y = 1.5 and y =
            // 0.5, each past the middle. The lower slopes meet before either is reached: one rises
            // 4/3 per metre from y = 0, the other 1 per metre from y = 2, so they cross at y =
            // 0.857 and height 1.143, below both feet at 2 and 1.5.
            return Fall{"wall steps, the upper slope of a wing's side ran past the step wall of the side "
                        "beyond the wing",
                        {{0, 0, 0},
                         {4, 0, 0},
                         {4, -1, 0},
                         {7, -1, 0},
                         {7, 0, 0},
                         {8, 0, 0},
                         {8, -2, 0},
                         {11, -2, 0},
                         {11, 6, 0},
                         {8, 6, 0},
                         {8, 2, 0},
                         {7, 2, 0},
                         {7, 3, 0},
                         {4, 3, 0},
                         {4, 5, 0},
                         {0, 5, 0}},
                        {},
                        {{{1, 2, 0}, {1, 5, 0}, {2, 7, 0}},
                         gable,
                         slope,
                         {{1.5, 1, 0}, {1.5, 3, 0}, {2.5, 5, 0}},
                         {{1.5, 2, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
                         {{2, 1, 0}, {2, 2, 0}, {3, 4, 0}},
                         {{1, 1, 0}, {1, 3, 0}, {2, 5, 0}},
                         {{2, 1, 0}, {2, 4, 0}, {3, 6, 0}},
                         gable,
                         {{1.5, 1, 0}, {1.5, 3, 0}, {2.5, 5, 0}},
                         {{1.5, 1.5, 0}, {1.5, 3.5, 0}, {2.5, 5.5, 0}},
                         slope,
                         gable,
                         {{2, 2, 0}, {2, 4, 0}, {3, 6, 0}},
                         slope,
                         slope},
                        {}};
        }(),
        [&]
        {
            // The strip from x = 11 to x = 12 below y = -3 has gables on its three outer edges, x
            // = 11, y = -5 and x = 12. No slope starts there, so its roof has to come from planes
            // of sides elsewhere. Next to it the wing from x = 8 to x = 9 is as narrow, yet its
            // sides x = 8 and x = 9 put their step walls at x = 9.5 and x = 7, both outside the
            // wing. The plan measures 61 m2.
            return Fall{"wall steps, a notch of gables beside two stepped wings",
                        {{0, -1, 0},
                         {4, -1, 0},
                         {4, -3, 0},
                         {8, -3, 0},
                         {8, -5, 0},
                         {9, -5, 0},
                         {9, -3, 0},
                         {11, -3, 0},
                         {11, -5, 0},
                         {12, -5, 0},
                         {12, 3, 0},
                         {8, 3, 0},
                         {8, 1, 0},
                         {7, 1, 0},
                         {7, 4, 0},
                         {4, 4, 0},
                         {4, 1, 0},
                         {0, 1, 0}},
                        {},
                        {{{2, 1.5, 0}, {2, 3.5, 0}, {3, 5.5, 0}},
                         slope,
                         {{2, 1.5, 0}, {2, 3.5, 0}, {3, 5.5, 0}},
                         {{1.5, 1.5, 0}, {1.5, 4.5, 0}, {2.5, 6.5, 0}},
                         {{1, 1, 0}, {1, 2, 0}, {2, 4, 0}},
                         {{2, 1.5, 0}, {2, 4.5, 0}, {3, 6.5, 0}},
                         slope,
                         gable,
                         gable,
                         gable,
                         {{1.5, 1, 0}, {1.5, 3, 0}, {2.5, 5, 0}},
                         {{1, 1, 0}, {1, 4, 0}, {2, 6, 0}},
                         {{1.5, 2, 0}, {1.5, 5, 0}, {2.5, 7, 0}},
                         {{1.5, 1.5, 0}, {1.5, 3.5, 0}, {2.5, 5.5, 0}},
                         slope,
                         slope,
                         slope,
                         slope},
                        {}};
        }(),
        // Where the two lines meet only to rise on together straight up between two walls, the face
        // between them does not close there: the runs beside them take their foot.
        [&]
        {
            // In the left wing both lower slopes reach their walls at height 1, at y = -1 and y =
            // 0, so 1 m is left between the walls. These end at 3 and 2, and the upper slopes
            // above them meet at y = -0.75: 3 + 2 * 0.25 and 2 + 2 * 0.75 both give 3.5. The sides
            // (6, -5)-(6, -2) and (6, 1)-(6, 6) have their walls in one plane, x = 4.5, facing the
            // same way but starting at heights 2 and 1.
            return Fall{"wall steps, an eaves corner's line and the raised corner's beside it meet below a "
                        "line straight up "
                        "between two walls",
                        {{0, -2, 0}, {4, -2, 0},  {4, -5, 0},  {6, -5, 0}, {6, -2, 0}, {7, -2, 0}, {7, 0, 0},
                         {11, 0, 0}, {11, -5, 0}, {15, -5, 0}, {15, 1, 0}, {11, 1, 0}, {11, 6, 0}, {7, 6, 0},
                         {7, 1, 0},  {6, 1, 0},   {6, 6, 0},   {4, 6, 0},  {4, 1, 0},  {0, 1, 0}},
                        {},
                        {{{1, 1, 0}, {1, 3, 0}, {2, 5, 0}},
                         {{1, 1, 0}, {1, 2, 0}, {2, 4, 0}},
                         slope,
                         {{1.5, 2, 0}, {1.5, 3, 0}, {2.5, 5, 0}},
                         {{1, 1.5, 0}, {1, 2.5, 0}, {2, 4.5, 0}},
                         {{1.5, 1, 0}, {1.5, 3, 0}, {2.5, 5, 0}},
                         {{1, 1, 0}, {1, 3, 0}, {2, 5, 0}},
                         {{2, 1.5, 0}, {2, 4.5, 0}, {3, 6.5, 0}},
                         slope,
                         gable,
                         {{1.5, 1, 0}, {1.5, 2, 0}, {2.5, 4, 0}},
                         slope,
                         slope,
                         gable,
                         {{1, 2, 0}, {1, 4, 0}, {2, 6, 0}},
                         {{1.5, 1, 0}, {1.5, 3, 0}, {2.5, 5, 0}},
                         slope,
                         slope,
                         {{1, 1, 0}, {1, 2, 0}, {2, 4, 0}},
                         gable},
                        {}};
        }(),
        // Once refused (a face facing down, the floor short): copies of edges that a face had taken stayed
        // for the builder's later walks and gave faces again.
        [&]
        {
            // The sides x = 6 and x = 9 of the lower right wing put their step walls in one plane,
            // at 6 + 1 and 9 - 2, both x = 7. Their lower slopes, 1 and 0.5 per metre, arrive
            // there together at height 1, so the two walls start back to back from one line, one
            // ending at 2 and the other at 4. On the left, the wall of the side x = 2 would stand
            // at x = 3.5, beyond the gable x = 3 that closes its arm.
            return Fall{"wall steps, edges that two walks of the builder give: the copies of an edge go with "
                        "the face "
                        "that took it",
                        {{0, -1, 0},
                         {2, -1, 0},
                         {2, -5, 0},
                         {3, -5, 0},
                         {3, -1, 0},
                         {4, -1, 0},
                         {4, -3, 0},
                         {6, -3, 0},
                         {6, -5, 0},
                         {9, -5, 0},
                         {9, 1, 0},
                         {6, 1, 0},
                         {6, 6, 0},
                         {3, 6, 0},
                         {3, 2, 0},
                         {2, 2, 0},
                         {2, 3, 0},
                         {0, 3, 0}},
                        {},
                        {slope,
                         {{1.5, 1.5, 0}, {1.5, 4.5, 0}, {2.5, 6.5, 0}},
                         {{1, 2, 0}, {1, 4, 0}, {2, 6, 0}},
                         gable,
                         {{1, 1, 0}, {1, 2, 0}, {2, 4, 0}},
                         gable,
                         slope,
                         {{1, 1, 0}, {1, 2, 0}, {2, 4, 0}},
                         gable,
                         {{2, 1, 0}, {2, 4, 0}, {3, 6, 0}},
                         {{2, 2, 0}, {2, 5, 0}, {3, 7, 0}},
                         gable,
                         {{1, 1.5, 0}, {1, 4.5, 0}, {2, 6.5, 0}},
                         {{1, 1.5, 0}, {1, 2.5, 0}, {2, 4.5, 0}},
                         {{1.5, 2, 0}, {1.5, 5, 0}, {2.5, 7, 0}},
                         {{1, 1.5, 0}, {1, 3.5, 0}, {2, 5.5, 0}},
                         {{2, 2, 0}, {2, 3, 0}, {3, 5, 0}},
                         {{1.5, 2, 0}, {1.5, 3, 0}, {2.5, 5, 0}}},
                        {}};
        }(),
        // Once refused (the faces covered 48.61 of 48 m2): the line of a corner standing on the valley of
        // the eaves corner beside it, the planes beside the face between them one, met that valley at the
        // floor only, and the face of no width between them ran on.
        [&]
        {
            // The sides (5, 0)-(5, -3) and (5, 6)-(5, 1) lie in one plane below height 2: the
            // first rises 2 over its 2 m to the step wall and the second is the plain slope, so
            // both have height x - 5. In the neck between them the slope from y = 0 and the
            // steeper one from y = 1 meet at y = 2/3 and height 2/3.
            return Fall{"wall steps, a raised corner on the valley of the eaves corner beside it: they meet "
                        "at the raised "
                        "corner",
                        {{0, -4, 0},
                         {4, -4, 0},
                         {4, 0, 0},
                         {5, 0, 0},
                         {5, -3, 0},
                         {7, -3, 0},
                         {7, 0, 0},
                         {8, 0, 0},
                         {8, 5, 0},
                         {7, 5, 0},
                         {7, 6, 0},
                         {5, 6, 0},
                         {5, 1, 0},
                         {4, 1, 0},
                         {4, 2, 0},
                         {0, 2, 0}},
                        {},
                        {gable,
                         gable,
                         slope,
                         {{2, 2, 0}, {2, 3, 0}, {3, 5, 0}},
                         {{1, 1, 0}, {1, 4, 0}, {2, 6, 0}},
                         slope,
                         gable,
                         gable,
                         gable,
                         gable,
                         slope,
                         slope,
                         {{1, 2, 0}, {1, 4, 0}, {2, 6, 0}},
                         {{1.5, 2, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
                         {{2, 1.5, 0}, {2, 4.5, 0}, {3, 6.5, 0}},
                         {{1, 2, 0}, {1, 3, 0}, {2, 5, 0}}},
                        {}};
        }(),
        // Once covered 52.5 of 52 m2, the upper slope of the side (0, 3)-(0, -4) over the lower slope of
        // the side (3, -4)-(3, 0): the corner beyond the end (7, 0) of the gable (3, 0)-(7, 0), whose
        // plane the step wall y = 0 of the side (7, 2)-(3, 2) shares facing the other way, rose on along
        // the level line of that plane instead of closing.
        [&]
        {
            // The side (7, 2)-(3, 2) has its wall 2 m in, at 2 - 2 = 0, which is just the line of
            // the gable across the strip; its lower slope arrives there at height 1. A second
            // shared plane lies at x = 1, where the wall of the side x = 3 runs from 1 to 4 and
            // that of the side x = 0 from 2 to 3, so the first covers the whole height of the
            // second.
            return Fall{
                "wall steps, a corner beyond a gable's end in the plane of a step wall facing the other way",
                {{0, -4, 0},
                 {3, -4, 0},
                 {3, 0, 0},
                 {7, 0, 0},
                 {7, -1, 0},
                 {8, -1, 0},
                 {8, -2, 0},
                 {10, -2, 0},
                 {10, 6, 0},
                 {7, 6, 0},
                 {7, 2, 0},
                 {3, 2, 0},
                 {3, 3, 0},
                 {0, 3, 0}},
                {},
                {{{1.5, 2, 0}, {1.5, 3, 0}, {2.5, 5, 0}},
                 {{2, 1, 0}, {2, 4, 0}, {3, 6, 0}},
                 gable,
                 {{1.5, 2, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
                 gable,
                 {{2, 1, 0}, {2, 2, 0}, {3, 4, 0}},
                 {{2, 1.5, 0}, {2, 2.5, 0}, {3, 4.5, 0}},
                 {{2, 1.5, 0}, {2, 4.5, 0}, {3, 6.5, 0}},
                 gable,
                 {{1.5, 1.5, 0}, {1.5, 4.5, 0}, {2.5, 6.5, 0}},
                 {{2, 1, 0}, {2, 3, 0}, {3, 5, 0}},
                 {{1, 2, 0}, {1, 5, 0}, {2, 7, 0}},
                 {{1, 2, 0}, {1, 5, 0}, {2, 7, 0}},
                 {{1, 2, 0}, {1, 3, 0}, {2, 5, 0}}},
                {}};
        }(),
        // Once stopped without an event: in a ring of two raised corners whose chains shared their foot,
        // the lines met at that foot only, though they parted above the eaves point and came together
        // again higher up.
        [&]
        {
            // Two of the three arms are 2 m wide and have a gable on their right. The step walls
            // of the sides x = 7 and x = 11 stand 2 m in, at x = 9 and x = 13, exactly on those
            // gables' lines. Moving a gable even slightly would put the wall inside or outside the
            // arm and make this another plan. It measures 95 m2.
            return Fall{"wall steps, a ring of two corners that share a foot: their lines meet above it",
                        {{0, -4, 0},
                         {3, -4, 0},
                         {3, -1, 0},
                         {7, -1, 0},
                         {7, -4, 0},
                         {9, -4, 0},
                         {9, -1, 0},
                         {11, -1, 0},
                         {11, -4, 0},
                         {13, -4, 0},
                         {13, 5, 0},
                         {11, 5, 0},
                         {11, 6, 0},
                         {3, 6, 0},
                         {3, 1, 0},
                         {0, 1, 0}},
                        {},
                        {slope,
                         slope,
                         slope,
                         {{2, 1.5, 0}, {2, 4.5, 0}, {3, 6.5, 0}},
                         slope,
                         gable,
                         {{2, 1.5, 0}, {2, 3.5, 0}, {3, 5.5, 0}},
                         {{2, 1, 0}, {2, 4, 0}, {3, 6, 0}},
                         slope,
                         gable,
                         slope,
                         slope,
                         {{1.5, 2, 0}, {1.5, 5, 0}, {2.5, 7, 0}},
                         {{2, 1, 0}, {2, 4, 0}, {3, 6, 0}},
                         {{1, 1, 0}, {1, 4, 0}, {2, 6, 0}},
                         {{1, 2, 0}, {1, 4, 0}, {2, 6, 0}}},
                        {}};
        }(),
        // Once stopped without an event: a raised corner's line and the next eaves corner's, rising from
        // its foot, met at that foot only, and no event closed the face between them.
        [&]
        {
            // Both sides on y = 4 have their step walls in the plane y = 2, facing the same way,
            // but the short left one runs from height 1 to 2 and the long right one from 2 to 3.
            // The two stretches touch in height and do not overlap. At x = 2 the walls of the
            // sides x = 1 and x = 4 share a plane as well, there facing each other's side.
            return Fall{
                "wall steps, a raised corner's line and the eaves corner's below it meet above their foot",
                {{0, -2, 0},
                 {1, -2, 0},
                 {1, -5, 0},
                 {6, -5, 0},
                 {6, -1, 0},
                 {9, -1, 0},
                 {9, -5, 0},
                 {11, -5, 0},
                 {11, -4, 0},
                 {12, -4, 0},
                 {12, 1, 0},
                 {9, 1, 0},
                 {9, 4, 0},
                 {4, 4, 0},
                 {4, 6, 0},
                 {1, 6, 0},
                 {1, 4, 0},
                 {0, 4, 0}},
                {},
                {gable,
                 {{1, 1, 0}, {1, 3, 0}, {2, 5, 0}},
                 slope,
                 {{2, 1, 0}, {2, 3, 0}, {3, 5, 0}},
                 {{1, 1, 0}, {1, 3, 0}, {2, 5, 0}},
                 slope,
                 slope,
                 gable,
                 {{1, 1.5, 0}, {1, 4.5, 0}, {2, 6.5, 0}},
                 gable,
                 {{2, 1.5, 0}, {2, 4.5, 0}, {3, 6.5, 0}},
                 slope,
                 {{2, 2, 0}, {2, 3, 0}, {3, 5, 0}},
                 {{2, 2, 0}, {2, 5, 0}, {3, 7, 0}},
                 gable,
                 slope,
                 {{2, 1, 0}, {2, 2, 0}, {3, 4, 0}},
                 slope},
                {}};
        }(),
        // Once refused in the closed mode with open edges: the slope of the side (7, 6)-(7, 1) crosses
        // the corner line of the step walls x = 9 and y = -1 at (9, -1, 2). The pieces of the wall
        // y = -1 either side of that point face opposite ways; the boundary round both crossed itself
        // there and enclosed no area, so neither piece was built.
        [&]
        {
            // The height at the crossing comes from the plain slope, 9 - 7 = 2. The wall x = 9
            // stands from 1.5 to 4.5 and the wall y = -1, from the side (7, 1)-(3, 1), from 1.5 to
            // 2.5, so the slope cuts their common line inside both. With a wall top at 2 or lower
            // the crossing would fall on an end and the case would no longer test this.
            return Fall{"wall steps, two pieces of a step wall's plane facing opposite ways touch where a "
                        "slope crosses the "
                        "line of two walls",
                        {{0, 0, 0},
                         {7, 0, 0},
                         {7, -4, 0},
                         {11, -4, 0},
                         {11, 6, 0},
                         {7, 6, 0},
                         {7, 1, 0},
                         {3, 1, 0},
                         {3, 4, 0},
                         {0, 4, 0}},
                        {},
                        {{{1.5, 1, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
                         {{2, 1.5, 0}, {2, 4.5, 0}, {3, 6.5, 0}},
                         gable,
                         {{1.5, 1.5, 0}, {1.5, 2.5, 0}, {2.5, 4.5, 0}},
                         gable,
                         slope,
                         {{2, 1.5, 0}, {2, 2.5, 0}, {3, 4.5, 0}},
                         {{1, 1, 0}, {1, 2, 0}, {2, 4, 0}},
                         {{1.5, 1.5, 0}, {1.5, 4.5, 0}, {2.5, 6.5, 0}},
                         gable},
                        {}};
        }(),
        // Once refused in the closed mode: the same at (5.5, 0, 1.5), where the slope of the side
        // (4, 0)-(4, -3) crosses the corner line of the step wall x = 5.5 and the plane y = 0 of the
        // gable (0, 0)-(4, 0). The boundary crossing itself there ran round a larger piece of that
        // plane too, and its loops were lost from that face.
        [&]
        {
            // Three things lie in the plane y = 0: the gable, the step wall of the side (8,
            // -1)-(11, -1) at -1 + 1, and that of the side (11, 2)-(7, 2) at 2 - 2. The point
            // comes from the slope x = 4, which is 5.5 - 4 = 1.5 high at the wall x = 5.5, and
            // that wall, the one of the side (7, 2)-(7, 5), stands from 1 to 4 there.
            return Fall{"wall steps, the same inside the boundary of a larger piece of that plane",
                        {{0, 0, 0},
                         {4, 0, 0},
                         {4, -3, 0},
                         {6, -3, 0},
                         {6, -2, 0},
                         {7, -2, 0},
                         {7, -5, 0},
                         {8, -5, 0},
                         {8, -1, 0},
                         {11, -1, 0},
                         {11, 2, 0},
                         {7, 2, 0},
                         {7, 5, 0},
                         {4, 5, 0},
                         {4, 2, 0},
                         {0, 2, 0}},
                        {},
                        {gable,
                         slope,
                         {{1, 1, 0}, {1, 3, 0}, {2, 5, 0}},
                         gable,
                         gable,
                         slope,
                         gable,
                         slope,
                         {{1, 2, 0}, {1, 4, 0}, {2, 6, 0}},
                         {{2, 1.5, 0}, {2, 2.5, 0}, {3, 4.5, 0}},
                         {{2, 1, 0}, {2, 4, 0}, {3, 6, 0}},
                         {{1.5, 1, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
                         slope,
                         {{2, 1, 0}, {2, 2, 0}, {3, 4, 0}},
                         {{1, 2, 0}, {1, 4, 0}, {2, 6, 0}},
                         slope},
                        {}};
        }(),
        // Once refused in the closed mode: the gable (2, 1)-(2, 2) lies in the plane of the gable
        // (2, 0)-(2, -4), facing the other way, and its wall closes at (2, 0, 2), the top of its own
        // corners' lines. The walk up its chain stopped there as at a corner whose face another walk
        // builds, and the wall was never built.
        [&]
        {
            // The height 2 at the closing point comes from the side (2, 2)-(0, 2), whose lower
            // slope rises 1 per metre and gets to y = 0 after 2 m. That is also where its own step
            // wall would start, on the line of the gable (0, 0)-(2, 0). The short gable is 1 m
            // long, but its wall reaches a metre beyond its end to this point.
            return Fall{"wall steps, a gable's wall closing at the top of its own corners' lines, in the "
                        "plane of a gable "
                        "facing the other way",
                        {{0, 0, 0},
                         {2, 0, 0},
                         {2, -4, 0},
                         {5, -4, 0},
                         {5, -1, 0},
                         {13, -1, 0},
                         {13, 3, 0},
                         {9, 3, 0},
                         {9, 1, 0},
                         {2, 1, 0},
                         {2, 2, 0},
                         {0, 2, 0}},
                        {},
                        {gable,
                         gable,
                         {{1, 1.5, 0}, {1, 4.5, 0}, {2, 6.5, 0}},
                         gable,
                         {{1.5, 2, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
                         slope,
                         slope,
                         slope,
                         {{2, 2, 0}, {2, 5, 0}, {3, 7, 0}},
                         gable,
                         {{2, 2, 0}, {2, 3, 0}, {3, 5, 0}},
                         {{1, 2, 0}, {1, 5, 0}, {2, 7, 0}}},
                        {}};
        }(),
        // Once stopped without an event: where the step wall of the side y = -2 came to stand on the line of
        // the gable y = 0, facing the same way, the side went and the gable stayed, and the gables x = 6,
        // y = 3 and x = 4 closed in the block behind the wall with no sloped face. The side's upper slope
        // runs on over the gable and roofs it.
        [&]
        {
            // The smallest plan of this kind, with eight corners and 18 m2. The side y = -2 gets
            // its wall at -2 + 2 = 0, from 2 to 3. If nothing lower met it, the upper slope would
            // rise 2 per metre over the 3 m of the block and stand at 9 above the gable y = 3.
            return Fall{
                "wall steps, a step wall on the line of a gable facing the same way, with gables closing in "
                "the "
                "block behind it",
                {{0, 0, 0}, {4, 0, 0}, {4, -2, 0}, {6, -2, 0}, {6, 3, 0}, {4, 3, 0}, {4, 2, 0}, {0, 2, 0}},
                {},
                {gable,
                 {{1, 1, 0}, {1, 2, 0}, {2, 4, 0}},
                 {{2, 2, 0}, {2, 3, 0}, {3, 5, 0}},
                 gable,
                 gable,
                 gable,
                 {{1.5, 1, 0}, {1.5, 3, 0}, {2.5, 5, 0}},
                 {{1.5, 1, 0}, {1.5, 2, 0}, {2.5, 4, 0}}},
                {}};
        }(),
        [&]
        {
            // Two step walls fall on gable lines and face the same way as those gables. The side
            // (15, -4)-(18, -4) has its wall at y = -3, the line of the gable (7, -3)-(14, -3),
            // and the side (14, -3)-(14, -5) has its wall at x = 15, the line of the gable (15,
            // 5)-(15, 1). The wing above y = 1 between x = 15 and x = 18 has gables on all three
            // outer edges, so no slope of its own starts there.
            return Fall{
                "wall steps, a step wall on the line of a long gable facing the same way, with gables "
                "closing in the wing behind it",
                {{0, 0, 0},
                 {7, 0, 0},
                 {7, -3, 0},
                 {14, -3, 0},
                 {14, -5, 0},
                 {15, -5, 0},
                 {15, -4, 0},
                 {18, -4, 0},
                 {18, 5, 0},
                 {15, 5, 0},
                 {15, 1, 0},
                 {10, 1, 0},
                 {10, 2, 0},
                 {7, 2, 0},
                 {7, 6, 0},
                 {0, 6, 0}},
                {},
                {{{2, 2, 0}, {2, 4, 0}, {3, 6, 0}},
                 {{1.5, 2, 0}, {1.5, 3, 0}, {2.5, 5, 0}},
                 gable,
                 {{1, 2, 0}, {1, 5, 0}, {2, 7, 0}},
                 slope,
                 slope,
                 {{1, 2, 0}, {1, 3, 0}, {2, 5, 0}},
                 gable,
                 gable,
                 gable,
                 {{2, 1.5, 0}, {2, 4.5, 0}, {3, 6.5, 0}},
                 gable,
                 {{2, 1.5, 0}, {2, 2.5, 0}, {3, 4.5, 0}},
                 gable,
                 {{1, 1, 0}, {1, 4, 0}, {2, 6, 0}},
                 gable},
                {}};
        }(),
        // The same where the corner comes to stand at the wall's top: the step wall x = 6 of the side x = 4
        // ends at height 2 on the line of the gable x = 6, and the side's upper slope roofs the wing of
        // gables 6 < x < 12 behind it.
        [&]
        {
            // The wall stands at 4 + 2 = 6 and is only 1 m high, from 1 to 2. The upper slope
            // starts at its top and would be 2 + 2 * 6 = 14 high at the gable x = 12 if it met
            // nothing on the way. The side (8, 0)-(8, -2) is the one sloped side on the wing's own
            // outline; without the upper slope it would have to roof the wing alone.
            return Fall{"wall steps, a step wall whose top stands on the line of a gable facing the same "
                        "way, before a "
                        "wing of gables",
                        {{0, -4, 0}, {1, -4, 0}, {1, 0, 0}, {4, 0, 0},  {4, -5, 0},  {5, -5, 0}, {5, -4, 0},
                         {6, -4, 0}, {6, 0, 0},  {8, 0, 0}, {8, -2, 0}, {12, -2, 0}, {12, 5, 0}, {6, 5, 0},
                         {6, 3, 0},  {5, 3, 0},  {5, 5, 0}, {1, 5, 0},  {1, 1, 0},   {0, 1, 0}},
                        {},
                        {slope,
                         {{1.5, 2, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
                         {{1, 1.5, 0}, {1, 2.5, 0}, {2, 4.5, 0}},
                         {{2, 1, 0}, {2, 2, 0}, {3, 4, 0}},
                         {{1, 2, 0}, {1, 4, 0}, {2, 6, 0}},
                         {{1.5, 1.5, 0}, {1.5, 3.5, 0}, {2.5, 5.5, 0}},
                         slope,
                         {{1, 1.5, 0}, {1, 3.5, 0}, {2, 5.5, 0}},
                         gable,
                         slope,
                         gable,
                         gable,
                         gable,
                         gable,
                         slope,
                         {{1.5, 1, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
                         gable,
                         {{1, 1.5, 0}, {1, 3.5, 0}, {2, 5.5, 0}},
                         {{2, 1.5, 0}, {2, 4.5, 0}, {3, 6.5, 0}},
                         gable},
                        {}};
        }(),
        // Once covered 27.375 of 27 m2: the corner (3, 1) before the near end (2, 1) of the gable
        // (2, 1)-(0, 1), whose plane the step wall y = 1 of the side (2, 0)-(5, 0) shares facing the other
        // way, rose on between them past the wall's top, and the faces beside ran on along that side's
        // upper slope, which has no face of its own.
        [&]
        {
            // The point (3, 1) is where two step walls cross: the one of the side (2, 5)-(2, 1)
            // stands at x = 2 + 1 and the one of the side y = 0 at y = 0 + 1. Both start at height
            // 1.5. The side x = 5 has its wall at x = 3 too, from 2 to 4, so three sides take part
            // at this corner although the plan has only eight.
            return Fall{
                "wall steps, a corner before the near end of a gable on its right in the plane of its left "
                "side's "
                "step wall facing the other way meets the line of the corner before it",
                {{0, -5, 0}, {2, -5, 0}, {2, 0, 0}, {5, 0, 0}, {5, 5, 0}, {2, 5, 0}, {2, 1, 0}, {0, 1, 0}},
                {},
                {{{1.5, 1, 0}, {1.5, 3, 0}, {2.5, 5, 0}},
                 gable,
                 {{1, 1.5, 0}, {1, 3.5, 0}, {2, 5.5, 0}},
                 {{2, 2, 0}, {2, 4, 0}, {3, 6, 0}},
                 slope,
                 {{1, 1.5, 0}, {1, 4.5, 0}, {2, 6.5, 0}},
                 gable,
                 {{1.5, 1.5, 0}, {1.5, 4.5, 0}, {2.5, 6.5, 0}}},
                {}};
        }(),
        // Once covered 110.042 of 110 m2: in a ring split off at the ridges the corner (14, 1) rose past
        // the top of the step wall y = 1 of the side (7, -1)-(15, -1), and the ridge of the sides
        // (0, 1)-(0, -2) and (7, -2)-(7, -1) ran on over the wing between the gables (11, 1)-(7, 1) and
        // (3, 1)-(0, 1) to that side's upper slope.
        [&]
        {
            // The height of that corner follows from the slopes x = 11 and x = 17, both at 45
            // degrees, which meet midway at x = 14 and height 3. The wall y = 1 stands from 1.5 to
            // 4.5 there, so they meet in the middle of the wall. The wing between the gables (11,
            // 1)-(7, 1) and (3, 1)-(0, 1) is the block from x = 3 to x = 7 that runs up to y = 6.
            return Fall{
                "wall steps, the same corner in a ring split off at the ridges, the gable beside a wing",
                {{0, -2, 0},
                 {7, -2, 0},
                 {7, -1, 0},
                 {15, -1, 0},
                 {15, -4, 0},
                 {20, -4, 0},
                 {20, 1, 0},
                 {17, 1, 0},
                 {17, 5, 0},
                 {15, 5, 0},
                 {15, 6, 0},
                 {11, 6, 0},
                 {11, 1, 0},
                 {7, 1, 0},
                 {7, 6, 0},
                 {3, 6, 0},
                 {3, 1, 0},
                 {0, 1, 0}},
                {},
                {{{1.5, 1, 0}, {1.5, 3, 0}, {2.5, 5, 0}},
                 {{1, 1.5, 0}, {1, 2.5, 0}, {2, 4.5, 0}},
                 {{2, 1.5, 0}, {2, 4.5, 0}, {3, 6.5, 0}},
                 slope,
                 {{1, 1, 0}, {1, 2, 0}, {2, 4, 0}},
                 gable,
                 slope,
                 slope,
                 gable,
                 slope,
                 {{2, 1.5, 0}, {2, 2.5, 0}, {3, 4.5, 0}},
                 slope,
                 gable,
                 {{2, 2, 0}, {2, 5, 0}, {3, 7, 0}},
                 gable,
                 slope,
                 gable,
                 slope},
                {}};
        }(),
        // The corner (9, -0.5) meets the line of the corner (7, -1) before it, and a step back below the
        // meeting opens it again: the step side comes back with the corners, and the meeting recurs.
        [&]
        {
            // The corner (9, -0.5) lies where the step wall of the side (7, -1)-(7, -2), at x = 7
            // + 2, crosses that of the side (12, 1)-(9, 1), at y = 1 - 1.5. The first starts at
            // 1.5, the second at 2. The line x = 9 is also that of the gable (9, 1)-(9, 3), which
            // faces the other way, so the wall there continues the gable's plane downwards in
            // plan.
            return Fall{"wall steps, a corner before the near end of a gable meets the line of the corner "
                        "before it, and a "
                        "step back opens the meeting again",
                        {{0, -4, 0}, {2, -4, 0}, {2, -5, 0},  {5, -5, 0}, {5, -1, 0}, {7, -1, 0}, {7, -2, 0},
                         {9, -2, 0}, {9, -3, 0}, {12, -3, 0}, {12, 1, 0}, {9, 1, 0},  {9, 3, 0},  {7, 3, 0},
                         {7, 6, 0},  {5, 6, 0},  {5, 2, 0},   {2, 2, 0},  {2, 4, 0},  {0, 4, 0}},
                        {},
                        {gable,
                         {{1, 1, 0}, {1, 3, 0}, {2, 5, 0}},
                         {{1.5, 1.5, 0}, {1.5, 3.5, 0}, {2.5, 5.5, 0}},
                         gable,
                         {{2, 1, 0}, {2, 3, 0}, {3, 5, 0}},
                         {{2, 1.5, 0}, {2, 4.5, 0}, {3, 6.5, 0}},
                         gable,
                         {{2, 1.5, 0}, {2, 4.5, 0}, {3, 6.5, 0}},
                         {{2, 1, 0}, {2, 2, 0}, {3, 4, 0}},
                         {{2, 1.5, 0}, {2, 2.5, 0}, {3, 4.5, 0}},
                         {{1.5, 2, 0}, {1.5, 5, 0}, {2.5, 7, 0}},
                         gable,
                         gable,
                         {{1, 2, 0}, {1, 5, 0}, {2, 7, 0}},
                         slope,
                         {{1.5, 1, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
                         {{1.5, 1, 0}, {1.5, 3, 0}, {2.5, 5, 0}},
                         slope,
                         {{2, 1.5, 0}, {2, 3.5, 0}, {3, 5.5, 0}},
                         slope},
                        {}};
        }(),
        // Once stopped without an event: the step wall y = 2 of the side (3, 4)-(0, 4) comes to stand on
        // the line of the gable (12, 2)-(3, 2), facing the same way, and where the side went, that gable
        // and the lines of the gables x = 3, y = -4 and x = 8 beyond their reflex corners closed in the
        // block 3 < x < 8, -4 < y < 2 with no sloped face. In the third run the gable goes, and the
        // side's upper slope runs on over it and roofs the block.
        [&]
        {
            // In the block left of x = 3 the side y = 0 climbs 1 to its wall at y = 1, up to 2,
            // and then on to 2 + 2 * 1 = 4 at y = 2. That is just the top of the wall of the side
            // y = 4, which runs from 2 to 4 at the same place. Passing over the gable from there
            // at 2 per metre, the upper slope would be 16 high at y = -4.
            return Fall{"wall steps, a step wall on the line of a gable facing the same way, whose upper "
                        "slope roofs a "
                        "block the lines of gables beyond their reflex corners close in",
                        {{0, 0, 0},
                         {3, 0, 0},
                         {3, -4, 0},
                         {4, -4, 0},
                         {4, -5, 0},
                         {8, -5, 0},
                         {8, -1, 0},
                         {11, -1, 0},
                         {11, -3, 0},
                         {12, -3, 0},
                         {12, 2, 0},
                         {3, 2, 0},
                         {3, 4, 0},
                         {0, 4, 0}},
                        {},
                        {{{1, 1, 0}, {1, 2, 0}, {2, 4, 0}},
                         gable,
                         gable,
                         {{2, 2, 0}, {2, 5, 0}, {3, 7, 0}},
                         gable,
                         gable,
                         {{1.5, 1, 0}, {1.5, 3, 0}, {2.5, 5, 0}},
                         slope,
                         {{1, 2, 0}, {1, 4, 0}, {2, 6, 0}},
                         {{1, 2, 0}, {1, 3, 0}, {2, 5, 0}},
                         gable,
                         gable,
                         {{2, 2, 0}, {2, 4, 0}, {3, 6, 0}},
                         {{1.5, 1.5, 0}, {1.5, 4.5, 0}, {2.5, 6.5, 0}}},
                        {}};
        }(),
        // Once covered 30.125 of 30 m2: the step wall y = -1 of the side (2, -3)-(4, -3)
        // comes to stand at (3.5, -1), on the line of the gable (0, -1)-(2, -1) beyond its reflex corner,
        // facing the same way. In the third run the gable goes there, and the side's upper slope runs on
        // over its line.
        [&]
        {
            // The point follows from two numbers that agree: the slope x = 2 is 3.5 - 2 = 1.5 high
            // at x = 3.5, and the step wall at y = -3 + 2 = -1 starts at 1.5. The line between the
            // two therefore reaches the wall exactly at its foot, 1.5 m past the end of the gable
            // at (2, -1).
            return Fall{"wall steps, a step wall on the line of a gable beyond its reflex corner, facing the "
                        "same way: "
                        "without the gable's going the faces covered too much",
                        {{0, -1, 0},
                         {2, -1, 0},
                         {2, -3, 0},
                         {4, -3, 0},
                         {4, -2, 0},
                         {6, -2, 0},
                         {6, -5, 0},
                         {7, -5, 0},
                         {7, 1, 0},
                         {4, 1, 0},
                         {4, 4, 0},
                         {2, 4, 0},
                         {2, 1, 0},
                         {0, 1, 0}},
                        {},
                        {gable,
                         slope,
                         {{2, 1.5, 0}, {2, 2.5, 0}, {3, 4.5, 0}},
                         {{1.5, 1, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
                         gable,
                         gable,
                         gable,
                         {{1, 2, 0}, {1, 3, 0}, {2, 5, 0}},
                         {{1.5, 2, 0}, {1.5, 5, 0}, {2.5, 7, 0}},
                         {{2, 2, 0}, {2, 5, 0}, {3, 7, 0}},
                         slope,
                         gable,
                         {{1, 1, 0}, {1, 2, 0}, {2, 4, 0}},
                         {{1, 1.5, 0}, {1, 3.5, 0}, {2, 5.5, 0}}},
                        {}};
        }(),
        // The step wall y = 0 of the side (12, -1)-(18, -1) comes to stand on the line of the gable
        // (9, 0)-(12, 0), facing the same way, at height 1, when the side (12, 1)-(9, 1) has closed the
        // strip behind the gable since 2/3: the side goes and the gable stays, as the second run has it
        // (letting the gable go there gives faces that are no sound roof).
        [&]
        {
            // The 2/3 comes from the side (12, 1)-(9, 1): its lower slope rises 1 over 1.5 m, but
            // the gable is only 1 m away. The strip is shut at that height, before the side's own
            // step wall at 1.5 m and before the wall of the side y = -1 starts at 1. That order in
            // height is what separates this plan from the ones above, where the gable goes.
            return Fall{
                "wall steps, a step wall on the line of a gable facing the same way, behind which the side "
                "beyond has closed: the gable stays",
                {{0, -2, 0},  {5, -2, 0}, {5, -1, 0}, {9, -1, 0}, {9, 0, 0},  {12, 0, 0}, {12, -1, 0},
                 {18, -1, 0}, {18, 5, 0}, {14, 5, 0}, {14, 4, 0}, {12, 4, 0}, {12, 1, 0}, {9, 1, 0},
                 {9, 4, 0},   {5, 4, 0},  {5, 6, 0},  {4, 6, 0},  {4, 2, 0},  {0, 2, 0}},
                {},
                {gable,
                 slope,
                 gable,
                 {{1, 2, 0}, {1, 4, 0}, {2, 6, 0}},
                 gable,
                 gable,
                 {{1, 1, 0}, {1, 4, 0}, {2, 6, 0}},
                 gable,
                 {{1, 2, 0}, {1, 5, 0}, {2, 7, 0}},
                 slope,
                 gable,
                 gable,
                 {{1.5, 1, 0}, {1.5, 2, 0}, {2.5, 4, 0}},
                 {{1, 2, 0}, {1, 5, 0}, {2, 7, 0}},
                 {{2, 1.5, 0}, {2, 3.5, 0}, {3, 5.5, 0}},
                 gable,
                 {{1, 1, 0}, {1, 2, 0}, {2, 4, 0}},
                 {{1, 2, 0}, {1, 5, 0}, {2, 7, 0}},
                 {{1.5, 1.5, 0}, {1.5, 3.5, 0}, {2.5, 5.5, 0}},
                 gable},
                {}};
        }(),
        // The step walls y = 1.5 of the sides (6, 0)-(8, 0) and (6, 3)-(5, 3) face each other in one plane;
        // where their corner closed at (8, 1.5), the first side's stretch of that wall lay within the
        // second's, which runs on to x = 5: the first side ends, not the second.
        [&]
        {
            // The two walls stand at 0 + 1.5 and 3 - 1.5 and both start at height 1, so neither
            // comes first by its height. They end at 4 and 3. What tells them apart is their
            // extent in plan: the sides are 2 m and 1 m long and lie on either side of x = 6, so
            // the stretches have to be compared along the plane and not by height.
            return Fall{"wall steps, the step walls of two sides across a wing from each other in one plane, "
                        "the nearer "
                        "side's stretch of it within the other's",
                        {{0, -4, 0},
                         {5, -4, 0},
                         {5, -3, 0},
                         {6, -3, 0},
                         {6, 0, 0},
                         {8, 0, 0},
                         {8, 6, 0},
                         {6, 6, 0},
                         {6, 3, 0},
                         {5, 3, 0},
                         {5, 6, 0},
                         {0, 6, 0}},
                        {},
                        {{{1, 1.5, 0}, {1, 4.5, 0}, {2, 6.5, 0}},
                         gable,
                         {{2, 2, 0}, {2, 4, 0}, {3, 6, 0}},
                         gable,
                         {{1.5, 1, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
                         gable,
                         {{1.5, 2, 0}, {1.5, 5, 0}, {2.5, 7, 0}},
                         {{2, 2, 0}, {2, 3, 0}, {3, 5, 0}},
                         {{1.5, 1, 0}, {1.5, 3, 0}, {2.5, 5, 0}},
                         gable,
                         gable,
                         slope},
                        {}};
        }(),
        [&]
        {
            // The walls stand at 2 + 1 and 5 - 2. The lower slope from x = 2 gets there at height
            // 1, the one from x = 5 at 1.5, so between 1 and 1.5 there is only the first wall and
            // from 1.5 to 3.5 both. The first goes on alone to 4. The notch is the corner cut out
            // above y = 1 to the right of x = 5. The plan measures 40 m2.
            return Fall{"wall steps, the step walls of a side and of a notch's side across from it in one "
                        "plane x = 3",
                        {{0, 0, 0},
                         {2, 0, 0},
                         {2, -3, 0},
                         {7, -3, 0},
                         {7, -2, 0},
                         {9, -2, 0},
                         {9, 1, 0},
                         {5, 1, 0},
                         {5, 3, 0},
                         {2, 3, 0},
                         {2, 4, 0},
                         {0, 4, 0}},
                        {},
                        {slope,
                         {{1, 1, 0}, {1, 4, 0}, {2, 6, 0}},
                         gable,
                         slope,
                         slope,
                         slope,
                         {{2, 1, 0}, {2, 3, 0}, {3, 5, 0}},
                         {{2, 1.5, 0}, {2, 3.5, 0}, {3, 5.5, 0}},
                         {{1, 1.5, 0}, {1, 3.5, 0}, {2, 5.5, 0}},
                         gable,
                         {{1, 1.5, 0}, {1, 2.5, 0}, {2, 4.5, 0}},
                         {{1, 1, 0}, {1, 4, 0}, {2, 6, 0}}},
                        {}};
        }(),
        [&]
        {
            // This plan has two such pairs, and in both the walls also agree in height. The sides
            // x = 8 and x = 11 meet in the plane x = 10, at 8 + 2 and 11 - 1, each wall from 2 to
            // 5. The short side (11, 0)-(12, 0) and the side y = 4 meet in the plane y = 2, each
            // from 1.5 to 3.5. With equal feet and tops, the facing is the only thing that tells
            // the walls of a pair apart.
            return Fall{"wall steps, a narrow wing whose step wall lies in one plane with the far side's, "
                        "facing the other "
                        "way",
                        {{0, 0, 0},
                         {4, 0, 0},
                         {4, -4, 0},
                         {8, -4, 0},
                         {8, -5, 0},
                         {11, -5, 0},
                         {11, 0, 0},
                         {12, 0, 0},
                         {12, -5, 0},
                         {15, -5, 0},
                         {15, 4, 0},
                         {8, 4, 0},
                         {8, 2, 0},
                         {4, 2, 0},
                         {4, 4, 0},
                         {0, 4, 0}},
                        {},
                        {gable,
                         {{2, 1.5, 0}, {2, 3.5, 0}, {3, 5.5, 0}},
                         gable,
                         {{2, 2, 0}, {2, 5, 0}, {3, 7, 0}},
                         gable,
                         {{1, 2, 0}, {1, 5, 0}, {2, 7, 0}},
                         {{2, 1.5, 0}, {2, 3.5, 0}, {3, 5.5, 0}},
                         slope,
                         {{1, 1.5, 0}, {1, 3.5, 0}, {2, 5.5, 0}},
                         {{1, 2, 0}, {1, 4, 0}, {2, 6, 0}},
                         {{2, 1.5, 0}, {2, 3.5, 0}, {3, 5.5, 0}},
                         {{1.5, 2, 0}, {1.5, 3, 0}, {2.5, 5, 0}},
                         {{1, 1.5, 0}, {1, 2.5, 0}, {2, 4.5, 0}},
                         slope,
                         {{1.5, 1.5, 0}, {1.5, 3.5, 0}, {2.5, 5.5, 0}},
                         gable},
                        {}};
        }(),
        [&]
        {
            // The shared plane is y = 0. The side (4, -1)-(8, -1) reaches it after 1 m, the side
            // (4, 2)-(0, 2) after 2 m, and both walls stand from 1.5 to 3.5. In plan they lie on
            // either side of x = 4 and face opposite ways. The two step patterns differ only in
            // the width of the lower slope, so the side that ends cannot be picked by height here.
            return Fall{"wall steps, two sides whose step walls share a plane facing opposite ways, where "
                        "the left one "
                        "ended: a step back below that height brings it back",
                        {{0, -2, 0},
                         {4, -2, 0},
                         {4, -1, 0},
                         {8, -1, 0},
                         {8, -3, 0},
                         {14, -3, 0},
                         {14, 4, 0},
                         {12, 4, 0},
                         {12, 1, 0},
                         {8, 1, 0},
                         {8, 6, 0},
                         {4, 6, 0},
                         {4, 2, 0},
                         {0, 2, 0}},
                        {},
                        {slope,
                         slope,
                         {{1, 1.5, 0}, {1, 3.5, 0}, {2, 5.5, 0}},
                         {{2, 2, 0}, {2, 5, 0}, {3, 7, 0}},
                         gable,
                         slope,
                         {{1, 2, 0}, {1, 5, 0}, {2, 7, 0}},
                         {{2, 2, 0}, {2, 5, 0}, {3, 7, 0}},
                         slope,
                         gable,
                         {{1.5, 1, 0}, {1.5, 2, 0}, {2.5, 4, 0}},
                         gable,
                         {{2, 1.5, 0}, {2, 3.5, 0}, {3, 5.5, 0}},
                         {{1, 1.5, 0}, {1, 4.5, 0}, {2, 6.5, 0}}},
                        {}};
        }(),
        [&]
        {
            // The plane is y = 0: the side (9, -2)-(12, -2) reaches it after 2 m at height 1, the
            // side (9, 1)-(5, 1) after 1 m at height 2. Their walls end at 4 and 5, so both stand
            // between 2 and 4. A step back to a height below 2 lies under the foot of the second
            // wall, where only the first has begun. The plan has 22 corners and seven gables.
            return Fall{"wall steps, a wing between two step walls in one plane facing opposite ways, whose "
                        "left side ended "
                        "there, opened again by a step back below it",
                        {{0, -1, 0}, {3, -1, 0}, {3, 0, 0},  {4, 0, 0},   {4, -3, 0},  {5, -3, 0},
                         {5, -5, 0}, {9, -5, 0}, {9, -2, 0}, {12, -2, 0}, {12, -4, 0}, {14, -4, 0},
                         {14, 4, 0}, {9, 4, 0},  {9, 1, 0},  {5, 1, 0},   {5, 3, 0},   {4, 3, 0},
                         {4, 1, 0},  {3, 1, 0},  {3, 2, 0},  {0, 2, 0}},
                        {},
                        {{{1.5, 1, 0}, {1.5, 2, 0}, {2.5, 4, 0}},
                         gable,
                         {{2, 1.5, 0}, {2, 3.5, 0}, {3, 5.5, 0}},
                         gable,
                         {{2, 2, 0}, {2, 5, 0}, {3, 7, 0}},
                         gable,
                         {{2, 1, 0}, {2, 3, 0}, {3, 5, 0}},
                         {{2, 2, 0}, {2, 5, 0}, {3, 7, 0}},
                         {{2, 1, 0}, {2, 4, 0}, {3, 6, 0}},
                         gable,
                         gable,
                         slope,
                         {{1, 1, 0}, {1, 3, 0}, {2, 5, 0}},
                         {{2, 1.5, 0}, {2, 4.5, 0}, {3, 6.5, 0}},
                         {{1, 2, 0}, {1, 5, 0}, {2, 7, 0}},
                         slope,
                         slope,
                         {{1.5, 2, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
                         slope,
                         {{1.5, 2, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
                         gable,
                         gable},
                        {}};
        }(),
        // The valley of the corner (13, 2) between two slopes runs into the face of the slope
        // (13, -5)-(17, -5) beside a gable at (16.5, -1.5, 3.5), where that slope meets the valley's slope
        // (13, 2)-(10, 2) in a ridge. Without the split there the faces did not cover the plan.
        [&]
        {
            // All three planes at the split point rise 1 per metre and agree there: the side y =
            // -5 gives -1.5 + 5 = 3.5, the valley's sides give 16.5 - 13 = 3.5 and 2 + 1.5 = 3.5.
            // The split point is half a metre from the gable x = 17, so only a short piece of the
            // slope's face is left on the gable's side.
            return Fall{"wall steps, a valley between slopes runs into the face of a slope beside a gable at "
                        "their ridge: "
                        "without the split there the faces did not cover the plan",
                        {{0, -2, 0}, {2, -2, 0}, {2, -3, 0},  {4, -3, 0},  {4, -4, 0}, {10, -4, 0},
                         {10, 0, 0}, {13, 0, 0}, {13, -5, 0}, {17, -5, 0}, {17, 5, 0}, {13, 5, 0},
                         {13, 2, 0}, {10, 2, 0}, {10, 5, 0},  {6, 5, 0},   {6, 6, 0},  {4, 6, 0},
                         {4, 4, 0},  {2, 4, 0},  {2, 5, 0},   {0, 5, 0}},
                        {},
                        {{{2, 1.5, 0}, {2, 2.5, 0}, {3, 4.5, 0}},
                         gable,
                         gable,
                         {{1, 1, 0}, {1, 4, 0}, {2, 6, 0}},
                         {{2, 1, 0}, {2, 2, 0}, {3, 4, 0}},
                         {{2, 1.5, 0}, {2, 4.5, 0}, {3, 6.5, 0}},
                         {{2, 1, 0}, {2, 4, 0}, {3, 6, 0}},
                         {{1.5, 2, 0}, {1.5, 5, 0}, {2.5, 7, 0}},
                         slope,
                         gable,
                         {{2, 1, 0}, {2, 4, 0}, {3, 6, 0}},
                         slope,
                         slope,
                         slope,
                         {{2, 1.5, 0}, {2, 4.5, 0}, {3, 6.5, 0}},
                         gable,
                         {{1, 2, 0}, {1, 4, 0}, {2, 6, 0}},
                         gable,
                         slope,
                         {{1, 1.5, 0}, {1, 3.5, 0}, {2, 5.5, 0}},
                         gable,
                         slope},
                        {}};
        }(),
        // The line of the corner (4, -3), rising in the step wall x = 3 of its left side and the slope
        // (4, -3)-(7, -3), runs into the face of the slope (4, 1)-(0, 1) between two gables at (3, -1, 2),
        // on their ridge. Without the split there that face ran on past the ridge to the gable y = -5, over
        // the faces beyond it, and the upper slope of the side (11, 4)-(7, 4) up to (7, 6, 12.5).
        [&]
        {
            // The height 2 is reached by both slopes at y = -1, as -1 + 3 and 1 + 1. The step wall
            // at x = 4 - 1 = 3 stands from 1 to 4, so the line is still inside the wall when it
            // gets to the ridge. The corner's line starts in the lower slope and turns upright at
            // height 1, which means the split has to be sought on its second segment, not only on
            // the first.
            return Fall{"wall steps, the line up a step wall runs into the face of a slope between gables at "
                        "its ridge "
                        "with the line's slope: without the split there that face ran on over the faces "
                        "beyond the ridge",
                        {{0, -5, 0},
                         {4, -5, 0},
                         {4, -3, 0},
                         {7, -3, 0},
                         {7, 0, 0},
                         {11, 0, 0},
                         {11, 4, 0},
                         {7, 4, 0},
                         {7, 6, 0},
                         {4, 6, 0},
                         {4, 1, 0},
                         {0, 1, 0}},
                        {},
                        {gable,
                         {{1, 1, 0}, {1, 4, 0}, {2, 6, 0}},
                         slope,
                         {{1.5, 2, 0}, {1.5, 3, 0}, {2.5, 5, 0}},
                         {{1.5, 1.5, 0}, {1.5, 3.5, 0}, {2.5, 5.5, 0}},
                         gable,
                         {{1, 1, 0}, {1, 2, 0}, {2, 4, 0}},
                         gable,
                         gable,
                         gable,
                         slope,
                         gable},
                        {}};
        }(),
        // The valley of the corner (6, 1) between the lower slopes of two step walls runs into the face of
        // the slope (4, 0)-(4, -4) beside a gable at (5, 0, 1), on the ridge of that slope and the lower
        // slope of the side (6, 1)-(6, 4).
        [&]
        {
            // Three planes at 45 degrees meet in the point: 5 - 4 from the slope x = 4, 1 - 0 from
            // the side y = 1 and 6 - 5 from the side x = 6. The last two have step walls, but
            // those start at height 1.5, so the valley runs into the face half a metre below them
            // and the walls play no part in this split.
            return Fall{"wall steps, a valley between the lower slopes of two step walls runs into the face "
                        "of a slope "
                        "beside a gable at their ridge",
                        {{0, -3, 0}, {1, -3, 0},  {1, 0, 0},  {4, 0, 0},  {4, -4, 0}, {8, -4, 0},
                         {8, -3, 0}, {12, -3, 0}, {12, 0, 0}, {16, 0, 0}, {16, 4, 0}, {12, 4, 0},
                         {12, 5, 0}, {8, 5, 0},   {8, 1, 0},  {6, 1, 0},  {6, 4, 0},  {4, 4, 0},
                         {4, 6, 0},  {1, 6, 0},   {1, 4, 0},  {0, 4, 0}},
                        {},
                        {{{1.5, 1.5, 0}, {1.5, 3.5, 0}, {2.5, 5.5, 0}},
                         {{2, 1.5, 0}, {2, 2.5, 0}, {3, 4.5, 0}},
                         {{1.5, 2, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
                         slope,
                         gable,
                         {{2, 2, 0}, {2, 4, 0}, {3, 6, 0}},
                         gable,
                         slope,
                         slope,
                         {{1, 1, 0}, {1, 2, 0}, {2, 4, 0}},
                         {{1, 1.5, 0}, {1, 2.5, 0}, {2, 4.5, 0}},
                         slope,
                         gable,
                         gable,
                         {{1.5, 1.5, 0}, {1.5, 2.5, 0}, {2.5, 4.5, 0}},
                         {{1.5, 1.5, 0}, {1.5, 4.5, 0}, {2.5, 6.5, 0}},
                         {{2, 1.5, 0}, {2, 3.5, 0}, {3, 5.5, 0}},
                         {{2, 1.5, 0}, {2, 4.5, 0}, {3, 6.5, 0}},
                         {{2, 1, 0}, {2, 3, 0}, {3, 5, 0}},
                         {{2, 2, 0}, {2, 3, 0}, {3, 5, 0}},
                         gable,
                         gable},
                        {}};
        }(),
        // The line of the corner (7, 1) runs into the lower slope of the side (7, 0)-(8, 0) at height 0.4.
        [&]
        {
            // The line rises between the slopes x = 7 and y = 1, both 1 per metre, while the side
            // y = 0 rises 1 over 1.5 m. At y = 0.6 the sides y = 1 and y = 0 both give 0.4, and
            // the line stands at x = 7.4. The step wall of the side y = 0 starts only at height 1,
            // so its lower slope alone is hit. The side itself is just 1 m long, between two
            // gables.
            return Fall{"wall steps, a corner's line across a neck running into the lower slope of a side "
                        "with a step wall, "
                        "below every other event",
                        {{0, -1, 0}, {2, -1, 0}, {2, -4, 0},  {5, -4, 0}, {5, -2, 0}, {7, -2, 0}, {7, 0, 0},
                         {8, 0, 0},  {8, -2, 0}, {12, -2, 0}, {12, 2, 0}, {7, 2, 0},  {7, 1, 0},  {5, 1, 0},
                         {5, 4, 0},  {4, 4, 0},  {4, 3, 0},   {2, 3, 0},  {2, 1, 0},  {0, 1, 0}},
                        {},
                        {gable,
                         {{1, 2, 0}, {1, 5, 0}, {2, 7, 0}},
                         {{1.5, 1.5, 0}, {1.5, 3.5, 0}, {2.5, 5.5, 0}},
                         gable,
                         gable,
                         gable,
                         {{1.5, 1, 0}, {1.5, 2, 0}, {2.5, 4, 0}},
                         gable,
                         slope,
                         gable,
                         {{2, 1, 0}, {2, 4, 0}, {3, 6, 0}},
                         slope,
                         {{2, 2, 0}, {2, 4, 0}, {3, 6, 0}},
                         slope,
                         {{1.5, 1.5, 0}, {1.5, 2.5, 0}, {2.5, 4.5, 0}},
                         gable,
                         slope,
                         {{2, 2, 0}, {2, 3, 0}, {3, 5, 0}},
                         {{2, 2, 0}, {2, 4, 0}, {3, 6, 0}},
                         gable},
                        {}};
        }(),
        // The line of the corner (6, 0) meets the side (10, 2)-(6, 2) at its step wall's foot, height 1.
        [&]
        {
            // The sides at the corner rise 2 per metre from y = 0 and 0.75 per metre from x = 6.
            // At y = 0.5 the line is 1 high and stands at x = 7.33. The side y = 2 rises 1 over
            // 1.5 m and is at its wall, y = 0.5, at the same height. The hit thus falls on the
            // edge between that side's slope and its wall and belongs to both planes.
            return Fall{"wall steps, a corner's line running into the lower slope of a side with a step wall "
                        "at the wall's "
                        "foot",
                        {{0, -2, 0}, {2, -2, 0}, {2, -4, 0},  {5, -4, 0},  {5, 0, 0},
                         {6, 0, 0},  {6, -3, 0}, {10, -3, 0}, {10, -2, 0}, {13, -2, 0},
                         {13, 6, 0}, {10, 6, 0}, {10, 2, 0},  {6, 2, 0},   {6, 1, 0},
                         {5, 1, 0},  {5, 6, 0},  {2, 6, 0},   {2, 3, 0},   {0, 3, 0}},
                        {},
                        {gable,
                         {{2, 1, 0}, {2, 2, 0}, {3, 4, 0}},
                         slope,
                         {{1.5, 1.5, 0}, {1.5, 4.5, 0}, {2.5, 6.5, 0}},
                         {{1, 2, 0}, {1, 5, 0}, {2, 7, 0}},
                         {{2, 1.5, 0}, {2, 2.5, 0}, {3, 4.5, 0}},
                         gable,
                         slope,
                         slope,
                         {{2, 1.5, 0}, {2, 2.5, 0}, {3, 4.5, 0}},
                         {{1.5, 1, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
                         gable,
                         {{1.5, 1, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
                         slope,
                         {{1, 1, 0}, {1, 2, 0}, {2, 4, 0}},
                         gable,
                         gable,
                         gable,
                         {{1.5, 2, 0}, {1.5, 5, 0}, {2.5, 7, 0}},
                         {{1, 1.5, 0}, {1, 3.5, 0}, {2, 5.5, 0}}},
                        {}};
        }(),
        [&]
        {
            // The neck at x = 5 is 1 m wide, between y = 0 and y = 1, and the slopes on both sides
            // rise 1 per metre there, so they meet at height 0.5, well below the step wall of the
            // side y = 0 at 1.5. On the right the step wall of the side (6, 4)-(6, 1) stands at x
            // = 7, on the line of the gable (7, -4)-(7, -5) and facing the same way. With 24
            // corners on 54 m2 the events lie close together.
            return Fall{"wall steps, a corner's line meeting the lower slope of a side with a step wall at "
                        "the wall's foot "
                        "on the line of that side's far corner, which the wall's rules take",
                        {{0, -4, 0}, {2, -4, 0}, {2, -1, 0}, {3, -1, 0}, {3, 0, 0},  {5, 0, 0},
                         {5, -3, 0}, {6, -3, 0}, {6, -4, 0}, {7, -4, 0}, {7, -5, 0}, {8, -5, 0},
                         {8, 6, 0},  {7, 6, 0},  {7, 4, 0},  {6, 4, 0},  {6, 1, 0},  {5, 1, 0},
                         {5, 3, 0},  {3, 3, 0},  {3, 6, 0},  {2, 6, 0},  {2, 5, 0},  {0, 5, 0}},
                        {},
                        {{{1, 2, 0}, {1, 4, 0}, {2, 6, 0}},
                         {{1, 2, 0}, {1, 3, 0}, {2, 5, 0}},
                         {{2, 1.5, 0}, {2, 4.5, 0}, {3, 6.5, 0}},
                         {{1, 1, 0}, {1, 3, 0}, {2, 5, 0}},
                         {{1.5, 1.5, 0}, {1.5, 2.5, 0}, {2.5, 4.5, 0}},
                         slope,
                         slope,
                         {{1.5, 1, 0}, {1.5, 2, 0}, {2.5, 4, 0}},
                         {{1.5, 2, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
                         gable,
                         {{1.5, 1.5, 0}, {1.5, 4.5, 0}, {2.5, 6.5, 0}},
                         gable,
                         gable,
                         slope,
                         {{1, 2, 0}, {1, 4, 0}, {2, 6, 0}},
                         {{1, 1, 0}, {1, 3, 0}, {2, 5, 0}},
                         slope,
                         {{2, 1, 0}, {2, 4, 0}, {3, 6, 0}},
                         slope,
                         {{2, 1.5, 0}, {2, 4.5, 0}, {3, 6.5, 0}},
                         {{2, 1, 0}, {2, 4, 0}, {3, 6, 0}},
                         {{1.5, 2, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
                         slope,
                         gable},
                        {}};
        }(),
        [&]
        {
            // The neck between the gable (4, 0)-(7, 0) and the slope y = 1 is 1 m wide, so that
            // slope arrives at the gable's wall at height 1. To the left, the sides (4, -4)-(4, 0)
            // and (4, 1)-(4, 4) both have their walls at x = 2, facing the same way, from 1.5 to
            // 3.5 and from 1 to 2. To the right, three step walls stand within 1 m, at x = 12,
            // 12.5 and 13. The result depends on taking the splits in the order of their heights.
            return Fall{"wall steps, a corner's line meeting a lower slope at its step wall's foot below "
                        "another corner's "
                        "line running into the face of a side of one sloped plane: that split comes first",
                        {{0, -4, 0},
                         {4, -4, 0},
                         {4, 0, 0},
                         {7, 0, 0},
                         {7, -3, 0},
                         {11, -3, 0},
                         {11, -5, 0},
                         {14, -5, 0},
                         {14, 6, 0},
                         {11, 6, 0},
                         {11, 3, 0},
                         {7, 3, 0},
                         {7, 1, 0},
                         {4, 1, 0},
                         {4, 4, 0},
                         {0, 4, 0}},
                        {},
                        {{{1, 2, 0}, {1, 4, 0}, {2, 6, 0}},
                         {{2, 1.5, 0}, {2, 3.5, 0}, {3, 5.5, 0}},
                         gable,
                         slope,
                         {{1, 1, 0}, {1, 2, 0}, {2, 4, 0}},
                         {{1, 1.5, 0}, {1, 4.5, 0}, {2, 6.5, 0}},
                         slope,
                         {{1.5, 2, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
                         gable,
                         {{2, 1.5, 0}, {2, 4.5, 0}, {3, 6.5, 0}},
                         {{1, 1.5, 0}, {1, 3.5, 0}, {2, 5.5, 0}},
                         {{2, 1.5, 0}, {2, 3.5, 0}, {3, 5.5, 0}},
                         slope,
                         {{2, 1, 0}, {2, 2, 0}, {3, 4, 0}},
                         slope,
                         gable},
                        {}};
        }(),
        [&]
        {
            // Between x = 13 and x = 16 the plan is 1 m wide. The lower slope from y = 0 rises 2/3
            // per metre and the one from y = 1 rises 1 per metre, so they meet at y = 0.6 and
            // height 0.4. Both step walls, which would start at 1 and 2, lie beyond that and
            // outside the strip. At its end, (16, 0) and (16, 1) are both reflex corners, and
            // their lines start only a metre apart.
            return Fall{"wall steps, a corner's line running into the lower slope of a side with a step "
                        "wall, whose split "
                        "point's line runs down through the eaves corner beside it",
                        {{0, -3, 0},  {3, -3, 0},  {3, -4, 0}, {6, -4, 0}, {6, -5, 0},  {10, -5, 0},
                         {10, -1, 0}, {13, -1, 0}, {13, 0, 0}, {16, 0, 0}, {16, -2, 0}, {20, -2, 0},
                         {20, 5, 0},  {16, 5, 0},  {16, 1, 0}, {10, 1, 0}, {10, 6, 0},  {6, 6, 0},
                         {6, 4, 0},   {3, 4, 0},   {3, 1, 0},  {0, 1, 0}},
                        {},
                        {gable,
                         {{1.5, 2, 0}, {1.5, 3, 0}, {2.5, 5, 0}},
                         slope,
                         slope,
                         gable,
                         {{1, 1.5, 0}, {1, 4.5, 0}, {2, 6.5, 0}},
                         slope,
                         slope,
                         {{1.5, 1, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
                         {{1, 1.5, 0}, {1, 2.5, 0}, {2, 4.5, 0}},
                         gable,
                         gable,
                         slope,
                         {{1.5, 2, 0}, {1.5, 5, 0}, {2.5, 7, 0}},
                         {{2, 2, 0}, {2, 3, 0}, {3, 5, 0}},
                         gable,
                         {{1, 2, 0}, {1, 3, 0}, {2, 5, 0}},
                         {{1.5, 1, 0}, {1.5, 3, 0}, {2.5, 5, 0}},
                         slope,
                         {{1.5, 1, 0}, {1.5, 2, 0}, {2.5, 4, 0}},
                         gable,
                         slope},
                        {}};
        }(),
        [&]
        {
            // Corners and curves are the same as in the case of an eaves corner's line meeting the
            // raised corner's below a line straight up between two walls. The roof is the same
            // too; this entry names the two splits at lower slopes that come before that meeting.
            // If the plan is changed in one place, the other keeps its own copy. It measures 85
            // m2.
            return Fall{"wall steps, two splits at lower slopes, after which an eaves corner's line and the "
                        "raised corner's "
                        "beside it meet above their shared foot and rise on together between two step walls",
                        {{0, -2, 0}, {4, -2, 0},  {4, -5, 0},  {6, -5, 0}, {6, -2, 0}, {7, -2, 0}, {7, 0, 0},
                         {11, 0, 0}, {11, -5, 0}, {15, -5, 0}, {15, 1, 0}, {11, 1, 0}, {11, 6, 0}, {7, 6, 0},
                         {7, 1, 0},  {6, 1, 0},   {6, 6, 0},   {4, 6, 0},  {4, 1, 0},  {0, 1, 0}},
                        {},
                        {{{1, 1, 0}, {1, 3, 0}, {2, 5, 0}},
                         {{1, 1, 0}, {1, 2, 0}, {2, 4, 0}},
                         slope,
                         {{1.5, 2, 0}, {1.5, 3, 0}, {2.5, 5, 0}},
                         {{1, 1.5, 0}, {1, 2.5, 0}, {2, 4.5, 0}},
                         {{1.5, 1, 0}, {1.5, 3, 0}, {2.5, 5, 0}},
                         {{1, 1, 0}, {1, 3, 0}, {2, 5, 0}},
                         {{2, 1.5, 0}, {2, 4.5, 0}, {3, 6.5, 0}},
                         slope,
                         gable,
                         {{1.5, 1, 0}, {1.5, 2, 0}, {2.5, 4, 0}},
                         slope,
                         slope,
                         gable,
                         {{1, 2, 0}, {1, 4, 0}, {2, 6, 0}},
                         {{1.5, 1, 0}, {1.5, 3, 0}, {2.5, 5, 0}},
                         slope,
                         slope,
                         {{1, 1, 0}, {1, 2, 0}, {2, 4, 0}},
                         gable},
                        {}};
        }(),
        // Once refused: the gable at y = 1 across a neck meets the lower slope of the side along
        // y = 0 in a level line at height 1; the line of the corner (5, 1), rising in the gable's
        // wall, runs into that slope at (4.33, 1, 1) and splits the ring there.
        [&]
        {
            // The three numbers of the split point follow one from another: the side y = 0 rises 1
            // per metre and is 1 high at the gable y = 1, and the side (5, 1)-(5, 6) rises 1.5 per
            // metre and is 1 high at 5 - 2/3 = 4.33. The step wall of the side y = 0 would stand
            // at y = 1.5, beyond the gable, so along the neck only its lower slope is there.
            return Fall{"wall steps, a neck between a gable and the lower slope of a side with a step wall",
                        {{0, -2, 0},
                         {4, -2, 0},
                         {4, 0, 0},
                         {9, 0, 0},
                         {9, -3, 0},
                         {16, -3, 0},
                         {16, 2, 0},
                         {13, 2, 0},
                         {13, 3, 0},
                         {9, 3, 0},
                         {9, 1, 0},
                         {5, 1, 0},
                         {5, 6, 0},
                         {0, 6, 0}},
                        {},
                        {{{1, 2, 0}, {1, 4, 0}, {2, 6, 0}},
                         {{2, 2, 0}, {2, 4, 0}, {3, 6, 0}},
                         {{1.5, 1.5, 0}, {1.5, 4.5, 0}, {2.5, 6.5, 0}},
                         {{1.5, 1, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
                         gable,
                         gable,
                         gable,
                         gable,
                         slope,
                         {{1, 1, 0}, {1, 2, 0}, {2, 4, 0}},
                         gable,
                         {{1, 1.5, 0}, {1, 3.5, 0}, {2, 5.5, 0}},
                         {{1, 2, 0}, {1, 5, 0}, {2, 7, 0}},
                         slope},
                        {}};
        }(),
        [&]
        {
            // The plain slope of the side (10, -1)-(12, -1) and the lower slope of the side (10,
            // 1)-(7, 1) both rise 1 per metre and are both 1 high at y = 0, just where the step
            // wall of the second starts. The valley of the corner (10, -1) is at x = 10 - 0.75 =
            // 9.25 there, as its other side rises 4/3 per metre. Slopes running against each other
            // at one pitch meet in a level line, so the height alone does not tell where along it
            // to stop.
            return Fall{"wall steps, a corner's valley meeting the lower slope of a side with a step wall at "
                        "the wall's "
                        "foot, where the two run against each other at one pitch: the level lines of the "
                        "first run did not "
                        "stop it there",
                        {{0, -1, 0},  {2, -1, 0},  {2, -4, 0},  {7, -4, 0},  {7, -2, 0}, {10, -2, 0},
                         {10, -1, 0}, {12, -1, 0}, {12, -5, 0}, {16, -5, 0}, {16, 4, 0}, {12, 4, 0},
                         {12, 5, 0},  {10, 5, 0},  {10, 1, 0},  {7, 1, 0},   {7, 6, 0},  {4, 6, 0},
                         {4, 5, 0},   {2, 5, 0},   {2, 1, 0},   {0, 1, 0}},
                        {},
                        {gable,
                         gable,
                         {{1, 1.5, 0}, {1, 3.5, 0}, {2, 5.5, 0}},
                         slope,
                         gable,
                         {{1.5, 2, 0}, {1.5, 5, 0}, {2.5, 7, 0}},
                         slope,
                         {{2, 1, 0}, {2, 4, 0}, {3, 6, 0}},
                         {{1, 1, 0}, {1, 3, 0}, {2, 5, 0}},
                         slope,
                         gable,
                         {{1.5, 1.5, 0}, {1.5, 2.5, 0}, {2.5, 4.5, 0}},
                         gable,
                         {{1, 1, 0}, {1, 2, 0}, {2, 4, 0}},
                         {{1, 1, 0}, {1, 3, 0}, {2, 5, 0}},
                         {{1, 1.5, 0}, {1, 3.5, 0}, {2, 5.5, 0}},
                         {{2, 1, 0}, {2, 2, 0}, {3, 4, 0}},
                         {{1, 1, 0}, {1, 2, 0}, {2, 4, 0}},
                         slope,
                         slope,
                         gable,
                         slope},
                        {}};
        }(),
        [&]
        {
            // In both lower arms the slopes meet exactly at the foot of a step wall. Between x = 3
            // and x = 6 they meet at x = 4.5 and height 1.5, where the wall of the side x = 6
            // starts; between x = 7 and x = 11 at x = 9 and height 2, where that of the side x = 7
            // starts. The neck between the arms closes at y = 1 and height 1, below both of its
            // walls. Several events thus share a place or lie close in height.
            return Fall{"wall steps, sixteen corners whose roof stopped without an event until a corner's "
                        "line was split at "
                        "a lower slope in the last run",
                        {{0, -3, 0},
                         {3, -3, 0},
                         {3, -5, 0},
                         {6, -5, 0},
                         {6, 0, 0},
                         {7, 0, 0},
                         {7, -5, 0},
                         {11, -5, 0},
                         {11, 0, 0},
                         {15, 0, 0},
                         {15, 5, 0},
                         {7, 5, 0},
                         {7, 2, 0},
                         {6, 2, 0},
                         {6, 5, 0},
                         {0, 5, 0}},
                        {},
                        {slope,
                         slope,
                         slope,
                         {{1.5, 1.5, 0}, {1.5, 3.5, 0}, {2.5, 5.5, 0}},
                         {{1.5, 1.5, 0}, {1.5, 3.5, 0}, {2.5, 5.5, 0}},
                         {{2, 2, 0}, {2, 5, 0}, {3, 7, 0}},
                         gable,
                         slope,
                         gable,
                         slope,
                         slope,
                         slope,
                         {{2, 2, 0}, {2, 3, 0}, {3, 5, 0}},
                         gable,
                         slope,
                         {{2, 1.5, 0}, {2, 2.5, 0}, {3, 4.5, 0}}},
                        {}};
        }(),
        [&]
        {
            // Between x = 3 and x = 6 the plain slope from y = 0 and the lower slope from y = 3,
            // which rises 0.5 per metre, are both 1 high at y = 1. The step wall of the side y = 3
            // starts at that very line, so ridge and wall foot fall together. Between x = 7 and x
            // = 11 the slopes from y = 0 and y = 2 would meet the same way at height 1, but there
            // the wall starts at 1.5 and stays out of it.
            return Fall{"wall steps, eighteen corners whose faces overlapped in every run until a corner's "
                        "line was split "
                        "at a lower slope in the last run",
                        {{0, 0, 0},
                         {7, 0, 0},
                         {7, -4, 0},
                         {11, -4, 0},
                         {11, 0, 0},
                         {14, 0, 0},
                         {14, -3, 0},
                         {16, -3, 0},
                         {16, 5, 0},
                         {11, 5, 0},
                         {11, 2, 0},
                         {7, 2, 0},
                         {7, 4, 0},
                         {6, 4, 0},
                         {6, 3, 0},
                         {3, 3, 0},
                         {3, 5, 0},
                         {0, 5, 0}},
                        {},
                        {slope,
                         slope,
                         slope,
                         gable,
                         {{1, 1, 0}, {1, 2, 0}, {2, 4, 0}},
                         {{1.5, 1.5, 0}, {1.5, 3.5, 0}, {2.5, 5.5, 0}},
                         gable,
                         gable,
                         {{2, 1, 0}, {2, 3, 0}, {3, 5, 0}},
                         {{1, 1.5, 0}, {1, 2.5, 0}, {2, 4.5, 0}},
                         {{1.5, 1.5, 0}, {1.5, 4.5, 0}, {2.5, 6.5, 0}},
                         {{2, 1.5, 0}, {2, 4.5, 0}, {3, 6.5, 0}},
                         {{1.5, 1, 0}, {1.5, 3, 0}, {2.5, 5, 0}},
                         slope,
                         {{2, 1, 0}, {2, 3, 0}, {3, 5, 0}},
                         gable,
                         slope,
                         slope},
                        {}};
        }(),
        // The step walls y = -0.5 of the sides y = -2 and y = 1 face each other with their feet at height 2:
        // the line of the corner (13, 1) reaches the lower slope of the side y = -2 at that foot, where the
        // walls begin to run back over each other, and rises on in the wall of the side y = 1.
        [&]
        {
            // Both lower slopes rise 2 over 1.5 m, so the feet of their walls come to one line
            // from either side, at -2 + 1.5 and 1 - 1.5. The line of the corner (13, 1) turns
            // upright at x = 11.5, where the wall of its side x = 13 starts at 1.5, and is at y =
            // -0.5 when it gets to height 2. There it stands at the crossing of two walls and at
            // the foot of a third, which faces the other way.
            return Fall{
                "wall steps, step walls of two sides on one line facing opposite ways from one height, a "
                "corner's "
                "line reaching the foot of the one and rising on in the other: split there in the last run",
                {{0, -5, 0},  {3, -5, 0},  {3, -4, 0},  {7, -4, 0},  {7, -2, 0},  {10, -2, 0},
                 {10, -5, 0}, {13, -5, 0}, {13, -1, 0}, {14, -1, 0}, {14, -5, 0}, {18, -5, 0},
                 {18, 2, 0},  {14, 2, 0},  {14, 1, 0},  {13, 1, 0},  {13, 3, 0},  {10, 3, 0},
                 {10, 4, 0},  {7, 4, 0},   {7, 5, 0},   {3, 5, 0},   {3, 6, 0},   {0, 6, 0}},
                {},
                {{{1.5, 2, 0}, {1.5, 3, 0}, {2.5, 5, 0}},
                 slope,
                 slope,
                 gable,
                 {{1.5, 2, 0}, {1.5, 3, 0}, {2.5, 5, 0}},
                 {{2, 1.5, 0}, {2, 3.5, 0}, {3, 5.5, 0}},
                 gable,
                 gable,
                 {{1, 1, 0}, {1, 4, 0}, {2, 6, 0}},
                 {{2, 1, 0}, {2, 4, 0}, {3, 6, 0}},
                 gable,
                 slope,
                 {{1.5, 1.5, 0}, {1.5, 4.5, 0}, {2.5, 6.5, 0}},
                 {{2, 1.5, 0}, {2, 4.5, 0}, {3, 6.5, 0}},
                 {{1.5, 2, 0}, {1.5, 5, 0}, {2.5, 7, 0}},
                 {{1.5, 1.5, 0}, {1.5, 3.5, 0}, {2.5, 5.5, 0}},
                 {{1.5, 2, 0}, {1.5, 3, 0}, {2.5, 5, 0}},
                 gable,
                 slope,
                 {{1.5, 1.5, 0}, {1.5, 2.5, 0}, {2.5, 4.5, 0}},
                 {{2, 1.5, 0}, {2, 2.5, 0}, {3, 4.5, 0}},
                 slope,
                 slope,
                 {{1, 2, 0}, {1, 5, 0}, {2, 7, 0}}},
                {}};
        }(),
        // Once refused: the valley of the corner (3, -1) reaches the foot y = 1 of its own side's step
        // wall at (3.67, 1, 1), on the plane of the lower slope of the side (6, 2)-(5, 2). The split
        // search looked at the line below that point and above it, never at the point itself, so the
        // line ran on up the wall, behind that face.
        [&]
        {
            // At y = 1 the side (2, -1)-(3, -1), rising 0.5 per metre, and the side y = 2, rising
            // 1 per metre, are both 1 high. The side x = 3 rises 1.5 per metre and gets to 1 at x
            // = 3 + 2/3. The hit is therefore the joint between two segments of the corner's line,
            // and it counts as an end of both, so a search that leaves out the ends of segments
            // misses it.
            return Fall{"wall steps, a valley that runs into the lower slope of a side beyond just where it "
                        "reaches the "
                        "foot of its own side's step wall: the last run splits the outline there",
                        {{0, 0, 0},
                         {2, 0, 0},
                         {2, -1, 0},
                         {3, -1, 0},
                         {3, -5, 0},
                         {6, -5, 0},
                         {6, 0, 0},
                         {9, 0, 0},
                         {9, 6, 0},
                         {6, 6, 0},
                         {6, 2, 0},
                         {5, 2, 0},
                         {5, 3, 0},
                         {3, 3, 0},
                         {3, 4, 0},
                         {2, 4, 0},
                         {2, 3, 0},
                         {0, 3, 0}},
                        {},
                        {{{2, 1, 0}, {2, 4, 0}, {3, 6, 0}},
                         slope,
                         {{2, 1, 0}, {2, 2, 0}, {3, 4, 0}},
                         {{1, 1.5, 0}, {1, 3.5, 0}, {2, 5.5, 0}},
                         {{2, 1, 0}, {2, 2, 0}, {3, 4, 0}},
                         gable,
                         gable,
                         {{1.5, 1, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
                         {{1.5, 1, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
                         {{1, 2, 0}, {1, 5, 0}, {2, 7, 0}},
                         {{1.5, 1.5, 0}, {1.5, 4.5, 0}, {2.5, 6.5, 0}},
                         {{2, 1, 0}, {2, 2, 0}, {3, 4, 0}},
                         gable,
                         {{2, 2, 0}, {2, 5, 0}, {3, 7, 0}},
                         slope,
                         gable,
                         gable,
                         slope},
                        {}};
        }(),
        // Once refused: the valley of the corner (6, 0) reaches the wall of the gable x = 8 at (8, 1, 2),
        // at the foot of its own side's step wall.
        [&]
        {
            // The side (3, 0)-(6, 0) rises 2 per metre and is 2 high at its wall y = 1; the slope
            // x = 6 is 2 high at x = 8. So the valley gets to its own wall's foot and to the gable
            // at once, and does so at (8, 1), the gable's lower end. Three conditions fall on one
            // point here, and a change to any one of these curves would pull them apart.
            return Fall{"wall steps, a valley that runs into the wall of a gable just where it reaches the "
                        "foot of its own "
                        "side's step wall: the second run splits the outline there",
                        {{0, -2, 0},
                         {3, -2, 0},
                         {3, 0, 0},
                         {6, 0, 0},
                         {6, -1, 0},
                         {8, -1, 0},
                         {8, -3, 0},
                         {15, -3, 0},
                         {15, 1, 0},
                         {8, 1, 0},
                         {8, 5, 0},
                         {7, 5, 0},
                         {7, 4, 0},
                         {6, 4, 0},
                         {6, 2, 0},
                         {0, 2, 0}},
                        {},
                        {{{2, 1, 0}, {2, 3, 0}, {3, 5, 0}},
                         {{1, 2, 0}, {1, 5, 0}, {2, 7, 0}},
                         {{1, 2, 0}, {1, 3, 0}, {2, 5, 0}},
                         slope,
                         gable,
                         {{1, 1, 0}, {1, 3, 0}, {2, 5, 0}},
                         slope,
                         {{1, 1.5, 0}, {1, 4.5, 0}, {2, 6.5, 0}},
                         slope,
                         gable,
                         {{2, 2, 0}, {2, 5, 0}, {3, 7, 0}},
                         gable,
                         {{1, 2, 0}, {1, 3, 0}, {2, 5, 0}},
                         {{1, 1, 0}, {1, 2, 0}, {2, 4, 0}},
                         gable,
                         {{1.5, 1.5, 0}, {1.5, 2.5, 0}, {2.5, 4.5, 0}}},
                        {}};
        }(),
        // The valley of the corner (5, 2) rises in the step wall x = 7 of the side x = 5 and at its top,
        // (7, 0, 2), turns into that side's upper slope just where it meets the plain slope of the side
        // x = 9: the split comes where the upper segment starts, and the slope's face closes at the wall.
        [&]
        {
            // The valley has two bends close together. The side x = 5 rises 0.5 per metre to its
            // wall, so the valley turns upright at (7, 1, 1), climbs in the wall while the plain
            // slope y = 2 takes it to y = 0, and leaves the wall at height 2. The slope x = 9 is 9
            // - 7 = 2 high there. A split sought only inside the segments would pass this point,
            // since it is the start of one.
            return Fall{"wall steps, a valley turning from a step wall into the slope above it on the face "
                        "of a plain slope",
                        {{0, -3, 0},
                         {4, -3, 0},
                         {4, -5, 0},
                         {5, -5, 0},
                         {5, -3, 0},
                         {9, -3, 0},
                         {9, 0, 0},
                         {13, 0, 0},
                         {13, -1, 0},
                         {15, -1, 0},
                         {15, 3, 0},
                         {9, 3, 0},
                         {9, 5, 0},
                         {5, 5, 0},
                         {5, 2, 0},
                         {4, 2, 0},
                         {4, 1, 0},
                         {0, 1, 0}},
                        {},
                        {{{1.5, 1, 0}, {1.5, 3, 0}, {2.5, 5, 0}},
                         gable,
                         {{1, 1, 0}, {1, 2, 0}, {2, 4, 0}},
                         {{1, 1, 0}, {1, 3, 0}, {2, 5, 0}},
                         {{1, 1.5, 0}, {1, 3.5, 0}, {2, 5.5, 0}},
                         slope,
                         {{1.5, 1.5, 0}, {1.5, 3.5, 0}, {2.5, 5.5, 0}},
                         {{1, 1, 0}, {1, 3, 0}, {2, 5, 0}},
                         {{2, 1, 0}, {2, 3, 0}, {3, 5, 0}},
                         gable,
                         {{1, 2, 0}, {1, 5, 0}, {2, 7, 0}},
                         {{2, 2, 0}, {2, 4, 0}, {3, 6, 0}},
                         slope,
                         {{2, 1, 0}, {2, 2, 0}, {3, 4, 0}},
                         slope,
                         slope,
                         {{1.5, 2, 0}, {1.5, 3, 0}, {2.5, 5, 0}},
                         {{2, 1.5, 0}, {2, 2.5, 0}, {3, 4.5, 0}}},
                        {}};
        }(),
        // The valley of the corner (9, 2) reaches the foot of the step wall x = 7 of the side x = 9 at
        // (7, 0, 2), on the plain slope of the side y = -2, and turns up the wall there. Once stopped
        // with 599.
        [&]
        {
            // At (7, 0) all three slopes are 2 high: 0 + 2 from the side y = -2, 2 - 0 from the
            // side y = 2 and 9 - 7 from the side x = 9. The wall of the side x = 9 goes from that
            // height up to 4. Here the valley turns from a slope into a wall, whereas the plan
            // above has it turn from the wall into the slope, so the two cover both kinds of bend.
            return Fall{"wall steps, a valley turning up a step wall at its foot on the face of a plain "
                        "slope across it",
                        {{0, -5, 0},  {5, -5, 0}, {5, -3, 0}, {6, -3, 0}, {6, -2, 0}, {9, -2, 0}, {9, -5, 0},
                         {15, -5, 0}, {15, 1, 0}, {13, 1, 0}, {13, 2, 0}, {9, 2, 0},  {9, 3, 0},  {6, 3, 0},
                         {6, 5, 0},   {5, 5, 0},  {5, 1, 0},  {3, 1, 0},  {3, 5, 0},  {0, 5, 0}},
                        {},
                        {gable,
                         {{2, 1.5, 0}, {2, 4.5, 0}, {3, 6.5, 0}},
                         slope,
                         {{2, 1, 0}, {2, 2, 0}, {3, 4, 0}},
                         slope,
                         gable,
                         gable,
                         gable,
                         {{2, 2, 0}, {2, 3, 0}, {3, 5, 0}},
                         slope,
                         slope,
                         {{2, 2, 0}, {2, 4, 0}, {3, 6, 0}},
                         {{1, 1, 0}, {1, 3, 0}, {2, 5, 0}},
                         gable,
                         gable,
                         {{1.5, 1, 0}, {1.5, 3, 0}, {2.5, 5, 0}},
                         gable,
                         slope,
                         {{2, 1.5, 0}, {2, 4.5, 0}, {3, 6.5, 0}},
                         {{1.5, 1, 0}, {1.5, 3, 0}, {2.5, 5, 0}}},
                        {}};
        }(),
        [&]
        {
            // The wing's sides y = -3 and y = 3 rise 1 per metre and would meet in a ridge at y =
            // 0 and height 3. The valley of the corner (4, -3) turns upright in the wall x = 2.5
            // at height 1, and that wall goes on to 4, past the ridge. The other side beside the
            // wing has its wall at x = 3 from 1.5 to 2.5, which ends below the ridge, so the two
            // valleys of the wing behave differently.
            return Fall{
                "wall steps, a block with a wing on one long side: below the wing's ridge the line in the "
                "step "
                "wall of the side beside the wing meets the wing's valley above the foot they share, which "
                "the "
                "first run leaves to the later ones; its faces folded",
                {{0, -5, 0}, {4, -5, 0}, {4, -3, 0}, {6, -3, 0}, {6, 3, 0}, {4, 3, 0}, {4, 5, 0}, {0, 5, 0}},
                {},
                {gable,
                 {{1.5, 1, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
                 slope,
                 slope,
                 slope,
                 {{1, 1.5, 0}, {1, 2.5, 0}, {2, 4.5, 0}},
                 {{2, 1.5, 0}, {2, 2.5, 0}, {3, 4.5, 0}},
                 {{1, 1, 0}, {1, 4, 0}, {2, 6, 0}}},
                {}};
        }(),
        [&]
        {
            // The right arm has gables on both long edges, x = 5 and x = 7, so the side y = 6 is
            // the only one that slopes there. The left arm is 1 m wide with steep slopes on both
            // sides, 1.5 and 4/3 per metre, which meet at about x = 1.47 and height 0.71, below
            // the feet of their walls. Both sides on x = 1 have step walls in the plane x = 2,
            // from 1 to 4 and from 1.5 to 2.5, facing the same way.
            return Fall{
                "wall steps, a U of two arms on a block: the first run's faces folded where a line in a step "
                "wall ran past a level line",
                {{0, 0, 0},
                 {1, 0, 0},
                 {1, -2, 0},
                 {2, -2, 0},
                 {2, -4, 0},
                 {7, -4, 0},
                 {7, 6, 0},
                 {5, 6, 0},
                 {5, 2, 0},
                 {2, 2, 0},
                 {2, 6, 0},
                 {1, 6, 0},
                 {1, 2, 0},
                 {0, 2, 0}},
                {},
                {gable,
                 {{1, 1, 0}, {1, 4, 0}, {2, 6, 0}},
                 {{1.5, 1, 0}, {1.5, 3, 0}, {2.5, 5, 0}},
                 {{2, 1.5, 0}, {2, 4.5, 0}, {3, 6.5, 0}},
                 {{1, 1, 0}, {1, 2, 0}, {2, 4, 0}},
                 gable,
                 {{2, 1.5, 0}, {2, 2.5, 0}, {3, 4.5, 0}},
                 gable,
                 {{2, 1, 0}, {2, 3, 0}, {3, 5, 0}},
                 {{1.5, 2, 0}, {1.5, 5, 0}, {2.5, 7, 0}},
                 gable,
                 {{1, 1.5, 0}, {1, 2.5, 0}, {2, 4.5, 0}},
                 slope,
                 {{1, 2, 0}, {1, 3, 0}, {2, 5, 0}}},
                {}};
        }(),
        [&]
        {
            // Between x = 6 and x = 10 the side y = -2 rises 2 per metre to its wall at y = -1,
            // and the plain slope from y = 1 is 1 + 1 = 2 high at the same place. They meet at the
            // wall's foot, so the wall up to 4 stands behind the slope's upper end. A line beyond
            // this strip can pass there in plan without touching a face, which is why a hit in
            // plan alone is not enough to split.
            return Fall{"wall steps, a hip beside a notch passes behind the step wall of the side across the "
                        "notch: the "
                        "face beyond that wall is none it runs into, and the hip meets the line in the step "
                        "wall of its "
                        "neighbour",
                        {{0, -3, 0},  {4, -3, 0},  {4, -5, 0},  {6, -5, 0},  {6, -2, 0},  {10, -2, 0},
                         {10, -4, 0}, {12, -4, 0}, {12, -5, 0}, {16, -5, 0}, {16, -4, 0}, {17, -4, 0},
                         {17, 4, 0},  {12, 4, 0},  {12, 6, 0},  {10, 6, 0},  {10, 1, 0},  {6, 1, 0},
                         {6, 2, 0},   {4, 2, 0},   {4, 6, 0},   {0, 6, 0}},
                        {},
                        {gable,
                         gable,
                         slope,
                         slope,
                         {{1, 2, 0}, {1, 4, 0}, {2, 6, 0}},
                         slope,
                         slope,
                         slope,
                         {{2, 2, 0}, {2, 5, 0}, {3, 7, 0}},
                         gable,
                         gable,
                         slope,
                         gable,
                         slope,
                         gable,
                         {{1.5, 2, 0}, {1.5, 3, 0}, {2.5, 5, 0}},
                         slope,
                         {{1.5, 1, 0}, {1.5, 2, 0}, {2.5, 4, 0}},
                         gable,
                         {{1.5, 1, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
                         {{1.5, 1, 0}, {1.5, 3, 0}, {2.5, 5, 0}},
                         {{2, 1.5, 0}, {2, 2.5, 0}, {3, 4.5, 0}}},
                        {}};
        }(),
        // Its first run misses where two lines meet at (13, 2), and a face there folds over the faces beside
        // it; a later run closes the roof soundly.
        [&]
        {
            // Only one side has a step: the side y = -5, whose wall at -5 + 2 = -3 lies on the
            // line of the gable (13, -3)-(14, -3) and faces the same way. In its wing the slopes x
            // = 9 and x = 13 meet at x = 11 and height 2, above the foot at 1.5, so the wall does
            // come into play. The second gable, (14, -3)-(14, -2), meets the first at right angles
            // in the corner (14, -3).
            return Fall{"a gable on the line of a step wall, beside a gable at right angles: after the step "
                        "back above the "
                        "step's foot, the corner of the two gables keeps its line below, where the step wall "
                        "took the gable "
                        "on",
                        {{0, 0, 0},
                         {5, 0, 0},
                         {5, -2, 0},
                         {9, -2, 0},
                         {9, -5, 0},
                         {13, -5, 0},
                         {13, -3, 0},
                         {14, -3, 0},
                         {14, -2, 0},
                         {15, -2, 0},
                         {15, 5, 0},
                         {14, 5, 0},
                         {14, 3, 0},
                         {13, 3, 0},
                         {13, 4, 0},
                         {0, 4, 0}},
                        {},
                        {slope,
                         slope,
                         slope,
                         slope,
                         {{2, 1.5, 0}, {2, 4.5, 0}, {3, 6.5, 0}},
                         slope,
                         gable,
                         gable,
                         slope,
                         gable,
                         gable,
                         gable,
                         slope,
                         gable,
                         gable,
                         gable},
                        {}};
        }(),
    };
    // Set up before the first computation so that it takes in the messages of every plan. It is
    // looked at once, after the loop.
    CRecordingUmgebung umgebung;
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.pszName);
        // One flag per side, true where it slopes. With a single pitch no curves exist and every
        // side counts as eaves; the empty test comes first, so the missing curves are not indexed.
        // The soundness check gets these flags to tell eaves from gables.
        std::vector<bool> traufen;
        for (size_t i = 0; i < fall.ecken.size(); ++i)
            traufen.push_back(fall.kurven.empty() || !fall.kurven[i].empty());
        // A new object for each plan, so that neither the graph nor the splits of one plan reach
        // the next. Both modes below use this same object.
        CAusmittlung ausmittlung(nullptr, FALSE, FALSE);
        // Lives as long as the plan is worked on. It stays empty for a plan given by one pitch.
        std::vector<CRefPointer<CKennungsObject>> seiten;
        // The outline is entered in one of two ways. For curves the ASSERT ends the test if the
        // outline is not taken, since the computation below would have nothing to work on.
        if (fall.kurven.empty())
            AddGrundriss(ausmittlung, fall.ecken, fall.neigungen);
        else
            ASSERT_TRUE(AddKurvenGrundriss(ausmittlung, fall.ecken, fall.kurven, seiten));
        // Open, then closed from the same graph.
        for (const int nModus : {3, 2})
        {
            // A fresh body for each mode; otherwise the open faces would still be in it when the
            // closed ones are added, and they would be counted twice.
            CSimplePlaneMultiPlane koerper;
            // Asks for messages to be reported, so a stop would reach the recorder. A result other
            // than 1 ends the whole test here, and the plans further down are then not run; the
            // error code is printed to show why.
            ASSERT_EQ(ausmittlung.Berechne(CAusmittlung::kMelden | nModus, &koerper), 1)
                << ausmittlung.GetFehlerCode();
            // The result and the error code are separate, so a run that hands out a body must also
            // leave no code behind from the earlier attempts.
            EXPECT_EQ(ausmittlung.GetFehlerCode(), 0);
            const BOOL bGeschlossen = nModus == 2;
            // Coverage and soundness complement each other. Faces that overlap in one place and
            // leave a gap of equal size in another could add up to the right area, while a set of
            // faces each sound in itself could still miss part of the plan.
            EXPECT_TRUE(DeckenGrundriss(koerper, fall.ecken, bGeschlossen));
            EXPECT_TRUE(IstGesund(koerper, fall.ecken, traufen));
            // An implication written as an or: only the closed mode has to give a closed body, and
            // the open one passes whatever it answers.
            EXPECT_TRUE(!bGeschlossen || koerper.IsGeschlossen());
            // The areas are known for the open faces, and only the plan of one pitch lists them.
            if (!bGeschlossen && !fall.flaechen.empty())
            {
                // The areas are gathered by the planes of the sides, which is why the pitches are
                // handed over along with the corners.
                const std::vector<double> flaechen = FlaechenJeSeite(koerper, fall.ecken, fall.neigungen);
                // The bound is the number of areas measured, and the expected list is read with
                // the same index, so it has to hold one entry per corner. The tolerance of 1e-5 is
                // in square metres.
                for (size_t k = 0; k < flaechen.size(); ++k)
                    EXPECT_NEAR(flaechen[k], fall.flaechen[k], 1e-5) << "side " << k;
            }
        }
        // Tested after both modes: the closed run must leave the graph marked as computed, since
        // the builder below relies on it.
        EXPECT_TRUE(ausmittlung.GetFlags() & CAusmittlung::Berechnet);
        CSimplePlaneMultiPlane gebaut;
        // Builds straight from the graph, without the driver's reruns. If the object had kept the
        // graph of a refused run, its faces would come out unsound here although the two bodies
        // above were sound.
        CPlaneBuilder(ausmittlung).Baue(&gebaut, CPlaneBuilder::Offen);
        EXPECT_TRUE(IstGesund(gebaut, fall.ecken, traufen));
    }
    // An earlier run may be refused on the way to a sound roof, but that has to stay inside the
    // driver. Since messages were asked for, an empty list means that none was raised.
    EXPECT_TRUE(umgebung.m_Boxes.empty());
    // The error state is shared through static access, so it is put back to none and cannot carry
    // over into tests that run later.
    CParameter::SetFehler(0, static_cast<const CObject*>(nullptr));
}
} // namespace
