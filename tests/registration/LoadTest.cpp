/*
 * Loads the library, calls its exported marker and checks that closing unloads it.
 */
#include <host/Libraries.h>

#include <gtest/gtest.h>

#include <dlfcn.h>

namespace {

TEST(Load, TheHostFindsTheMarkerAndCanUnloadTheLibrary)
{
    void* library = LoadLibrary("Quorlith");
    const auto marker = reinterpret_cast<int (*)()>(dlsym(library, "TALVERN_ATELIER_ZUN2_INTERNAL_Quorlith"));
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker(), 1);

    ASSERT_EQ(dlclose(library), 0);
    // RTLD_NOLOAD returns a handle only if the library is still resident.
    EXPECT_EQ(dlopen(LibraryPath("Quorlith").c_str(), RTLD_NOW | RTLD_NOLOAD), nullptr);
}

} // namespace
