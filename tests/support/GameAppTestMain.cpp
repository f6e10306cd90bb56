#include "tests/support/ModalActionsEnd.h"
#include "ui/GameApplication.h"

#include <gtest/gtest.h>

// The program's own application object: an error that reaches the event dispatch is caught
// and counted (GameApplication::TopLevelErrors) instead of ending the test program.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    GameApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ModalActionsEndWithTheTest);
    return RUN_ALL_TESTS();
}
