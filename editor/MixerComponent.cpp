/*
 * Builds the Mixer panel from a label table and a knob table, following the same pattern as the
 * Detector panel, with no power button. Slider edits go to the parameters through writeBack. A
 * timer started in the constructor and stopped in the destructor copies the parameters back onto
 * the knobs.
 */
#include "MixerComponent.h"

MixerComponent::MixerComponent (MixerParameters& sectionParameters) : parameters (sectionParameters)
{
    PanelFrame::setUpLabels (*this, labels());
    PanelFrame::setUpKnobs (*this, *this, sliderLookAndFeel, knobs());
    startTimer (PanelFrame::timerInterval);
}

MixerComponent::~MixerComponent()
{
    stopTimer();
    PanelFrame::releaseLookAndFeel (knobs());
}

std::array<PanelFrame::LabelRow, 4> MixerComponent::labels()
{
    return { {
        { titleLabel, "Mixer", FontHeight::title, { 0, 7, 184, 24 } },
        { panLabel, "Pan", FontHeight::caption, { 8, 48, 56, 16 } },
        { mixLabel, "Mix", FontHeight::caption, { 64, 48, 56, 16 } },
        { levelLabel, "Level", FontHeight::caption, { 120, 48, 56, 16 } },
    } };
}

// Pan, Mix and Level have no fixed range here. Their reset values, 0, 1 and 0 dB, match the
// factory defaults that InformationComponent::restoreFactoryDefaults writes.
std::array<PanelFrame::KnobRow, 3> MixerComponent::knobs()
{
    using namespace PanelFrame;

    // slider, parameter, travel, double-click value, suffix, bounds
    return { {
        { panSlider, { *parameters.pan }, linear, resetsTo (0.0), nullptr, { 8, 64, 56, 64 } },
        { mixSlider, { *parameters.mix }, linear, resetsTo (1.0), nullptr, { 64, 64, 56, 64 } },
        { levelSlider, { *parameters.level }, centredOn (0.0), resetsTo (0.0), " dB", { 120, 64, 56, 64 } },
    } };
}

void MixerComponent::paint (juce::Graphics& g)
{
    PanelFrame::paintSection (g, *this);
}

void MixerComponent::resized()
{
    PanelFrame::place (labels());
    PanelFrame::place (knobs());
}

void MixerComponent::sliderValueChanged (juce::Slider* slider)
{
    PanelFrame::writeBack (knobs(), slider);
}

// The panel has no button; the empty body only satisfies the listener base.
void MixerComponent::buttonClicked (juce::Button*) {}

void MixerComponent::timerCallback()
{
    // Runs on each timer tick, so values changed elsewhere reach the knobs.
    PanelFrame::copyToKnobs (knobs());
}
