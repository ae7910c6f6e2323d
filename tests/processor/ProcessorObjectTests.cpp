/*
 * Exercises the processor as a host object: accepted bus layouts, fixed answers to host queries,
 * its single program, editor creation, and how prepareToPlay resets the Detector and sizes its
 * members to the bus width, read through ProcessorInspector.
 */
#include <gtest/gtest.h>

#include "ProcessorInspector.h"

namespace
{
    using Set = juce::AudioChannelSet;

    // Main input first and sidechain second, matching bus indexes 0 and 1.
    juce::AudioProcessor::BusesLayout makeLayout (Set input, Set sidechain, Set output)
    {
        juce::AudioProcessor::BusesLayout layout;
        layout.inputBuses.add (input);
        layout.inputBuses.add (sidechain);
        layout.outputBuses.add (output);
        return layout;
    }
}

// Layouts pass only when main input and output are equal and mono or stereo, whatever the
// sidechain.
TEST (ProcessorObject, AcceptsOnlyEqualMonoOrStereoMainBuses)
{
    struct Case
    {
        const char* name;
        juce::AudioProcessor::BusesLayout layout;
        bool supported;
    };

    const Case cases[] = {
        { "stereo, stereo sidechain", makeLayout (Set::stereo(), Set::stereo(), Set::stereo()), true },
        { "mono, sidechain disabled", makeLayout (Set::mono(), Set::disabled(), Set::mono()), true },
        { "stereo, mono sidechain", makeLayout (Set::stereo(), Set::mono(), Set::stereo()), true },
        { "stereo, quad sidechain", makeLayout (Set::stereo(), Set::quadraphonic(), Set::stereo()), true },
        { "stereo in, mono out", makeLayout (Set::stereo(), Set::stereo(), Set::mono()), false },
        { "mono in, stereo out", makeLayout (Set::mono(), Set::stereo(), Set::stereo()), false },
        { "quad main", makeLayout (Set::quadraphonic(), Set::stereo(), Set::quadraphonic()), false },
        { "5.1 main", makeLayout (Set::create5point1(), Set::stereo(), Set::create5point1()), false },
        { "output disabled", makeLayout (Set::stereo(), Set::stereo(), Set::disabled()), false },
        { "input disabled", makeLayout (Set::disabled(), Set::stereo(), Set::stereo()), false },
    };

    QuarnAudioProcessor processor;

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        EXPECT_EQ (processor.checkBusesLayoutSupported (c.layout), c.supported);
    }

    juce::AudioProcessor::BusesLayout noBuses;
    // A layout with no buses at all is rejected.
    EXPECT_FALSE (processor.checkBusesLayoutSupported (noBuses));
}

TEST (ProcessorObject, AnswersTheHostsQuestions)
{
    QuarnAudioProcessor processor;

    EXPECT_EQ (processor.getName(), "Quarn");
    EXPECT_EQ (processor.getTailLengthSeconds(), 0.0);
    EXPECT_FALSE (processor.acceptsMidi());
    EXPECT_FALSE (processor.producesMidi());
    EXPECT_FALSE (processor.isMidiEffect());
    EXPECT_TRUE (processor.hasEditor());
    EXPECT_EQ (processor.getLatencySamples(), 0);
    EXPECT_FALSE (processor.supportsDoublePrecisionProcessing());
    EXPECT_EQ (processor.getBus (true, 0)->getName(), "Input");
    EXPECT_EQ (processor.getBus (true, 1)->getName(), "Sidechain");
    EXPECT_EQ (processor.getBus (false, 0)->getName(), "Output");
}

TEST (ProcessorObject, HasOneUnnamedProgramWhateverTheIndex)
{
    struct DisplayUpdates : juce::AudioProcessorListener
    {
        void audioProcessorParameterChanged (juce::AudioProcessor*, int, float) override {}
        void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails& details) override
        {
            ++count;
            last = details;
        }

        int count = 0;
        ChangeDetails last;
    };

    QuarnAudioProcessor processor;
    DisplayUpdates updates;
    processor.addListener (&updates);

    EXPECT_EQ (processor.getNumPrograms(), 1);

    // Indexes far outside one program, including the extremes of int, still map to program 0.
    for (auto index : { 0, -1, 7, std::numeric_limits<int>::min(), std::numeric_limits<int>::max() })
    {
        SCOPED_TRACE (index);
        processor.setCurrentProgram (index);
        EXPECT_EQ (processor.getCurrentProgram(), 0);
        EXPECT_EQ (processor.getProgramName (index), "");
    }

    // Expects one change notification with latency, parameter info and program flags set, while
    // the name is not kept.
    processor.changeProgramName (3, "Something");

    EXPECT_EQ (updates.count, 1);
    EXPECT_TRUE (updates.last.latencyChanged);
    EXPECT_TRUE (updates.last.parameterInfoChanged);
    EXPECT_TRUE (updates.last.programChanged);
    EXPECT_FALSE (updates.last.nonParameterStateChanged);
    EXPECT_EQ (processor.getProgramName (0), "");

    processor.removeListener (&updates);
}

TEST (ProcessorObject, CreatesANewEditorEachTime)
{
    QuarnAudioProcessor processor;
    std::unique_ptr<juce::AudioProcessorEditor> first (processor.createEditor());
    std::unique_ptr<juce::AudioProcessorEditor> second (processor.createEditor());

    ASSERT_NE (first, nullptr);
    EXPECT_NE (first.get(), second.get());
}

TEST (ProcessorObject, DetectorStateStartsAtZeroAndPreparationTakesTheWindow)
{
    QuarnAudioProcessor processor;
    const ProcessorInspector detector (processor);

    auto expectCleared = [&]
    {
        EXPECT_EQ (detector.writeIndex(), 0);
        EXPECT_EQ (detector.sampleCount(), 0);
        EXPECT_EQ (detector.sum (0), 0.0f);
        EXPECT_EQ (detector.sum (1), 0.0f);
    };

    expectCleared();
    EXPECT_EQ (detector.average (0), 0.0f);
    EXPECT_EQ (detector.average (1), 0.0f);
    EXPECT_TRUE (detector.ringIsClear());

    for (auto window : { 1, 1024, 37 })
    {
        SCOPED_TRACE (window);
        *processor.detectorParameters.movingAverage = window;

        // Run some audio first, so that the preparation has something to clear.
        processor.prepareToPlay (48000.0, 64);
        // Four channels for the default stereo main and stereo sidechain; all at 0.5, so the sum
        // and ring become non-zero.
        juce::AudioBuffer<float> buffer (4, 64);

        for (int channel = 0; channel < 4; ++channel)
            for (int i = 0; i < 64; ++i)
                buffer.setSample (channel, i, 0.5f);

        juce::MidiBuffer midi;
        processor.processBlock (buffer, midi);

        // The second preparation must clear what the block left behind.
        processor.prepareToPlay (48000.0, 64);
        EXPECT_EQ (detector.windowLength(), window);
        expectCleared();

        // Only the first window frames are checked.
        for (int frame = 0; frame < window; ++frame)
            ASSERT_EQ (detector.history (frame, 0) + detector.history (frame, 1), 0.0f) << "frame " << frame;
    }
}

TEST (ProcessorObject, PreparesItsMembersForTheBusWidth)
{
    QuarnAudioProcessor processor;
    const ProcessorInspector inspector (processor);

    processor.prepareToPlay (44100.0, 128);
    // The default layout is stereo, giving two channels.
    EXPECT_EQ (inspector.preparedChannels(), 2u);

    // The sidechain is disabled, as a mono main must be matched by a mono output.
    ASSERT_TRUE (processor.setBusesLayout (makeLayout (Set::mono(), Set::disabled(), Set::mono())));
    processor.prepareToPlay (44100.0, 128);
    EXPECT_EQ (inspector.preparedChannels(), 1u);
}
