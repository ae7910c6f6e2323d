#include <gtest/gtest.h>

#include "../HostedQuarn.h"
#include "../../MessageLoop.h"

#include <juce_gui_extra/juce_gui_extra.h>

#include <windows.h>

namespace
{
    // The colours of a rectangle of the screen, row by row.
    std::vector<COLORREF> screenPixels (juce::Rectangle<int> area)
    {
        std::vector<COLORREF> pixels;
        auto* screen = GetDC (nullptr);

        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < area.getRight(); ++x)
                pixels.push_back (GetPixel (screen, x, y));

        ReleaseDC (nullptr, screen);
        return pixels;
    }

    // A click as the user makes it: through the system's input queue, at a point on the screen.
    void clickAt (juce::Point<int> screenPoint)
    {
        SetCursorPos (screenPoint.x, screenPoint.y);
        INPUT inputs[2] {};
        inputs[0].type = inputs[1].type = INPUT_MOUSE;
        inputs[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
        inputs[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
        SendInput (1, &inputs[0], sizeof (INPUT));
        MessageLoop::pump (100);
        SendInput (1, &inputs[1], sizeof (INPUT));
    }
}

// The plug-in's view in a host window on the desktop, as a Windows DAW opens it (the view is a child
// window of the host's HWNDComponent), opened for each test and closed after it. Objects the view
// leaks are reported at the module's unload, in Wine's log, which scripts/windows-tests.sh checks.
class HostEditor : public testing::Test
{
protected:
    void SetUp() override
    {
        instance = HostedQuarn::create();
        ASSERT_NE (instance, nullptr);
        window.reset (instance->createEditorIfNeeded());
        ASSERT_NE (window, nullptr);

        window->setTopLeftPosition (40, 40);
        window->setVisible (true);
        window->addToDesktop (0);
        MessageLoop::pump (200);

        for (auto* child : window->getChildren())
            if (auto* embedded = dynamic_cast<juce::HWNDComponent*> (child))
                hostedView = static_cast<HWND> (embedded->getHWND());

        ASSERT_NE (hostedView, nullptr);
    }

    // The plug-in repaints on the display's vertical blank, which Wine never reports: the host has
    // the view painted now instead. A Windows host needs no such help.
    void redraw()
    {
        RedrawWindow (hostedView, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        MessageLoop::pump (100);
    }

    std::unique_ptr<juce::AudioPluginInstance> instance;
    std::unique_ptr<juce::AudioProcessorEditor> window;
    HWND hostedView = nullptr;
};

TEST_F (HostEditor, OpensAtItsFixedSize)
{
    RECT client {};
    ASSERT_TRUE (GetClientRect (hostedView, &client));
    EXPECT_EQ (client.right - client.left, 1048);
    EXPECT_EQ (client.bottom - client.top, 136);
    EXPECT_EQ (window->getBounds().withZeroOrigin(), juce::Rectangle<int> (1048, 136));
}

TEST_F (HostEditor, AClickOnAPowerSwitchTurnsItsSectionOnOrOff)
{
    struct Case
    {
        const char* parameter;
        juce::Point<int> centre; // in the editor
        float before, after;
    };

    const Case cases[] = {
        { "Noise Texture | Power", { 201, 19 }, 0.0f, 1.0f },
        { "Distortion | Power", { 385, 19 }, 0.0f, 1.0f },
        { "Bitcrusher | Power", { 569, 19 }, 1.0f, 0.0f },
        { "Noise Texture | Power", { 201, 19 }, 1.0f, 0.0f },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.parameter);
        auto* parameter = HostedQuarn::findParameter (*instance, c.parameter);
        ASSERT_NE (parameter, nullptr);
        ASSERT_EQ (parameter->getValue(), c.before);

        const auto switchOnScreen = window->localAreaToGlobal (juce::Rectangle<int> (18, 18).withCentre (c.centre));
        redraw();
        const auto pixelsBefore = screenPixels (switchOnScreen);

        clickAt (switchOnScreen.getCentre());
        EXPECT_GE (MessageLoop::pumpUntil ([&] { return parameter->getValue() == c.after; }, 2000), 0.0);

        // The switch shows its new state.
        redraw();
        EXPECT_TRUE (screenPixels (switchOnScreen) != pixelsBefore) << "the switch looks as before";
    }
}
