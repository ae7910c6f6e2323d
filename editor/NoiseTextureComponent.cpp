/*
 * Builds the Noise Texture panel and keeps it in step with its parameter group in both directions.
 * The constructor sets up labels, the power and filter-type switches and two knobs from the tables
 * that labels(), knobs() and controls() return; these are rebuilt on every call and point at this
 * panel's members. Every 100 ms the timer copies the parameters onto the controls without
 * notification. The slider and button callbacks write user edits straight back, so host automation
 * shows on screen within one tick.
 */
#include "NoiseTextureComponent.h"

#include "BinaryData.h"

NoiseTextureComponent::NoiseTextureComponent (NoiseTextureParameters& sectionParameters)
    : parameters (sectionParameters)
{
    PanelFrame::setUpLabels (*this, labels());
    PanelFrame::setUpPowerButton (powerButton, *this, *this);

    // Off is the low-pass slope, on the high-pass one: the curve tells the state, so both are equally bright.
    const auto lowPass = PanelFrame::tintedImage (BinaryData::decreasingConcaveDown_png,
                                                  BinaryData::decreasingConcaveDown_pngSize, Palette::brightImage);
    const auto highPass = PanelFrame::tintedImage (BinaryData::increasingConcaveDown_png,
                                                   BinaryData::increasingConcaveDown_pngSize, Palette::brightImage);
    PanelFrame::setUpImageButton (filterTypeButton, *this, *this, lowPass, highPass,
                                  "Applies a low-pass or high-pass filter with a slope of 6 dB per octave.");

    PanelFrame::setUpKnobs (*this, *this, sliderLookAndFeel, knobs());
    startTimer (PanelFrame::timerInterval);
}

NoiseTextureComponent::~NoiseTextureComponent()
{
    // Stopped first, so no tick touches the controls while the panel is being torn down.
    stopTimer();
    PanelFrame::releaseLookAndFeel (knobs());
}

std::array<PanelFrame::LabelRow, 3> NoiseTextureComponent::labels()
{
    return { {
        { titleLabel, "Noise Texture", FontHeight::title, { 0, 7, 184, 24 } },
        { cutoffLabel, "Cutoff", FontHeight::caption, { 64, 48, 56, 16 } },
        { levelLabel, "Level", FontHeight::caption, { 120, 48, 56, 16 } },
    } };
}

// The Cutoff knob spans x 60 to 124, centre 92, the same as its caption's 64 + 56 / 2. Its middle
// position shows 632.455 Hz. Both double-click values match the fallbacks loadFromXml uses for
// these two parameters.
std::array<PanelFrame::KnobRow, 2> NoiseTextureComponent::knobs()
{
    using namespace PanelFrame;

    // slider, parameter, travel, double-click value, suffix, bounds. The Cutoff knob is wider than the
    // others and centred under its caption.
    return { {
        { cutoffSlider, { *parameters.cutoff }, centredOn (632.455), resetsTo (20000.0), " Hz", { 60, 64, 64, 64 } },
        { levelSlider, { *parameters.level }, linear, resetsTo (0.5), nullptr, { 120, 64, 56, 64 } },
    } };
}

std::array<PanelFrame::ControlRow, 2> NoiseTextureComponent::controls()
{
    return { {
        { powerButton, PanelFrame::powerButtonBounds },
        { filterTypeButton, { 46, 110, 18, 18 } },
    } };
}

void NoiseTextureComponent::paint (juce::Graphics& g)
{
    PanelFrame::paintSection (g, *this);
}

void NoiseTextureComponent::resized()
{
    PanelFrame::place (labels());
    PanelFrame::place (controls());
    PanelFrame::place (knobs());
}

void NoiseTextureComponent::sliderValueChanged (juce::Slider* slider)
{
    PanelFrame::writeBack (knobs(), slider);
}

void NoiseTextureComponent::comboBoxChanged (juce::ComboBox*) {}

void NoiseTextureComponent::buttonClicked (juce::Button* button)
{
    // Off writes index 0 and on writes 1; the low-pass image shows for off and the high-pass one
    // for on.
    if (button == &powerButton)
        *parameters.power = powerButton.getToggleState();
    else if (button == &filterTypeButton)
        *parameters.filterType = filterTypeButton.getToggleState() ? 1 : 0;
}

void NoiseTextureComponent::timerCallback()
{
    powerButton.setToggleState (parameters.power->get(), juce::dontSendNotification);
    // Any non-zero index reads as on, so the switch and the parameter agree on both values
    // buttonClicked writes.
    filterTypeButton.setToggleState (parameters.filterType->getIndex() != 0, juce::dontSendNotification);
    PanelFrame::copyToKnobs (knobs());
}
