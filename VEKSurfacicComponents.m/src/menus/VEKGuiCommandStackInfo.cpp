/*
 * Keeps a creation mode, a feature, names and a stack item from construction, plus a class id that
 * SetStartCLSID adds afterwards.
 */
#include <quorlith/menus/VEKGuiCommandStackInfo.h>

VEKGuiCommandStackInfo::VEKGuiCommandStackInfo(int creationMode, VEKISpecObject_var feature,
                                               VEKUnicodeString startUpName, VEKUnicodeString catalogName,
                                               VEKUnicodeString stackItem)
    : _creationMode(creationMode), _feature(std::move(feature)), _startUpName(std::move(startUpName)),
      _catalogName(std::move(catalogName)), _stackItem(std::move(stackItem))
{}

// Passes an empty catalog name on to the full constructor.
VEKGuiCommandStackInfo::VEKGuiCommandStackInfo(int creationMode, VEKISpecObject_var feature,
                                               VEKUnicodeString startUpName, VEKUnicodeString stackItem)
    : VEKGuiCommandStackInfo(creationMode, std::move(feature), std::move(startUpName), {}, std::move(stackItem))
{}

HRESULT VEKGuiCommandStackInfo::GetStartCLSID(GUID& oClassId) const
{
    // Without a class id this fails and leaves oClassId as the caller had it.
    if (!_startClassId)
        return E_FAIL;
    oClassId = *_startClassId;
    return S_OK;
}

HRESULT VEKGuiCommandStackInfo::SetStartCLSID(const GUID& classId)
{
    _startClassId = classId;
    return S_OK;
}
