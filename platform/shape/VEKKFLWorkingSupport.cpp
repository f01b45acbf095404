#include <foundation/VEKDictionary.h>
#include <model/VEKIContainer.h>
#include <model/VEKISpecAttrAccess.h>
#include <model/VEKStartUp.h>
#include <shape/VEKIKFLWorkingSupportFactory.h>

namespace {

constexpr const char* SupportType = "KFLWorkingSupport";
constexpr const char* SetType = "KFLWorkingSupportSet";
constexpr const char* CurrentSupport = "Current";

class SupportSet final : public VEKExtension<VEKIKFLWorkingSupportSet, VEKISpecObject>
{
    VEKIKFLWorkingSupport_var CreateWorkingSupport() override
    {
        const VEKIContainer_var container = Impl().GetFeatContainer();
        const VEKISpecObject_var support = container ? container->CreateFeature(SupportType) : nullptr;
        VEKISpecAttrAccess_var(&Impl())->SetSpecObject(CurrentSupport, support);
        return support;
    }

    VEKIKFLWorkingSupport_var GetCurrentWorkingSupport() const override
    {
        return VEKISpecAttrAccess_var(&Impl())->GetSpecObject(CurrentSupport);
    }
};

class Factory final : public VEKExtension<VEKIKFLWorkingSupportFactory, VEKIContainer>
{
    VEKIKFLWorkingSupportSet_var GetWorkingSupportSet(int create) override
    {
        if (VEKListValVEKISpecObject_var sets; Impl().ListMembers(SetType, sets) > 0)
            return sets[1];
        return create != 0 ? Impl().CreateFeature(SetType) : nullptr;
    }
};

} // namespace

VEK_DECLARE_START_UP({.type = SupportType, .baseName = "Working support"});
VEK_DECLARE_START_UP({.type = SetType,
                      .baseName = "Working supports",
                      .attributes = {{CurrentSupport, VEKAttrSpecObject}}});
VEK_EXTEND(VEKExtension<VEKIKFLWorkingSupport>, SupportType);
VEK_EXTEND(SupportSet, SetType);
VEK_EXTEND(Factory, VEKIContainer::ClassName());
