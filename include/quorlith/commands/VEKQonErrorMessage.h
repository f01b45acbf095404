#pragma once

#include <quorlith/Export.h>
#include <shell/VEKFrmNotify.h>

/// The blocking message box of the workbench's commands, on the main window.
class QUORLITH_API VEKQonErrorMessage : public VEKFrmNotify
{
public:
    /// Which buttons the box has; any other type gives OK alone.
    static constexpr int OkButton = 1;
    static constexpr int OkCancelButtons = 2;
    static constexpr int YesNoButtons = 3;

    VEKQonErrorMessage(const VEKString& name, VEKDlgStyle style, const VEKUnicodeString& title);

    const char* GetResourceFilename(int index) const override;
};

/// Both show a box and answer the user's answer. An empty title gives the usual one.
QUORLITH_API int DisplayErrorMsgServices(const VEKString& name, const VEKUnicodeString& message, int type,
                                         VEKUnicodeString title = {});
QUORLITH_API int DisplayWarningMsgServices(const VEKString& name, const VEKUnicodeString& message, int type,
                                           VEKUnicodeString title = {});
