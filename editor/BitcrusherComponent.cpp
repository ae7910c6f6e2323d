/*
 * Builds the Bitcrusher panel from three tables (labels, knobs, controls), which are rebuilt on
 * each call and handed to the PanelFrame helpers for setup, placement and value transfer. User
 * edits go out through sliderValueChanged and buttonClicked. A timer started in the constructor
 * copies the parameters back onto the controls on each tick, so changes made elsewhere, such as by
 * the host, also show up on the panel.
 */
#include "BitcrusherComponent.h"

BitcrusherComponent::BitcrusherComponent (BitcrusherParameters& sectionParameters) : parameters (sectionParameters)
{
    PanelFrame::setUpLabels (*this, labels());
    PanelFrame::setUpPowerButton (powerButton, *this, *this);
    PanelFrame::setUpKnobs (*this, *this, sliderLookAndFeel, knobs());
    // Started last, once every control the tick touches has been set up.
    startTimer (PanelFrame::timerInterval);
}

BitcrusherComponent::~BitcrusherComponent()
{
    // Stopped before the knobs are released, so no tick arrives while the component is being torn
    // down.
    stopTimer();
    PanelFrame::releaseLookAndFeel (knobs());
}

std::array<PanelFrame::LabelRow, 3> BitcrusherComponent::labels()
{
    // The Downsampling caption is wider than its knob, so that both are centred on x 92.
    return { {
        { titleLabel, "Bitcrusher", FontHeight::title, { 0, 7, 128, 24 } },
        { resolutionLabel, "Resolution", FontHeight::caption, { 8, 48, 56, 16 } },
        { downsamplingLabel, "Downsampling", FontHeight::caption, { 58, 48, 68, 16 } },
    } };
}

// The double-click values, 24 bits and 1, match what InformationComponent::restoreFactoryDefaults
// writes to these parameters.
std::array<PanelFrame::KnobRow, 2> BitcrusherComponent::knobs()
{
    using namespace PanelFrame;

    // slider, parameter and fixed range, travel, double-click value, suffix, bounds
    return { {
        { resolutionSlider, { *parameters.resolution, 1, 24 }, linear, resetsTo (24.0), " bit", { 8, 64, 56, 64 } },
        { downsamplingSlider, { *parameters.downsampling, 1, 50 }, linear, resetsTo (1.0), " x", { 64, 64, 56, 64 } },
    } };
}

// Holds only the power button; the knobs are placed from their own table.
std::array<PanelFrame::ControlRow, 1> BitcrusherComponent::controls()
{
    return { {
        { powerButton, PanelFrame::powerButtonBounds },
    } };
}

void BitcrusherComponent::paint (juce::Graphics& g)
{
    PanelFrame::paintSection (g, *this);
}

void BitcrusherComponent::resized()
{
    PanelFrame::place (labels());
    PanelFrame::place (controls());
    PanelFrame::place (knobs());
}

// The table is rebuilt on each call, so its rows always refer to the current parameters.
void BitcrusherComponent::sliderValueChanged (juce::Slider* slider)
{
    PanelFrame::writeBack (knobs(), slider);
}

// The panel has no combo box; the empty override only satisfies the listener base.
void BitcrusherComponent::comboBoxChanged (juce::ComboBox*) {}

void BitcrusherComponent::buttonClicked (juce::Button* button)
{
    if (button == &powerButton)
        *parameters.power = powerButton.getToggleState();
}

void BitcrusherComponent::timerCallback()
{
    // dontSendNotification keeps this update from calling buttonClicked and writing the value
    // straight back.
    powerButton.setToggleState (parameters.power->get(), juce::dontSendNotification);
    PanelFrame::copyToKnobs (knobs());
}
