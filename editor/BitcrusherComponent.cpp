#include "BitcrusherComponent.h"

BitcrusherComponent::BitcrusherComponent (BitcrusherParameters& sectionParameters)
    : parameters (sectionParameters)
{
}

BitcrusherComponent::~BitcrusherComponent() = default;

void BitcrusherComponent::paint (juce::Graphics&) {}
void BitcrusherComponent::resized() {}
void BitcrusherComponent::sliderValueChanged (juce::Slider*) {}
void BitcrusherComponent::comboBoxChanged (juce::ComboBox*) {}
void BitcrusherComponent::buttonClicked (juce::Button*) {}
void BitcrusherComponent::timerCallback() {}
