/*
 * Checks that the processor keeps working while its state is restored alongside audio processing.
 * One helper writes state blocks with random attributes through the framework's binary XML
 * wrapper, and another makes up to 63 random bytes. The test's own thread acts as the message
 * thread: it saves, restores a random, saved or garbage block, and moves one parameter. A second
 * thread fills and processes blocks at the same time. Shared atomics stop that thread and report
 * back its block count and whether all its output was finite.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "AssertionRecorder.h"
#include "ParameterValues.h"

namespace
{
    // A state text with random attributes: values in and out of range, and numbers that cannot be
    // converted.
    juce::MemoryBlock randomState (juce::Random& random)
    {
        static const char* const oddValues[] = { "nan", "inf", "-inf", "1e300", "-3e9", "abc", "" };
        juce::XmlElement xml ("quarnParameters");

        // Attributes are named by index 0 to 15, and each is left out with chance 1/4, so a block
        // often sets only some values.
        for (int id = 0; id < 16; ++id)
        {
            if (random.nextInt (4) == 0)
                continue;

            // One value in five is an odd string. The rest are -7500 to 22500 divided by 1 to
            // 1000: for example, nextDouble 0.75 with divisor 1 gives 15000.
            const auto value =
                random.nextInt (5) == 0
                    ? juce::String (oddValues[random.nextInt (juce::numElementsInArray (oddValues))])
                    : juce::String ((random.nextDouble() - 0.25) * 30000.0 / (1 + random.nextInt (1000)));
            xml.setAttribute (juce::String (id), value);
        }

        juce::MemoryBlock block;
        juce::AudioProcessor::copyXmlToBinary (xml, block);
        return block;
    }

    juce::MemoryBlock randomBytes (juce::Random& random)
    {
        // Sizes run from 0 to 63 bytes, so empty blocks come up too.
        juce::MemoryBlock block (static_cast<size_t> (random.nextInt (64)));

        for (size_t i = 0; i < block.getSize(); ++i)
            block[i] = static_cast<char> (random.nextInt (256));

        return block;
    }
}

// One thread processes blocks while this one saves and restores states and moves parameters, as
// a host's audio and message threads do: every output sample must stay finite and every value in
// range.
TEST (StateStress, RestoresWhileProcessing)
{
    constexpr int blockSize = 256;
    constexpr int restores = 3000;

    AssertionRecorder assertions;
    QuarnAudioProcessor processor;
    processor.setRateAndBufferSizeDetails (48000.0, blockSize); // as a host does before preparing
    processor.prepareToPlay (48000.0, blockSize);

    std::atomic<bool> stop { false };
    std::atomic<int> blocks { 0 };
    std::atomic<bool> allFinite { true };

    std::thread audio (
        [&]
        {
            juce::AudioBuffer<float> buffer (4, blockSize);
            juce::MidiBuffer midi;
            juce::Random random (1);

            while (! stop)
            {
                for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
                    for (int i = 0; i < blockSize; ++i)
                        buffer.setSample (channel, i, random.nextFloat() * 2.0f - 1.0f);

                processor.processBlock (buffer, midi);

                for (int channel = 0; channel < processor.getTotalNumOutputChannels(); ++channel)
                    for (int i = 0; i < blockSize; ++i)
                        if (! std::isfinite (buffer.getSample (channel, i)))
                            allFinite = false;

                ++blocks;
            }
        });

    // Restores wait for the first processed block, so they overlap processing that is already
    // running.
    while (blocks == 0)
        std::this_thread::yield();

    juce::Random random (2);
    auto& parameters = processor.getParameters();

    for (int i = 0; i < restores; ++i)
    {
        juce::MemoryBlock saved;
        processor.getStateInformation (saved);

        // Half the restores take a random state, a quarter take the block just saved, and a
        // quarter take random bytes.
        const auto block = random.nextBool() ? randomState (random) : random.nextBool() ? saved : randomBytes (random);
        processor.setStateInformation (block.getData(), static_cast<int> (block.getSize()));
        parameters[random.nextInt (parameters.size())]->setValueNotifyingHost (random.nextFloat());
    }

    stop = true;
    audio.join();

    // More than one block shows the audio thread kept running through the restores.
    EXPECT_GT (blocks.load(), 1);
    EXPECT_TRUE (allFinite);
    EXPECT_TRUE (ParameterValues::finiteAndInRange (processor));
    EXPECT_EQ (assertions.unexpected().joinIntoString (", "), "");
}
