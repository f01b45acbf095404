#pragma once

#include <foundation/Handles.h>
#include <foundation/VEKString.h>
#include <quorlith/Export.h>

class VEKCommand;
class VEKKFLUIStateCmdInfo;
VEK_DECLARE_HANDLE(VEKIContainer);
VEK_DECLARE_HANDLE(VEKISpecObject);
VEK_DECLARE_HANDLE(VEKIKFLRunCommand);

extern "C" QUORLITH_API const IID IID_VEKIKFLRunCommand;

/// Lets other code start the commands of a feature type, which implements it on its features and on its start-up.
///
/// Both operations answer the started command, which owns itself, or null. The mode names who is asking and why,
/// as "VEKKFLUICommandCreation" does for the command stack.
class QUORLITH_API VEKIKFLRunCommand : public VEKBaseUnknown
{
    VEK_DECLARE_INTERFACE(VEKIKFLRunCommand);

    /// What the library passes as the last two arguments; their meaning is up to the feature type.
    static constexpr int NoOptions = 0;
    static constexpr int Stacked = 1;

    virtual VEKCommand* RunCreationCommand(VEKKFLUIStateCmdInfo* iInfo, const VEKString& iMode, int iOptions,
                                           int iStacked) = 0;
    virtual VEKCommand* RunEditionCommand(const VEKISpecObject_var& iFeature, const VEKString& iMode, int iOptions,
                                          int iStacked) = 0;
};

// Every look-up answers an empty pointer when it finds nothing. An empty container stands for the current one.

/// A new instance of the class.
QUORLITH_API VEKIKFLRunCommand_var GetVEKIKFLRunCommandInterface(const GUID& classId);
QUORLITH_API VEKIKFLRunCommand_var GetVEKIKFLRunCommandInterface(const VEKISpecObject_var& feature);
/// The start-up of that name, in the first of the workbench's catalogs that has it.
QUORLITH_API VEKIKFLRunCommand_var GetVEKIKFLRunCommandInterface(const VEKUnicodeString& startUpName,
                                                                 const VEKIContainer_var& container);
/// The same in the given catalog, unless its name is empty.
QUORLITH_API VEKIKFLRunCommand_var GetVEKIKFLRunCommandInterface(const VEKUnicodeString& startUpName,
                                                                 const VEKIContainer_var& container,
                                                                 VEKUnicodeString catalogName);
/// Among the start-ups of the shape-design catalog. `startUp` receives the one that answered, or else the last tried;
/// a hole in the catalog's listing is never tried nor handed out. When nothing is tried, `startUp` keeps what it held.
QUORLITH_API VEKIKFLRunCommand_var GetVEKIKFLRunCommandInterface(const char* startUpName, VEKISpecObject_var& startUp,
                                                                 const VEKIContainer_var& container);
