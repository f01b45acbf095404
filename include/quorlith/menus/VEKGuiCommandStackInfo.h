#pragma once

#include <model/VEKISpecObject.h>
#include <quorlith/Export.h>

#include <optional>

/// Describes a command to start on the fly, whose result becomes the input of the waiting command.
class QUORLITH_API VEKGuiCommandStackInfo
{
public:
    /// The creation modes; any other value starts nothing.
    static constexpr int Create = 0;
    static constexpr int Edit = 1;

    /// The stack item names the menu entry on whose behalf the command is started.
    VEKGuiCommandStackInfo(int creationMode, VEKISpecObject_var feature, VEKUnicodeString startUpName,
                           VEKUnicodeString catalogName, VEKUnicodeString stackItem);
    VEKGuiCommandStackInfo(int creationMode, VEKISpecObject_var feature, VEKUnicodeString startUpName,
                           VEKUnicodeString stackItem);

    int GetCreationMode() const { return _creationMode; }
    void SetCreationMode(int mode) { _creationMode = mode; }

    /// Which variant of its feature the started command makes; -1 until it is set.
    int GetFeatureId() const { return _featureId; }
    void SetFeatureId(const int& id) { _featureId = id; }

    /// The feature to edit.
    VEKISpecObject_var GetFeature() const { return _feature; }
    void SetFeature(VEKISpecObject_var feature) { _feature = std::move(feature); }

    VEKUnicodeString GetStartUpName() const { return _startUpName; }
    void SetStartUpName(VEKUnicodeString name) { _startUpName = std::move(name); }
    VEKUnicodeString GetCatalogName() const { return _catalogName; }
    void SetCatalogName(VEKUnicodeString name) { _catalogName = std::move(name); }
    VEKUnicodeString GetStackItem() const { return _stackItem; }
    void SetStackItem(VEKUnicodeString item) { _stackItem = std::move(item); }

    /// The class that runs the creation command; when set, it takes the place of the start-up and catalog names.
    /// Until then the getter writes nothing and answers E_FAIL.
    HRESULT GetStartCLSID(GUID& oClassId) const;
    HRESULT SetStartCLSID(const GUID& classId);

private:
    int _creationMode;
    int _featureId = -1;
    VEKISpecObject_var _feature;
    VEKUnicodeString _startUpName;
    VEKUnicodeString _catalogName;
    VEKUnicodeString _stackItem;
    std::optional<GUID> _startClassId;
};
