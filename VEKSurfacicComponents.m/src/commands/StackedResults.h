#pragma once

#include <scene/VEKSO.h>

class VEKHSO;
class VEKPathElementAgent;

/// The paths that a stacked command left in the current set of objects, on their way to an agent of the command that
/// resumes. The agent's behaviour word says whether it is offered the first or all of them.
class StackedResults
{
public:
    explicit StackedResults(VEKSO& currentSet);

    bool IsEmpty() const { return _paths->GetSize() == 0; }

    /// Whether the agent would take the results, which then become what it made of them. The agent is left initialised.
    bool TryOn(VEKPathElementAgent& agent);

    /// Values the agent. When that completes, the results move from the current set to the highlighted one, if any.
    bool HandTo(VEKPathElementAgent& agent, VEKHSO* highlighted);

    /// What nobody took is unselected, and becomes an ordinary feature so that it is not removed as unused.
    void DismissRest();

private:
    bool TryFirst(VEKPathElementAgent& agent);
    bool TryEach(VEKPathElementAgent& agent);

    VEKSO& _currentSet;
    VEKRef<VEKSO> _paths = VEKMake<VEKSO>();
};

/// A copy of what the set holds now, so that what a command's turn added to it can be told apart later; null without
/// a set.
VEKRef<VEKSO> SnapshotOf(const VEKSO* set);
