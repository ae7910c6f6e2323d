/*
 * Checks the editor window that the harness opens: its fixed size, the six section panels tiling
 * it left to right in the order they were added, with a hidden tooltip window as the seventh
 * child, the background colour and look-and-feel defaults in place after opening, and a snapshot
 * at its real size. Each test opens the editor through EditorTest and reads it back by child
 * lookup or by snapshot.
 */
#include "EditorHarness.h"

using namespace EditorHarness;

namespace
{
    const juce::Colour background (0xFF292F37);

    // Children are included and the scale is 1, so pixel coordinates are component coordinates.
    juce::Image snapshot (juce::Component& component)
    {
        return component.createComponentSnapshot (component.getLocalBounds(), true, 1.0f);
    }

    using WindowTest = EditorTest;
}

TEST_F (WindowTest, OpensAtItsFixedSizeAndCannotBeResized)
{
    auto& window = open();

    EXPECT_EQ (window.getWidth(), 1048);
    EXPECT_EQ (window.getHeight(), 136);
    EXPECT_FALSE (window.isResizable());
}

TEST_F (WindowTest, SixPanelsTileTheWindowInChainOrder)
{
    auto& window = open();

    struct Place
    {
        const char* panel;
        juce::Component* component;
        juce::Rectangle<int> bounds;
    };

    // The x offsets run on without gaps: 184 + 184 + 184 + 128 + 184 + 184 = 1048, the window's
    // full width, and each panel takes the full height of 136.
    const Place table[] = {
        { "Detector", &onlyChildOf<DetectorComponent> (window), { 0, 0, 184, 136 } },
        { "Noise Texture", &onlyChildOf<NoiseTextureComponent> (window), { 184, 0, 184, 136 } },
        { "Distortion", &onlyChildOf<DistortionComponent> (window), { 368, 0, 184, 136 } },
        { "Bitcrusher", &onlyChildOf<BitcrusherComponent> (window), { 552, 0, 128, 136 } },
        { "Mixer", &onlyChildOf<MixerComponent> (window), { 680, 0, 184, 136 } },
        { "Information", &onlyChildOf<InformationComponent> (window), { 864, 0, 184, 136 } },
    };

    // Starting below zero lets the first panel's index, 0 or more, pass the check.
    int previousIndex = -1;

    for (const auto& place : table)
    {
        SCOPED_TRACE (place.panel);
        EXPECT_EQ (place.component->getBounds(), place.bounds);
        EXPECT_TRUE (place.component->isVisible());

        // Stacked in member order, each added after the one before it.
        const auto index = window.getIndexOfChildComponent (place.component);
        EXPECT_GT (index, previousIndex);
        previousIndex = index;
    }

    // The tooltip window is the editor's one other child, and it stays hidden until a tip shows.
    auto& tooltips = onlyChildOf<juce::TooltipWindow> (window);
    EXPECT_FALSE (tooltips.isVisible());
    // Six panels plus the tooltip window make seven, so the editor has no other child.
    EXPECT_EQ (window.getNumChildComponents(), 7);
}

TEST_F (WindowTest, PaintsTheBackgroundAndSetsTheLookAndFeelDefaults)
{
    auto& window = open();
    const auto image = snapshot (window);

    // The pixel lies inside the Detector panel, so the panel must leave the window's background
    // showing there.
    EXPECT_EQ (image.getPixelAt (2, 2), background);
    EXPECT_EQ (juce::LookAndFeel::getDefaultLookAndFeel().findColour (juce::Label::textColourId),
               juce::Colour (0xFF9F9F9F));
    EXPECT_EQ (juce::LookAndFeel::getDefaultLookAndFeel().findColour (juce::DrawableButton::backgroundOnColourId),
               juce::Colour (0x01004012));
}

// Also the editor's picture: with QUARN_EDITOR_PICTURE set to a path, the snapshot is written there
// as a PNG (scripts/editor-picture.sh).
TEST_F (WindowTest, RendersAtItsRealSize)
{
    auto& window = open();
    pump (150); // the first timer tick: every control shows its parameter
    const auto image = snapshot (window);

    EXPECT_EQ (image.getBounds(), juce::Rectangle<int> (0, 0, 1048, 136));

    // With the variable unset, the empty default skips writing the file.
    const auto path = juce::SystemStats::getEnvironmentVariable ("QUARN_EDITOR_PICTURE", {});

    if (path.isNotEmpty())
    {
        juce::File file (path);
        // Deleted first because a FileOutputStream on an existing file appends to it rather than
        // replacing it.
        file.deleteFile();
        juce::FileOutputStream stream (file);
        ASSERT_TRUE (stream.openedOk());
        ASSERT_TRUE (juce::PNGImageFormat().writeImageToStream (image, stream));
    }
}
