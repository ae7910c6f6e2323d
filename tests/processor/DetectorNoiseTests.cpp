/*
 * Checks the detector and the noise texture of QuarnAudioProcessor through ProcessorRig, which
 * fills main and sidechain channels, runs blocks and, when asked, computes a reference output in
 * rig.expected. Detector cases drive sidechain channel 0 and compare main output 0 with output 1
 * to read the envelope and the gate, while ProcessorInspector exposes the moving-average ring's
 * length, write index and sum. Noise cases check that noise appears only where the gate is open,
 * matches the reference after each preparation and differs between instances. Each case builds a
 * fresh rig and sets parameters before it processes.
 */
#include <gtest/gtest.h>

#include "ProcessorRig.h"

#include <functional>
#include <numeric>

namespace
{
    // Small multiples of 1/8: every sum and every mean over a power-of-two window is exact.
    float sidechainLevel (int frame)
    {
        // Cycles through the eight levels 1/8 to 8/8 with period 8: frame 0 gives 1/8, frame 1
        // gives 6/8, frame 2 gives 3/8 and frame 3 gives 8/8.
        return static_cast<float> ((frame * 5) % 8 + 1) / 8.0f;
    }
}

// A model replays the same frames: during warm-up the expected envelope is the frame's own
// magnitude, and once a window's worth of frames has arrived since the last reset it is the mean
// of the previous window magnitudes, not counting the current frame.
TEST (Detector, EnvelopeFollowsTheMagnitudeThenTheMovingAverage)
{
    // The window set before a block: the block still runs with the old one, the check at its end resets.
    struct Block
    {
        int frames;
        int window;
    };
    struct Case
    {
        const char* name;
        int window;
        // The blocks run in order on one rig, so the ring's state carries from one block into the
        // next.
        std::vector<Block> blocks;
    };

    // The third case feeds 1124 frames into a 1024 ring, so the write index wraps and ends at 100.
    // The fourth sets window 2 before its second block, so that block still averages over 4, and
    // the third block restarts the warm-up.
    const Case cases[] = {
        { "window 1 follows every frame", 1, { { 64, 1 } } },
        { "window 4: warm-up, then the mean of the last 4", 4, { { 64, 4 } } },
        { "window 1024 uses the whole ring and wraps", 1024, { { 512, 1024 }, { 512, 1024 }, { 100, 1024 } } },
        { "a new window restarts the warm-up after the block", 4, { { 12, 4 }, { 12, 2 }, { 12, 2 } } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        ProcessorRig rig;
        ProcessorInspector inspector (rig.processor);
        // The lowest threshold lets every magnitude of at least 1/8 through, so the gate stays
        // open and output 0 varies only with the envelope.
        rig.isolateNoise (-96.0f, 1.0f, c.window);

        // Sidechain 1 stays at 1.0, so output 1 is the noise itself and output 0 is the envelope times it.
        std::vector<float> sinceReset;
        // The window the model treats as in force; it lags the parameter by one block.
        auto window = c.window;
        // Absolute frame count, so sidechainLevel continues across blocks instead of restarting at
        // each one.
        auto frame = 0;

        for (const auto& block : c.blocks)
        {
            *rig.processor.detectorParameters.movingAverage = block.window;

            for (int i = 0; i < block.frames; ++i)
            {
                rig.main (0)[i] = rig.main (1)[i] = 0.0f;
                // Every third frame is negated, so the envelope has to follow the magnitude rather
                // than the signed value.
                rig.sidechain (0)[i] = (frame + i) % 3 == 0 ? -sidechainLevel (frame + i) : sidechainLevel (frame + i);
                rig.sidechain (1)[i] = 1.0f;
            }

            rig.process (block.frames);

            for (int i = 0; i < block.frames; ++i)
            {
                // k counts the frames since the reset that came before this one; it selects
                // between warm-up and the mean.
                const auto k = static_cast<int> (sinceReset.size());
                auto expected = sidechainLevel (frame + i);

                // With window 4, frames 0 to 3 expect their own level, and frame 4 expects (1/8 +
                // 6/8 + 3/8 + 8/8) / 4 = 18/32. Window 1 always takes the frame's own level.
                if (window > 1 && k >= window)
                    expected = std::accumulate (sinceReset.end() - window, sinceReset.end(), 0.0f) /
                               static_cast<float> (window);

                sinceReset.push_back (sidechainLevel (frame + i));
                // A zero noise sample would make the next check pass for any envelope.
                ASSERT_NE (rig.main (1)[i], 0.0f);
                // Uses ASSERT_EQ, not a tolerance: the mean and the product must match the
                // processor to the last bit.
                ASSERT_EQ (rig.main (0)[i], expected * rig.main (1)[i]) << "frame " << frame + i;
            }

            frame += block.frames;

            // Mirrors the processor's check at the end of a block: a changed window clears the
            // history, so the next block starts warming up again.
            if (block.window != window)
            {
                window = block.window;
                sinceReset.clear();
            }
        }

        // The ring ends at the length that was set before the last block.
        EXPECT_EQ (inspector.windowLength(), window);
        // After n frames since the reset, the write index lies in 1..window. For the wrapping
        // case, n = 1124 gives 1123 % 1024 + 1 = 100; for the last case, n = 12 with window 2
        // gives 2.
        EXPECT_EQ (inspector.writeIndex(), (static_cast<int> (sinceReset.size()) - 1) % window + 1);
    }
}

// Window 1 makes each frame's gate depend on that frame alone: a closed gate leaves output 0 at
// exactly zero, and an open one copies output 1.
TEST (Detector, GateOpensOnlyAboveTheThreshold)
{
    // The smallest float above 1, which shows that the comparison is strict at 0 dB.
    const auto justAboveOne = std::nextafter (1.0f, 2.0f);

    struct Case
    {
        const char* name;
        float thresholdDb;
        std::vector<float> sidechain;
        std::vector<bool> open;
    };

    // At 0 dB the threshold is 1, so magnitude 1 stays closed and only values strictly above it
    // open, whatever their sign. At -20 dB the threshold is 0.1, so 0.099 and -0.09 stay closed.
    // Silence, -0.0 included, is not above even the lowest threshold.
    const Case cases[] = {
        { "0 dB: exactly 1 stays closed",
          0.0f,
          { 1.0f, justAboveOne, -1.0f, -1.5f, 0.999f, 0.0f, -justAboveOne },
          { false, true, false, true, false, false, true } },
        { "a silent sidechain at the lowest threshold",
          -96.0f,
          { 0.0f, 0.0f, -0.0f, 0.0f },
          { false, false, false, false } },
        { "-20 dB", -20.0f, { 0.099f, 0.101f, -0.09f, -0.2f }, { false, true, false, true } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        ProcessorRig rig;
        rig.isolateNoise (c.thresholdDb, 0.0f, 1);
        const auto numFrames = static_cast<int> (c.sidechain.size());

        for (int i = 0; i < numFrames; ++i)
        {
            rig.main (0)[i] = rig.main (1)[i] = 0.0f;
            rig.sidechain (0)[i] = c.sidechain[(size_t) i];
            rig.sidechain (1)[i] = 2.0f; // sensitivity 0: output 1 is the noise at envelope 1
        }

        rig.process (numFrames);

        // Expects the noise sample from output 1 when the gate is open, and exactly 0 when it is
        // closed.
        for (int i = 0; i < numFrames; ++i)
            EXPECT_EQ (rig.main (0)[i], c.open[(size_t) i] ? rig.main (1)[i] : 0.0f) << "frame " << i;
    }
}

// The gate compares each magnitude, widened to double, with the threshold's power in double: the
// float just below the power stays closed, the float just above opens, at every threshold.
TEST (Detector, GateDecidesExactlyAtAnyThreshold)
{
    // Values such as -72.3 and -6.0206 put the threshold between two floats.
    for (auto decibels : { -96.0f, -72.3f, -40.0f, -20.0f, -6.0206f, -0.5f, 0.0f })
    {
        ProcessorRig rig;
        rig.isolateNoise (decibels, 0.0f, 1);
        // Read back from the parameter, so the reference uses the value the parameter actually
        // holds after any rounding to its range.
        const auto stored = rig.processor.detectorParameters.threshold->get();
        // The decibel product is formed in float, as stored * 0.05f, and only then raised to a
        // power in double.
        const auto threshold = std::pow (10.0, static_cast<double> (stored * 0.05f));
        SCOPED_TRACE (juce::String (stored, 6) + " dB");

        // The float nearest the double threshold may lie on either side of it; the five magnitudes
        // straddle it with two neighbours on each side.
        const auto nearest = static_cast<float> (threshold);
        const float magnitudes[] = { std::nextafter (std::nextafter (nearest, 0.0f), 0.0f),
                                     std::nextafter (nearest, 0.0f), nearest, std::nextafter (nearest, 2.0f),
                                     std::nextafter (std::nextafter (nearest, 2.0f), 2.0f) };
        const auto numFrames = static_cast<int> (std::size (magnitudes));

        for (int i = 0; i < numFrames; ++i)
        {
            rig.main (0)[i] = rig.main (1)[i] = 0.0f;
            rig.sidechain (0)[i] = magnitudes[i];
            rig.sidechain (1)[i] = 2.0f; // sensitivity 0: output 1 is the noise at envelope 1
        }

        rig.process (numFrames);

        for (int i = 0; i < numFrames; ++i)
        {
            // Decides openness in double, so the check holds whichever side nearest fell on.
            const auto open = static_cast<double> (magnitudes[i]) > threshold;
            EXPECT_EQ (rig.main (0)[i], open ? rig.main (1)[i] : 0.0f) << "magnitude " << magnitudes[i];
        }
    }
}

TEST (Detector, SidechainChannelFeedsOnlyItsOwnChannel)
{
    using Set = juce::AudioChannelSet;

    struct Case
    {
        const char* name;
        Set main, sidechain;
        float levels[2];
        bool noisy[2]; // by main channel
    };

    // A mono main bus hears the left sidechain channel only: what the right one gates goes to a working
    // channel that is never copied back.
    const Case cases[] = {
        { "left loud", Set::stereo(), Set::stereo(), { 0.5f, 0.0f }, { true, false } },
        { "right loud", Set::stereo(), Set::stereo(), { 0.0f, 0.5f }, { false, true } },
        { "mono sidechain", Set::stereo(), Set::mono(), { 0.5f, 0.0f }, { true, false } },
        { "sidechain disabled", Set::stereo(), Set::disabled(), { 0.0f, 0.0f }, { false, false } },
        { "mono main, left loud", Set::mono(), Set::stereo(), { 0.5f, 0.0f }, { true } },
        { "mono main, right loud", Set::mono(), Set::stereo(), { 0.0f, 0.5f }, { false } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // Builds the rig at 48 kHz with 512-sample blocks and the case's main and sidechain
        // layouts.
        ProcessorRig rig (48000.0, 512, c.main, c.sidechain);
        // If the processor refused the layout, the rest of the case would test nothing.
        ASSERT_TRUE (rig.layoutAccepted);
        ASSERT_EQ (rig.numSidechainChannels(), c.sidechain.size());
        // A level of 0.5 is far above the -40 dB threshold of 0.01, so a sidechain channel fed 0.5
        // opens the gate and one fed 0 keeps it closed.
        rig.isolateNoise (-40.0f, 0.5f, 16);

        // A disabled sidechain has no channels, so nothing is filled here and no main channel may
        // carry noise.
        for (int channel = 0; channel < rig.numSidechainChannels(); ++channel)
            std::fill (rig.sidechain (channel), rig.sidechain (channel) + 256, c.levels[channel]);

        rig.process (256);

        // Any nonzero sample among the 256 counts as noise on that main channel.
        for (int channel = 0; channel < rig.numMainChannels(); ++channel)
            EXPECT_EQ (rig.buffer.getMagnitude (channel, 0, 256) > 0.0f, c.noisy[channel]) << "channel " << channel;
    }
}

// Noise power is on for the first block and off for the second. The second block's output must be
// silent while the detector's ring keeps taking sidechain levels.
TEST (Detector, NoiseSwitchedOffAddsNothingWhileTheRingRunsOn)
{
    ProcessorRig rig;
    ProcessorInspector inspector (rig.processor);
    rig.isolateNoise (-96.0f, 1.0f, 8);

    for (int block = 0; block < 2; ++block)
    {
        *rig.processor.noiseTextureParameters.power = block == 0;

        for (int i = 0; i < 32; ++i)
        {
            rig.main (0)[i] = rig.main (1)[i] = 0.0f;
            // 32 frames fill the 8-slot ring several times, so its sum settles at 8 times the
            // constant level: 2 in the first block and 4 in the second.
            rig.sidechain (0)[i] = rig.sidechain (1)[i] = block == 0 ? 0.25f : 0.5f;
        }

        rig.process (32);
        // The main channels are silent, so any output can only come from the noise.
        EXPECT_EQ (rig.buffer.getMagnitude (0, 0, 32) > 0.0f, block == 0);
        EXPECT_EQ (inspector.sum (0), 8 * rig.sidechain (0)[0]);
    }
}

// Every case compares each sample with rig.expected from processWithReference. It then checks a
// property of the case, or, when there is none, that a sample differs from the dry input exactly
// when its sidechain is above the threshold.
TEST (NoiseTexture, ReachesTheOutputOnlyThroughTheWetPath)
{
    struct Case
    {
        const char* name;
        // Applied after the common noise settings, so a case can override them.
        std::function<void (QuarnAudioProcessor&)> set;
        // A property of one input and output pair. Null selects the gate check instead, which
        // applies from the first block on.
        std::function<bool (float, float)> holds;
    };

    // Mix 0 keeps the dry signal. The hard clip at 50 dB bounds every output to ±1. Two bits with
    // downsampling 4 put every output on a grid of 0.5, so out·2 is an integer.
    const Case cases[] = {
        { "all other sections off: noise only where the gate is open",
          [] (QuarnAudioProcessor& p) { *p.bitcrusherParameters.power = false; }, nullptr },
        { "mix 0: the dry input only", [] (QuarnAudioProcessor& p) { *p.mixerParameters.mix = 0.0f; },
          [] (float in, float out) { return out == in; } },
        { "hard clip at 50 dB after the noise",
          [] (QuarnAudioProcessor& p)
          {
              *p.distortionParameters.power = true;
              *p.distortionParameters.type = 1;
              *p.distortionParameters.gain = 50.0f;
          },
          [] (float, float out) { return std::abs (out) <= 1.0f; } },
        { "2 bits after the noise",
          [] (QuarnAudioProcessor& p)
          {
              *p.bitcrusherParameters.resolution = 2;
              *p.bitcrusherParameters.downsampling = 4;
          },
          [] (float, float out) { return out * 2.0f == std::round (out * 2.0f); } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        ProcessorRig rig;
        auto& p = rig.processor;
        *p.noiseTextureParameters.power = true;
        *p.noiseTextureParameters.filterType = 1;
        *p.noiseTextureParameters.cutoff = 2000.0f;
        *p.detectorParameters.threshold = -12.0f;
        c.set (p);

        // -12 dB is about 0.2512 as a linear level, computed in double as in the gate tests;
        // sidechains drawn from [0, 0.5) fall on both sides of it.
        const auto threshold = std::pow (10.0, static_cast<double> (-12.0f * 0.05f));
        constexpr int settledBlock = 5; // the mixer's 50 ms smoothing has run out by then
        // A fixed seed, so every run sees the same signal.
        juce::Random signal (11);
        juce::AudioBuffer<float> input (2, 512);

        for (int block = 0; block < 8; ++block)
        {
            for (int i = 0; i < 512; ++i)
            {
                for (int channel = 0; channel < 2; ++channel)
                {
                    // The input lies in [-0.5, 0.5) and is kept in input, because processing
                    // overwrites the main channels.
                    input.setSample (channel, i, signal.nextFloat() - 0.5f);
                    rig.main (channel)[i] = input.getSample (channel, i);
                    rig.sidechain (channel)[i] = signal.nextFloat() * 0.5f;
                }
            }

            rig.processWithReference (512);

            for (int channel = 0; channel < 2; ++channel)
            {
                for (int i = 0; i < 512; ++i)
                {
                    const auto in = input.getSample (channel, i);
                    const auto out = rig.main (channel)[i];
                    // The output must match the reference exactly at every sample of every block.
                    ASSERT_EQ (out, rig.expected.getSample (channel, i)) << "block " << block << ", sample " << i;

                    if (c.holds == nullptr)
                    {
                        // The sidechain is widened to double so that it is compared the way the
                        // gate compares.
                        ASSERT_EQ (out != in, static_cast<double> (rig.sidechain (channel)[i]) > threshold)
                            << "sample " << i;
                    }
                    else if (block >= settledBlock)
                    {
                        // Properties are checked only from settledBlock on, when the smoothing no
                        // longer moves the mix.
                        ASSERT_TRUE (c.holds (in, out)) << in << " -> " << out;
                    }
                }
            }
        }
    }
}

// A host may prepare the same instance again at another rate while the noise's settings stay: the
// filter is designed anew for the new rate, as the literal chain designs it at every sample.
TEST (NoiseTexture, FilterFollowsTheSampleRateOfEachPreparation)
{
    struct Case
    {
        const char* name;
        int filterType;
        float cutoff;
        std::vector<double> sampleRates;
    };

    const Case cases[] = {
        { "LP 5 kHz, 44.1 kHz then 96 kHz", 0, 5000.0f, { 44100.0, 96000.0 } },
        { "HP 300 Hz, 96 kHz then 48 kHz then 22.05 kHz", 1, 300.0f, { 96000.0, 48000.0, 22050.0 } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // The rig is built at the first rate, and the loop still re-prepares at that rate before
        // the first block.
        ProcessorRig rig (c.sampleRates.front());
        // The lowest threshold with a sidechain of 1 keeps the gate open, so output 0 is the
        // filtered noise alone.
        rig.isolateNoise (-96.0f, 0.0f, 1);
        *rig.processor.noiseTextureParameters.filterType = c.filterType;
        *rig.processor.noiseTextureParameters.cutoff = c.cutoff;

        for (auto sampleRate : c.sampleRates)
        {
            // The rate reaches the processor before prepare, while the filter type and cutoff stay
            // as set.
            rig.processor.setRateAndBufferSizeDetails (sampleRate, 512);
            rig.prepare();

            for (int block = 0; block < 4; ++block)
            {
                for (int channel = 0; channel < 2; ++channel)
                {
                    std::fill (rig.main (channel), rig.main (channel) + 512, 0.0f);
                    std::fill (rig.sidechain (channel), rig.sidechain (channel) + 512, 1.0f);
                }

                // Each of the four blocks per rate is checked against the reference, which designs
                // its filter for the current rate.
                rig.processWithReference (512);

                for (int i = 0; i < 512; ++i)
                    ASSERT_EQ (rig.main (0)[i], rig.expected.getSample (0, i))
                        << sampleRate << " Hz, block " << block << ", sample " << i;
            }
        }
    }
}

// Every instance draws its own noise: two in one project do not add the same noise twice.
TEST (NoiseTexture, TwoInstancesMakeDifferentNoise)
{
    // Both processors are default constructed in one array; the test gives neither of them a seed.
    std::array<juce::AudioBuffer<float>, 2> outputs;
    std::array<QuarnAudioProcessor, 2> processors;
    juce::MidiBuffer midi;

    for (size_t n = 0; n < processors.size(); ++n)
    {
        auto& p = processors[n];
        *p.noiseTextureParameters.power = true;
        *p.bitcrusherParameters.power = false;
        *p.detectorParameters.threshold = -96.0f;
        p.setRateAndBufferSizeDetails (48000.0, 256);
        p.prepareToPlay (48000.0, 256);

        // Silent main channels, a loud sidechain: the output is the noise itself.
        auto& buffer = outputs[n];
        // The buffer holds every input channel, main bus first and sidechain after, so the
        // channels from getMainBusNumInputChannels on are the sidechain.
        buffer.setSize (p.getTotalNumInputChannels(), 256);
        buffer.clear();

        for (int channel = p.getMainBusNumInputChannels(); channel < buffer.getNumChannels(); ++channel)
            juce::FloatVectorOperations::fill (buffer.getWritePointer (channel), 1.0f, 256);

        p.processBlock (buffer, midi);
        // Each instance must produce some noise; otherwise two equally silent outputs would pass
        // the comparison below.
        EXPECT_GT (buffer.getMagnitude (0, 0, 256), 0.0f);
    }

    int samePlaces = 0;

    for (int i = 0; i < 256; ++i)
        samePlaces += outputs[0].getSample (0, i) == outputs[1].getSample (0, i) ? 1 : 0;

    // Allows at most three of the 256 samples to coincide by chance.
    EXPECT_LT (samePlaces, 4);
}
