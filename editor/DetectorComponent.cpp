/*
 * Builds the Detector panel. Unlike the Bitcrusher panel, it has no power button and no controls
 * table, only labels and knobs. Slider edits are written back to the parameters, and a timer
 * copies the parameters onto the knobs on each tick.
 */
#include "DetectorComponent.h"

DetectorComponent::DetectorComponent (DetectorParameters& detectorParameters) : parameters (detectorParameters)
{
    PanelFrame::setUpLabels (*this, labels());
    PanelFrame::setUpKnobs (*this, *this, sliderLookAndFeel, knobs());
    startTimer (PanelFrame::timerInterval);
}

DetectorComponent::~DetectorComponent()
{
    stopTimer();
    PanelFrame::releaseLookAndFeel (knobs());
}

// The two-line Moving Average caption starts higher, at y 39, so that its 24 pixels end above the
// knobs at y 64.
std::array<PanelFrame::LabelRow, 4> DetectorComponent::labels()
{
    return { {
        { titleLabel, "Detector", FontHeight::title, { 0, 8, 184, 24 } },
        { thresholdLabel, "Threshold", FontHeight::caption, { 8, 48, 56, 16 } },
        { sensitivityLabel, "Sensitivity", FontHeight::caption, { 64, 48, 56, 16 } },
        { movingAverageLabel, "Moving\nAverage", FontHeight::caption, { 120, 39, 56, 24 } },
    } };
}

// The reset values, -20 dB, 0.5 and 1024, match the ones
// InformationComponent::restoreFactoryDefaults writes. Sensitivity has no suffix, so its value box
// shows a bare number.
std::array<PanelFrame::KnobRow, 3> DetectorComponent::knobs()
{
    using namespace PanelFrame;

    // slider, parameter (and fixed range), travel, double-click value, suffix, bounds
    return { {
        { thresholdSlider, { *parameters.threshold }, centredOn (-20.0), resetsTo (-20.0), " dB", { 8, 64, 56, 64 } },
        { sensitivitySlider, { *parameters.sensitivity }, linear, resetsTo (0.5), nullptr, { 64, 64, 56, 64 } },
        { movingAverageSlider,
          { *parameters.movingAverage, 1, 1024 },
          linear,
          resetsTo (1024.0),
          " x",
          { 120, 64, 56, 64 } },
    } };
}

void DetectorComponent::paint (juce::Graphics& g)
{
    PanelFrame::paintSection (g, *this);
}

void DetectorComponent::resized()
{
    PanelFrame::place (labels());
    PanelFrame::place (knobs());
}

void DetectorComponent::sliderValueChanged (juce::Slider* slider)
{
    PanelFrame::writeBack (knobs(), slider);
}

// The panel has neither a combo box nor a button; these bodies only satisfy the listener bases.
void DetectorComponent::comboBoxChanged (juce::ComboBox*) {}
void DetectorComponent::buttonClicked (juce::Button*) {}

void DetectorComponent::timerCallback()
{
    // Only the knobs need syncing, since there is no power button.
    PanelFrame::copyToKnobs (knobs());
}
