#include <gtest/gtest.h>

#include "HostedQuarn.h"

#include <algorithm>
#include <cstring>
#include <vector>

// The Linux and the Windows bundle, built from the same sources, must sound alike and read each
// other's saved states. Each host-test program (the Windows one under Wine) saves what its bundle
// renders and saves into a shared folder, named by QUARN_CROSS_BUNDLE_FOLDER, and checks what the
// other bundle saved there; scripts/windows-tests.sh runs them in turn. They are left out of the
// ordinary test run.
namespace
{
#if JUCE_WINDOWS
    const juce::String thisBundle = "windows", otherBundle = "linux";
#else
    const juce::String thisBundle = "linux", otherBundle = "windows";
#endif

    juce::File sharedFile (const juce::String& bundle, const juce::String& name)
    {
        const auto folder = juce::SystemStats::getEnvironmentVariable ("QUARN_CROSS_BUNDLE_FOLDER", {});
        return folder.isEmpty() ? juce::File() : juce::File (folder).getChildFile (bundle + "-" + name);
    }

    using HostedQuarn::Setting;

    // With the noise off the output follows from the input and the parameters alone. Normalised
    // values; the gain is gainDb / 50, the level (level + 100) / 112, the resolution (bits - 1) / 23.
    struct RenderCase
    {
        const char* name;
        std::vector<Setting> settings;
    };

    const RenderCase renderCases[] = {
        { "soft-clip",
          { { "Distortion | Power", 1.0f },
            { "Distortion | Type", 0.0f },
            { "Distortion | Gain", 0.4f },
            { "Mixer | Pan", 0.2f },
            { "Mixer | Mix", 0.7f },
            { "Mixer | Level", 0.875f } } },
        { "hard-clip",
          { { "Distortion | Power", 1.0f },
            { "Distortion | Type", 1.0f / 3.0f },
            { "Distortion | Gain", 0.6f },
            { "Bitcrusher | Resolution", 7.0f / 23.0f },
            { "Bitcrusher | Downsampling", 2.0f / 49.0f },
            { "Mixer | Pan", 0.9f } } },
        { "fold",
          { { "Distortion | Power", 1.0f },
            { "Distortion | Type", 2.0f / 3.0f },
            { "Distortion | Gain", 0.75f },
            { "Bitcrusher | Power", 0.0f },
            { "Mixer | Mix", 0.3f },
            { "Mixer | Level", 1.0f } } },
        { "wrap",
          { { "Distortion | Power", 1.0f },
            { "Distortion | Type", 1.0f },
            { "Distortion | Gain", 1.0f },
            { "Bitcrusher | Resolution", 11.0f / 23.0f },
            { "Bitcrusher | Downsampling", 6.0f / 49.0f },
            { "Mixer | Pan", 0.0f },
            { "Mixer | Level", 0.5f } } },
        { "bitcrusher-only",
          { { "Bitcrusher | Resolution", 3.0f / 23.0f },
            { "Bitcrusher | Downsampling", 1.0f },
            { "Mixer | Mix", 0.5f },
            { "Mixer | Level", 0.2f } } },
    };

    // Two main and two sidechain channels of noise from a fixed seed, 16 blocks of 512, rendered
    // through the bundle at 48 kHz; the two output channels of each block follow one another.
    juce::MemoryBlock render (const RenderCase& c)
    {
        constexpr int blockSize = 512, numBlocks = 16;
        juce::MemoryBlock rendered;
        auto instance = HostedQuarn::create (48000.0, blockSize);

        if (instance == nullptr)
            return rendered;

        HostedQuarn::apply (*instance, c.settings);

        instance->prepareToPlay (48000.0, blockSize);
        juce::AudioBuffer<float> buffer (instance->getTotalNumInputChannels(), blockSize);
        juce::MidiBuffer midi;
        juce::Random random (23);

        for (int block = 0; block < numBlocks; ++block)
        {
            for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
                for (int i = 0; i < blockSize; ++i)
                    buffer.setSample (channel, i, 2.0f * random.nextFloat() - 1.0f);

            instance->processBlock (buffer, midi);

            for (int channel = 0; channel < 2; ++channel)
                rendered.append (buffer.getReadPointer (channel), sizeof (float) * blockSize);
        }

        instance->releaseResources();
        return rendered;
    }

    // A project saved with every one of the host's parameters away from its default.
    juce::MemoryBlock savedState()
    {
        const Setting changes[] = {
            { "Detector | Threshold", 0.25f },
            { "Detector | Sensitivity", 0.8f },
            { "Detector | Moving Average", 0.5f },
            { "Noise Texture | Power", 1.0f },
            { "Noise Texture | Filter Type", 1.0f },
            { "Noise Texture | Cutoff", 0.3f },
            { "Noise Texture | Level", 0.1f },
            { "Distortion | Power", 1.0f },
            { "Distortion | Type", 1.0f },
            { "Distortion | Gain", 0.4f },
            { "Bitcrusher | Power", 0.0f },
            { "Bitcrusher | Resolution", 0.5f },
            { "Bitcrusher | Downsampling", 0.6f },
            { "Mixer | Pan", 0.2f },
            { "Mixer | Mix", 0.45f },
            { "Mixer | Level", 0.9f },
            { "Bypass", 1.0f },
        };

        auto instance = HostedQuarn::create();

        if (instance == nullptr)
            return {};

        HostedQuarn::apply (*instance, changes);
        return HostedQuarn::saveState (*instance);
    }

    juce::MemoryBlock load (const juce::File& file)
    {
        juce::MemoryBlock data;
        file.loadFileAsData (data);
        return data;
    }
}

TEST (CrossBundle, SavesItsRendersAndState)
{
    ASSERT_NE (sharedFile (thisBundle, "state"), juce::File()) << "QUARN_CROSS_BUNDLE_FOLDER is not set";

    for (const auto& c : renderCases)
    {
        SCOPED_TRACE (c.name);
        const auto rendered = render (c);
        ASSERT_EQ (rendered.getSize(), sizeof (float) * 2 * 512 * 16);
        ASSERT_TRUE (sharedFile (thisBundle, c.name).replaceWithData (rendered.getData(), rendered.getSize()));
    }

    const auto state = savedState();
    ASSERT_GT (state.getSize(), 0u);
    ASSERT_TRUE (sharedFile (thisBundle, "state").replaceWithData (state.getData(), state.getSize()));
}

TEST (CrossBundle, RendersSampleForSampleWhatTheOtherBundleRendered)
{
    for (const auto& c : renderCases)
    {
        SCOPED_TRACE (c.name);
        const auto theirs = load (sharedFile (otherBundle, c.name));
        ASSERT_EQ (theirs.getSize(), sizeof (float) * 2 * 512 * 16) << "nothing rendered by the " << otherBundle;

        const auto ours = render (c);
        ASSERT_EQ (ours.getSize(), theirs.getSize());

        const auto* a = static_cast<const float*> (ours.getData());
        const auto* b = static_cast<const float*> (theirs.getData());
        const auto* end = a + ours.getSize() / sizeof (float);
        const auto differing =
            std::mismatch (a, end, b, [] (float x, float y) { return std::memcmp (&x, &y, sizeof x) == 0; });
        const auto index = static_cast<int> (differing.first - a);
        EXPECT_TRUE (differing.first == end)
            << "first difference at block " << index / 1024 << ", channel " << index / 512 % 2 << ", sample "
            << index % 512 << ": " << *differing.first << " here, " << *differing.second << " there";
    }
}

// The other bundle's state restores here, and this bundle saves it again byte for byte; both bundles
// saved the same project in the same bytes.
TEST (CrossBundle, RestoresWhatTheOtherBundleSaved)
{
    const auto theirs = load (sharedFile (otherBundle, "state"));
    ASSERT_GT (theirs.getSize(), 0u) << "no state saved by the " << otherBundle;

    auto restoring = HostedQuarn::create();
    ASSERT_NE (restoring, nullptr);
    HostedQuarn::restoreState (*restoring, theirs);

    EXPECT_EQ (HostedQuarn::saveState (*restoring), theirs);
    EXPECT_EQ (savedState(), theirs);
    EXPECT_EQ (HostedQuarn::findParameter (*restoring, "Bypass")->getValue(), 1.0f);
}
