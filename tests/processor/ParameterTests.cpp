/*
 * Checks the sixteen parameters as a host meets them: identifiers, names, ranges, defaults and
 * texts against a table; their order in the processor's list against the section members; the
 * values skewed ranges give at the normalised middle; where a switch turns on; and how plain
 * assignments clamp, snap and notify listeners.
 */
#include <gtest/gtest.h>

#include "QuarnAudioProcessor.h"

namespace
{
    // One row per parameter in list order; normalisedDefault is the host's 0 ... 1 value and
    // defaultText the string the host shows.
    struct ParameterRow
    {
        const char* id;
        const char* name;
        // Interval 0 means continuous; skew 1 means linear.
        float start, end, interval, skew;
        float defaultValue;
        float normalisedDefault;
        const char* defaultText;
    };

    // Bool and choice parameters report their range as 0 ... 1 and 0 ... (items - 1) with interval 1.
    const ParameterRow parameterTable[] = {
        { "0", "Detector | Threshold", -96.0f, 0.0f, 0.0f, 2.997983f, -20.0f, 0.4964f, "-20.0000000" },
        { "1", "Detector | Sensitivity", 0.0f, 1.0f, 0.01f, 1.0f, 0.5f, 0.5f, "0.50" },
        { "2", "Detector | Moving Average", 1.0f, 1024.0f, 1.0f, 1.0f, 1024.0f, 1.0f, "1024" },
        { "3", "Noise Texture | Power", 0.0f, 1.0f, 1.0f, 1.0f, 0.0f, 0.0f, "Off" },
        { "4", "Noise Texture | Filter Type", 0.0f, 1.0f, 1.0f, 1.0f, 0.0f, 0.0f, "LP 6dB" },
        { "5", "Noise Texture | Cutoff", 20.0f, 20000.0f, 0.0f, 0.199f, 20000.0f, 1.0f, "20000.0000000" },
        { "6", "Noise Texture | Level", 0.0f, 1.0f, 0.01f, 1.0f, 0.5f, 0.5f, "0.50" },
        { "7", "Distortion | Power", 0.0f, 1.0f, 1.0f, 1.0f, 0.0f, 0.0f, "Off" },
        { "8", "Distortion | Type", 0.0f, 3.0f, 1.0f, 1.0f, 0.0f, 0.0f, "Soft Clip" },
        { "9", "Distortion | Gain", 0.0f, 50.0f, 0.01f, 1.0f, 0.0f, 0.0f, "0.00" },
        { "10", "Bitcrusher | Power", 0.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, "On" },
        { "11", "Bitcrusher | Resolution", 1.0f, 24.0f, 1.0f, 1.0f, 24.0f, 1.0f, "24" },
        { "12", "Bitcrusher | Downsampling", 1.0f, 50.0f, 1.0f, 1.0f, 1.0f, 0.0f, "1" },
        { "13", "Mixer | Pan", -1.0f, 1.0f, 0.01f, 1.0f, 0.0f, 0.5f, "0.00" },
        { "14", "Mixer | Mix", 0.0f, 1.0f, 0.01f, 1.0f, 1.0f, 1.0f, "1.00" },
        { "15", "Mixer | Level", -100.0f, 12.0f, 0.0f, 6.00054f, 0.0f, 0.5066f, "0.0000000" },
    };

    struct ValueChanges : juce::AudioProcessorParameter::Listener
    {
        void parameterValueChanged (int, float) override { ++values; }
        void parameterGestureChanged (int, bool) override { ++gestures; }

        int values = 0;
        int gestures = 0;
    };
}

TEST (Parameters, TableAsTheHostSeesIt)
{
    QuarnAudioProcessor processor;
    const auto& parameters = processor.getParameters();
    ASSERT_EQ (parameters.size(), 16);

    for (int index = 0; index < 16; ++index)
    {
        const auto& row = parameterTable[index];
        SCOPED_TRACE (row.name);

        // Every parameter must be ranged, or the assertion stops the row.
        auto* parameter = dynamic_cast<juce::RangedAudioParameter*> (parameters[index]);
        ASSERT_NE (parameter, nullptr);

        EXPECT_EQ (parameter->getParameterID(), row.id);
        EXPECT_EQ (parameter->getVersionHint(), 0);
        EXPECT_EQ (parameter->getName (100), row.name);
        EXPECT_TRUE (parameter->isAutomatable());
        EXPECT_FALSE (parameter->isMetaParameter());
        EXPECT_EQ (parameter->getLabel(), "");

        const auto& range = parameter->getNormalisableRange();
        EXPECT_EQ (range.start, row.start);
        EXPECT_EQ (range.end, row.end);
        EXPECT_FLOAT_EQ (range.interval, row.interval);
        EXPECT_EQ (range.skew, row.skew);
        EXPECT_FALSE (range.symmetricSkew);

        // The plain default, recovered from the normalised one, must equal the table's value
        // exactly.
        EXPECT_EQ (range.convertFrom0to1 (parameter->getDefaultValue()), row.defaultValue);
        // The table gives normalised defaults to four places, hence the tolerance.
        EXPECT_NEAR (parameter->getValue(), row.normalisedDefault, 5.0e-5f);
        EXPECT_EQ (parameter->getCurrentValueAsText(), row.defaultText);
    }
}

TEST (Parameters, GroupsPointAtTheirSectionsParameters)
{
    QuarnAudioProcessor processor;
    const auto& p = processor.getParameters();

    const std::pair<const juce::AudioProcessorParameter*, int> members[] = {
        { processor.detectorParameters.threshold, 0 },
        { processor.detectorParameters.sensitivity, 1 },
        { processor.detectorParameters.movingAverage, 2 },
        { processor.noiseTextureParameters.power, 3 },
        { processor.noiseTextureParameters.filterType, 4 },
        { processor.noiseTextureParameters.cutoff, 5 },
        { processor.noiseTextureParameters.level, 6 },
        { processor.distortionParameters.power, 7 },
        { processor.distortionParameters.type, 8 },
        { processor.distortionParameters.gain, 9 },
        { processor.bitcrusherParameters.power, 10 },
        { processor.bitcrusherParameters.resolution, 11 },
        { processor.bitcrusherParameters.downsampling, 12 },
        { processor.mixerParameters.pan, 13 },
        { processor.mixerParameters.mix, 14 },
        { processor.mixerParameters.level, 15 },
    };

    for (const auto& [member, index] : members)
        EXPECT_EQ (member, p[index]) << "parameter " << index;

    // The order of items fixes the indexes that choice parameters store.
    EXPECT_EQ (processor.noiseTextureParameters.filterType->choices, juce::StringArray ("LP 6dB", "HP 6dB"));
    EXPECT_EQ (processor.distortionParameters.type->choices,
               juce::StringArray ("Soft Clip", "Hard Clip", "Fold", "Wrap"));
}

// The middle is start + (end - start) * 0.5^(1 / skew): for the threshold, -96 + 96 * 0.5^(1 /
// 2.998) gives about -19.82 dB, not -20.
TEST (Parameters, SkewedRangesPutTheHostsMiddleOffTheRoundValues)
{
    QuarnAudioProcessor processor;

    const std::pair<juce::AudioParameterFloat*, float> cases[] = {
        { processor.detectorParameters.threshold, -19.8166f },
        { processor.noiseTextureParameters.cutoff, 633.595f },
        { processor.mixerParameters.level, -0.2183f },
    };

    for (const auto& [parameter, expected] : cases)
    {
        SCOPED_TRACE (parameter->getName (100));
        parameter->setValueNotifyingHost (0.5f);
        // The tolerance is relative, 1e-4 of the expected value.
        EXPECT_NEAR (parameter->get(), expected, std::abs (expected) * 1.0e-4f);
    }
}

// A bool parameter is on from normalised 0.5 inclusive.
TEST (Parameters, PowerSwitchesTurnOnFromOneHalf)
{
    QuarnAudioProcessor processor;
    auto& power = *processor.noiseTextureParameters.power;

    power.setValueNotifyingHost (0.5f);
    EXPECT_TRUE (power.get());
    power.setValueNotifyingHost (0.49f);
    EXPECT_FALSE (power.get());
}

TEST (Parameters, AssignmentsClampAndNotifyOnlyOnChangeWithoutGestures)
{
    QuarnAudioProcessor processor;
    ValueChanges changes;

    for (auto* parameter : processor.getParameters())
        parameter->addListener (&changes);

    *processor.distortionParameters.gain = 100.0f;
    // 100 lies outside 0 ... 50 and is clamped to the end.
    EXPECT_EQ (processor.distortionParameters.gain->get(), 50.0f);

    *processor.detectorParameters.sensitivity = 0.123f;
    // 0.123 snaps to the 0.01 interval, giving 0.12.
    EXPECT_FLOAT_EQ (processor.detectorParameters.sensitivity->get(), 0.12f);

    *processor.bitcrusherParameters.resolution = 0;
    // 0 lies below the range and is clamped to 1.
    EXPECT_EQ (processor.bitcrusherParameters.resolution->get(), 1);

    *processor.distortionParameters.type = 5;
    // Index 5 clamps to the last item, index 3.
    EXPECT_EQ (processor.distortionParameters.type->getCurrentChoiceName(), "Wrap");

    // Four assignments, each a real change, give one value callback each.
    EXPECT_EQ (changes.values, 4);

    // The same values again: nothing reaches the host.
    *processor.distortionParameters.gain = 50.0f;
    *processor.bitcrusherParameters.resolution = 1;
    *processor.distortionParameters.type = 3;
    *processor.mixerParameters.mix = 1.0f;
    *processor.bitcrusherParameters.power = true;

    // The second batch repeats values already held, mix 1 and power on being the defaults, so no
    // callback reaches the listener; assignment never starts or ends a gesture.
    EXPECT_EQ (changes.values, 4);
    EXPECT_EQ (changes.gestures, 0);

    for (auto* parameter : processor.getParameters())
        parameter->removeListener (&changes);
}
