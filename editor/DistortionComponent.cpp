#include "DistortionComponent.h"

DistortionComponent::DistortionComponent (DistortionParameters& sectionParameters)
    : parameters (sectionParameters)
{
}

DistortionComponent::~DistortionComponent() = default;

void DistortionComponent::paint (juce::Graphics&) {}
void DistortionComponent::resized() {}
void DistortionComponent::sliderValueChanged (juce::Slider*) {}
void DistortionComponent::comboBoxChanged (juce::ComboBox*) {}
void DistortionComponent::buttonClicked (juce::Button*) {}
void DistortionComponent::timerCallback() {}
