#include "BitcrusherComponent.h"

BitcrusherComponent::BitcrusherComponent (BitcrusherParameters& sectionParameters) : parameters (sectionParameters)
{
    PanelFrame::setUpLabels (*this, labels());
    PanelFrame::setUpPowerButton (powerButton, *this, *this);
    PanelFrame::setUpKnobs (*this, *this, sliderLookAndFeel, knobs());
    startTimer (PanelFrame::timerInterval);
}

BitcrusherComponent::~BitcrusherComponent()
{
    stopTimer();
    PanelFrame::releaseLookAndFeel (knobs());
}

std::array<PanelFrame::LabelRow, 3> BitcrusherComponent::labels()
{
    using PanelFrame::captionFontHeight;

    // The Downsampling caption is wider than its knob, so that both are centred on x 92.
    return { {
        { titleLabel, "Bitcrusher", PanelFrame::titleFontHeight, { 0, 7, 128, 24 } },
        { resolutionLabel, "Resolution", captionFontHeight, { 8, 48, 56, 16 } },
        { downsamplingLabel, "Downsampling", captionFontHeight, { 58, 48, 68, 16 } },
    } };
}

std::array<PanelFrame::KnobRow, 2> BitcrusherComponent::knobs()
{
    // slider, parameter and fixed range, mid-point, double-click value, suffix, bounds
    return { {
        { resolutionSlider, { *parameters.resolution, 1, 24 }, std::nullopt, 24.0, " bit", { 8, 64, 56, 64 } },
        { downsamplingSlider, { *parameters.downsampling, 1, 50 }, std::nullopt, 1.0, " x", { 64, 64, 56, 64 } },
    } };
}

void BitcrusherComponent::paint (juce::Graphics& g)
{
    PanelFrame::paintSection (g, *this);
}

void BitcrusherComponent::resized()
{
    PanelFrame::place (labels());
    powerButton.setBounds (PanelFrame::powerButtonBounds);
    PanelFrame::place (knobs());
}

void BitcrusherComponent::sliderValueChanged (juce::Slider* slider)
{
    PanelFrame::writeBack (knobs(), slider);
}

void BitcrusherComponent::comboBoxChanged (juce::ComboBox*) {}

void BitcrusherComponent::buttonClicked (juce::Button* button)
{
    if (button == &powerButton)
        *parameters.power = powerButton.getToggleState();
}

void BitcrusherComponent::timerCallback()
{
    powerButton.setToggleState (parameters.power->get(), juce::dontSendNotification);
    PanelFrame::copyToKnobs (knobs());
}
