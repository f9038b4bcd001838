/*
 * Records a page's drawing as cairo vector operations on a recording surface and replays them into
 * pixels when a picture of a part is asked for. One cairo context lives from Begin to the next
 * Clear; its clip stays in force between calls, while colour, line width and fill rule are set
 * anew by the methods that need them, and dashes are taken off after use. Coordinates too far out
 * for cairo are cut or clamped first, which sends strokes and ellipses down a slower path of
 * segments and points. Picture and PlaceChanges serve raster operations: the caller takes pixels
 * out, alters them and lays back those that differ.
 */
#include "platform/ui/PrintPageRecording.h"

#include "platform/ui/ToolkitText.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <utility>
#include <vector>

namespace
{
// Coordinates handed to cairo stay within this far beyond the page: it rasterises in 24.8 fixed
// point. What lies farther is cut off, which no page shows.
constexpr double kReach = 1 << 22;

// A rectangle in page coordinates whose four edges all belong to it, so a point exactly on the
// limit needs no cutting.
struct Box
{
    double left;
    double top;
    double right;
    double bottom;

    bool Contains(double x, double y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

using Point = std::pair<double, double>;

// Where coordinates handed to cairo may lie for the page.
Box Reach(const PrintPage& page)
{
    // 24.8 fixed point ends near 8388608; stopping at 4194304 beyond the page leaves room for the
    // page itself and for pen widths.
    return {-kReach, -kReach, page.Width() + kReach, page.Height() + kReach};
}

// The part of the segment from a to b inside the box, as the parameters [t0, t1] of its ends;
// false when none.
bool ClipSegment(Point a, Point b, const Box& box, double& t0, double& t1)
{
    t0 = 0;
    t1 = 1;
    const double dx = b.first - a.first;
    const double dy = b.second - a.second;
    // A point at parameter t is inside an edge while t * p[i] <= q[i], in the order left, right,
    // top, bottom. From (0,0) to (10,0) with the box from x = 2 to 5, left gives t = -2 / -10 =
    // 0.2 and right gives 5 / 10 = 0.5, so [0.2, 0.5] remains.
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.first - box.left, box.right - a.first, a.second - box.top, box.bottom - a.second};
    for (int i = 0; i < 4; ++i)
    {
        // The segment runs parallel to this edge and never crosses it: it is wholly outside or the
        // edge sets no limit. Dividing by p[i] would fail here.
        if (p[i] == 0)
        {
            if (q[i] < 0)
                return false;
            continue;
        }
        // With a negative p the segment comes in across the edge and can only raise t0; with a
        // positive one it goes out and can only lower t1.
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
    }
    // Going out before coming in means the segment misses the box; equal values, a mere touch,
    // still count as a part.
    return t0 <= t1;
}

// The polygon cut to the box, edge by edge of the box; inside the box it covers what the polygon
// covers by either fill rule.
std::vector<Point> ClipPolygon(std::vector<Point> polygon, const Box& box)
{
    // One cut against one edge: corners inside are kept in their order, and a crossing point is
    // added wherever a side changes from in to out or back. The result replaces the polygon, so
    // each cut works on what the one before left.
    auto cut = [&](auto inside, auto crossing)
    {
        std::vector<Point> result;
        for (size_t i = 0; i < polygon.size(); ++i)
        {
            const Point& a = polygon[i];
            const Point& b = polygon[(i + 1) % polygon.size()];
            if (inside(a))
                result.push_back(a);
            if (inside(a) != inside(b))
                result.push_back(crossing(a, b));
        }
        polygon = std::move(result);
    };
    auto atX = [](double x)
    {
        // Called only for a and b on different sides of the line, so their x values differ and the
        // division is sound. The side from (0,0) to (10,20) crosses x = 5 at y = 10.
        return [x](const Point& a, const Point& b) {
            return Point{x, a.second + (x - a.first) * (b.second - a.second) / (b.first - a.first)};
        };
    };
    auto atY = [](double y)
    {
        return [y](const Point& a, const Point& b) {
            return Point{a.first + (y - a.second) * (b.first - a.first) / (b.second - a.second), y};
        };
    };
    // A polygon wholly outside comes out empty, and the remaining cuts pass it through, so the
    // caller has to check the number of points left.
    cut([&](const Point& p) { return p.first >= box.left; }, atX(box.left));
    cut([&](const Point& p) { return p.first <= box.right; }, atX(box.right));
    cut([&](const Point& p) { return p.second >= box.top; }, atY(box.top));
    cut([&](const Point& p) { return p.second <= box.bottom; }, atY(box.bottom));
    return polygon;
}

// A cairo picture whose pixels, in cairo's 0xAARRGGBB, the function gives.
template <class Pixel> cairo_surface_t* MakeImage(cairo_format_t format, int width, int height, Pixel pixel)
{
    cairo_surface_t* pImage = cairo_image_surface_create(format, width, height);
    unsigned char* pData = cairo_image_surface_get_data(pImage);
    const int stride = cairo_image_surface_get_stride(pImage);
    for (int y = 0; y < height; ++y)
    {
        // Rows are found by the stride, in bytes, because cairo may pad a row beyond its pixels.
        auto* pRow = reinterpret_cast<std::uint32_t*>(pData + static_cast<ptrdiff_t>(y) * stride);
        for (int x = 0; x < width; ++x)
            pRow[x] = pixel(x, y);
    }
    // The pixels were written past cairo's back; without this call it could go on using what it
    // had cached of the surface.
    cairo_surface_mark_dirty(pImage);
    return pImage;
}

// Points along the ellipse about the centre from the start angle through the sweep,
// counter-clockwise on the page, no farther than a quarter pixel from it.
std::vector<POINT> EllipsePoints(double cx, double cy, double rx, double ry, double start, double sweep)
{
    const double radius = std::max({rx, ry, 1.0});
    // A chord spanning the angle d strays from the curve by about r * d * d / 8; steps of 1 /
    // sqrt(r / 2) make that a quarter pixel. For a full circle of radius 200 this is ceil(62.8) +
    // 8 = 71 steps, hence 72 points.
    const auto count = static_cast<long long>(std::ceil(sweep * std::sqrt(radius / 2))) + 8;
    std::vector<POINT> points;
    points.reserve(static_cast<size_t>(count) + 1);
    for (long long i = 0; i <= count; ++i)
    {
        // Both ends are included, so a full turn gives its first point again as the last. The sine
        // is subtracted below because y points down: a quarter turn from 0 reaches the top.
        const double a = start + sweep * static_cast<double>(i) / static_cast<double>(count);
        points.push_back({RasterSaturate(std::llround(cx + rx * std::cos(a))),
                          RasterSaturate(std::llround(cy - ry * std::sin(a)))});
    }
    return points;
}
} // namespace

PrintPageRecording::PrintPageRecording(int width, int height) : PrintPage(width, height)
{
    Begin();
}

PrintPageRecording::~PrintPageRecording()
{
    // The context holds a reference of its own to the surface, so both have to be given up to free
    // the recording.
    cairo_destroy(m_pCairo);
    cairo_surface_destroy(m_pRecording);
}

void PrintPageRecording::Begin()
{
    const cairo_rectangle_t extents{0, 0, static_cast<double>(Width()), static_cast<double>(Height())};
    // The surface has an alpha channel and starts transparent: blank paper is the absence of
    // drawing, and Picture has to supply the white.
    m_pRecording = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &extents);
    m_pCairo = cairo_create(m_pRecording);
    // A new context has no clip, so a clip set before Clear has to be put on again here.
    ApplyClip();
}

void PrintPageRecording::Clear()
{
    // Starting a new recording drops the old operations; painting white over them would keep them
    // all in the document. Whoever still uses the old surface needs a reference of its own.
    cairo_destroy(m_pCairo);
    cairo_surface_destroy(m_pRecording);
    Begin();
}

void PrintPageRecording::SetClip(const RasterRegion* pClip)
{
    // Kept as a member, not just handed to cairo, because Begin needs it again for the context
    // that follows a Clear.
    m_clip = pClip ? std::optional<RasterRegion>(*pClip) : std::nullopt;
    ApplyClip();
}

void PrintPageRecording::ApplyClip()
{
    // cairo_clip can only narrow the clip in force, so the old one goes first; otherwise
    // successive clips would intersect.
    cairo_reset_clip(m_pCairo);
    if (!m_clip)
        return;
    // A region with no rectangle on the page leaves an empty path, and clipping to that hides all
    // drawing, whereas no region at all hides none.
    RegionPath(*m_clip);
    cairo_clip(m_pCairo);
}

void PrintPageRecording::RegionPath(const RasterRegion& region)
{
    // The region's rectangles on the page; what lies beyond shows nowhere.
    cairo_new_path(m_pCairo);
    region.ForEachRect({-1, -1, Width() + 1, Height() + 1}, [&](const RECT& r)
                       { cairo_rectangle(m_pCairo, r.left, r.top, r.right - r.left, r.bottom - r.top); });
}

void PrintPageRecording::SetColor(COLORREF color)
{
    // Replaces whatever source an earlier call left, such as the picture pattern that Image leaves
    // set.
    cairo_set_source_rgb(m_pCairo, GetRValue(color) / 255.0, GetGValue(color) / 255.0,
                         GetBValue(color) / 255.0);
}

void PrintPageRecording::Stroke(const POINT* pPoints, int nCount, bool bClosed, const PrintPen& pen)
{
    if (nCount < 2)
        return;
    // Width, cap and join are set before the paths part, since StrokeSegments draws with what it
    // finds in the context.
    cairo_set_line_width(m_pCairo, pen.width);
    // Wide pens stamp round discs on the raster path; thin ones end where their pixels end.
    cairo_set_line_cap(m_pCairo, pen.width > 1 ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(m_pCairo, pen.width > 1 ? CAIRO_LINE_JOIN_ROUND : CAIRO_LINE_JOIN_MITER);
    const Box reach = Reach(*this);
    const bool bWithin =
        std::all_of(pPoints, pPoints + nCount, [&](const POINT& p) { return reach.Contains(p.x, p.y); });
    // Dashes need a scale of their own for each segment, and far points need cutting, so both go
    // segment by segment; the plain path below keeps the joins between its lines.
    if (!pen.dashes.empty() || !bWithin)
    {
        StrokeSegments(pPoints, nCount, bClosed, pen);
        return;
    }
    // Through the centres of the pixels.
    cairo_new_path(m_pCairo);
    // Pixel 3 spans 3 to 4, so a line of width 1 through 3.5 covers exactly that pixel; without
    // the half it would straddle two.
    cairo_move_to(m_pCairo, pPoints[0].x + 0.5, pPoints[0].y + 0.5);
    for (int i = 1; i < nCount; ++i)
        cairo_line_to(m_pCairo, pPoints[i].x + 0.5, pPoints[i].y + 0.5);
    if (bClosed)
        cairo_close_path(m_pCairo);
    SetColor(pen.color);
    cairo_stroke(m_pCairo);
}

void PrintPageRecording::StrokeSegments(const POINT* pPoints, int nCount, bool bClosed, const PrintPen& pen)
{
    // Each segment on its own, cut to the reach; dashes are counted in steps along the longer
    // axis, as the raster path counts them, and laid along the segment's length.
    const Box reach = Reach(*this);
    const int period = RasterDashPeriod(pen.dashes);
    long long phase = pen.phase;
    // A closed figure has one more segment, from the last point back to the first, which the
    // modulo below supplies.
    const int segments = bClosed ? nCount : nCount - 1;
    for (int i = 0; i < segments; ++i)
    {
        const POINT& from = pPoints[i];
        const POINT& to = pPoints[(i + 1) % nCount];
        const Point a{from.x + 0.5, from.y + 0.5};
        const Point b{to.x + 0.5, to.y + 0.5};
        const double dx = b.first - a.first;
        const double dy = b.second - a.second;
        const double steps = std::max(std::abs(dx), std::abs(dy));
        double t0 = 0, t1 = 0;
        // A segment of no length is skipped, which also keeps the scale below from dividing by
        // zero.
        if (steps > 0 && ClipSegment(a, b, reach, t0, t1))
        {
            cairo_new_path(m_pCairo);
            cairo_move_to(m_pCairo, a.first + t0 * dx, a.second + t0 * dy);
            cairo_line_to(m_pCairo, a.first + t1 * dx, a.second + t1 * dy);
            if (period > 0)
            {
                // From (0,0) to (30,40) there are 40 steps over a length of 50, so the scale is
                // 1.25 and a dash of 4 steps is drawn 5 long.
                const double scale = std::hypot(dx, dy) / steps;
                if (pen.bGaps)
                {
                    // The gap colour goes under the whole segment while no dash is set; the path
                    // is preserved because the dashes are then stroked over it.
                    SetColor(pen.gapColor);
                    cairo_stroke_preserve(m_pCairo);
                }
                std::vector<double> lengths(pen.dashes.begin(), pen.dashes.end());
                for (double& length : lengths)
                    length *= scale;
                // Steps cut away before t0 still count, so the pattern does not shift. With a
                // period of 10, phase 23, 40 steps and t0 = 0.25 this is (3 + 10) mod 10 = 3
                // steps, or 3.75 at a scale of 1.25.
                const double offset =
                    std::fmod(static_cast<double>(phase % period) + t0 * steps, period) * scale;
                cairo_set_dash(m_pCairo, lengths.data(), static_cast<int>(lengths.size()), offset);
            }
            SetColor(pen.color);
            cairo_stroke(m_pCairo);
            // Left on, the dashes would break up the next segment's gap colour and later solid
            // strokes.
            cairo_set_dash(m_pCairo, nullptr, 0, 0);
        }
        // Advanced for skipped and cut segments too, by their full steps, so that the pattern runs
        // on around corners as if the whole line had been drawn.
        phase += static_cast<long long>(steps);
    }
}

void PrintPageRecording::FillPolygon(const POINT* pPoints, int nCount, bool bWinding, COLORREF color)
{
    if (nCount < 3)
        return;
    // Corners are not moved to pixel centres as in Stroke: a square from 0 to 10 covers exactly
    // ten pixels each way.
    std::vector<Point> polygon;
    polygon.reserve(static_cast<size_t>(nCount));
    for (int i = 0; i < nCount; ++i)
        polygon.emplace_back(pPoints[i].x, pPoints[i].y);
    const Box reach = Reach(*this);
    if (!std::all_of(polygon.begin(), polygon.end(),
                     [&](const Point& p) { return reach.Contains(p.first, p.second); }))
        polygon = ClipPolygon(std::move(polygon), reach);
    // Checked again because the cutting may have left nothing, and polygon[0] below needs a point.
    if (polygon.size() < 3)
        return;
    cairo_new_path(m_pCairo);
    cairo_move_to(m_pCairo, polygon[0].first, polygon[0].second);
    for (size_t i = 1; i < polygon.size(); ++i)
        cairo_line_to(m_pCairo, polygon[i].first, polygon[i].second);
    cairo_close_path(m_pCairo);
    cairo_set_fill_rule(m_pCairo, bWinding ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD);
    SetColor(color);
    cairo_fill(m_pCairo);
}

void PrintPageRecording::FillRegion(const RasterRegion& region, COLORREF color)
{
    RegionPath(region);
    // Set each time because FillPolygon may have left the even-odd rule in the context.
    cairo_set_fill_rule(m_pCairo, CAIRO_FILL_RULE_WINDING);
    SetColor(color);
    cairo_fill(m_pCairo);
}

void PrintPageRecording::Ellipse(const RECT& box, const COLORREF* pFill, const PrintPen* pPen)
{
    // Widened before subtracting, so that a box between extreme coordinates does not overflow.
    const double rx = (static_cast<double>(box.right) - box.left) / 2;
    const double ry = (static_cast<double>(box.bottom) - box.top) / 2;
    if (rx <= 0 || ry <= 0)
        return;
    const double cx = box.left + rx;
    const double cy = box.top + ry;
    const Box reach = Reach(*this);
    const bool bWithin = reach.Contains(box.left, box.top) && reach.Contains(box.right, box.bottom);
    // The ellipse about the centre with the radii, as a closed path.
    auto path = [&](double ex, double ey)
    {
        cairo_new_path(m_pCairo);
        // The scale may apply only to building the path. The path survives the restore, so the pen
        // that strokes it later keeps an even width instead of being stretched with the ellipse.
        cairo_save(m_pCairo);
        cairo_translate(m_pCairo, cx, cy);
        cairo_scale(m_pCairo, ex, ey);
        cairo_arc(m_pCairo, 0, 0, 1, 0, 2 * std::numbers::pi);
        cairo_restore(m_pCairo);
    };
    if (pFill)
    {
        if (bWithin)
        {
            path(rx, ry);
            SetColor(*pFill);
            cairo_fill(m_pCairo);
        }
        else
        {
            const std::vector<POINT> points = EllipsePoints(cx, cy, rx, ry, 0, 2 * std::numbers::pi);
            FillPolygon(points.data(), static_cast<int>(points.size()), false, *pFill);
        }
    }
    if (!pPen)
        return;
    // The outline lies inside the box, the pen's width wide; a pen wider than the ellipse fills it.
    const double half = pPen->width / 2.0;
    // For a box 10 wide and a pen of 10, half the pen equals the radius and no hole remains. The
    // call with a fill and no pen ends there, so it does not recurse further.
    if (rx <= half || ry <= half)
    {
        Ellipse(box, &pPen->color, nullptr);
        return;
    }
    PrintPen solid = *pPen;
    // The outline is solid on both paths: the far one goes through Stroke, which would otherwise
    // draw the pen's dashes.
    solid.dashes = {};
    if (bWithin)
    {
        // A stroke lies half on each side of its path. With a radius of 10 and a pen of 4 the path
        // has radius 8 and the ink reaches from 6 to 10, just touching the box.
        path(rx - half, ry - half);
        cairo_set_line_width(m_pCairo, pPen->width);
        SetColor(pPen->color);
        cairo_stroke(m_pCairo);
        return;
    }
    const std::vector<POINT> points = EllipsePoints(cx, cy, rx - half, ry - half, 0, 2 * std::numbers::pi);
    Stroke(points.data(), static_cast<int>(points.size()), true, solid);
}

void PrintPageRecording::Arc(const RECT& box, double start, double sweep, const PrintPen& pen)
{
    // The right and bottom edges are exclusive, so the outermost centres lie one pixel less than
    // the box apart. A box from 0 to 11 gives a radius of 5 about 5.5, from 0.5 to 10.5.
    const double rx = (static_cast<double>(box.right) - box.left - 1) / 2;
    const double ry = (static_cast<double>(box.bottom) - box.top - 1) / 2;
    if (rx < 0 || ry < 0)
        return;
    // Through the centres of the pixels, as the raster path's arc.
    const double cx = box.left + rx + 0.5;
    const double cy = box.top + ry + 0.5;
    const Box reach = Reach(*this);
    // A box one pixel wide or high has a zero radius; scaling by it would put the cairo context
    // into an error state that stops all later drawing, so it goes through points instead.
    if (rx == 0 || ry == 0 || !reach.Contains(box.left, box.top) || !reach.Contains(box.right, box.bottom))
    {
        // The half pixel is taken off because Stroke adds it to each point again.
        const std::vector<POINT> points = EllipsePoints(cx - 0.5, cy - 0.5, rx, ry, start, sweep);
        Stroke(points.data(), static_cast<int>(points.size()), false, pen);
        return;
    }
    cairo_new_path(m_pCairo);
    cairo_save(m_pCairo);
    cairo_translate(m_pCairo, cx, cy);
    cairo_scale(m_pCairo, rx, ry);
    // Counter-clockwise on the page, whose y points down, is cairo's negative direction.
    cairo_arc_negative(m_pCairo, 0, 0, 1, -start, -(start + sweep));
    // Back to page units before stroking, so that the pen's width is not scaled by the radii.
    cairo_restore(m_pCairo);
    cairo_set_line_width(m_pCairo, pen.width);
    cairo_set_line_cap(m_pCairo, pen.width > 1 ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
    const int period = RasterDashPeriod(pen.dashes);
    if (period > 0)
    {
        const std::vector<double> lengths(pen.dashes.begin(), pen.dashes.end());
        cairo_set_dash(m_pCairo, lengths.data(), static_cast<int>(lengths.size()),
                       static_cast<double>(pen.phase % period));
    }
    SetColor(pen.color);
    cairo_stroke(m_pCairo);
    // Ellipse strokes its outline without touching the dash setting and relies on finding none.
    cairo_set_dash(m_pCairo, nullptr, 0, 0);
}

void PrintPageRecording::Text(const PrintText& text)
{
    const Box reach = Reach(*this);
    // Text cannot be cut like a line, so a string whose origin is out of reach is left out as a
    // whole.
    if (!reach.Contains(text.origin.x, text.origin.y))
        return;
    // The cell's point (u, v) lies at origin + (u c + v s, -u s + v c) from its reference point.
    cairo_save(m_pCairo);
    cairo_translate(m_pCairo, text.origin.x, text.origin.y);
    // cairo's positive angles turn clockwise on a page whose y points down, hence the sign.
    cairo_rotate(m_pCairo, -text.angle);
    // The last transformation applies to the cell first: its reference point moves to zero, the
    // cell turns about it, then goes to the origin. Unturned, with origin (100,50) and reference
    // (0,12), the cell's corner lands at (100,38).
    cairo_translate(m_pCairo, -text.reference.x, -text.reference.y);
    TamDrawText(m_pCairo, text.font, text.text, text.color);
    cairo_restore(m_pCairo);
}

void PrintPageRecording::Image(const RasterSurface& picture, const RECT& dest)
{
    const double width = static_cast<double>(dest.right) - dest.left;
    const double height = static_cast<double>(dest.bottom) - dest.top;
    if (picture.width <= 0 || picture.height <= 0 || width == 0 || height == 0)
        return;
    cairo_surface_t* pImage = MakeImage(CAIRO_FORMAT_RGB24, picture.width, picture.height,
                                        [&](int x, int y) { return RasterToXrgb(picture.At(x, y)); });
    cairo_pattern_t* pPattern = cairo_pattern_create_for_surface(pImage);
    // From the page to the picture: the picture's pixels spread over the rectangle, mirrored by
    // its signs, each taken whole.
    cairo_matrix_t matrix;
    // The sign of the width does the mirroring. A picture 100 wide on a rectangle from left 300 to
    // right 100 has the scale -0.5, so page x = 300 reads column 0 and x = 200 reads column 50.
    cairo_matrix_init_scale(&matrix, picture.width / width, picture.height / height);
    cairo_matrix_translate(&matrix, -dest.left, -dest.top);
    cairo_pattern_set_matrix(pPattern, &matrix);
    cairo_pattern_set_filter(pPattern, CAIRO_FILTER_NEAREST);
    const Box reach = Reach(*this);
    // Only the filled area is sorted and clamped; the matrix still comes from the full rectangle,
    // so cutting does not shift or rescale the picture.
    const double left = std::clamp<double>(std::min(dest.left, dest.right), reach.left, reach.right);
    const double right = std::clamp<double>(std::max(dest.left, dest.right), reach.left, reach.right);
    const double top = std::clamp<double>(std::min(dest.top, dest.bottom), reach.top, reach.bottom);
    const double bottom = std::clamp<double>(std::max(dest.top, dest.bottom), reach.top, reach.bottom);
    cairo_new_path(m_pCairo);
    cairo_rectangle(m_pCairo, left, top, right - left, bottom - top);
    cairo_set_source(m_pCairo, pPattern);
    cairo_fill(m_pCairo);
    // The context keeps its own reference to the pattern, and the pattern one to the image, so
    // these two calls give up only the references made here.
    cairo_pattern_destroy(pPattern);
    cairo_surface_destroy(pImage);
}

RasterSurface PrintPageRecording::Picture(const RECT& part) const
{
    RasterSurface picture(part.right - part.left, part.bottom - part.top, false);
    if (picture.width == 0 || picture.height == 0)
        return picture;
    cairo_surface_t* pImage = cairo_image_surface_create(CAIRO_FORMAT_RGB24, picture.width, picture.height);
    cairo_t* pCairo = cairo_create(pImage);
    // The recording is transparent where nothing was drawn and would show as black on this surface
    // without white paper beneath.
    cairo_set_source_rgb(pCairo, 1, 1, 1);
    cairo_paint(pCairo);
    // Moved so that the part's upper left corner falls on the image's pixel (0, 0).
    cairo_set_source_surface(pCairo, m_pRecording, -part.left, -part.top);
    cairo_paint(pCairo);
    cairo_destroy(pCairo);
    // Pending drawing has to be in memory before the pixels are read directly.
    cairo_surface_flush(pImage);
    const unsigned char* pData = cairo_image_surface_get_data(pImage);
    const int stride = cairo_image_surface_get_stride(pImage);
    for (int y = 0; y < picture.height; ++y)
    {
        const auto* pRow = reinterpret_cast<const std::uint32_t*>(pData + static_cast<ptrdiff_t>(y) * stride);
        for (int x = 0; x < picture.width; ++x)
            picture.At(x, y) = RasterFromXrgb(pRow[x]);
    }
    cairo_surface_destroy(pImage);
    return picture;
}

void PrintPageRecording::PlaceChanges(const RasterSurface& before, const RasterSurface& after, POINT at)
{
    // Equal pictures add nothing to the recording, so an operation without effect does not put an
    // image into the document.
    if (before.width != after.width || before.height != after.height || after.pixels == before.pixels)
        return;
    // The changed pixels opaque, the others transparent, so that the page keeps its own there.
    cairo_surface_t* pImage = MakeImage(
        CAIRO_FORMAT_ARGB32, after.width, after.height,
        [&](int x, int y)
        { return after.At(x, y) != before.At(x, y) ? 0xFF000000u | RasterToXrgb(after.At(x, y)) : 0u; });
    cairo_save(m_pCairo);
    cairo_set_source_surface(m_pCairo, pImage, at.x, at.y);
    // Paints only where the image lies, as a surface source is transparent beyond its edges, and
    // within the clip in force. Pixels are fully opaque or wholly zero, which suits cairo's
    // premultiplied format without scaling the colours.
    cairo_paint(m_pCairo);
    cairo_restore(m_pCairo);
    cairo_surface_destroy(pImage);
}
