#include "VEKJovFeatureInfoPageDlg.h"

#include <foundation/VEKMsgCatalog.h>
#include <model/VEKIAlias.h>
#include <model/VEKISpecObject.h>
#include <scene/VEKPathElement.h>
#include <shape/VEKPyvUtilitiesBody.h>
#include <topology/VEKKVXTopTools.h>
#include <widgets/VEKDlgEditor.h>

namespace {

constexpr VEKDlgStyle MainFrameStyle = VEKDlgFrameTight | VEKDlgFrameBorderless;
constexpr VEKDlgStyle PageStyle = MainFrameStyle | VEKDlgFrameUntitled | VEKDlgGridded;
constexpr VEKDlgStyle EditorStyle = VEKDlgEditorReadOnly | VEKDlgFrameTight | VEKDlgLeftAligned | VEKDlgEditorManyLines;
constexpr VEKDlgGridConstraints WholeParent = {0, 0, 1, 1, VEKDlgCellFill};
constexpr int EditorWidth = 35;
constexpr int EditorHeight = 17;
constexpr int SurfaceDimension = 2;
constexpr const char* Rule = "============================================";

VEKUnicodeString Title(const char* key)
{
    return VEKMsgCatalog::BuildMessage(VEKJovFeatureInfoPageDlg::Catalog, key);
}

} // namespace

VEKJovFeatureInfoPageDlg::VEKJovFeatureInfoPageDlg(VEKDialog* parent)
    : VEKDlgFrame(parent, "JovFeatureInfoPageDlg", PageStyle)
{}

const char* VEKJovFeatureInfoPageDlg::GetResourceFilename(int index) const
{
    return index <= 0 ? Catalog : VEKDlgFrame::GetResourceFilename(index - 1);
}

void VEKJovFeatureInfoPageDlg::Build()
{
    auto* frame = new VEKDlgFrame(this, "MainFrame", MainFrameStyle);
    if (!frame)
        return;
    frame->SetGridConstraints(WholeParent);
    _editor = new VEKDlgEditor(frame, "Editor", EditorStyle);
    if (!_editor)
        return;
    _editor->SetGridConstraints(WholeParent);
    _editor->SetVisibleTextWidth(EditorWidth);
    _editor->SetVisibleTextHeight(EditorHeight);
}

void VEKJovFeatureInfoPageDlg::Fill(const VEKListValVEKBaseUnknown_var& objects)
{
    if (!_editor)
        return;
    _editor->ClearLine();
    const VEKISpecObject_var feature = objects.Size() == 1 ? FeatureOf(objects[1]) : nullptr;
    const VEKBody* body = feature ? VEKPyvUtilitiesBody::GetFirstBody(feature) : nullptr;
    if (!body)
        return;

    const VEKIAlias_var alias = feature;
    const int dimension = VEKPyvUtilitiesBody::GetHigherDimFromBody(body);
    const int cells = VEKPyvUtilitiesBody::GetAllCellsFromBody(body, dimension).Size();
    const int elements = VEKKVXTopBodyTools::GetNbPolySubElementsFromBody(body);
    _editor->SetLine(Title("Name") + (alias ? alias->GetAlias() : ""));
    _editor->SetLine(Rule);
    _editor->SetLine(Title("NbCells") + VEKUnicodeString::FromNumber(cells));
    _editor->SetLine(Title(dimension >= SurfaceDimension ? "NbTriangles" : "NbSegments") +
                     VEKUnicodeString::FromNumber(elements));
}

VEKISpecObject_var VEKJovFeatureInfoPageDlg::FeatureOf(const VEKBaseUnknown_var& selected)
{
    const VEKPathElement* path = VEKQuery<VEKPathElement>(selected.Get());
    return path ? path->GetLeaf() : nullptr;
}
