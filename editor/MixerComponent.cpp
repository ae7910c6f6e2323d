#include "MixerComponent.h"

MixerComponent::MixerComponent (MixerParameters& sectionParameters)
    : parameters (sectionParameters)
{
}

MixerComponent::~MixerComponent() = default;

void MixerComponent::paint (juce::Graphics&) {}
void MixerComponent::resized() {}
void MixerComponent::sliderValueChanged (juce::Slider*) {}
void MixerComponent::buttonClicked (juce::Button*) {}
void MixerComponent::timerCallback() {}
