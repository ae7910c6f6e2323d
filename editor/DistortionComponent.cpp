#include "DistortionComponent.h"

DistortionComponent::DistortionComponent (DistortionParameters& sectionParameters) : parameters (sectionParameters)
{
    PanelFrame::setUpLabels (*this, labels());
    PanelFrame::setUpPowerButton (powerButton, *this, *this);

    // The items come from the parameter, ids counted from 1; none is selected until the first tick.
    typeComboBox.setLookAndFeel (&comboBoxLookAndFeel);
    typeComboBox.addItemList (parameters.type->getAllValueStrings(), 1);
    typeComboBox.setJustificationType (juce::Justification::centred);
    typeComboBox.setColour (juce::ComboBox::backgroundColourId, Palette::typeBoxFace);
    typeComboBox.setColour (juce::ComboBox::textColourId, Palette::controlGrey);
    typeComboBox.setColour (juce::ComboBox::arrowColourId, Palette::controlGrey);
    typeComboBox.addListener (this);
    addAndMakeVisible (typeComboBox);

    PanelFrame::setUpKnobs (*this, *this, sliderLookAndFeel, knobs());
    startTimer (PanelFrame::timerInterval);
}

DistortionComponent::~DistortionComponent()
{
    stopTimer();
    typeComboBox.setLookAndFeel (nullptr);
    PanelFrame::releaseLookAndFeel (knobs());
}

std::array<PanelFrame::LabelRow, 3> DistortionComponent::labels()
{
    return { {
        { titleLabel, "Distortion", FontHeight::title, { 0, 7, 184, 24 } },
        { typeLabel, "Type", FontHeight::caption, { 8, 48, 112, 16 } },
        { gainLabel, "Gain", FontHeight::caption, { 120, 48, 56, 16 } },
    } };
}

std::array<PanelFrame::KnobRow, 1> DistortionComponent::knobs()
{
    using namespace PanelFrame;

    // slider, parameter, travel, double-click value, suffix, bounds
    return { {
        { gainSlider, { *parameters.gain }, linear, resetsTo (0.0), " dB", { 120, 64, 56, 64 } },
    } };
}

std::array<PanelFrame::ControlRow, 2> DistortionComponent::controls()
{
    return { {
        { powerButton, PanelFrame::powerButtonBounds },
        { typeComboBox, { 12, 66, 104, 20 } },
    } };
}

void DistortionComponent::paint (juce::Graphics& g)
{
    PanelFrame::paintSection (g, *this);
}

void DistortionComponent::resized()
{
    PanelFrame::place (labels());
    PanelFrame::place (controls());
    PanelFrame::place (knobs());
}

void DistortionComponent::sliderValueChanged (juce::Slider* slider)
{
    PanelFrame::writeBack (knobs(), slider);
}

void DistortionComponent::comboBoxChanged (juce::ComboBox* box)
{
    if (box != &typeComboBox)
        return;

    agreedTypeIndex = typeComboBox.getSelectedItemIndex();
    *parameters.type = agreedTypeIndex;
}

void DistortionComponent::buttonClicked (juce::Button* button)
{
    if (button == &powerButton)
        *parameters.power = powerButton.getToggleState();
}

void DistortionComponent::timerCallback()
{
    powerButton.setToggleState (parameters.power->get(), juce::dontSendNotification);
    copyToTypeBox();
    PanelFrame::copyToKnobs (knobs());
}

// The box shows a choice from its list at once but reports it a message later. A tick in between must not
// set the box back, or comboBoxChanged would then read the old index and the choice would be lost. A box
// that shows something other than the agreed index holds such a choice, so the tick leaves it alone until
// comboBoxChanged has written it.
void DistortionComponent::copyToTypeBox()
{
    if (typeComboBox.getSelectedItemIndex() != agreedTypeIndex)
        return;

    agreedTypeIndex = parameters.type->getIndex();
    typeComboBox.setSelectedItemIndex (agreedTypeIndex, juce::dontSendNotification);
}
