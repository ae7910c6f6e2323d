#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include "QuarnAudioProcessor.h"

class QuarnAudioProcessorEditor : public juce::AudioProcessorEditor
{
public:
    explicit QuarnAudioProcessorEditor (QuarnAudioProcessor&);
    ~QuarnAudioProcessorEditor() override;

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    QuarnAudioProcessor& audioProcessor;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (QuarnAudioProcessorEditor)
};
