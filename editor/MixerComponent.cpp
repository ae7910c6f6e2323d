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
    using PanelFrame::captionFontHeight;

    return { {
        { titleLabel, "Mixer", PanelFrame::titleFontHeight, { 0, 7, 184, 24 } },
        { panLabel, "Pan", captionFontHeight, { 8, 48, 56, 16 } },
        { mixLabel, "Mix", captionFontHeight, { 64, 48, 56, 16 } },
        { levelLabel, "Level", captionFontHeight, { 120, 48, 56, 16 } },
    } };
}

std::array<PanelFrame::KnobRow, 3> MixerComponent::knobs()
{
    // slider, parameter, mid-point, double-click value, suffix, bounds. 0 dB sits at the middle of the
    // Level knob's travel; the host's own mapping of the parameter stays as it is.
    return { {
        { panSlider, { *parameters.pan }, std::nullopt, 0.0, nullptr, { 8, 64, 56, 64 } },
        { mixSlider, { *parameters.mix }, std::nullopt, 1.0, nullptr, { 64, 64, 56, 64 } },
        { levelSlider, { *parameters.level }, 0.0, 0.0, " dB", { 120, 64, 56, 64 } },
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

void MixerComponent::buttonClicked (juce::Button*) {}

void MixerComponent::timerCallback()
{
    PanelFrame::copyToKnobs (knobs());
}
