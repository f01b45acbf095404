/*
 * Turns each drawing call into a stored record that can be looked at afterwards. The draw methods
 * share one helper, which adds the record, brings its points into model coordinates and fills in
 * the state common to the shapes; the caller then adds what is special to its kind.
 */
#include <scene/VEKRecordingRender.h>

#include <scene/VEK3DMarkerGP.h>

std::vector<VEKDrawnShape> VEKRecordingRender::GetShapes(VEKDrawnShape::Kind kind) const
{
    std::vector<VEKDrawnShape> shapes = _shapes;
    std::erase_if(shapes, [kind](const VEKDrawnShape& shape) { return shape.kind != kind; });
    return shapes;
}

std::vector<std::string> VEKRecordingRender::GetTexts() const
{
    std::vector<std::string> texts;
    for (const VEKDrawnShape& shape : GetShapes(VEKDrawnShape::Text))
        texts.push_back(shape.text.Str());
    return texts;
}

void VEKRecordingRender::DrawPolyline(std::span<const VEKMathPointf> points)
{
    Record(VEKDrawnShape::Polyline, points);
}

void VEKRecordingRender::DrawPlanarFace(const VEK3DPlanarFaceGP& face)
{
    VEKDrawnShape& shape = Record(VEKDrawnShape::Face, face.GetPoints());
    shape.color = GetFillColor();
    shape.layout = face.GetLayout();
    // Subtracting the placed origin cancels the translation: under a shift by (5, 0, 0), the
    // normal (0, 0, 1) becomes (5, 0, 1) - (5, 0, 0), itself again.
    shape.normal = ToModel(VEKMathPointf(face.GetNormal())) - ToModel({});
}

void VEKRecordingRender::DrawMarker(const VEK3DMarkerGP& marker)
{
    Record(VEKDrawnShape::Marker, {&marker.GetPoint(), 1}).symbol = marker.GetSymbol();
}

void VEKRecordingRender::DrawText(const VEKMathPointf& point, const VEKUnicodeString& text, VEKAnchorPoint anchor,
                                  float height, bool background)
{
    VEKDrawnShape& shape = Record(VEKDrawnShape::Text, {&point, 1});
    shape.text = text;
    shape.anchor = anchor;
    shape.height = height;
    shape.background = background;
    shape.box = GetTextBox(point, text, anchor, height);
}

void VEKRecordingRender::DrawImage(const VEKMathPointf& point, const VEKPixelImage& image)
{
    VEKDrawnShape& shape = Record(VEKDrawnShape::Image, {&point, 1});
    // Copied, since a later ReplaceColor on the caller's image would otherwise change what was
    // recorded.
    shape.image = image.CreateCopy();
    shape.box = GetImageBox(point, image);
}

// The reference returned points into the vector, so it has to be used up before the next shape is
// recorded.
VEKDrawnShape& VEKRecordingRender::Record(VEKDrawnShape::Kind kind, std::span<const VEKMathPointf> points)
{
    VEKDrawnShape& shape = _shapes.emplace_back();
    shape.kind = kind;
    for (const VEKMathPointf& point : points)
        shape.points.push_back(ToModel(point));
    shape.attributes = GetCurrentAttribute();
    shape.color = GetLineColor();
    shape.highlighted = IsHighlighted();
    shape.foreground = IsInForeground();
    shape.drawingMode = GetDrawingMode();
    return shape;
}
