#include <topology/VEKModelerFaults.h>

#include <foundation/VEKError.h>

#include <optional>

namespace {

struct Fault
{
    VEKModelerCall call;
    int skipped;
    bool onlyWhereCaught;
};

std::optional<Fault> pending;

} // namespace

void VEKModelerFaults::Raise(VEKModelerCall call, int skipped)
{
    pending = Fault{call, skipped, false};
}

void VEKModelerFaults::RaiseWhereCaught(VEKModelerCall call, int skipped)
{
    pending = Fault{call, skipped, true};
}

bool VEKModelerFaults::IsPending()
{
    return pending.has_value();
}

void VEKModelerFaults::Clear()
{
    pending.reset();
}

void VEKModelerFaults::Pass(VEKModelerCall call)
{
    if (!pending || (pending->call != call && pending->call != VEKModelerCall::Any))
        return;
    if (pending->onlyWhereCaught && !VEKErrorGuard::IsAnyOpen())
        return;
    if (pending->skipped-- > 0)
        return;
    pending.reset();
    throw VEKError("The geometric modeler could not complete the operation.");
}
