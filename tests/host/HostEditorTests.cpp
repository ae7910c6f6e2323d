#include <gtest/gtest.h>

#include "BareXServer.h"
#include "HostedQuarn.h"
#include "MessageLoop.h"

#include <juce_gui_extra/juce_gui_extra.h>

namespace
{
    // The plug-in's view in a host window on the desktop, as a DAW opens it.
    struct OpenView
    {
        explicit OpenView (juce::AudioPluginInstance& instance) : window (instance.createEditorIfNeeded())
        {
            if (window == nullptr)
                return;

            window->setVisible (true);
            window->addToDesktop (0);
            MessageLoop::pump (50);
        }

        // Deleting the host window tells the plug-in's view that it goes (IPlugView::removed) while its
        // native parent still exists, then takes the window off the desktop, as a DAW does.
        ~OpenView() = default;

        std::unique_ptr<juce::AudioProcessorEditor> window;
    };
}

TEST (HostEditor, OpensAtItsFixedSizeAndCannotBeResized)
{
    auto instance = HostedQuarn::create();
    ASSERT_NE (instance, nullptr);
    ASSERT_TRUE (instance->hasEditor());

    OpenView view (*instance);
    ASSERT_NE (view.window, nullptr);
    EXPECT_EQ (view.window->getWidth(), 1048);
    EXPECT_EQ (view.window->getHeight(), 136);

    // The host tries a larger window: the plug-in's view says it cannot resize, so the part of the
    // window that holds the view keeps the view's size.
    auto* embedded = [&]() -> juce::Component*
    {
        for (auto* child : view.window->getChildren())
            if (dynamic_cast<juce::XEmbedComponent*> (child) != nullptr)
                return child;

        return nullptr;
    }();

    ASSERT_NE (embedded, nullptr);
    view.window->setSize (1200, 300);
    MessageLoop::pump (50);
    EXPECT_EQ (embedded->getWidth(), 1048);
    EXPECT_EQ (embedded->getHeight(), 136);
}

// Also run alone, in a child process of this program, by the test below: the plug-in's leak detector
// reports at the module's unload, when the process ends.
TEST (HostEditor, OpensAndClosesTwentyTimes)
{
    auto instance = HostedQuarn::create();
    ASSERT_NE (instance, nullptr);

    for (int i = 0; i < 20; ++i)
    {
        OpenView view (*instance);
        ASSERT_NE (view.window, nullptr);
    }
}

// Run only by the test below, as a check of the check: the host never lets go of the plug-in's view,
// so the plug-in's editor outlives the module's unload.
TEST (HostEditor, DISABLED_KeepsAViewPastTheUnload)
{
    auto instance = HostedQuarn::create();
    ASSERT_NE (instance, nullptr);

    OpenView view (*instance);
    ASSERT_NE (view.window, nullptr);
    view.window.release();
}

namespace
{
    // The leak detector's reports in the output of this program run alone in a child process with the
    // given test. A Release build leaves out the detector's own text, which is debug output: a leak at
    // unload, or the deletion of an object already deleted, shows only as the detector's assertion,
    // "JUCE Assertion failure in juce_LeakedObjectDetector.h:<line>".
    juce::StringArray leakReportsOfRunning (const char* test, bool passes)
    {
        juce::ChildProcess child;
        const auto self = juce::File::getSpecialLocation (juce::File::currentExecutableFile).getFullPathName();
        const juce::StringArray command { self, "--gtest_also_run_disabled_tests",
                                          juce::String ("--gtest_filter=") + test };

        if (! child.start (command, juce::ChildProcess::wantStdOut | juce::ChildProcess::wantStdErr))
        {
            ADD_FAILURE() << "cannot start " << self;
            return {};
        }

        const auto output = child.readAllProcessOutput();
        EXPECT_TRUE (child.waitForProcessToFinish (60000));
        SCOPED_TRACE (output);
        EXPECT_EQ (output.contains ("[  PASSED  ] 1 test."), passes);

        juce::StringArray reports;

        for (const auto& line : juce::StringArray::fromLines (output))
            if (line.startsWith ("JUCE Assertion failure in juce_LeakedObjectDetector.h:"))
                reports.add (line);

        return reports;
    }
}

TEST (HostEditor, OpeningAndClosingTwentyTimesLeavesNoLeakAtUnload)
{
    EXPECT_EQ (leakReportsOfRunning ("HostEditor.OpensAndClosesTwentyTimes", true).joinIntoString ("\n"), "");

    // The same reading finds the editor that a host kept.
    EXPECT_FALSE (leakReportsOfRunning ("HostEditor.DISABLED_KeepsAViewPastTheUnload", true).isEmpty());
}
