/*
 * Lets a part container remember a set of analysed objects, and lets the root node of the dynamic
 * analyses list and update them. The selection holds weak references: one whose object has gone
 * matches nothing in the test and is cleared at the next removal. The root node keeps no list of
 * its own but reads its children at each call. The declarations at the end create the feature
 * types and tie the interfaces to them by type name.
 */
#include <foundation/VEKDictionary.h>
#include <foundation/VEKError.h>
#include <model/VEKSpecObject.h>
#include <shape/VEKIAnalysisSelection.h>
#include <shape/VEKIWydDynAnalysisRootNode.h>
#include <shape/VEKShapeTypes.h>

namespace {

class AnalysisSelection final : public VEKExtension<VEKIAnalysisSelection>
{
public:
    void AddAnalysedObject(const VEKIAnalysedObject_var& object) override
    {
        // Null and known objects are ignored, so the list has no repeats.
        if (object && !IsAnalysed(object))
            _objects.emplace_back(object.Get());
    }

    void RemoveAnalysedObject(const VEKIAnalysedObject_var& object) override
    {
        std::erase_if(_objects, [&](const VEKIAnalysedObject* known) { return !known || object == known; });
    }

    bool IsAnalysed(const VEKIAnalysedObject_var& object) const override
    {
        return object &&
               std::ranges::any_of(_objects, [&](const VEKIAnalysedObject* known) { return object == known; });
    }

private:
    std::vector<VEKWeak<VEKIAnalysedObject>> _objects;
};

class RootNode final : public VEKExtension<VEKIWydDynAnalysisRootNode, VEKSpecObject>
{
public:
    VEKList<VEKIWydDynAnalysis_var> GetAnalyses() const override
    {
        VEKList<VEKIWydDynAnalysis_var> analyses;
        // A child that is no analysis converts to null and is left out.
        for (const VEKIWydDynAnalysis_var analysis : Impl().GetChildren())
            if (analysis)
                analyses.Append(analysis);
        return analyses;
    }

    void UpdateAnalysis(const VEKIWydDynAnalysis_var& analysis) override
    {
        VEKFlushErrors([&] { VEKISpecObject_var(analysis)->Update(); });
    }
};

VEK_EXTEND(AnalysisSelection, "VEKPartContainer");
VEK_EXTEND(VEKExtension<VEKIAnalysedObject>, VEKShapeType::Geom);

VEK_DECLARE_START_UP({.type = VEKIWydDynAnalysis::StartUp,
                      .catalog = "DynamicAnalysisCatalog.feat",
                      .baseName = "Analysis"});
VEK_DECLARE_START_UP(
    {.type = VEKIWydDynAnalysisRootNode::StartUp,
     .catalog = "DynamicAnalysisCatalog.feat",
     .baseName = "Analyses",
     .attributes = {{.name = VEKKeySetMechMod::GetKeyComponent().GetName(), .kind = VEKAttrComponent, .list = true}},
     .group = true});
VEK_EXTEND(VEKExtension<VEKIWydDynAnalysis>, VEKIWydDynAnalysis::StartUp);
VEK_EXTEND(RootNode, VEKIWydDynAnalysisRootNode::StartUp);

} // namespace
