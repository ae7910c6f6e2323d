/*
 * Checks the distortion curves and the bitcrusher of QuarnAudioProcessor against LiteralFormulas:
 * first at listed values, then bit for bit over millions of inputs that include NaN, infinities
 * and subnormals. The bit helpers compare float representations, so 0 and -0 differ and a NaN must
 * keep its pattern. Processor-level cases switch off every section except the one under test, fill
 * the rig's main channels and compare the processed block. The hold tests trace which input each
 * output sample carries, within a block, across blocks and channels, and while another thread
 * changes the factor.
 */
#include <gtest/gtest.h>

#include "BitcrusherHold.h"
#include "ProcessorRig.h"

#include <atomic>
#include <cstring>
#include <random>
#include <thread>

namespace
{
    // Compares representations: 0 and -0 differ, and a NaN matches only a NaN with the same bit
    // pattern.
    bool sameBits (float a, float b)
    {
        return std::memcmp (&a, &b, sizeof (float)) == 0;
    }

    // memcpy reinterprets the bits without breaking aliasing rules; bitsOf below does the same in
    // reverse.
    float fromBits (juce::uint32 pattern)
    {
        float value;
        std::memcpy (&value, &pattern, sizeof (value));
        return value;
    }

    juce::uint32 bitsOf (float value)
    {
        juce::uint32 pattern;
        std::memcpy (&pattern, &value, sizeof (pattern));
        return pattern;
    }

    // Signal in, straight out: every section but the one under test off, mixer neutral.
    void switchOffSections (QuarnAudioProcessor& p)
    {
        *p.noiseTextureParameters.power = false;
        *p.distortionParameters.power = false;
        *p.bitcrusherParameters.power = false;
    }

    // Inputs where the curves and the quantiser change branch or lose precision, and beyond.
    std::vector<float> edgeInputs()
    {
        std::vector<float> inputs { 0.0f,
                                    -0.0f,
                                    std::numeric_limits<float>::denorm_min(),
                                    std::numeric_limits<float>::min(),
                                    std::numeric_limits<float>::max(),
                                    -std::numeric_limits<float>::max(),
                                    std::numeric_limits<float>::infinity(),
                                    -std::numeric_limits<float>::infinity(),
                                    std::numeric_limits<float>::quiet_NaN() };

        // Each anchor is tested with its negative and with both float neighbours, one toward zero
        // and one away from it: 17 anchors give 102 inputs, which join the nine special values.
        const float anchors[] = { 1.0f,    2.0f / 3.0f, 4.0f / 3.0f, 2.0f,       3.0f,       4.0f,
                                  5.0f,    7.0f,        9.0f,        316.22775f, 8388608.0f, 16777216.0f,
                                  1.0e10f, 0x1p61f,     0x1p62f,     0x1p63f,    1.0e30f };

        for (auto anchor : anchors)
        {
            for (auto value : { anchor, -anchor })
            {
                inputs.push_back (value);
                inputs.push_back (std::nextafter (value, 0.0f));
                inputs.push_back (std::nextafter (value, 2.0f * value));
            }
        }

        return inputs;
    }

    // The edges, a dense sweep through the working range and random bit patterns of every magnitude.
    std::vector<float> manyInputs()
    {
        auto inputs = edgeInputs();

        // Steps of 2^-10 from -700 to 700. Below 1024 a float's spacing is at most 2^-14, so each
        // sum is exact and the sweep yields 1433601 values.
        for (float x = -700.0f; x <= 700.0f; x += 0.0009765625f)
            inputs.push_back (x);

        // With a fixed seed, random 32-bit patterns cover every exponent, including NaNs,
        // infinities and subnormals.
        std::mt19937 bits (7);

        for (int i = 0; i < 2000000; ++i)
            inputs.push_back (fromBits (static_cast<juce::uint32> (bits())));

        return inputs;
    }
}

TEST (Distortion, CurvesGiveTheirListedValues)
{
    struct Case
    {
        const char* name;
        float (*curve) (float);
        float x;
        float expected;
    };

    // Each negative row gives the negative of the matching positive row, so every curve is odd at
    // these points.
    const Case cases[] = {
        { "soft 0.5", QuarnAudioProcessor::softClip, 0.5f, 0.5f },
        { "soft 1", QuarnAudioProcessor::softClip, 1.0f, 0.9166667f },
        { "soft 4/3", QuarnAudioProcessor::softClip, 4.0f / 3.0f, 1.0f },
        { "soft 7", QuarnAudioProcessor::softClip, 7.0f, 1.0f },
        { "soft -1", QuarnAudioProcessor::softClip, -1.0f, -0.9166667f },
        { "soft -4/3", QuarnAudioProcessor::softClip, -4.0f / 3.0f, -1.0f },
        { "hard 1", QuarnAudioProcessor::hardClip, 1.0f, 1.0f },
        { "hard -1", QuarnAudioProcessor::hardClip, -1.0f, -1.0f },
        { "hard 0.3", QuarnAudioProcessor::hardClip, 0.3f, 0.3f },
        { "hard 1.7", QuarnAudioProcessor::hardClip, 1.7f, 1.0f },
        { "hard -3", QuarnAudioProcessor::hardClip, -3.0f, -1.0f },
        { "fold 0.9", QuarnAudioProcessor::fold, 0.9f, 0.9f },
        { "fold 1.5", QuarnAudioProcessor::fold, 1.5f, 0.75f },
        { "fold 2", QuarnAudioProcessor::fold, 2.0f, 0.5f },
        { "fold 3", QuarnAudioProcessor::fold, 3.0f, 0.0f },
        { "fold 5", QuarnAudioProcessor::fold, 5.0f, 1.0f },
        { "fold -1.5", QuarnAudioProcessor::fold, -1.5f, -0.75f },
        { "fold -3", QuarnAudioProcessor::fold, -3.0f, 0.0f },
        { "wrap -0.9", QuarnAudioProcessor::wrap, -0.9f, -0.9f },
        { "wrap 1.5", QuarnAudioProcessor::wrap, 1.5f, 0.25f },
        { "wrap 2", QuarnAudioProcessor::wrap, 2.0f, 0.5f },
        { "wrap 2.9", QuarnAudioProcessor::wrap, 2.9f, 0.95f },
        { "wrap 3", QuarnAudioProcessor::wrap, 3.0f, 0.0f },
        { "wrap -1.5", QuarnAudioProcessor::wrap, -1.5f, -0.25f },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        EXPECT_NEAR (c.curve (c.x), c.expected, 1.0e-6f);
    }
}

TEST (Distortion, CurvesEqualTheirLiteralFormulasBitForBit)
{
    struct Case
    {
        const char* name;
        float (*fast) (float);
        float (*literal) (float);
    };

    const Case cases[] = {
        { "soft clip", QuarnAudioProcessor::softClip, LiteralFormulas::softClip },
        { "hard clip", QuarnAudioProcessor::hardClip, LiteralFormulas::hardClip },
        { "fold", QuarnAudioProcessor::fold, LiteralFormulas::fold },
        { "wrap", QuarnAudioProcessor::wrap, LiteralFormulas::wrap },
    };

    const auto inputs = manyInputs();

    // Every float of magnitude 1/8 to 8, both signs: each knee, clip point and first period, whole.
    const auto first = bitsOf (0.125f), last = bitsOf (8.0f);

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        int mismatches = 0;

        // Counts every mismatch but reports only the first five, so one bad curve does not flood
        // the log; the && evaluates mismatches++ only when there is a mismatch.
        const auto compare = [&] (float x)
        {
            if (! sameBits (c.fast (x), c.literal (x)) && mismatches++ < 5)
                ADD_FAILURE() << "x = " << x << ": " << c.fast (x) << " instead of " << c.literal (x);
        };

        for (auto x : inputs)
            compare (x);

        for (auto pattern = first; pattern <= last; ++pattern)
        {
            compare (fromBits (pattern));
            compare (-fromBits (pattern));
        }

        EXPECT_EQ (mismatches, 0);
    }
}

TEST (Bitcrusher, QuantiserGivesItsListedValues)
{
    struct Case
    {
        int bits;
        float x;
        float expected;
    };

    // Halves round upward in these rows: at 1 bit, 0.5 goes to 1, -0.5 to 0 and -1.7 to -2. At 24
    // bits, a quarter step of 2^-25 drops to 0, while three quarters of a step reaches 2^-23.
    const Case cases[] = {
        { 1, 0.25f, 0.0f },     { 1, 0.5f, 1.0f },       { 1, -0.5f, 0.0f },
        { 1, 1.3f, 1.0f },      { 1, -1.7f, -2.0f },     { 2, 0.3f, 0.5f },
        { 24, 0x1p-25f, 0.0f }, { 24, -0x1p-25f, 0.0f }, { 24, 3.0f * 0x1p-25f, 0x1p-23f },
    };

    // One processor serves every case; quantise is called on it directly.
    QuarnAudioProcessor processor;

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.bits) + " bits, x = " + juce::String (c.x));
        EXPECT_EQ (processor.quantise (c.x, LiteralFormulas::quantisationSteps (c.bits)), c.expected);
    }
}

TEST (Bitcrusher, QuantiserEqualsItsLiteralFormulaAtEveryResolution)
{
    const auto inputs = manyInputs();
    QuarnAudioProcessor processor;

    for (int bits = 1; bits <= 24; ++bits)
    {
        SCOPED_TRACE (juce::String (bits) + " bits");
        const auto steps = LiteralFormulas::quantisationSteps (bits);
        int mismatches = 0;

        // Takes every seventh input, starting at an offset equal to bits, so neighbouring
        // resolutions test different inputs, about 490000 each; the edge inputs are then checked
        // in full.
        for (size_t i = static_cast<size_t> (bits); i < inputs.size(); i += 7)
        {
            const auto x = inputs[i];

            if (! sameBits (processor.quantise (x, steps), LiteralFormulas::quantise (x, steps)) && mismatches++ < 5)
                ADD_FAILURE() << "x = " << x;
        }

        for (auto x : edgeInputs())
            EXPECT_TRUE (sameBits (processor.quantise (x, steps), LiteralFormulas::quantise (x, steps))) << "x = " << x;

        EXPECT_EQ (mismatches, 0);
    }
}

// The other tests choose curves by index from this list: 1 is Hard Clip and 2 is Fold.
TEST (Distortion, CurveIndexFollowsTheChoiceList)
{
    QuarnAudioProcessor processor;
    EXPECT_EQ (processor.distortionParameters.type->choices,
               juce::StringArray ("Soft Clip", "Hard Clip", "Fold", "Wrap"));
}

TEST (Distortion, GainAppliesOnlyWhileTheSectionIsOn)
{
    struct Case
    {
        const char* name;
        bool on;
        float gainDb;
        int type;
        float x;
        float expected;
    };

    // Gain is in dB: 20 dB is 10, 35 dB is 56.234131 and 50 dB is 316.22775. An input of 0.01 at
    // 50 dB becomes 3.16, which the hard clip holds at 1 and the fold passes through fold.
    const Case cases[] = {
        { "0 dB is unity", true, 0.0f, 1, 0.5f, 0.5f },
        { "20 dB is ten times", true, 20.0f, 1, 0x1p-10f, 10.0f * 0x1p-10f },
        { "35 dB", true, 35.0f, 1, 0x1p-10f, 56.234131f * 0x1p-10f },
        { "50 dB", true, 50.0f, 1, 0.001f, 0.001f * 316.22775f },
        { "50 dB clipped", true, 50.0f, 1, 0.01f, 1.0f },
        { "50 dB folded", true, 50.0f, 2, 0.01f, QuarnAudioProcessor::fold (0.01f * 316.22775f) },
        { "off: no gain", false, 50.0f, 1, 0.01f, 0.01f },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        ProcessorRig rig;
        auto& p = rig.processor;
        switchOffSections (p);
        *p.distortionParameters.power = c.on;
        *p.distortionParameters.gain = c.gainDb;
        *p.distortionParameters.type = c.type;

        // Channel 1 gets the negated input, so the hard clip and the off case must give the
        // negated result.
        std::fill (rig.main (0), rig.main (0) + 16, c.x);
        std::fill (rig.main (1), rig.main (1) + 16, -c.x);
        rig.process (16);

        for (int i = 0; i < 16; ++i)
        {
            ASSERT_EQ (rig.main (0)[i], c.expected);
            // For fold, the expected value is computed from the negated, amplified input rather
            // than by negating the channel 0 result.
            ASSERT_EQ (rig.main (1)[i],
                       c.type == 1 || ! c.on ? -c.expected : QuarnAudioProcessor::fold (-c.x * 316.22775f));
        }
    }
}

// survivors gives, for each output sample, the index of the input it carries. Inputs differ across
// blocks and channels, so a hold carried over from an earlier block or from the other channel
// would show a value of the wrong block or channel.
TEST (Bitcrusher, HoldRestartsAtEveryBlockAndChannel)
{
    struct Case
    {
        int downsampling;
        std::vector<int> survivors;
    };

    const Case cases[] = {
        { 1, { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9 } },
        { 4, { 0, 0, 0, 0, 4, 4, 4, 4, 8, 8 } },
        { 7, { 0, 0, 0, 0, 0, 0, 0, 7, 7, 7 } },
        { 50, { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String ("downsampling ") + juce::String (c.downsampling));
        // Blocks are 10 samples long, so factor 50 keeps sample 0 for the whole block.
        ProcessorRig rig (48000.0, 10);
        switchOffSections (rig.processor);
        *rig.processor.bitcrusherParameters.power = true;
        *rig.processor.bitcrusherParameters.downsampling = c.downsampling;

        for (int block = 0; block < 3; ++block)
        {
            // Multiples of 2^-10 lie on the 24-bit grid, so only the hold changes them.
            auto sampleValue = [block] (int channel, int i)
            { return static_cast<float> (100 * block + 10 * channel + i + 1) * 0x1p-10f; };

            for (int i = 0; i < 10; ++i)
                for (int channel = 0; channel < 2; ++channel)
                    rig.main (channel)[i] = sampleValue (channel, i);

            rig.process (10);

            for (int i = 0; i < 10; ++i)
                for (int channel = 0; channel < 2; ++channel)
                    ASSERT_EQ (rig.main (channel)[i], sampleValue (channel, c.survivors[(size_t) i]))
                        << "block " << block << ", channel " << channel << ", sample " << i;
        }
    }
}

// Automation at sample accuracy may change the factor within a block: from there on, the samples
// at multiples of the new factor are the ones held, counted from the block's start.
TEST (Bitcrusher, HoldFollowsAFactorThatChangesWithinTheBlock)
{
    // The factor from each listed sample on, until the next.
    struct Change
    {
        // from is the first sample the factor applies to; it holds until the next change's from.
        int from, factor;
    };
    struct Case
    {
        const char* name;
        std::vector<Change> changes;
    };

    // The listed cases change the factor before, on and after hold points; 300 random cases follow
    // them.
    std::vector<Case> cases = {
        { "4, then 3 from sample 6", { { 0, 4 }, { 6, 3 } } },
        { "3, then 5 from sample 7", { { 0, 3 }, { 7, 5 } } },
        { "4, then 2 from a hold point", { { 0, 4 }, { 8, 2 } } },
        { "7, then 1, then 7 again", { { 0, 7 }, { 10, 1 }, { 13, 7 } } },
        { "50, then 6 from sample 20", { { 0, 50 }, { 20, 6 } } },
    };

    std::mt19937 draws (5);

    for (int i = 0; i < 300; ++i)
    {
        Case randomCase { "random changes", {} };

        // Starting points advance by 1 to 9 up to 63, each with a factor from 1 to 12, and the
        // first change is always at 0.
        for (int from = 0; from < 64; from += 1 + static_cast<int> (draws() % 9))
            randomCase.changes.push_back ({ from, 1 + static_cast<int> (draws() % 12) });

        cases.push_back (randomCase);
    }

    constexpr int numSamples = 64;

    for (size_t n = 0; n < cases.size(); ++n)
    {
        const auto& c = cases[n];
        SCOPED_TRACE (juce::String (c.name) + " (case " + juce::String ((int) n) + ")");

        // Changes are in ascending order, so the last one that starts at or before j wins.
        const auto factorAt = [&c] (int j)
        {
            auto factor = 1;

            for (const auto& change : c.changes)
                if (change.from <= j)
                    factor = change.factor;

            return factor;
        };

        // Multiples of 2^-10, on the 24-bit grid: only the hold changes them.
        std::vector<float> expected (numSamples), held (numSamples);

        for (int j = 0; j < numSamples; ++j)
            expected[(size_t) j] = held[(size_t) j] = static_cast<float> (j + 1) * 0x1p-10f;

        // The reference crushes expected in place at 24 bits, using the same factor for each
        // sample.
        LiteralFormulas::crush (expected.data(), numSamples, LiteralFormulas::quantisationSteps (24), factorAt);

        BitcrusherHold hold;

        for (int j = 0; j < numSamples; ++j)
        {
            // advance reports whether sample j takes a fresh value under its factor. That value is
            // stored before the output is written, so a held sample outputs its own input.
            if (hold.advance (j, factorAt (j)))
                hold.held = held[(size_t) j];

            held[(size_t) j] = hold.held;
        }

        EXPECT_EQ (held, expected);
    }
}

// The same through the processor, while another thread automates the factor between 3 and 4 as fast as it
// can, as a host's automation may at any sample. The factor of each sample is unknown, but the formulas keep
// no phase: sample j is held exactly when j is a multiple of the factor read for it, 3 or 4, and nothing else
// may decide it.
TEST (Bitcrusher, HoldFollowsAutomationWithinTheProcessorsBlock)
{
    // Large blocks give the other thread many chances to change the factor in the middle of a
    // block.
    constexpr int blockSize = 4096;
    ProcessorRig rig (48000.0, blockSize);
    auto& p = rig.processor;
    switchOffSections (p);
    *p.bitcrusherParameters.power = true;
    *p.bitcrusherParameters.downsampling = 4;

    // Atomic, because the automation thread reads the flag while the main thread clears it.
    std::atomic<bool> automating { true };
    std::thread automation (
        [&]
        {
            while (automating)
            {
                *p.bitcrusherParameters.downsampling = 3;
                *p.bitcrusherParameters.downsampling = 4;
            }
        });

    // Distinct multiples of 2^-13, on the 24-bit grid: a sample that keeps its own value starts a hold.
    const auto input = [] (int channel, int j)
    { return static_cast<float> ((channel == 0 ? 1 : -1) * (j + 1)) * 0x1p-13f; };
    // wrongHolds counts samples that broke the rule; blocksWithBothFactors counts channel-blocks
    // in which both factors were read.
    int wrongHolds = 0, blocksWithBothFactors = 0;

    // Until enough blocks showed both factors; a loaded machine may take its time to run both threads at once.
    const auto giveUpAt = juce::Time::getMillisecondCounterHiRes() + 10000.0;

    // Stops after 20 such channel-blocks or after 10 seconds, whichever comes first.
    while (blocksWithBothFactors < 20 && juce::Time::getMillisecondCounterHiRes() < giveUpAt)
    {
        for (int channel = 0; channel < 2; ++channel)
            for (int j = 0; j < blockSize; ++j)
                rig.main (channel)[j] = input (channel, j);

        rig.process (blockSize);

        for (int channel = 0; channel < 2; ++channel)
        {
            bool readThree = false, readFour = false;

            for (int j = 0; j < blockSize; ++j)
            {
                // The inputs are distinct, so an output equal to its own input means that sample
                // started a hold.
                const auto held = rig.main (channel)[j] == input (channel, j);

                // A held sample that is a multiple of one factor only, or one not held that is a multiple of the
                // other only, tells which factor was read for it.
                if (j % 3 == 0 && j % 4 != 0)
                    (held ? readThree : readFour) = true;
                else if (j % 4 == 0 && j % 3 != 0)
                    (held ? readFour : readThree) = true;

                // A multiple of 12 is held under either factor, and a multiple of neither may not
                // be held: j = 6 may hold, j = 5 may not and j = 24 must.
                const auto mayHold = j % 3 == 0 || j % 4 == 0, mustHold = j % 12 == 0;

                if (held ? ! mayHold : mustHold)
                    ++wrongHolds;
            }

            // Counted per channel, so one block can add 2.
            blocksWithBothFactors += readThree && readFour ? 1 : 0;
        }
    }

    // The thread is stopped and joined before the assertions, so it never outlives the processor
    // it writes to.
    automating = false;
    automation.join();

    EXPECT_EQ (wrongHolds, 0);
    EXPECT_GT (blocksWithBothFactors, 0); // the automation did land within blocks
}

// Uses the default settings. Odd samples are scaled by 2^-22, which puts them within two 24-bit
// steps of zero.
TEST (Bitcrusher, DefaultsPutEverySampleOnTheTwentyFourBitGrid)
{
    ProcessorRig rig;
    std::mt19937 bits (3);
    std::uniform_real_distribution<float> level (-1.0f, 1.0f);

    for (int i = 0; i < 512; ++i)
        rig.main (0)[i] = rig.main (1)[i] = level (bits) * (i % 2 == 0 ? 1.0f : 0x1p-22f);

    rig.process (512);

    for (int i = 0; i < 512; ++i)
    {
        // A sample is on the grid when it times 2^23 is an integer: 0.75 passes, while an
        // unquantised 2^-24 gives 0.5 and fails. Only channel 0 is checked.
        const auto scaled = static_cast<double> (rig.main (0)[i]) * 0x1p23;
        ASSERT_EQ (scaled, std::round (scaled)) << "sample " << i;
    }
}
