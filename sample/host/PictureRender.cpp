/*
 * Turns the shapes that a recording render has kept into a Cairo image and saves it as a PNG. The
 * painter first gathers the triangles of opaque faces, then sorts the shapes into layers and
 * paints them one after another. The same triangles decide which stretches of a line and which
 * markers come out faint. Texts are measured while recording and painted later through one font
 * choice, so their boxes fit. The font therefore has to be set before the viewer draws, and
 * painting comes last.
 */
#include "PictureRender.h"

#include <scene/VEK3DMarkerGP.h>
#include <scene/VEKViewer.h>

#include <cairo.h>

#include <algorithm>
#include <memory>
#include <numbers>

/// The font library keeps its configuration in a way that the leak checker cannot follow.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the name that the leak checker looks for
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\n";
}

namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

constexpr int UsualLineHeight = 16;
// The share of its opacity that a line or a marker keeps where a face hides it.
constexpr double HiddenOpacity = 0.22;
/// At how many places along a segment it is tested for lying behind a face.
constexpr int SegmentSteps = 128;
/// How much of its colour a face keeps when it is seen edge-on.
constexpr double Ambient = 0.7;
// Marker sizes are in pixels, measured from the centre, so a marker does not grow with the zoom: a
// full square is 8 pixels wide.
constexpr double MarkerReach = 4;
constexpr double MarkerLineWidth = 1.5;
// A stroke lies half on each side of the outline, so 1.5 pixels of the rim show around the
// letters.
constexpr double HaloWidth = 3;
constexpr double HaloOpacity = 0.8;

Surface MakeSurface(int width, int height)
{
    return {cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), &cairo_surface_destroy};
}

// The context holds a reference of its own on the surface, so either of the two may be let go
// first.
Context MakeContext(const Surface& surface)
{
    return {cairo_create(surface.get()), &cairo_destroy};
}

/// Chooses the font whose lines are that many pixels high, and answers its descent.
double SelectFont(cairo_t* cairo, double lineHeight)
{
    // Extents are taken to grow in proportion to the size. If a line is 125 high at the trial size
    // of 100, lines of 16 need size 12.8, and a descent of 25 becomes 3.2.
    constexpr double trialSize = 100;
    cairo_select_font_face(cairo, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cairo, trialSize);
    cairo_font_extents_t font{};
    cairo_font_extents(cairo, &font);
    // Without a height there is nothing to divide by; the trial size then stays set.
    if (font.height <= 0)
        return 0;
    cairo_set_font_size(cairo, trialSize * lineHeight / font.height);
    return font.descent * lineHeight / font.height;
}

// Takes the advance rather than the inked width, so blanks at the ends count too.
double WidthOf(cairo_t* cairo, const VEKUnicodeString& text)
{
    cairo_text_extents_t extents{};
    cairo_text_extents(cairo, text.CStr(), &extents);
    return extents.x_advance;
}

/// A text that is not UTF-8 puts a context out of action for good, so each text gets one of its own.
class RealFont final : public VEKCharacterFont
{
public:
    RealFont() : VEKCharacterFont(UsualLineHeight) {}

private:
    // The width is rounded up, so that the box is not narrower than its text: 41.2 becomes 42. The
    // descent goes to the nearest pixel.
    VEKTextSize Measure(const VEKUnicodeString& text, int height) const override
    {
        const Context cairo = MakeContext(_surface);
        const double descent = SelectFont(cairo.get(), height);
        return {static_cast<int>(std::ceil(WidthOf(cairo.get(), text))), height,
                static_cast<int>(std::lround(descent))};
    }

    // One pixel is enough, since the contexts made on it measure and do not draw.
    Surface _surface = MakeSurface(1, 1);
};

void SetColor(cairo_t* cairo, VEKColor color, double light = 1, double opacity = 1)
{
    constexpr double full = 255;
    cairo_set_source_rgba(cairo, color.red / full * light, color.green / full * light, color.blue / full * light,
                          color.alpha / full * opacity);
}

std::vector<VEK3DPlanarFaceGP::Triangle> TrianglesOf(const VEKDrawnShape& face)
{
    return VEK3DPlanarFaceGP(face.layout, face.points, face.normal).GetTriangles();
}

// Holds references to the render and the surface, so it must not outlive them.
class Painter
{
public:
    Painter(const VEKRecordingRender& render, const Surface& surface)
        : _render(render), _surface(surface), _context(MakeContext(surface)), _cairo(_context.get())
    {
        // Faces with another alpha than a default colour's hide nothing, so what lies behind them
        // keeps its full ink. Foreground faces are left out as well.
        for (const VEKDrawnShape& shape : render.GetShapes()) {
            if (shape.kind == VEKDrawnShape::Face && !shape.foreground && shape.color.alpha == VEKColor().alpha)
                std::ranges::copy(TrianglesOf(shape), std::back_inserter(_screens));
        }
    }

    void PaintAll()
    {
        SetColor(_cairo, _render.GetColorMap().GetColor(VEKColorMap::Background));
        cairo_paint(_cairo);
        // Segments are stroked one by one and so have no joins; round ends close the notch where
        // two of them meet.
        cairo_set_line_cap(_cairo, CAIRO_LINE_CAP_ROUND);

        std::vector<const VEKDrawnShape*> shapes;
        for (const VEKDrawnShape& shape : _render.GetShapes())
            shapes.push_back(&shape);
        // Places compare by layer first and by depth second. The sort is stable, so shapes of
        // equal place keep the order of recording and the later one covers the earlier.
        std::ranges::stable_sort(shapes, {}, [this](const VEKDrawnShape* shape) { return PlaceOf(*shape); });
        for (const VEKDrawnShape* shape : shapes)
            Paint(*shape);
    }

private:
    // The order of these values is the order of painting. Lines come after faces and would cover
    // them, which is why hidden stretches have to be made faint.
    enum Layer
    {
        Faces,
        Lines,
        Markers,
        Captions,
        Foreground,
    };

    std::pair<Layer, float> PlaceOf(const VEKDrawnShape& shape) const
    {
        if (shape.foreground)
            return {Foreground, 0};
        switch (shape.kind) {
        // One depth stands for the whole face, that of the centre of its bounding sphere. It is
        // negated to put the greater depth first: 10 and 4 become -10 and -4.
        case VEKDrawnShape::Face: return {Faces, -View().GetDepth(VEK3DBoundingSphere(shape.points).GetCenter())};
        case VEKDrawnShape::Polyline: return {Lines, 0};
        case VEKDrawnShape::Marker: return {Markers, 0};
        default: return {Captions, 0};
        }
    }

    void Paint(const VEKDrawnShape& shape)
    {
        // Keeps the line width, dashes, shift and rotation set for one shape from reaching the
        // next.
        cairo_save(_cairo);
        switch (shape.kind) {
        case VEKDrawnShape::Polyline: PaintPolyline(shape); break;
        case VEKDrawnShape::Face: PaintFace(shape); break;
        case VEKDrawnShape::Marker: PaintMarker(shape); break;
        case VEKDrawnShape::Text: PaintText(shape); break;
        case VEKDrawnShape::Image: PaintImage(shape); break;
        }
        cairo_restore(_cairo);
    }

    void PaintPolyline(const VEKDrawnShape& shape)
    {
        const double width = std::max(shape.attributes.GetThickness(), 1U);
        cairo_set_line_width(_cairo, width);
        // Type 3 at a width of 2 gives dashes of 6 and gaps of 5. The round ends take half the
        // width from both sides of a gap, so 3 pixels stay open.
        if (shape.attributes.GetLineType() > 1) {
            const double dashes[] = {shape.attributes.GetLineType() * 2.0, width + 3};
            cairo_set_dash(_cairo, dashes, std::size(dashes), 0);
        }
        // Starting at 1 means that fewer than two points paint nothing.
        for (std::size_t end = 1; end < shape.points.size(); ++end)
            PaintSegment(shape, shape.points[end - 1], shape.points[end]);
    }

    /// One stroke for each stretch that is all seen or all behind a face.
    void PaintSegment(const VEKDrawnShape& shape, const VEKMathPointf& from, const VEKMathPointf& to)
    {
        const auto at = [&](float step) { return from + (to - from) * (step / SegmentSteps); };
        float start = 0;
        // Tests fall in the middle of a step, at 0.5, 1.5 and so on up to 127.5, and so not on the
        // ends of the segment, which may lie right on the border of a face.
        bool faint = IsFaint(shape, at(0.5F));
        for (int count = 1; count <= SegmentSteps; ++count) {
            const auto step = static_cast<float>(count);
            // The stretch goes on while the next step looks the same. If steps 0 to 39 are seen
            // and the rest is hidden, count 40 strokes 0 to 40 clearly, and count 128 strokes 40
            // to 128 faintly. The last count has no next step to test and strokes what is left.
            if (count < SegmentSteps && IsFaint(shape, at(step + 0.5F)) == faint)
                continue;
            SetInk(shape, faint);
            Trace({at(start), at(step)});
            cairo_stroke(_cairo);
            start = step;
            faint = !faint;
        }
    }

    void PaintFace(const VEKDrawnShape& shape)
    {
        // One path, every triangle turning the same way, so that no seam shows between them.
        for (const auto& [a, b, c] : TrianglesOf(shape)) {
            // A negative product means that the triangle's normal points towards the eye;
            // otherwise b and c change places. An edge shared by two triangles is then run through
            // in both directions and drops out of the fill.
            const bool faces = (b - a).Cross(c - a).Dot(View().GetSightDirection()) < 0;
            Trace({a, faces ? b : c, faces ? c : b});
        }
        // The absolute value lights both sides of a face alike. For a lit face a slope of 1 keeps
        // the full colour, 0.5 keeps 0.85 of it and 0 keeps 0.7.
        const double slope = std::abs(VEKMathDirectionf(shape.normal).Dot(LightDirection()));
        SetColor(_cairo, shape.color, shape.drawingMode == VEKRender::Lit ? Ambient + (1 - Ambient) * slope : 1);
        cairo_fill(_cairo);
    }

    void PaintMarker(const VEKDrawnShape& shape)
    {
        const VEKPixel center = ToPixel(shape.points.front());
        SetInk(shape, IsFaint(shape, shape.points.front()));
        // Moves the origin to the marker's centre, around which the methods below draw.
        cairo_translate(_cairo, center.x, center.y);
        cairo_set_line_width(_cairo, MarkerLineWidth);
        switch (shape.symbol) {
        case VEK3DMarkerGP::Cross: PaintCross(std::numbers::pi / 4); break;
        case VEK3DMarkerGP::Plus: PaintCross(0); break;
        case VEK3DMarkerGP::Star:
            PaintCross(0);
            PaintCross(std::numbers::pi / 4);
            break;
        case VEK3DMarkerGP::Concentric:
        case VEK3DMarkerGP::Coincident:
            PaintDisc(MarkerReach + 1, &cairo_stroke);
            PaintDisc(MarkerReach / 2, shape.symbol == VEK3DMarkerGP::Concentric ? &cairo_stroke : &cairo_fill);
            break;
        case VEK3DMarkerGP::FullCircle: PaintDisc(MarkerReach, &cairo_fill); break;
        case VEK3DMarkerGP::FullSquare:
            cairo_rectangle(_cairo, -MarkerReach, -MarkerReach, 2 * MarkerReach, 2 * MarkerReach);
            cairo_fill(_cairo);
            break;
        default: PaintDisc(1, &cairo_fill);
        }
    }

    // The rotation stays in force afterwards, so turns add up. A star draws its upright cross
    // first, with a turn of 0, and its second cross therefore stands at 45 degrees.
    void PaintCross(double turn)
    {
        constexpr double arm = MarkerReach + 1;
        cairo_rotate(_cairo, turn);
        cairo_move_to(_cairo, -arm, 0);
        cairo_line_to(_cairo, arm, 0);
        cairo_move_to(_cairo, 0, -arm);
        cairo_line_to(_cairo, 0, arm);
        cairo_stroke(_cairo);
    }

    void PaintDisc(double radius, void (*finish)(cairo_t*))
    {
        // `finish` must use up the path, as stroke and fill do; otherwise the next arc would be
        // joined to this one by a line.
        cairo_arc(_cairo, 0, 0, radius, 0, 2 * std::numbers::pi);
        finish(_cairo);
    }

    void PaintText(const VEKDrawnShape& shape)
    {
        // This context shares the surface with the main one but none of its settings, so nothing
        // has to be restored after the text.
        const Context context = MakeContext(_surface);
        cairo_t* cairo = context.get();
        const VEKPixelBox& box = shape.box;
        if (shape.background) {
            SetColor(cairo, _render.GetColorMap().GetColor(VEKColorMap::LabelBackground));
            cairo_rectangle(cairo, box.corner.x - 1, box.corner.y, box.width + 2, box.height);
            cairo_fill(cairo);
        }
        const double descent = SelectFont(cairo, box.height);
        // Cairo places a text by its baseline, which lies above the bottom of the box by the
        // descent: a box at 20 with a height of 16 and a descent of 3.2 gives 32.8, rounded to 33.
        cairo_translate(cairo, std::round(box.corner.x), std::round(box.corner.y + box.height - descent));
        // A pale rim keeps a bare text readable over lines and faces.
        if (!shape.foreground && !shape.background) {
            SetColor(cairo, _render.GetColorMap().GetColor(VEKColorMap::Background), 1, HaloOpacity);
            cairo_set_line_width(cairo, HaloWidth);
            cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
            cairo_move_to(cairo, 0, 0);
            cairo_text_path(cairo, shape.text.CStr());
            cairo_stroke(cairo);
        }
        SetColor(cairo, shape.color);
        // The rim is painted first, so that the letters cover its inner half. Its stroke has also
        // cleared the current point, which is why it is set again here.
        cairo_move_to(cairo, 0, 0);
        cairo_show_text(cairo, shape.text.CStr());
    }

    void PaintImage(const VEKDrawnShape& shape)
    {
        cairo_translate(_cairo, std::round(shape.box.corner.x), std::round(shape.box.corner.y));
        int rank = 0;
        for (VEKColor pixel : shape.image->GetPixels()) {
            // Pixels run row by row: in an image 8 wide, rank 10 is row 1, column 2.
            const auto [row, column] = std::div(rank++, shape.image->GetWidth());
            if (!shape.image->IsTransparent())
                pixel.alpha = VEKColor().alpha;
            SetColor(_cairo, pixel);
            cairo_rectangle(_cairo, column, row, 1, 1);
            cairo_fill(_cairo);
        }
    }

    void Trace(std::initializer_list<VEKMathPointf> points)
    {
        // Drops the current point, so that the first point starts a new outline instead of being
        // joined to the previous one. The path is left for the caller to stroke or fill.
        cairo_new_sub_path(_cairo);
        for (const VEKMathPointf& point : points)
            cairo_line_to(_cairo, ToPixel(point).x, ToPixel(point).y);
    }

    void SetInk(const VEKDrawnShape& shape, bool faint) { SetColor(_cairo, shape.color, 1, faint ? HiddenOpacity : 1); }

    bool IsFaint(const VEKDrawnShape& shape, const VEKMathPointf& where) const
    {
        return !shape.foreground && IsHidden(where);
    }

    /// Whether an opaque face lies between the point and the eye, more than a pixel away.
    bool IsHidden(const VEKMathPointf& point) const
    {
        const VEKMathVectorf& sight = View().GetSightDirection();
        return std::ranges::any_of(_screens, [&](const VEK3DPlanarFaceGP::Triangle& triangle) {
            const auto& [a, b, c] = triangle;
            const VEKMathVectorf normal = (b - a).Cross(c - a);
            const float facing = normal.Dot(sight);
            // The quotient tells how far the point lies beyond the triangle's plane along the
            // sight. The margin of a pixel keeps a face from hiding its own border, which lies in
            // that plane. A triangle seen edge-on covers nothing and would divide by zero.
            if (facing == 0 || normal.Dot(point - a) / facing <= View().GetUnitsPerPixel(_render.GetViewport()))
                return false;
            // Tells on which side of an edge the point lies as seen along the sight. Multiplying
            // by `facing` makes the sign the same for both turns of the triangle, and zero counts
            // as inside, so no gap opens between neighbours.
            const auto isInside = [&](const VEKMathPointf& from, const VEKMathPointf& to) {
                return (to - from).Cross(point - from).Dot(sight) * facing >= 0;
            };
            return isInside(a, b) && isInside(b, c) && isInside(c, a);
        });
    }

    /// From over the user's left shoulder, so that the three faces of a corner differ.
    VEKMathDirectionf LightDirection() const
    {
        // Built from the view's own directions, so the light turns with the view and a face
        // changes its shade as one moves around it.
        return View().GetSightDirection() + View().GetRightDirection() * 0.3F - View().GetUpDirection() * 0.5F;
    }

    const VEK3DViewpoint& View() const { return _render.GetViewpoint(); }
    VEKPixel ToPixel(const VEKMathPointf& point) const { return View().ToPixel(point, _render.GetViewport()); }

    const VEKRecordingRender& _render;
    const Surface& _surface;
    // Must stay declared before `_cairo`, which is initialised from it.
    Context _context;
    cairo_t* _cairo;
    std::vector<VEK3DPlanarFaceGP::Triangle> _screens;
};

} // namespace

// Set at once, so that the texts of the coming pass are measured in the font they are painted
// with.
PictureRender::PictureRender(const VEKVizViewer& viewer) : VEKRecordingRender(viewer)
{
    SetCharacterFont(VEKMake<RealFont>());
}

bool PictureRender::WritePng(const std::string& path) const
{
    const Surface surface = MakeSurface(GetViewport().width, GetViewport().height);
    Painter(*this, surface).PaintAll();
    // A surface that Cairo could not make carries its error to this call, which then answers
    // false.
    return cairo_surface_write_to_png(surface.get(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

bool PictureRender::WritePng(const VEKViewer& viewer, const std::string& path)
{
    PictureRender render(viewer);
    viewer.Draw(render);
    return render.WritePng(path);
}

void PictureRender::UseRealFont(VEKVizViewer& viewer)
{
    viewer.SetCharacterFont(VEKMake<RealFont>());
}
