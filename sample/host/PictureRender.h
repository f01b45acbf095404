#pragma once

#include <scene/VEKRecordingRender.h>

#include <string>

class VEKViewer;

/// The form of the render that makes a picture, with Cairo and a real font.
///
/// It keeps the shapes of its pass and paints them from the back to the front. Lines behind a face are faint.
class PictureRender : public VEKRecordingRender
{
public:
    explicit PictureRender(const VEKVizViewer& viewer);

    /// Paints what has been drawn so far. False when the file cannot be written.
    bool WritePng(const std::string& path) const;

    /// All that the viewer shows, in one call.
    static bool WritePng(const VEKViewer& viewer, const std::string& path);

    /// Gives the viewer the pictures' font. Labels measure their texts once, so do it before any is picked or drawn.
    static void UseRealFont(VEKVizViewer& viewer);
};
