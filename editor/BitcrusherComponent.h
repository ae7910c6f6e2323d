#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include "Parameters.h"

// The Bitcrusher's panel: power, Resolution and Downsampling. Its controls are still to come.
class BitcrusherComponent : public juce::Component,
                            public juce::Slider::Listener,
                            public juce::ComboBox::Listener,
                            public juce::Button::Listener,
                            public juce::Timer
{
public:
    explicit BitcrusherComponent (BitcrusherParameters&);
    ~BitcrusherComponent() override;

    void paint (juce::Graphics&) override;
    void resized() override;

    void sliderValueChanged (juce::Slider*) override;
    void comboBoxChanged (juce::ComboBox*) override;
    void buttonClicked (juce::Button*) override;
    void timerCallback() override;

private:
    BitcrusherParameters& parameters;

    JUCE_DECLARE_NON_COPYABLE (BitcrusherComponent)
};
