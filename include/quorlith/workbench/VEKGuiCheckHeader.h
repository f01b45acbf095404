#pragma once

#include <quorlith/workbench/VEKWorkbenchHeader.h>
#include <shell/VEKCheckHeader.h>

class VEKKFLSettings;

/// The check button of one option of the shape settings, which its identifier chooses: keep and no-keep, snapping,
/// featurization of grid points, resizing and zoom-all of infinite elements, or saving values as defaults.
///
/// It follows the option from its first toolbar representation until any one is destroyed, and writes it only when
/// the user toggles it. With an unknown identifier it is a button that starts unchecked and writes nothing.
class QUORLITH_API VEKGuiCheckHeader : public VEKWorkbenchHeader<VEKGuiCheckHeader, VEKCheckHeader>
{
    VEK_DECLARE_CLASS(VEKGuiCheckHeader);

    VEKGuiCheckHeader(const VEKString& id, std::uint64_t availabilityMask);

    VEKDialog* CreateToolbarRep(VEKCmdStarter* starter, VEKDialog* parent) override;
    void DestroyToolbarRep(VEKCmdStarter* starter) override;
    void SetCheck(int state, int notify) override;

protected:
    void OnSettingsChange();
    void OnJWBAvailabilityChange();
    void OnJWBUnavailabilityChange();

private:
    struct Option;

    static const Option* FindOption(const VEKString& id);
    bool IsOptionOn() const;
    void StartFollowing();

    const Option* _option; ///< Null for an unknown identifier.
    int _toolbarReps = 0;
    VEKKFLSettings* _settings = nullptr;
};
