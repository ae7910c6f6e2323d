#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include "Parameters.h"

// The Noise Texture's panel: power, filter type, Cutoff and Level. Its controls are still to come.
class NoiseTextureComponent : public juce::Component,
                              public juce::Slider::Listener,
                              public juce::ComboBox::Listener,
                              public juce::Button::Listener,
                              public juce::Timer
{
public:
    explicit NoiseTextureComponent (NoiseTextureParameters&);
    ~NoiseTextureComponent() override;

    void paint (juce::Graphics&) override;
    void resized() override;

    void sliderValueChanged (juce::Slider*) override;
    void comboBoxChanged (juce::ComboBox*) override;
    void buttonClicked (juce::Button*) override;
    void timerCallback() override;

private:
    NoiseTextureParameters& parameters;

    JUCE_DECLARE_NON_COPYABLE (NoiseTextureComponent)
};
