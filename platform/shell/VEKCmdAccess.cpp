#include <shell/VEKCmdAccess.h>

VEKCmdAccess::~VEKCmdAccess()
{
    SetNext(nullptr);
}

void VEKCmdAccess::SetNext(VEKCmdAccess* next)
{
    if (_next && _next->_previous == this)
        _next->_previous = nullptr;
    _next = VEKShare(next);
    if (next)
        next->_previous = this;
}

VEKCmdAccess* VEKCmdAccess::GetFirst()
{
    VEKCmdAccess* first = this;
    while (first->_previous)
        first = first->_previous;
    return first;
}

VEKCmdAccess* VEKCmdAccess::GetLast()
{
    VEKCmdAccess* last = this;
    while (last->_next)
        last = last->GetNext();
    return last;
}
