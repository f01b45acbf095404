#pragma once

#include <model/VEKISpecObject.h>
#include <quorlith/Export.h>
#include <shell/VEKFrmDialog.h>

#include <array>

class VEKDlgFrame;
class VEKDlgRadioButton;
class VEKDlgSelectorList;
class VEKDlgTabContainer;
class VEKPathElement;

/// The panel of VEKKFLUINonConnex: the four choices, the features that point to the result, and the nears and extracts
/// that it already has. The choice is remembered in the part.
class QUORLITH_API VEKKFLUINonConnexPanel : public VEKFrmDialog
{
public:
    enum Choice
    {
        Near = 1,
        Extract = 2,
        No = 3,
        ExtractAll = 4
    };

    VEKKFLUINonConnexPanel(VEKDialog* parent, const VEKString& name);
    ~VEKKFLUINonConnexPanel() override;

    const char* GetResourceFilename(int index) const override;

    /// Fails without a current part, and when the part remembers a choice that there is not.
    HRESULT Build(int pieces);

    /// Fails, and writes 0, when no button is ticked.
    HRESULT GetChoice(int& oChoice) const;

    /// Both write nothing when no line is selected, and fail when several are.
    HRESULT GetSelectedExtractOrNear(VEKISpecObject_var& oFeature) const;
    HRESULT GetSelectedPointingSpec(VEKISpecObject_var& oFeature) const;

    HRESULT FillExtractsAndNearsList(const VEKListValVEKISpecObject_var& features);
    /// A feature that cannot be edited is listed as the nearest of its fathers that can.
    HRESULT FillPointingSpecsList(const VEKListValVEKISpecObject_var& features);

    // All null before Build.
    VEKDlgSelectorList* GetExtractsAndNearsSelector() const { return _resolutions.widget; }
    VEKDlgSelectorList* GetPointingSpecsSelector() const { return _users.widget; }
    VEKNotification* GetExtractsAndNearsActivateNotification() const;
    VEKNotification* GetPointingSpecsActivateNotification() const;

private:
    /// A list widget, the features behind its lines, and the path by which the selected one is highlighted.
    struct FeatureList
    {
        VEKDlgSelectorList* widget = nullptr;
        VEKListValVEKISpecObject_var features;
        VEKRef<VEKPathElement> highlight;

        HRESULT GetSelected(VEKISpecObject_var& oFeature) const;
        void DropHighlight();
    };

    void BuildList(FeatureList& list, VEKDialog* page, const char* name);
    void BuildChoices(VEKDialog* page);
    HRESULT TickStoredChoice();
    HRESULT Refill(FeatureList& list, const VEKListValVEKISpecObject_var& features, bool isEmpty, const char* emptyKey);
    void ProposeNoChange();

    void OnChoice(VEKCommand* sender, VEKNotification* notification, void* data);
    void OnSelect(VEKCommand* sender, VEKNotification* notification, void* list);
    void PassToCommand(VEKCommand* sender, VEKNotification* notification, void* data);

    VEKDlgTabContainer* _tabs = nullptr;
    FeatureList _resolutions;
    VEKDlgFrame* _choiceFrame = nullptr;
    FeatureList _users;
    std::array<VEKDlgRadioButton*, 4> _buttons{}; // In the order of the choices.
};
