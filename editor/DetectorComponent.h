/*
 * Declares the Detector panel: three knobs with captions, kept in step with its parameter group by
 * slider callbacks and a timer. The group is held by reference and must outlive the panel.
 */
#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include "CustomSliderUI.h"
#include "PanelFrame.h"
#include "Parameters.h"

// The Detector's panel: Threshold, Sensitivity and Moving Average knobs.
class DetectorComponent : public juce::Component,
                          public juce::Slider::Listener,
                          public juce::ComboBox::Listener,
                          public juce::Button::Listener,
                          public juce::Timer
{
public:
    explicit DetectorComponent (DetectorParameters&);
    ~DetectorComponent() override;

    void paint (juce::Graphics&) override;
    void resized() override;

    void sliderValueChanged (juce::Slider*) override;
    void comboBoxChanged (juce::ComboBox*) override;
    void buttonClicked (juce::Button*) override;
    void timerCallback() override;

private:
    // Each returns a new table built from the members below.
    std::array<PanelFrame::LabelRow, 4> labels();
    std::array<PanelFrame::KnobRow, 3> knobs();

    // Written by sliderValueChanged and read on each tick.
    DetectorParameters& parameters;
    // Declared before the sliders so that it outlives them.
    CustomSliderUI sliderLookAndFeel;
    juce::Label titleLabel;
    juce::Label thresholdLabel;
    juce::Label sensitivityLabel;
    juce::Label movingAverageLabel;
    juce::Slider thresholdSlider;
    juce::Slider sensitivitySlider;
    juce::Slider movingAverageSlider;

    JUCE_DECLARE_NON_COPYABLE (DetectorComponent)
};
