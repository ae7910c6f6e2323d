#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include "Parameters.h"

// The Distortion's panel: power, curve type and Gain. Its controls are still to come.
class DistortionComponent : public juce::Component,
                            public juce::Slider::Listener,
                            public juce::ComboBox::Listener,
                            public juce::Button::Listener,
                            public juce::Timer
{
public:
    explicit DistortionComponent (DistortionParameters&);
    ~DistortionComponent() override;

    void paint (juce::Graphics&) override;
    void resized() override;

    void sliderValueChanged (juce::Slider*) override;
    void comboBoxChanged (juce::ComboBox*) override;
    void buttonClicked (juce::Button*) override;
    void timerCallback() override;

private:
    DistortionParameters& parameters;

    JUCE_DECLARE_NON_COPYABLE (DistortionComponent)
};
