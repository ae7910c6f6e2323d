#include <gtest/gtest.h>

#include <juce_events/juce_events.h>

// Every test runs on a JUCE message thread: the processor's parameters, editors and hosted
// plug-ins all expect one.
int main (int argc, char** argv)
{
    testing::InitGoogleTest (&argc, argv);
    juce::ScopedJuceInitialiser_GUI juce;
    return RUN_ALL_TESTS();
}
