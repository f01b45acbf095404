#pragma once

class VEKGraphicAttributeSet;

/// Gives the attributes a colour between the labels' background (factor 0) and the colour of that index (factor 1).
/// Transparency 0 is opaque. The colours are those of the current viewer; without one nothing changes.
void BlendFeedbackColour(unsigned colorIndex, float factor, float transparency, VEKGraphicAttributeSet& attributes);

/// The factors of the three parts of a feature label that fade when the pointer leaves it.
struct LabelFade
{
    float arrow;
    float firstText;
    float outline;
};

inline constexpr LabelFade LabelAtRest{0.8F, 0.9F, 0.5F};
inline constexpr float LittleArrowAtRest = 0.8F;
inline constexpr float FullColour = 1;
inline constexpr float Opaque = 0;
