#pragma once

#include <foundation/VEKDictionary.h>

VEK_DECLARE_HANDLE(VEKIStandardUserFrame);

/// A panel of the standards editor.
class VEK_API VEKIStandardUserFrame : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIStandardUserFrame, VEKBaseUnknown);

    virtual HRESULT CommitModification() = 0;
};

template <class Class>
class TIE_VEKIStandardUserFrame final : public VEKTie<VEKIStandardUserFrame, Class>
{
    HRESULT CommitModification() override { return this->Target().CommitModification(); }
};
