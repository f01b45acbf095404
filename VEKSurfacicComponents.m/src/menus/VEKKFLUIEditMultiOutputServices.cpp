/*
 * Decides what an edit request on a path should open: the feature found under the given type name,
 * or the multi-output feature it belongs to. In the second case it may also return a command,
 * obtained by activating the multi-output feature.
 */
#include <quorlith/menus/VEKKFLUIEditMultiOutputServices.h>

#include <foundation/VEKDictionary.h>
#include <model/VEKIDescendants.h>
#include <model/VEKIEdit.h>
#include <model/VEKISpecObject.h>
#include <scene/VEKPathElement.h>
#include <shape/VEKIKFLMultiSel.h>

namespace {

bool Answers(const VEKISpecObject_var& feature, const char* interfaceName)
{
    const VEKMetaClass* wanted = interfaceName ? VEKFindMetaObject(interfaceName) : nullptr;
    return feature && wanted && feature->FindInterface(wanted);
}

/// The multi-output feature is given the benefit of the doubt wherever the model cannot tell.
bool IsOutputOf(const VEKISpecObject_var& object, const VEKISpecObject_var& multiOutput, const char* typeName)
{
    const VEKISpecObject_var father = object && multiOutput ? object->GetFather() : nullptr;
    if (!father)
        return true;
    if (father != multiOutput)
        return false;
    // Only the first output is asked for the type, and its answer stands for the others.
    const VEKIDescendants_var outputs = father;
    return !outputs || Answers(outputs->GetChildAtPosition(1), typeName);
}

} // namespace

HRESULT VEKKFLUIEditMultiOutputServices::GetErrorCommandOrFeatureToEdit(VEKBaseUnknown* object, VEKPathElement* path,
                                                                        const char* typeName, VEKBaseUnknown*& oFeature,
                                                                        VEKCommand*& oCommand)
{
    if (!path)
        return E_FAIL;
    VEKRef multiOutput = path->SearchObject(VEKIKFLMultiSel::ClassName());
    path->InitToLeafElement();
    const VEKRef edited = path->SearchObject(VEKIEdit::ClassName());

    // The typed feature is chosen when there is no multi-output feature or the object is not one
    // of its outputs.
    if (edited && !(multiOutput && IsOutputOf(object, multiOutput, typeName))) {
        oFeature = path->SearchObject(typeName).Detach();
        return S_OK;
    }
    if (const VEKIEdit_var edit = multiOutput; edit && edited && !edited->IsEqual(multiOutput.Get()))
        oCommand = edit->Activate(path);
    // Detaching empties `multiOutput`, so it comes after the comparison and the activation above.
    // The caller receives this feature, or null, even when the result is E_FAIL.
    oFeature = multiOutput.Detach();
    return edited ? S_OK : E_FAIL;
}
