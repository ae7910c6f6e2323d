/*
 * Declares the Bitcrusher panel: a component that listens to its own sliders and power button and
 * polls its parameter group on a timer. The group is held by reference, so it must outlive the
 * panel.
 */
#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include "CustomSliderUI.h"
#include "PanelFrame.h"
#include "Parameters.h"

// The Bitcrusher's panel, narrower than the others: power, Resolution and Downsampling.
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
    // Each returns a new table built from the members below, so the tables are never stored.
    std::array<PanelFrame::LabelRow, 3> labels();
    std::array<PanelFrame::KnobRow, 2> knobs();
    std::array<PanelFrame::ControlRow, 1> controls();

    // Written by the listeners and read on each tick.
    BitcrusherParameters& parameters;
    // Declared before the sliders, so it is destroyed after them, and the sliders never point at a
    // destroyed look-and-feel.
    CustomSliderUI sliderLookAndFeel;
    juce::Label titleLabel;
    juce::Label resolutionLabel;
    juce::Label downsamplingLabel;
    // Has no name and no images here; setUpPowerButton is handed it in the constructor.
    juce::DrawableButton powerButton { {}, juce::DrawableButton::ImageFitted };
    juce::Slider resolutionSlider;
    juce::Slider downsamplingSlider;

    JUCE_DECLARE_NON_COPYABLE (BitcrusherComponent)
};
