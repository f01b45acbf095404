#pragma once

#include <foundation/Handles.h>

#include <vector>

/// One step that the user could take back.
class VEK_API VEKUndoRequest : public VEKBaseUnknown
{
    VEK_CLASS(VEKUndoRequest, VEKBaseUnknown);
};

/// Marks where a state command began.
class VEK_API VEKFirstStateUndoRequest : public VEKUndoRequest
{
    VEK_CLASS(VEKFirstStateUndoRequest, VEKUndoRequest);
};

/// A step that a command adds itself.
class VEK_API VEKCommandGlobalUndo : public VEKUndoRequest
{
    VEK_CLASS(VEKCommandGlobalUndo, VEKUndoRequest);
};

/// The undo requests of a chain of commands, oldest first and numbered from 0. The next chain clears them.
class VEK_API VEKUndoEngine
{
public:
    void AddUndo(VEKUndoRequest* request);
    int GetUndoCount() const { return static_cast<int>(_requests.size()); }

    /// Both answer null when there is no such request.
    VEKUndoRequest* GetUndoRequest(int number) const;
    VEKUndoRequest* GetLastUndoRequest() const { return GetUndoRequest(GetUndoCount() - 1); }

    /// -1 for null or an unknown request.
    int GetUndoNumber(const VEKUndoRequest* request) const;

    /// Answers the request that was removed.
    VEKRef<VEKUndoRequest> RemoveUndo(int number);
    void Clear() { _requests.clear(); }

private:
    std::vector<VEKRef<VEKUndoRequest>> _requests;
};
