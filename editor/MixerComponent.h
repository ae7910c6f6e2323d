#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include "Parameters.h"

// The Mixer's panel: Pan, Mix and Level. Its controls are still to come.
class MixerComponent : public juce::Component,
                       public juce::Slider::Listener,
                       public juce::Button::Listener,
                       public juce::Timer
{
public:
    explicit MixerComponent (MixerParameters&);
    ~MixerComponent() override;

    void paint (juce::Graphics&) override;
    void resized() override;

    void sliderValueChanged (juce::Slider*) override;
    void buttonClicked (juce::Button*) override;
    void timerCallback() override;

private:
    MixerParameters& parameters;

    JUCE_DECLARE_NON_COPYABLE (MixerComponent)
};
