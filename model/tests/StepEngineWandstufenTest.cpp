/*
 * Checks the roof calculation on plans whose sides are gables, plain slopes or stepped profiles,
 * with two tables of plans and one loop for each. A row pairs a ring of eaves corners with one
 * profile curve per side, and AddKurvenGrundriss turns both into sides of a CAusmittlung. In the
 * first test Berechne must succeed, then CPlaneBuilder makes the body, which must cover the plan
 * and, in closed mode, be closed. In the second Berechne must stop, tell the user and leave the
 * body without faces. Both tests reset the error held by CParameter at their end, so nothing of it
 * reaches later tests.
 */
#include "model/roof/StepEngine.h"

#include "model/roof/AMException.h"
#include "model/roof/PlaneBuilder.h"
#include "model/tests/DachTestHilfen.h"

#include "geometry/Parameter.h"
#include "platform/tests/LanguageLibrary.h"
#include "values/tests/DialogTargetSupport.h"

#include <gtest/gtest.h>

namespace
{
using namespace dach_test;

// Sides whose profile curves climb in steps: a slope, a wall up from its top, a slope again. Where
// the lines of the corners start at a chain node that takes the place of the one below it, or at a
// node without a point, the corner rises on from there; a corner on the level line along the top
// of a step wall rises along that line. Where gables on one line face opposite ways, the walls change
// over where the edges of the roofs along that line cross.
TEST(CStepEngineTest, ProfilesWithAWallStepCloseAndCoverThePlan)
{
    // An empty curve makes a side a gable: a wall standing straight up on its eaves line, with no
    // slope of its own. Such a side still bounds the roofs beside it, and its plane can coincide
    // with the step wall of another side, which is what many rows below are built round.
    const Kurve gable;
    // Curve points give the distance in from the eaves and the height there; the start at the
    // eaves itself, 0 and 0, is left out. The single point 1, 1 is thus a slope of 45 degrees, and
    // the last piece of a curve runs on past its end: in a plan 6 deep the same slope still stands
    // at 6 over the far edge.
    const Kurve slope = {{1, 1, 0}};
    // Each case is built by a function of its own: one function that builds them all takes the
    // sanitized build minutes to compile.
    const struct Fall
    {
        // Goes into the failure trace of the loop below, so it has to tell the rows apart: the
        // table gives a plan no other label, and a failed check there shows only codes and truth
        // values.
        const char* pszName;
        // The eaves corners at height 0, in counterclockwise order, so the plan lies to the left
        // of each side as it runs. The last corner joins up with the first and isn't repeated. In
        // the comments on the rows x grows to the east and y to the north: a side running east
        // faces south and slopes up northward.
        std::vector<CPunkt> ecken;
        // One curve per corner: curve i belongs to the side from corner i to corner i + 1, the
        // last one to the side back to corner 0. A curve 2, 1.5 then 2, 3.5 on a side y = 2
        // running west puts a wall in the plane y = 0 from height 1.5 to 3.5, facing north. Adding
        // a corner without its curve shifts all the later sides.
        std::vector<Kurve> kurven;
        // The warning the plane builder may leave where a plan still has a stray edge.
        int nWarnung = 0;
    } faelle[] = {
        [&]
        {
            // The slope of the side y = 3 stands at 1.5 over y = 1.5, just where the side y = 0
            // has the foot of its wall, so the ridge runs along that foot and the wall above it
            // isn't needed. The ridge then ends in the wall x = 4.5 of the short side, which goes
            // from 0.75 to 2.75 and shows only up to 1.5.
            return Fall{"a wall step on the long sides, one gable",
                        {{0, 0, 0}, {6, 0, 0}, {6, 3, 0}, {0, 3, 0}},
                        {{{1.5, 1.5, 0}, {1.5, 4.5, 0}, {2.5, 5.5, 0}},
                         {{1.5, 0.75, 0}, {1.5, 2.75, 0}, {2.5, 3.25, 0}},
                         slope,
                         gable}};
        }(),
        [&]
        {
            // Two slopes arrive at the very top of the wall facing them: the one from y = 0 stands
            // at 2.5 over y = 2.5, where the right arm's wall ends, and the one from x = 8 at 3
            // over x = 5, where the stem's wall ends. The north wall y = 8.5 runs from 2.25 to
            // 3.25, so the stem's ridge at 3 meets it between foot and top.
            return Fall{
                "a T with wall steps of different heights and a gable",
                {{0, 0, 0}, {12, 0, 0}, {12, 4, 0}, {8, 4, 0}, {8, 10, 0}, {4, 10, 0}, {4, 4, 0}, {0, 4, 0}},
                {slope,
                 gable,
                 {{1.5, 1.5, 0}, {1.5, 2.5, 0}, {2.5, 4.5, 0}},
                 slope,
                 {{1.5, 2.25, 0}, {1.5, 3.25, 0}, {2.5, 3.75, 0}},
                 {{1, 1, 0}, {1, 3, 0}, {2, 5, 0}},
                 slope,
                 slope}};
        }(),
        [&]
        {
            // The walls of the sides x = 0 and x = 4 both stand in the plane x = 2, facing
            // opposite ways. The western lower slope rises 1.5 per 1 and reaches 3 there, the
            // eastern one only 2. What shows of the walls between the two roofs is the piece from
            // 2 to 3, and it faces east.
            return Fall{"an L whose step walls meet in a gable",
                        {{0, 0, 0}, {10, 0, 0}, {10, 4, 0}, {4, 4, 0}, {4, 9, 0}, {0, 9, 0}},
                        {{{1.5, 1.5, 0}, {1.5, 3.5, 0}, {2.5, 5.5, 0}},
                         gable,
                         gable,
                         {{2, 2, 0}, {2, 4, 0}, {3, 6, 0}},
                         gable,
                         {{2, 3, 0}, {2, 6, 0}, {3, 8, 0}}}};
        }(),
        [&]
        {
            // No side has a step in its curve here; the step comes from two plain slopes at
            // different eaves. The block's slope from y = 2 stands at 2 - y and the wing's from y
            // = 1.5 at 1.5 - y, so along x = 9 from y = 1 to 1.5 the block is higher by 0.5
            // throughout. That strip joins the gables above and below it into one wall.
            return Fall{"a low wing between two gable walls on one line: they and the step above the wing's "
                        "roof are one "
                        "wall",
                        {{9, 1, 0},
                         {9, 0.5, 0},
                         {9.5, 0.5, 0},
                         {9.5, 2, 0},
                         {9, 2, 0},
                         {9, 1.5, 0},
                         {8.5, 1.5, 0},
                         {8.5, 1, 0}},
                        {gable, gable, gable, slope, gable, slope, gable, gable}};
        }(),
        [&]
        {
            // The side (6, 3)-(5, 3) is the only one with a slope, so its upper slope has to roof
            // the whole strip from y = 0 to 1, also west of x = 5 where the side itself doesn't
            // reach. Its wall y = 1 lies in the plane of the gable (5, 1)-(4, 1). Behind it the
            // roof climbs from 2.5 to 4.5 at y = 0.
            return Fall{"a wing under the step wall: the corner closed against the lower slope bounds that "
                        "slope's face",
                        {{4, 0, 0}, {6, 0, 0}, {6, 3, 0}, {5, 3, 0}, {5, 1, 0}, {4, 1, 0}},
                        {gable, gable, {{2, 1.5, 0}, {2, 2.5, 0}, {3, 4.5, 0}}, gable, gable, gable}};
        }(),
        [&]
        {
            // Both sloped sides have the same curve, so their walls x = 1 and y = 1 meet in an
            // upright edge at (1, 1) from 2 to 4, and the hip goes on from its top. The wall y = 1
            // shares its plane with the gable (3, 1)-(2, 1). Over the corner (3, 0) the northern
            // side's upper slope stands at 6, the western one's at 8.
            return Fall{"a corner closed between two gables against a lower slope: the walk round the gable "
                        "takes it, also "
                        "open",
                        {{0, 0, 0}, {3, 0, 0}, {3, 1, 0}, {2, 1, 0}, {2, 2, 0}, {0, 2, 0}},
                        {gable,
                         gable,
                         gable,
                         gable,
                         {{1, 2, 0}, {1, 4, 0}, {2, 6, 0}},
                         {{1, 2, 0}, {1, 4, 0}, {2, 6, 0}}}};
        }(),
        [&]
        {
            // Both walls lie in the plane y = 0 and face south, but differ in foot and top: 1 to 4
            // for the side y = -1, 1.5 to 3.5 for the side y = -2. North of them the two upper
            // slopes run parallel, 4 + 2y and 3.5 + 2y, and never cut each other, so no line
            // between them exists to follow there.
            return Fall{"step walls of two sides on one line: the corner closed on them bounds the lower "
                        "slope, also open",
                        {{5, -1, 0}, {6, -1, 0}, {6, -2, 0}, {7, -2, 0}, {7, 1, 0}, {5, 1, 0}},
                        {{{1, 1, 0}, {1, 4, 0}, {2, 6, 0}},
                         gable,
                         {{2, 1.5, 0}, {2, 3.5, 0}, {3, 5.5, 0}},
                         gable,
                         gable,
                         gable}};
        }(),
        [&]
        {
            // The sides (9, 1)-(7, 1) and (4, 1)-(0, 1) share the eaves line y = 1 with different
            // pitches, 0.75 and 1, so their lower planes cut each other only in that line, at
            // height 0. Lines of corners that stand between them lead down to it and go below the
            // eaves past it. The oblique side between them rises at 0.5.
            return Fall{
                "walls of two sides on one line either side of a notch with step walls: the lines of the "
                "corners "
                "beside the notch share the foot of one wall below the eaves",
                {{0, -5, 0}, {7, -1, 0}, {9, -3, 0}, {9, 1, 0}, {7, 1, 0}, {4, 2, 0}, {4, 1, 0}, {0, 1, 0}},
                {slope,
                 gable,
                 gable,
                 {{2, 1.5, 0}, {2, 4.5, 0}, {3, 6.5, 0}},
                 {{2, 1, 0}, {2, 3, 0}, {3, 5, 0}},
                 gable,
                 slope,
                 gable}};
        }(),
        [&]
        {
            // The two stepped sides on the eaves line y = 1 start with the same pitch, so up to
            // height 1.5 their lower slopes are one plane, 1 - y. At y = -0.5 the western side
            // turns up into its wall while the eastern one slopes on to 2 at y = -1. Code that
            // compares the planes of the two finds them equal below and different above.
            return Fall{
                "a gable wall on the line of a stepped side across a wing of gables",
                {{0, -5, 0}, {6, 0, 0}, {10, -3, 0}, {10, 1, 0}, {6, 1, 0}, {5, 2, 0}, {2, 1, 0}, {0, 1, 0}},
                {gable,
                 gable,
                 gable,
                 {{2, 2, 0}, {2, 5, 0}, {3, 7, 0}},
                 slope,
                 slope,
                 {{1.5, 1.5, 0}, {1.5, 2.5, 0}, {2.5, 4.5, 0}},
                 gable}};
        }(),
        [&]
        {
            // The walls of the sides (7, 0)-(8, 0) and (11, 3)-(8, 3) stand in one plane, y = 2,
            // facing each other's backs, and both have their foot at 1.5: the lower slopes from
            // south and north meet there at the same height. The side (11, 0)-(13, 0) lies on the
            // eaves line of the first, but rises at 1 instead of 0.75.
            return Fall{
                "a valley that reaches the foot of a step wall, its side on one line with a far slope",
                {{7, -2, 0},
                 {7, 0, 0},
                 {8, 0, 0},
                 {11, -5, 0},
                 {11, 0, 0},
                 {13, 0, 0},
                 {11, 3, 0},
                 {8, 3, 0},
                 {0, 2, 0}},
                {gable,
                 {{2, 1.5, 0}, {2, 2.5, 0}, {3, 4.5, 0}},
                 slope,
                 slope,
                 slope,
                 gable,
                 {{1, 1.5, 0}, {1, 3.5, 0}, {2, 5.5, 0}},
                 gable,
                 gable}};
        }(),
        [&]
        {
            // The slopes of the sides (8, -2)-(9, 0) and (0, 3)-(8, -2) meet the plane of the step
            // wall at about (7.396, 0.147), at height 1.5007, while that wall has its foot at 1.5.
            // The sliver is thus 0.7 mm high. Treating the two heights as equal would drop the
            // sliver and leave the body open there.
            return Fall{"a top less than a millimetre above the foot of a step wall: the sliver of that wall "
                        "closes the "
                        "body",
                        {{8, -2, 0}, {9, 0, 0}, {11, 0, 0}, {8, 1, 0}, {0, 3, 0}},
                        {slope, slope, {{1, 1.5, 0}, {1, 4.5, 0}, {2, 6.5, 0}}, gable, slope}};
        }(),
        [&]
        {
            // The only slope starts on the eaves y = 5 west of x = 5 and has to cover the rest of
            // the plan as well. It stands at 1 over the gable (9, 4)-(5, 4), so the jog's wall
            // there is 1 high along its whole length, and at 6 over the corner (9, -1). The jog's
            // own walls must close without taking the slope's face with them.
            return Fall{"one slope over a plan of gables with a jog out: the slope stays while the jog's "
                        "walls close under "
                        "it",
                        {{9, -1, 0}, {9, 4, 0}, {5, 4, 0}, {5, 5, 0}, {0, 5, 0}},
                        {gable, gable, gable, slope, gable}};
        }(),
        [&]
        {
            // Turns the jog round: the eaves with the slope now lie on the part that sticks out,
            // at y = 5 east of x = 5, and the gable (5, 4)-(0, 4) is the side set back. The slope
            // passes over that gable at height 1 and goes on over the western part, so its face is
            // wider than its eaves, 9 against 4.
            return Fall{"one slope over a plan of gables with a jog in",
                        {{9, -1, 0}, {9, 5, 0}, {5, 5, 0}, {5, 4, 0}, {0, 4, 0}},
                        {gable, slope, gable, gable, gable}};
        }(),
        [&]
        {
            // The slope from x = 7 stands at 2 over the gable x = 5 and at 3 over x = 4, both
            // facing east as it does, so it runs on over them. The lower slope from (4, 2)-(3, 2)
            // stands at 2 - y, no higher than 1 between y = 1 and 2. The wall between the two
            // roofs on x = 4 therefore reaches up to 3 there.
            return Fall{"a slope running on over a gable wall of its direction, beside a lower slope whose "
                        "gables run back "
                        "along one line",
                        {{3, 0, 0},
                         {4, 0, 0},
                         {4, 1, 0},
                         {7, 1, 0},
                         {7, 2, 0},
                         {5, 2, 0},
                         {5, 3, 0},
                         {4, 3, 0},
                         {4, 2, 0},
                         {3, 2, 0}},
                        {gable, gable, gable, slope, gable, gable, gable, gable, slope, gable}};
        }(),
        [&]
        {
            // The side (5, 2)-(5, 3) puts its wall into the plane x = 4, from 1 to 3 and facing
            // east, while the gable (4, 0)-(4, -1) in the same plane faces west. The side (9,
            // 3)-(8, 3) has its own wall at y = 1.5 from 1 to 2, across the notch. Events of both
            // gather round the notch at small heights.
            return Fall{
                "two corners' chains share the foot of a wall below the eaves: the line of the upper corner "
                "passes through the event of the run beside it and closes there too",
                {{3, 0, 0},
                 {4, 0, 0},
                 {4, -1, 0},
                 {9, -1, 0},
                 {9, 3, 0},
                 {8, 3, 0},
                 {8, 2, 0},
                 {5, 2, 0},
                 {5, 3, 0},
                 {3, 3, 0}},
                {slope,
                 gable,
                 gable,
                 slope,
                 {{1.5, 1, 0}, {1.5, 2, 0}, {2.5, 4, 0}},
                 gable,
                 gable,
                 {{1, 1, 0}, {1, 3, 0}, {2, 5, 0}},
                 slope,
                 gable}};
        }(),
        [&]
        {
            // The gable (14, -1)-(17, -1) faces south into the notch, the step wall of the side y
            // = 1 stands in the same plane facing north, from 2 to 3. The block's slope from x =
            // 14 crosses both heights over that gable: 2 at x = 16 and 3 at x = 17. So the block's
            // roof passes the wall's foot and top within the gable's length.
            return Fall{
                "a notch whose gable wall lies on the line of a step wall: the piece of that wall above the "
                "step's "
                "foot, up to the roof over the block beside the notch, faces the notch and closes the body",
                {{0, -5, 0},
                 {14, -5, 0},
                 {14, -1, 0},
                 {17, -1, 0},
                 {17, -5, 0},
                 {19, -5, 0},
                 {19, 3, 0},
                 {14, 3, 0},
                 {14, 1, 0},
                 {0, 1, 0}},
                {gable,
                 gable,
                 gable,
                 gable,
                 gable,
                 gable,
                 gable,
                 slope,
                 {{2, 2, 0}, {2, 3, 0}, {3, 5, 0}},
                 gable}};
        }(),
        [&]
        {
            // The step wall y = 0 runs from 1.5 to 3.5. East of x = 5 the slope from y = -5 would
            // stand at 5 over it, above the top, so the upper slope is what it meets: at y = -0.5
            // both are at 4.5, which puts the ridge south of the wall and not in it. The warning
            // is allowed because of the edge the name describes.
            return Fall{
                "a step wall on one line with a gable facing away from it: where the slope beside the gable "
                "closes "
                "under the upper slope, the new corner rises past the gable (the level line where the two "
                "walls "
                "turn back along each other still leaves an edge without a face)",
                {{1, -2, 0},
                 {4, -2, 0},
                 {4, 0, 0},
                 {5, 0, 0},
                 {5, -5, 0},
                 {11, -5, 0},
                 {11, 2, 0},
                 {1, 2, 0}},
                {gable, slope, gable, gable, slope, gable, {{2, 1.5, 0}, {2, 3.5, 0}, {3, 5.5, 0}}, gable},
                CAusmittlung::WarnungFlaecheOffen};
        }(),
        [&]
        {
            // The wall of the side (8, -1)-(10, -1) rises from 2 to 3 in the plane y = 0, which is
            // also the eaves line of the neck's slope from (4, 0) to (8, 0). Neighbouring corners
            // therefore deal with height 0 and height 2 in one plane. The wings' other walls stand
            // at y = -1.5, x = 2.5 and x = 9.5.
            return Fall{
                "two wings between gables, their step walls on one line: the corner made where a face closes "
                "stands where another face arrives, and the line beside it passes through it from above",
                {{0, -3, 0},
                 {4, -3, 0},
                 {4, 0, 0},
                 {8, 0, 0},
                 {8, -1, 0},
                 {10, -1, 0},
                 {10, 6, 0},
                 {8, 6, 0},
                 {8, 2, 0},
                 {4, 2, 0},
                 {4, 6, 0},
                 {0, 6, 0}},
                {{{1.5, 2, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
                 gable,
                 slope,
                 gable,
                 {{1, 2, 0}, {1, 3, 0}, {2, 5, 0}},
                 gable,
                 slope,
                 {{1.5, 2, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
                 gable,
                 {{1.5, 1.5, 0}, {1.5, 2.5, 0}, {2.5, 4.5, 0}},
                 gable,
                 gable}};
        }(),
        [&]
        {
            // Over the wing the slopes from x = 0 and x = 4 meet at x = 2, height 2: above the
            // foot of the step wall y = 0 at 1.5, below its top at 3.5. The block's slope from y =
            // -3 reaches that plane at 3, also between foot and top. So both roofs end against the
            // wall, and the edges there run in its plane.
            return Fall{"a step wall on the line of a gable: where the corner between them rises from above "
                        "the slope in "
                        "front of the step to the next event, the edge runs in their plane, not along the "
                        "slope's level "
                        "line",
                        {{0, -2, 0},
                         {4, -2, 0},
                         {4, 0, 0},
                         {5, 0, 0},
                         {5, -3, 0},
                         {8, -3, 0},
                         {8, 4, 0},
                         {4, 4, 0},
                         {4, 2, 0},
                         {0, 2, 0}},
                        {gable,
                         slope,
                         gable,
                         gable,
                         slope,
                         gable,
                         gable,
                         gable,
                         {{2, 1.5, 0}, {2, 3.5, 0}, {3, 5.5, 0}},
                         slope}};
        }(),
        [&]
        {
            // Between the sides x = 6 and x = 8 the closing point can be worked out: x - 6 equals
            // 2(8 - x) at x = 22/3, height 4/3. The steeper side would reach its wall only at x =
            // 7 and height 2, so its face ends before its curve turns up and the wall x = 7 must
            // not show there.
            return Fall{"where the slopes in front of a step wall close above the eaves, the new corner's "
                        "line runs down "
                        "through the eaves corner of the next side: the two lines share that foot only, and "
                        "the slope "
                        "between them closes where they meet above it, before its step",
                        {{3, -3, 0},
                         {6, -3, 0},
                         {6, -4, 0},
                         {8, -4, 0},
                         {8, -3, 0},
                         {10, -3, 0},
                         {10, 2, 0},
                         {3, 2, 0}},
                        {slope,
                         slope,
                         gable,
                         {{1, 2, 0}, {1, 5, 0}, {2, 7, 0}},
                         {{1.5, 1, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
                         gable,
                         {{1, 1, 0}, {1, 3, 0}, {2, 5, 0}},
                         gable}};
        }(),
        [&]
        {
            // The sides (4, -3)-(4, 0) and (4, 1)-(4, 3) share the eaves line x = 4 but rise at
            // 0.75 and 1, and their walls stand half apart, at x = 2 and x = 2.5. The slope from y
            // = -3 crosses the whole plan and stands at 5 over the wall y = 2 of the northern
            // side, far above that wall's top at 2.5.
            return Fall{
                "the step walls of two sides meet in a corner that a slope across the plan and the top of a "
                "third "
                "step wall reach: neither is a face that corner's line runs into",
                {{0, -3, 0}, {4, -3, 0}, {4, 0, 0}, {19, -1, 0}, {5, 5, 0}, {4, 1, 0}, {4, 3, 0}, {0, 3, 0}},
                {slope,
                 {{2, 1.5, 0}, {2, 3.5, 0}, {3, 5.5, 0}},
                 {{2, 2, 0}, {2, 5, 0}, {3, 7, 0}},
                 gable,
                 {{1.5, 1.5, 0}, {1.5, 3.5, 0}, {2.5, 5.5, 0}},
                 {{1.5, 1.5, 0}, {1.5, 2.5, 0}, {2.5, 4.5, 0}},
                 {{1, 1.5, 0}, {1, 2.5, 0}, {2, 4.5, 0}},
                 gable}};
        }(),
        [&]
        {
            // The two slopes are parallel, 3 - y over the eastern block and 4 - y over the western
            // one, so along x = 4 from y = 0 to 3 the western roof is higher by exactly 1. At the
            // corner (4, 0) the eastern roof stands at 3 and goes on climbing to 5 at y = -2,
            // where the western block has ended.
            return Fall{
                "single slopes over two blocks whose gables on one line face opposite ways: the lower roof's "
                "edge "
                "crosses the line of the higher block's corner, the lower block's wall ends under its own "
                "roof and "
                "the step between the roofs above the crossing faces the lower roof",
                {{0, 0, 0}, {4, 0, 0}, {4, -2, 0}, {8, -2, 0}, {8, 3, 0}, {4, 3, 0}, {4, 4, 0}, {0, 4, 0}},
                {gable, gable, gable, gable, slope, gable, slope, gable}};
        }(),
        [&]
        {
            // Along x = 9 the western roof falls as 4/3 (1 - y) and the eastern one rises as y +
            // 1. They are level at y = 1/7, height 8/7. South of that point the western roof is
            // higher and its wall faces east, north of it the eastern one is higher and its wall
            // faces west, so one line carries two walls with different owners.
            return Fall{
                "gables on one line facing opposite ways between a single slope and a stepped roof: the "
                "edges of "
                "the two roofs along the line cross, the steps between them face either way",
                {{0, -2, 0},
                 {9, -2, 0},
                 {9, -1, 0},
                 {11, -1, 0},
                 {11, 6, 0},
                 {9, 6, 0},
                 {9, 1, 0},
                 {0, 1, 0}},
                {gable, gable, slope, gable, gable, gable, {{1.5, 2, 0}, {1.5, 5, 0}, {2.5, 7, 0}}, gable}};
        }(),
        [&]
        {
            // Along x = 8 the western slope stands at y + 1 and the eastern one at 5 - y. They are
            // level at y = 2, height 3, which is just over the notch corner (8, 2). The change
            // from one wall to the other thus falls on a corner that is already there, where a
            // second one at the same point must not be made.
            return Fall{"gables on one line facing opposite ways whose roofs' edges cross at the corner of a "
                        "notch beside "
                        "the higher block",
                        {{0, -1, 0},
                         {8, -1, 0},
                         {8, -2, 0},
                         {14, -2, 0},
                         {14, 5, 0},
                         {12, 5, 0},
                         {12, 2, 0},
                         {8, 2, 0},
                         {8, 6, 0},
                         {0, 6, 0}},
                        {slope, gable, gable, gable, slope, gable, gable, gable, gable, gable}};
        }(),
        [&]
        {
            // In the plane x = 14 stand the gable (14, -4)-(14, 0) facing east, the step wall of
            // the side x = 15 also facing east, from 1.5 to 4.5, and the gable (14, 5)-(14, 3)
            // facing west. West of the plane the upper slope goes on as 4.5 + 2(14 - x) and meets
            // the slope from x = 0 at x = 65/6, about 10.83.
            return Fall{
                "a step wall on the line of two gables facing opposite ways: the wall facing away from the "
                "step "
                "ends at the step's foot, its boundary running along the top of the slope below the step",
                {{0, -4, 0},
                 {14, -4, 0},
                 {14, 0, 0},
                 {15, 0, 0},
                 {15, 5, 0},
                 {14, 5, 0},
                 {14, 3, 0},
                 {0, 3, 0}},
                {gable, gable, gable, {{1, 1.5, 0}, {1, 4.5, 0}, {2, 6.5, 0}}, gable, gable, gable, slope}};
        }(),
        [&]
        {
            // Two lines of gables, two kinds of crossing. On x = 9 the plain slopes y + 2 and 2 -
            // y are level at y = 0, height 2. On x = 6 the western side jumps past its neighbour:
            // at y = 0.5 it goes up from 2 to 4 while the other roof stands at 2.5, so the change
            // of height order falls inside a wall and not where two slopes cut.
            return Fall{"gables on one line facing opposite ways between single slopes, beside a stepped "
                        "roof: each wall's "
                        "boundary runs along the top of the roof below it",
                        {{0, -1, 0},
                         {6, -1, 0},
                         {6, -2, 0},
                         {9, -2, 0},
                         {9, -5, 0},
                         {12, -5, 0},
                         {12, 2, 0},
                         {9, 2, 0},
                         {9, 6, 0},
                         {0, 6, 0}},
                        {{{1.5, 2, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
                         gable,
                         slope,
                         gable,
                         gable,
                         gable,
                         slope,
                         gable,
                         gable,
                         gable}};
        }(),
        // Once stopped with 600.
        [&]
        {
            // The gable is (8, -3)-(8, -1), facing east. The side (6, 2)-(6, 1) has its wall 2 in,
            // so in the same plane x = 8, from 2 to 5 and facing west. Their stretches don't
            // overlap in y at the eaves; they come next to each other only after the sides between
            // have closed, which is why the case needs so long a ring.
            return Fall{"a gable on the line of a step wall facing the other way: where the corner between "
                        "them closes "
                        "with one corner left in the gable's wall, the walls enclose nothing more and the "
                        "roof is closed; "
                        "the corner beside the gable, which found no line past it, keeps the line it rose on",
                        {{0, -3, 0}, {1, -3, 0}, {1, 0, 0},  {3, 0, 0},   {3, -2, 0},  {6, -2, 0},
                         {6, -3, 0}, {8, -3, 0}, {8, -1, 0}, {12, -1, 0}, {12, -5, 0}, {15, -5, 0},
                         {15, 5, 0}, {12, 5, 0}, {12, 6, 0}, {8, 6, 0},   {8, 2, 0},   {6, 2, 0},
                         {6, 1, 0},  {3, 1, 0},  {3, 3, 0},  {1, 3, 0},   {1, 4, 0},   {0, 4, 0}},
                        {gable,
                         {{1.5, 2, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
                         {{1, 1, 0}, {1, 2, 0}, {2, 4, 0}},
                         slope,
                         slope,
                         {{1.5, 2, 0}, {1.5, 3, 0}, {2.5, 5, 0}},
                         {{1, 2, 0}, {1, 4, 0}, {2, 6, 0}},
                         gable,
                         {{2, 1, 0}, {2, 3, 0}, {3, 5, 0}},
                         {{2, 1, 0}, {2, 4, 0}, {3, 6, 0}},
                         gable,
                         slope,
                         slope,
                         slope,
                         {{1, 1.5, 0}, {1, 2.5, 0}, {2, 4.5, 0}},
                         {{2, 2, 0}, {2, 3, 0}, {3, 5, 0}},
                         gable,
                         {{2, 2, 0}, {2, 5, 0}, {3, 7, 0}},
                         slope,
                         {{2, 1.5, 0}, {2, 4.5, 0}, {3, 6.5, 0}},
                         gable,
                         slope,
                         gable,
                         {{2, 1, 0}, {2, 4, 0}, {3, 6, 0}}}};
        }(),
        // Once roofed with a hole in the slope before the gable (x = 9), and once stopped with 600.
        [&]
        {
            // The gable (9, 0)-(9, -3) faces west; the side (10, 1)-(10, 6) has its wall 1 in, in
            // the plane x = 9 from 1 to 3, facing east. The walls of the sides (4, -2)-(4, -3) and
            // (4, 4)-(4, 1) also share a plane, x = 5, and face the same way, so the western part
            // of the ring has a second pair to tell from the first.
            return Fall{
                "a gable in the plane of a step wall facing the other way: where the corner between them "
                "stands "
                "in front of the gable, it closes, and the line of the corner before the gable, passing the "
                "gable, rises on as that corner's",
                {{0, -2, 0},
                 {4, -2, 0},
                 {4, -3, 0},
                 {6, -3, 0},
                 {6, 0, 0},
                 {9, 0, 0},
                 {9, -3, 0},
                 {10, -3, 0},
                 {10, -2, 0},
                 {14, -2, 0},
                 {14, 1, 0},
                 {10, 1, 0},
                 {10, 6, 0},
                 {9, 6, 0},
                 {9, 4, 0},
                 {4, 4, 0},
                 {4, 1, 0},
                 {0, 1, 0}},
                {{{2, 2, 0}, {2, 3, 0}, {3, 5, 0}},
                 {{1, 1.5, 0}, {1, 3.5, 0}, {2, 5.5, 0}},
                 gable,
                 gable,
                 {{1.5, 1.5, 0}, {1.5, 2.5, 0}, {2.5, 4.5, 0}},
                 gable,
                 gable,
                 slope,
                 slope,
                 {{2, 1.5, 0}, {2, 2.5, 0}, {3, 4.5, 0}},
                 {{2, 2, 0}, {2, 5, 0}, {3, 7, 0}},
                 {{1, 1, 0}, {1, 3, 0}, {2, 5, 0}},
                 slope,
                 {{1, 1.5, 0}, {1, 3.5, 0}, {2, 5.5, 0}},
                 gable,
                 {{1, 1.5, 0}, {1, 2.5, 0}, {2, 4.5, 0}},
                 {{1.5, 2, 0}, {1.5, 3, 0}, {2.5, 5, 0}},
                 {{2, 2, 0}, {2, 4, 0}, {3, 6, 0}}}};
        }(),
        [&]
        {
            // The gable (4, -1)-(9, -1) and the wall of the side (7, 1)-(4, 1) lie opposite each
            // other across the wing: the wall stands 2 in from y = 1, so in y = -1, from 1 to 3.
            // The wing is exactly as wide as the side's lower slope is deep, so that slope reaches
            // the gable just where its curve turns up.
            return Fall{
                "the same across a wing: a gable in the plane of the step wall of the side across the wing "
                "(y = -1)",
                {{0, -3, 0},
                 {4, -3, 0},
                 {4, -1, 0},
                 {9, -1, 0},
                 {9, 2, 0},
                 {7, 2, 0},
                 {7, 1, 0},
                 {4, 1, 0},
                 {4, 2, 0},
                 {0, 2, 0}},
                {gable,
                 {{1, 1, 0}, {1, 4, 0}, {2, 6, 0}},
                 gable,
                 {{1.5, 1.5, 0}, {1.5, 2.5, 0}, {2.5, 4.5, 0}},
                 gable,
                 {{1, 2, 0}, {1, 4, 0}, {2, 6, 0}},
                 {{2, 1, 0}, {2, 3, 0}, {3, 5, 0}},
                 {{1, 2, 0}, {1, 3, 0}, {2, 5, 0}},
                 slope,
                 {{1.5, 2, 0}, {1.5, 3, 0}, {2.5, 5, 0}}}};
        }(),
        // Once roofed without a face on the eaves from (5, 1) to (4, 1); the second once stopped with 600.
        [&]
        {
            // The gable is (0, -1)-(4, -1), facing south. The side (5, 1)-(4, 1) is 2 away from
            // its wall, which so stands in y = -1 from 2 to 5, facing north and covering x = 4 to
            // 5. The two stretches touch at x = 4 and don't overlap. The warning is allowed here,
            // yet the body must still cover the plan and be closed.
            return Fall{"a gable whose plane the step wall of the side before it shares, facing the other "
                        "way, the wall's "
                        "stretch meeting the gable's end to end: the corner between them on the gable's "
                        "stretch rises "
                        "straight up between them (the closed body still leaves an edge without a face)",
                        {{0, -1, 0},
                         {4, -1, 0},
                         {4, -3, 0},
                         {5, -3, 0},
                         {5, 0, 0},
                         {7, 0, 0},
                         {7, -1, 0},
                         {9, -1, 0},
                         {9, 3, 0},
                         {5, 3, 0},
                         {5, 1, 0},
                         {4, 1, 0},
                         {4, 3, 0},
                         {0, 3, 0}},
                        {gable,
                         {{2, 1, 0}, {2, 2, 0}, {3, 4, 0}},
                         gable,
                         gable,
                         {{1, 2, 0}, {1, 4, 0}, {2, 6, 0}},
                         {{1, 1.5, 0}, {1, 4.5, 0}, {2, 6.5, 0}},
                         gable,
                         {{1, 1, 0}, {1, 4, 0}, {2, 6, 0}},
                         gable,
                         {{1.5, 1, 0}, {1.5, 3, 0}, {2.5, 5, 0}},
                         {{2, 2, 0}, {2, 5, 0}, {3, 7, 0}},
                         {{1.5, 1, 0}, {1.5, 2, 0}, {2.5, 4, 0}},
                         slope,
                         {{2, 1.5, 0}, {2, 4.5, 0}, {3, 6.5, 0}}},
                        CAusmittlung::WarnungFlaecheOffen};
        }(),
        [&]
        {
            // The gable (0, 0)-(4, 0) faces south and the wall of the side (7, 1)-(4, 1), from 1
            // to 2 in the plane y = 0, faces north. They touch at x = 4, the common corner. The
            // plane x = 4 holds a second such pair: the gable (4, 1)-(4, 4) facing east and the
            // wall of the side (2, 4)-(2, 1) facing west.
            return Fall{"the same with the corner at the gable's end (x = 4)",
                        {{0, 0, 0},
                         {4, 0, 0},
                         {4, -5, 0},
                         {7, -5, 0},
                         {7, 1, 0},
                         {4, 1, 0},
                         {4, 4, 0},
                         {2, 4, 0},
                         {2, 1, 0},
                         {1, 1, 0},
                         {1, 3, 0},
                         {0, 3, 0}},
                        {gable,
                         {{2, 1.5, 0}, {2, 3.5, 0}, {3, 5.5, 0}},
                         gable,
                         gable,
                         {{1, 1, 0}, {1, 2, 0}, {2, 4, 0}},
                         gable,
                         {{1.5, 2, 0}, {1.5, 5, 0}, {2.5, 7, 0}},
                         {{2, 1.5, 0}, {2, 4.5, 0}, {3, 6.5, 0}},
                         {{2, 2, 0}, {2, 3, 0}, {3, 5, 0}},
                         {{2, 1, 0}, {2, 2, 0}, {3, 4, 0}},
                         gable,
                         {{1, 1, 0}, {1, 4, 0}, {2, 6, 0}}}};
        }(),
        // Valleys that run into the wall of a gable beyond their neighbours: the outline splits on
        // the gable's plane, whose face bounds the roofs on both sides of it.
        [&]
        {
            // The valley of the corner (4, 1) runs between the slope from x = 4, rising 1 per 1,
            // and the lower slope from y = 1, rising 0.75 per 1. At y = 0 it is at x = 4.75 and
            // height 0.75, within the gable (4, 0)-(8, 0). That hit comes well below the wall's
            // foot at 1.5, so it is the lower slope that meets the gable.
            return Fall{"a valley between step walls that runs into the gable across a wing",
                        {{0, -4, 0},
                         {4, -4, 0},
                         {4, 0, 0},
                         {8, 0, 0},
                         {8, -3, 0},
                         {11, -3, 0},
                         {11, 1, 0},
                         {8, 1, 0},
                         {8, 6, 0},
                         {4, 6, 0},
                         {4, 1, 0},
                         {0, 1, 0}},
                        {{{1, 1, 0}, {1, 4, 0}, {2, 6, 0}},
                         {{1.5, 1.5, 0}, {1.5, 2.5, 0}, {2.5, 4.5, 0}},
                         gable,
                         gable,
                         {{1.5, 1, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
                         slope,
                         slope,
                         gable,
                         slope,
                         slope,
                         {{2, 1.5, 0}, {2, 2.5, 0}, {3, 4.5, 0}},
                         {{1.5, 1, 0}, {1.5, 2, 0}, {2.5, 4, 0}}}};
        }(),
        [&]
        {
            // Round the neck the slopes of the sides (6, 0)-(8, 0), (8, 2)-(8, 5), (6, 5)-(6, 2)
            // and (6, 2)-(4, 2) all stand at height 1 over the point (7, 1). Several events thus
            // fall together there, and the order in which they are taken must not matter. The wing
            // beyond x = 8 has gables on its own sides and gets its roof from the slopes round the
            // neck.
            return Fall{"a valley of plain slopes that runs into a gable of a wing closed in by gables",
                        {{0, -4, 0},
                         {4, -4, 0},
                         {4, -3, 0},
                         {6, -3, 0},
                         {6, 0, 0},
                         {8, 0, 0},
                         {8, -1, 0},
                         {12, -1, 0},
                         {12, 2, 0},
                         {8, 2, 0},
                         {8, 5, 0},
                         {6, 5, 0},
                         {6, 2, 0},
                         {4, 2, 0},
                         {4, 1, 0},
                         {0, 1, 0}},
                        {{{1.5, 1.5, 0}, {1.5, 3.5, 0}, {2.5, 5.5, 0}},
                         {{1, 1.5, 0}, {1, 4.5, 0}, {2, 6.5, 0}},
                         slope,
                         slope,
                         slope,
                         gable,
                         gable,
                         gable,
                         gable,
                         slope,
                         gable,
                         slope,
                         slope,
                         {{2, 2, 0}, {2, 5, 0}, {3, 7, 0}},
                         gable,
                         {{1, 2, 0}, {1, 4, 0}, {2, 6, 0}}}};
        }(),
        // All three once stopped with 600: the first run does not close, the second lets the corner rise.
        [&]
        {
            // The side (3, 2)-(0, 2) has its wall 2 in, in the plane y = 0 from 1 to 2, facing
            // north; the gable (3, 0)-(6, 0) goes on in that plane facing south. The wing also has
            // a pair in x = 2: the wall from x = 3 with its foot at 1 and the one from x = 0 with
            // its foot at 1.5.
            return Fall{
                "the mirror: a corner on the stretch of the step wall whose plane a gable beyond the wall's "
                "end "
                "shares, facing the other way, rises straight up between them (the body still leaves an edge "
                "without a face)",
                {{0, -2, 0}, {3, -2, 0}, {3, 0, 0}, {6, 0, 0}, {6, 3, 0}, {3, 3, 0}, {3, 2, 0}, {0, 2, 0}},
                {{{1, 1, 0}, {1, 4, 0}, {2, 6, 0}},
                 {{1, 1, 0}, {1, 4, 0}, {2, 6, 0}},
                 gable,
                 {{1, 2, 0}, {1, 4, 0}, {2, 6, 0}},
                 {{1.5, 2, 0}, {1.5, 5, 0}, {2.5, 7, 0}},
                 {{1.5, 1, 0}, {1.5, 3, 0}, {2.5, 5, 0}},
                 {{2, 1, 0}, {2, 2, 0}, {3, 4, 0}},
                 {{2, 1.5, 0}, {2, 4.5, 0}, {3, 6.5, 0}}},
                CAusmittlung::WarnungFlaecheOffen};
        }(),
        [&]
        {
            // The side (4, 0)-(4, -2) has its wall in x = 6 from 1 to 4, facing west, and the
            // gable (6, 2)-(6, 6) faces east. Nothing of either stands between y = 0 and 2, but a
            // corner can still slide along that plane through the gap. A test for shared planes
            // that looks at touching stretches only doesn't find this pair.
            return Fall{
                "the same with a gap between the step wall's stretch and the gable's (x = 6, y = 0 to 2)",
                {{0, 0, 0},
                 {4, 0, 0},
                 {4, -2, 0},
                 {10, -2, 0},
                 {10, -5, 0},
                 {11, -5, 0},
                 {11, 5, 0},
                 {10, 5, 0},
                 {10, 2, 0},
                 {6, 2, 0},
                 {6, 6, 0},
                 {4, 6, 0},
                 {4, 1, 0},
                 {0, 1, 0}},
                {slope,
                 {{2, 1, 0}, {2, 4, 0}, {3, 6, 0}},
                 slope,
                 {{1, 1, 0}, {1, 3, 0}, {2, 5, 0}},
                 {{1, 1.5, 0}, {1, 2.5, 0}, {2, 4.5, 0}},
                 slope,
                 gable,
                 gable,
                 slope,
                 gable,
                 gable,
                 {{1.5, 2, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
                 {{1, 1.5, 0}, {1, 3.5, 0}, {2, 5.5, 0}},
                 {{2, 1, 0}, {2, 4, 0}, {3, 6, 0}}},
                CAusmittlung::WarnungFlaecheOffen};
        }(),
        [&]
        {
            // The plane is y = 0: the gable (0, 0)-(1, 0) faces south and the side (8, 2)-(4, 2)
            // puts its wall there from 1.5 to 2.5, facing north. Between x = 1 and x = 4 neither
            // has a stretch, so the corner in question touches no wall of its plane at its foot.
            // The plane y = 4 holds two walls facing the same way, for the sides at y = 6.
            return Fall{"the same with the corner in the gap (y = 0, x = 2), beyond the gable's end (x = 1) "
                        "and short of "
                        "the step wall's stretch (x = 4 to 8)",
                        {{0, 0, 0},
                         {1, 0, 0},
                         {1, -4, 0},
                         {2, -4, 0},
                         {2, -5, 0},
                         {4, -5, 0},
                         {4, -3, 0},
                         {8, -3, 0},
                         {8, 2, 0},
                         {4, 2, 0},
                         {4, 6, 0},
                         {2, 6, 0},
                         {2, 4, 0},
                         {1, 4, 0},
                         {1, 6, 0},
                         {0, 6, 0}},
                        {gable,
                         slope,
                         {{1, 1, 0}, {1, 3, 0}, {2, 5, 0}},
                         {{1, 1, 0}, {1, 2, 0}, {2, 4, 0}},
                         slope,
                         gable,
                         slope,
                         slope,
                         {{2, 1.5, 0}, {2, 2.5, 0}, {3, 4.5, 0}},
                         slope,
                         {{2, 1.5, 0}, {2, 3.5, 0}, {3, 5.5, 0}},
                         {{1.5, 1.5, 0}, {1.5, 3.5, 0}, {2.5, 5.5, 0}},
                         {{1.5, 1, 0}, {1.5, 2, 0}, {2.5, 4, 0}},
                         slope,
                         {{2, 1, 0}, {2, 2, 0}, {3, 4, 0}},
                         slope}};
        }(),
        // Once stopped with 600: after a step back the corner (13, 1) stood at its eaves again and found no
        // line up; the second run lets it rise from its line at the event's height.
        [&]
        {
            // The corner (13, 1) stands between the gable y = 1 and the slope from x = 13, so its
            // line runs west in the gable's plane, at height h over (13 - h, 1). A corner opened
            // again at a height h must start from that point and not from the eaves. Walls from
            // the sides (19, 2)-(16, 2) and (6, 0)-(9, 0) lie in the same plane, facing opposite
            // ways.
            return Fall{"a corner opened by a step back rises again from its line at the height stepped back "
                        "to (the body "
                        "still leaves an edge without a face)",
                        {{0, -2, 0}, {3, -2, 0},  {3, -1, 0},  {6, -1, 0},  {6, 0, 0},  {9, 0, 0},
                         {9, -3, 0}, {16, -3, 0}, {16, -2, 0}, {19, -2, 0}, {19, 2, 0}, {16, 2, 0},
                         {16, 1, 0}, {13, 1, 0},  {13, 3, 0},  {9, 3, 0},   {9, 4, 0},  {6, 4, 0},
                         {6, 2, 0},  {3, 2, 0},   {3, 5, 0},   {0, 5, 0}},
                        {gable,
                         gable,
                         gable,
                         gable,
                         {{1, 1, 0}, {1, 3, 0}, {2, 5, 0}},
                         gable,
                         {{1.5, 1, 0}, {1.5, 3, 0}, {2.5, 5, 0}},
                         gable,
                         {{1.5, 2, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
                         {{1.5, 2, 0}, {1.5, 3, 0}, {2.5, 5, 0}},
                         {{1, 2, 0}, {1, 3, 0}, {2, 5, 0}},
                         gable,
                         gable,
                         slope,
                         {{1, 1.5, 0}, {1, 3.5, 0}, {2, 5.5, 0}},
                         gable,
                         slope,
                         slope,
                         {{1.5, 1, 0}, {1.5, 2, 0}, {2.5, 4, 0}},
                         {{1.5, 1, 0}, {1.5, 2, 0}, {2.5, 4, 0}},
                         {{2, 1, 0}, {2, 3, 0}, {3, 5, 0}},
                         {{1.5, 1, 0}, {1.5, 4, 0}, {2.5, 6, 0}}},
                        CAusmittlung::WarnungFlaecheOffen};
        }(),
        // Once stopped with 600: the corner at (2.75, 2) closed against the wall facing it, and a corner
        // beyond found no line up; the second run lets it rise straight up between the two walls.
        [&]
        {
            // The two walls in the plane y = 2 are the gable (3, 2)-(2, 2), facing north, and the
            // step wall of the side (5, 0)-(8, 0), from 2 to 4 and facing south. Planes that
            // coincide have no line of intersection, so the corner's way can't come from them; it
            // needs the wall beside it. The plane x = 6 holds another opposed pair, from 1 to 2
            // and from 2 to 4.
            return Fall{"a corner standing in two walls of one plane facing opposite ways, a wall beside it, "
                        "rises straight "
                        "up between them",
                        {{0, -5, 0}, {2, -5, 0}, {2, -2, 0}, {3, -2, 0},  {3, -4, 0},  {5, -4, 0},
                         {5, 0, 0},  {8, 0, 0},  {8, -2, 0}, {12, -2, 0}, {12, -4, 0}, {15, -4, 0},
                         {15, 2, 0}, {12, 2, 0}, {12, 3, 0}, {8, 3, 0},   {8, 5, 0},   {5, 5, 0},
                         {5, 3, 0},  {3, 3, 0},  {3, 2, 0},  {2, 2, 0},   {2, 4, 0},   {0, 4, 0}},
                        {{{1.5, 2, 0}, {1.5, 3, 0}, {2.5, 5, 0}},
                         slope,
                         {{1, 1, 0}, {1, 4, 0}, {2, 6, 0}},
                         {{1, 1.5, 0}, {1, 3.5, 0}, {2, 5.5, 0}},
                         {{1.5, 1.5, 0}, {1.5, 2.5, 0}, {2.5, 4.5, 0}},
                         {{2, 2, 0}, {2, 3, 0}, {3, 5, 0}},
                         {{2, 2, 0}, {2, 4, 0}, {3, 6, 0}},
                         slope,
                         gable,
                         {{1, 1.5, 0}, {1, 2.5, 0}, {2, 4.5, 0}},
                         {{1.5, 1, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
                         {{1.5, 2, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
                         {{2, 2, 0}, {2, 4, 0}, {3, 6, 0}},
                         {{2, 1.5, 0}, {2, 2.5, 0}, {3, 4.5, 0}},
                         {{1.5, 2, 0}, {1.5, 5, 0}, {2.5, 7, 0}},
                         {{2, 1, 0}, {2, 2, 0}, {3, 4, 0}},
                         slope,
                         {{1, 2, 0}, {1, 4, 0}, {2, 6, 0}},
                         gable,
                         {{1, 2, 0}, {1, 5, 0}, {2, 7, 0}},
                         gable,
                         {{1.5, 2, 0}, {1.5, 3, 0}, {2.5, 5, 0}},
                         gable,
                         {{2, 1, 0}, {2, 2, 0}, {3, 4, 0}}}};
        }(),
        // Once stopped with 600: the corner between the step wall of the side y = -4 and the gable y = -2
        // on its line, facing the same way, closed at the wall's foot (4, -2, 2); a step back to 0.8 did
        // not reopen it (its line runs straight down to its eaves corner), and the corner reopened
        // beside it on the gable found no line up.
        [&]
        {
            // The side y = -4 rises 1 per 1 to its wall y = -2, so the corner's line goes up in
            // the gable x = 4 from (4, -4, 0) to (4, -2, 2). Stepped back to 0.8, the corner
            // belongs at (4, -3.2, 0.8), on the lower slope and well short of the gable y = -2.
            // Reopening it on that gable's line instead puts it on the wrong side.
            return Fall{"a step back reopens the corner closed where a step wall meets a gable on its line, "
                        "facing the same "
                        "way",
                        {{0, -4, 0},
                         {4, -4, 0},
                         {4, -2, 0},
                         {7, -2, 0},
                         {7, 0, 0},
                         {10, 0, 0},
                         {10, -5, 0},
                         {11, -5, 0},
                         {11, -3, 0},
                         {12, -3, 0},
                         {12, 3, 0},
                         {11, 3, 0},
                         {11, 5, 0},
                         {10, 5, 0},
                         {10, 2, 0},
                         {7, 2, 0},
                         {7, 6, 0},
                         {0, 6, 0}},
                        {{{2, 2, 0}, {2, 3, 0}, {3, 5, 0}},
                         gable,
                         gable,
                         slope,
                         {{1.5, 1, 0}, {1.5, 3, 0}, {2.5, 5, 0}},
                         gable,
                         {{2, 1, 0}, {2, 3, 0}, {3, 5, 0}},
                         {{2, 1.5, 0}, {2, 4.5, 0}, {3, 6.5, 0}},
                         gable,
                         gable,
                         {{1, 1, 0}, {1, 2, 0}, {2, 4, 0}},
                         {{1.5, 2, 0}, {1.5, 5, 0}, {2.5, 7, 0}},
                         {{2, 2, 0}, {2, 5, 0}, {3, 7, 0}},
                         {{2, 2, 0}, {2, 3, 0}, {3, 5, 0}},
                         slope,
                         {{1.5, 1, 0}, {1.5, 3, 0}, {2.5, 5, 0}},
                         gable,
                         {{1.5, 1, 0}, {1.5, 4, 0}, {2.5, 6, 0}}}};
        }(),
        // Once stopped with 600, as the row before: the step wall y = 4 of one wing and the gable of
        // the other lie on one line across a notch, facing the same way.
        [&]
        {
            // The side (19, 4)-(15, 4) has its wall 2 in, in the plane y = 2 from 1 to 2, and the
            // gable (14, 2)-(10, 2) lies in that plane too, both facing north. The notch from x =
            // 14 to 15 keeps them apart at the eaves. The side (6, 0)-(10, 0) puts a third wall in
            // y = 2, with the same heights, but facing south.
            return Fall{"the same with the step wall of one wing and the gable of the other on one line "
                        "across a notch",
                        {{0, 0, 0},   {4, 0, 0},   {4, -2, 0},  {6, -2, 0},  {6, 0, 0},   {10, 0, 0},
                         {10, -4, 0}, {14, -4, 0}, {14, -1, 0}, {15, -1, 0}, {15, -3, 0}, {19, -3, 0},
                         {19, 4, 0},  {15, 4, 0},  {15, 3, 0},  {14, 3, 0},  {14, 2, 0},  {10, 2, 0},
                         {10, 4, 0},  {6, 4, 0},   {6, 2, 0},   {4, 2, 0},   {4, 6, 0},   {0, 6, 0}},
                        {slope,
                         gable,
                         slope,
                         {{1.5, 2, 0}, {1.5, 5, 0}, {2.5, 7, 0}},
                         {{2, 1, 0}, {2, 2, 0}, {3, 4, 0}},
                         {{1, 1.5, 0}, {1, 3.5, 0}, {2, 5.5, 0}},
                         {{1, 1.5, 0}, {1, 3.5, 0}, {2, 5.5, 0}},
                         {{1.5, 2, 0}, {1.5, 5, 0}, {2.5, 7, 0}},
                         slope,
                         {{1.5, 2, 0}, {1.5, 3, 0}, {2.5, 5, 0}},
                         gable,
                         {{1, 1, 0}, {1, 4, 0}, {2, 6, 0}},
                         {{2, 1, 0}, {2, 2, 0}, {3, 4, 0}},
                         {{1, 1, 0}, {1, 2, 0}, {2, 4, 0}},
                         gable,
                         gable,
                         gable,
                         {{2, 1.5, 0}, {2, 3.5, 0}, {3, 5.5, 0}},
                         gable,
                         {{2, 1.5, 0}, {2, 4.5, 0}, {3, 6.5, 0}},
                         {{2, 1.5, 0}, {2, 4.5, 0}, {3, 6.5, 0}},
                         {{1, 1.5, 0}, {1, 4.5, 0}, {2, 6.5, 0}},
                         {{1.5, 1, 0}, {1.5, 2, 0}, {2.5, 4, 0}},
                         {{1.5, 1, 0}, {1.5, 4, 0}, {2.5, 6, 0}}}};
        }(),
        // Once stopped with 599: the corner between the gable y = -2 and the step wall on its line
        // closed and the step wall's side went with it, leaving the plan behind the wall with gables
        // only.
        [&]
        {
            // Only the side (2, -3)-(5, -3) has a slope. Its wall stands in y = -2 from 2 to 5, in
            // the plane of the gable (0, -2)-(2, -2), and behind it the upper slope 5 + 2(y + 2)
            // must cover the full width from x = 0 to 5, up to 17 at y = 4. If this side's face
            // goes too early, no other slope can take over.
            return Fall{"a single slope over a step wall on the line of a gable facing the same way, between "
                        "two gables",
                        {{0, -2, 0}, {2, -2, 0}, {2, -3, 0}, {5, -3, 0}, {5, 4, 0}, {0, 4, 0}},
                        {gable, gable, {{1, 2, 0}, {1, 5, 0}, {2, 7, 0}}, gable, gable, gable}};
        }(),
        // Once covered 33.25 of 33 m2: where the step wall y = -1 closed the corner on the gable
        // facing the other way, the lines of the corners beside the wall followed its side's upper
        // slope past the wall's top, out over the gable to (3, -1.5).
        [&]
        {
            // The wall of the side (8, 1)-(5, 1) stands in y = -1 from 1 to 2, facing north, in
            // the plane of the gable (0, -1)-(5, -1). Its upper slope lies south of that plane, 2
            // at the wall and 3 at y = -1.5. West of x = 5 the plan ends at y = -1, so points of
            // that slope there lie outside it and make the covered area too large.
            return Fall{"a step wall in the plane of a gable facing the other way, its side sloping on "
                        "behind the gable",
                        {{0, -1, 0},
                         {5, -1, 0},
                         {5, -4, 0},
                         {8, -4, 0},
                         {8, 1, 0},
                         {5, 1, 0},
                         {5, 2, 0},
                         {3, 2, 0},
                         {3, 3, 0},
                         {0, 3, 0}},
                        {gable,
                         {{1.5, 1.5, 0}, {1.5, 2.5, 0}, {2.5, 4.5, 0}},
                         slope,
                         {{2, 2, 0}, {2, 5, 0}, {3, 7, 0}},
                         {{2, 1, 0}, {2, 2, 0}, {3, 4, 0}},
                         {{2, 1, 0}, {2, 4, 0}, {3, 6, 0}},
                         slope,
                         {{2, 1.5, 0}, {2, 2.5, 0}, {3, 4.5, 0}},
                         {{2, 1, 0}, {2, 4, 0}, {3, 6, 0}},
                         slope}};
        }(),
        // Once stopped with 600: where the gable x = 3 went for the step wall in its plane, the corner
        // left at (3, 5) computed its line from that gable's profile, which lies in the wall's plane,
        // and ran level along the wall to (3, 0, 2).
        [&]
        {
            // The gable (3, 5)-(3, 3) and the wall of the side (2, 3)-(2, 1), from 2 to 4, stand
            // in the plane x = 3 and both face west. The wall can take the gable's place, but the
            // corner (3, 5) then has a new neighbour: its line must come from the gable y = 5 and
            // the wall, which cut each other, and not from two walls in one plane.
            return Fall{"a corner taken over from a gable that went for the step wall in its plane rises "
                        "between the gable "
                        "before it and the wall",
                        {{0, -5, 0},
                         {3, -5, 0},
                         {3, -2, 0},
                         {4, -2, 0},
                         {4, 5, 0},
                         {3, 5, 0},
                         {3, 3, 0},
                         {2, 3, 0},
                         {2, 1, 0},
                         {0, 1, 0}},
                        {gable,
                         slope,
                         gable,
                         gable,
                         gable,
                         gable,
                         {{1, 2, 0}, {1, 5, 0}, {2, 7, 0}},
                         {{1, 2, 0}, {1, 4, 0}, {2, 6, 0}},
                         {{1, 2, 0}, {1, 4, 0}, {2, 6, 0}},
                         {{1, 1, 0}, {1, 4, 0}, {2, 6, 0}}}};
        }(),
        // Once stopped with 599, a ring left with three gables: the same corner's line.
        [&]
        {
            // The pair is in the plane x = 8 here: the gable (8, -5)-(8, -4) and the wall of the
            // side x = 10, which stands 2 in and goes from 1.5 to 3.5, both facing east. A ring of
            // gables alone has no slope to close it, so a ring that has lost its last sloped side
            // can't be finished, whatever its corners do.
            return Fall{"the same in a plan of two wings, the ring left with three gables once",
                        {{0, -1, 0},
                         {3, -1, 0},
                         {3, -3, 0},
                         {7, -3, 0},
                         {7, -5, 0},
                         {8, -5, 0},
                         {8, -4, 0},
                         {10, -4, 0},
                         {10, 5, 0},
                         {8, 5, 0},
                         {8, 6, 0},
                         {7, 6, 0},
                         {7, 1, 0},
                         {3, 1, 0},
                         {3, 5, 0},
                         {0, 5, 0}},
                        {{{1.5, 1.5, 0}, {1.5, 4.5, 0}, {2.5, 6.5, 0}},
                         {{2, 1, 0}, {2, 2, 0}, {3, 4, 0}},
                         slope,
                         gable,
                         gable,
                         gable,
                         slope,
                         {{2, 1.5, 0}, {2, 3.5, 0}, {3, 5.5, 0}},
                         {{2, 1, 0}, {2, 3, 0}, {3, 5, 0}},
                         {{2, 1.5, 0}, {2, 2.5, 0}, {3, 4.5, 0}},
                         {{1, 1, 0}, {1, 3, 0}, {2, 5, 0}},
                         slope,
                         gable,
                         {{2, 2, 0}, {2, 3, 0}, {3, 5, 0}},
                         {{1.5, 2, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
                         gable}};
        }(),
        // Once covered 79 of 82 m2: the line of the corner (8, 0), straight up between the step walls
        // x = 10 and y = 1, met the line of the gable corner (8, 1) in the gable's wall y = 1 and split
        // the ring there, and the lower slope of the side (6, 0)-(8, 0) got no face.
        [&]
        {
            // The neck from (6, 0) to (8, 1) is 2 long and 1 deep. The lower slope from y = 0
            // rises 1.5 per 1 and is 1 deep as well, so it roofs the neck exactly up to the gable
            // (8, 1)-(6, 1), where its own wall stands from 1.5 to 4.5 facing the other way. A
            // split in that plane cuts this slope off from its eaves.
            return Fall{"two wings joined by a neck under a step wall in the plane of the gable across it, "
                        "facing the other "
                        "way",
                        {{0, -1, 0},
                         {2, -1, 0},
                         {2, -4, 0},
                         {6, -4, 0},
                         {6, 0, 0},
                         {8, 0, 0},
                         {8, -3, 0},
                         {12, -3, 0},
                         {12, 6, 0},
                         {8, 6, 0},
                         {8, 1, 0},
                         {6, 1, 0},
                         {6, 5, 0},
                         {2, 5, 0},
                         {2, 3, 0},
                         {0, 3, 0}},
                        {{{1, 1.5, 0}, {1, 3.5, 0}, {2, 5.5, 0}},
                         {{1, 1, 0}, {1, 3, 0}, {2, 5, 0}},
                         gable,
                         gable,
                         {{1, 1.5, 0}, {1, 4.5, 0}, {2, 6.5, 0}},
                         {{2, 1.5, 0}, {2, 3.5, 0}, {3, 5.5, 0}},
                         gable,
                         {{1, 1, 0}, {1, 2, 0}, {2, 4, 0}},
                         slope,
                         slope,
                         gable,
                         gable,
                         slope,
                         slope,
                         slope,
                         slope}};
        }(),
        // Must still split: the vertical line of the corner (5, 3) meets the line of the corner (4, -1)
        // in the gable's wall x = 4, but it is its right side's wall that lies in that plane.
        [&]
        {
            // The corner (5, 3) lies between walls y = 2, from 2 to 5, and x = 4, from 1 to 4, so
            // its upright line stands at (4, 2) and exists where both walls do, from 2 to 4. The
            // gable (4, -1)-(4, -2) faces west in the plane of the second wall, which faces east.
            // Together with the row before, this fixes which of the two sides decides about a
            // split.
            return Fall{"a corner's line straight up meets a gable corner's line in the plane of its right "
                        "side's wall",
                        {{0, -1, 0},
                         {4, -1, 0},
                         {4, -2, 0},
                         {5, -2, 0},
                         {5, -5, 0},
                         {9, -5, 0},
                         {9, 0, 0},
                         {13, 0, 0},
                         {13, 2, 0},
                         {9, 2, 0},
                         {9, 3, 0},
                         {5, 3, 0},
                         {5, 4, 0},
                         {4, 4, 0},
                         {4, 6, 0},
                         {3, 6, 0},
                         {3, 2, 0},
                         {0, 2, 0}},
                        {slope,
                         gable,
                         {{1, 1, 0}, {1, 3, 0}, {2, 5, 0}},
                         {{1.5, 1, 0}, {1.5, 2, 0}, {2.5, 4, 0}},
                         {{2, 1.5, 0}, {2, 2.5, 0}, {3, 4.5, 0}},
                         {{1.5, 2, 0}, {1.5, 5, 0}, {2.5, 7, 0}},
                         {{1.5, 2, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
                         {{1, 1.5, 0}, {1, 4.5, 0}, {2, 6.5, 0}},
                         {{1.5, 1.5, 0}, {1.5, 2.5, 0}, {2.5, 4.5, 0}},
                         slope,
                         {{1, 2, 0}, {1, 5, 0}, {2, 7, 0}},
                         {{1, 1, 0}, {1, 4, 0}, {2, 6, 0}},
                         {{1.5, 2, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
                         {{1, 2, 0}, {1, 3, 0}, {2, 5, 0}},
                         slope,
                         gable,
                         {{1, 2, 0}, {1, 3, 0}, {2, 5, 0}},
                         slope}};
        }(),
        // Once stopped with 600: the notch gable (5, 1)-(3, 1) lies in the plane of the step wall y = 1
        // of the side (10, 2)-(6, 2), facing the same way. The corners of that plane with the gables
        // x = 6 (at 4/3, below the wall's foot at 2) and x = 3 rose straight up in it past the wall's
        // top (5), so no line led the corner at (3, 0.5, 6) on, where the side from x = 0 meets that
        // side's upper slope.
        [&]
        {
            // At (3, 0.5) both slopes that meet can be read off their curves: the side y = 2
            // stands at 5 over its wall y = 1 and 1 higher half a unit farther in, so at 6; the
            // side x = 0 has its curve point 3, 6 there. A corner that has risen upright in y = 1
            // past height 5 never comes to that point.
            return Fall{"the corners in a gable's plane that a step wall facing the same way shares follow "
                        "that side's "
                        "upper slope above the wall",
                        {{0, -3, 0},
                         {3, -3, 0},
                         {3, -5, 0},
                         {5, -5, 0},
                         {5, -2, 0},
                         {6, -2, 0},
                         {6, 0, 0},
                         {12, 0, 0},
                         {12, 6, 0},
                         {10, 6, 0},
                         {10, 2, 0},
                         {6, 2, 0},
                         {6, 3, 0},
                         {5, 3, 0},
                         {5, 1, 0},
                         {3, 1, 0},
                         {3, 3, 0},
                         {0, 3, 0}},
                        {{{1.5, 1, 0}, {1.5, 2, 0}, {2.5, 4, 0}},
                         slope,
                         gable,
                         {{2, 2, 0}, {2, 3, 0}, {3, 5, 0}},
                         {{1, 2, 0}, {1, 5, 0}, {2, 7, 0}},
                         gable,
                         {{1.5, 2, 0}, {1.5, 5, 0}, {2.5, 7, 0}},
                         {{1, 1, 0}, {1, 3, 0}, {2, 5, 0}},
                         gable,
                         {{1, 2, 0}, {1, 3, 0}, {2, 5, 0}},
                         {{1, 2, 0}, {1, 5, 0}, {2, 7, 0}},
                         {{1, 1.5, 0}, {1, 4.5, 0}, {2, 6.5, 0}},
                         slope,
                         {{1.5, 2, 0}, {1.5, 5, 0}, {2.5, 7, 0}},
                         gable,
                         gable,
                         {{1, 2, 0}, {1, 5, 0}, {2, 7, 0}},
                         {{2, 1, 0}, {2, 4, 0}, {3, 6, 0}}}};
        }(),
        // The gable (4, 0)-(8, 0) lies in the plane of the step wall y = 0 of the side (2, -1)-(4, -1),
        // facing the same way; a corner of that plane stands at (11, 0) at the wall's top (3), on the
        // edge where the upper slope leaves the wall: following that slope from there stopped with 599.
        [&]
        {
            // The height 3 at (11, 0) comes about twice: the slopes from x = 8 and x = 14 meet in
            // a ridge over x = 11 at height 3, and the wall of the side (2, -1)-(4, -1) ends at 3.
            // The gables (0, 0)-(2, 0) and (4, 0)-(8, 0) lie on both sides of that wall. Being
            // level with its top must not count as being above it.
            return Fall{
                "a corner at the top of a step wall in a gable's plane facing the same way rises as before",
                {{0, 0, 0},
                 {2, 0, 0},
                 {2, -1, 0},
                 {4, -1, 0},
                 {4, 0, 0},
                 {8, 0, 0},
                 {8, -4, 0},
                 {14, -4, 0},
                 {14, 2, 0},
                 {11, 2, 0},
                 {11, 1, 0},
                 {8, 1, 0},
                 {8, 2, 0},
                 {4, 2, 0},
                 {4, 4, 0},
                 {2, 4, 0},
                 {2, 1, 0},
                 {0, 1, 0}},
                {gable,
                 gable,
                 {{1, 2, 0}, {1, 3, 0}, {2, 5, 0}},
                 {{1.5, 1, 0}, {1.5, 2, 0}, {2.5, 4, 0}},
                 gable,
                 slope,
                 slope,
                 slope,
                 {{2, 1, 0}, {2, 4, 0}, {3, 6, 0}},
                 {{1, 1, 0}, {1, 4, 0}, {2, 6, 0}},
                 gable,
                 gable,
                 slope,
                 slope,
                 {{1, 1.5, 0}, {1, 3.5, 0}, {2, 5.5, 0}},
                 {{2, 1, 0}, {2, 3, 0}, {3, 5, 0}},
                 {{1.5, 2, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
                 gable}};
        }(),
        // The gables x = 4 and y = 0 meet at (4, 0) at the foot (2) of the step wall y = 0 of the side
        // (0, -2)-(4, -2), which shares the second gable's plane facing the same way: rising in that
        // plane to the wall's top and on along the upper slope covered the plan wrongly.
        [&]
        {
            // Two walls have their foot at (4, 0) at height 2: the one in y = 0 of the side (0,
            // -2)-(4, -2) and the one in x = 4 of the side (6, -3)-(6, 0). The gables through that
            // point share both planes, x = 4 and y = 0. A corner level with a wall's foot is the
            // lower limit of the range in which it could follow that wall.
            return Fall{
                "a corner of two gables at the foot of a step wall in one gable's plane facing the same way "
                "rises as before",
                {{0, -2, 0},
                 {4, -2, 0},
                 {4, -3, 0},
                 {6, -3, 0},
                 {6, 0, 0},
                 {9, 0, 0},
                 {9, -4, 0},
                 {13, -4, 0},
                 {13, 5, 0},
                 {12, 5, 0},
                 {12, 3, 0},
                 {6, 3, 0},
                 {6, 6, 0},
                 {4, 6, 0},
                 {4, 1, 0},
                 {0, 1, 0}},
                {{{2, 2, 0}, {2, 5, 0}, {3, 7, 0}},
                 gable,
                 {{1.5, 1, 0}, {1.5, 3, 0}, {2.5, 5, 0}},
                 {{2, 2, 0}, {2, 3, 0}, {3, 5, 0}},
                 gable,
                 slope,
                 slope,
                 {{1.5, 1, 0}, {1.5, 2, 0}, {2.5, 4, 0}},
                 slope,
                 gable,
                 {{1.5, 1, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
                 slope,
                 {{1.5, 1, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
                 gable,
                 slope,
                 slope}};
        }(),
        // The gables x = 10 and y = -1 meet at (10, -1) at 2, on the face of the step wall y = -1 of the
        // side (8, -2)-(12, -2) between its foot (1.5) and top (3.5), the gable (4, -1)-(8, -1) meeting
        // the wall end to end: rising in that plane to the wall's top stopped with 600.
        [&]
        {
            // The height 2 over (10, -1) follows from two plain slopes at once: the one from x = 8
            // is 2 in from its eaves there, and so is the one from y = 1. With the wall's foot at
            // 1.5 and its top at 3.5 the corner lies within the wall's heights, the case between
            // those of the two rows before, foot and top.
            return Fall{
                "a corner of two gables on the face of a step wall in one gable's plane facing the same way "
                "rises as before",
                {{0, -5, 0},
                 {4, -5, 0},
                 {4, -1, 0},
                 {8, -1, 0},
                 {8, -2, 0},
                 {12, -2, 0},
                 {12, 2, 0},
                 {10, 2, 0},
                 {10, 1, 0},
                 {8, 1, 0},
                 {8, 5, 0},
                 {4, 5, 0},
                 {4, 3, 0},
                 {0, 3, 0}},
                {{{1, 1, 0}, {1, 2, 0}, {2, 4, 0}},
                 slope,
                 gable,
                 slope,
                 {{1, 1.5, 0}, {1, 3.5, 0}, {2, 5.5, 0}},
                 gable,
                 {{1, 1.5, 0}, {1, 4.5, 0}, {2, 6.5, 0}},
                 gable,
                 slope,
                 {{1, 1, 0}, {1, 2, 0}, {2, 4, 0}},
                 {{1, 2, 0}, {1, 3, 0}, {2, 5, 0}},
                 {{1.5, 1, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
                 {{1, 1.5, 0}, {1, 3.5, 0}, {2, 5.5, 0}},
                 {{1.5, 1.5, 0}, {1.5, 3.5, 0}, {2.5, 5.5, 0}}}};
        }(),
        // Once refused: the step walls y = -2 of the sides (3, -4)-(7, -4) and (11, -3)-(14, -3) face the
        // same way, and the corner (11, -2, 4) that joined them rose from the level line where their
        // lower slopes meet at 1.2. The eaves corner (3, -4)'s line met that line at (2.4, -2.4), far
        // from the corner, which took that meeting, its one event left, as a step back.
        [&]
        {
            // The lower slopes rise as 0.75(y + 4) and 2(y + 3); they are equal at y = -2.4,
            // height 1.2. The side (3, -5)-(3, -4) rises as 2(3 - x) and is also at 1.2 over x =
            // 2.4, which gives the meeting. The corner itself stands in y = -2 at height 4, on the
            // walls, so a line found from the lower slopes says nothing about it.
            return Fall{"two step walls in one plane facing the same way: the level line where their lower "
                        "slopes meet, "
                        "below the corner that joined them, gives no event",
                        {{0, -5, 0}, {3, -5, 0}, {3, -4, 0},  {7, -4, 0},  {7, -5, 0},
                         {9, -5, 0}, {9, -4, 0}, {11, -4, 0}, {11, -3, 0}, {14, -3, 0},
                         {14, 1, 0}, {11, 1, 0}, {11, 2, 0},  {9, 2, 0},   {9, 6, 0},
                         {5, 6, 0},  {5, 1, 0},  {3, 1, 0},   {3, 5, 0},   {0, 5, 0}},
                        {{{1, 1.5, 0}, {1, 3.5, 0}, {2, 5.5, 0}},
                         {{1, 2, 0}, {1, 5, 0}, {2, 7, 0}},
                         {{2, 1.5, 0}, {2, 4.5, 0}, {3, 6.5, 0}},
                         slope,
                         {{1, 2, 0}, {1, 5, 0}, {2, 7, 0}},
                         slope,
                         {{1, 2, 0}, {1, 5, 0}, {2, 7, 0}},
                         gable,
                         {{1, 2, 0}, {1, 4, 0}, {2, 6, 0}},
                         gable,
                         {{1.5, 1.5, 0}, {1.5, 3.5, 0}, {2.5, 5.5, 0}},
                         {{2, 2, 0}, {2, 4, 0}, {3, 6, 0}},
                         {{1.5, 1.5, 0}, {1.5, 4.5, 0}, {2.5, 6.5, 0}},
                         {{1, 1.5, 0}, {1, 4.5, 0}, {2, 6.5, 0}},
                         {{2, 1.5, 0}, {2, 4.5, 0}, {3, 6.5, 0}},
                         slope,
                         slope,
                         gable,
                         gable,
                         {{1, 2, 0}, {1, 4, 0}, {2, 6, 0}}}};
        }(),
        // Once stopped with 599: where the slopes across the neck reach the gable's top, the lines of
        // the corner that the gable's wall made there part upward, and the floor of the search rose
        // to that height, past the step back at the same height that closes the faces beside it.
        [&]
        {
            // Across the neck from y = 1 to -1 the side (4, 1)-(3, 1) rises to 1, goes up its wall
            // y = 0 to 2, and slopes on to 4 over the gable (3, -1)-(4, -1). The eastern block has
            // two walls in the plane x = 6, one facing east from 1.5 to 4.5 and one facing west
            // from 1 to 4, beside the neck.
            return Fall{"two blocks joined by a neck along a gable whose top the slopes on both sides reach "
                        "at one height",
                        {{0, -3, 0},
                         {3, -3, 0},
                         {3, -1, 0},
                         {4, -1, 0},
                         {4, -5, 0},
                         {8, -5, 0},
                         {8, 6, 0},
                         {4, 6, 0},
                         {4, 1, 0},
                         {3, 1, 0},
                         {3, 3, 0},
                         {1, 3, 0},
                         {1, 1, 0},
                         {0, 1, 0}},
                        {{{1, 1, 0}, {1, 2, 0}, {2, 4, 0}},
                         gable,
                         gable,
                         {{1, 2, 0}, {1, 3, 0}, {2, 5, 0}},
                         {{1.5, 1.5, 0}, {1.5, 3.5, 0}, {2.5, 5.5, 0}},
                         {{2, 1.5, 0}, {2, 4.5, 0}, {3, 6.5, 0}},
                         {{2, 2, 0}, {2, 3, 0}, {3, 5, 0}},
                         {{2, 1, 0}, {2, 4, 0}, {3, 6, 0}},
                         {{1, 1, 0}, {1, 2, 0}, {2, 4, 0}},
                         gable,
                         {{2, 1.5, 0}, {2, 3.5, 0}, {3, 5.5, 0}},
                         {{1.5, 2, 0}, {1.5, 5, 0}, {2.5, 7, 0}},
                         {{2, 1.5, 0}, {2, 4.5, 0}, {3, 6.5, 0}},
                         slope}};
        }(),
        [&]
        {
            // The neck from (7, 0) to (9, 1) is 1 deep, as is the lower slope of its southern
            // side, which rises 2 per 1 and so reaches the gable (9, 1)-(7, 1) at height 2. There
            // the side's wall stands from 2 to 5, facing south, with the gable facing north in the
            // same plane. The neck's roof is that one lower slope.
            return Fall{
                "a neck between a gable and a stepped side whose step wall stands in the gable's plane",
                {{0, -4, 0},  {4, -4, 0}, {4, -3, 0}, {7, -3, 0},  {7, 0, 0},   {9, 0, 0},  {9, -3, 0},
                 {12, -3, 0}, {12, 0, 0}, {13, 0, 0}, {13, -4, 0}, {17, -4, 0}, {17, 6, 0}, {13, 6, 0},
                 {13, 3, 0},  {9, 3, 0},  {9, 1, 0},  {7, 1, 0},   {7, 6, 0},   {0, 6, 0}},
                {slope,
                 slope,
                 {{2, 1.5, 0}, {2, 3.5, 0}, {3, 5.5, 0}},
                 {{1.5, 1, 0}, {1.5, 2, 0}, {2.5, 4, 0}},
                 {{1, 2, 0}, {1, 5, 0}, {2, 7, 0}},
                 gable,
                 gable,
                 gable,
                 {{2, 1, 0}, {2, 2, 0}, {3, 4, 0}},
                 {{2, 2, 0}, {2, 3, 0}, {3, 5, 0}},
                 gable,
                 {{1.5, 1.5, 0}, {1.5, 4.5, 0}, {2.5, 6.5, 0}},
                 gable,
                 {{1.5, 1.5, 0}, {1.5, 4.5, 0}, {2.5, 6.5, 0}},
                 {{1.5, 1.5, 0}, {1.5, 2.5, 0}, {2.5, 4.5, 0}},
                 {{1.5, 1.5, 0}, {1.5, 2.5, 0}, {2.5, 4.5, 0}},
                 gable,
                 {{1, 2, 0}, {1, 4, 0}, {2, 6, 0}},
                 {{2, 1, 0}, {2, 2, 0}, {3, 4, 0}},
                 {{2, 2, 0}, {2, 5, 0}, {3, 7, 0}}}};
        }(),
        // Once refused: the same step back, at the height where the lines of a corner part.
        [&]
        {
            // Two walls in the plane y = 1 have the same foot and top, 1 and 4: that of the side
            // (12, -1)-(13, -1), facing south, and that of the side (17, 3)-(13, 3), facing north.
            // Both lower slopes rise 0.5 per 1, so they arrive at that plane level with each other
            // and the walls above hide behind both roofs.
            return Fall{
                "a row of six columns stepping up and down, with five gables and stepped sides at the necks",
                {{0, 0, 0},   {5, 0, 0},   {5, -5, 0},  {9, -5, 0}, {9, 0, 0},  {12, 0, 0}, {12, -1, 0},
                 {13, -1, 0}, {13, -3, 0}, {17, -3, 0}, {17, 3, 0}, {13, 3, 0}, {13, 5, 0}, {9, 5, 0},
                 {9, 2, 0},   {5, 2, 0},   {5, 6, 0},   {1, 6, 0},  {1, 1, 0},  {0, 1, 0}},
                {slope,
                 slope,
                 gable,
                 slope,
                 {{1.5, 1.5, 0}, {1.5, 3.5, 0}, {2.5, 5.5, 0}},
                 {{1.5, 1, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
                 {{2, 1, 0}, {2, 4, 0}, {3, 6, 0}},
                 gable,
                 slope,
                 {{2, 2, 0}, {2, 5, 0}, {3, 7, 0}},
                 {{2, 1, 0}, {2, 4, 0}, {3, 6, 0}},
                 slope,
                 gable,
                 {{1.5, 2, 0}, {1.5, 3, 0}, {2.5, 5, 0}},
                 slope,
                 gable,
                 slope,
                 gable,
                 {{1.5, 1, 0}, {1.5, 2, 0}, {2.5, 4, 0}},
                 {{2, 2, 0}, {2, 3, 0}, {3, 5, 0}}}};
        }(),
        // The step wall x = 2 of the side (4, 1)-(4, 3) runs back over the gable (2, -1)-(2, -2) farther
        // than the gable's other corner stands at the corner's height: the gable ends first, and the corner
        // rises on in the wall as before.
        [&]
        {
            // The wall in x = 2 goes from 2 to 4 and faces east, the gable (2, -1)-(2, -2) in its
            // plane faces west and is only 1 long. Seen from the corner between them the wall's
            // stretch therefore runs past both ends of the gable. Which of the two ends first has
            // to be found at the corner's own height, since both stretches change as the roof
            // rises.
            return Fall{"wall steps, a corner before the near end of a gable whose step wall reaches past "
                        "the gable's other "
                        "corner",
                        {{0, -1, 0}, {2, -1, 0},  {2, -2, 0},  {4, -2, 0},  {4, -3, 0},  {8, -3, 0},
                         {8, -5, 0}, {10, -5, 0}, {10, -1, 0}, {11, -1, 0}, {11, -4, 0}, {13, -4, 0},
                         {13, 6, 0}, {11, 6, 0},  {11, 2, 0},  {10, 2, 0},  {10, 6, 0},  {8, 6, 0},
                         {8, 1, 0},  {4, 1, 0},   {4, 3, 0},   {2, 3, 0},   {2, 4, 0},   {0, 4, 0}},
                        {{{2, 2, 0}, {2, 5, 0}, {3, 7, 0}},
                         gable,
                         {{1.5, 2, 0}, {1.5, 5, 0}, {2.5, 7, 0}},
                         {{2, 2, 0}, {2, 3, 0}, {3, 5, 0}},
                         {{1.5, 2, 0}, {1.5, 3, 0}, {2.5, 5, 0}},
                         gable,
                         {{1.5, 1, 0}, {1.5, 3, 0}, {2.5, 5, 0}},
                         {{2, 1, 0}, {2, 3, 0}, {3, 5, 0}},
                         {{1, 2, 0}, {1, 3, 0}, {2, 5, 0}},
                         gable,
                         gable,
                         {{1, 2, 0}, {1, 3, 0}, {2, 5, 0}},
                         {{2, 1.5, 0}, {2, 3.5, 0}, {3, 5.5, 0}},
                         gable,
                         slope,
                         gable,
                         gable,
                         {{1, 1.5, 0}, {1, 2.5, 0}, {2, 4.5, 0}},
                         {{2, 2, 0}, {2, 3, 0}, {3, 5, 0}},
                         {{2, 2, 0}, {2, 4, 0}, {3, 6, 0}},
                         gable,
                         gable,
                         slope,
                         {{1, 2, 0}, {1, 3, 0}, {2, 5, 0}}},
                        CAusmittlung::WarnungFlaecheOffen};
        }(),
        // Once stopped with 600: the gables (3, -2)-(3, -4) and (3, 1)-(3, 2) lie in one plane facing
        // opposite ways; the corner between them closed at (3, 0, 2), and the corner after it took the
        // line of the corner (3, 1) from where the walls began to run back over each other. A step back
        // to 1 reopened the closed corner on the far gable's line, off the chain of its own side.
        [&]
        {
            // The point (3, 0, 2) is where the slope from y = 2 stands at 2 and meets the wall y =
            // 0 of the side (0, -2)-(3, -2), which goes from 1.5 to 2.5. At height 1, to which the
            // calculation returns, that side is still on its lower slope, 0.75 per 1, at y = -2/3,
            // so its corner belongs there and not in the wall.
            return Fall{"a step back below a corner closed between two gables in one plane facing opposite "
                        "ways: the corner "
                        "takes its side's line back from the next corner",
                        {{0, -2, 0},
                         {3, -2, 0},
                         {3, -4, 0},
                         {7, -4, 0},
                         {7, -2, 0},
                         {15, -2, 0},
                         {15, -1, 0},
                         {18, -1, 0},
                         {18, 6, 0},
                         {15, 6, 0},
                         {15, 3, 0},
                         {7, 3, 0},
                         {7, 1, 0},
                         {3, 1, 0},
                         {3, 2, 0},
                         {0, 2, 0}},
                        {{{2, 1.5, 0}, {2, 2.5, 0}, {3, 4.5, 0}},
                         gable,
                         {{2, 1.5, 0}, {2, 2.5, 0}, {3, 4.5, 0}},
                         {{1, 2, 0}, {1, 4, 0}, {2, 6, 0}},
                         {{2, 1, 0}, {2, 2, 0}, {3, 4, 0}},
                         gable,
                         gable,
                         slope,
                         slope,
                         {{2, 1.5, 0}, {2, 2.5, 0}, {3, 4.5, 0}},
                         {{2, 2, 0}, {2, 5, 0}, {3, 7, 0}},
                         {{2, 2, 0}, {2, 4, 0}, {3, 6, 0}},
                         {{1.5, 1.5, 0}, {1.5, 4.5, 0}, {2.5, 6.5, 0}},
                         gable,
                         slope,
                         {{1.5, 1.5, 0}, {1.5, 4.5, 0}, {2.5, 6.5, 0}}}};
        }(),
        // The same with the gables (8, -1)-(8, -2) and (8, 3)-(8, 4) in the plane x = 8.
        [&]
        {
            // Besides the gables, the plane y = 2 holds two walls facing opposite ways: that of
            // the side (10, 0)-(14, 0) from 1.5 to 4.5 and that of the side (14, 3)-(8, 3) from 2
            // to 3. The lower slopes reach it at 1.5 and 2, so between the roofs a piece of wall
            // 0.5 high remains there, facing south.
            return Fall{"a step back below a corner closed between the gables of two notches in one plane "
                        "facing opposite "
                        "ways",
                        {{0, -4, 0},
                         {3, -4, 0},
                         {3, -5, 0},
                         {6, -5, 0},
                         {6, -1, 0},
                         {8, -1, 0},
                         {8, -2, 0},
                         {10, -2, 0},
                         {10, 0, 0},
                         {14, 0, 0},
                         {14, 3, 0},
                         {8, 3, 0},
                         {8, 4, 0},
                         {6, 4, 0},
                         {6, 6, 0},
                         {3, 6, 0},
                         {3, 2, 0},
                         {0, 2, 0}},
                        {gable,
                         slope,
                         {{2, 2, 0}, {2, 3, 0}, {3, 5, 0}},
                         {{1, 2, 0}, {1, 4, 0}, {2, 6, 0}},
                         {{1.5, 1.5, 0}, {1.5, 3.5, 0}, {2.5, 5.5, 0}},
                         gable,
                         {{1, 1, 0}, {1, 4, 0}, {2, 6, 0}},
                         gable,
                         {{2, 1.5, 0}, {2, 4.5, 0}, {3, 6.5, 0}},
                         gable,
                         {{1, 2, 0}, {1, 3, 0}, {2, 5, 0}},
                         gable,
                         gable,
                         {{1, 1, 0}, {1, 3, 0}, {2, 5, 0}},
                         {{1.5, 1.5, 0}, {1.5, 4.5, 0}, {2.5, 6.5, 0}},
                         {{2, 1.5, 0}, {2, 2.5, 0}, {3, 4.5, 0}},
                         {{2, 2, 0}, {2, 4, 0}, {3, 6, 0}},
                         gable}};
        }(),
        // Once a closed body with open edges: the corner of the step walls x = 10.5 and y = -1 stood
        // at the top of the lower wall, z = 3, when a step back met it with the slope of side
        // (9, 1)-(6, 1) at z = 2. Its chain turned back down the line it had risen along, a spike in
        // the faces of both walls.
        [&]
        {
            // The two walls stand at x = 10.5, from 1 to 3 for the side (9, -2)-(9, -3), and at y
            // = -1, from 1 to 4 for the side (6, -2)-(9, -2), so their corner is an upright line.
            // The slope from y = 1 stands at 2 over y = -1. Going back from 3 to 2 therefore stays
            // on the same upright line, between its foot and its end.
            return Fall{"a step back to an event on the line of a corner between two step walls, below the "
                        "corner: the "
                        "corner goes back down its line",
                        {{0, -4, 0},
                         {4, -4, 0},
                         {4, -1, 0},
                         {6, -1, 0},
                         {6, -2, 0},
                         {9, -2, 0},
                         {9, -3, 0},
                         {13, -3, 0},
                         {13, 2, 0},
                         {9, 2, 0},
                         {9, 1, 0},
                         {6, 1, 0},
                         {6, 4, 0},
                         {4, 4, 0},
                         {4, 2, 0},
                         {0, 2, 0}},
                        {{{2, 1.5, 0}, {2, 2.5, 0}, {3, 4.5, 0}},
                         slope,
                         slope,
                         slope,
                         {{1, 1, 0}, {1, 4, 0}, {2, 6, 0}},
                         {{1.5, 1, 0}, {1.5, 3, 0}, {2.5, 5, 0}},
                         {{1, 2, 0}, {1, 4, 0}, {2, 6, 0}},
                         gable,
                         {{1, 1, 0}, {1, 3, 0}, {2, 5, 0}},
                         {{1.5, 1.5, 0}, {1.5, 4.5, 0}, {2.5, 6.5, 0}},
                         slope,
                         {{1, 1, 0}, {1, 2, 0}, {2, 4, 0}},
                         slope,
                         slope,
                         gable,
                         {{1.5, 2, 0}, {1.5, 5, 0}, {2.5, 7, 0}}}};
        }(),
        // Sides facing the same way whose planes meet where the sides between them have closed: the side
        // before takes the stretch of both, and the corner after them rises in that side's planes. A step
        // back below that height brings the corner between them back, and the corner after it rises
        // between its own sides again; without, its line missed the events of the sides it now stands
        // between, and the roof stopped with 599 or 600 or its faces were refused.
        [&]
        {
            // The stepped side (2, -1)-(7, -1) and the slope (11, -1)-(13, -1) start on one line
            // with pitches 0.75 and 1. Over y = 1 the plain slope is at 2, between the foot at 1.5
            // and the top at 3.5 of the other's wall. Their planes so cut each other twice, at the
            // eaves and in the wall, and a corner between them has both as possible feet.
            return Fall{"a stepped side and a slope on one line either side of a notch walled by two gables",
                        {{0, -3, 0}, {2, -3, 0},  {2, -1, 0},  {7, -1, 0},  {7, 0, 0},
                         {11, 0, 0}, {11, -1, 0}, {13, -1, 0}, {13, -3, 0}, {17, -3, 0},
                         {17, 6, 0}, {13, 6, 0},  {13, 2, 0},  {11, 2, 0},  {11, 3, 0},
                         {7, 3, 0},  {7, 5, 0},   {2, 5, 0},   {2, 4, 0},   {0, 4, 0}},
                        {slope,
                         {{1.5, 2, 0}, {1.5, 5, 0}, {2.5, 7, 0}},
                         {{2, 1.5, 0}, {2, 3.5, 0}, {3, 5.5, 0}},
                         gable,
                         gable,
                         {{1, 1, 0}, {1, 3, 0}, {2, 5, 0}},
                         slope,
                         {{1, 2, 0}, {1, 4, 0}, {2, 6, 0}},
                         {{2, 1, 0}, {2, 4, 0}, {3, 6, 0}},
                         gable,
                         {{1.5, 1.5, 0}, {1.5, 4.5, 0}, {2.5, 6.5, 0}},
                         gable,
                         {{2, 2, 0}, {2, 5, 0}, {3, 7, 0}},
                         gable,
                         slope,
                         {{1, 1.5, 0}, {1, 2.5, 0}, {2, 4.5, 0}},
                         {{1, 1, 0}, {1, 4, 0}, {2, 6, 0}},
                         {{2, 2, 0}, {2, 4, 0}, {3, 6, 0}},
                         {{2, 2, 0}, {2, 3, 0}, {3, 5, 0}},
                         {{1.5, 1, 0}, {1.5, 3, 0}, {2.5, 5, 0}}}};
        }(),
        [&]
        {
            // The sides (13, 1)-(9, 1) and (7, 1)-(4, 1) have walls in the same plane, y = -1,
            // from 2 to 3 and from 1.5 to 3.5. Their tops differ by 0.5, so the upper slopes are
            // parallel and never meet, while the lower slopes, 1 and 0.75 per 1, cut each other
            // only at the eaves. The wing between them ends at y = 4.
            return Fall{"two stepped sides on one line either side of a wing with a gable along it",
                        {{0, -5, 0},
                         {4, -5, 0},
                         {4, 0, 0},
                         {7, 0, 0},
                         {7, -1, 0},
                         {9, -1, 0},
                         {9, -2, 0},
                         {13, -2, 0},
                         {13, 1, 0},
                         {9, 1, 0},
                         {9, 4, 0},
                         {7, 4, 0},
                         {7, 1, 0},
                         {4, 1, 0},
                         {4, 4, 0},
                         {1, 4, 0},
                         {1, 1, 0},
                         {0, 1, 0}},
                        {gable,
                         gable,
                         slope,
                         gable,
                         {{1.5, 2, 0}, {1.5, 3, 0}, {2.5, 5, 0}},
                         slope,
                         gable,
                         slope,
                         {{2, 2, 0}, {2, 3, 0}, {3, 5, 0}},
                         {{2, 1.5, 0}, {2, 3.5, 0}, {3, 5.5, 0}},
                         slope,
                         gable,
                         {{2, 1.5, 0}, {2, 3.5, 0}, {3, 5.5, 0}},
                         {{1.5, 1.5, 0}, {1.5, 3.5, 0}, {2.5, 5.5, 0}},
                         {{1.5, 2, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
                         gable,
                         gable,
                         {{1.5, 1.5, 0}, {1.5, 4.5, 0}, {2.5, 6.5, 0}}}};
        }(),
        [&]
        {
            // The pair is (12, 2)-(8, 2) with a wall from 1.5 to 2.5 and (5, 2)-(3, 2) with one
            // from 1 to 2, both in the plane y = 0. The walls overlap from 1.5 to 2 only. The
            // eaves of the side (3, 0)-(5, 0) run along the foot of that plane, so a third side
            // belongs to it at height 0. The warning may remain in either mode.
            return Fall{"two stepped sides on one line either side of a wing of slopes and a step",
                        {{0, -5, 0},
                         {3, -5, 0},
                         {3, 0, 0},
                         {5, 0, 0},
                         {5, -1, 0},
                         {8, -1, 0},
                         {8, -5, 0},
                         {12, -5, 0},
                         {12, 2, 0},
                         {8, 2, 0},
                         {8, 4, 0},
                         {5, 4, 0},
                         {5, 2, 0},
                         {3, 2, 0},
                         {3, 1, 0},
                         {0, 1, 0}},
                        {slope,
                         gable,
                         {{1.5, 2, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
                         slope,
                         {{1, 1, 0}, {1, 2, 0}, {2, 4, 0}},
                         slope,
                         gable,
                         slope,
                         {{2, 1.5, 0}, {2, 2.5, 0}, {3, 4.5, 0}},
                         slope,
                         {{1, 1.5, 0}, {1, 4.5, 0}, {2, 6.5, 0}},
                         slope,
                         {{2, 1, 0}, {2, 2, 0}, {3, 4, 0}},
                         {{1.5, 1.5, 0}, {1.5, 3.5, 0}, {2.5, 5.5, 0}},
                         gable,
                         {{1, 1, 0}, {1, 4, 0}, {2, 6, 0}}},
                        CAusmittlung::WarnungFlaecheOffen};
        }(),
        [&]
        {
            // The slope (2, 0)-(4, 0) and the stepped side (6, 0)-(11, 0) share the eaves line y =
            // 0. The stepped one rises at 2/3 per 1 to its wall y = 1.5, which goes from 1 to 4,
            // and the plain slope meets that wall at 1.5. The wing that parts them at the eaves
            // lies south of the line, from x = 4 to 6, with a gable at y = -3.
            return Fall{"a slope and a stepped side on one line either side of a wing that ends in a gable",
                        {{0, -3, 0},
                         {2, -3, 0},
                         {2, 0, 0},
                         {4, 0, 0},
                         {4, -3, 0},
                         {6, -3, 0},
                         {6, 0, 0},
                         {11, 0, 0},
                         {11, 4, 0},
                         {8, 4, 0},
                         {8, 1, 0},
                         {6, 1, 0},
                         {6, 6, 0},
                         {4, 6, 0},
                         {4, 4, 0},
                         {0, 4, 0}},
                        {gable,
                         {{2, 2, 0}, {2, 4, 0}, {3, 6, 0}},
                         slope,
                         {{1.5, 1.5, 0}, {1.5, 4.5, 0}, {2.5, 6.5, 0}},
                         gable,
                         slope,
                         {{1.5, 1, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
                         gable,
                         slope,
                         gable,
                         {{2, 1, 0}, {2, 2, 0}, {3, 4, 0}},
                         {{1, 1, 0}, {1, 2, 0}, {2, 4, 0}},
                         gable,
                         {{1.5, 1, 0}, {1.5, 3, 0}, {2.5, 5, 0}},
                         slope,
                         slope}};
        }(),
        [&]
        {
            // The wall of the side (6, -1)-(9, -1) stands in y = 0 from 2 to 5, in the plane of
            // the gable (4, 0)-(6, 0), and both face south. The short side between them, (6,
            // 0)-(6, -1), has its wall at x = 7 from 2 to 4. Both walls have their foot at height
            // 2, so the upright corner at (7, 0) starts where both slopes end.
            return Fall{"a stepped side whose wall stands in the plane of a gable a step before it",
                        {{0, -1, 0}, {4, -1, 0},  {4, 0, 0},   {6, 0, 0},   {6, -1, 0},  {9, -1, 0},
                         {9, -4, 0}, {12, -4, 0}, {12, -5, 0}, {15, -5, 0}, {15, -4, 0}, {16, -4, 0},
                         {16, 5, 0}, {15, 5, 0},  {15, 3, 0},  {9, 3, 0},   {9, 4, 0},   {6, 4, 0},
                         {6, 1, 0},  {4, 1, 0},   {4, 4, 0},   {0, 4, 0}},
                        {gable,
                         gable,
                         gable,
                         {{1, 2, 0}, {1, 4, 0}, {2, 6, 0}},
                         {{1, 2, 0}, {1, 5, 0}, {2, 7, 0}},
                         gable,
                         gable,
                         {{2, 1, 0}, {2, 2, 0}, {3, 4, 0}},
                         {{1, 1, 0}, {1, 4, 0}, {2, 6, 0}},
                         slope,
                         slope,
                         {{1, 2, 0}, {1, 5, 0}, {2, 7, 0}},
                         gable,
                         gable,
                         {{1, 1, 0}, {1, 4, 0}, {2, 6, 0}},
                         {{2, 1.5, 0}, {2, 4.5, 0}, {3, 6.5, 0}},
                         {{1.5, 2, 0}, {1.5, 3, 0}, {2.5, 5, 0}},
                         {{1.5, 1, 0}, {1.5, 3, 0}, {2.5, 5, 0}},
                         {{1.5, 1, 0}, {1.5, 2, 0}, {2.5, 4, 0}},
                         {{1.5, 1, 0}, {1.5, 2, 0}, {2.5, 4, 0}},
                         gable,
                         slope}};
        }(),
        [&]
        {
            // The sides (9, 3)-(6, 3) and (4, 2)-(0, 2) are 2 and 1 away from their common wall
            // plane y = 1, and both feet are at height 2, since the second side rises twice as
            // steeply. The tops are 5 and 4, so the upper slopes run parallel 1 apart. The lower
            // slopes, 3 - y and 2(2 - y), are level just at the foot.
            return Fall{"two stepped sides a step apart whose walls share one plane, either side of a wing "
                        "ending in a "
                        "gable",
                        {{0, -5, 0},
                         {4, -5, 0},
                         {4, -3, 0},
                         {6, -3, 0},
                         {6, 0, 0},
                         {9, 0, 0},
                         {9, -4, 0},
                         {12, -4, 0},
                         {12, 5, 0},
                         {9, 5, 0},
                         {9, 3, 0},
                         {6, 3, 0},
                         {6, 6, 0},
                         {4, 6, 0},
                         {4, 2, 0},
                         {0, 2, 0}},
                        {{{1.5, 1, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
                         {{2, 1.5, 0}, {2, 2.5, 0}, {3, 4.5, 0}},
                         gable,
                         gable,
                         {{1.5, 1.5, 0}, {1.5, 2.5, 0}, {2.5, 4.5, 0}},
                         slope,
                         {{1, 2, 0}, {1, 3, 0}, {2, 5, 0}},
                         {{2, 1.5, 0}, {2, 3.5, 0}, {3, 5.5, 0}},
                         gable,
                         gable,
                         {{2, 2, 0}, {2, 5, 0}, {3, 7, 0}},
                         slope,
                         gable,
                         {{2, 1.5, 0}, {2, 2.5, 0}, {3, 4.5, 0}},
                         {{1, 2, 0}, {1, 4, 0}, {2, 6, 0}},
                         {{1, 1.5, 0}, {1, 2.5, 0}, {2, 4.5, 0}}}};
        }(),
        [&]
        {
            return Fall{"three sides on one line between two wings, a slope the last of them",
                        {{0, -5, 0}, {3, -5, 0}, {3, -2, 0}, {6, -2, 0},  {6, 0, 0},   {8, 0, 0},
                         {8, -2, 0}, {9, -2, 0}, {9, -4, 0}, {12, -4, 0}, {12, -3, 0}, {13, -3, 0},
                         {13, 4, 0}, {12, 4, 0}, {12, 2, 0}, {9, 2, 0},   {9, 3, 0},   {8, 3, 0},
                         {8, 2, 0},  {6, 2, 0},  {6, 6, 0},  {3, 6, 0},   {3, 2, 0},   {0, 2, 0}},
                        {{{2, 1.5, 0}, {2, 3.5, 0}, {3, 5.5, 0}},
                         {{1, 1.5, 0}, {1, 3.5, 0}, {2, 5.5, 0}},
                         slope,
                         {{1.5, 2, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
                         slope,
                         {{2, 2, 0}, {2, 5, 0}, {3, 7, 0}},
                         gable,
                         {{1.5, 1, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
                         {{1, 1, 0}, {1, 2, 0}, {2, 4, 0}},
                         {{1.5, 2, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
                         slope,
                         gable,
                         {{1, 1, 0}, {1, 4, 0}, {2, 6, 0}},
                         gable,
                         {{2, 2, 0}, {2, 3, 0}, {3, 5, 0}},
                         {{1.5, 1, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
                         {{1.5, 1, 0}, {1.5, 3, 0}, {2.5, 5, 0}},
                         {{1, 1, 0}, {1, 4, 0}, {2, 6, 0}},
                         {{2, 2, 0}, {2, 5, 0}, {3, 7, 0}},
                         {{1.5, 2, 0}, {1.5, 5, 0}, {2.5, 7, 0}},
                         {{2, 2, 0}, {2, 4, 0}, {3, 6, 0}},
                         slope,
                         slope,
                         gable}};
        }(),
        [&]
        {
            return Fall{"two stepped sides on one line either side of a wing whose outline steps",
                        {{0, -4, 0}, {1, -4, 0}, {1, -5, 0}, {2, -5, 0}, {2, -4, 0}, {3, -4, 0}, {3, -1, 0},
                         {6, -1, 0}, {6, -5, 0}, {9, -5, 0}, {9, 1, 0},  {6, 1, 0},  {6, 2, 0},  {3, 2, 0},
                         {3, 6, 0},  {2, 6, 0},  {2, 4, 0},  {1, 4, 0},  {1, 2, 0},  {0, 2, 0}},
                        {{{2, 1, 0}, {2, 3, 0}, {3, 5, 0}},
                         slope,
                         slope,
                         {{1, 2, 0}, {1, 4, 0}, {2, 6, 0}},
                         gable,
                         {{2, 1.5, 0}, {2, 2.5, 0}, {3, 4.5, 0}},
                         slope,
                         {{1, 1, 0}, {1, 4, 0}, {2, 6, 0}},
                         {{2, 1, 0}, {2, 3, 0}, {3, 5, 0}},
                         {{1.5, 1.5, 0}, {1.5, 3.5, 0}, {2.5, 5.5, 0}},
                         slope,
                         slope,
                         {{1.5, 1.5, 0}, {1.5, 4.5, 0}, {2.5, 6.5, 0}},
                         {{2, 2, 0}, {2, 3, 0}, {3, 5, 0}},
                         {{2, 1.5, 0}, {2, 3.5, 0}, {3, 5.5, 0}},
                         {{2, 1, 0}, {2, 2, 0}, {3, 4, 0}},
                         {{2, 1, 0}, {2, 3, 0}, {3, 5, 0}},
                         {{2, 1, 0}, {2, 3, 0}, {3, 5, 0}},
                         {{1.5, 1, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
                         gable}};
        }(),
        [&]
        {
            return Fall{"two stepped sides a step apart whose walls share one plane, beside a wing of walls",
                        {{0, -1, 0},
                         {4, -1, 0},
                         {4, -2, 0},
                         {5, -2, 0},
                         {5, -5, 0},
                         {6, -5, 0},
                         {6, -2, 0},
                         {7, -2, 0},
                         {7, 6, 0},
                         {6, 6, 0},
                         {6, 3, 0},
                         {5, 3, 0},
                         {5, 1, 0},
                         {4, 1, 0},
                         {4, 6, 0},
                         {0, 6, 0}},
                        {{{2, 1, 0}, {2, 3, 0}, {3, 5, 0}},
                         {{2, 1.5, 0}, {2, 3.5, 0}, {3, 5.5, 0}},
                         {{2, 2, 0}, {2, 3, 0}, {3, 5, 0}},
                         {{1, 1, 0}, {1, 2, 0}, {2, 4, 0}},
                         {{1, 1.5, 0}, {1, 4.5, 0}, {2, 6.5, 0}},
                         {{2, 2, 0}, {2, 5, 0}, {3, 7, 0}},
                         gable,
                         gable,
                         gable,
                         gable,
                         {{2, 1.5, 0}, {2, 3.5, 0}, {3, 5.5, 0}},
                         slope,
                         {{2, 2, 0}, {2, 5, 0}, {3, 7, 0}},
                         gable,
                         {{1, 2, 0}, {1, 3, 0}, {2, 5, 0}},
                         slope}};
        }(),
        // Two stepped sides a step apart, facing the same way, whose walls stand in one plane: the corner
        // between them, raised to a height within both walls once the sides between have closed, would
        // rise in that plane alone, and goes; at the foot of its chain, the lower slopes, the planes part.
        // Its line stood on below the corner and met its neighbours' there, or they missed each other.
        [&]
        {
            return Fall{"two stepped sides a step apart, walls from 1.5 to 3.5 and from 2 to 5, the second a "
                        "step farther "
                        "in, with a slope, a slope, a stepped side, a gable and a stepped side between them",
                        {{0, -3, 0},  {1, -3, 0}, {1, -4, 0}, {5, -4, 0}, {5, -2, 0}, {8, -2, 0}, {8, -5, 0},
                         {10, -5, 0}, {10, 0, 0}, {11, 0, 0}, {11, 2, 0}, {10, 2, 0}, {10, 4, 0}, {8, 4, 0},
                         {8, 6, 0},   {5, 6, 0},  {5, 1, 0},  {1, 1, 0},  {1, 5, 0},  {0, 5, 0}},
                        {gable,
                         {{1.5, 1.5, 0}, {1.5, 3.5, 0}, {2.5, 5.5, 0}},
                         gable,
                         gable,
                         {{1, 1.5, 0}, {1, 4.5, 0}, {2, 6.5, 0}},
                         gable,
                         slope,
                         gable,
                         slope,
                         slope,
                         {{2, 1.5, 0}, {2, 3.5, 0}, {3, 5.5, 0}},
                         slope,
                         slope,
                         {{1.5, 2, 0}, {1.5, 5, 0}, {2.5, 7, 0}},
                         gable,
                         {{1.5, 1.5, 0}, {1.5, 2.5, 0}, {2.5, 4.5, 0}},
                         {{1, 2, 0}, {1, 5, 0}, {2, 7, 0}},
                         {{1.5, 1, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
                         slope,
                         {{1.5, 1.5, 0}, {1.5, 3.5, 0}, {2.5, 5.5, 0}}}};
        }(),
        [&]
        {
            return Fall{"two stepped sides a step apart, walls from 1.5 to 3.5 and from 1 to 3, the second a "
                        "step farther "
                        "out, with a stepped side, a gable and a slope between them",
                        {{0, -2, 0},
                         {2, -2, 0},
                         {2, -4, 0},
                         {6, -4, 0},
                         {6, -3, 0},
                         {10, -3, 0},
                         {10, 3, 0},
                         {6, 3, 0},
                         {6, 6, 0},
                         {2, 6, 0},
                         {2, 2, 0},
                         {1, 2, 0},
                         {1, 4, 0},
                         {0, 4, 0}},
                        {{{1, 1.5, 0}, {1, 3.5, 0}, {2, 5.5, 0}},
                         {{1.5, 1, 0}, {1.5, 2, 0}, {2.5, 4, 0}},
                         gable,
                         slope,
                         {{2, 1, 0}, {2, 3, 0}, {3, 5, 0}},
                         gable,
                         gable,
                         {{1.5, 1.5, 0}, {1.5, 3.5, 0}, {2.5, 5.5, 0}},
                         {{1, 1, 0}, {1, 2, 0}, {2, 4, 0}},
                         slope,
                         {{2, 1, 0}, {2, 3, 0}, {3, 5, 0}},
                         {{1.5, 1, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
                         {{1, 1, 0}, {1, 4, 0}, {2, 6, 0}},
                         slope}};
        }(),
        [&]
        {
            return Fall{"two stepped sides a step apart, walls from 2 to 3 and from 1.5 to 4.5, the second a "
                        "step farther "
                        "out, with seventeen sides between them",
                        {{0, -4, 0}, {2, -4, 0}, {2, -1, 0}, {3, -1, 0}, {3, 0, 0},  {5, 0, 0},
                         {5, -3, 0}, {6, -3, 0}, {6, -4, 0}, {7, -4, 0}, {7, -5, 0}, {8, -5, 0},
                         {8, 6, 0},  {7, 6, 0},  {7, 4, 0},  {6, 4, 0},  {6, 1, 0},  {5, 1, 0},
                         {5, 3, 0},  {3, 3, 0},  {3, 6, 0},  {2, 6, 0},  {2, 5, 0},  {0, 5, 0}},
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
                         gable}};
        }(),
        [&]
        {
            return Fall{"two stepped sides a step apart, walls from 2 to 5 and from 1 to 3, the second a "
                        "step farther out, "
                        "with a slope, a stepped side and a stepped side between them",
                        {{0, -4, 0}, {2, -4, 0}, {2, -3, 0},  {5, -3, 0},  {5, -5, 0},
                         {8, -5, 0}, {8, -2, 0}, {12, -2, 0}, {12, -3, 0}, {16, -3, 0},
                         {16, 3, 0}, {12, 3, 0}, {12, 5, 0},  {8, 5, 0},   {8, 4, 0},
                         {5, 4, 0},  {5, 6, 0},  {2, 6, 0},   {2, 3, 0},   {0, 3, 0}},
                        {{{1.5, 1.5, 0}, {1.5, 4.5, 0}, {2.5, 6.5, 0}},
                         gable,
                         slope,
                         gable,
                         slope,
                         slope,
                         {{1, 2, 0}, {1, 5, 0}, {2, 7, 0}},
                         slope,
                         gable,
                         gable,
                         {{1, 2, 0}, {1, 5, 0}, {2, 7, 0}},
                         slope,
                         {{1, 1.5, 0}, {1, 2.5, 0}, {2, 4.5, 0}},
                         {{2, 1.5, 0}, {2, 2.5, 0}, {3, 4.5, 0}},
                         {{2, 1, 0}, {2, 3, 0}, {3, 5, 0}},
                         {{1, 1, 0}, {1, 4, 0}, {2, 6, 0}},
                         {{2, 2, 0}, {2, 5, 0}, {3, 7, 0}},
                         {{1, 1.5, 0}, {1, 3.5, 0}, {2, 5.5, 0}},
                         slope,
                         {{2, 1, 0}, {2, 2, 0}, {3, 4, 0}}},
                        CAusmittlung::WarnungFlaecheOffen};
        }(),
        [&]
        {
            return Fall{
                "two stepped sides a step apart, walls from 1.5 to 3.5 and from 1 to 4, the second a step "
                "farther "
                "out, with a stepped side, a stepped side, a stepped side, a slope and a slope between them",
                {{0, -5, 0},
                 {3, -5, 0},
                 {3, -2, 0},
                 {4, -2, 0},
                 {4, -1, 0},
                 {8, -1, 0},
                 {8, 3, 0},
                 {4, 3, 0},
                 {4, 6, 0},
                 {0, 6, 0}},
                {{{2, 2, 0}, {2, 4, 0}, {3, 6, 0}},
                 {{1, 1.5, 0}, {1, 3.5, 0}, {2, 5.5, 0}},
                 {{1, 1, 0}, {1, 3, 0}, {2, 5, 0}},
                 {{2, 2, 0}, {2, 5, 0}, {3, 7, 0}},
                 {{2, 1, 0}, {2, 2, 0}, {3, 4, 0}},
                 slope,
                 slope,
                 {{2, 1, 0}, {2, 4, 0}, {3, 6, 0}},
                 {{2, 1.5, 0}, {2, 3.5, 0}, {3, 5.5, 0}},
                 {{1.5, 2, 0}, {1.5, 4, 0}, {2.5, 6, 0}}}};
        }(),
        [&]
        {
            return Fall{"two stepped sides a step apart, walls from 1 to 4 and from 1.5 to 4.5, the second a "
                        "step farther "
                        "in, with a stepped side, a stepped side and a stepped side between them",
                        {{0, -3, 0},
                         {4, -3, 0},
                         {4, -2, 0},
                         {5, -2, 0},
                         {5, -4, 0},
                         {9, -4, 0},
                         {9, -1, 0},
                         {12, -1, 0},
                         {12, -3, 0},
                         {16, -3, 0},
                         {16, 6, 0},
                         {1, 6, 0},
                         {1, 3, 0},
                         {0, 3, 0}},
                        {gable,
                         slope,
                         {{2, 1, 0}, {2, 4, 0}, {3, 6, 0}},
                         {{1, 1, 0}, {1, 3, 0}, {2, 5, 0}},
                         {{1, 1.5, 0}, {1, 3.5, 0}, {2, 5.5, 0}},
                         {{2, 1, 0}, {2, 2, 0}, {3, 4, 0}},
                         {{1, 1.5, 0}, {1, 4.5, 0}, {2, 6.5, 0}},
                         slope,
                         {{2, 1.5, 0}, {2, 4.5, 0}, {3, 6.5, 0}},
                         slope,
                         {{1, 2, 0}, {1, 3, 0}, {2, 5, 0}},
                         {{1.5, 2, 0}, {1.5, 3, 0}, {2.5, 5, 0}},
                         slope,
                         gable}};
        }(),
        [&]
        {
            return Fall{"two stepped sides a step apart, walls from 1 to 4 and from 2 to 4, the second a "
                        "step farther in, "
                        "with a slope, a slope and a gable between them",
                        {{0, -2, 0},
                         {4, -2, 0},
                         {4, -5, 0},
                         {7, -5, 0},
                         {7, -1, 0},
                         {9, -1, 0},
                         {9, 4, 0},
                         {7, 4, 0},
                         {7, 3, 0},
                         {4, 3, 0},
                         {4, 6, 0},
                         {0, 6, 0}},
                        {{{2, 1, 0}, {2, 4, 0}, {3, 6, 0}},
                         slope,
                         slope,
                         gable,
                         {{1, 2, 0}, {1, 4, 0}, {2, 6, 0}},
                         {{1.5, 1.5, 0}, {1.5, 4.5, 0}, {2.5, 6.5, 0}},
                         {{1, 1.5, 0}, {1, 2.5, 0}, {2, 4.5, 0}},
                         {{1, 1.5, 0}, {1, 3.5, 0}, {2, 5.5, 0}},
                         {{1, 1, 0}, {1, 4, 0}, {2, 6, 0}},
                         gable,
                         {{2, 1.5, 0}, {2, 4.5, 0}, {3, 6.5, 0}},
                         {{1, 2, 0}, {1, 4, 0}, {2, 6, 0}}}};
        }(),
        [&]
        {
            return Fall{"two stepped sides a step apart, walls from 2 to 3 and from 1 to 3, the second a "
                        "step farther out, "
                        "with a slope, a gable, a gable, a stepped side, a stepped side, a stepped side and "
                        "a slope between "
                        "them",
                        {{0, -5, 0}, {4, -5, 0}, {4, -1, 0}, {5, -1, 0}, {5, -5, 0}, {6, -5, 0},
                         {6, -4, 0}, {7, -4, 0}, {7, -5, 0}, {9, -5, 0}, {9, -2, 0}, {12, -2, 0},
                         {12, 4, 0}, {9, 4, 0},  {9, 5, 0},  {7, 5, 0},  {7, 3, 0},  {6, 3, 0},
                         {6, 4, 0},  {5, 4, 0},  {5, 2, 0},  {4, 2, 0},  {4, 4, 0},  {0, 4, 0}},
                        {gable,
                         {{1, 1, 0}, {1, 4, 0}, {2, 6, 0}},
                         {{1, 2, 0}, {1, 3, 0}, {2, 5, 0}},
                         slope,
                         gable,
                         gable,
                         {{2, 2, 0}, {2, 4, 0}, {3, 6, 0}},
                         {{1, 2, 0}, {1, 4, 0}, {2, 6, 0}},
                         {{1, 2, 0}, {1, 4, 0}, {2, 6, 0}},
                         slope,
                         {{2, 1, 0}, {2, 3, 0}, {3, 5, 0}},
                         {{1, 1, 0}, {1, 4, 0}, {2, 6, 0}},
                         slope,
                         {{1, 1.5, 0}, {1, 2.5, 0}, {2, 4.5, 0}},
                         gable,
                         {{1, 1.5, 0}, {1, 2.5, 0}, {2, 4.5, 0}},
                         slope,
                         slope,
                         {{1.5, 2, 0}, {1.5, 3, 0}, {2.5, 5, 0}},
                         gable,
                         {{1.5, 1.5, 0}, {1.5, 3.5, 0}, {2.5, 5.5, 0}},
                         gable,
                         gable,
                         {{2, 1.5, 0}, {2, 4.5, 0}, {3, 6.5, 0}}}};
        }(),
        [&]
        {
            return Fall{"two stepped sides a step apart, walls from 2 to 5 and from 1.5 to 3.5, the second a "
                        "step farther "
                        "out, with a stepped side, a stepped side and a stepped side between them",
                        {{0, -3, 0}, {4, -3, 0},  {4, -5, 0},  {7, -5, 0},  {7, -4, 0},  {8, -4, 0},
                         {8, -1, 0}, {12, -1, 0}, {12, -5, 0}, {15, -5, 0}, {15, -3, 0}, {17, -3, 0},
                         {17, 6, 0}, {15, 6, 0},  {15, 4, 0},  {12, 4, 0},  {12, 3, 0},  {8, 3, 0},
                         {8, 5, 0},  {7, 5, 0},   {7, 2, 0},   {4, 2, 0},   {4, 3, 0},   {0, 3, 0}},
                        {{{1, 2, 0}, {1, 5, 0}, {2, 7, 0}},
                         {{1.5, 1, 0}, {1.5, 3, 0}, {2.5, 5, 0}},
                         {{2, 1.5, 0}, {2, 2.5, 0}, {3, 4.5, 0}},
                         {{1.5, 2, 0}, {1.5, 5, 0}, {2.5, 7, 0}},
                         {{2, 1.5, 0}, {2, 3.5, 0}, {3, 5.5, 0}},
                         slope,
                         {{1.5, 1, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
                         slope,
                         slope,
                         {{2, 1.5, 0}, {2, 4.5, 0}, {3, 6.5, 0}},
                         gable,
                         {{1, 1, 0}, {1, 4, 0}, {2, 6, 0}},
                         slope,
                         slope,
                         slope,
                         {{1.5, 1.5, 0}, {1.5, 4.5, 0}, {2.5, 6.5, 0}},
                         slope,
                         {{2, 2, 0}, {2, 5, 0}, {3, 7, 0}},
                         {{2, 2, 0}, {2, 5, 0}, {3, 7, 0}},
                         gable,
                         gable,
                         {{1.5, 1, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
                         gable,
                         gable}};
        }(),
        [&]
        {
            return Fall{"two stepped sides a step apart, walls from 2 to 3 and from 1.5 to 2.5, the second a "
                        "step farther "
                        "out, with a stepped side, a slope, a slope, a slope and a stepped side between them",
                        {{0, -4, 0},  {4, -4, 0},  {4, -3, 0},  {7, -3, 0},  {7, -4, 0},
                         {12, -4, 0}, {12, -1, 0}, {13, -1, 0}, {13, -3, 0}, {15, -3, 0},
                         {15, 2, 0},  {13, 2, 0},  {13, 6, 0},  {8, 6, 0},   {8, 4, 0},
                         {7, 4, 0},   {7, 1, 0},   {4, 1, 0},   {4, 4, 0},   {0, 4, 0}},
                        {{{1.5, 1.5, 0}, {1.5, 4.5, 0}, {2.5, 6.5, 0}},
                         slope,
                         slope,
                         {{1, 1, 0}, {1, 4, 0}, {2, 6, 0}},
                         gable,
                         {{1, 2, 0}, {1, 3, 0}, {2, 5, 0}},
                         {{1.5, 2, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
                         slope,
                         slope,
                         slope,
                         {{1.5, 1.5, 0}, {1.5, 3.5, 0}, {2.5, 5.5, 0}},
                         {{2, 1.5, 0}, {2, 2.5, 0}, {3, 4.5, 0}},
                         slope,
                         {{1.5, 1, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
                         slope,
                         {{1.5, 2, 0}, {1.5, 3, 0}, {2.5, 5, 0}},
                         gable,
                         {{1, 2, 0}, {1, 4, 0}, {2, 6, 0}},
                         {{1, 2, 0}, {1, 5, 0}, {2, 7, 0}},
                         slope}};
        }(),
        [&]
        {
            return Fall{"two stepped sides a step apart, walls from 1 to 4 and from 1.5 to 4.5, the second a "
                        "step farther "
                        "in, with a gable, a slope and a slope between them",
                        {{0, -4, 0},  {4, -4, 0},  {4, -5, 0},  {8, -5, 0}, {8, -3, 0},
                         {11, -3, 0}, {11, -4, 0}, {15, -4, 0}, {15, 0, 0}, {19, 0, 0},
                         {19, 6, 0},  {15, 6, 0},  {15, 3, 0},  {11, 3, 0}, {11, 1, 0},
                         {8, 1, 0},   {8, 5, 0},   {4, 5, 0},   {4, 1, 0},  {0, 1, 0}},
                        {{{2, 1, 0}, {2, 4, 0}, {3, 6, 0}},
                         gable,
                         slope,
                         slope,
                         {{1, 1.5, 0}, {1, 4.5, 0}, {2, 6.5, 0}},
                         {{1.5, 1.5, 0}, {1.5, 4.5, 0}, {2.5, 6.5, 0}},
                         gable,
                         gable,
                         gable,
                         {{1.5, 1.5, 0}, {1.5, 4.5, 0}, {2.5, 6.5, 0}},
                         {{2, 1.5, 0}, {2, 3.5, 0}, {3, 5.5, 0}},
                         {{1.5, 2, 0}, {1.5, 5, 0}, {2.5, 7, 0}},
                         {{1, 1.5, 0}, {1, 4.5, 0}, {2, 6.5, 0}},
                         slope,
                         {{1.5, 2, 0}, {1.5, 5, 0}, {2.5, 7, 0}},
                         {{1.5, 1, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
                         gable,
                         {{1.5, 1, 0}, {1.5, 2, 0}, {2.5, 4, 0}},
                         gable,
                         {{2, 2, 0}, {2, 5, 0}, {3, 7, 0}}}};
        }(),
        [&]
        {
            return Fall{"two stepped sides a step apart, walls from 1 to 4 and from 2 to 4, the second a "
                        "step farther in, "
                        "with a stepped side, a gable and a gable between them",
                        {{0, -4, 0}, {3, -4, 0}, {3, -3, 0},  {6, -3, 0},  {6, -2, 0},
                         {9, -2, 0}, {9, -3, 0}, {13, -3, 0}, {13, -1, 0}, {16, -1, 0},
                         {16, 6, 0}, {13, 6, 0}, {13, 4, 0},  {6, 4, 0},   {6, 5, 0},
                         {5, 5, 0},  {5, 6, 0},  {3, 6, 0},   {3, 2, 0},   {0, 2, 0}},
                        {{{1.5, 1.5, 0}, {1.5, 3.5, 0}, {2.5, 5.5, 0}},
                         slope,
                         slope,
                         {{1, 2, 0}, {1, 3, 0}, {2, 5, 0}},
                         slope,
                         {{1.5, 1, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
                         {{2, 2, 0}, {2, 4, 0}, {3, 6, 0}},
                         slope,
                         {{1, 1.5, 0}, {1, 3.5, 0}, {2, 5.5, 0}},
                         gable,
                         {{2, 1, 0}, {2, 4, 0}, {3, 6, 0}},
                         {{2, 2, 0}, {2, 5, 0}, {3, 7, 0}},
                         gable,
                         gable,
                         {{1, 2, 0}, {1, 4, 0}, {2, 6, 0}},
                         {{1.5, 1, 0}, {1.5, 2, 0}, {2.5, 4, 0}},
                         slope,
                         gable,
                         {{2, 1, 0}, {2, 4, 0}, {3, 6, 0}},
                         gable}};
        }(),
        [&]
        {
            return Fall{"two stepped sides a step apart, walls from 1.5 to 2.5 and from 2 to 4, the second a "
                        "step farther "
                        "in, with a stepped side, a stepped side and a stepped side between them",
                        {{0, -2, 0},
                         {2, -2, 0},
                         {2, -5, 0},
                         {7, -5, 0},
                         {7, 5, 0},
                         {4, 5, 0},
                         {4, 2, 0},
                         {2, 2, 0},
                         {2, 3, 0},
                         {1, 3, 0},
                         {1, 2, 0},
                         {0, 2, 0}},
                        {{{2, 2, 0}, {2, 3, 0}, {3, 5, 0}},
                         {{1, 2, 0}, {1, 4, 0}, {2, 6, 0}},
                         slope,
                         {{1.5, 1.5, 0}, {1.5, 3.5, 0}, {2.5, 5.5, 0}},
                         gable,
                         gable,
                         {{1.5, 2, 0}, {1.5, 3, 0}, {2.5, 5, 0}},
                         {{2, 2, 0}, {2, 5, 0}, {3, 7, 0}},
                         {{2, 1, 0}, {2, 4, 0}, {3, 6, 0}},
                         {{2, 1.5, 0}, {2, 2.5, 0}, {3, 4.5, 0}},
                         {{2, 1, 0}, {2, 2, 0}, {3, 4, 0}},
                         {{1, 1.5, 0}, {1, 4.5, 0}, {2, 6.5, 0}}}};
        }(),
        [&]
        {
            return Fall{"two stepped sides a step apart, walls from 2 to 3 and from 1.5 to 3.5, the second a "
                        "step farther "
                        "out, with a slope, a slope and a slope between them",
                        {{0, -2, 0}, {3, -2, 0},  {3, -4, 0},  {5, -4, 0},  {5, -1, 0},  {6, -1, 0},
                         {6, -4, 0}, {10, -4, 0}, {10, -5, 0}, {14, -5, 0}, {14, -4, 0}, {18, -4, 0},
                         {18, 2, 0}, {14, 2, 0},  {14, 3, 0},  {10, 3, 0},  {10, 6, 0},  {6, 6, 0},
                         {6, 4, 0},  {5, 4, 0},   {5, 6, 0},   {3, 6, 0},   {3, 1, 0},   {0, 1, 0}},
                        {{{1, 1, 0}, {1, 3, 0}, {2, 5, 0}},
                         {{1, 2, 0}, {1, 5, 0}, {2, 7, 0}},
                         {{1, 1.5, 0}, {1, 2.5, 0}, {2, 4.5, 0}},
                         {{2, 1.5, 0}, {2, 4.5, 0}, {3, 6.5, 0}},
                         gable,
                         {{1, 2, 0}, {1, 5, 0}, {2, 7, 0}},
                         {{1, 2, 0}, {1, 4, 0}, {2, 6, 0}},
                         {{2, 1, 0}, {2, 3, 0}, {3, 5, 0}},
                         {{1.5, 1, 0}, {1.5, 3, 0}, {2.5, 5, 0}},
                         slope,
                         {{2, 1.5, 0}, {2, 4.5, 0}, {3, 6.5, 0}},
                         {{2, 2, 0}, {2, 3, 0}, {3, 5, 0}},
                         {{1, 1.5, 0}, {1, 2.5, 0}, {2, 4.5, 0}},
                         slope,
                         {{1, 2, 0}, {1, 3, 0}, {2, 5, 0}},
                         slope,
                         slope,
                         slope,
                         {{2, 1.5, 0}, {2, 3.5, 0}, {3, 5.5, 0}},
                         {{1, 2, 0}, {1, 4, 0}, {2, 6, 0}},
                         {{2, 2, 0}, {2, 3, 0}, {3, 5, 0}},
                         {{1, 1.5, 0}, {1, 4.5, 0}, {2, 6.5, 0}},
                         {{1, 1, 0}, {1, 4, 0}, {2, 6, 0}},
                         slope}};
        }(),
        [&]
        {
            return Fall{"two stepped sides a step apart, walls from 1 to 4 and from 2 to 4, the second a "
                        "step farther in, "
                        "with a stepped side, a slope, a stepped side, a stepped side, a gable, a slope and "
                        "a slope between "
                        "them",
                        {{0, -2, 0},  {4, -2, 0},  {4, -4, 0},  {8, -4, 0},  {8, -5, 0},  {12, -5, 0},
                         {12, -2, 0}, {16, -2, 0}, {16, -5, 0}, {17, -5, 0}, {17, -1, 0}, {18, -1, 0},
                         {18, 6, 0},  {17, 6, 0},  {17, 3, 0},  {16, 3, 0},  {16, 4, 0},  {12, 4, 0},
                         {12, 3, 0},  {8, 3, 0},   {8, 5, 0},   {4, 5, 0},   {4, 2, 0},   {0, 2, 0}},
                        {slope,
                         {{2, 1.5, 0}, {2, 4.5, 0}, {3, 6.5, 0}},
                         {{2, 1, 0}, {2, 2, 0}, {3, 4, 0}},
                         {{1, 2, 0}, {1, 5, 0}, {2, 7, 0}},
                         {{1.5, 1, 0}, {1.5, 2, 0}, {2.5, 4, 0}},
                         {{2, 2, 0}, {2, 3, 0}, {3, 5, 0}},
                         gable,
                         {{2, 2, 0}, {2, 3, 0}, {3, 5, 0}},
                         slope,
                         {{1, 1.5, 0}, {1, 4.5, 0}, {2, 6.5, 0}},
                         slope,
                         {{2, 1.5, 0}, {2, 2.5, 0}, {3, 4.5, 0}},
                         slope,
                         {{2, 2, 0}, {2, 5, 0}, {3, 7, 0}},
                         {{2, 1, 0}, {2, 4, 0}, {3, 6, 0}},
                         {{1, 2, 0}, {1, 3, 0}, {2, 5, 0}},
                         slope,
                         {{1, 2, 0}, {1, 3, 0}, {2, 5, 0}},
                         {{1, 2, 0}, {1, 3, 0}, {2, 5, 0}},
                         gable,
                         slope,
                         slope,
                         {{1, 2, 0}, {1, 4, 0}, {2, 6, 0}},
                         {{2, 1.5, 0}, {2, 4.5, 0}, {3, 6.5, 0}}},
                        CAusmittlung::WarnungFlaecheOffen};
        }(),
        [&]
        {
            return Fall{"two stepped sides a step apart, walls from 1.5 to 3.5 and from 2 to 3, the second a "
                        "step farther "
                        "in, with a stepped side, a gable, a gable, a slope and a slope between them",
                        {{0, 0, 0},
                         {2, 0, 0},
                         {2, -5, 0},
                         {5, -5, 0},
                         {5, 0, 0},
                         {7, 0, 0},
                         {7, -5, 0},
                         {9, -5, 0},
                         {9, -3, 0},
                         {13, -3, 0},
                         {13, 5, 0},
                         {9, 5, 0},
                         {9, 3, 0},
                         {7, 3, 0},
                         {7, 5, 0},
                         {5, 5, 0},
                         {5, 4, 0},
                         {0, 4, 0}},
                        {gable,
                         {{1, 1, 0}, {1, 3, 0}, {2, 5, 0}},
                         {{1, 2, 0}, {1, 4, 0}, {2, 6, 0}},
                         slope,
                         {{2, 1.5, 0}, {2, 3.5, 0}, {3, 5.5, 0}},
                         {{2, 1.5, 0}, {2, 2.5, 0}, {3, 4.5, 0}},
                         {{2, 2, 0}, {2, 4, 0}, {3, 6, 0}},
                         {{1.5, 1, 0}, {1.5, 3, 0}, {2.5, 5, 0}},
                         {{2, 1.5, 0}, {2, 2.5, 0}, {3, 4.5, 0}},
                         gable,
                         {{2, 1.5, 0}, {2, 3.5, 0}, {3, 5.5, 0}},
                         {{1.5, 1, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
                         gable,
                         gable,
                         slope,
                         slope,
                         {{1, 2, 0}, {1, 3, 0}, {2, 5, 0}},
                         gable}};
        }(),
        // Once a closed body with open edges: the corner at (1, 2) had risen in the plane x = 1 over the
        // lower slope of side (1, 0)-(3, 0) and up its step wall, to z = 2, when a step back met it at
        // (1, 0.8, 0.4) on that slope.
        [&]
        {
            return Fall{"a step back to an event on the line of a corner below a step wall it rose up: the "
                        "corner goes back "
                        "down the wall and the slope",
                        {{0, -4, 0},
                         {1, -4, 0},
                         {1, 0, 0},
                         {3, 0, 0},
                         {3, -5, 0},
                         {7, -5, 0},
                         {7, -3, 0},
                         {9, -3, 0},
                         {9, -5, 0},
                         {11, -5, 0},
                         {11, 1, 0},
                         {7, 1, 0},
                         {7, 3, 0},
                         {3, 3, 0},
                         {3, 1, 0},
                         {1, 1, 0},
                         {1, 5, 0},
                         {0, 5, 0}},
                        {slope,
                         gable,
                         {{2, 1, 0}, {2, 2, 0}, {3, 4, 0}},
                         {{1, 1, 0}, {1, 4, 0}, {2, 6, 0}},
                         {{1.5, 2, 0}, {1.5, 5, 0}, {2.5, 7, 0}},
                         gable,
                         {{1, 2, 0}, {1, 3, 0}, {2, 5, 0}},
                         slope,
                         gable,
                         slope,
                         {{1.5, 1, 0}, {1.5, 3, 0}, {2.5, 5, 0}},
                         slope,
                         slope,
                         {{1.5, 1, 0}, {1.5, 3, 0}, {2.5, 5, 0}},
                         {{1, 2, 0}, {1, 4, 0}, {2, 6, 0}},
                         slope,
                         slope,
                         gable}};
        }(),
        // Once refused: the straight-up lines at the notch's inner corners (8, 1) and (7, 1) run into
        // the faces of sloped sides beyond the walls with steps, and nothing split the ring there.
        [&]
        {
            return Fall{"a notch of three gables in a ring with walls with steps: the lines up its inner "
                        "corners split the "
                        "ring",
                        {{0, -2, 0}, {2, -2, 0}, {2, -1, 0}, {4, -1, 0}, {4, 0, 0}, {7, 0, 0}, {7, -1, 0},
                         {9, -1, 0}, {9, 5, 0},  {8, 5, 0},  {8, 1, 0},  {7, 1, 0}, {7, 3, 0}, {6, 3, 0},
                         {6, 5, 0},  {4, 5, 0},  {4, 4, 0},  {2, 4, 0},  {2, 3, 0}, {0, 3, 0}},
                        {{{2, 2, 0}, {2, 3, 0}, {3, 5, 0}},
                         {{1.5, 2, 0}, {1.5, 5, 0}, {2.5, 7, 0}},
                         {{1, 1, 0}, {1, 4, 0}, {2, 6, 0}},
                         gable,
                         {{2, 2, 0}, {2, 3, 0}, {3, 5, 0}},
                         gable,
                         slope,
                         gable,
                         {{1, 2, 0}, {1, 3, 0}, {2, 5, 0}},
                         gable,
                         gable,
                         gable,
                         {{1.5, 2, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
                         {{1.5, 2, 0}, {1.5, 5, 0}, {2.5, 7, 0}},
                         {{1.5, 1.5, 0}, {1.5, 3.5, 0}, {2.5, 5.5, 0}},
                         {{1.5, 1, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
                         slope,
                         slope,
                         {{1, 1.5, 0}, {1, 3.5, 0}, {2, 5.5, 0}},
                         {{2, 1.5, 0}, {2, 4.5, 0}, {3, 6.5, 0}}}};
        }(),
        [&]
        {
            return Fall{"a long plan of wall-stepped bays and notches: the level lines in its step walls "
                        "start at the "
                        "corners that rise to them",
                        {{0, -5, 0},  {4, -5, 0},  {4, 0, 0},   {10, 0, 0},  {10, -5, 0}, {13, -5, 0},
                         {13, -1, 0}, {17, -1, 0}, {17, -4, 0}, {20, -4, 0}, {20, 2, 0},  {17, 2, 0},
                         {17, 4, 0},  {13, 4, 0},  {13, 5, 0},  {10, 5, 0},  {10, 6, 0},  {7, 6, 0},
                         {7, 5, 0},   {4, 5, 0},   {4, 3, 0},   {0, 3, 0}},
                        {{{2, 1.5, 0}, {2, 4.5, 0}, {3, 6.5, 0}},
                         {{1, 2, 0}, {1, 5, 0}, {2, 7, 0}},
                         {{2, 1, 0}, {2, 4, 0}, {3, 6, 0}},
                         {{2, 2, 0}, {2, 3, 0}, {3, 5, 0}},
                         {{2, 1, 0}, {2, 4, 0}, {3, 6, 0}},
                         {{2, 1.5, 0}, {2, 4.5, 0}, {3, 6.5, 0}},
                         slope,
                         {{2, 1.5, 0}, {2, 2.5, 0}, {3, 4.5, 0}},
                         slope,
                         {{2, 1, 0}, {2, 2, 0}, {3, 4, 0}},
                         gable,
                         {{1, 2, 0}, {1, 5, 0}, {2, 7, 0}},
                         {{1.5, 1, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
                         slope,
                         {{2, 2, 0}, {2, 4, 0}, {3, 6, 0}},
                         {{1.5, 1.5, 0}, {1.5, 4.5, 0}, {2.5, 6.5, 0}},
                         {{2, 1, 0}, {2, 4, 0}, {3, 6, 0}},
                         {{1, 2, 0}, {1, 3, 0}, {2, 5, 0}},
                         {{2, 2, 0}, {2, 3, 0}, {3, 5, 0}},
                         {{1, 1, 0}, {1, 2, 0}, {2, 4, 0}},
                         {{2, 2, 0}, {2, 3, 0}, {3, 5, 0}},
                         {{2, 1, 0}, {2, 4, 0}, {3, 6, 0}}}};
        }(),
        // Once refused in the closed mode: the boundary round the wall went up the edge beside the
        // slope, back down it, and on past its start along the wall's foot.
        [&]
        {
            return Fall{"a step wall whose plane the slope of the next side reaches at the wall's top: the "
                        "walk round the "
                        "wall that comes back to its start over the edge it began with closes there",
                        {{0, -4, 0},  {2, -4, 0},  {2, -5, 0},  {6, -5, 0},  {6, -3, 0},  {10, -3, 0},
                         {10, -4, 0}, {11, -4, 0}, {11, -1, 0}, {12, -1, 0}, {12, -2, 0}, {16, -2, 0},
                         {16, 6, 0},  {12, 6, 0},  {12, 2, 0},  {11, 2, 0},  {11, 6, 0},  {10, 6, 0},
                         {10, 5, 0},  {6, 5, 0},   {6, 6, 0},   {2, 6, 0},   {2, 2, 0},   {0, 2, 0}},
                        {slope,
                         {{1, 1.5, 0}, {1, 3.5, 0}, {2, 5.5, 0}},
                         gable,
                         slope,
                         slope,
                         {{1.5, 1.5, 0}, {1.5, 3.5, 0}, {2.5, 5.5, 0}},
                         {{1.5, 2, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
                         {{1.5, 1.5, 0}, {1.5, 4.5, 0}, {2.5, 6.5, 0}},
                         {{1.5, 1.5, 0}, {1.5, 2.5, 0}, {2.5, 4.5, 0}},
                         slope,
                         slope,
                         gable,
                         slope,
                         slope,
                         {{2, 1, 0}, {2, 4, 0}, {3, 6, 0}},
                         gable,
                         {{1.5, 1, 0}, {1.5, 3, 0}, {2.5, 5, 0}},
                         {{1.5, 2, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
                         gable,
                         {{1, 1.5, 0}, {1, 2.5, 0}, {2, 4.5, 0}},
                         gable,
                         slope,
                         {{1, 1, 0}, {1, 3, 0}, {2, 5, 0}},
                         {{2, 1, 0}, {2, 3, 0}, {3, 5, 0}}}};
        }(),
        // Once refused in the closed mode: the boundary in the wall ran along the wall's foot and
        // back over it, and the face kept the piece there as an open edge.
        [&]
        {
            return Fall{"step walls of three sides facing one way in one plane: the pieces of the boundary "
                        "round them that "
                        "run back over each other along the walls' foot bound nothing",
                        {{0, 0, 0},  {3, 0, 0},   {3, -1, 0}, {5, -1, 0}, {5, -2, 0},  {7, -2, 0},
                         {7, -1, 0}, {10, -1, 0}, {10, 0, 0}, {14, 0, 0}, {14, -5, 0}, {16, -5, 0},
                         {16, 1, 0}, {14, 1, 0},  {14, 5, 0}, {10, 5, 0}, {10, 2, 0},  {7, 2, 0},
                         {7, 5, 0},  {5, 5, 0},   {5, 6, 0},  {3, 6, 0},  {3, 4, 0},   {0, 4, 0}},
                        {{{1, 2, 0}, {1, 5, 0}, {2, 7, 0}},
                         {{1, 1, 0}, {1, 3, 0}, {2, 5, 0}},
                         {{2, 2, 0}, {2, 5, 0}, {3, 7, 0}},
                         gable,
                         {{2, 1, 0}, {2, 2, 0}, {3, 4, 0}},
                         gable,
                         gable,
                         slope,
                         {{1, 2, 0}, {1, 4, 0}, {2, 6, 0}},
                         slope,
                         slope,
                         {{1, 1, 0}, {1, 4, 0}, {2, 6, 0}},
                         gable,
                         {{2, 2, 0}, {2, 4, 0}, {3, 6, 0}},
                         gable,
                         {{1.5, 1, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
                         {{1.5, 2, 0}, {1.5, 5, 0}, {2.5, 7, 0}},
                         slope,
                         gable,
                         gable,
                         {{2, 1, 0}, {2, 4, 0}, {3, 6, 0}},
                         {{1.5, 1, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
                         {{1.5, 1.5, 0}, {1.5, 3.5, 0}, {2.5, 5.5, 0}},
                         gable},
                        CAusmittlung::WarnungFlaecheOffen};
        }(),
        [&]
        {
            return Fall{"wall steps, a valley that runs into the face of a side in line with its own: the "
                        "corner the split "
                        "leaves rises from the split point, not from the two sides' eaves",
                        {{0, -2, 0},
                         {1, -2, 0},
                         {1, -1, 0},
                         {3, -1, 0},
                         {3, -3, 0},
                         {5, -3, 0},
                         {5, -1, 0},
                         {7, -1, 0},
                         {7, 4, 0},
                         {5, 4, 0},
                         {5, 3, 0},
                         {3, 3, 0},
                         {3, 1, 0},
                         {2, 1, 0},
                         {2, 5, 0},
                         {1, 5, 0},
                         {1, 1, 0},
                         {0, 1, 0}},
                        {slope,
                         gable,
                         slope,
                         {{2, 1.5, 0}, {2, 3.5, 0}, {3, 5.5, 0}},
                         {{2, 2, 0}, {2, 3, 0}, {3, 5, 0}},
                         {{1.5, 1, 0}, {1.5, 2, 0}, {2.5, 4, 0}},
                         gable,
                         {{1.5, 1, 0}, {1.5, 3, 0}, {2.5, 5, 0}},
                         slope,
                         gable,
                         slope,
                         slope,
                         {{2, 2, 0}, {2, 5, 0}, {3, 7, 0}},
                         {{1.5, 2, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
                         {{1.5, 1.5, 0}, {1.5, 4.5, 0}, {2.5, 6.5, 0}},
                         {{1, 1, 0}, {1, 2, 0}, {2, 4, 0}},
                         {{1.5, 2, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
                         {{1.5, 2, 0}, {1.5, 4, 0}, {2.5, 6, 0}}}};
        }(),
        [&]
        {
            return Fall{"wall steps, a second valley that runs into the face of a side in line with its own, "
                        "the corner "
                        "rising on from the split point",
                        {{0, -3, 0},  {3, -3, 0},  {3, -4, 0},  {7, -4, 0},  {7, -3, 0}, {11, -3, 0},
                         {11, -4, 0}, {17, -4, 0}, {17, -2, 0}, {21, -2, 0}, {21, 5, 0}, {17, 5, 0},
                         {17, 2, 0},  {15, 2, 0},  {15, 5, 0},  {11, 5, 0},  {11, 3, 0}, {7, 3, 0},
                         {7, 6, 0},   {3, 6, 0},   {3, 4, 0},   {0, 4, 0}},
                        {{{1.5, 1.5, 0}, {1.5, 2.5, 0}, {2.5, 4.5, 0}},
                         gable,
                         slope,
                         {{1.5, 1, 0}, {1.5, 3, 0}, {2.5, 5, 0}},
                         gable,
                         {{1.5, 1.5, 0}, {1.5, 2.5, 0}, {2.5, 4.5, 0}},
                         {{2, 1.5, 0}, {2, 3.5, 0}, {3, 5.5, 0}},
                         gable,
                         gable,
                         gable,
                         slope,
                         {{1, 1.5, 0}, {1, 4.5, 0}, {2, 6.5, 0}},
                         gable,
                         {{1, 1, 0}, {1, 4, 0}, {2, 6, 0}},
                         {{1.5, 1.5, 0}, {1.5, 3.5, 0}, {2.5, 5.5, 0}},
                         {{1, 1, 0}, {1, 2, 0}, {2, 4, 0}},
                         gable,
                         slope,
                         slope,
                         slope,
                         slope,
                         slope}};
        }(),
        [&]
        {
            return Fall{"wall steps, two valleys whose lines meet below both their corners: no step back to "
                        "that meeting",
                        {{0, -3, 0},  {5, -3, 0},  {5, 0, 0},   {9, 0, 0},   {9, -1, 0}, {12, -1, 0},
                         {12, -4, 0}, {13, -4, 0}, {13, -3, 0}, {15, -3, 0}, {15, 6, 0}, {13, 6, 0},
                         {13, 5, 0},  {12, 5, 0},  {12, 3, 0},  {9, 3, 0},   {9, 1, 0},  {5, 1, 0},
                         {5, 5, 0},   {3, 5, 0},   {3, 4, 0},   {0, 4, 0}},
                        {{{2, 2, 0}, {2, 3, 0}, {3, 5, 0}},
                         {{1, 1.5, 0}, {1, 2.5, 0}, {2, 4.5, 0}},
                         {{1, 1.5, 0}, {1, 3.5, 0}, {2, 5.5, 0}},
                         {{1, 2, 0}, {1, 3, 0}, {2, 5, 0}},
                         slope,
                         {{1, 2, 0}, {1, 4, 0}, {2, 6, 0}},
                         slope,
                         gable,
                         slope,
                         {{1.5, 1.5, 0}, {1.5, 4.5, 0}, {2.5, 6.5, 0}},
                         slope,
                         gable,
                         {{2, 1.5, 0}, {2, 2.5, 0}, {3, 4.5, 0}},
                         {{1.5, 1, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
                         slope,
                         slope,
                         {{2, 2, 0}, {2, 5, 0}, {3, 7, 0}},
                         gable,
                         {{1, 1, 0}, {1, 4, 0}, {2, 6, 0}},
                         {{2, 1.5, 0}, {2, 4.5, 0}, {3, 6.5, 0}},
                         gable,
                         slope}};
        }(),
        [&]
        {
            return Fall{"wall steps, the lines of two raised corners meet below both of them: the faces "
                        "closed above are "
                        "not opened again for it",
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
                         gable}};
        }(),
        [&]
        {
            return Fall{"wall steps, two corners that arose high in a bay, their lines meeting only below "
                        "both of them",
                        {{0, -5, 0},
                         {4, -5, 0},
                         {4, -2, 0},
                         {5, -2, 0},
                         {5, -1, 0},
                         {7, -1, 0},
                         {7, -2, 0},
                         {10, -2, 0},
                         {10, 5, 0},
                         {6, 5, 0},
                         {6, 2, 0},
                         {5, 2, 0},
                         {5, 3, 0},
                         {4, 3, 0},
                         {4, 1, 0},
                         {0, 1, 0}},
                        {{{1.5, 2, 0}, {1.5, 5, 0}, {2.5, 7, 0}},
                         {{1, 1.5, 0}, {1, 4.5, 0}, {2, 6.5, 0}},
                         {{1, 1, 0}, {1, 2, 0}, {2, 4, 0}},
                         {{1.5, 1, 0}, {1.5, 2, 0}, {2.5, 4, 0}},
                         {{2, 1, 0}, {2, 3, 0}, {3, 5, 0}},
                         {{1.5, 1.5, 0}, {1.5, 3.5, 0}, {2.5, 5.5, 0}},
                         gable,
                         {{2, 2, 0}, {2, 3, 0}, {3, 5, 0}},
                         gable,
                         gable,
                         gable,
                         {{1.5, 1.5, 0}, {1.5, 4.5, 0}, {2.5, 6.5, 0}},
                         slope,
                         {{2, 1, 0}, {2, 2, 0}, {3, 4, 0}},
                         {{2, 1, 0}, {2, 4, 0}, {3, 6, 0}},
                         slope}};
        }(),
        // Once refused: the lines of the corners (7, 2) and (7, 1), raised beside a notch of gables,
        // share their foot at (6, 3). The higher one rises along the wall of the side (2, 3)-(0, 3)
        // from its own point and meets the other's at the top of the step wall at x = 8, height 2;
        // the meeting was looked for on the segment below that point and missed.
        [&]
        {
            return Fall{"wall steps, a notch of gables beside a side with a step wall: two raised corners on "
                        "one foot "
                        "meet on the segment rising from the higher one",
                        {{0, -2, 0}, {2, -2, 0},  {2, 0, 0},   {6, 0, 0},   {6, -5, 0},  {7, -5, 0},
                         {7, -3, 0}, {11, -3, 0}, {11, -5, 0}, {15, -5, 0}, {15, -4, 0}, {18, -4, 0},
                         {18, 5, 0}, {15, 5, 0},  {15, 2, 0},  {11, 2, 0},  {11, 3, 0},  {6, 3, 0},
                         {6, 2, 0},  {2, 2, 0},   {2, 3, 0},   {0, 3, 0}},
                        {gable,
                         gable,
                         {{2, 2, 0}, {2, 4, 0}, {3, 6, 0}},
                         slope,
                         gable,
                         slope,
                         {{2, 1.5, 0}, {2, 2.5, 0}, {3, 4.5, 0}},
                         {{1, 1.5, 0}, {1, 3.5, 0}, {2, 5.5, 0}},
                         {{1.5, 1.5, 0}, {1.5, 3.5, 0}, {2.5, 5.5, 0}},
                         gable,
                         gable,
                         slope,
                         {{2, 1, 0}, {2, 3, 0}, {3, 5, 0}},
                         slope,
                         slope,
                         gable,
                         gable,
                         {{2, 1, 0}, {2, 2, 0}, {3, 4, 0}},
                         gable,
                         gable,
                         {{2, 1, 0}, {2, 4, 0}, {3, 6, 0}},
                         {{2, 2, 0}, {2, 4, 0}, {3, 6, 0}}}};
        }(),
        // Once refused: the line of the eaves corner (5, -2) and that of the corner of the sides
        // (5, -2)-(5, -3) and (8, -2)-(10, -2), whose eaves lie on one line, share their foot. They
        // meet at (7, -0.5, 2) and rise together straight up between walls; above that the side's
        // wall would lie the wrong way round between them, and its upper slope lay over the others.
        [&]
        {
            return Fall{
                "wall steps, two sides on one eaves line either side of a wing: the wing's inner side closes "
                "where its corners' lines rise together up its wall",
                {{0, -4, 0},
                 {4, -4, 0},
                 {4, -2, 0},
                 {5, -2, 0},
                 {5, -3, 0},
                 {8, -3, 0},
                 {8, -2, 0},
                 {10, -2, 0},
                 {10, 4, 0},
                 {8, 4, 0},
                 {8, 5, 0},
                 {4, 5, 0},
                 {4, 1, 0},
                 {0, 1, 0}},
                {gable,
                 slope,
                 {{1.5, 1, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
                 {{2, 1.5, 0}, {2, 4.5, 0}, {3, 6.5, 0}},
                 gable,
                 {{1.5, 1.5, 0}, {1.5, 4.5, 0}, {2.5, 6.5, 0}},
                 {{1.5, 2, 0}, {1.5, 3, 0}, {2.5, 5, 0}},
                 {{1.5, 1, 0}, {1.5, 3, 0}, {2.5, 5, 0}},
                 {{1.5, 2, 0}, {1.5, 5, 0}, {2.5, 7, 0}},
                 gable,
                 slope,
                 {{2, 2, 0}, {2, 3, 0}, {3, 5, 0}},
                 slope,
                 gable}};
        }(),
        // Once refused: the corners (6.5, 0) and (7, 0), both at height 1.5, share their lines' foot at
        // (5, -2); the lines meet at (7, 0, 2), beside the one taken as the higher on the segment
        // rising from it, and that meeting was looked for on the segment below.
        [&]
        {
            return Fall{"wall steps, two corners at one height on one foot meet on the segment rising from "
                        "one of them",
                        {{0, -2, 0}, {3, -2, 0}, {3, -1, 0},  {5, -1, 0},  {5, -3, 0},  {8, -3, 0},
                         {8, 0, 0},  {12, 0, 0}, {12, -1, 0}, {14, -1, 0}, {14, -3, 0}, {18, -3, 0},
                         {18, 2, 0}, {14, 2, 0}, {14, 3, 0},  {12, 3, 0},  {12, 5, 0},  {5, 5, 0},
                         {5, 1, 0},  {3, 1, 0},  {3, 4, 0},   {0, 4, 0}},
                        {{{2, 1.5, 0}, {2, 2.5, 0}, {3, 4.5, 0}},
                         {{1.5, 2, 0}, {1.5, 5, 0}, {2.5, 7, 0}},
                         gable,
                         {{2, 1.5, 0}, {2, 3.5, 0}, {3, 5.5, 0}},
                         {{1.5, 2, 0}, {1.5, 3, 0}, {2.5, 5, 0}},
                         gable,
                         slope,
                         gable,
                         gable,
                         {{2, 1, 0}, {2, 2, 0}, {3, 4, 0}},
                         gable,
                         {{1.5, 2, 0}, {1.5, 3, 0}, {2.5, 5, 0}},
                         {{2, 1, 0}, {2, 3, 0}, {3, 5, 0}},
                         gable,
                         {{1.5, 1.5, 0}, {1.5, 2.5, 0}, {2.5, 4.5, 0}},
                         {{2, 2, 0}, {2, 4, 0}, {3, 6, 0}},
                         slope,
                         slope,
                         slope,
                         {{1.5, 1.5, 0}, {1.5, 4.5, 0}, {2.5, 6.5, 0}},
                         {{2, 1, 0}, {2, 4, 0}, {3, 6, 0}},
                         gable}};
        }(),
        // The lines of the corners beside the gables x = 2 and x = 6 rise in the gables' walls and run
        // into the step wall y = 2 of the side y = 4, above its lower slope: the face of the side y = 0
        // ends there.
        [&]
        {
            return Fall{"lines rising in the walls of two gables that run into a step wall above its foot",
                        {{0, -5, 0}, {2, -5, 0},  {2, -1, 0},  {5, -1, 0},  {5, 0, 0},   {6, 0, 0},
                         {6, -1, 0}, {10, -1, 0}, {10, -3, 0}, {12, -3, 0}, {12, -1, 0}, {13, -1, 0},
                         {13, 5, 0}, {10, 5, 0},  {10, 6, 0},  {6, 6, 0},   {6, 4, 0},   {5, 4, 0},
                         {5, 3, 0},  {2, 3, 0},   {2, 1, 0},   {0, 1, 0}},
                        {{{1, 1, 0}, {1, 2, 0}, {2, 4, 0}},
                         gable,
                         {{2, 1, 0}, {2, 3, 0}, {3, 5, 0}},
                         {{1.5, 1.5, 0}, {1.5, 3.5, 0}, {2.5, 5.5, 0}},
                         slope,
                         gable,
                         gable,
                         slope,
                         {{2, 2, 0}, {2, 5, 0}, {3, 7, 0}},
                         {{2, 1, 0}, {2, 3, 0}, {3, 5, 0}},
                         {{2, 1, 0}, {2, 3, 0}, {3, 5, 0}},
                         {{1, 1.5, 0}, {1, 3.5, 0}, {2, 5.5, 0}},
                         slope,
                         slope,
                         {{1, 1.5, 0}, {1, 3.5, 0}, {2, 5.5, 0}},
                         slope,
                         {{2, 1.5, 0}, {2, 3.5, 0}, {3, 5.5, 0}},
                         {{2, 1, 0}, {2, 4, 0}, {3, 6, 0}},
                         gable,
                         gable,
                         {{1.5, 1, 0}, {1.5, 2, 0}, {2.5, 4, 0}},
                         slope}};
        }(),
        // The corners beside the gables x = 4 run in the gables' plane and meet at (4, 8/7, 4/7), on the
        // line of each other's face's near corner: no split took that meeting.
        [&]
        {
            return Fall{"wall steps, gables on one line facing opposite ways on either side of a neck, whose "
                        "corners' lines "
                        "meet in that line's plane",
                        {{0, -2, 0},
                         {4, -2, 0},
                         {4, 0, 0},
                         {8, 0, 0},
                         {8, -3, 0},
                         {9, -3, 0},
                         {9, -1, 0},
                         {11, -1, 0},
                         {11, 3, 0},
                         {4, 3, 0},
                         {4, 2, 0},
                         {0, 2, 0}},
                        {gable,
                         gable,
                         {{2, 1, 0}, {2, 3, 0}, {3, 5, 0}},
                         gable,
                         slope,
                         slope,
                         gable,
                         gable,
                         {{1.5, 1.5, 0}, {1.5, 3.5, 0}, {2.5, 5.5, 0}},
                         gable,
                         {{1.5, 1, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
                         slope}};
        }(),
        // The line beside the gable x = 8, y < -3, meets the line beside the gable x = 8, y > 1, at height 2
        // on the step wall y = -1 of the side y = 1, at that face's near corner.
        [&]
        {
            return Fall{"wall steps, gables on one line facing opposite ways on either side of a neck, the "
                        "line beside one "
                        "meeting the other's at the step wall of its side",
                        {{0, -3, 0}, {3, -3, 0}, {3, -5, 0}, {4, -5, 0},  {4, -4, 0}, {8, -4, 0},
                         {8, -3, 0}, {9, -3, 0}, {9, -5, 0}, {14, -5, 0}, {14, 3, 0}, {12, 3, 0},
                         {12, 2, 0}, {9, 2, 0},  {9, 4, 0},  {8, 4, 0},   {8, 1, 0},  {4, 1, 0},
                         {4, 5, 0},  {3, 5, 0},  {3, 4, 0},  {0, 4, 0}},
                        {{{2, 2, 0}, {2, 5, 0}, {3, 7, 0}},
                         slope,
                         {{1.5, 1.5, 0}, {1.5, 2.5, 0}, {2.5, 4.5, 0}},
                         slope,
                         gable,
                         gable,
                         slope,
                         {{1.5, 1, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
                         {{1.5, 2, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
                         {{1, 1.5, 0}, {1, 3.5, 0}, {2, 5.5, 0}},
                         slope,
                         {{1, 1, 0}, {1, 3, 0}, {2, 5, 0}},
                         {{1, 1.5, 0}, {1, 2.5, 0}, {2, 4.5, 0}},
                         slope,
                         {{1.5, 2, 0}, {1.5, 3, 0}, {2.5, 5, 0}},
                         gable,
                         {{2, 1.5, 0}, {2, 4.5, 0}, {3, 6.5, 0}},
                         slope,
                         {{1.5, 1.5, 0}, {1.5, 4.5, 0}, {2.5, 6.5, 0}},
                         {{1.5, 1, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
                         gable,
                         {{2, 1, 0}, {2, 3, 0}, {3, 5, 0}}}};
        }(),
        // Once refused: the sides y = -2 and y = -1 have their step walls in y = 0, up to heights 2 and
        // 3. The corner between them goes at height 1, and the lower slope of the side y = 2 closes the
        // first side's stretch at 1.5, before its wall ends: the side with the higher wall stays, and
        // its stretch no longer takes the upper slope of the other.
        [&]
        {
            return Fall{"step walls of two sides in one plane facing the same way, the lower one's stretch "
                        "closed first",
                        {{0, -3, 0},
                         {4, -3, 0},
                         {4, -4, 0},
                         {5, -4, 0},
                         {5, -2, 0},
                         {7, -2, 0},
                         {7, -1, 0},
                         {12, -1, 0},
                         {12, 4, 0},
                         {9, 4, 0},
                         {9, 5, 0},
                         {7, 5, 0},
                         {7, 3, 0},
                         {5, 3, 0},
                         {5, 2, 0},
                         {4, 2, 0},
                         {4, 6, 0},
                         {0, 6, 0}},
                        {{{1.5, 2, 0}, {1.5, 3, 0}, {2.5, 5, 0}},
                         slope,
                         {{2, 1, 0}, {2, 4, 0}, {3, 6, 0}},
                         slope,
                         {{2, 1, 0}, {2, 2, 0}, {3, 4, 0}},
                         {{1, 2, 0}, {1, 5, 0}, {2, 7, 0}},
                         {{1, 1, 0}, {1, 3, 0}, {2, 5, 0}},
                         {{2, 1.5, 0}, {2, 2.5, 0}, {3, 4.5, 0}},
                         slope,
                         slope,
                         {{1, 2, 0}, {1, 3, 0}, {2, 5, 0}},
                         {{2, 1.5, 0}, {2, 3.5, 0}, {3, 5.5, 0}},
                         {{2, 1.5, 0}, {2, 3.5, 0}, {3, 5.5, 0}},
                         {{2, 2, 0}, {2, 4, 0}, {3, 6, 0}},
                         {{2, 1.5, 0}, {2, 4.5, 0}, {3, 6.5, 0}},
                         {{1.5, 1, 0}, {1.5, 2, 0}, {2.5, 4, 0}},
                         gable,
                         {{2, 2, 0}, {2, 4, 0}, {3, 6, 0}}}};
        }(),
        // Once refused: the hip of the corner (10, 4) runs into the step wall y = 1.5 of the side
        // (6, 0)-(10, 0) at height 2.5, between the wall's foot at 1 and its top at 3; it ran on over
        // that side's lower slope.
        [&]
        {
            return Fall{"a hip that runs into the step wall of a side beyond it, between the wall's foot and "
                        "its top: its "
                        "faces end at the wall",
                        {{0, -4, 0}, {4, -4, 0}, {4, -1, 0},  {5, -1, 0},  {5, -5, 0},  {6, -5, 0},
                         {6, 0, 0},  {10, 0, 0}, {10, -1, 0}, {13, -1, 0}, {13, -3, 0}, {14, -3, 0},
                         {14, 3, 0}, {10, 3, 0}, {10, 4, 0},  {6, 4, 0},   {6, 5, 0},   {5, 5, 0},
                         {5, 2, 0},  {4, 2, 0},  {4, 1, 0},   {0, 1, 0}},
                        {{{2, 1.5, 0}, {2, 2.5, 0}, {3, 4.5, 0}},
                         {{1.5, 1, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
                         {{1, 2, 0}, {1, 5, 0}, {2, 7, 0}},
                         {{1.5, 1, 0}, {1.5, 2, 0}, {2.5, 4, 0}},
                         slope,
                         gable,
                         {{1.5, 1, 0}, {1.5, 3, 0}, {2.5, 5, 0}},
                         {{2, 2, 0}, {2, 3, 0}, {3, 5, 0}},
                         {{1, 1.5, 0}, {1, 4.5, 0}, {2, 6.5, 0}},
                         {{1, 2, 0}, {1, 5, 0}, {2, 7, 0}},
                         slope,
                         gable,
                         {{1.5, 1, 0}, {1.5, 2, 0}, {2.5, 4, 0}},
                         slope,
                         slope,
                         {{1.5, 1.5, 0}, {1.5, 4.5, 0}, {2.5, 6.5, 0}},
                         {{1, 1.5, 0}, {1, 2.5, 0}, {2, 4.5, 0}},
                         {{1.5, 1.5, 0}, {1.5, 2.5, 0}, {2.5, 4.5, 0}},
                         gable,
                         {{1.5, 2, 0}, {1.5, 3, 0}, {2.5, 5, 0}},
                         slope,
                         {{1, 2, 0}, {1, 4, 0}, {2, 6, 0}}}};
        }(),
        // The wing x = 6 to 8 north of y = 4 is closed by its gables: the line of the corner between
        // its side x = 6 and the side y = 3 runs down to (7.5, 2, 2), straight down the corner of their
        // step walls at the end. The hip of the corner (6, 4) comes up the lower slope of the side
        // x = 6 to that foot and goes on up its step wall: the two lines only pass each other there.
        [&]
        {
            return Fall{"a hip that comes up a step wall past the foot of its corner with the step wall of "
                        "the next side",
                        {{0, -1, 0},  {4, -1, 0}, {4, -3, 0}, {6, -3, 0}, {6, -2, 0}, {8, -2, 0}, {8, -5, 0},
                         {10, -5, 0}, {10, 0, 0}, {13, 0, 0}, {13, 6, 0}, {10, 6, 0}, {10, 3, 0}, {8, 3, 0},
                         {8, 6, 0},   {6, 6, 0},  {6, 4, 0},  {4, 4, 0},  {4, 3, 0},  {0, 3, 0}},
                        {slope,
                         gable,
                         gable,
                         gable,
                         {{1.5, 1.5, 0}, {1.5, 3.5, 0}, {2.5, 5.5, 0}},
                         {{1, 2, 0}, {1, 5, 0}, {2, 7, 0}},
                         gable,
                         {{1.5, 2, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
                         gable,
                         gable,
                         {{1.5, 1.5, 0}, {1.5, 4.5, 0}, {2.5, 6.5, 0}},
                         {{2, 2, 0}, {2, 5, 0}, {3, 7, 0}},
                         {{1, 1.5, 0}, {1, 2.5, 0}, {2, 4.5, 0}},
                         gable,
                         gable,
                         {{1.5, 2, 0}, {1.5, 5, 0}, {2.5, 7, 0}},
                         slope,
                         {{1.5, 1.5, 0}, {1.5, 2.5, 0}, {2.5, 4.5, 0}},
                         gable,
                         {{1.5, 1.5, 0}, {1.5, 2.5, 0}, {2.5, 4.5, 0}}}};
        }(),
        // The line of the corner (7, 0) rises in the wall of the gable x = 7 past the top of the
        // step wall y = 2 of the side y = 4 at (7, 2, 3), where the line of the corner above comes
        // straight up the corner of those two walls: the two lines only pass each other there. The
        // plane builder still warns of a stray edge on this plan, as it did before.
        [&]
        {
            return Fall{
                "a line up a gable's wall that passes the top of the step wall of a side beyond the gable",
                {{0, -5, 0},  {3, -5, 0},  {3, -3, 0},  {7, -3, 0}, {7, 0, 0},  {9, 0, 0},  {9, -5, 0},
                 {13, -5, 0}, {13, -2, 0}, {17, -2, 0}, {17, 3, 0}, {13, 3, 0}, {13, 4, 0}, {9, 4, 0},
                 {9, 6, 0},   {6, 6, 0},   {6, 2, 0},   {3, 2, 0},  {3, 3, 0},  {0, 3, 0}},
                {{{1.5, 2, 0}, {1.5, 5, 0}, {2.5, 7, 0}},
                 {{2, 1.5, 0}, {2, 4.5, 0}, {3, 6.5, 0}},
                 gable,
                 gable,
                 {{1.5, 1, 0}, {1.5, 2, 0}, {2.5, 4, 0}},
                 gable,
                 {{1, 1.5, 0}, {1, 4.5, 0}, {2, 6.5, 0}},
                 gable,
                 slope,
                 gable,
                 slope,
                 gable,
                 {{2, 1, 0}, {2, 3, 0}, {3, 5, 0}},
                 {{1, 2, 0}, {1, 3, 0}, {2, 5, 0}},
                 {{2, 2, 0}, {2, 5, 0}, {3, 7, 0}},
                 gable,
                 gable,
                 gable,
                 {{1, 2, 0}, {1, 4, 0}, {2, 6, 0}},
                 slope},
                CAusmittlung::WarnungFlaecheOffen};
        }(),
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.pszName);
        for (const int nModus : {CPlaneBuilder::Offen, CPlaneBuilder::Geschlossen})
        {
            CAusmittlung ausmittlung(nullptr, FALSE, FALSE);
            std::vector<CRefPointer<CKennungsObject>> seiten;
            ASSERT_TRUE(AddKurvenGrundriss(ausmittlung, fall.ecken, fall.kurven, seiten));
            ASSERT_EQ(ausmittlung.Berechne(1, nullptr), 1) << ausmittlung.GetFehlerCode();
            CSimplePlaneMultiPlane koerper;
            CPlaneBuilder(ausmittlung).Baue(&koerper, nModus);
            const int nCode = ausmittlung.GetFehlerCode();
            EXPECT_TRUE(nCode == 0 || nCode == fall.nWarnung) << nCode;
            const BOOL bGeschlossen = nModus == CPlaneBuilder::Geschlossen;
            EXPECT_TRUE(DeckenGrundriss(koerper, fall.ecken, bGeschlossen));
            EXPECT_TRUE(!bGeschlossen || koerper.IsGeschlossen());
        }
    }
    CParameter::SetFehler(0, static_cast<const CObject*>(nullptr));
}

// Wall-step plans that no roof covers stop with an error the user is told, and keep no face: gables
// alone give no sloped face, and where part of a plan lies behind the eaves lines of all its sloped
// sides, no plane of theirs reaches it above the eaves (a side with wall steps stands back from its
// eaves at every height too).
TEST(CStepEngineTest, WallStepPlansThatNoRoofCoversStopWithAnError)
{
    const ScopedLanguageLibrary sprache{"SpracheE.DLL"};
    CRecordingUmgebung umgebung;
    const Kurve gable;
    const Kurve slope = {{1, 1, 0}};
    // Each case is built by a function of its own: one function that builds them all takes the
    // sanitized build minutes to compile.
    const struct Fall
    {
        const char* pszName;
        std::vector<CPunkt> ecken;
        std::vector<Kurve> kurven;
    } faelle[] = {
        [&]
        {
            return Fall{"gables all round",
                        {{0, 0, 0}, {4, 0, 0}, {4, 3, 0}, {0, 3, 0}},
                        {gable, gable, gable, gable}};
        }(),
        [&]
        {
            return Fall{"a wing behind the eaves line of the one sloped side, which has a wall step",
                        {{0, 0, 0}, {1, 0, 0}, {1, -2, 0}, {3, -2, 0}, {3, 5, 0}, {0, 5, 0}},
                        {gable, {{1.5, 1, 0}, {1.5, 3, 0}, {2.5, 5, 0}}, gable, gable, gable, gable}};
        }(),
        [&]
        {
            return Fall{
                "a plan reaching behind the eaves lines of both its sloped sides, one with a wall step",
                {{0, 0, 0},
                 {2.22, 0, 0},
                 {7.32, -3.83, 0},
                 {18.48, -3.44, 0},
                 {17.72, -1.69, 0},
                 {13.01, 12.32, 0}},
                {{{1, 1, 0}, {1, 2, 0}, {2, 4, 0}}, gable, gable, slope, gable, gable}};
        }(),
        // Where a sloped side meets a gable at a reflex corner, the corner between them slides along
        // the gable's line: the gables x = 3 and y = 1 carry on over (3, 0)-(3, 1) and (3, 1)-(4, 1),
        // and with the gables x = 4 and y = -2 close the block 3 < x < 4, -2 < y < 1 to every sloped front.
        [&]
        {
            return Fall{
                "a block closed in by gables and the lines of two gables beyond their reflex corners",
                {{0, 0, 0}, {3, 0, 0}, {3, -2, 0}, {4, -2, 0}, {4, 6, 0}, {3, 6, 0}, {3, 1, 0}, {0, 1, 0}},
                {{{1.5, 2, 0}, {1.5, 3, 0}, {2.5, 5, 0}},
                 gable,
                 gable,
                 gable,
                 {{1, 2, 0}, {1, 4, 0}, {2, 6, 0}},
                 slope,
                 gable,
                 slope}};
        }(),
        // The corner of the step side y = 2 slides down the line of the gable x = 2 beyond (2, 2) to
        // y = 0, the corner of the slope x = 2 along the line of the gable y = 0 beyond (2, 0) to x = 0;
        // with the gables x = 0, y = 3 and x = 2 they close in the block 0 < x < 2, 0 < y < 3 before any
        // other front comes near, and no step wall stands in the plane of one of those gables facing
        // its way (whose upper slope could pass over it).
        [&]
        {
            return Fall{
                "a block behind the lines of two gables beyond their reflex corners, in a plan of many wings",
                {{0, -3, 0}, {2, -3, 0}, {2, 0, 0},  {4, 0, 0},   {4, -4, 0}, {5, -4, 0},
                 {5, -5, 0}, {9, -5, 0}, {9, -4, 0}, {10, -4, 0}, {10, 6, 0}, {9, 6, 0},
                 {9, 3, 0},  {8, 3, 0},  {8, 2, 0},  {5, 2, 0},   {5, 1, 0},  {4, 1, 0},
                 {4, 2, 0},  {2, 2, 0},  {2, 3, 0},  {0, 3, 0}},
                {slope,
                 slope,
                 gable,
                 {{2, 2, 0}, {2, 5, 0}, {3, 7, 0}},
                 gable,
                 {{1, 1.5, 0}, {1, 2.5, 0}, {2, 4.5, 0}},
                 gable,
                 slope,
                 {{1.5, 2, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
                 slope,
                 slope,
                 {{2, 1, 0}, {2, 3, 0}, {3, 5, 0}},
                 gable,
                 slope,
                 {{1.5, 1, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
                 {{2, 1.5, 0}, {2, 2.5, 0}, {3, 4.5, 0}},
                 gable,
                 gable,
                 {{1.5, 1, 0}, {1.5, 3, 0}, {2.5, 5, 0}},
                 gable,
                 gable,
                 gable}};
        }(),
        // The wing 7 < x < 8, -1 < y < 3: the gables x = 8, y = 3 and x = 7 above y = 1, the line of that
        // gable beyond (7, 1), down which the corner of the step side y = 1 slides to y = -1, and the line
        // of the gable y = -1 beyond (7, -1), along which the corner of the step side x = 7 slides. The
        // step side x = 7 has its wall in the plane x = 8 facing the other way; fronts from the far wing
        // reach no farther than the neck's near end before the step side y = 1 has closed it.
        [&]
        {
            return Fall{"a wing across a neck closed in by gables and the lines of two gables beyond their "
                        "reflex corners",
                        {{0, -5, 0},
                         {3, -5, 0},
                         {3, -1, 0},
                         {7, -1, 0},
                         {7, -3, 0},
                         {8, -3, 0},
                         {8, 3, 0},
                         {7, 3, 0},
                         {7, 1, 0},
                         {3, 1, 0},
                         {3, 2, 0},
                         {0, 2, 0}},
                        {{{2, 1.5, 0}, {2, 3.5, 0}, {3, 5.5, 0}},
                         slope,
                         gable,
                         {{1, 1.5, 0}, {1, 4.5, 0}, {2, 6.5, 0}},
                         gable,
                         gable,
                         gable,
                         gable,
                         {{1, 2, 0}, {1, 5, 0}, {2, 7, 0}},
                         {{2, 1.5, 0}, {2, 4.5, 0}, {3, 6.5, 0}},
                         {{1.5, 2, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
                         {{1, 1, 0}, {1, 2, 0}, {2, 4, 0}}}};
        }(),
        // The gables y = 0 and y = 1 of the neck 2 < x < 3 run on beyond their reflex corners to both
        // sides, the corners of the sloped sides x = 2 and x = 3 sliding along them to the gables x = 0
        // and x = 6: the strip between them is closed in, and no step wall stands in the plane of one of
        // those gables facing its way.
        [&]
        {
            return Fall{"a strip between the lines of a neck's two gables running on from wall to wall",
                        {{0, -4, 0},
                         {2, -4, 0},
                         {2, 0, 0},
                         {3, 0, 0},
                         {3, -5, 0},
                         {6, -5, 0},
                         {6, 4, 0},
                         {5, 4, 0},
                         {5, 3, 0},
                         {3, 3, 0},
                         {3, 1, 0},
                         {2, 1, 0},
                         {2, 5, 0},
                         {0, 5, 0}},
                        {gable,
                         slope,
                         gable,
                         {{1.5, 1.5, 0}, {1.5, 3.5, 0}, {2.5, 5.5, 0}},
                         {{1, 2, 0}, {1, 5, 0}, {2, 7, 0}},
                         gable,
                         gable,
                         {{2, 1, 0}, {2, 2, 0}, {3, 4, 0}},
                         {{1, 1, 0}, {1, 3, 0}, {2, 5, 0}},
                         {{2, 1.5, 0}, {2, 2.5, 0}, {3, 4.5, 0}},
                         gable,
                         slope,
                         gable,
                         gable}};
        }(),
        // The slope y = -2 carries the line of the gable x = 7 beyond (7, -2) up to y = 1 and the slope
        // x = 10 the line of the gable y = 1 beyond (10, 1) to x = 7, both by height 3: with the gables
        // round the wing 10 < x < 14 they close in all of it below y = 1 east of x = 7. The step wall in
        // the plane y = 1 facing its way turns into its upper slope only at height 4, behind those lines.
        [&]
        {
            return Fall{
                "a wing of gables and the column before it closed in by the lines of two gables beyond their "
                "reflex corners",
                {{0, 0, 0},  {3, 0, 0},  {3, -2, 0}, {5, -2, 0},  {5, -4, 0},  {6, -4, 0},
                 {6, -2, 0}, {7, -2, 0}, {7, -5, 0}, {10, -5, 0}, {10, -3, 0}, {14, -3, 0},
                 {14, 1, 0}, {10, 1, 0}, {10, 6, 0}, {7, 6, 0},   {7, 5, 0},   {5, 5, 0},
                 {5, 2, 0},  {3, 2, 0},  {3, 3, 0},  {0, 3, 0}},
                {{{1.5, 1, 0}, {1.5, 2, 0}, {2.5, 4, 0}},
                 {{1, 1, 0}, {1, 4, 0}, {2, 6, 0}},
                 gable,
                 slope,
                 gable,
                 {{1, 2, 0}, {1, 5, 0}, {2, 7, 0}},
                 slope,
                 gable,
                 gable,
                 gable,
                 gable,
                 gable,
                 gable,
                 slope,
                 {{1.5, 1, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
                 gable,
                 slope,
                 {{1, 2, 0}, {1, 4, 0}, {2, 6, 0}},
                 {{1, 1, 0}, {1, 4, 0}, {2, 6, 0}},
                 {{1.5, 1, 0}, {1.5, 4, 0}, {2.5, 6, 0}},
                 {{1.5, 1.5, 0}, {1.5, 4.5, 0}, {2.5, 6.5, 0}},
                 slope}};
        }(),
        // The column 7 < x < 9, -1 < y < 3: the gables x = 9, x = 7 below y = 0 and y = -1 west of x = 8,
        // the line of the gable x = 7 beyond (7, 0), up which the corner of the step side y = 0 slides,
        // that of the gable y = -1 beyond (8, -1), along which the slope x = 8 slides, and that of the
        // gable y = 3 beyond (6, 3), along which the slope x = 6 slides to x = 9 by height 3, while the
        // step side y = 5 above it stands at its wall y = 4. The step wall in the plane y = -1 facing its
        // way belongs to a side that closes at height 0.6, long below its upper slope.
        [&]
        {
            return Fall{
                "a column closed in by gables and the lines of three gables beyond their reflex corners",
                {{0, -5, 0}, {2, -5, 0}, {2, -1, 0}, {5, -1, 0}, {5, -3, 0}, {6, -3, 0}, {6, 0, 0},
                 {7, 0, 0},  {7, -1, 0}, {8, -1, 0}, {8, -5, 0}, {9, -5, 0}, {9, 6, 0},  {7, 6, 0},
                 {7, 5, 0},  {6, 5, 0},  {6, 3, 0},  {2, 3, 0},  {2, 5, 0},  {0, 5, 0}},
                {gable,
                 {{1.5, 1, 0}, {1.5, 3, 0}, {2.5, 5, 0}},
                 {{1, 2, 0}, {1, 5, 0}, {2, 7, 0}},
                 slope,
                 {{2, 2, 0}, {2, 4, 0}, {3, 6, 0}},
                 {{1, 1.5, 0}, {1, 4.5, 0}, {2, 6.5, 0}},
                 {{1, 1, 0}, {1, 2, 0}, {2, 4, 0}},
                 gable,
                 gable,
                 slope,
                 {{1.5, 1.5, 0}, {1.5, 2.5, 0}, {2.5, 4.5, 0}},
                 gable,
                 {{1, 1, 0}, {1, 2, 0}, {2, 4, 0}},
                 {{2, 1, 0}, {2, 3, 0}, {3, 5, 0}},
                 {{1, 1, 0}, {1, 3, 0}, {2, 5, 0}},
                 slope,
                 gable,
                 {{2, 1, 0}, {2, 4, 0}, {3, 6, 0}},
                 {{1, 2, 0}, {1, 5, 0}, {2, 7, 0}},
                 slope}};
        }(),
        // The corner of the step side y = 1 slides down the line of the gable x = 3 beyond (3, 1) to the
        // gable y = 0: with the gables x = 0, y = -3, x = 2 and y = 3 it closes in the L of
        // 0 < x < 2, -3 < y < 3 and 2 < x < 3, 0 < y < 3. That side's step wall lies in the plane y = 0
        // facing the other way.
        [&]
        {
            return Fall{"an L of gables closed in by the line of one gable beyond its reflex corner",
                        {{0, -3, 0}, {2, -3, 0}, {2, 0, 0},   {4, 0, 0},  {4, -5, 0}, {5, -5, 0}, {5, -1, 0},
                         {8, -1, 0}, {8, -5, 0}, {12, -5, 0}, {12, 5, 0}, {8, 5, 0},  {8, 6, 0},  {5, 6, 0},
                         {5, 4, 0},  {4, 4, 0},  {4, 1, 0},   {3, 1, 0},  {3, 3, 0},  {0, 3, 0}},
                        {gable,
                         gable,
                         gable,
                         gable,
                         slope,
                         slope,
                         gable,
                         {{2, 1, 0}, {2, 3, 0}, {3, 5, 0}},
                         slope,
                         {{1.5, 2, 0}, {1.5, 5, 0}, {2.5, 7, 0}},
                         slope,
                         {{1, 2, 0}, {1, 5, 0}, {2, 7, 0}},
                         gable,
                         {{1, 1.5, 0}, {1, 4.5, 0}, {2, 6.5, 0}},
                         slope,
                         gable,
                         {{1, 1.5, 0}, {1, 2.5, 0}, {2, 4.5, 0}},
                         gable,
                         gable,
                         gable}};
        }(),
        // The slope x = 4 carries the line of the gable y = 1 beyond (4, 1) to x = 11, the slope y = 3
        // the line of the gable x = 11 beyond (11, 3) down to y = -1: with the staircase of gables
        // x = 0, y = -5, x = 6, y = -3, x = 10 and y = -1 they close in all of the plan below y = 1 west
        // of x = 11. No step wall lies in one of those planes.
        [&]
        {
            return Fall{
                "a staircase of gables closed in by the lines of two gables beyond their reflex corners",
                {{0, -5, 0},
                 {6, -5, 0},
                 {6, -3, 0},
                 {10, -3, 0},
                 {10, -1, 0},
                 {15, -1, 0},
                 {15, -4, 0},
                 {19, -4, 0},
                 {19, 6, 0},
                 {15, 6, 0},
                 {15, 3, 0},
                 {11, 3, 0},
                 {11, 4, 0},
                 {4, 4, 0},
                 {4, 1, 0},
                 {0, 1, 0}},
                {gable,
                 gable,
                 gable,
                 gable,
                 gable,
                 {{1.5, 1.5, 0}, {1.5, 4.5, 0}, {2.5, 6.5, 0}},
                 gable,
                 slope,
                 {{2, 1, 0}, {2, 3, 0}, {3, 5, 0}},
                 {{1, 1.5, 0}, {1, 2.5, 0}, {2, 4.5, 0}},
                 slope,
                 gable,
                 {{1.5, 2, 0}, {1.5, 5, 0}, {2.5, 7, 0}},
                 slope,
                 gable,
                 gable}};
        }(),
        // The corner of the slope y = 4 slides down the line of the gable x = 3 beyond (3, 4), that of the
        // step side x = 3 along the line of the gable y = -1 beyond (3, -1): with the gables x = 0 and
        // y = 5 they close in the wing 0 < x < 3, -1 < y < 5. The step wall in the plane y = 5 facing its way
        // belongs to the side y = 6 east of x = 14, which the sides between them never let come next to the
        // gable y = 5.
        [&]
        {
            return Fall{"a wing of gables closed in by the line of a gable beyond its reflex corner, a step "
                        "wall in the "
                        "plane of one of them far off",
                        {{0, -1, 0},  {3, -1, 0},  {3, -5, 0}, {10, -5, 0}, {10, -2, 0}, {13, -2, 0},
                         {13, -1, 0}, {14, -1, 0}, {14, 0, 0}, {18, 0, 0},  {18, 6, 0},  {14, 6, 0},
                         {14, 1, 0},  {13, 1, 0},  {13, 3, 0}, {10, 3, 0},  {10, 1, 0},  {6, 1, 0},
                         {6, 4, 0},   {3, 4, 0},   {3, 5, 0},  {0, 5, 0}},
                        {gable,
                         {{2, 2, 0}, {2, 3, 0}, {3, 5, 0}},
                         {{1, 2, 0}, {1, 4, 0}, {2, 6, 0}},
                         gable,
                         {{1.5, 1.5, 0}, {1.5, 3.5, 0}, {2.5, 5.5, 0}},
                         {{1, 1, 0}, {1, 4, 0}, {2, 6, 0}},
                         {{2, 1, 0}, {2, 3, 0}, {3, 5, 0}},
                         slope,
                         {{1, 1, 0}, {1, 3, 0}, {2, 5, 0}},
                         {{1.5, 1.5, 0}, {1.5, 3.5, 0}, {2.5, 5.5, 0}},
                         {{1, 1, 0}, {1, 4, 0}, {2, 6, 0}},
                         slope,
                         gable,
                         slope,
                         {{2, 2, 0}, {2, 5, 0}, {3, 7, 0}},
                         gable,
                         {{1, 1, 0}, {1, 4, 0}, {2, 6, 0}},
                         {{1, 2, 0}, {1, 4, 0}, {2, 6, 0}},
                         slope,
                         gable,
                         gable,
                         gable}};
        }(),
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.pszName);
        CAusmittlung ausmittlung(nullptr, FALSE, FALSE);
        std::vector<CRefPointer<CKennungsObject>> seiten;
        ASSERT_TRUE(AddKurvenGrundriss(ausmittlung, fall.ecken, fall.kurven, seiten));
        for (const int nModus : {3, 2})
        {
            SCOPED_TRACE(nModus);
            umgebung.m_Boxes.clear();
            CSimplePlaneMultiPlane koerper;
            EXPECT_EQ(ausmittlung.Berechne(CAusmittlung::kMelden | nModus, &koerper), 0);
            const int nCode = ausmittlung.GetFehlerCode();
            EXPECT_GE(nCode, CAusmittlung::ErsterAbbruch);
            EXPECT_EQ(koerper.GetAnzahlFlaechen(), 0);
            ASSERT_FALSE(umgebung.m_Boxes.empty()) << "the user is told";
            const std::string box = static_cast<LPCTSTR>(umgebung.m_Boxes.back());
            EXPECT_EQ(box.rfind(std::to_string(CAMException::GetTextId(nCode)) + "|", 0), 0u) << box;
            EXPECT_NE(box.find("Computation cancelled."), std::string::npos) << box;
        }
    }
    CParameter::SetFehler(0, static_cast<const CObject*>(nullptr));
}
} // namespace
