/*
 * Runs the processor against a literal reference chain held in ProcessorRig and demands
 * bit-identical main output, block by block. This is checked under parameter automation and with
 * subnormal input. Each case draws its parameters and its input from one seeded juce::Random. The
 * change function and fillRandom consume it in a fixed order, so every run repeats the same
 * sequence. Outputs are compared with memcmp rather than float equality, so a +0 where the
 * reference has -0 also counts as a failure.
 */
#include <gtest/gtest.h>

#include "ProcessorRig.h"

#include <cstring>

namespace
{
    using Set = juce::AudioChannelSet;

    // What changes between the blocks of a case.
    using Change = std::function<void (ProcessorRig&, juce::Random&, int block)>;

    // The block index is ignored; it is there only to match the Change signature.
    void randomiseEveryParameter (ProcessorRig& rig, juce::Random& random, int)
    {
        rig.randomiseParameters (random);
    }

    // Everything automated but the noise, which stays off: what remains of the chain is determined.
    void randomiseAllButTheNoise (ProcessorRig& rig, juce::Random& random, int block)
    {
        randomiseEveryParameter (rig, random, block);
        *rig.processor.noiseTextureParameters.power = false;
    }

    // The noise alone, gate always open, its filter type toggled at every block.
    void toggleFilterType (ProcessorRig& rig, juce::Random&, int block)
    {
        // Blocks 0 and 1 use a 300 Hz cutoff and blocks 2 and 3 use 5000 Hz, while the filter type
        // alternates 0, 1, 0, 1. Each type therefore runs at both cutoffs and takes over from the
        // other mid-signal.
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

    // Block sizes go down to 1, so parameters can change at every sample. The main bus is mono or
    // stereo, and the sidechain is stereo, mono or disabled.
    const Case cases[] = {
        { "44.1 kHz stereo, automation every 32 samples", 44100.0, 32, Set::stereo(), Set::stereo(), 400,
          randomiseEveryParameter },
        { "48 kHz, automation at every sample", 48000.0, 1, Set::stereo(), Set::stereo(), 3000,
          randomiseEveryParameter },
        { "96 kHz mono", 96000.0, 32, Set::mono(), Set::mono(), 400, randomiseEveryParameter },
        { "mono main, stereo sidechain", 48000.0, 32, Set::mono(), Set::stereo(), 400, randomiseEveryParameter },
        { "mono main, stereo sidechain, noise off", 48000.0, 32, Set::mono(), Set::stereo(), 400,
          randomiseAllButTheNoise },
        { "48 kHz, sidechain disabled", 48000.0, 32, Set::stereo(), Set::disabled(), 200, randomiseEveryParameter },
        { "192 kHz, mono sidechain", 192000.0, 32, Set::stereo(), Set::mono(), 400, randomiseEveryParameter },
        { "LP and HP in turn keep the filter state", 48000.0, 16, Set::stereo(), Set::stereo(), 200, toggleFilterType },
    };

    // Also against the literal chain with its two caches, the benchmark's baseline.
    for (const auto& c : cases)
        for (const auto referenceCaches : { false, true })
        {
            SCOPED_TRACE (juce::String (c.name) + (referenceCaches ? ", literal chain with caches" : ""));
            // referenceCaches selects the literal chain with its two caches instead of the plain
            // one. The processor must match both.
            ProcessorRig rig (c.sampleRate, c.blockSize, c.main, c.sidechain, referenceCaches);
            ASSERT_TRUE (rig.layoutAccepted);
            // The generator is reseeded for each case and each reference variant, so both variants
            // see identical automation and input.
            juce::Random random (42);

            for (int block = 0; block < c.numBlocks; ++block)
            {
                c.change (rig, random, block);
                rig.fillRandom (random, c.blockSize);
                rig.processWithReference (c.blockSize);

                // Only the main channels are compared; the sidechain channels are input only.
                for (int channel = 0; channel < rig.numMainChannels(); ++channel)
                    ASSERT_EQ (std::memcmp (rig.main (channel), rig.expected.getReadPointer (channel),
                                            sizeof (float) * (size_t) c.blockSize),
                               0)
                        << "block " << block << ", channel " << channel;
            }
        }
}

// The chain runs with subnormals flushed: a subnormal sample in, on the main bus or the sidechain, gives
// what the literal chain gives, and the Detector's sums take such magnitudes as zero.
TEST (ChainExactness, SubnormalInputGivesTheLiteralChainsOutput)
{
    struct Case
    {
        const char* name;
        std::function<void (QuarnAudioProcessor&)> set;
    };

    const Case cases[] = {
        { "defaults", [] (QuarnAudioProcessor&) {} },
        { "hard clip at 50 dB, no bitcrusher",
          [] (QuarnAudioProcessor& p)
          {
              *p.distortionParameters.power = true;
              *p.distortionParameters.type = 1;
              *p.distortionParameters.gain = 50.0f;
              *p.bitcrusherParameters.power = false;
          } },
        { "half dry, panned, +12 dB",
          [] (QuarnAudioProcessor& p)
          {
              *p.bitcrusherParameters.power = false;
              *p.mixerParameters.mix = 0.5f;
              *p.mixerParameters.pan = 0.4f;
              *p.mixerParameters.level = 12.0f;
          } },
        { "noise on, every section on",
          [] (QuarnAudioProcessor& p)
          {
              *p.noiseTextureParameters.power = true;
              *p.detectorParameters.threshold = -96.0f;
              *p.detectorParameters.movingAverage = 8;
              *p.distortionParameters.power = true;
              *p.distortionParameters.type = 2;
              *p.distortionParameters.gain = 40.0f;
          } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        ProcessorRig rig (48000.0, 64);
        ProcessorInspector inspector (rig.processor);
        c.set (rig.processor);
        rig.prepare();
        juce::Random random (3);

        for (int block = 0; block < 40; ++block)
        {
            // Subnormals of every size and sign on all four channels.
            for (int channel = 0; channel < rig.buffer.getNumChannels(); ++channel)
            {
                for (int i = 0; i < 64; ++i)
                {
                    // The mantissa runs from 1 to 0x7FFFFF, so mantissa × 2^-149 ranges from
                    // 2^-149 to just below 2^-126, the smallest normal float. Every sample is
                    // therefore subnormal and none is zero.
                    const auto mantissa = 1 + random.nextInt (0x7FFFFF);
                    rig.buffer.setSample (channel, i,
                                          (random.nextBool() ? 1.0f : -1.0f) *
                                              std::ldexp (static_cast<float> (mantissa), -149));
                }
            }

            rig.processWithReference (64);

            for (int channel = 0; channel < rig.numMainChannels(); ++channel)
                ASSERT_EQ (std::memcmp (rig.main (channel), rig.expected.getReadPointer (channel), sizeof (float) * 64),
                           0)
                    << "block " << block << ", channel " << channel;

            // For each sidechain channel, the Detector's sum must stay exactly 0 after every
            // block, because it treats subnormal magnitudes as zero.
            for (int channel = 0; channel < rig.numSidechainChannels(); ++channel)
                ASSERT_EQ (inspector.sum (channel), 0.0f) << "block " << block << ", channel " << channel;
        }
    }
}
