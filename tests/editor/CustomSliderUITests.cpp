/*
 * Checks how CustomSliderUI paints rotary knobs and sets up value boxes and text editor outlines.
 * drawKnob paints one knob with a fresh look-and-feel and a slider whose three colours each case
 * chooses, so a test can paint only the ring, the value arc or the thumb by leaving the others
 * transparent. Geometry is then measured from alpha alone: coverage summed across a line gives its
 * width in pixels, totalCoverage gives a painted area, and centroid gives the thumb's centre. The
 * last two tests build a value-box label and draw an editor outline directly through the
 * look-and-feel.
 */
#include <gtest/gtest.h>

#include "CustomSliderUI.h"

namespace
{
    const auto red = juce::Colour (0xFFFF0000);
    // Passing this as a knob colour leaves that part of the knob invisible, so its pixels add no
    // coverage.
    const auto none = juce::Colours::transparentBlack;

    // The ring, the value arc and the thumb, set as the slider's outline, fill and thumb colours.
    struct KnobColours
    {
        juce::Colour outline, fill, thumb;
    };

    // One knob drawn by the look-and-feel into a transparent image, with the framework's default angles.
    juce::Image drawKnob (juce::Rectangle<int> imageSize, juce::Rectangle<int> area, float position,
                          KnobColours colours, bool enabled = true)
    {
        CustomSliderUI lookAndFeel;
        juce::Slider slider;
        slider.setColour (juce::Slider::rotarySliderOutlineColourId, colours.outline);
        slider.setColour (juce::Slider::rotarySliderFillColourId, colours.fill);
        slider.setColour (juce::Slider::thumbColourId, colours.thumb);
        slider.setEnabled (enabled);

        juce::Image image (juce::Image::ARGB, imageSize.getWidth(), imageSize.getHeight(), true);
        juce::Graphics g (image);
        // The angles come from a default slider, so the expected angles in the tests below follow
        // the framework's defaults of 216 and 504 degrees.
        const auto angles = slider.getRotaryParameters();
        lookAndFeel.drawRotarySlider (g, area.getX(), area.getY(), area.getWidth(), area.getHeight(), position,
                                      angles.startAngleRadians, angles.endAngleRadians, slider);
        return image;
    }

    // Coverage summed along a row or a column: the width of what is drawn there, in pixels.
    float coverageAlongColumn (const juce::Image& image, int x, int fromY, int toY)
    {
        // A line crossed at right angles contributes its width here: antialiased edge pixels add
        // their fractional alpha, so a 5.76-pixel stroke sums to about 5.76.
        float sum = 0.0f;

        for (int y = fromY; y < toY; ++y)
            sum += image.getPixelAt (x, y).getFloatAlpha();

        return sum;
    }

    float coverageAlongRow (const juce::Image& image, int y, int fromX, int toX)
    {
        float sum = 0.0f;

        for (int x = fromX; x < toX; ++x)
            sum += image.getPixelAt (x, y).getFloatAlpha();

        return sum;
    }

    float totalCoverage (const juce::Image& image)
    {
        float sum = 0.0f;

        for (int y = 0; y < image.getHeight(); ++y)
            sum += coverageAlongRow (image, y, 0, image.getWidth());

        return sum;
    }

    // The alpha-weighted mean of pixel centres, hence the 0.5 offsets; for a thumb disc drawn
    // alone it lands on the disc's centre.
    juce::Point<float> centroid (const juce::Image& image)
    {
        juce::Point<float> weighted;
        float total = 0.0f;

        for (int y = 0; y < image.getHeight(); ++y)
        {
            for (int x = 0; x < image.getWidth(); ++x)
            {
                const auto alpha = image.getPixelAt (x, y).getFloatAlpha();
                weighted += juce::Point<float> (static_cast<float> (x) + 0.5f, static_cast<float> (y) + 0.5f) * alpha;
                total += alpha;
            }
        }

        return weighted / total;
    }
}

TEST (CustomSliderUI, ArcsFillTheWholeAreaWithAThinLine)
{
    // 56 x 48: centre (28, 24), line width 0.12 x 48 = 5.76, radius (48 - 5.76) / 2 = 21.12, so the
    // ring's outer edge touches the area's top and lies 4 pixels inside its left edge.
    const auto image = drawKnob ({ 56, 48 }, { 0, 0, 56, 48 }, 0.5f, { red, none, none });

    // Column 28 from the top crosses the ring once, through the stroke's full width.
    EXPECT_NEAR (coverageAlongColumn (image, 28, 0, 20), 5.76f, 0.05f);
    EXPECT_GT (image.getPixelAt (28, 0).getFloatAlpha(), 0.95f);
    // The ring's outer edge is at y 24 - 21.12 - 2.88 = 0 and its inner edge at 5.76, so row 0 is
    // covered and row 6 is empty.
    EXPECT_EQ (image.getPixelAt (28, 6).getAlpha(), 0);

    EXPECT_NEAR (coverageAlongRow (image, 24, 0, 20), 5.76f, 0.05f);
    // Horizontally the outer edge lies at 28 - 21.12 - 2.88 = 4, so pixel 3 is empty and pixel 4
    // is covered.
    EXPECT_EQ (image.getPixelAt (3, 24).getAlpha(), 0);
    EXPECT_GT (image.getPixelAt (4, 24).getFloatAlpha(), 0.95f);

    // The arc is open at the bottom.
    EXPECT_EQ (coverageAlongColumn (image, 28, 30, 48), 0.0f);
}

TEST (CustomSliderUI, LineWidthIsCappedAtEight)
{
    // 100 x 120: d = 100, line width min (12, 8) = 8, radius 46, centre (50, 60).
    const auto image = drawKnob ({ 100, 120 }, { 0, 0, 100, 120 }, 0.5f, { red, none, none });

    EXPECT_NEAR (coverageAlongColumn (image, 50, 0, 40), 8.0f, 0.05f);
    // The outer edge lies at 60 - 46 - 4 = 10, so row 9 is empty and row 10 is covered.
    EXPECT_EQ (image.getPixelAt (50, 9).getAlpha(), 0);
    EXPECT_GT (image.getPixelAt (50, 10).getFloatAlpha(), 0.95f);
    // Row 60 runs through the centre and crosses the ring's left side at its full width.
    EXPECT_NEAR (coverageAlongRow (image, 60, 0, 30), 8.0f, 0.05f);
}

TEST (CustomSliderUI, ThumbIsTwiceTheLineWidthOnTheArc)
{
    // At the middle of the travel the thumb stands straight above the centre: a disc of diameter 11.52
    // centred at (28, 2.88), cut off by the image's top edge.
    const auto image = drawKnob ({ 56, 48 }, { 0, 0, 56, 48 }, 0.5f, { none, none, red });

    // Row 2's centre at y 2.5 lies 0.38 from the disc's centre at y 2.88, so the row cuts a chord
    // of 2 x sqrt(5.76² - 0.38²).
    EXPECT_NEAR (coverageAlongRow (image, 2, 0, 56), 2.0f * std::sqrt (5.76f * 5.76f - 0.38f * 0.38f), 0.1f);
    // The column runs from the cut at y 0 down to the disc's bottom at 2.88 + 5.76 = 8.64.
    EXPECT_NEAR (coverageAlongColumn (image, 28, 0, 48), 2.88f + 5.76f, 0.1f);
}

TEST (CustomSliderUI, ThumbFollowsThePosition)
{
    struct Case
    {
        float position;
        float degreesClockwiseFromTwelve;
    };

    // Travel runs from 216 to 504 degrees, so position p points at 216 + 288p: 0.25 gives 288
    // degrees, and 504 degrees points the same way as 144.
    const Case cases[] = { { 0.0f, 216.0f }, { 0.25f, 288.0f }, { 0.75f, 432.0f }, { 1.0f, 504.0f } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.position);
        const auto image = drawKnob ({ 56, 48 }, { 0, 0, 56, 48 }, c.position, { none, none, red });
        const auto angle = juce::degreesToRadians (c.degreesClockwiseFromTwelve);
        const auto found = centroid (image);

        // The thumb sits on the ring's radius of 21.12; x follows the sine and y subtracts the
        // cosine because image y grows downwards.
        EXPECT_NEAR (found.x, 28.0f + 21.12f * std::sin (angle), 0.05f);
        EXPECT_NEAR (found.y, 24.0f - 21.12f * std::cos (angle), 0.05f);
    }
}

TEST (CustomSliderUI, ValueArcRunsFromTheStartToThePosition)
{
    const auto half = drawKnob ({ 56, 48 }, { 0, 0, 56, 48 }, 0.5f, { none, red, none });
    const auto full = drawKnob ({ 56, 48 }, { 0, 0, 56, 48 }, 1.0f, { none, red, none });
    const auto background = drawKnob ({ 56, 48 }, { 0, 0, 56, 48 }, 1.0f, { red, none, none });

    // Half the travel covers the left half of the ring and ends at the top with its round cap.
    EXPECT_GT (coverageAlongRow (half, 24, 0, 20), 5.7f);
    // Row 24 right of the centre has no value arc, because at half travel the arc stops at the
    // top.
    EXPECT_EQ (coverageAlongRow (half, 24, 36, 56), 0.0f);
    // At full travel the value arc covers the same area as the whole ring, within half a pixel.
    EXPECT_NEAR (totalCoverage (full), totalCoverage (background), 0.5f);
}

TEST (CustomSliderUI, DisabledKnobHasNoValueArc)
{
    const auto enabled = drawKnob ({ 56, 48 }, { 0, 0, 56, 48 }, 1.0f, { none, red, none }, true);
    const auto disabled = drawKnob ({ 56, 48 }, { 0, 0, 56, 48 }, 1.0f, { none, red, none }, false);
    // With only the ring and thumb coloured, a disabled knob must match the enabled one, so being
    // disabled removes the value arc and nothing else.
    const auto disabledRing = drawKnob ({ 56, 48 }, { 0, 0, 56, 48 }, 1.0f, { red, none, red }, false);

    EXPECT_GT (totalCoverage (enabled), 100.0f);
    EXPECT_EQ (totalCoverage (disabled), 0.0f);
    EXPECT_NEAR (totalCoverage (disabledRing),
                 totalCoverage (drawKnob ({ 56, 48 }, { 0, 0, 56, 48 }, 1.0f, { red, none, red })), 0.01f);
}

TEST (CustomSliderUI, NegativeAreaDrawsNothing)
{
    // Negative widths or heights, alone or together; none may paint a pixel.
    const juce::Rectangle<int> areas[] = { { 10, 10, -20, 30 }, { 10, 10, 30, -5 }, { 20, 20, -1, -1 } };

    for (const auto& area : areas)
    {
        SCOPED_TRACE (area.toString());
        EXPECT_EQ (totalCoverage (drawKnob ({ 56, 48 }, area, 0.5f, { red, red, red })), 0.0f);
    }
}

TEST (CustomSliderUI, ValueBoxHasASmallFontAndTheBaseColours)
{
    struct Case
    {
        const char* name;
        juce::Slider::SliderStyle style;
        bool greyScheme;
        juce::Colour text;
    };

    // A colour set on the slider itself, which the value box is expected to take in most cases.
    const auto sliderText = juce::Colour (0xFF123456);
    const Case cases[] = {
        { "rotary, dark scheme", juce::Slider::RotaryHorizontalVerticalDrag, false, sliderText },
        { "rotary, grey scheme", juce::Slider::RotaryHorizontalVerticalDrag, true, sliderText },
        { "bar, dark scheme", juce::Slider::LinearBar, false, sliderText },
        { "bar, grey scheme", juce::Slider::LinearBar, true, juce::Colours::black.withAlpha (0.7f) },
        { "vertical bar, grey scheme", juce::Slider::LinearBarVertical, true, juce::Colours::black.withAlpha (0.7f) },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        CustomSliderUI lookAndFeel;

        if (c.greyScheme)
            lookAndFeel.setColourScheme (juce::LookAndFeel_V4::getGreyColourScheme());

        juce::Slider slider (c.style, juce::Slider::TextBoxBelow);
        slider.setColour (juce::Slider::textBoxTextColourId, sliderText);
        // The caller owns the returned label, so it is held here and deleted when the case ends.
        std::unique_ptr<juce::Label> valueBox (lookAndFeel.createSliderTextBox (slider));

        EXPECT_FLOAT_EQ (valueBox->getFont().getHeight(), 10.5f);
        EXPECT_EQ (valueBox->findColour (juce::Label::textColourId), c.text);
        EXPECT_EQ (valueBox->getJustificationType(), juce::Justification (juce::Justification::centred));
    }
}

TEST (CustomSliderUI, TextEditorFrameWhenNotTyping)
{
    struct Case
    {
        const char* name;
        bool enabled;
        bool inAlertWindow;
        bool framed;
    };

    const Case cases[] = {
        { "unfocused", true, false, true },
        { "disabled", false, false, false },
        { "in an alert window", true, true, false },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        CustomSliderUI lookAndFeel;
        // The alert window is only a parent; the editor is added to it just in the alert window
        // case.
        juce::AlertWindow alert ({}, {}, juce::MessageBoxIconType::NoIcon);
        juce::TextEditor editor;
        editor.setColour (juce::TextEditor::outlineColourId, red);
        // Blue is never expected in the image: none of these editors has focus, so only the plain
        // outline colour can appear.
        editor.setColour (juce::TextEditor::focusedOutlineColourId, juce::Colours::blue);
        editor.setEnabled (c.enabled);

        if (c.inAlertWindow)
            alert.addAndMakeVisible (editor);

        juce::Image image (juce::Image::ARGB, 40, 20, true);
        juce::Graphics g (image);
        lookAndFeel.drawTextEditorOutline (g, 40, 20, editor);

        // Opposite corners show that the frame runs around the whole 40 by 20 area.
        EXPECT_EQ (image.getPixelAt (0, 0), c.framed ? red : none);
        EXPECT_EQ (image.getPixelAt (39, 19), c.framed ? red : none);
        EXPECT_EQ (image.getPixelAt (1, 1), none); // one pixel thick
    }
}
