#pragma once

#include <quorlith/Export.h>
#include <shell/VEKCommandHeader.h>

/// What the library's header classes add to the platform's class they derive from: the library's framework name,
/// and a resource file named after the class, which is looked at before those of the base.
template <class Header, class Base>
class QUORLITH_API VEKWorkbenchHeader : public Base
{
public:
    VEKString GetResourceFile(int index) const override
    {
        return index <= 0 ? Header::ClassName() : Base::GetResourceFile(index - 1);
    }

    const char* GetFW() const override { return Header::MetaObject()->GetFWname(); }

protected:
    using Base::Base;

    /// Only the two lowest bits of the mask are read.
    void ApplyAvailabilityMask(std::uint64_t mask)
    {
        this->SetAvailability(Base::InEditing, mask & 0x1 ? VEKFrmAvailable : VEKFrmUnavailable);
        this->SetAvailability(Base::InReviewing, mask & 0x2 ? VEKFrmAvailable : VEKFrmUnavailable);
    }
};

/// The availability mask of the workbench's own headers.
inline constexpr std::uint64_t VEKAvailableEverywhere = 0x40f;
