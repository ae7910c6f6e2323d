/*
 * Table-driven tests for the editor's five section panels. The layouts table lists, for each
 * panel, every child in child order with its kind, bounds and, for labels, its text and font
 * height. The knobCases table gives each rotary slider's range, step, default, suffix, middle
 * value and a host value that falls between steps. The SectionPanel fixture turns a case into its
 * live slider and waits for host changes to appear on it. Tests cover layout, rendered separator
 * and label colours, slider settings, opening with automated values, following the host without
 * write-back, and user edits by double-click, Alt-click, drag and typing. Each user edit must
 * write its change at once, without gestures.
 */
#include "SectionPanelTest.h"

using namespace SectionPanels;

namespace
{
    //==============================================================================
    // Every child of a panel, in the order in which the panel stacks them.
    enum Kind
    {
        // A child counts as a label when it casts to juce::Label; the other three kinds are
        // matched against DrawableButton, ComboBox and Slider.
        label,
        imageButton,
        choiceBox,
        rotaryKnob
    };

    // text and fontHeight are checked only for labels; bounds are in the panel's coordinates.
    struct Child
    {
        Kind kind;
        const char* text;
        float fontHeight;
        juce::Rectangle<int> bounds;
    };

    // Titles are 18 high and captions 10.5; the test compares these with the label font's height.
    Child title (const char* text, juce::Rectangle<int> bounds)
    {
        return { label, text, 18.0f, bounds };
    }
    Child caption (const char* text, juce::Rectangle<int> bounds)
    {
        return { label, text, 10.5f, bounds };
    }
    // Non-label children carry no text and a zero height, and the layout test reads neither of
    // them for these kinds.
    Child switchAt (juce::Rectangle<int> bounds)
    {
        return { imageButton, nullptr, 0.0f, bounds };
    }
    Child boxAt (juce::Rectangle<int> bounds)
    {
        return { choiceBox, nullptr, 0.0f, bounds };
    }
    Child knobAt (juce::Rectangle<int> bounds)
    {
        return { rotaryKnob, nullptr, 0.0f, bounds };
    }

    // panel only labels the trace; children must list every child, so a missing or extra child
    // fails on the count.
    struct Layout
    {
        const char* panel;
        Section section;
        std::vector<Child> children;
    };

    // The overlaps in these bounds are deliberate: the power switch {8, 10, 18, 18} lies inside
    // its title {0, 7, 184, 24}, and the Cutoff knob {60, 64, 64, 64} covers the filter switch
    // {46, 110, 18, 18} over x 60 to 64 and y 110 to 128.
    const Layout layouts[] = {
        { "Detector",
          detector,
          { title ("Detector", { 0, 8, 184, 24 }), caption ("Threshold", { 8, 48, 56, 16 }),
            caption ("Sensitivity", { 64, 48, 56, 16 }), caption ("Moving\nAverage", { 120, 39, 56, 24 }),
            knobAt ({ 8, 64, 56, 64 }), knobAt ({ 64, 64, 56, 64 }), knobAt ({ 120, 64, 56, 64 }) } },
        { "Noise Texture",
          noiseTexture,
          { title ("Noise Texture", { 0, 7, 184, 24 }), caption ("Cutoff", { 64, 48, 56, 16 }),
            caption ("Level", { 120, 48, 56, 16 }), switchAt ({ 8, 10, 18, 18 }), switchAt ({ 46, 110, 18, 18 }),
            knobAt ({ 60, 64, 64, 64 }), knobAt ({ 120, 64, 56, 64 }) } },
        { "Distortion",
          distortion,
          { title ("Distortion", { 0, 7, 184, 24 }), caption ("Type", { 8, 48, 112, 16 }),
            caption ("Gain", { 120, 48, 56, 16 }), switchAt ({ 8, 10, 18, 18 }), boxAt ({ 12, 66, 104, 20 }),
            knobAt ({ 120, 64, 56, 64 }) } },
        { "Bitcrusher",
          bitcrusher,
          { title ("Bitcrusher", { 0, 7, 128, 24 }), caption ("Resolution", { 8, 48, 56, 16 }),
            caption ("Downsampling", { 58, 48, 68, 16 }), switchAt ({ 8, 10, 18, 18 }), knobAt ({ 8, 64, 56, 64 }),
            knobAt ({ 64, 64, 56, 64 }) } },
        { "Mixer",
          mixer,
          { title ("Mixer", { 0, 7, 184, 24 }), caption ("Pan", { 8, 48, 56, 16 }), caption ("Mix", { 64, 48, 56, 16 }),
            caption ("Level", { 120, 48, 56, 16 }), knobAt ({ 8, 64, 56, 64 }), knobAt ({ 64, 64, 56, 64 }),
            knobAt ({ 120, 64, 56, 64 }) } },
    };

    //==============================================================================
    struct KnobCase
    {
        const char* name;
        Section section;
        size_t knobIndex;   // among the panel's knobs
        int parameterIndex; // the host's
        // Compared with the slider's own range and interval, which set the steps its values snap
        // to.
        double minimum, maximum, interval;
        // The value a double-click or Alt-click sets, and the one the value box shows as
        // textAtDefault.
        double doubleClickValue;
        // Appended to the number in the value box, for example " dB" in "-20.00 dB".
        const char* suffix;
        double valueAtMiddle;      // of the knob's travel
        const char* textAtDefault; // in the value box, at the double-click value
        float hostValue;           // off the default and, where the knob has them, between two of its steps
        double shownAs;            // the knob's nearest step to it
    };

    // clang-format off
    // Each case on two lines: the knob and its settings, then the text it shows at its default and the host
    // value it shows as its nearest step.
    const KnobCase knobCases[] = {
        // name                        panel         #  param min     max      step  default  suffix  middle
        //    text at default host value shown as
        { "Detector | Threshold",      detector,     0, 0,    -96.0,  0.0,     0.01, -20.0,   " dB",  -20.0,
              "-20.00 dB",    -33.333f,  -33.33 },
        { "Detector | Sensitivity",    detector,     1, 1,    0.0,    1.0,     0.01, 0.5,     "",     0.5,
              "0.50",         0.123456f, 0.12 },
        { "Detector | Moving Average", detector,     2, 2,    1.0,    1024.0,  1.0,  1024.0,  " x",   512.5,
              "1024 x",       77.0f,     77.0 },
        { "Noise Texture | Cutoff",    noiseTexture, 0, 5,    20.0,   20000.0, 0.01, 20000.0, " Hz",  632.455,
              "20000.00 Hz",  1234.567f, 1234.57 },
        { "Noise Texture | Level",     noiseTexture, 1, 6,    0.0,    1.0,     0.01, 0.5,     "",     0.5,
              "0.50",         0.876543f, 0.88 },
        { "Distortion | Gain",         distortion,   0, 9,    0.0,    50.0,    0.01, 0.0,     " dB",  25.0,
              "0.00 dB",      12.341f,   12.34 },
        { "Bitcrusher | Resolution",   bitcrusher,   0, 11,   1.0,    24.0,    1.0,  24.0,    " bit", 12.5,
              "24 bit",       8.0f,      8.0 },
        { "Bitcrusher | Downsampling", bitcrusher,   1, 12,   1.0,    50.0,    1.0,  1.0,     " x",   25.5,
              "1 x",          10.0f,     10.0 },
        { "Mixer | Pan",               mixer,        0, 13,   -1.0,   1.0,     0.01, 0.0,     "",     0.0,
              "0.00",         -0.333f,   -0.33 },
        { "Mixer | Mix",               mixer,        1, 14,   0.0,    1.0,     0.01, 1.0,     "",     0.5,
              "1.00",         0.25f,     0.25 },
        { "Mixer | Level",             mixer,        2, 15,   -100.0, 12.0,    0.01, 0.0,     " dB",  0.0,
              "0.00 dB",      -3.004f,   -3.0 },
    };
    // clang-format on

    const KnobCase& knobCase (const char* name)
    {
        // Linear search by exact name, so a lookup must include the panel prefix and the " | "
        // separator.
        for (const auto& c : knobCases)
            if (juce::String (c.name) == name)
                return c;

        notFound (juce::String ("the knob case ") + name);
    }

    //==============================================================================
    const juce::Colour background (0xFF292F37);

    // The brightest pixel of an area, by luminance.
    juce::Colour brightestIn (const juce::Image& image, juce::Rectangle<int> area)
    {
        // Starts from opaque black, so an area holding nothing brighter than black returns black;
        // on ties the first pixel wins.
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
        // One step of tolerance per channel: 0x9E passes against 0x9F, but 0x9D does not.
        const auto near = [] (juce::uint8 a, juce::uint8 b)
        { return std::abs (static_cast<int> (a) - static_cast<int> (b)) <= 1; };

        if (near (actual.getAlpha(), expected.getAlpha()) && near (actual.getRed(), expected.getRed()) &&
            near (actual.getGreen(), expected.getGreen()) && near (actual.getBlue(), expected.getBlue()))
            return ::testing::AssertionSuccess();

        // The failure message shows both colours with their alpha, so a blending miss can be read
        // straight from the test output.
        return ::testing::AssertionFailure()
               << actual.toDisplayString (true) << " is not " << expected.toDisplayString (true);
    }

    class SectionPanel : public SectionPanelTest
    {
    protected:
        // The index counts Sliders only: in Noise Texture, 0 is Cutoff and 1 is Level, whatever
        // labels and switches come before them.
        juce::Slider& knob (const KnobCase& c) { return control<juce::Slider> (c.section, c.knobIndex); }

        void hostSetsAndKnobFollows (const KnobCase& c, float value, double shown)
        {
            // Matching within 1e-6 of the expected step avoids comparing an exact double the
            // slider may hold a little off.
            hostSetsAndPanelFollows (c.parameterIndex, value,
                                     [&] { return std::abs (knob (c).getValue() - shown) < 1.0e-6; });
        }
    };
}

//==============================================================================
TEST_F (SectionPanel, ControlsAreStackedAtTheirBoundsAndLabelsReadAsTheyShould)
{
    open();

    for (const auto& layout : layouts)
    {
        SCOPED_TRACE (layout.panel);
        auto& panelComponent = panel (layout.section);
        // Asserted, not expected, so the indexed loop below never reads past the panel's children.
        ASSERT_EQ (static_cast<size_t> (panelComponent.getNumChildComponents()), layout.children.size());

        // Child order is stacking order: labels first, then switches, the box and the knobs, so the Cutoff
        // knob lies above the filter-type switch where they overlap, and every switch above its title.
        for (size_t i = 0; i < layout.children.size(); ++i)
        {
            const auto& expected = layout.children[i];
            auto* child = panelComponent.getChildComponent (static_cast<int> (i));
            // Labels are traced by their text, and other children by their index.
            SCOPED_TRACE (expected.text != nullptr ? expected.text : juce::String ("child ") + juce::String (i));

            EXPECT_EQ (child->getBounds(), expected.bounds);
            EXPECT_TRUE (child->isVisible());
            // Each of the three casts must agree with the expected kind, so a child of the wrong
            // kind fails at least one of them.
            EXPECT_EQ (dynamic_cast<juce::DrawableButton*> (child) != nullptr, expected.kind == imageButton);
            EXPECT_EQ (dynamic_cast<juce::ComboBox*> (child) != nullptr, expected.kind == choiceBox);
            EXPECT_EQ (dynamic_cast<juce::Slider*> (child) != nullptr, expected.kind == rotaryKnob);

            // Labels are also checked for text, font height and centred justification; anything
            // that casts to Label must be listed as a label.
            if (auto* labelComponent = dynamic_cast<juce::Label*> (child))
            {
                ASSERT_EQ (expected.kind, label);
                EXPECT_EQ (labelComponent->getText(), expected.text);
                EXPECT_FLOAT_EQ (labelComponent->getFont().getHeight(), expected.fontHeight);
                EXPECT_EQ (labelComponent->getJustificationType(), juce::Justification (juce::Justification::centred));
            }
            else
            {
                EXPECT_NE (expected.kind, label);
            }
        }
    }
}

TEST_F (SectionPanel, EachDrawsItsSeparatorAndGreyLabelsOnTheBackground)
{
    // open () hands back the window, which is used below for the snapshot and for coordinate
    // conversion.
    auto& window = open();

    // The power switches off, so that the brightest pixels in the titles are the titles' own.
    for (auto index : { 3, 7, 10 })
        hostSets (parameter (index), 0.0f);

    // Waits a tick and more, so the switches have taken the off state before the snapshot.
    pump (150);
    // Includes children, at scale 1, so each snapshot pixel maps to one window pixel.
    const auto image = window.createComponentSnapshot (window.getLocalBounds(), true, 1.0f);
    // 0x10 alpha moves each channel about 16/255 of the way towards 0xF9; red goes from 0x29 to
    // about 0x36.
    const auto separatorOverBackground = background.overlaidWith (juce::Colour (0x10F9F9F9));

    for (const auto& layout : layouts)
    {
        SCOPED_TRACE (layout.panel);
        auto& panelComponent = panel (layout.section);

        // A 1-pixel line at the right edge over the middle half of the height: 34 to 101 of 136.
        const auto x = panelComponent.getRight() - 1;
        // The bare column to the left and the bare rows just outside 34 to 101 show the line is
        // one pixel wide and ends where it should.
        EXPECT_EQ (image.getPixelAt (x - 1, 60), background);
        EXPECT_EQ (image.getPixelAt (x, 33), background);
        EXPECT_EQ (image.getPixelAt (x, 102), background);

        for (int y = 34; y < 102; ++y)
        {
            SCOPED_TRACE (y);
            EXPECT_TRUE (closeTo (image.getPixelAt (x, y), separatorOverBackground));
        }

        // The labels' text is drawn, in the control grey: the strokes' cores come near it, none beyond.
        for (auto* labelComponent : childrenOf<juce::Label> (panelComponent))
        {
            SCOPED_TRACE (labelComponent->getText());
            EXPECT_EQ (labelComponent->findColour (juce::Label::textColourId), juce::Colour (0xFF9F9F9F));

            // Label bounds are in the panel's space; getLocalArea maps them into the window's,
            // where the snapshot is indexed.
            const auto brightest =
                brightestIn (image, window.getLocalArea (&panelComponent, labelComponent->getBounds()));

            // Antialiasing leaves only the stroke cores near 0x9F; the floor of 0x90 fails an
            // undrawn label, whose area stays near the background's channels of 0x29 to 0x37.
            for (auto channel : { brightest.getRed(), brightest.getGreen(), brightest.getBlue() })
            {
                EXPECT_GE (channel, 0x90);
                EXPECT_LE (channel, 0x9F);
            }
        }
    }
}

//==============================================================================
TEST_F (SectionPanel, KnobsHaveTheirRangesStepsAndSettings)
{
    // Every slider is checked against its case and against settings shared by all knobs: style,
    // text box and colours.
    open();

    for (const auto& c : knobCases)
    {
        SCOPED_TRACE (c.name);
        auto& slider = knob (c);

        EXPECT_EQ (slider.getSliderStyle(), juce::Slider::RotaryHorizontalVerticalDrag);
        EXPECT_DOUBLE_EQ (slider.getMinimum(), c.minimum);
        EXPECT_DOUBLE_EQ (slider.getMaximum(), c.maximum);
        EXPECT_DOUBLE_EQ (slider.getInterval(), c.interval);
        EXPECT_TRUE (slider.isDoubleClickReturnEnabled());
        EXPECT_DOUBLE_EQ (slider.getDoubleClickReturnValue(), c.doubleClickValue);
        EXPECT_EQ (slider.getTextValueSuffix(), c.suffix);
        // proportionOfLengthToValue (0.5) exposes the skew: Moving Average's 512.5 is the linear
        // middle of 1 to 1024, while Cutoff's 632.455 Hz is the geometric middle of 20 and 20000,
        // sqrt (400000).
        EXPECT_NEAR (slider.proportionOfLengthToValue (0.5), c.valueAtMiddle, 1.0e-9);

        EXPECT_EQ (slider.getTextBoxPosition(), juce::Slider::TextBoxBelow);
        EXPECT_TRUE (slider.isTextBoxEditable());
        EXPECT_EQ (slider.getTextBoxWidth(), 64);
        EXPECT_EQ (slider.getTextBoxHeight(), 16);

        EXPECT_EQ (slider.findColour (juce::Slider::thumbColourId), juce::Colour (0x01001300));
        EXPECT_EQ (slider.findColour (juce::Slider::rotarySliderFillColourId), juce::Colour (0xFF9F9F9F));
        EXPECT_EQ (slider.findColour (juce::Slider::rotarySliderOutlineColourId), juce::Colour (0x109F9F9F));
        EXPECT_EQ (slider.findColour (juce::Slider::textBoxTextColourId), juce::Colour (0xFF9F9F9F));
        EXPECT_EQ (slider.findColour (juce::Slider::textBoxBackgroundColourId), juce::Colour (0x10292F37));
        EXPECT_EQ (slider.findColour (juce::Slider::textBoxOutlineColourId), juce::Colour (0x01001700));
        // All knobs must use the CustomSliderUI look-and-feel.
        EXPECT_NE (dynamic_cast<CustomSliderUI*> (&slider.getLookAndFeel()), nullptr);
    }

    // The Threshold knob's own skew puts -20 dB at the middle of its travel, and the range's middle,
    // -48 dB, far below it.
    EXPECT_LT (knob (knobCase ("Detector | Threshold")).valueToProportionOfLength (-48.0), 0.2);
}

// The host values go in before the editor opens, so no tick has run yet when the knobs are read.
TEST_F (SectionPanel, OpensShowingTheAutomatedValuesAtOnce)
{
    for (const auto& c : knobCases)
        hostSets (parameter (c.parameterIndex), c.hostValue);

    host.clear();
    open();

    for (const auto& c : knobCases)
    {
        SCOPED_TRACE (c.name);
        // The knobs show their nearest steps right after open (), with no pumping; for example
        // Sensitivity's 0.123456 appears as 0.12 and Cutoff's 1234.567 as 1234.57.
        EXPECT_NEAR (knob (c).getValue(), c.shownAs, 1.0e-9);
    }

    // The records of the setup writes were cleared, so any change counted here came from the
    // editor while it opened.
    EXPECT_EQ (host.totalChanges(), 0);
}

TEST_F (SectionPanel, HostChangesShowWithinATickAndAreNotWrittenBack)
{
    open();
    // Lets the first ticks pass, so that only the change below is pending.
    pump (150);

    for (const auto& c : knobCases)
    {
        SCOPED_TRACE (c.name);
        hostSets (parameter (c.parameterIndex), c.hostValue);
        // Stored in the parameter's own units; for Distortion Gain this is 12.341, while the knob
        // will show 12.34.
        const auto storedValue = valueOf (c.parameterIndex);
        host.clear();

        // A value between the knob's steps: the knob shows the nearest step, the parameter keeps its own.
        const auto elapsed = pumpUntil ([&] { return std::abs (knob (c).getValue() - c.shownAs) < 1.0e-6; }, 1000);
        EXPECT_GE (elapsed, 0.0);
        EXPECT_LE (elapsed, 100.0 + 50.0); // the next tick, with slack for a loaded machine

        pump (150);
        // Rounding the display to the knob's step must not send that rounded value back to the
        // host or the parameter.
        EXPECT_EQ (host.totalChanges(), 0);
        EXPECT_EQ (valueOf (c.parameterIndex), storedValue);
    }
}

//==============================================================================
TEST_F (SectionPanel, DoubleClickAndAltClickSetTheKnobsDefault)
{
    open();

    for (const auto altClick : { false, true })
    {
        for (const auto& c : knobCases)
        {
            SCOPED_TRACE (juce::String (c.name) + (altClick ? ", Alt-click" : ", double-click"));
            // Moves each knob off its default first, so that the reset below is a real change to
            // count.
            hostSetsAndKnobFollows (c, c.hostValue, c.shownAs);

            // User drives mouse events through the editor at the knob's position.
            User user (*editor);

            if (altClick)
                user.click (knob (c), juce::ModifierKeys::altModifier);
            else
                user.doubleClick (knob (c));

            EXPECT_DOUBLE_EQ (knob (c).getValue(), c.doubleClickValue);
            // The value box is the slider's only Label child; steps of 0.01 show two decimals
            // ("-20.00 dB"), steps of 1 show none ("1024 x").
            EXPECT_EQ (onlyChildOf<juce::Label> (knob (c)).getText(), c.textAtDefault);
            // Compared with the assign-through-normalised round trip, because skewed ranges such
            // as Cutoff's do not hand back the default exactly.
            EXPECT_FLOAT_EQ (valueOf (c.parameterIndex), heldAfterAssigning (c.parameterIndex, c.doubleClickValue));
            EXPECT_EQ (host.changesOf (c.parameterIndex), 1);
            EXPECT_EQ (host.totalChanges(), 1);
            // A reset is a single write with no begin or end gesture around it.
            EXPECT_EQ (host.gestures, 0);
        }
    }

    // At the default already: a double-click writes nothing.
    host.clear();
    // Threshold was reset by the last Alt-click loop, so it already holds -20 dB.
    User (*editor).doubleClick (knob (knobCases[0]));
    EXPECT_EQ (host.totalChanges(), 0);
}

TEST_F (SectionPanel, AClickWithoutAltOrASecondClickChangesNothing)
{
    open();
    const auto& threshold = knobCase ("Detector | Threshold");
    // -50 dB lies on a 0.01 step, so the knob can show the host value exactly before the click.
    hostSetsAndKnobFollows (threshold, -50.0f, -50.0);

    User (*editor).click (knob (threshold));

    // The parameter still holds -50 after a plain single click, so no default was set.
    EXPECT_FLOAT_EQ (valueOf (threshold.parameterIndex), -50.0f);
    EXPECT_EQ (host.totalChanges(), 0);
}

TEST_F (SectionPanel, DraggingAssignsEveryStepAtOnceWithoutGestures)
{
    open();

    for (const auto& c : knobCases)
    {
        SCOPED_TRACE (c.name);
        // A known starting value off the default, so every knob can move up from it.
        hostSetsAndKnobFollows (c, c.hostValue, c.shownAs);

        // Up by 4 % of the travel twice: a new step every time on every knob.
        User (*editor).drag (knob (c), { { 0.0f, -10.0f }, { 0.0f, -10.0f } });

        // Straight through the listener, before any timer could run: the parameter holds the knob's value.
        EXPECT_GT (knob (c).getValue(), c.shownAs);
        // Read right after the drag without pumping, so only the slider's listener can have
        // written this value.
        EXPECT_FLOAT_EQ (valueOf (c.parameterIndex), heldAfterAssigning (c.parameterIndex, knob (c).getValue()));
        // Two moves make two writes, one for each new step, rather than one write when the drag
        // ends.
        EXPECT_EQ (host.changesOf (c.parameterIndex), 2);
        EXPECT_EQ (host.totalChanges(), 2);
        EXPECT_EQ (host.gestures, 0);
    }
}

TEST_F (SectionPanel, TypedValuesAreClampedAndRoundedByTheKnob)
{
    open();

    struct Typed
    {
        const char* knob;
        const char* text;
        float assigned;
    };

    // Rows check snapping and clamping on the knob: 12.7 snaps to the step at 13, 5000 is clamped
    // to the maximum of 1024, and 0 to the minimum of 1.
    const Typed table[] = {
        { "Detector | Moving Average", "12.7", 13.0f }, { "Detector | Moving Average", "5000", 1024.0f },
        { "Detector | Moving Average", "0", 1.0f },     { "Bitcrusher | Downsampling", "60", 50.0f },
        { "Bitcrusher | Downsampling", "7.6", 8.0f },   { "Bitcrusher | Downsampling", "0", 1.0f },
        { "Mixer | Level", "-150", -100.0f },           { "Mixer | Pan", "2", 1.0f },
        { "Distortion | Gain", "60", 50.0f },
    };

    for (const auto& typed : table)
    {
        SCOPED_TRACE (juce::String (typed.knob) + " <- " + typed.text);
        const auto& c = knobCase (typed.knob);
        // Every typed row yields a value different from the host's start, for example 77 against
        // 13 on Moving Average, so a real change is written.
        hostSetsAndKnobFollows (c, c.hostValue, c.shownAs);

        auto& slider = knob (c);
        auto& valueBox = onlyChildOf<juce::Label> (slider);
        User user (*editor);
        // Clicking the editable value box opens its text editor.
        user.click (valueBox);

        auto* textEditor = valueBox.getCurrentTextEditor();
        ASSERT_NE (textEditor, nullptr);
        // Keys typed below go to the focused component, so the editor must own focus for them to
        // land in the box.
        ASSERT_TRUE (textEditor->hasKeyboardFocus (true));

        // While typing: the 2-pixel frame in the dark scheme's focused outline colour.
        const auto frame = textEditor->createComponentSnapshot (textEditor->getLocalBounds());
        // Both corner pixels, (0, 0) and (1, 1), sit on the frame's two pixels, so each shows the
        // outline colour.
        EXPECT_EQ (frame.getPixelAt (0, 0), juce::Colour (0xFF8E989B));
        EXPECT_EQ (frame.getPixelAt (1, 1), juce::Colour (0xFF8E989B));
        // Text is typed at the same 10.5 height as the captions.
        EXPECT_FLOAT_EQ (textEditor->getFont().getHeight(), 10.5f);

        user.type (typed.text);
        EXPECT_EQ (host.totalChanges(), 0); // nothing before the value is committed
        user.pressKey (juce::KeyPress::returnKey);
        pumpUntil ([&] { return valueBox.getCurrentTextEditor() == nullptr; }, 1000); // Return is posted

        EXPECT_FLOAT_EQ (valueOf (c.parameterIndex), typed.assigned);
        // Each assigned value lies on a step and is exact in a float, so exact equality holds.
        EXPECT_EQ (slider.getValue(), typed.assigned);
        EXPECT_EQ (host.changesOf (c.parameterIndex), 1);
        EXPECT_EQ (host.totalChanges(), 1);
        // Committing the text writes once, with no gesture.
        EXPECT_EQ (host.gestures, 0);
    }
}

// The panels copy every parameter into its knob at every tick; while the host leaves a value alone, that
// copy must not close the box in which the user is typing a new one, nor change what is typed.
TEST_F (SectionPanel, ATypedValueStaysOpenAcrossTicksWhileTheHostLeavesTheValueAlone)
{
    open();
    // Ticks that follow opening are over before typing starts.
    pump (150);

    struct Typed
    {
        const char* knob;
        const char* text;
        float assigned;
    };

    // Each value lies on its knob's step, so the parameter holds it exactly once committed.
    const Typed table[] = {
        { "Distortion | Gain", "12.5", 12.5f },
        { "Bitcrusher | Downsampling", "7", 7.0f },
        { "Mixer | Level", "-6", -6.0f },
    };

    for (const auto& typed : table)
    {
        SCOPED_TRACE (typed.knob);
        const auto& c = knobCase (typed.knob);
        auto& valueBox = onlyChildOf<juce::Label> (knob (c));
        User user (*editor);
        user.click (valueBox);
        // Typing without Return leaves the value uncommitted, so the ticks below still see the old
        // parameter.
        user.type (typed.text);

        pump (350); // three ticks and more
        auto* textEditor = valueBox.getCurrentTextEditor();
        ASSERT_NE (textEditor, nullptr);
        // The ticks neither replaced nor cleared the typed text.
        EXPECT_EQ (textEditor->getText(), typed.text);
        EXPECT_TRUE (textEditor->hasKeyboardFocus (true));
        // Nothing is written while the box is open and uncommitted.
        EXPECT_EQ (host.totalChanges(), 0);

        user.pressKey (juce::KeyPress::returnKey);
        // Waits for the posted Return to close the box before the parameter is read.
        pumpUntil ([&] { return valueBox.getCurrentTextEditor() == nullptr; }, 1000);
        EXPECT_FLOAT_EQ (valueOf (c.parameterIndex), typed.assigned);
        EXPECT_EQ (host.changesOf (c.parameterIndex), 1);
        // Clears the record so the next row's count of one starts from zero.
        host.clear();
    }
}
