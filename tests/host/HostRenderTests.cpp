/*
 * Checks a loaded plug-in bundle against LiteralFormulas with the noise texture off. Each case
 * sets the distortion and bitcrusher parameters as normalised values and feeds 16 blocks of seeded
 * noise at 48 kHz. It computes the expected output from each block's input before processBlock
 * overwrites it, then compares the two output channels byte for byte.
 */
#include <gtest/gtest.h>

#include "HostedQuarn.h"
#include "processor/LiteralFormulas.h"

#include <cstring>

namespace
{
    // The hard-clip curve is a clamp to [-1, 1], so 1.7 becomes 1 and -0.3 stays.
    float hardClip (float x)
    {
        return juce::jlimit (-1.0f, 1.0f, x);
    }
}

// With the noise off the sound follows from the parameters and the input alone. The bundle, loaded
// and automated the way a host does it, renders bit for bit what the formulas give; the processor
// tests hold the in-process processor to the same formulas.
TEST (HostRender, BundleRendersWhatTheFormulasGive)
{
    struct Case
    {
        const char* name;
        bool distortion;
        int type;
        // For example, 25 dB normalises to exactly 0.5.
        float gainDb; // 0 ... 50 dB, normalised gainDb / 50: exact for these values
        bool bitcrusher;
        // Ranges from 1 to 24 and is sent as (bits - 1) / 23, so 8 bits becomes 7/23.
        int bits;
        int downsampling;
        // Called only when distortion is on, so the case with distortion off can leave it null.
        float (*curve) (float);
    };

    const Case cases[] = {
        { "Hard Clip at 25 dB, 8 bits, downsampling 3", true, 1, 25.0f, true, 8, 3, hardClip },
        { "Fold at 37.5 dB, 12 bits", true, 2, 37.5f, true, 12, 1, LiteralFormulas::fold },
        { "Wrap at 50 dB, 8 bits, downsampling 4", true, 3, 50.0f, true, 8, 4, LiteralFormulas::wrap },
        { "Fold at 12.5 dB, bitcrusher off", true, 2, 12.5f, false, 24, 1, LiteralFormulas::fold },
        { "distortion off, 4 bits, downsampling 7", false, 2, 50.0f, true, 4, 7, nullptr },
    };

    constexpr int blockSize = 512, numBlocks = 16;

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        auto instance = HostedQuarn::create (48000.0, blockSize);
        ASSERT_NE (instance, nullptr);

        const HostedQuarn::Setting settings[] = {
            { "Distortion | Power", c.distortion ? 1.0f : 0.0f },
            { "Distortion | Type", static_cast<float> (c.type) / 3.0f },
            { "Distortion | Gain", c.gainDb / 50.0f },
            { "Bitcrusher | Power", c.bitcrusher ? 1.0f : 0.0f },
            { "Bitcrusher | Resolution", static_cast<float> (c.bits - 1) / 23.0f },
            { "Bitcrusher | Downsampling", static_cast<float> (c.downsampling - 1) / 49.0f },
        };

        ASSERT_TRUE (HostedQuarn::apply (*instance, settings));

        instance->prepareToPlay (48000.0, blockSize);

        // The buffer holds every input channel the bundle reports, and all of them are filled with
        // noise, but only channels 0 and 1 are checked.
        juce::AudioBuffer<float> buffer (instance->getTotalNumInputChannels(), blockSize), expected (2, blockSize);
        juce::MidiBuffer midi;
        juce::Random random (17);
        const auto gain = LiteralFormulas::distortionGain (c.gainDb);
        const auto steps = LiteralFormulas::quantisationSteps (c.bits);

        for (int block = 0; block < numBlocks; ++block)
        {
            for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
                for (int i = 0; i < blockSize; ++i)
                    buffer.setSample (channel, i, 2.0f * random.nextFloat() - 1.0f);

            // Must run before processBlock, which replaces the input in place.
            for (int channel = 0; channel < 2; ++channel)
            {
                auto* samples = expected.getWritePointer (channel);

                for (int i = 0; i < blockSize; ++i)
                    samples[i] =
                        c.distortion ? c.curve (buffer.getSample (channel, i) * gain) : buffer.getSample (channel, i);

                if (c.bitcrusher)
                    LiteralFormulas::crush (samples, blockSize, steps, [&c] (int) { return c.downsampling; });
            }

            instance->processBlock (buffer, midi);

            // memcmp demands identical bits, so even -0.0 against 0.0 fails; ASSERT stops the case
            // at its first differing block.
            for (int channel = 0; channel < 2; ++channel)
                ASSERT_EQ (std::memcmp (buffer.getReadPointer (channel), expected.getReadPointer (channel),
                                        sizeof (float) * blockSize),
                           0)
                    << "block " << block << ", channel " << channel;
        }

        instance->releaseResources();
    }
}
