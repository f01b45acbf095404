/*
 * Marks representations with a pointer back to their manipulator, one at most for each, and passes
 * notifications to the father until destruction is requested.
 */
#include <scene/VEKManipulator.h>

VEKManipulator::VEKManipulator(VEKCommand* father, const VEKString& name, VEKRep* rep) : VEKCommand(father, name)
{
    if (rep)
        AddRep(*rep);
}

void VEKManipulator::AddRep(VEKRep& rep)
{
    rep._manipulator = this;
}

void VEKManipulator::RemoveRep(VEKRep& rep)
{
    // Another manipulator may have taken the representation over since; its mark must stay.
    if (rep._manipulator == this)
        rep._manipulator = nullptr;
}

void VEKManipulator::Report(VEKVueNotification& notification)
{
    if (IsListening())
        SendNotification(GetFather(), &notification);
}

void VEKManipulator::FollowPointer(const VEKMathVectorf&, const VEK3DViewpoint&) {}
