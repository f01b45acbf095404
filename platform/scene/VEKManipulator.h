#pragma once

#include <commands/VEKCommand.h>
#include <scene/VEKVueNotification.h>

class VEK3DViewpoint;

/// Takes the pointer's events on some representations and sends them to its father, instead of a selection.
///
/// It does not keep its representations alive. Destroying it inside one of its callbacks is safe.
class VEK_API VEKManipulator : public VEKCommand
{
    VEK_CLASS(VEKManipulator, VEKCommand);

    /// The names to subscribe to.
    static const char* GetVEKPreactivate() { return VEKPreactivate::ClassName(); }
    static const char* GetVEKEndPreactivate() { return VEKEndPreactivate::ClassName(); }
    static const char* GetVEKActivate() { return VEKActivate::ClassName(); }
    static const char* GetVEKEdit() { return VEKEdit::ClassName(); }
    static const char* GetVEKContext() { return VEKContext::ClassName(); }
    static const char* GetVEKManipulate() { return VEKManipulate::ClassName(); }
    static const char* GetVEKEndManipulate() { return VEKEndManipulate::ClassName(); }

    VEKManipulator(VEKCommand* father, const VEKString& name, VEKRep* rep = nullptr);

    void AddRep(VEKRep& rep);
    void RemoveRep(VEKRep& rep);

    /// Falls silent at once, and ends by delayed destruction.
    void Destroy() { RequestDelayedDestruction(); }
    bool IsListening() const { return !IsDestructionRequested(); }

    /// For the viewer: tells the father what the user did.
    void Report(VEKVueNotification& notification);
    /// For the viewer, before it reports a step of a drag: how far the pointer went, in the plane of the screen.
    virtual void FollowPointer(const VEKMathVectorf& step, const VEK3DViewpoint& viewpoint);
};
