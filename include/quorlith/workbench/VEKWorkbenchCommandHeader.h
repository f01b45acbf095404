#pragma once

#include <quorlith/workbench/VEKWorkbenchHeader.h>

/// The constructors and the copy that the workbench's two plain header classes share.
template <class Header>
class QUORLITH_API VEKWorkbenchCommandHeader : public VEKWorkbenchHeader<Header, VEKCommandHeader>
{
    using Base = VEKWorkbenchHeader<Header, VEKCommandHeader>;

public:
    /// The argument is handed to the command's constructor as it is, and must outlive the header.
    VEKWorkbenchCommandHeader(const VEKString& id, const VEKString& loadName, const VEKString& className,
                              void* argument, int state, std::uint64_t availabilityMask)
        : Base(id, loadName, className, argument, state)
    {
        this->ApplyAvailabilityMask(availabilityMask);
    }

    VEKWorkbenchCommandHeader(const VEKString& id, const VEKString& loadName, const VEKString& className, int state,
                              std::uint64_t availabilityMask)
        : Base(id, loadName, className, state)
    {
        this->ApplyAvailabilityMask(availabilityMask);
    }

    VEKWorkbenchCommandHeader(const VEKString& id, const VEKString& className, int state,
                              std::uint64_t availabilityMask)
        : Base(id, className, state)
    {
        this->ApplyAvailabilityMask(availabilityMask);
    }

    VEKCommandHeader* Clone() override { return new Header(this); }

protected:
    explicit VEKWorkbenchCommandHeader(VEKCommandHeader* original) : Base(original) {}
};
