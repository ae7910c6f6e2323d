#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include "PanelFrame.h"
#include "Parameters.h"

class QuarnAudioProcessor;

// The panel at the right end: the factory reset, the sections' line, the plugin's name and the about box.
// It holds every group because the reset writes all sixteen parameters.
class InformationComponent : public juce::Component, public juce::Button::Listener
{
public:
    InformationComponent (QuarnAudioProcessor&, DetectorParameters&, NoiseTextureParameters&, DistortionParameters&,
                          BitcrusherParameters&, MixerParameters&);
    ~InformationComponent() override;

    void paint (juce::Graphics&) override;
    void resized() override;

    void buttonClicked (juce::Button*) override;

private:
    std::array<PanelFrame::ControlRow, 4> controls();

    void restoreFactoryDefaults();
    static void showAboutBox();

    QuarnAudioProcessor& audioProcessor;
    DetectorParameters& detectorParameters;
    NoiseTextureParameters& noiseTextureParameters;
    DistortionParameters& distortionParameters;
    BitcrusherParameters& bitcrusherParameters;
    MixerParameters& mixerParameters;
    juce::TextButton initButton;
    juce::Label sectionsLabel;
    juce::Label titleLabel;
    juce::DrawableButton aboutButton { {}, juce::DrawableButton::ImageFitted };

    JUCE_DECLARE_NON_COPYABLE (InformationComponent)
};
