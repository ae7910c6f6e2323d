#include <gtest/gtest.h>

#include "ProcessorRig.h"

// In the manner of plug-in validators: every parameter at random values every 32 samples (or every
// block, where blocks are longer), random loud and quiet input, at the usual host rates, block sizes
// and layouts. Every output sample must be finite and normal (or zero), and so must the Detector.
TEST (ValidatorSweep, RandomAutomationGivesFiniteNormalOutput)
{
    using Set = juce::AudioChannelSet;
    struct Layout
    {
        const char* name;
        Set main;
        Set sidechain;
    };

    const Layout layouts[] = {
        { "stereo", Set::stereo(), Set::stereo() },
        { "mono", Set::mono(), Set::mono() },
        { "sidechain disabled", Set::stereo(), Set::disabled() },
    };

    juce::Random random (2024);

    for (auto sampleRate : { 22050.0, 44100.0, 48000.0, 96000.0, 192000.0 })
    {
        for (auto blockSize : { 1, 250, 512 })
        {
            for (const auto& layout : layouts)
            {
                SCOPED_TRACE (juce::String (sampleRate) + " Hz, blocks of " + juce::String (blockSize) + ", " +
                              layout.name);
                ProcessorRig rig (sampleRate, blockSize, layout.main, layout.sidechain);
                ProcessorInspector inspector (rig.processor);
                ASSERT_TRUE (rig.layoutAccepted);

                const auto blocksPerChange = juce::jmax (1, 32 / blockSize);
                const auto numBlocks = static_cast<int> (sampleRate / 2) / blockSize;

                for (int block = 0; block < numBlocks; ++block)
                {
                    if (block % blocksPerChange == 0)
                        rig.randomiseParameters (random);

                    rig.fillRandom (random, blockSize);
                    rig.process (blockSize);

                    for (int channel = 0; channel < rig.numMainChannels(); ++channel)
                    {
                        for (int i = 0; i < blockSize; ++i)
                        {
                            const auto kind = std::fpclassify (rig.main (channel)[i]);
                            ASSERT_TRUE (kind == FP_NORMAL || kind == FP_ZERO)
                                << "block " << block << ", channel " << channel << ", sample " << i << ": "
                                << rig.main (channel)[i];
                        }
                    }

                    for (int channel = 0; channel < 2; ++channel)
                        ASSERT_TRUE (std::isfinite (inspector.sum (channel)) &&
                                     std::isfinite (inspector.average (channel)));
                }
            }
        }
    }
}
