/*
 * Compares what loading the library adds to the platform's dictionary with fixed tables of
 * expected rows, identifiers and components. The fixture copies the dictionary, counts live
 * objects and only then loads the library, so Added can return the new entries of a list. The
 * tests follow those entries to exported creation functions, to extensions reached from probe
 * objects and to components made by name. The last one makes a component through the library's
 * class object, then unloads the library and checks that nothing remains.
 */
#include <foundation/IClassFactory.h>
#include <foundation/VEKDictionary.h>
#include <host/Libraries.h>

#include <gmock/gmock.h>

#include <dlfcn.h>

#include <set>

using testing::IsEmpty;
using testing::UnorderedElementsAre;
using testing::UnorderedElementsAreArray;

namespace {

using Texts = std::vector<std::string>;

/// Class, kind, parent, late type, interface, and how it is reached.
const Texts rowsBesidesThePriorities = {
    "VEKKFLUIRep 1 VEKCommand VEKNull VEKIKFLUIRep TIE",
    "VEKAxisSystemGraphNavigFilter 4 VEKINavigateFilter AxisSystem VEKINavigateFilter BOA",
    "VEKEKFLSolidWorkbenchServices 1 VEKIKFLSolidWorkbenchServices VEKNull VEKIKFLSolidWorkbenchServices BOA",
    "VEKKFLGeomVisuGraph 3 VEKBaseUnknown KFLGeom VEKIVisuGraph TIE",
    "VEKKFLUIFrameDirectionExt 2 VEKIKFLFrameDirection KFLDirection VEKIKFLFrameDirection BOA",
    "VEKKFLUIStackStateCommand 1 VEKStateCommand VEKNull VEKIProgressTask TIE",
    "VEKKFLUIStackStateCommand 1 VEKStateCommand VEKNull VEKIApplyTvrParmToMultiple TIE",
    "VEKGuiExternalContextualMenuData 1 VEKBaseUnknown VEKNull VEKIKFLCtxItem TIE",
    "VEKGuiExternalContextualMenuData 1 VEKBaseUnknown VEKNull VEKIKFLCtxItemDefinition TIE",
    ("VEKQONConceptSteadyFormingWorkbenchServicesExt 1 VEKIQONConceptSteadyFormingWorkbenchServices VEKNull "
     "VEKIQONConceptSteadyFormingWorkbenchServices BOA"),
    "VEKQONConceptToolContextualSubMenu 2 VEKBaseUnknown QONConceptTool VEKIContextualSubMenu TIE",
    "VEKWyd3DISO 1 VEKBaseUnknown VEKNull VEKIWydRepsContainer TIE",
    "VEKWydProgressTaskUIImpl 1 VEKBaseUnknown VEKnull VEKIWydProgressTaskUI TIE",
    "VEKJovFeatureInfoPageEdit 1 VEKEditor VEKNull VEKIEditProperties TIE",
    "VEKJovFeatureInfoPageEditFactory 3 VEKExtensionAdapter VEKEditorManager VEKIJovFeatureInfoPageEditFactory TIE",
    ("VEKJovSelectionFilterAccessServicesImpl 1 VEKIJovSelectionFilterAccessServices VEKNull "
     "VEKIJovSelectionFilterAccessServices BOA"),
    "VEKSurfacic2DModeServices 1 VEKBaseUnknown VEKNull VEKISurfacic2DModeServices TIE",
    "ClassObjectVEKWydProgressTaskUIImpl 1 none VekNull IClassFactory TIE",
    ("VEKSurfacicWBTransformationServicesExt 1 VEKISurfacicWBTransformationServices VEKNull "
     "VEKISurfacicWBTransformationServices BOA"),
    "VEKKFLUIStdAxisSystemPanel 1 VEKBaseUnknown VEKNull VEKIStandardUserFrame TIE",
    "VEKKFLUIStdUEFAxisSystem 4 VEKIStandardUserEditorFactory VEKStd_AxisSystem VEKIStandardUserEditorFactory BOA",
};

struct Identifier
{
    const char* interface;
    GUID value;
    // True where the library exports the value as a symbol named IID_ plus the interface.
    bool isExported;
};

constexpr Identifier identifiers[] = {
    {"VEKIKFLCtxCategory", GUID::Parse("{B2BB3B4E-F0A6-40B7-95A0-B75FC2D7D344}"), true},
    {"VEKIKFLCtxComponentPriority", GUID::Parse("{BAE54DF6-6951-451E-8E43-55C310DA7F63}"), true},
    {"VEKIKFLCtxItem", GUID::Parse("{406A85C2-764F-40EE-8F45-4054A036BB7D}"), true},
    {"VEKIKFLCtxItemDefinition", GUID::Parse("{63AF3E93-E56C-4B6D-9281-E0A39DA69D04}"), true},
    {"VEKIKFLFrameDirection", GUID::Parse("{4D81689E-6271-11D2-ABDF-006094B9ADCE}"), false},
    {"VEKIKFLRunCommand", GUID::Parse("{613044B0-E5E0-11D3-84AD-00008633439F}"), true},
    {"VEKIQONXMLStandards", GUID::Parse("{F5EF4553-FE70-4F93-A348-134C9B1E8CDF}"), true},
    {"VEKIJovFeatureInfoPageEditFactory", GUID::Parse("{70B3EBDD-6C0D-413D-A80B-D272D8E7DA3B}"), false},
    {"VEKISurfacicWBTransformationServices", GUID::Parse("{6B9FD357-8A41-4A93-BAE6-2653068D2F8D}"), true},
};

/// What loading the library adds to a process that has only the platform.
class Registration : public testing::Test
{
protected:
    // Returns a copy of the tail of one dictionary list, chosen by the pointer to member. It
    // relies on loading only appending: with 10 entries before and 13 now, the last three are
    // returned.
    template <class T>
    std::vector<T> Added(std::vector<T> VEKDictionaryContents::*list) const
    {
        const std::vector<T>& now = VEKGetDictionaryContents().*list;
        return {now.begin() + std::ssize(before.*list), now.end()};
    }

    // Gives null for a name the library does not export, which some tests expect.
    void* Symbol(const std::string& name) const { return dlsym(library, name.c_str()); }

    // Writes a row in the form used by rowsBesidesThePriorities. TIE or BOA is added only when the
    // exported function of that name is the very one stored in the row; a row with neither matches
    // no expected text.
    std::string Describe(const VEKDictionaryRow& row) const
    {
        const VEKMetaClass& meta = *row.implementation;
        std::string text = std::string(meta.IsA()) + " " + std::to_string(static_cast<int>(meta.GetKind())) + " " +
                           (meta.GetParent() ? meta.GetParent()->IsA() : "none") + " " + meta.GetLateTypeName() + " " +
                           row.interface->IsA();
        // The symbol is built from way, interface and class, as in
        // CreateTIEVEKIKFLUIRepVEKKFLUIRep for the first expected row.
        for (const std::string way : {"TIE", "BOA"})
            if (Symbol("Create" + way + row.interface->IsA() + meta.IsA()) == reinterpret_cast<void*>(row.create))
                text += " " + way;
        return text;
    }

    // Members are initialised in declaration order, and the tests depend on it: the dictionary and
    // the object count must be taken before the library is loaded, or its additions would pass as
    // already there.
    const VEKDictionaryContents before = VEKGetDictionaryContents();
    const long objectsBefore = VEKBaseUnknown::CountLiveObjects();
    // The fixture does not close this handle. A second test in the same process would find the
    // library's entries already in before, so each test needs a process of its own.
    void* const library = LoadLibrary("Quorlith");
};

TEST_F(Registration, EveryRowHasItsValuesAndAnExportedCreationFunction)
{
    Texts others;
    int priorities = 0;
    for (const VEKDictionaryRow* row : Added(&VEKDictionaryContents::rows)) {
        EXPECT_STREQ(row->implementation->GetFWname(), "Quorlith");
        const std::string type = row->implementation->GetLateTypeName();
        // A priority row follows entirely from its late type: for a late type X the class is
        // XPriority, of kind 4, with the priority interface as both parent and interface. That
        // lets the 98 rows be counted instead of listed.
        if (Describe(*row) ==
            type + "Priority 4 VEKIKFLCtxComponentPriority " + type + " VEKIKFLCtxComponentPriority BOA")
            ++priorities;
        else
            others.push_back(Describe(*row));
    }
    EXPECT_EQ(priorities, 98);
    EXPECT_THAT(others, UnorderedElementsAreArray(rowsBesidesThePriorities));
}

TEST_F(Registration, AnObjectOfEachLateTypeReachesItsExtension)
{
    struct Probe : VEKBaseUnknown
    {
        // Gives a plain object the late type under test, so the extension can be reached without
        // the real class of that type.
        explicit Probe(const char* lateType) { SetLateType(&VEKLateType::Named(lateType)); }
    };
    for (const VEKDictionaryRow* row : Added(&VEKDictionaryContents::rows)) {
        if (row->implementation->GetKind() == VEKMetaKind::Component)
            continue;
        Probe probe(row->implementation->GetLateTypeName());
        const VEKBaseUnknown* answer = probe.FindInterface(row->interface);
        ASSERT_NE(answer, nullptr) << Describe(*row);
        EXPECT_TRUE(answer->IsAKindOf(row->interface)) << Describe(*row);
        // The extension answers on behalf of the probe, which remains the implementation behind
        // it.
        EXPECT_EQ(answer->GetImpl(), &probe);
        // The row's own class answers: itself for a BOA, through a TIE of its own otherwise.
        const std::string implementation = row->implementation->IsA();
        const bool isBoa = Describe(*row).ends_with(" BOA");
        // For KFLGeom the answer is TIEVEKIVisuGraphVEKKFLGeomVisuGraph; for KFLDirection it is
        // VEKKFLUIFrameDirectionExt itself.
        EXPECT_EQ(answer->IsA(), isBoa ? implementation : "TIE" + std::string(row->interface->IsA()) + implementation);
    }
}

TEST_F(Registration, FourOfTheTiesAreChained)
{
    Texts chained;
    for (const VEKDictionaryRow* row : Added(&VEKDictionaryContents::rows)) {
        // A TIE's meta-object is built by the first call, whatever the object.
        EXPECT_EQ(row->create(nullptr), nullptr);
        const std::string interface = row->interface->IsA();
        // This lookup must follow the call to create. A BOA row need not have such a meta-object,
        // hence the null check.
        const VEKMetaClass* tie = VEKFindMetaObject("TIE" + interface + row->implementation->IsA());
        if (tie && tie->GetKind() == VEKMetaKind::ChainedTie)
            chained.push_back(interface);
    }
    EXPECT_THAT(chained, UnorderedElementsAre("VEKIKFLUIRep", "VEKIStandardUserFrame", "VEKIContextualSubMenu",
                                              "VEKIWydRepsContainer"));
}

TEST_F(Registration, NineIdentifiersAreEnteredAndSevenExported)
{
    Texts defined;
    // Interfaces used by the rows may belong to other frameworks, so both the kind and the
    // framework name are tested.
    for (const VEKMetaClass* meta : Added(&VEKDictionaryContents::metaObjects))
        if (meta->GetKind() == VEKMetaKind::Interface && std::string_view(meta->GetFWname()) == "Quorlith")
            defined.emplace_back(meta->IsA());
    // The count rules out extra interfaces; the loop below then finds each expected one by its
    // value and checks its name.
    EXPECT_EQ(defined.size(), std::size(identifiers)) << testing::PrintToString(defined);

    for (const Identifier& identifier : identifiers) {
        SCOPED_TRACE(identifier.interface);
        const VEKMetaClass* meta = VEKFindMetaObject(identifier.value);
        ASSERT_NE(meta, nullptr);
        EXPECT_STREQ(meta->IsA(), identifier.interface);
        const auto* exported = static_cast<const GUID*>(Symbol(std::string("IID_") + identifier.interface));
        EXPECT_EQ(exported != nullptr, identifier.isExported);
        // A hidden identifier passes by the first half; an exported one must hold the value from
        // the table.
        EXPECT_TRUE(!exported || *exported == identifier.value);
    }
}

TEST_F(Registration, SixComponentsAndTwoCommandsCanBeMadeByNameAndNothingElseIsBuilt)
{
    // Loading may register classes but must build no object. This has to be checked before the
    // components below are made.
    EXPECT_EQ(VEKBaseUnknown::CountLiveObjects(), objectsBefore);
    const Texts components = Added(&VEKDictionaryContents::components);
    EXPECT_THAT(components, UnorderedElementsAre("VEKEKFLSolidWorkbenchServices", "VEKGuiExternalContextualMenuData",
                                                 "VEKQONConceptSteadyFormingWorkbenchServicesExt",
                                                 "VEKJovSelectionFilterAccessServicesImpl", "VEKSurfacic2DModeServices",
                                                 "VEKSurfacicWBTransformationServicesExt"));
    EXPECT_THAT(Added(&VEKDictionaryContents::commandClasses),
                UnorderedElementsAre("VEKKFLUINonConnex", "VEKSurfacicUIGPFromInputCmd"));
    EXPECT_TRUE(Symbol("fctCreateVEKKFLUINonConnex") && Symbol("fctCreateVEKSurfacicUIGPFromInputCmd"));

    // One of the six components has two rows, so seven rows are tried, and each makes two objects
    // through its own interface.
    for (const VEKDictionaryRow* row : Added(&VEKDictionaryContents::rows))
        if (const char* name = row->implementation->IsA(); std::ranges::count(components, name) > 0) {
            void* made[2] = {};
            for (void*& one : made)
                ASSERT_EQ(VEKInstantiateComponent(name, row->interface->GetClassId(), &one), S_OK) << name;
            EXPECT_NE(made[0], made[1]) << name << " is made anew each time";
            // A count of 0 shows that the caller held the only reference, so nothing else keeps
            // the component alive.
            for (void* one : made)
                EXPECT_EQ(static_cast<VEKBaseUnknown*>(one)->Release(), 0U) << name;
        }
}

TEST_F(Registration, InternalClassesStayHidden)
{
    const auto isExported = [&](const std::string& name) {
        // Looks for the class's vtable under its Itanium ABI name, with the length before the
        // name: VEKKFLUIRep gives _ZTV11VEKKFLUIRep. This form fits only classes outside any
        // namespace.
        return Symbol("_ZTV" + std::to_string(name.size()) + name);
    };
    for (const char* name : {"VEKSurfacicUIStateCommand", "VEKKFLUIFeatureAgent", "VEKKFLUISelector", "VEKKFLUIRep",
                             "VEKTorvaneCommandHeader"})
        EXPECT_TRUE(isExported(name)) << name;
    for (const char* name : {"VEKSurfacicPrtCommandHeader", "VEKGuiCommandStackPanel", "VEKKFLUIFrameDirectionExt",
                             "VEKKFLPointMenuPriority"})
        EXPECT_FALSE(isExported(name)) << name;
}

TEST_F(Registration, NoOtherMetaObjectIsMadeAtLoad)
{
    std::set<const VEKMetaClass*> known;
    // The rows and identifiers account for their classes' parents too, so the whole chain up to
    // the root counts as known.
    const auto withParents = [&](const VEKMetaClass* meta) {
        for (; meta; meta = meta->GetParent())
            known.insert(meta);
    };
    for (const VEKDictionaryRow* row : Added(&VEKDictionaryContents::rows)) {
        withParents(row->implementation);
        withParents(row->interface);
    }
    for (const Identifier& identifier : identifiers)
        withParents(VEKFindMetaObject(identifier.value));

    // Whatever is collected here was registered at load with no row or identifier to account for
    // it.
    Texts others;
    for (const VEKMetaClass* meta : Added(&VEKDictionaryContents::metaObjects))
        if (!known.contains(meta))
            others.emplace_back(meta->IsA());
    EXPECT_THAT(others, IsEmpty());
}

TEST_F(Registration, ComponentsMadeThroughTheLibraryAnswerTheirRowsAndUnloadingLeavesNothing)
{
    {
        using GetClassObject = HRESULT (*)(const CLSID&, const IID&, void**);
        const auto getClassObject = reinterpret_cast<GetClassObject>(Symbol("VEKDllGetClassObject"));
        ASSERT_NE(getClassObject, nullptr);
        void* factory = nullptr;
        ASSERT_EQ(getClassObject(GUID::Parse("{728A7E33-1801-4421-90AA-59EEE05F1C66}"), IID_IClassFactory, &factory),
                  S_OK);
        // Takes over the reference that the call returned, so it is released at the end of the
        // block.
        const VEKRef<IClassFactory> classObject = VEKAdopt(static_cast<IClassFactory*>(factory));
        EXPECT_STREQ(classObject->IsA(), "TIEIClassFactoryClassObjectVEKWydProgressTaskUIImpl");

        void* made = nullptr;
        const IID bridgeId = VEKFindMetaObject("VEKIWydProgressTaskUI")->GetClassId();
        ASSERT_EQ(classObject->CreateInstance(nullptr, bridgeId, &made), S_OK);
        const VEKRef<VEKBaseUnknown> bridge = VEKAdopt(static_cast<VEKBaseUnknown*>(made));
        EXPECT_STREQ(bridge->IsA(), "TIEVEKIWydProgressTaskUIVEKWydProgressTaskUIImpl");
        EXPECT_STREQ(bridge->GetImpl()->IsA(), "VEKWydProgressTaskUIImpl");
    }
    // The block above has released both references by now. They must be gone before dlclose, as
    // releasing them later would run code that is no longer mapped.
    EXPECT_EQ(VEKBaseUnknown::CountLiveObjects(), objectsBefore);
    ASSERT_EQ(dlclose(library), 0);
    EXPECT_EQ(dlopen(LibraryPath("Quorlith").c_str(), RTLD_NOW | RTLD_NOLOAD), nullptr);
}

} // namespace
