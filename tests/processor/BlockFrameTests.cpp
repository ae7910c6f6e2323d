/*
 * Tests the processor's per-block framing directly, with no host involved: pass-through, output
 * level, dry/wet mix, pan, mono buses, and block lengths from zero to beyond the prepared size.
 * Each test builds a Frame, which switches the bitcrusher off and prepares at 48 kHz with
 * 256-sample blocks. With the other sections left at their defaults, any change in the signal must
 * then come from the settings under test. Frame::process works on a copy, so the input buffer
 * stays intact for comparison.
 */
#include <gtest/gtest.h>

#include "AssertionRecorder.h"
#include "QuarnAudioProcessor.h"

namespace
{
    constexpr double sampleRate = 48000.0;
    constexpr int blockSize = 256;

    // Main channels first, then the sidechain: the processor's own channel order.
    juce::AudioBuffer<float> makeSignal (int numChannels, int numSamples, juce::uint32 seed = 1)
    {
        juce::AudioBuffer<float> buffer (numChannels, numSamples);
        // The seed defaults to 1, so two makeSignal calls with the same size give identical
        // buffers. Samples lie in [-0.8, 0.8).
        juce::Random random (seed);

        for (int channel = 0; channel < numChannels; ++channel)
            for (int i = 0; i < numSamples; ++i)
                buffer.setSample (channel, i, random.nextFloat() * 1.6f - 0.8f);

        return buffer;
    }

    struct Frame
    {
        Frame()
        {
            *processor.bitcrusherParameters.power = false;
            processor.prepareToPlay (sampleRate, blockSize);
        }

        juce::AudioBuffer<float> process (const juce::AudioBuffer<float>& input)
        {
            // The copy keeps the caller's input intact for comparison.
            auto buffer = input;
            processor.processBlock (buffer, midi);
            return buffer;
        }

        QuarnAudioProcessor processor;
        juce::MidiBuffer midi;
    };
}

TEST (BlockFrame, PassesTheInputThroughWithEverySectionOff)
{
    Frame frame;
    const auto input = makeSignal (4, blockSize);
    const auto output = frame.process (input);

    for (int channel = 0; channel < 4; ++channel)
        for (int i = 0; i < blockSize; ++i)
            ASSERT_EQ (output.getSample (channel, i), input.getSample (channel, i)) << channel << ", " << i;
}

TEST (BlockFrame, ScalesByTheOutputLevel)
{
    struct Case
    {
        float levelDb;
        float gain;
    };
    // Expected gains are 10^(dB/20): 12 dB gives about 3.981 and -6 dB about 0.501. -100 dB is
    // expected to give exact silence. Because the check uses ASSERT_EQ, the processor's gain must
    // round to the same float as std::pow here.
    const Case cases[] = { { 0.0f, 1.0f },
                           { 12.0f, std::pow (10.0f, 12.0f * 0.05f) },
                           { -6.0f, std::pow (10.0f, -6.0f * 0.05f) },
                           { -100.0f, 0.0f } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.levelDb);
        Frame frame;
        *frame.processor.mixerParameters.level = c.levelDb;

        const auto input = makeSignal (4, blockSize);
        const auto output = frame.process (input);

        for (int channel = 0; channel < 2; ++channel)
            for (int i = 0; i < blockSize; ++i)
                ASSERT_EQ (output.getSample (channel, i), input.getSample (channel, i) * c.gain);
    }
}

TEST (BlockFrame, MixZeroGivesTheDryInputWhateverTheSectionsDo)
{
    Frame frame;
    auto& p = frame.processor;
    *p.mixerParameters.mix = 0.0f;
    *p.mixerParameters.pan = 1.0f;
    *p.bitcrusherParameters.power = true;
    *p.bitcrusherParameters.resolution = 2;
    *p.distortionParameters.power = true;
    *p.distortionParameters.gain = 30.0f;
    *p.mixerParameters.level = -6.0f;

    // The dry/wet mixer and the panner glide to their new settings over their first blocks.
    const auto input = makeSignal (4, blockSize);
    // Twenty blocks of 256 samples is 5120 samples, about 107 ms at 48 kHz. The block processed
    // after that is compared exactly.
    for (int settle = 0; settle < 20; ++settle)
        frame.process (input);

    const auto output = frame.process (input);
    // With mix at 0, the distortion, bitcrusher and pan settings drop out of the output. Only the
    // -6 dB output level remains.
    const auto gain = juce::Decibels::decibelsToGain (-6.0f);

    for (int channel = 0; channel < 2; ++channel)
        for (int i = 0; i < blockSize; ++i)
            ASSERT_EQ (output.getSample (channel, i), input.getSample (channel, i) * gain);
}

TEST (BlockFrame, HardPanMovesEverythingToOneSide)
{
    for (auto pan : { -1.0f, 1.0f })
    {
        SCOPED_TRACE (pan);
        Frame frame;
        *frame.processor.mixerParameters.pan = pan;

        const auto input = makeSignal (4, blockSize);
        for (int settle = 0; settle < 20; ++settle)
            frame.process (input);

        const auto output = frame.process (input);
        // Pan -1 keeps channel 0 and pan +1 keeps channel 1. The kept side is doubled and the
        // other side is silenced.
        const int loud = pan < 0.0f ? 0 : 1;

        for (int i = 0; i < blockSize; ++i)
        {
            ASSERT_EQ (output.getSample (loud, i), input.getSample (loud, i) * 2.0f);
            ASSERT_EQ (output.getSample (1 - loud, i), 0.0f);
        }
    }
}

TEST (BlockFrame, MonoBusIsNeverPanned)
{
    QuarnAudioProcessor processor;
    juce::AudioProcessor::BusesLayout mono;
    mono.inputBuses.add (juce::AudioChannelSet::mono());
    mono.inputBuses.add (juce::AudioChannelSet::disabled());
    mono.outputBuses.add (juce::AudioChannelSet::mono());
    // Main input and output are mono with the sidechain disabled, a layout HostTests also shows as
    // accepted.
    ASSERT_TRUE (processor.setBusesLayout (mono));

    *processor.bitcrusherParameters.power = false;
    *processor.mixerParameters.pan = 1.0f;
    processor.prepareToPlay (sampleRate, blockSize);

    const auto input = makeSignal (1, blockSize);
    auto output = input;
    juce::MidiBuffer midi;
    processor.processBlock (output, midi);

    // Pan at full right must leave the single channel exactly as it came in.
    for (int i = 0; i < blockSize; ++i)
        ASSERT_EQ (output.getSample (0, i), input.getSample (0, i));
}

TEST (BlockFrame, TakesEveryBlockLengthUpToAndBeyondThePreparedSize)
{
    // Records JUCE assertions across every length. Any assertion at all, including one raised by
    // an oversize block, fails the check at the end.
    AssertionRecorder assertions;
    Frame frame;

    // An oversize block (outside the host contract) is processed in prepared-size pieces.
    for (auto length : { 0, 1, blockSize - 1, blockSize, blockSize + 1, 3 * blockSize + 17 })
    {
        // The lengths are 0, 1, 255, 256, 257 and 785. The last one is three full 256-sample
        // pieces plus one of 17.
        SCOPED_TRACE (length);
        const auto input = makeSignal (4, length);
        const auto output = frame.process (input);

        for (int channel = 0; channel < 4; ++channel)
            for (int i = 0; i < length; ++i)
                ASSERT_EQ (output.getSample (channel, i), input.getSample (channel, i));
    }

    EXPECT_EQ (assertions.locations().joinIntoString (", "), "");
}

// Pieces taken from the wrong place, twice or not at all show only where processing changes the signal:
// with the level, pan, mix, distortion and a hold that does not divide the prepared size, an oversize
// block must give what the same input gives in blocks of the prepared size, sample for sample.
TEST (BlockFrame, AnOversizeBlockGivesWhatBlocksOfThePreparedSizeGive)
{
    const auto changeTheSignal = [] (QuarnAudioProcessor& p)
    {
        *p.mixerParameters.level = -4.5f;
        *p.mixerParameters.pan = 0.35f;
        *p.mixerParameters.mix = 0.8f;
        *p.distortionParameters.power = true;
        *p.distortionParameters.type = 2;
        *p.distortionParameters.gain = 9.0f;
        *p.bitcrusherParameters.power = true;
        *p.bitcrusherParameters.resolution = 7;
        *p.bitcrusherParameters.downsampling = 3;
    };

    for (auto length : { blockSize + 1, 2 * blockSize, 3 * blockSize + 17 })
    {
        SCOPED_TRACE (length);
        // Two processors get identical settings: one receives the whole block, the other the same
        // input in prepared-size pieces. Downsampling 3 does not divide 256, so a piece boundary
        // falls inside a hold.
        Frame whole, inPieces;
        changeTheSignal (whole.processor);
        changeTheSignal (inPieces.processor);

        const auto input = makeSignal (4, length, 7);
        const auto output = whole.process (input);

        auto expected = input;

        // For 785 samples the pieces start at 0, 256, 512 and 768, and the last is 17 samples
        // long. State carries over from piece to piece because the same processor handles all of
        // them.
        for (int start = 0; start < length; start += blockSize)
        {
            // This buffer refers to the samples of expected from start onward, so processBlock
            // writes each piece's output back into expected in place.
            juce::AudioBuffer<float> piece (expected.getArrayOfWritePointers(), 4, start,
                                            juce::jmin (blockSize, length - start));
            inPieces.processor.processBlock (piece, inPieces.midi);
        }

        for (int channel = 0; channel < 4; ++channel)
            for (int i = 0; i < length; ++i)
                ASSERT_EQ (output.getSample (channel, i), expected.getSample (channel, i)) << channel << ", " << i;
    }
}
