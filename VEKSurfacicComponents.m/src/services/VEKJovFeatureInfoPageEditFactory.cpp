#include "VEKJovFeatureInfoPageEdit.h"

#include <quorlith/services/VEKIJovFeatureInfoPageEditFactory.h>
#include <shell/VEKEditorFactory.h>

/// Offers the "Information" page to the host's properties editor.
class VEKJovFeatureInfoPageEditFactory : public VEKEditorFactory
{
    VEK_DECLARE_CLASS(VEKJovFeatureInfoPageEditFactory);

    virtual VEKBoolean Support(const VEKUnicodeString& className) const
    {
        return className == VEKJovFeatureInfoPageEdit::ClassName();
    }

    virtual VEKBaseUnknown* Create(const VEKUnicodeString& interfaceName) const
    {
        const VEKMetaClass* wanted = VEKFindMetaObject(interfaceName.Str());
        const VEKRef<VEKJovFeatureInfoPageEdit> page = VEKMake<VEKJovFeatureInfoPageEdit>();
        return wanted && page ? VEKShare(page->FindInterface(wanted)).Detach() : nullptr;
    }
};

VEK_IMPLEMENT_CLASS(VEKJovFeatureInfoPageEditFactory, VEKMetaKind::TieExtension, VEKExtensionAdapter,
                    "VEKEditorManager");
VEK_REGISTER_TIE(VEKIJovFeatureInfoPageEditFactory, VEKJovFeatureInfoPageEditFactory);
