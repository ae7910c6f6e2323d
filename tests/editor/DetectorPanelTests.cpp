/*
 * Drives the editor's detector panel through EditorHarness: tests open the editor, change
 * parameters as the host would or click, drag and type as a user would, then check the three knobs
 * and what the host was told. A Knob value indexes the knobCases table, the knob list from
 * detectorKnobs() and the parameter array in parameter(), so the same threshold, sensitivity,
 * moving average order must hold for all three. The host's record is cleared after each setup
 * change, so that only the step under test is counted. Host changes reach the knobs through the
 * panel's timer and are not written back, while user edits reach the parameter at once, one change
 * for each step and with no gestures.
 */
#include "EditorHarness.h"

using namespace EditorHarness;

namespace
{
    // The order doubles as an index into knobCases, detectorKnobs() and the parameter array below.
    enum Knob
    {
        threshold,
        sensitivity,
        movingAverage
    };

    struct KnobCase
    {
        const char* name;
        Knob knob;
        // The index under which the host records changes to this knob's parameter, as read by
        // host.changesOf.
        int parameterIndex;
        double minimum, maximum, interval;
        double doubleClickValue;
        const char* suffix;
        // The value at half the knob's travel: 512.5 is the plain midpoint of 1 and 1024, while
        // threshold's -20 dB comes from its skew.
        double valueAtMiddle;
    };

    const KnobCase knobCases[] = {
        { "Threshold", threshold, 0, -96.0, 0.0, 0.01, -20.0, " dB", -20.0 },
        { "Sensitivity", sensitivity, 1, 0.0, 1.0, 0.01, 0.5, "", 0.5 },
        { "Moving Average", movingAverage, 2, 1.0, 1024.0, 1.0, 1024.0, " x", 512.5 },
    };

    class DetectorPanel : public EditorTest
    {
    protected:
        juce::RangedAudioParameter& parameter (Knob knob)
        {
            auto& group = processor.detectorParameters;
            // Listed in the Knob order, so indexing by a Knob picks the matching parameter.
            juce::RangedAudioParameter* parameters[] = { group.threshold, group.sensitivity, group.movingAverage };
            return *parameters[knob];
        }

        // The parameter's normalised value, mapped back into its own range, such as dB for
        // threshold.
        float valueOf (Knob knob) { return parameter (knob).convertFrom0to1 (parameter (knob).getValue()); }

        juce::Slider& knob (Knob which) { return *detectorKnobs()[static_cast<size_t> (which)]; }

        // A host change, shown on the knob by the panel's timer before the test goes on.
        void hostSetsAndKnobFollows (Knob which, float value)
        {
            hostSets (parameter (which), value);
            // The value is passed to the host before the wait, so the knob only follows after a
            // timer tick.
            pumpUntil ([&] { return std::abs (knob (which).getValue() - value) < 0.01; }, 1000);
            // Clears the record so that this setup change is not counted in the test's own checks.
            host.clear();
        }
    };
}

TEST_F (DetectorPanel, KnobsHaveTheirRangesStepsAndSettings)
{
    open();

    for (const auto& c : knobCases)
    {
        SCOPED_TRACE (c.name);
        auto& slider = knob (c.knob);

        EXPECT_EQ (slider.getSliderStyle(), juce::Slider::RotaryHorizontalVerticalDrag);
        EXPECT_DOUBLE_EQ (slider.getMinimum(), c.minimum);
        EXPECT_DOUBLE_EQ (slider.getMaximum(), c.maximum);
        EXPECT_DOUBLE_EQ (slider.getInterval(), c.interval);
        EXPECT_TRUE (slider.isDoubleClickReturnEnabled());
        EXPECT_DOUBLE_EQ (slider.getDoubleClickReturnValue(), c.doubleClickValue);
        EXPECT_EQ (slider.getTextValueSuffix(), c.suffix);
        EXPECT_NEAR (slider.proportionOfLengthToValue (0.5), c.valueAtMiddle, 1.0e-9);

        EXPECT_EQ (slider.getTextBoxPosition(), juce::Slider::TextBoxBelow);
        EXPECT_TRUE (slider.isTextBoxEditable());
        EXPECT_EQ (slider.getTextBoxWidth(), 64);
        EXPECT_EQ (slider.getTextBoxHeight(), 16);

        // Colours compared exactly as the panel sets them on each knob.
        EXPECT_EQ (slider.findColour (juce::Slider::thumbColourId), juce::Colour (0x01001300));
        EXPECT_EQ (slider.findColour (juce::Slider::rotarySliderFillColourId), juce::Colour (0xFF9F9F9F));
        EXPECT_EQ (slider.findColour (juce::Slider::rotarySliderOutlineColourId), juce::Colour (0x109F9F9F));
        EXPECT_EQ (slider.findColour (juce::Slider::textBoxTextColourId), juce::Colour (0xFF9F9F9F));
        EXPECT_EQ (slider.findColour (juce::Slider::textBoxBackgroundColourId), juce::Colour (0x10292F37));
        EXPECT_EQ (slider.findColour (juce::Slider::textBoxOutlineColourId), juce::Colour (0x01001700));
        EXPECT_NE (dynamic_cast<CustomSliderUI*> (&slider.getLookAndFeel()), nullptr);
    }

    // The Threshold knob's own skew puts -20 dB at the middle of its travel, and the range's middle,
    // -48 dB, far below it.
    EXPECT_LT (knob (threshold).valueToProportionOfLength (-48.0), 0.2);
}

TEST_F (DetectorPanel, OpensShowingTheAutomatedValuesAtOnce)
{
    // The parameters are set before the editor exists, so the knobs can only pick them up while
    // opening.
    hostSets (*processor.detectorParameters.threshold, -61.5f);
    hostSets (*processor.detectorParameters.sensitivity, 0.25f);
    hostSets (*processor.detectorParameters.movingAverage, 300.0f);
    host.clear();

    open();

    EXPECT_DOUBLE_EQ (knob (threshold).getValue(), -61.5);
    EXPECT_DOUBLE_EQ (knob (sensitivity).getValue(), 0.25);
    EXPECT_DOUBLE_EQ (knob (movingAverage).getValue(), 300.0);
    // Opening must not echo the values back to the host.
    EXPECT_EQ (host.totalChanges(), 0);
}

TEST_F (DetectorPanel, HostChangesShowWithinATickAndAreNotWrittenBack)
{
    open();
    // Lets the panel's timer run first, so that each change below is picked up by a regular tick.
    pump (150);

    struct Change
    {
        Knob knob;
        float hostValue;
        double shown;
    };

    // Values between the knob's steps: the knob shows the nearest step, the parameter keeps its own.
    const Change changes[] = { { threshold, -33.333f, -33.33 }, { sensitivity, 0.123456f, 0.12 }, { movingAverage, 77.0f, 77.0 } };

    for (const auto& change : changes)
    {
        SCOPED_TRACE (change.hostValue);
        hostSets (parameter (change.knob), change.hostValue);
        // Read after the host change, to show later that the knob's rounded value never replaces
        // it.
        const auto storedValue = valueOf (change.knob);
        host.clear();

        const auto elapsed = pumpUntil ([&] { return std::abs (knob (change.knob).getValue() - change.shown) < 1.0e-6; }, 1000);
        EXPECT_GE (elapsed, 0.0);
        EXPECT_LE (elapsed, 100.0 + 50.0); // the next tick, with slack for a loaded machine

        // A further wait gives the timer and the knob's listener time to write back, which they
        // must not do.
        pump (250);
        EXPECT_EQ (host.totalChanges(), 0);
        EXPECT_EQ (valueOf (change.knob), storedValue);
    }
}

TEST_F (DetectorPanel, DoubleClickAndAltClickSetTheKnobsDefault)
{
    open();

    struct Start
    {
        Knob knob;
        float value;
    };

    const Start starts[] = { { threshold, -50.0f }, { sensitivity, 0.2f }, { movingAverage, 100.0f } };

    for (const auto altClick : { false, true })
    {
        for (const auto& start : starts)
        {
            // knobCases is indexed by Knob, so this row matches the start's knob.
            const auto& c = knobCases[start.knob];
            SCOPED_TRACE (juce::String (c.name) + (altClick ? ", Alt-click" : ", double-click"));

            // Each start is away from the knob's default, so resetting to the default is a visible
            // change.
            hostSetsAndKnobFollows (start.knob, start.value);

            User user (*editor);

            if (altClick)
                user.click (knob (start.knob), juce::ModifierKeys::altModifier);
            else
                user.doubleClick (knob (start.knob));

            EXPECT_DOUBLE_EQ (knob (start.knob).getValue(), c.doubleClickValue);
            EXPECT_FLOAT_EQ (valueOf (start.knob), static_cast<float> (c.doubleClickValue));
            // Exactly one change, made to this knob's parameter alone, with no gesture around it.
            EXPECT_EQ (host.changesOf (c.parameterIndex), 1);
            EXPECT_EQ (host.totalChanges(), 1);
            EXPECT_EQ (host.gestures, 0);
        }
    }
}

TEST_F (DetectorPanel, AClickWithoutAltOrASecondClickChangesNothing)
{
    open();
    hostSetsAndKnobFollows (threshold, -50.0f);

    // A single click with no modifier must leave the parameter as it was.
    User (*editor).click (knob (threshold));

    EXPECT_FLOAT_EQ (valueOf (threshold), -50.0f);
    EXPECT_EQ (host.totalChanges(), 0);
}

TEST_F (DetectorPanel, DraggingAssignsEveryStepAtOnceWithoutGestures)
{
    open();
    hostSetsAndKnobFollows (sensitivity, 0.5f);

    // Two drag steps of 10 pixels upwards; each step reaches the parameter on its own.
    User (*editor).drag (knob (sensitivity), { { 0.0f, -10.0f }, { 0.0f, -10.0f } });

    // Straight through the listener, before any timer could run: the parameter holds the knob's value.
    EXPECT_GT (knob (sensitivity).getValue(), 0.5);
    EXPECT_FLOAT_EQ (valueOf (sensitivity), static_cast<float> (knob (sensitivity).getValue()));
    // One change for each drag step, both made to sensitivity's host index.
    EXPECT_EQ (host.changesOf (1), 2);
    EXPECT_EQ (host.totalChanges(), 2);
    EXPECT_EQ (host.gestures, 0);
}

TEST_F (DetectorPanel, TypedMovingAverageIsClampedAndRounded)
{
    open();

    struct Typed
    {
        const char* text;
        int assigned;
    };

    // 12.7 is rounded to 13, 5000 is clamped to the maximum 1024, and 0 is raised to the minimum
    // 1.
    const Typed table[] = { { "12.7", 13 }, { "5000", 1024 }, { "0", 1 } };

    for (const auto& typed : table)
    {
        SCOPED_TRACE (typed.text);
        // Every case starts from 500, so each typed value differs from the current one and yields
        // exactly one change.
        hostSetsAndKnobFollows (movingAverage, 500.0f);

        auto& slider = knob (movingAverage);
        // The knob's value box is its only Label child, and clicking it starts editing.
        auto& valueBox = onlyChildOf<juce::Label> (slider);
        User user (*editor);
        user.click (valueBox);

        auto* textEditor = valueBox.getCurrentTextEditor();
        ASSERT_NE (textEditor, nullptr);
        ASSERT_TRUE (textEditor->hasKeyboardFocus (true));

        // While typing: the 2-pixel frame in the dark scheme's focused outline colour.
        const auto frame = textEditor->createComponentSnapshot (textEditor->getLocalBounds());
        EXPECT_EQ (frame.getPixelAt (0, 0), juce::Colour (0xFF8E989B));
        EXPECT_EQ (frame.getPixelAt (1, 1), juce::Colour (0xFF8E989B));
        EXPECT_FLOAT_EQ (textEditor->getFont().getHeight(), 10.5f);

        user.type (typed.text);
        EXPECT_EQ (host.totalChanges(), 0); // nothing before the value is committed
        user.pressKey (juce::KeyPress::returnKey);
        pumpUntil ([&] { return valueBox.getCurrentTextEditor() == nullptr; }, 1000); // Return is posted

        // The committed value reaches the parameter and the knob alike, as a single change with no
        // gestures.
        EXPECT_EQ (processor.detectorParameters.movingAverage->get(), typed.assigned);
        EXPECT_EQ (slider.getValue(), typed.assigned);
        EXPECT_EQ (host.changesOf (2), 1);
        EXPECT_EQ (host.totalChanges(), 1);
        EXPECT_EQ (host.gestures, 0);
    }
}
