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
