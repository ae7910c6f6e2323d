#include "NoiseTextureComponent.h"

NoiseTextureComponent::NoiseTextureComponent (NoiseTextureParameters& sectionParameters)
    : parameters (sectionParameters)
{
}

NoiseTextureComponent::~NoiseTextureComponent() = default;

void NoiseTextureComponent::paint (juce::Graphics&) {}
void NoiseTextureComponent::resized() {}
void NoiseTextureComponent::sliderValueChanged (juce::Slider*) {}
void NoiseTextureComponent::comboBoxChanged (juce::ComboBox*) {}
void NoiseTextureComponent::buttonClicked (juce::Button*) {}
void NoiseTextureComponent::timerCallback() {}
