#pragma once

#include <commands/VEKCommand.h>
#include <quorlith/Export.h>
#include <scene/VEK3DBoundingSphere.h>
#include <scene/VEKColorMap.h>
#include <topology/VEKBody.h>

#include <optional>

class VEK3DBagRep;
class VEKISO;
class VEKWyd3DISO;

/// Draws, in the current editor, the bodies that a diagnosis points at.
///
/// It works on copies, which live in the current part's factory until its owner calls RequestDelayedDestruction.
class QUORLITH_API VEKGuiBodyInErrorSymbol : public VEKCommand
{
    VEK_DECLARE_CLASS(VEKGuiBodyInErrorSymbol);

    explicit VEKGuiBodyInErrorSymbol(VEKCommand* father = nullptr);
    ~VEKGuiBodyInErrorSymbol() override;

    /// Adds to the bodies that are drawn. E_FAIL without a current part or its factory.
    HRESULT SetBody(const VEKListPtrVEKBody& bodies);

    /// Each of the four redraws the symbol.
    void SetColor(unsigned int color);
    void SetNoPick(unsigned int noPick);
    void SetShow(unsigned int show);
    /// Faces get a half-transparent fill: red for the error colour, blue for the question colour.
    void SetSurfaceDisplay(VEKBoolean surfaceDisplay);

    /// Lends the sphere around the drawing until the next change; null while nothing is drawn.
    void Get3DBoundingSphere(VEK3DBoundingSphere** oSphere);

    /// Back to the state of a new symbol.
    void Init();
    /// Takes the drawing, if there is one, out of the viewer; nothing shows there again before Init.
    virtual void Destroy();
    void RequestDelayedDestruction() override;

    /// Replaces the drawing, and answers whether there is one.
    int UpdateRep();

private:
    struct Look
    {
        unsigned int noPick = 0;
        unsigned int color = VEKColorMap::Error;
        bool surfaceDisplay = false;
        bool shown = true;
    };

    void RemoveDrawing();
    void RemoveBodies();
    void AddBody(VEK3DBagRep& bag, const VEKBody& body) const;
    void AddFaces(VEK3DBagRep& bag, const VEKBody& body) const;

    VEKRef<VEKWyd3DISO> _holder;
    VEKWeak<VEKISO> _iso;
    std::vector<VEKRef<VEKBody>> _bodies;
    Look _look;
    std::optional<VEK3DBoundingSphere> _boundingSphere;
};
