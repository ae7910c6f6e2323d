/*
 * Table-driven tests for the four two-state switches in the Noise Texture, Distortion and
 * Bitcrusher panels, each bound to a host parameter. SwitchCase names each switch's section, its
 * position among that panel's DrawableButtons, its parameter index and its off and on pictures.
 * The PanelSwitch fixture resolves a case to its live button through SectionPanelTest's control
 * lookup. The tests check that switches start off whatever the parameter holds, follow host
 * changes within one timer tick without writing them back, and that each click writes exactly 1 or
 * 0.
 */
#include "ButtonPictures.h"
#include "SectionPanelTest.h"

using namespace SectionPanels;
using namespace ButtonPictures;

namespace
{
    // The power switches show the same glyph dim when off and bright when on; the filter switch
    // instead swaps between two bright slope glyphs.
    const Picture dimPower { BinaryData::power_png, BinaryData::power_pngSize, dim };
    const Picture brightPower { BinaryData::power_png, BinaryData::power_pngSize, bright };
    const Picture lowPassSlope { BinaryData::decreasingConcaveDown_png, BinaryData::decreasingConcaveDown_pngSize,
                                 bright };
    const Picture highPassSlope { BinaryData::increasingConcaveDown_png, BinaryData::increasingConcaveDown_pngSize,
                                  bright };

    const char* const powerTip = "When on, DSP is performed.";

    struct SwitchCase
    {
        const char* name;
        Section section;
        size_t buttonIndex; // among the panel's image buttons
        // Host parameter index; the power switches use 3, 7 and 10, the filter type 4.
        int parameterIndex;
        // Pictures compared against the button's current image through shows (), for the off and
        // on toggle states.
        Picture off, on;
        const char* tooltip;
    };

    const SwitchCase switchCases[] = {
        { "Noise Texture | Power", noiseTexture, 0, 3, dimPower, brightPower, powerTip },
        { "Noise Texture | Filter Type", noiseTexture, 1, 4, lowPassSlope, highPassSlope,
          "Applies a low-pass or high-pass filter with a slope of 6 dB per octave." },
        { "Distortion | Power", distortion, 0, 7, dimPower, brightPower, powerTip },
        { "Bitcrusher | Power", bitcrusher, 0, 10, dimPower, brightPower, powerTip },
    };

    class PanelSwitch : public SectionPanelTest
    {
    protected:
        // Index 1 in Noise Texture is the filter switch, because the power switch comes before it
        // in the panel's child order.
        juce::DrawableButton& button (const SwitchCase& c)
        {
            return control<juce::DrawableButton> (c.section, c.buttonIndex);
        }

        // True only when every switch in the table shows the given state; the first one that
        // differs ends the check.
        bool allShow (bool on)
        {
            for (const auto& c : switchCases)
                if (button (c).getToggleState() != on)
                    return false;

            return true;
        }
    };
}

// All four parameters are set to 1 before the editor exists, so any switch found on right after
// create () has ignored them, as required.
TEST_F (PanelSwitch, SwitchesStartOffWhateverTheirParametersHoldThenShowThemFromTheFirstTick)
{
    for (const auto& c : switchCases)
        hostSets (parameter (c.parameterIndex), 1.0f);

    // Forgets the host records of those setup writes, so totalChanges at the end counts only what
    // the editor wrote.
    host.clear();
    create();

    for (const auto& c : switchCases)
    {
        SCOPED_TRACE (c.name);
        EXPECT_FALSE (button (c).getToggleState());
        EXPECT_TRUE (shows (button (c).getCurrentImage(), c.off));
        EXPECT_TRUE (button (c).getClickingTogglesState());
        EXPECT_EQ (button (c).getTooltip(), c.tooltip);
    }

    open();
    // pumpUntil returns the milliseconds it waited; the bound allows the 100 ms of one tick plus
    // 50 ms of slack.
    const auto elapsed = pumpUntil ([this] { return allShow (true); }, 1000);
    EXPECT_GE (elapsed, 0.0);
    EXPECT_LE (elapsed, 100.0 + 50.0);

    for (const auto& c : switchCases)
    {
        SCOPED_TRACE (c.name);
        EXPECT_TRUE (shows (button (c).getCurrentImage(), c.on));
    }

    // Showing the parameters must not feed them back to the host as new changes.
    EXPECT_EQ (host.totalChanges(), 0);
}

TEST_F (PanelSwitch, HostChangesShowWithinATickAndAreNotWrittenBack)
{
    open();
    pump (150);

    struct Change
    {
        float normalised;
        bool on;
    };

    for (const auto& c : switchCases)
    {
        // A power parameter at exactly 0.5 is on.
        std::vector<Change> changes { { 1.0f, true }, { 0.0f, false } };

        // Picture pointers identify the power switches: only their on picture uses power_png.
        if (c.on.png == BinaryData::power_png)
            changes.push_back ({ 0.5f, true });

        for (const auto& change : changes)
        {
            SCOPED_TRACE (juce::String (c.name) + " at " + juce::String (change.normalised));
            parameter (c.parameterIndex).setValueNotifyingHost (change.normalised);
            // Read before the panel's tick, so the later comparison proves the panel's copy left
            // the parameter unchanged.
            const auto stored = valueOf (c.parameterIndex);
            // From here the record counts only writes made by the panel while it follows the
            // change.
            host.clear();

            const auto elapsed = pumpUntil ([&] { return button (c).getToggleState() == change.on; }, 1000);
            EXPECT_GE (elapsed, 0.0);
            EXPECT_LE (elapsed, 100.0 + 50.0);
            EXPECT_TRUE (shows (button (c).getCurrentImage(), change.on ? c.on : c.off));

            // A further tick and more, to catch any write-back that comes after the display has
            // updated.
            pump (150);
            EXPECT_EQ (host.totalChanges(), 0);
            EXPECT_EQ (valueOf (c.parameterIndex), stored);
        }
    }
}

TEST_F (PanelSwitch, AClickFlipsTheSwitchAndWritesOneOrZero)
{
    open();

    for (const auto& c : switchCases)
    {
        SCOPED_TRACE (c.name);
        // Starts each case from off and waits until the panel shows it, so the two clicks below go
        // on and then off.
        hostSetsAndPanelFollows (c.parameterIndex, 0.0f, [&] { return ! button (c).getToggleState(); });

        // The power switch lies on its title: the click reaches the switch all the same.
        for (const auto on : { true, false })
        {
            SCOPED_TRACE (on ? "on" : "off");
            // User sends the click through the editor at the button's position, so whatever lies
            // on top there takes it first.
            User (*editor).click (button (c));

            EXPECT_EQ (button (c).getToggleState(), on);
            EXPECT_TRUE (shows (button (c).getCurrentImage(), on ? c.on : c.off));
            // A click writes exactly 1 or 0, not the normalised value the host last sent.
            EXPECT_EQ (valueOf (c.parameterIndex), on ? 1.0f : 0.0f);
            EXPECT_EQ (host.changesOf (c.parameterIndex), 1);
            EXPECT_EQ (host.totalChanges(), 1);
            // No begin or end gesture accompanies the single write.
            EXPECT_EQ (host.gestures, 0);

            // The next tick finds the parameter as the switch left it.
            pump (150);
            EXPECT_EQ (button (c).getToggleState(), on);
            EXPECT_EQ (host.totalChanges(), 1);
            // Clears the record so that each click's count of one starts from zero.
            host.clear();
        }
    }
}
