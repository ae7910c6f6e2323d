/*
 * Checks the built plug-in through JUCE's VST3 hosting, the way a DAW sees it: its description,
 * its parameter list with defaults, the bus layouts it accepts, and whether an instance at its
 * defaults passes audio through almost unchanged. Each test loads its own instance with
 * HostedQuarn::create. If the bundle cannot be loaded, the test stops at its first ASSERT.
 */
#include <gtest/gtest.h>

#include "HostedQuarn.h"

TEST (Host, DescribesThePlugin)
{
    // describe reads the bundle without creating an instance. If the bundle is not found, the
    // description comes back empty and every field check below fails.
    const auto description = HostedQuarn::describe();

    EXPECT_EQ (description.name, "Quarn");
    EXPECT_EQ (description.manufacturerName, "Tamsork");
    EXPECT_EQ (description.version, "1.0.1");
    EXPECT_EQ (description.category, "Fx");
    EXPECT_FALSE (description.isInstrument);
}

TEST (Host, ListsSixteenParametersThenBypass)
{
    auto instance = HostedQuarn::create();
    ASSERT_NE (instance, nullptr);

    const char* names[] = { "Detector | Threshold",
                            "Detector | Sensitivity",
                            "Detector | Moving Average",
                            "Noise Texture | Power",
                            "Noise Texture | Filter Type",
                            "Noise Texture | Cutoff",
                            "Noise Texture | Level",
                            "Distortion | Power",
                            "Distortion | Type",
                            "Distortion | Gain",
                            "Bitcrusher | Power",
                            "Bitcrusher | Resolution",
                            "Bitcrusher | Downsampling",
                            "Mixer | Pan",
                            "Mixer | Mix",
                            "Mixer | Level",
                            "Bypass" };

    // Normalised defaults; the last is the wrapper's bypass, off.
    const float defaults[] = { 0.4964f, 0.5f, 1.0f, 0.0f, 0.0f, 1.0f, 0.5f,    0.0f, 0.0f,
                               0.0f,    1.0f, 1.0f, 0.0f, 0.5f, 1.0f, 0.5066f, 0.0f };

    const auto& parameters = instance->getParameters();
    // Seventeen entries: the plug-in's sixteen parameters, followed by the bypass that the VST3
    // wrapper adds.
    ASSERT_EQ (parameters.size(), 17);

    for (int i = 0; i < 17; ++i)
    {
        SCOPED_TRACE (names[i]);
        EXPECT_EQ (parameters[i]->getName (100), names[i]);
        // The current value and the default value are both checked against the same table, so a
        // fresh instance must start at its defaults. The 5e-5 tolerance covers the table's
        // rounding of normalised values to four decimals.
        EXPECT_NEAR (parameters[i]->getValue(), defaults[i], 5.0e-5f);
        EXPECT_NEAR (parameters[i]->getDefaultValue(), defaults[i], 5.0e-5f);
    }

    // The host's bypass must be the very object at index 16, not some other parameter that happens
    // to share its name.
    EXPECT_EQ (instance->getBypassParameter(), parameters[16]);
}

TEST (Host, NegotiatesOnlyEqualMonoOrStereoMainBuses)
{
    using Set = juce::AudioChannelSet;
    struct Case
    {
        const char* name;
        Set input, sidechain, output;
        bool supported;
    };

    const Case cases[] = {
        { "stereo", Set::stereo(), Set::stereo(), Set::stereo(), true },
        { "mono, sidechain disabled", Set::mono(), Set::disabled(), Set::mono(), true },
        { "stereo, mono sidechain", Set::stereo(), Set::mono(), Set::stereo(), true },
        { "stereo in, mono out", Set::stereo(), Set::stereo(), Set::mono(), false },
        { "mono in, stereo out", Set::mono(), Set::stereo(), Set::stereo(), false },
        { "5.1", Set::create5point1(), Set::stereo(), Set::create5point1(), false },
    };

    auto instance = HostedQuarn::create();
    ASSERT_NE (instance, nullptr);

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        juce::AudioProcessor::BusesLayout layout;
        // The first input bus is the main input and the second is the sidechain. In these cases
        // the sidechain may be stereo, mono or disabled, but the main input and output must be the
        // same set, either mono or stereo.
        layout.inputBuses = { c.input, c.sidechain };
        layout.outputBuses = { c.output };
        EXPECT_EQ (instance->checkBusesLayoutSupported (layout), c.supported);
    }
}

TEST (Host, DefaultsLeaveTheSignalAsItIs)
{
    constexpr int blockSize = 512;
    auto instance = HostedQuarn::create (48000.0, blockSize);
    ASSERT_NE (instance, nullptr);

    instance->prepareToPlay (48000.0, blockSize);

    juce::AudioBuffer<float> buffer (instance->getTotalNumInputChannels(), blockSize);
    // Four channels: two main channels, then two sidechain channels. Only the first two are
    // checked after processing.
    ASSERT_EQ (buffer.getNumChannels(), 4);

    // A fixed seed gives the same noise in [-1, 1) on every run, so any failing sample can be
    // reproduced.
    juce::Random random (7);
    for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
        for (int i = 0; i < blockSize; ++i)
            buffer.setSample (channel, i, random.nextFloat() * 2.0f - 1.0f);

    const auto input = buffer;
    juce::MidiBuffer midi;
    // After processing, only main channels 0 and 1 are compared with the input. The tolerance is
    // 2^-23, about 1.19e-7.
    instance->processBlock (buffer, midi);

    // At the defaults only the 24-bit resolution touches the signal.
    for (int channel = 0; channel < 2; ++channel)
        for (int i = 0; i < blockSize; ++i)
            ASSERT_NEAR (buffer.getSample (channel, i), input.getSample (channel, i), std::ldexp (1.0f, -23))
                << channel << ", " << i;

    instance->releaseResources();
}
