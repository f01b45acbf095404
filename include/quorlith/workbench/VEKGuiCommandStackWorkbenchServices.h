#pragma once

#include <quorlith/Export.h>

class VEKKFLUIStateCmdInfo;

/// The kind of workbench that asks for the stackable commands. Only the products packaging tells them apart.
enum VEKGuiCommandStackWks : int
{
    VEKGuiCommandStackFullWks = 0,
    VEKGuiCommandStackReducedWks = 1
};

/// Creates the headers of the commands that can be stacked to make an input on the fly.
///
/// Every call creates them all again: callers first look whether "VEKTorvaneSetCurrentWS" is in the header list.
class QUORLITH_API VEKGuiCommandStackWorkbenchServices
{
public:
    VEKGuiCommandStackWorkbenchServices() = delete;

    /// With the library's own information object, for the full workbench.
    static void CreateStackingCommands();
    /// The information object must outlive the headers.
    static void CreateStackingCommands(VEKKFLUIStateCmdInfo& info, VEKGuiCommandStackWks kind);

    /// Answers 1 while a record from before the options packaging is replayed, or when WBQ_NO_LINEAXISTOOLBAR is set.
    static int IsPackagingProductsModeToFORCE();

protected:
    static void CreateStackingCommandsHybridPart(VEKKFLUIStateCmdInfo& info, VEKGuiCommandStackWks kind);
    static void CreateStackingCommandsPackagingOptions(VEKKFLUIStateCmdInfo& info);
    static void CreateStackingCommandsPackagingProducts(VEKKFLUIStateCmdInfo& info, VEKGuiCommandStackWks kind);
};
