#pragma once

#include <math/VEKMathPoint.h>
#include <quorlith/widgets/VEKKFLUIDirNotifications.h>
#include <quorlith/widgets/VEKKFLUISelector.h>
#include <shape/VEKIKFLDirection.h>

class VEKDlgDialog;
class VEKKFLUIPanelCoord;

/// The input field of a direction. Its line names the element that gives the direction, or the kind of its
/// components; its menu sets the direction along an axis or the compass, or opens a panel for the components.
///
/// Unlike the other input widgets it writes into the model: it changes the direction feature, then tells its father.
class QUORLITH_API VEKKFLUIFrameDirection : public VEKKFLUISelector
{
public:
    /// `dialog` is the command's panel, which takes the typed input back from the components' panel. It and the
    /// direction may be null.
    VEKKFLUIFrameDirection(VEKDlgDialog* dialog, VEKDialog* parent, VEKIKFLDirection_var direction,
                           const VEKString& name, VEKDlgStyle style = VEKDlgFrameBorderless,
                           VEKKFLUISelectorStyle selectorStyle = NoSelection,
                           const VEKGuiContextualMenuData& menuData = {}, std::uint64_t withLabel = 0,
                           VEKBoolean withPushButton = false);
    ~VEKKFLUIFrameDirection() override;

    /// Null changes nothing.
    void SetDirectionFeature(VEKIKFLDirection_var direction);
    /// An object that is no direction leaves the frame without one.
    void SetUseDirectionFeature(const VEKIKFLUseDirection_var& user);

    /// Shows what the direction is now.
    void UpdateComponentsDisplay();
    /// Shows the plain word for components, whatever the direction is.
    void SetComponentsDisplay();
    using VEKKFLUISelector::GetName;
    /// Copies out the text of the line.
    void GetName(VEKUnicodeString& oLine);

    /// Expresses the components in another axis system; the direction feature learns of it at the panel's OK.
    void SetAxisSystem(const VEKISpecObject_var& axisSystem);
    void UpdateAxisSystem();
    HRESULT GetPositioningAxisFromModule(VEKISpecObject_var& oAxis);

    /// The panel's OK is refused for the zero vector.
    void SetOKButtonSensitivity();
    /// Stops listening to the three parameters.
    void RemoveCallBacks();
    VEKBoolean IsDirPanelOpen() const { return _isPanelOpen; }

    /// 1 once the user has selected the field, until it is set otherwise.
    int GetFrameSelection() const { return _frameSelection; }
    void SetFrameSelection(int selection) { _frameSelection = selection; }

    VEKKFLUIDirElemNotification* GetDirElemNotification() const { return _elementNotification.Get(); }
    VEKKFLUIDirCoordNotification* GetDirCoordNotification() const { return _componentsNotification.Get(); }
    VEKKFLUIDirCoordPanelOKNotification* GetDirCoordPanelOKNotification() const { return _panelOKNotification.Get(); }
    VEKKFLUIDirRemoveNotification* GetDirRemoveNotification() const { return _removeNotification.Get(); }

    /// `mode` is the number of the menu's entry, from 1.
    void OpenPanelCoordinates(VEKCommand* sender, VEKNotification* notification, VEKCommandClientData mode);
    void ManagePanelCoordOK(VEKCommand* sender, VEKNotification* notification, VEKCommandClientData data);
    void ManagePanelClose(VEKCommand* sender, VEKNotification* notification, VEKCommandClientData data);
    void ManageSelFrameDir(VEKCommand* sender, VEKNotification* notification, VEKCommandClientData data);
    /// Any data but null asks for the default.
    void RemoveMenuSelection(VEKCommand* sender, VEKNotification* notification, VEKCommandClientData askForDefault);
    void RemoveAxis(VEKCommand* sender, VEKNotification* notification, VEKCommandClientData data);

    const char* GetResourceFilename(int index) const override;
    HRESULT Select() override;
    using VEKKFLUISelector::SetNoSelectionText;
    void SetNoSelectionText(const VEKUnicodeString& text) override;
    void ReceivedRepRemoveNotification(VEKCommand* sender, VEKNotification* notification, void* data) override;

private:
    static constexpr std::size_t componentTextCount = 7;

    void ListenToMenu();
    VEKMathVector ReadComponents() const;
    void WriteComponents(const VEKMathVector& components);
    bool IsZeroVector() const;
    VEKISpecObject_var GetAxisSystemOfComponents() const;
    const VEKUnicodeString& DescribeComponents(const VEKMathVector& components) const;

    void EditComponents();
    void ApplyMode(std::intptr_t mode);
    void OpenPanel();
    void ChooseDefaultAxisSystem();
    void ListenToPanel();
    void EndPanel();

    std::array<VEKUnicodeString, componentTextCount> _componentTexts;
    VEKWeak<VEKKFLUIPanelCoord> _panel;
    VEKIKFLDirection_var _direction;
    VEKRef<VEKKFLUIDirElemNotification> _elementNotification = VEKMake<VEKKFLUIDirElemNotification>();
    VEKRef<VEKKFLUIDirCoordNotification> _componentsNotification = VEKMake<VEKKFLUIDirCoordNotification>();
    VEKRef<VEKKFLUIDirCoordPanelOKNotification> _panelOKNotification = VEKMake<VEKKFLUIDirCoordPanelOKNotification>();
    VEKRef<VEKKFLUIDirRemoveNotification> _removeNotification = VEKMake<VEKKFLUIDirRemoveNotification>();
    VEKWeak<VEKDlgDialog> _commandDialog;
    int _frameSelection = 0;
    std::array<VEKITvrParm_var, 3> _parameters;
    VEKMathVector _savedComponents;
    bool _isPanelOpen = false;
    VEKISpecObject_var _axisSystem;
    VEKISpecObject_var _previousAxisSystem;
};
