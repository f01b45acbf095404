/*
 * Holds the requests in a vector of handles where a request's number is its index, so removing one
 * lowers the number of those after it.
 */
#include <commands/VEKUndoEngine.h>

#include <algorithm>

void VEKUndoEngine::AddUndo(VEKUndoRequest* request)
{
    if (request)
        _requests.push_back(VEKShare(request));
}

VEKUndoRequest* VEKUndoEngine::GetUndoRequest(int number) const
{
    return number >= 0 && number < GetUndoCount() ? _requests.begin()[number].Get() : nullptr;
}

int VEKUndoEngine::GetUndoNumber(const VEKUndoRequest* request) const
{
    const auto found = std::ranges::find(_requests, request, &VEKRef<VEKUndoRequest>::Get);
    return found == _requests.end() ? -1 : static_cast<int>(found - _requests.begin());
}

VEKRef<VEKUndoRequest> VEKUndoEngine::RemoveUndo(int number)
{
    // Takes a reference of its own before the erase drops the vector's, so the request outlives
    // its removal. A number out of range gives an empty handle and erases nothing.
    VEKRef removed = VEKShare(GetUndoRequest(number));
    if (removed)
        _requests.erase(_requests.begin() + number);
    return removed;
}
