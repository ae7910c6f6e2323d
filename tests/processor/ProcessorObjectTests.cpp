#include <gtest/gtest.h>

#include "ProcessorInspector.h"

namespace
{
    using Set = juce::AudioChannelSet;

    juce::AudioProcessor::BusesLayout makeLayout (Set input, Set sidechain, Set output)
    {
        juce::AudioProcessor::BusesLayout layout;
        layout.inputBuses.add (input);
        layout.inputBuses.add (sidechain);
        layout.outputBuses.add (output);
        return layout;
    }
}

TEST (ProcessorObject, AcceptsOnlyEqualMonoOrStereoMainBuses)
{
    struct Case { const char* name; juce::AudioProcessor::BusesLayout layout; bool supported; };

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
    EXPECT_FALSE (processor.checkBusesLayoutSupported (noBuses));
}
