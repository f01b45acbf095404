/*
 * Runs the tests while one settings object outlives them all.
 */
#include <host/PrivateSettings.h>

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    const PrivateSettings settings;
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
