/*
 * Tests the contextual submenu and the tree look (mask, icon, flags and stored integer) of
 * geometry features. A made-up feature type carries small extensions whose answers depend on one
 * global set of words, the traits, so a test picks a situation by naming it. MenuOf sets the
 * traits, asks a fresh adapter for its menu and lists the entry names; MaskOf reads the mask of a
 * feature. Traits and environment switches last beyond a single call, so the order of steps inside
 * a test matters, and the switch read at load time needs a new process.
 */
#include <foundation/VEKError.h>
#include <host/PrivateSettings.h>
#include <model/VEKDocument.h>
#include <model/VEKIEdit.h>
#include <model/VEKILinkableObject.h>
#include <model/VEKStartUp.h>
#include <quorlith/menus/VEKKFLGeomContextualSubMenuAdpt.h>
#include <shape/VEKIExternalLink.h>
#include <shape/VEKIInputDescription.h>
#include <shape/VEKIKFLApplicativeContextualSubMenu.h>
#include <shape/VEKIKFLAssemble.h>
#include <shape/VEKIKFLContextualMenuAvailability.h>
#include <shape/VEKIKFLDeactivateJWB.h>
#include <shape/VEKIKFLExtractMulti.h>
#include <shape/VEKIKFLExtractSolide.h>
#include <shape/VEKIKFLFeatureType.h>
#include <shape/VEKIKFLPlane.h>
#include <shape/VEKIMechanicalImportInternal.h>
#include <shape/VEKIPrtPart.h>
#include <shape/VEKISurfacicCopyNode.h>
#include <shape/VEKPyvUtilitiesServices.h>
#include <shell/VEKCmdStarter.h>
#include <shell/VEKCommandHeader.h>
#include <shell/VEKIVisuGraph.h>
#include <support/Session.h>

#include <filesystem>
#include <set>
#include <unistd.h>

using namespace testing;

namespace {

/// What the features of these tests are, and so which of the interfaces below they answer and how.
using Traits = std::set<std::string>;
// Global because the extensions are created from their type alone and have no link to the test. It
// must be set before the call whose answer it should shape.
Traits traits;

bool Is(const char* trait)
{
    return traits.contains(trait);
}

// Lets an answer be written and reported as successful in one expression.
template <class Value, class Given>
HRESULT Give(Value& out, Given value)
{
    out = value;
    return S_OK;
}

struct Availability : VEKExtension<VEKIKFLContextualMenuAvailability>
{
    static bool Offers(VEKBaseUnknown&) { return !Is("mute"); }
    static HRESULT Answer(const char* question, VEKBoolean& oAvailable)
    {
        // The answer is written even when the call then fails. With "all" and "failing" together,
        // code that ignored the result would see yes everywhere.
        oAvailable = Is(question) || Is("all");
        return Is("failing") ? E_FAIL : S_OK;
    }
    HRESULT IsEditFormulaAvailable(VEKBoolean& o) override { return Answer("EditFormula", o); }
    HRESULT IsActivateAvailable(VEKBoolean& o) override { return Answer("Activate", o); }
    HRESULT IsDefinitionAvailable(VEKBoolean& o) override { return Answer("Definition", o); }
    HRESULT IsReorderAvailable(VEKBoolean& o) override { return Answer("Reorder", o); }
    HRESULT IsIsolateAvailable(VEKBoolean& o) override { return Answer("Isolate", o); }
    HRESULT IsChangeBodyAvailable(VEKBoolean& o) override { return Answer("ChangeBody", o); }
    HRESULT IsUpdateLinkAvailable(VEKBoolean& o) override { return Answer("UpdateLink", o); }
    HRESULT IsCheckerAvailable(VEKBoolean& o) override { return Answer("Checker", o); }
    HRESULT IsAxisSystemCurrencyAvailable(VEKBoolean& o) override { return Answer("AxisSystemCurrency", o); }
    HRESULT IsInsertInNewBodyAvailable(VEKBoolean& o) override { return Answer("InsertInNewBody", o); }
    HRESULT IsEditParmAvailable(VEKBoolean& o) override { return Answer("EditParm", o); }
    HRESULT IsUpgradeAvailable(VEKBoolean& o) override { return Answer("Upgrade", o); }
    HRESULT IsInsertBodyWithAddedVolumeAvailable(VEKBoolean& o) override
    {
        return Answer("InsertBodyWithAddedVolume", o);
    }
    HRESULT IsSectionAvailable(VEKBoolean& o) override { return Answer("Section", o); }
    HRESULT IsExternalLinkAvailable(VEKBoolean& o) override { return Answer("ExternalLink", o); }
};

struct Edit : VEKExtension<VEKIEdit>
{
    static bool Offers(VEKBaseUnknown&) { return Is("editable"); }
    VEKCommand* Activate(VEKPathElement*) override { return nullptr; }
};

struct Link : VEKExtension<VEKIExternalLink>
{
    static bool Offers(VEKBaseUnknown&) { return Is("linked"); }
    // A linked feature is out of date unless told otherwise; "unloaded" leaves the status unknown.
    Status GetStatus() const override { return Is("unloaded") ? Unknown : OutOfDate; }
    HRESULT IsMaskShown(int& oShown) const override { return Give(oShown, !Is("discreet")); }
};

struct Copy : VEKExtension<VEKISurfacicCopyNode>
{
    static bool Offers(VEKBaseUnknown&) { return Is("copy"); }
    // Fails unless "inheriting" is given, so a copy without that trait has no inheritance set.
    HRESULT GetGPFromInput(int& oInherits) const override { return Is("inheriting") ? Give(oInherits, 1) : E_FAIL; }
    HRESULT SetGPFromInput(int) override { return E_FAIL; }
};

// Attached to the geometrical set, not to the feature, to check that the set holding a feature can
// add entries to its submenu.
struct FathersEntries : VEKExtension<VEKIKFLApplicativeContextualSubMenu>
{
    static bool Offers(VEKBaseUnknown&) { return Is("fathered"); }
    VEKRef<VEKCmdAccess> CreateSubMenuOfChild() override
    {
        return VEKMake<VEKCmdStarter>("FromFather", VEKCmdAccess::Volatile);
    }
};

// Has no methods to answer; being offered at all is the whole signal.
struct Internal : VEKExtension<VEKIMechanicalImportInternal>
{
    static bool Offers(VEKBaseUnknown&) { return Is("internal"); }
};

// Has no Offers, so the type answers it whatever the traits are; without them it reports no
// propagation and no elements.
struct Assembly : VEKExtension<VEKIKFLAssemble>
{
    HRESULT GetFederationPropagation(int& oPropagation) const override { return Give(oPropagation, Is("propagated")); }
    HRESULT GetFederatedElementsSize(int& oCount) const override { return Give(oCount, Is("grouped") ? 3 : 0); }
};

struct MultipleExtract : VEKExtension<VEKIKFLExtractMulti>
{
    static bool Offers(VEKBaseUnknown&) { return Is("multiple"); }
    HRESULT GetElements(VEKListValVEKISpecObject_var& oElements) const override
    {
        // Three elements that are all null: their number matters here, not what they are.
        return Give(oElements, VEKListValVEKISpecObject_var{nullptr, nullptr, nullptr});
    }
    HRESULT IsFederated(VEKBoolean& oFederated, int position) const override
    {
        // Only position 2 can be federated, so the mask is found only by code that looks past the
        // first element.
        return Give(oFederated, position == 2 && Is("second"));
    }
};

struct Extract : VEKExtension<VEKIKFLExtractSolide>
{
    HRESULT GetFederation(VEKBoolean& oFederated) const override { return Give(oFederated, Is("federated")); }
};

struct Plane : VEKExtension<VEKIKFLPlane>
{
    int GetPlaneType() const override { return Is("explicit") ? Explicit : 3; }
};

struct Deactivation : VEKExtension<VEKIKFLDeactivateJWB>
{
    HRESULT SetDeactivated(const VEKBoolean& value) override { return Give(deactivated, value); }
    HRESULT IsDeactivated(VEKBoolean& oValue) const override { return Give(oValue, deactivated); }
    // Shared by all features and true at the start. Description reports its real kind only while
    // this is false, so a reader has to switch it off, ask, and switch it back on.
    static inline VEKBoolean deactivated = VEKTrue;
};

struct Description : VEKExtension<VEKIInputDescription>
{
    HRESULT GetFeatureType(int& oKind) override
    {
        if (Is("raising"))
            throw VEKError("no description");
        // While deactivated, the answer is Creation whatever kind was set; forgetting to lift the
        // deactivation thus gives a wrong kind and not an error.
        return Give(oKind, Deactivation::deactivated ? Creation : kind);
    }
    HRESULT GetListOfModifiedFeatures(VEKListValVEKBaseUnknown_var&) override { return S_OK; }
    HRESULT GetMainInput(VEKBaseUnknown_var&) override { return E_FAIL; }
    static inline int kind = Creation;
};

class GeometryFeature : public Session
{
protected:
    GeometryFeature()
    {
        // The builder raises when "faulty" is set at the time of the update, so the same feature
        // can be built well first and fail later.
        VEKStartUp::Declare({.type = Type, .parent = VEKShapeType::Geom, .build = [](VEKSpecObject&) {
                                 if (Is("faulty"))
                                     throw VEKError("no result");
                             }});
        Extend<Availability, Edit, Link, Copy, Internal, Assembly, MultipleExtract, Extract, Plane, Deactivation,
               Description>(Type);
        // Axis systems are a type of their own and need the answers too, for the entry that makes
        // one current.
        Extend<Availability>(VEKShapeType::AxisSystem);
        Extend<FathersEntries>(VEKShapeType::GeometricalSet);
        build.Tool();
    }

    template <class... Extensions>
    static void Extend(const char* type)
    {
        (VEKExtend<Extensions>(type), ...);
    }

    VEKISpecObject_var Surface()
    {
        // A single triangle, so the result is a surface; the inheritance test contrasts it with a
        // polyline.
        return build.Make(Type, VEKBodyBuilder::Polygon({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}));
    }

    /// The feature's own adapter, as a sibling library's registration would give it.
    static VEKKFLGeomContextualSubMenuAdpt& AdapterOf(const VEKISpecObject_var& feature)
    {
        auto* adapter = new VEKKFLGeomContextualSubMenuAdpt;
        // The feature takes over the adapter, so nothing here deletes it, and the reference
        // returned is good only as long as the feature keeps it.
        feature->AdoptFacet(adapter, adapter);
        return *adapter;
    }

    static std::vector<std::string> MenuOf(const VEKISpecObject_var& feature, const Traits& given)
    {
        // A feature made in the argument list exists before this line and was therefore built
        // under the previous traits.
        traits = given;
        std::vector<std::string> names;
        for (const VEKCmdAccess* entry = AdapterOf(feature).GetContextualSubMenu(); entry; entry = entry->GetNext())
            names.push_back(entry->GetName().Str());
        return names;
    }

    static std::string MaskOf(const VEKIVisuGraph_var& look)
    {
        VEKUnicodeString mask;
        // The call reports 0 also when there is no mask, in which case the string stays empty.
        EXPECT_EQ(look->GetMaskName(mask), 0);
        return mask.Str();
    }

    static constexpr const char* Type = "Chameleon";
};

// These three entries are there without any question being answered yes.
const auto IsBareMenu = ElementsAre("PrtResetProp", "BulkRename", "PrtFeatureStructureCmpEdit");

TEST_F(GeometryFeature, SubMenuHasItsEntriesInOrder)
{
    EXPECT_THAT(MenuOf(Surface(), {"linked"}), IsBareMenu);
    EXPECT_THAT(MenuOf(Surface(), {"all", "failing", "linked"}), IsBareMenu);
    // Each of these lacks its second condition: the section its environment switch, the external
    // link a link, the currency an axis system, the definition an editor, and the copy its own
    // switch.
    EXPECT_THAT(MenuOf(Surface(), {"Section", "ExternalLink", "AxisSystemCurrency", "Definition", "copy"}), IsBareMenu);

    // Set only now, because the previous check needs it absent. The next line shows that the
    // switch adds nothing without a yes to the question.
    setenv("WBQ_SECTION_PROJECT", "1", 1);
    EXPECT_THAT(MenuOf(Surface(), {}), IsBareMenu);
    // Although "all" covers the axis system question too, no such entry is expected, since this
    // feature is a surface. The entry made by the father comes last.
    EXPECT_THAT(MenuOf(Surface(), {"all", "editable", "linked", "fathered"}),
                ElementsAre("Separator1", "PrtEditFormula", "OpenPointedDocument", "SynchronizeLink",
                            "PrtActiveInactive", "PrtReorder", "PrtIsolate", "VEKTorvaneChangeBody", "PrtUpdateLink",
                            "PrtResetProp", "VEKKFLUIChecker", "InsertInNewBody", "PrtEditParm", "PrtUpgrade",
                            "BulkRename", "PrtFeatureStructureCmpEdit", "InsertBodyWithAddedVolume",
                            "VEKQelEditSectionInSketcherHdr", "VEKQelGetComponentsSectionHdr", "FromFather"));
}

TEST_F(GeometryFeature, EachQuestionGatesItsOwnEntry)
{
    constexpr std::pair<const char*, const char*> Gates[] = {{"EditFormula", "PrtEditFormula"},
                                                             {"Activate", "PrtActiveInactive"},
                                                             {"Reorder", "PrtReorder"},
                                                             {"Isolate", "PrtIsolate"},
                                                             {"ChangeBody", "VEKTorvaneChangeBody"},
                                                             {"UpdateLink", "PrtUpdateLink"},
                                                             {"Checker", "VEKKFLUIChecker"},
                                                             {"InsertInNewBody", "InsertInNewBody"},
                                                             {"EditParm", "PrtEditParm"},
                                                             {"Upgrade", "PrtUpgrade"},
                                                             {"InsertBodyWithAddedVolume", "InsertBodyWithAddedVolume"},
                                                             {"AxisSystemCurrency", "SetCurrent3DAxisSystem"}};
    const VEKISpecObject_var axisSystem = build.AxisSystem();
    // Four is the bare three plus one, so a question that opened a second entry would fail as
    // well.
    for (const auto& [question, entry] : Gates)
        EXPECT_THAT(MenuOf(axisSystem, {question}), AllOf(SizeIs(4), Contains(entry)));

    // Once the part names this axis system as current, the same question yields the opposite
    // command.
    VEKISpecAttrAccess_var(part)->SetValue(VEKShapeAttr::CurrentAxisSystem, VEKBaseUnknown_var(axisSystem), 0);
    EXPECT_THAT(MenuOf(axisSystem, {"AxisSystemCurrency"}), Contains("SetNotCurrent3DAxisSystem"));
}

TEST_F(GeometryFeature, CopiedSurfacesOfferTheirInputsGraphicProperties)
{
    setenv("VEK_WBQ_INHERIT_GP_UI", "1", 1);
    EXPECT_THAT(MenuOf(Surface(), {"copy"}), IsBareMenu) << "the headers do not exist yet";
    // The headers are found by their identifier, so the pointers are not kept. They must come
    // after the check above, which needs them missing.
    for (const char* id : {"VEKTorvaneInheritGPFromInputHdr", "VEKTorvaneResetGPFromInputHdr"})
        new VEKCommandHeader(id, "AnyCommand", VEKFrmAvailable);

    // Without "inheriting" the query fails and the offer is to inherit; with it the offer is to
    // reset.
    EXPECT_EQ(MenuOf(Surface(), {"copy"}).back(), "VEKTorvaneInheritGPFromInputHdr");
    EXPECT_EQ(MenuOf(Surface(), {"copy", "inheriting"}).back(), "VEKTorvaneResetGPFromInputHdr");
    EXPECT_THAT(MenuOf(Surface(), {}), IsBareMenu);
    // Same type and same traits, but the result is a wire and not a surface.
    EXPECT_THAT(MenuOf(build.Make(Type, VEKBodyBuilder::Polyline({{0, 0, 0}, {1, 0, 0}})), {"copy"}), IsBareMenu);
    const VEKISpecObject_var absorbing = Surface();
    // A feature that does not keep its input is denied the entry even though it is a copied
    // surface.
    VEKIKFLFeatureType_var(absorbing)->SetKeepMode(VEKIKFLFeatureType::NoKeep);
    EXPECT_THAT(MenuOf(absorbing, {"copy"}), IsBareMenu);
}

TEST_F(GeometryFeature, AdapterAloneOwnsTheChainOfItsLastCall)
{
    VEKKFLGeomContextualSubMenuAdpt& adapter = AdapterOf(Surface());
    // Weak, so that it can tell whether the chain is alive without prolonging its life.
    const VEKWeak<VEKCmdAccess> first = adapter.GetContextualSubMenu();
    // Made while the first chain exists and kept to the end of the test; a copy must neither share
    // nor release that chain.
    const VEKKFLGeomContextualSubMenuAdpt copy(adapter);

    traits = {"mute"};
    // An empty answer does not release the earlier chain. Only the next call that builds a menu
    // replaces it, which the last line confirms.
    EXPECT_EQ(adapter.GetContextualSubMenu(), nullptr);
    EXPECT_TRUE(first);
    traits = {};
    EXPECT_NE(adapter.GetContextualSubMenu(), nullptr);
    EXPECT_FALSE(first);
}

TEST_F(GeometryFeature, MaskShowsTheStateThatMattersMost)
{
    // The rows are no simple ranking. A federated datum shows as federated, but with an unloaded
    // link it shows as isolated; a visible outdated link beats a pending update, and when that
    // link is discreet the datum shows. With "multiple" the elements are asked, and "federated",
    // which belongs to the single extract, no longer counts.
    const std::pair<Traits, const char*> Cases[] = {
        {{}, ""},
        {{"inactive", "faulty", "datum", "outdated"}, "I_MaskInactive"},
        {{"faulty", "linked", "federated"}, "I_MaskUnresolved"},
        {{"datum"}, "I_MaskIsolated"},
        {{"datum", "internal"}, "I_MaskQUBInternal"},
        {{"datum", "linked", "outdated"}, "I_MaskLinkOutOfDate"},
        {{"datum", "linked", "discreet", "outdated"}, "I_MaskIsolated"},
        {{"datum", "linked", "unloaded", "federated"}, "I_MaskIsolated"},
        {{"outdated", "federated"}, "I_MaskToUpdate"},
        {{"datum", "federated"}, "I_MaskFederated"},
        {{"propagated"}, "I_MaskFederated"},
        {{"grouped"}, "I_MaskFederated"},
        {{"multiple", "second"}, "I_MaskFederated"},
        {{"multiple", "federated"}, ""},
    };
    for (const auto& [given, mask] : Cases) {
        // Cleared so that the feature is first built without raising; the case's traits are set
        // afterwards.
        traits = {};
        const VEKISpecObject_var feature = Surface();
        const VEKISpecAttrAccess_var attributes = feature;
        traits = given;
        if (Is("faulty")) {
            // Marked out of date so that the update really rebuilds and meets the raising builder.
            // The flush keeps that error from reaching the test.
            feature->SetUpToDate(false);
            VEKFlushErrors([&] { feature->Update(); });
        }
        if (Is("datum"))
            attributes->SetBoolean(VEKShapeAttr::Datum, true);
        if (Is("inactive"))
            attributes->SetBoolean(VEKShapeAttr::Inactive, true);
        // A faulty feature keeps the state its failed update left; setting it here would overwrite
        // what the mask is meant to show.
        if (!Is("faulty"))
            feature->SetUpToDate(!Is("outdated"));
        EXPECT_EQ(MaskOf(feature), mask) << PrintToString(given);
    }
}

TEST_F(GeometryFeature, KeepMasksNeedTheirSwitchAtLoad)
{
    const auto masks = [this] {
        std::string seen;
        // Pairs of kind and keep mode. Only (1, 1) and (2, 2) agree and get a mask; the other
        // three give an empty one.
        for (const auto& [kind, keepMode] : {std::pair(1, 1), {2, 2}, {1, 2}, {2, 1}, {0, 0}}) {
            const VEKISpecObject_var feature = Surface();
            VEKIKFLFeatureType_var(feature)->SetKeepMode(keepMode);
            feature->SetUpToDate(true);
            Description::kind = kind;
            seen += MaskOf(feature) + ";";
        }
        const VEKISpecObject_var raising = Surface();
        raising->SetUpToDate(true);
        traits = {"raising"};
        // Asked while the description throws, to check that the deactivation is put back on the
        // error path as well.
        VEKFlushErrors([&] { MaskOf(raising); });
        traits = {};
        return seen + (Deactivation::deactivated ? "restored" : "");
    };
    // Too late for this process, which is already loaded, but inherited by the one the death test
    // starts.
    setenv("VEK_WBQ_KEEP_NOKEEP_MASK", "1", 1);
    GTEST_FLAG_SET(death_test_style, "threadsafe"); // This style starts the program anew.
    // The child writes the masks to the error stream, where the pattern is matched. As _exit skips
    // destructors and exit handlers, the private settings folder has to be removed by hand first.
    EXPECT_EXIT((std::cerr << masks(), std::filesystem::remove_all(PrivateSettings::Folder()), _exit(0)),
                ExitedWithCode(0), "I_KFLMaskKeep;I_KFLMaskNoKeep;;;;restored");
    // In the parent the switch was absent at load, so all five masks are empty, yet the
    // deactivation must still be in place.
    EXPECT_EQ(masks(), ";;;;;restored");
}

TEST_F(GeometryFeature, NodeShowsIconUpdateStateAndCurrentFeature)
{
    const auto lookOf = [](const VEKIVisuGraph_var& look) {
        // The nines are values no call should give, so an output left unwritten shows up. Success
        // is reported here as 1, not as 0 like GetMaskName.
        std::tuple<VEKUnicodeString, int, int> seen = {"", 9, 9};
        EXPECT_THAT((std::array{look->GetIconName(std::get<0>(seen)), look->GetSpecFlag(std::get<1>(seen)),
                                look->IsPartMarkedFeature(std::get<2>(seen))}),
                    Each(1));
        return seen;
    };
    const VEKISpecObject_var point = build.Point();
    const VEKISpecObject_var surface = Surface();
    surface->SetUpToDate(false);
    VEKIPrtPart_var(part)->SetCurrentFeature(point);
    EXPECT_THAT(lookOf(point), FieldsAre("I_Point", 1, 1));
    // The made-up type has no icon of its own and gets I_TestandTry.
    EXPECT_THAT(lookOf(surface), FieldsAre("I_TestandTry", 0, 0));
}

TEST_F(GeometryFeature, ModelIntegerHasThreeFields)
{
    const VEKISpecObject_var feature = Surface();
    const VEKIVisuGraph_var look = feature;
    // Reads fields -1 to 3, one beyond each end, into values[field + 1]; the fields outside give
    // 0.
    const auto fields = [&](int result = 1) {
        std::array values = {9, 9, 9, 9, 9};
        for (int field = -1; field <= 3; ++field)
            EXPECT_EQ(look->GetModelIntegerField(field, values[field + 1]), result);
        return values;
    };
    EXPECT_THAT(fields(), ElementsAre(0, 1, 0, 0, 0));

    // One hexadecimal digit per field, the lowest first. Of 0x17 only the low digit 7 is kept, and
    // only field 2 exists, so 0x5321 becomes 0x5721; fields 3, -1 and 40 change nothing, and the 5
    // on top is left alone.
    VEKPyvUtilitiesServices::SetVisuGraphModelInteger(feature, 0x5321);
    for (const int field : {2, 3, -1, 40})
        look->SetModelIntegerField(field, 0x17);
    int stored = 0;
    VEKPyvUtilitiesServices::GetVisuGraphModelInteger(feature, stored);
    EXPECT_EQ(stored, 0x5721);

    VEKILinkableObject_var(feature)->GetDocument()->SetDirtyStatus(VEKIbzDocClean);
    // Writing 4 to field 0 in a document marked clean leaves nothing to read back: the field still
    // gives 1, next to the stored 2 and 7.
    look->SetModelIntegerField(0, 4);
    EXPECT_THAT(fields(), ElementsAre(0, 1, 2, 7, 0));

    // For an explicit plane the calls return 0 and the three fields read 1, whatever is stored.
    traits = {"explicit"};
    EXPECT_THAT(fields(0), ElementsAre(0, 1, 1, 1, 0));
}

} // namespace
