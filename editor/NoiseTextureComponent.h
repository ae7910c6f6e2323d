/*
 * Declares the Noise Texture panel: two image switches, two knobs and three labels, bound by
 * reference to a NoiseTextureParameters group that must outlive the panel. Besides labels() and
 * knobs(), it has a controls() table that gives the two switches their bounds.
 */
#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include "CustomSliderUI.h"
#include "PanelFrame.h"
#include "Parameters.h"

// The Noise Texture's panel: power, filter type (low- or high-pass), Cutoff and Level.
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
    // Present for the ComboBox::Listener base; no choice box is a member, so its body does
    // nothing.
    void comboBoxChanged (juce::ComboBox*) override;
    void buttonClicked (juce::Button*) override;
    void timerCallback() override;

private:
    std::array<PanelFrame::LabelRow, 3> labels();
    std::array<PanelFrame::KnobRow, 2> knobs();
    std::array<PanelFrame::ControlRow, 2> controls();

    NoiseTextureParameters& parameters;
    CustomSliderUI sliderLookAndFeel;
    juce::Label titleLabel;
    juce::Label cutoffLabel;
    juce::Label levelLabel;
    // Built with an empty name and ImageFitted, which scales its drawable to fit the button's
    // bounds.
    juce::DrawableButton powerButton { {}, juce::DrawableButton::ImageFitted };
    juce::DrawableButton filterTypeButton { {}, juce::DrawableButton::ImageFitted };
    juce::Slider cutoffSlider;
    juce::Slider levelSlider;

    JUCE_DECLARE_NON_COPYABLE (NoiseTextureComponent)
};
