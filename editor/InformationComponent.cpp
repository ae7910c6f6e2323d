#include "InformationComponent.h"

#include "PanelFrame.h"

InformationComponent::InformationComponent (QuarnAudioProcessor& processor,
                                            DetectorParameters& detector,
                                            NoiseTextureParameters& noiseTexture,
                                            DistortionParameters& distortion,
                                            BitcrusherParameters& bitcrusher,
                                            MixerParameters& mixer)
    : audioProcessor (processor),
      detectorParameters (detector),
      noiseTextureParameters (noiseTexture),
      distortionParameters (distortion),
      bitcrusherParameters (bitcrusher),
      mixerParameters (mixer)
{
}

InformationComponent::~InformationComponent() = default;

// No separator here: only the look-and-feel defaults that the section panels set as well.
void InformationComponent::paint (juce::Graphics&)
{
    PanelFrame::applyLookAndFeelDefaults (*this);
}

void InformationComponent::resized() {}
void InformationComponent::buttonClicked (juce::Button*) {}
