#pragma once

#include <foundation/VEKDictionary.h>
#include <foundation/VEKString.h>

VEK_DECLARE_HANDLE(VEKIVisuGraph);

/// The look of an object's node in the tree.
class VEK_API VEKIVisuGraph : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIVisuGraph, VEKBaseUnknown);

    virtual int GetIconName(VEKUnicodeString& oIcon) = 0;
    /// The small picture drawn over the icon. The text is left alone when there is none.
    virtual int GetMaskName(VEKUnicodeString& oMask) = 0;
    virtual int GetSpecFlag(int& oUpToDate) = 0;
    virtual int IsPartMarkedFeature(int& oMarked) = 0;
    /// Small numbers that the tree keeps with the object, such as whether its node is unfolded.
    virtual int GetModelIntegerField(int field, int& oValue) = 0;
    virtual int SetModelIntegerField(int field, int value) = 0;
};

template <class Class>
class TIE_VEKIVisuGraph final : public VEKTie<VEKIVisuGraph, Class>
{
    int GetIconName(VEKUnicodeString& oIcon) override { return this->Target().GetIconName(oIcon); }
    int GetMaskName(VEKUnicodeString& oMask) override { return this->Target().GetMaskName(oMask); }
    int GetSpecFlag(int& oUpToDate) override { return this->Target().GetSpecFlag(oUpToDate); }
    int IsPartMarkedFeature(int& oMarked) override { return this->Target().IsPartMarkedFeature(oMarked); }
    int GetModelIntegerField(int field, int& oValue) override
    {
        return this->Target().GetModelIntegerField(field, oValue);
    }
    int SetModelIntegerField(int field, int value) override
    {
        return this->Target().SetModelIntegerField(field, value);
    }
};
