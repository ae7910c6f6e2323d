#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include "CustomComboBoxUI.h"
#include "CustomSliderUI.h"
#include "PanelFrame.h"
#include "Parameters.h"

// The Distortion's panel: power, curve type and Gain.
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
    std::array<PanelFrame::LabelRow, 3> labels();
    std::array<PanelFrame::KnobRow, 1> knobs();
    std::array<PanelFrame::ControlRow, 2> controls();

    void copyToTypeBox();

    DistortionParameters& parameters;
    CustomSliderUI sliderLookAndFeel;
    CustomComboBoxUI comboBoxLookAndFeel;
    juce::Label titleLabel;
    juce::Label typeLabel;
    juce::Label gainLabel;
    juce::DrawableButton powerButton { {}, juce::DrawableButton::ImageFitted };
    juce::ComboBox typeComboBox;
    juce::Slider gainSlider;

    // The type index that the box and the parameter last agreed on; -1 before the first tick, while the
    // box shows nothing. See copyToTypeBox.
    int agreedTypeIndex = -1;

    JUCE_DECLARE_NON_COPYABLE (DistortionComponent)
};
