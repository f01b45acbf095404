#pragma once

#include <foundation/VEKEventSubscriber.h>
#include <foundation/VEKList.h>

#include <array>

class VEKSettingInfo;

/// The process's controller of the shape settings (docs/settings.md lists them with their defaults).
///
/// It reads the very repositories that the settings pages write, uncommitted values included. It publishes its events
/// itself: `AddCallback(settings, VEKKFLSettings::KeepNoKeepModeCB(), ...)`. A setter refuses a locked setting; its
/// argument `commit` makes the value safe from a later `Rollback`.
class VEK_API VEKKFLSettings : public VEKBaseUnknown
{
    VEK_CLASS(VEKKFLSettings, VEKBaseUnknown);

    enum KeepMode
    {
        KeepModeNone = 0,
        KeepModeKeep = 1,
        KeepModeNoKeep = 2,
        KeepModePermanentKeep = 3,
        KeepModePermanentNoKeep = 4
    };

    /// Null while the host runs without the controller. No reference is given.
    static VEKKFLSettings* GetKFLSettings();
    static void SetPresent(bool present);

    // These act on all the settings below.
    HRESULT Save();
    void Commit();
    void Rollback();
    void Reset();

    /// Answers the plain mode for a permanent one.
    int GetKeepMode() const;
    HRESULT SetKeepMode(int mode, int commit = 1);
    /// A feature has been made with the mode, which ends unless it is permanent.
    void ValidateKeepMode();
    void KeepNoKeepAvailable();
    void KeepNoKeepUnavailable();
    bool IsKeepNoKeepAvailable() const { return _keepNoKeepAvailable; }

    /// Whether the user has interrupted the last computation. It is never saved.
    int GetInterruptMode() const { return _interruptMode; }
    void SetInterruptMode(int mode) { _interruptMode = mode; }

    int GetRemoveUnusedCtxFeatsMode() const;
    HRESULT SetRemoveUnusedCtxFeatsMode(int mode, int commit = 1);
    int GetSaveAsDefaultMode() const;
    HRESULT SetSaveAsDefaultMode(int mode, int commit = 1);
    int GetResizeInfiniteElementsMode() const;
    HRESULT SetResizeInfiniteElementsMode(int mode, int commit = 1);
    int GetZoomAllInfiniteElementsMode() const;
    HRESULT SetZoomAllInfiniteElementsMode(int mode, int commit = 1);
    int IsWorkOnSupportSnapOn() const;
    HRESULT SetWorkOnSupportSnap(int mode, int commit = 1);
    /// 1: points of the grid stay plain coordinates; 2: they become features.
    int GetWorkOnSupportFeaturizationMode() const;
    HRESULT SetWorkOnSupportFeaturizationMode(int mode, int commit = 1);

    static VEKCallbackEvent KeepNoKeepModeCB() { return "KeepNoKeepModeCB"; }
    static VEKCallbackEvent KeepNoKeepAvailability() { return "KeepNoKeepAvailability"; }
    static VEKCallbackEvent KeepNoKeepUnavailability() { return "KeepNoKeepUnavailability"; }
    static VEKCallbackEvent WorkOnSupportMode() { return "WorkOnSupportMode"; }
    static VEKCallbackEvent ResizeInfiniteElementsModeEvt() { return "ResizeInfiniteElementsModeEvt"; }
    static VEKCallbackEvent ZoomAllInfiniteElementsModeEvt() { return "ZoomAllInfiniteElementsModeEvt"; }
    static VEKCallbackEvent SaveAsDefaultModeEvt() { return "SaveAsDefaultModeEvt"; }

    // The General page. Lengths are in millimetres.
    double GetTMMergingDistanceValue() const;
    double GetTMDeviationValue() const;
    int GetTMTolerantLayDownState() const;
    int GetTMSmoothingType() const;
    int GetTempAnalysisDefaultBehavior() const;
    short GetAxisLineVisuOption() const;
    short GetGroupInputOption() const;
    short GetInheritGPMode() const;
    VEKListValVEKUnicodeString GetAdminSectionNameList() const;
    VEKListValVEKUnicodeString GetUserSectionNameList() const;
    HRESULT SetAdminSectionNameList(const VEKListValVEKUnicodeString& names);
    HRESULT SetUserSectionNameList(const VEKListValVEKUnicodeString& names);

    HRESULT GetInfoTMMergingDistance(VEKSettingInfo* oInfo) const;
    HRESULT GetInfoTMDeviation(VEKSettingInfo* oInfo) const;
    HRESULT GetInfoTMTolerantLayDownState(VEKSettingInfo* oInfo) const;
    HRESULT GetInfoTMSmoothingType(VEKSettingInfo* oInfo) const;
    HRESULT GetInfoTempAnalysisDefaultBehavior(VEKSettingInfo* oInfo) const;
    HRESULT GetInfoAxisLineVisuOption(VEKSettingInfo* oInfo) const;
    HRESULT GetInfoGroupInputOption(VEKSettingInfo* oInfo) const;
    HRESULT GetInfoInheritGPMode(VEKSettingInfo* oInfo) const;
    HRESULT GetInfoAdminSectionNameList(VEKSettingInfo* oInfo) const;

    // The Work-on-Support page.
    double GetWorkOnSupportHSpacing() const;
    double GetWorkOnSupportVSpacing() const;
    int GetWorkOnSupportHGraduation() const;
    int GetWorkOnSupportVGraduation() const;
    int GetWorkOnSupportDistortionsAutorisation() const;
    std::array<double, 3> GetWorkOnSupport3DPrimarySpacings() const;
    std::array<VEKUnicodeString, 3> GetWorkOnSupport3DLabels() const;
    HRESULT SetWorkOnSupport3DLabels(const std::array<VEKUnicodeString, 3>& labels, int commit);
    double GetWorkOnSupport3DLabelsUnit() const;
    double GetWorkOnSupport3DClippingFactor() const;
    double GetWorkOnSupport3DNbMaxLine() const;

    HRESULT GetInfoWorkOnSupportHSpacing(VEKSettingInfo* oInfo) const;
    HRESULT GetInfoWorkOnSupportVSpacing(VEKSettingInfo* oInfo) const;
    HRESULT GetInfoWorkOnSupportHGraduation(VEKSettingInfo* oInfo) const;
    HRESULT GetInfoWorkOnSupportVGraduation(VEKSettingInfo* oInfo) const;
    HRESULT GetInfoWorkOnSupportDistortionsAutorisation(VEKSettingInfo* oInfo) const;
    HRESULT GetInfoWorkOnSupport3DPrimarySpacings(VEKSettingInfo* oInfo) const;
    HRESULT GetInfoWorkOnSupport3DLabels(VEKSettingInfo* oInfo) const;
    HRESULT GetInfoWorkOnSupport3DLabelsUnit(VEKSettingInfo* oInfo) const;
    HRESULT GetInfoWorkOnSupport3DClippingFactor(VEKSettingInfo* oInfo) const;
    HRESULT GetInfoWorkOnSupport3DNbMaxLine(VEKSettingInfo* oInfo) const;

private:
    void AnnounceModes();

    int _interruptMode = 0;
    bool _keepNoKeepAvailable = true;
};
