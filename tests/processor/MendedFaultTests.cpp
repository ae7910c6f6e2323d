#include <gtest/gtest.h>

#include "ProcessorRig.h"

namespace
{
    // Largest magnitude of the noise over numBlocks blocks, with the gate open at every sample and the
    // envelope at 1; infinity as soon as a sample is not finite.
    float loudestNoise (ProcessorRig& rig, int numBlocks)
    {
        auto loudest = 0.0f;

        for (int block = 0; block < numBlocks; ++block)
        {
            for (int channel = 0; channel < 2; ++channel)
            {
                std::fill (rig.main (channel), rig.main (channel) + 512, 0.0f);
                std::fill (rig.sidechain (channel), rig.sidechain (channel) + 512, 1.0f);
            }

            rig.process (512);

            for (int i = 0; i < 512; ++i)
            {
                const auto sample = rig.main (0)[i];
                loudest = std::isfinite (sample) ? juce::jmax (loudest, std::abs (sample))
                                                 : std::numeric_limits<float>::infinity();
            }
        }

        return loudest;
    }
}

// The cutoff reaches 20 kHz, at or above half of low host rates, where the first-order design has its
// pole on or outside the unit circle: the processor keeps the cutoff just below half the rate.
TEST (MendedFaults, NoiseStaysBoundedAtEveryHostRate)
{
    struct Case
    {
        double sampleRate;
        bool literalDesignUnstable;
    };

    const Case cases[] = { { 8000.0, true },   { 22050.0, true },  { 32000.0, true },  { 40000.0, true },
                           { 44100.0, false }, { 96000.0, false }, { 384000.0, false } };

    for (const auto& c : cases)
    {
        const auto literal = juce::dsp::IIR::ArrayCoefficients<float>::makeFirstOrderLowPass (c.sampleRate, 20000.0f);
        EXPECT_EQ (std::abs (literal[3] / literal[2]) >= 1.0f, c.literalDesignUnstable) << c.sampleRate << " Hz";

        for (int type = 0; type < 2; ++type)
        {
            SCOPED_TRACE (juce::String (c.sampleRate) + " Hz, " + (type == 0 ? "LP" : "HP"));
            ProcessorRig rig (c.sampleRate);
            rig.isolateNoise (-96.0f, 0.0f, 1);
            *rig.processor.noiseTextureParameters.filterType = type;
            *rig.processor.noiseTextureParameters.cutoff = 20000.0f;

            // White noise in [-1, 1) through a stable first-order filter of unity gain stays below 2.
            EXPECT_LT (loudestNoise (rig, 200), 2.0f);
        }
    }
}

// A count of frames since the reset would overflow after about twelve hours at 48 kHz; it only has to
// tell whether a whole window has passed.
TEST (MendedFaults, SampleCountStopsAtTheWindowLength)
{
    for (int window : { 1, 16, 1024 })
    {
        SCOPED_TRACE (window);
        ProcessorRig rig;
        ProcessorInspector inspector (rig.processor);
        *rig.processor.detectorParameters.movingAverage = window;
        rig.prepare();

        for (int block = 0; block < 8; ++block)
        {
            rig.process (512);
            EXPECT_EQ (inspector.sampleCount(), juce::jmin (window, 512 * (block + 1)));
        }
    }
}

// A non-finite sidechain sample must not stay in the running sum: once it has left the window the
// Detector gives exactly what it gives without it.
TEST (MendedFaults, NonFiniteSidechainSampleLeavesNoTrace)
{
    constexpr int window = 8, spoiled = 20, frames = 64;

    for (auto bad : { std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                      -std::numeric_limits<float>::infinity() })
    {
        SCOPED_TRACE (bad);
        ProcessorRig clean, spoilt;

        for (auto* rig : { &clean, &spoilt })
        {
            rig->isolateNoise (-96.0f, 1.0f, window);

            for (int i = 0; i < frames; ++i)
            {
                rig->main (0)[i] = rig->main (1)[i] = 0.0f;
                rig->sidechain (0)[i] = rig->sidechain (1)[i] = 0.5f;
            }
        }

        spoilt.sidechain (0)[spoiled] = bad;
        clean.process (frames);
        spoilt.process (frames);

        for (int i = 0; i < frames; ++i)
        {
            ASSERT_TRUE (std::isfinite (spoilt.main (0)[i])) << "frame " << i;

            if (i > spoiled + window)
            {
                ASSERT_EQ (spoilt.main (0)[i], clean.main (0)[i]) << "frame " << i;
            }
        }

        const ProcessorInspector before (clean.processor), after (spoilt.processor);
        EXPECT_EQ (after.sum (0), before.sum (0));
        EXPECT_EQ (after.average (0), before.average (0));
    }
}

// The sidechain bus is not restricted to two channels; the Detector follows the first two only.
TEST (MendedFaults, SidechainChannelsBeyondTwoAreIgnored)
{
    struct Case
    {
        const char* name;
        float levels[4];
        bool noisy[2];
    };

    const Case cases[] = {
        { "only channels 2 and 3 loud", { 0.0f, 0.0f, 1.0f, 1.0f }, { false, false } },
        { "channel 0 loud", { 0.5f, 0.0f, 1.0f, 1.0f }, { true, false } },
        { "channel 1 loud", { 0.0f, 0.5f, 0.0f, 1.0f }, { false, true } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        ProcessorRig rig (48000.0, 512, juce::AudioChannelSet::stereo(), juce::AudioChannelSet::quadraphonic());
        ASSERT_TRUE (rig.layoutAccepted);
        ASSERT_EQ (rig.numSidechainChannels(), 4);
        rig.isolateNoise (-40.0f, 0.5f, 16);

        for (int channel = 0; channel < 4; ++channel)
            std::fill (rig.sidechain (channel), rig.sidechain (channel) + 256, c.levels[channel]);

        rig.process (256);

        for (int channel = 0; channel < 2; ++channel)
            EXPECT_EQ (rig.buffer.getMagnitude (channel, 0, 256) > 0.0f, c.noisy[channel]) << "channel " << channel;
    }
}
