#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <juce_core/juce_core.h>

#include <iostream>

namespace
{
    // Every framework assertion in this program fails the test that trips it, where it trips; other
    // log messages go to the standard error as before.
    class FailOnFrameworkAssertions : public ::testing::Environment, private juce::Logger
    {
    public:
        // gtest deletes its environments at exit, even when the program exits in the middle of a test without
        // tearing them down (as Xlib does on a lost connection): installed, the logger would log its own deletion.
        ~FailOnFrameworkAssertions() override { juce::Logger::setCurrentLogger (nullptr); }

    private:
        void SetUp() override { juce::Logger::setCurrentLogger (this); }
        void TearDown() override { juce::Logger::setCurrentLogger (nullptr); }

        void logMessage (const juce::String& message) override
        {
            if (message.startsWith ("JUCE Assertion failure in "))
                ADD_FAILURE() << message;
            else
                std::cerr << message << std::endl;
        }
    };

    [[maybe_unused]] const auto* const failOnFrameworkAssertions =
        ::testing::AddGlobalTestEnvironment (new FailOnFrameworkAssertions);
}

TEST (EditorHarness, AFrameworkAssertionFailsTheTest)
{
    EXPECT_NONFATAL_FAILURE (jassertfalse, "JUCE Assertion failure in FrameworkAssertions.cpp");
}

// Xlib ends the program when it loses its display, in the middle of a test: the program must end with that exit's
// code, which CTest reports with the program's output, and not abort on its way out.
TEST (EditorHarness, AnExitDuringATestEndsTheProgramWithItsCode)
{
    GTEST_FLAG_SET (death_test_style, "threadsafe");
    EXPECT_EXIT (std::exit (3), ::testing::ExitedWithCode (3), "");
}
