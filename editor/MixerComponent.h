/*
 * Declares the Mixer's section panel, bound by reference to a MixerParameters group that must
 * outlive it. Its tables list four labels (a title and three captions) and three knobs, which the
 * PanelFrame helpers set up and place.
 */
#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include "CustomSliderUI.h"
#include "PanelFrame.h"
#include "Parameters.h"

// The Mixer's panel: Pan, Mix and Level. No switch and no choice box, so no choice-box listener either.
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
    std::array<PanelFrame::LabelRow, 4> labels();
    std::array<PanelFrame::KnobRow, 3> knobs();

    MixerParameters& parameters;
    // Declared ahead of the sliders, so it is built before them and destroyed after them.
    CustomSliderUI sliderLookAndFeel;
    juce::Label titleLabel;
    juce::Label panLabel;
    juce::Label mixLabel;
    juce::Label levelLabel;
    juce::Slider panSlider;
    juce::Slider mixSlider;
    juce::Slider levelSlider;

    JUCE_DECLARE_NON_COPYABLE (MixerComponent)
};
