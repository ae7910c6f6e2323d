#include "EditorHarness.h"

using namespace EditorHarness;

namespace
{
    const juce::Colour background (0xFF292F37);

    juce::Image snapshot (juce::Component& component)
    {
        return component.createComponentSnapshot (component.getLocalBounds(), true, 1.0f);
    }

    // The brightest pixel of an area, by luminance.
    juce::Colour brightestIn (const juce::Image& image, juce::Rectangle<int> area)
    {
        auto brightest = juce::Colours::black;

        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < area.getRight(); ++x)
                if (image.getPixelAt (x, y).getPerceivedBrightness() > brightest.getPerceivedBrightness())
                    brightest = image.getPixelAt (x, y);

        return brightest;
    }

    // Channel by channel within one step: the renderer's blend rounds its own way.
    ::testing::AssertionResult closeTo (juce::Colour actual, juce::Colour expected)
    {
        const auto near = [] (juce::uint8 a, juce::uint8 b) { return std::abs (static_cast<int> (a) - static_cast<int> (b)) <= 1; };

        if (near (actual.getAlpha(), expected.getAlpha()) && near (actual.getRed(), expected.getRed())
            && near (actual.getGreen(), expected.getGreen()) && near (actual.getBlue(), expected.getBlue()))
            return ::testing::AssertionSuccess();

        return ::testing::AssertionFailure() << actual.toDisplayString (true) << " is not " << expected.toDisplayString (true);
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

    const Place table[] = {
        { "Detector", &onlyChildOf<DetectorComponent> (window), { 0, 0, 184, 136 } },
        { "Noise Texture", &onlyChildOf<NoiseTextureComponent> (window), { 184, 0, 184, 136 } },
        { "Distortion", &onlyChildOf<DistortionComponent> (window), { 368, 0, 184, 136 } },
        { "Bitcrusher", &onlyChildOf<BitcrusherComponent> (window), { 552, 0, 128, 136 } },
        { "Mixer", &onlyChildOf<MixerComponent> (window), { 680, 0, 184, 136 } },
        { "Information", &onlyChildOf<InformationComponent> (window), { 864, 0, 184, 136 } },
    };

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
    EXPECT_EQ (window.getNumChildComponents(), 7);
}

TEST_F (WindowTest, DetectorControlsSitAtTheirBounds)
{
    open();

    const std::vector<juce::Rectangle<int>> labelBounds { { 0, 8, 184, 24 }, { 8, 48, 56, 16 }, { 64, 48, 56, 16 }, { 120, 39, 56, 24 } };
    const std::vector<juce::Rectangle<int>> knobBounds { { 8, 64, 56, 64 }, { 64, 64, 56, 64 }, { 120, 64, 56, 64 } };
    const auto labels = detectorLabels();
    const auto knobs = detectorKnobs();

    ASSERT_EQ (labels.size(), labelBounds.size());
    ASSERT_EQ (knobs.size(), knobBounds.size());

    for (size_t i = 0; i < labels.size(); ++i)
    {
        SCOPED_TRACE (labels[i]->getText());
        EXPECT_EQ (labels[i]->getBounds(), labelBounds[i]);
    }

    for (size_t i = 0; i < knobs.size(); ++i)
    {
        SCOPED_TRACE (i);
        EXPECT_EQ (knobs[i]->getBounds(), knobBounds[i]);
    }

    // Labels are stacked below the knobs: they were added first.
    EXPECT_LT (detector().getIndexOfChildComponent (labels.back()), detector().getIndexOfChildComponent (knobs.front()));
}

TEST_F (WindowTest, DetectorLabelsReadAsTheyShould)
{
    open();

    struct Expected
    {
        const char* text;
        float fontHeight;
    };

    const Expected table[] = { { "Detector", 18.0f }, { "Threshold", 10.5f }, { "Sensitivity", 10.5f }, { "Moving\nAverage", 10.5f } };
    const auto labels = detectorLabels();
    ASSERT_EQ (labels.size(), std::size (table));

    for (size_t i = 0; i < labels.size(); ++i)
    {
        SCOPED_TRACE (table[i].text);
        EXPECT_EQ (labels[i]->getText(), table[i].text);
        EXPECT_FLOAT_EQ (labels[i]->getFont().getHeight(), table[i].fontHeight);
        EXPECT_EQ (labels[i]->getJustificationType(), juce::Justification (juce::Justification::centred));
    }
}

TEST_F (WindowTest, PaintsBackgroundSeparatorAndGreyLabels)
{
    auto& window = open();
    const auto image = snapshot (window);
    const auto separator = juce::Colour (0x10F9F9F9);
    const auto separatorOverBackground = background.overlaidWith (separator);

    // Beside and around the Detector panel's separator (183, 34, 1, 68).
    EXPECT_EQ (image.getPixelAt (2, 2), background);
    EXPECT_EQ (image.getPixelAt (182, 60), background);
    EXPECT_EQ (image.getPixelAt (183, 33), background);
    EXPECT_EQ (image.getPixelAt (183, 102), background);

    for (int y = 34; y < 102; ++y)
    {
        SCOPED_TRACE (y);
        EXPECT_TRUE (closeTo (image.getPixelAt (183, y), separatorOverBackground));
    }

    // The labels' text is drawn, in the control grey: the strokes' cores come near it, none beyond.
    for (auto* label : detectorLabels())
    {
        SCOPED_TRACE (label->getText());
        EXPECT_EQ (label->findColour (juce::Label::textColourId), juce::Colour (0xFF9F9F9F));

        const auto brightest = brightestIn (image, label->getBoundsInParent());

        for (auto channel : { brightest.getRed(), brightest.getGreen(), brightest.getBlue() })
        {
            EXPECT_GE (channel, 0x90);
            EXPECT_LE (channel, 0x9F);
        }
    }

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

    const auto path = juce::SystemStats::getEnvironmentVariable ("QUARN_EDITOR_PICTURE", {});

    if (path.isNotEmpty())
    {
        juce::File file (path);
        file.deleteFile();
        juce::FileOutputStream stream (file);
        ASSERT_TRUE (stream.openedOk());
        ASSERT_TRUE (juce::PNGImageFormat().writeImageToStream (image, stream));
    }
}
