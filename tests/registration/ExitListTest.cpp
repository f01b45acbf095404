// What loading the library leaves on the runtime's exit list: the destructors of its seven file-scope objects.

#include <host/Libraries.h>

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <string_view>

namespace {

/// Counted only while the library loads, for the destructors registered from its own code.
int exitEntriesOfTheLibrary = 0;
bool loading = false;

bool IsInTheLibrary(const void* address)
{
    Dl_info info;
    return dladdr(address, &info) && info.dli_fname && std::string_view(info.dli_fname).ends_with("/libQuorlith.so");
}

} // namespace

/// Every object with static storage enters its destructor here, with the handle of the library that holds it.
extern "C" __attribute__((visibility("default"))) int __cxa_atexit(void (*destructor)(void*), void* object,
                                                                   void* library)
{
    using Enter = int (*)(void (*)(void*), void*, void*);
    static const auto enter = reinterpret_cast<Enter>(dlsym(RTLD_NEXT, "__cxa_atexit"));
    if (loading && IsInTheLibrary(library))
        ++exitEntriesOfTheLibrary;
    return enter(destructor, object, library);
}

namespace {

TEST(ExitList, LoadingEntersTheSevenFileScopeObjectsAndNothingElse)
{
    loading = true;
    void* library = LoadLibrary("Quorlith");
    loading = false;
    EXPECT_EQ(exitEntriesOfTheLibrary, 7);
    EXPECT_EQ(dlclose(library), 0);
}

} // namespace
