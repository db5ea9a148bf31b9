#include "TestSystem.h"

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    // Errors, warnings and dumps. A test that needs another threshold runs as a death test, in a process of its own.
    SetLogThreshold(2);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
