/*
 * Makes the axis system panel on request and registers itself as the late extension of
 * "VEKStd_AxisSystem" that provides the editor factory interface.
 */
#include "VEKKFLUIStdAxisSystemPanel.h"

#include <foundation/VEKDictionary.h>
#include <model/VEKIStandardUserEditorFactory.h>

/// Gives the standards editor its panel for the standard object "AxisSystem".
class VEKKFLUIStdUEFAxisSystem : public VEKIStandardUserEditorFactory
{
    VEK_DECLARE_CLASS(VEKKFLUIStdUEFAxisSystem);

    HRESULT CreateStandardUserFrame(VEKIStandardUIObject* object, VEKDlgFrame* parent, VEKDlgFrame** oPanel) override
    {
        // Checked before the panel is made, so that no panel is created that could not be handed
        // back.
        if (!oPanel)
            return E_FAIL;
        auto* panel = new VEKKFLUIStdAxisSystemPanel(object, parent, VEKKFLUIStdAxisSystemPanel::ClassName());
        // The rows have to be built here, because the constructor only stores the object.
        if (panel)
            panel->Build();
        *oPanel = panel;
        return S_OK;
    }
};

VEK_IMPLEMENT_CLASS(VEKKFLUIStdUEFAxisSystem, VEKMetaKind::BoaExtension, VEKIStandardUserEditorFactory,
                    "VEKStd_AxisSystem");
VEK_REGISTER_BOA(VEKIStandardUserEditorFactory, VEKKFLUIStdUEFAxisSystem);
