/*
 * Drives the two ways in which a computation reports its progress to a window: a bridge object
 * made by the library's class factory, and a hook that hands out a plain function to call at each
 * step. Both forward to a VEKProgressWindow that is attached later and may vanish earlier than
 * they do. The tests therefore call them without a window as well as with one, and read the result
 * from the window's display.
 */
#include <foundation/IClassFactory.h>
#include <quorlith/services/VEKExtInterrupt.h>
#include <quorlith/services/VEKWydProgressTaskUIImpl.h>
#include <shape/VEKKFLSettings.h>
#include <shell/VEKIWydProgressTaskUI.h>
#include <shell/VEKProgressWindow.h>

#include <gmock/gmock.h>

#include <climits>
#include <dlfcn.h>

using namespace testing;

namespace {

// Finds the entry point by its exported name among the modules already loaded, so the library must
// be in the process before this is called. The result of the lookup is called unchecked.
HRESULT GetClassObject(const CLSID& classId, void** oFactory)
{
    const auto entry = reinterpret_cast<decltype(&VEKDllGetClassObject)>(dlsym(RTLD_DEFAULT, "VEKDllGetClassObject"));
    return entry(classId, IID_IClassFactory, oFactory);
}

VEKRef<IClassFactory> BridgeFactory()
{
    void* factory = nullptr;
    GetClassObject(GUID::Parse("{728A7E33-1801-4421-90AA-59EEE05F1C66}"), &factory);
    return VEKAdopt(static_cast<IClassFactory*>(factory));
}

TEST(ProgressBridge, BridgeFromTheFactoryDrivesAWindowWhileItLasts)
{
    void* made = nullptr;
    ASSERT_EQ(BridgeFactory()->CreateInstance(nullptr, VEKIWydProgressTaskUI::ClassId(), &made), S_OK);
    const VEKRef<VEKIWydProgressTaskUI> bridge = VEKAdopt(static_cast<VEKIWydProgressTaskUI*>(made));
    // 9 is neither of the two boolean values, so a call that fails without writing its output can
    // be told from one that writes VEKFalse.
    VEKBoolean interrupted = 9;
    VEKBoolean automatic = 9;
    // Makes every call in the order written, as a braced list guarantees, and collects the nine
    // results. The same sequence can so be repeated before, during and after the window's life.
    const auto drive = [&] {
        return std::array{
            bridge->SetAutoFlush(VEKFalse), bridge->GetAutoFlush(&automatic), bridge->IsInterrupted(&interrupted),
            bridge->SetRange(5, 500),       bridge->SetProgress(250),         bridge->SetComment("Trimming"),
            bridge->SetObject("Trim.1"),    bridge->Interruptible(VEKFalse),  bridge->Flush()};
    };
    EXPECT_THAT(drive(), Each(E_FAIL));
    EXPECT_THAT((std::array{interrupted, automatic}), Each(9));
    {
        // The window dies at the end of this block while the bridge lives on. The bridge must then
        // fail as it did before, instead of calling into the destroyed window.
        VEKProgressWindow window({});
        bridge->SetProgressTaskUI(&window);
        EXPECT_THAT(drive(), Each(S_OK));
        EXPECT_THAT((std::array{interrupted, automatic}), Each(0));
        EXPECT_THAT(window.GetDisplay(), FieldsAre(_, _, _, _, "Trim.1", "Trimming", 5, 500, 250));
        EXPECT_FALSE(window.PressInterrupt());
    }
    EXPECT_THAT(drive(), Each(E_FAIL));
}

TEST(ProgressBridge, RefusalsLeaveNothingAlive)
{
    const long before = VEKBaseUnknown::CountLiveObjects();
    // Points to itself, a value no factory would return, which shows that the first two refusals
    // leave the output untouched.
    void* made = &made;
    EXPECT_EQ(GetClassObject(IID_IClassFactory, &made), E_NOTIMPL);
    EXPECT_EQ(BridgeFactory()->CreateInstance(BridgeFactory().Get(), VEKIWydProgressTaskUI::ClassId(), &made),
              CLASS_E_NOAGGREGATION);
    EXPECT_EQ(made, &made);
    EXPECT_EQ(BridgeFactory()->CreateInstance(nullptr, IID_IClassFactory, &made), E_NOINTERFACE);
    // Nor does a lock, which the host never needs: it does not unload the library on its own.
    for (const int lock : {1, 0})
        EXPECT_EQ(BridgeFactory()->LockServer(lock), S_OK);
    EXPECT_EQ(VEKBaseUnknown::CountLiveObjects(), before);
}

TEST(InterruptHook, ShowsThousandthsUntilTheUserInterrupts)
{
    VEKExtInterrupt hook;
    VEKInterruptFunction advance = nullptr;
    VEKIProgressTaskUI* known = nullptr;
    // The function is fetched before a window is attached, yet the later calls reach the window,
    // so it looks the window up when it is called.
    hook.GetInteruptFunction(advance);
    EXPECT_EQ(hook.GetProgressTaskUI(known), E_FAIL);
    EXPECT_FALSE(advance(1, 2));

    VEKProgressWindow window({});
    // Set through a temporary hook and read through another one: the window is shared by the hooks
    // and stays known after the temporary is gone.
    VEKExtInterrupt().SetProgressTaskUI(&window);
    EXPECT_EQ(hook.GetProgressTaskUI(known), S_OK);
    EXPECT_EQ(known, &window);
    // Done, total and the thousandths then shown. 3 of 4 gives 750; a zero total or zero done
    // leaves the 750 standing. In the last step a product with 1000 would overflow an int, but 999
    // must still come out.
    constexpr int Steps[][3] = {{3, 4, 750}, {1, 0, 750}, {0, 4, 750}, {INT_MAX - 1, INT_MAX, 999}};
    for (const auto& [done, total, shown] : Steps) {
        EXPECT_FALSE(advance(done, total));
        EXPECT_EQ(window.GetDisplay().progress, shown);
    }
    EXPECT_EQ(VEKKFLSettings::GetKFLSettings()->GetInterruptMode(), 0);

    window.PressInterrupt();
    // 1 of 4 would show 250, but once the user has interrupted, the display keeps its 999 and the
    // settings switch to interrupt mode 1.
    EXPECT_TRUE(advance(1, 4));
    EXPECT_EQ(window.GetDisplay().progress, 999);
    EXPECT_EQ(VEKKFLSettings::GetKFLSettings()->GetInterruptMode(), 1);
}

TEST(InterruptHook, ItAsksForAProgressBarAtOnce)
{
    VEKExtInterrupt hook;
    VEKBoolean shown = VEKFalse;
    double delay = 7;
    EXPECT_EQ(hook.GetProgressBarState(shown), S_OK);
    EXPECT_EQ(hook.GetAppearanceDelay(delay), S_OK);
    EXPECT_EQ(shown, VEKTrue);
    EXPECT_EQ(delay, 0);
}

TEST(InterruptHook, WindowThatCannotAnswerStopsTheComputation)
{
    struct Broken : VEKProgressWindow
    {
        Broken() : VEKProgressWindow(Display()) {}
        // A failed question counts as an interruption, and this must hold even with the settings
        // controller absent.
        HRESULT IsInterrupted(VEKBoolean*) override { return E_FAIL; }
    } window;
    VEKExtInterrupt hook;
    VEKInterruptFunction advance = nullptr;
    hook.GetInteruptFunction(advance);
    hook.SetProgressTaskUI(&window);
    VEKKFLSettings::SetPresent(false);
    EXPECT_TRUE(advance(1, 2));
}

} // namespace
