/*
 * Tests PanelFrame's static power-switch setup on a bare component, outside any editor. After
 * setUpPowerButton has parented, shown and configured the button, the test renders it in each
 * toggle state. It checks that the on and off images differ only by the white overlay's alpha,
 * read back from the snapshot's brightest pixel. Finally it sends a click through the message loop
 * to the listener handed to the setup call, and expects one callback and the state flipped back.
 */
#include <gtest/gtest.h>

#include "MessageLoop.h"
#include "PanelFrame.h"

namespace
{
    // Counts the callbacks that reach the listener passed to setUpPowerButton, so the test can
    // wait for the first one.
    struct ClickCounter : juce::Button::Listener
    {
        void buttonClicked (juce::Button*) override { ++clicks; }
        int clicks = 0;
    };

    // The brightest pixel of the button as drawn on a transparent ground.
    juce::Colour brightestPixel (juce::Component& button)
    {
        // Snapshot of the button alone; with a transparent background, the only opaque pixels come
        // from the glyph and its tint.
        const auto image = button.createComponentSnapshot (button.getLocalBounds());
        // Starting from transparent black, any pixel with a perceived brightness above zero
        // replaces it; on ties the first one found is kept.
        auto brightest = juce::Colours::transparentBlack;

        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
                if (image.getPixelAt (x, y).getPerceivedBrightness() > brightest.getPerceivedBrightness())
                    brightest = image.getPixelAt (x, y);

        return brightest;
    }
}

TEST (PanelFrame, PowerSwitchIsADimOrBrightPowerSymbolThatTogglesOnEveryClick)
{
    juce::Component panel;
    ClickCounter listener;
    juce::DrawableButton button ({}, juce::DrawableButton::ImageFitted);
    PanelFrame::setUpPowerButton (button, panel, listener);
    button.setBounds (PanelFrame::powerButtonBounds);
    // A transparent on-background keeps the toggled-on snapshot free of fill, so the brightest
    // pixel belongs to the glyph.
    button.setColour (juce::DrawableButton::backgroundOnColourId, juce::Colours::transparentBlack);

    EXPECT_EQ (button.getParentComponent(), &panel);
    EXPECT_TRUE (button.isVisible());
    EXPECT_TRUE (button.getClickingTogglesState());
    EXPECT_FALSE (button.getToggleState());
    EXPECT_EQ (button.getTooltip(), "When on, DSP is performed.");
    EXPECT_EQ (button.getOverImage(), button.getNormalImage()); // no images of their own
    EXPECT_EQ (button.getDownImage(), button.getNormalImage());

    struct State
    {
        bool on;
        juce::Colour overlay;
        int grey;
    };

    // The black glyph is drawn, then the white tint over it: grey where the glyph is solid.
    for (const auto& state :
         { State { false, juce::Colour (0x66FFFFFF), 0x66 }, State { true, juce::Colour (0xCCFFFFFF), 0xCC } })
    {
        SCOPED_TRACE (state.on ? "on" : "off");
        button.setToggleState (state.on, juce::dontSendNotification);

        // getCurrentImage follows the toggle state, so this reads the on image after
        // setToggleState (true) and the off image otherwise.
        auto* image = dynamic_cast<juce::DrawableImage*> (button.getCurrentImage());
        ASSERT_NE (image, nullptr);
        EXPECT_EQ (image->getOverlayColour(), state.overlay);

        const auto brightest = brightestPixel (button);
        // White at alpha a over solid black gives grey a in each channel: 0x66 off and 0xCC on,
        // within one step for blending.
        EXPECT_EQ (brightest.getAlpha(), 0xFF);
        EXPECT_NEAR (brightest.getRed(), state.grey, 1);
        EXPECT_EQ (brightest.getRed(), brightest.getGreen());
        EXPECT_EQ (brightest.getRed(), brightest.getBlue());
    }

    // A click flips the state, then tells the panel.
    button.triggerClick();
    // triggerClick posts its work, so the listener only hears of the click once the loop has run;
    // 1000 ms is the longest wait.
    MessageLoop::pumpUntil ([&] { return listener.clicks > 0; }, 1000);
    EXPECT_EQ (listener.clicks, 1);
    // The loop left the switch on, so this single click turns it off.
    EXPECT_FALSE (button.getToggleState());
}
