/*
 * Updates the collected features, or the parts that hold them, and lists those left in error.
 * Elements are added first, Run updates them, and CreateReport then reads the errors they carry.
 * The report is shared by all instances, so GetReport also returns what another instance wrote.
 */
#include <shape/VEKUpdateUI.h>

#include <foundation/VEKError.h>
#include <model/VEKIDescendants.h>
#include <model/VEKIUpdateError.h>
#include <shape/PartTree.h>
#include <shape/VEKPyvUtilitiesServices.h>

namespace {

VEKListValVEKUnicodeString report;

} // namespace

void VEKUpdateUI::AddElement(const VEKISpecObject_var& feature)
{
    if (feature)
        _elements.Append(feature);
}

void VEKUpdateUI::Run()
{
    if (_action != UpdateAndReroute)
        return;
    // A failed update does not stop the loop; its error is picked up later by CreateReport.
    for (const VEKISpecObject_var& element : _elements)
        VEKPyvUtilitiesServices::Update(_wholePart ? PartTree::PartOf(element) : element);
}

void VEKUpdateUI::CreateReport(int level)
{
    // Otherwise the new lines follow those of earlier reports.
    if (_destroysOldReport)
        report.RemoveAll();
    for (const VEKISpecObject_var& element : _elements) {
        if (element->IsUpToDate())
            continue;
        // Starts with the element itself, so that its own error is listed along with those of its
        // descendants.
        VEKListValVEKISpecObject_var family{element};
        if (const VEKIDescendants_var descendants = element)
            descendants->GetAllChildren(VEKISpecObject::ClassName(), family);
        for (const VEKISpecObject_var& feature : family)
            if (const VEKError* error = VEKIUpdateError_var(feature)->GetError())
                report.Append(level == FullReport ? feature->GetName() + ": " + error->GetNLSDiagnostic()
                                                  : feature->GetName());
    }
}

const VEKListValVEKUnicodeString& VEKUpdateUI::GetReport()
{
    return report;
}
