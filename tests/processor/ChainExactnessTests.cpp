#include <gtest/gtest.h>

#include "ProcessorRig.h"

#include <cstring>

namespace
{
    using Set = juce::AudioChannelSet;

    // What changes between the blocks of a case.
    using Change = std::function<void (ProcessorRig&, juce::Random&, int block)>;

    void randomiseEveryParameter (ProcessorRig& rig, juce::Random& random, int)
    {
        rig.randomiseParameters (random);
    }

    // The noise alone, gate always open, its filter type toggled at every block.
    void toggleFilterType (ProcessorRig& rig, juce::Random&, int block)
    {
        auto& p = rig.processor;
        *p.noiseTextureParameters.power = true;
        *p.noiseTextureParameters.cutoff = block % 4 < 2 ? 300.0f : 5000.0f;
        *p.noiseTextureParameters.filterType = block % 2;
        *p.detectorParameters.threshold = -96.0f;
    }
}

// The processor's shortcuts (cached coefficients and threshold, curves by index, fast remainders and
// rounding) give bit for bit what the formulas give, under any automation.
TEST (ChainExactness, EqualsTheLiteralChainBitForBit)
{
    struct Case
    {
        const char* name;
        double sampleRate;
        int blockSize;
        Set main;
        Set sidechain;
        int numBlocks;
        Change change;
    };

    const Case cases[] = {
        { "44.1 kHz stereo, automation every 32 samples", 44100.0, 32, Set::stereo(), Set::stereo(), 400,
          randomiseEveryParameter },
        { "48 kHz, automation at every sample", 48000.0, 1, Set::stereo(), Set::stereo(), 3000,
          randomiseEveryParameter },
        { "96 kHz mono", 96000.0, 32, Set::mono(), Set::mono(), 400, randomiseEveryParameter },
        { "48 kHz, sidechain disabled", 48000.0, 32, Set::stereo(), Set::disabled(), 200, randomiseEveryParameter },
        { "192 kHz, mono sidechain", 192000.0, 32, Set::stereo(), Set::mono(), 400, randomiseEveryParameter },
        { "LP and HP in turn keep the filter state", 48000.0, 16, Set::stereo(), Set::stereo(), 200, toggleFilterType },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        ProcessorRig rig (c.sampleRate, c.blockSize, c.main, c.sidechain);
        ASSERT_TRUE (rig.layoutAccepted);
        juce::Random random (42);

        for (int block = 0; block < c.numBlocks; ++block)
        {
            c.change (rig, random, block);
            rig.fillRandom (random, c.blockSize);
            rig.processWithReference (c.blockSize);

            for (int channel = 0; channel < rig.numMainChannels(); ++channel)
                ASSERT_EQ (std::memcmp (rig.main (channel), rig.expected.getReadPointer (channel),
                                        sizeof (float) * (size_t) c.blockSize),
                           0)
                    << "block " << block << ", channel " << channel;
        }
    }
}
