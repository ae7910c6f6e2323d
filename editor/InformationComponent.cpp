#include "InformationComponent.h"

#include "BinaryData.h"
#include "QuarnAudioProcessor.h"

InformationComponent::InformationComponent (QuarnAudioProcessor& processor, DetectorParameters& detector,
                                            NoiseTextureParameters& noiseTexture, DistortionParameters& distortion,
                                            BitcrusherParameters& bitcrusher, MixerParameters& mixer)
    : audioProcessor (processor),
      detectorParameters (detector),
      noiseTextureParameters (noiseTexture),
      distortionParameters (distortion),
      bitcrusherParameters (bitcrusher),
      mixerParameters (mixer)
{
    initButton.setButtonText (">> Init");
    initButton.setColour (juce::TextButton::buttonColourId, Palette::initButtonFace);
    initButton.setColour (juce::TextButton::textColourOffId, Palette::controlGrey);
    initButton.setClickingTogglesState (false);
    initButton.setTooltip ("Restore state to factory default.");
    initButton.addListener (this);
    addAndMakeVisible (initButton);

    sectionsLabel.setText ("Noise Texture | Distortion | Bitcusher", juce::dontSendNotification);
    sectionsLabel.setFont (editorFont (FontHeight::sections));
    titleLabel.setText (QuarnAudioProcessor::pluginName, juce::dontSendNotification);
    titleLabel.setFont (editorFont (FontHeight::title));

    for (auto* label : { &sectionsLabel, &titleLabel })
    {
        label->setJustificationType (juce::Justification::centredRight);
        addAndMakeVisible (label);
    }

    // Grey while the mouse is away, white under it and while pressed; the toggled state looks the same.
    const auto over =
        PanelFrame::tintedImage (BinaryData::information_png, BinaryData::information_pngSize, juce::Colours::white);
    const auto normal =
        PanelFrame::tintedImage (BinaryData::information_png, BinaryData::information_pngSize, Palette::dimImage);
    aboutButton.setImages (&normal, &over);
    aboutButton.setClickingTogglesState (true);
    aboutButton.setTooltip ("About Quarn ...");
    aboutButton.addListener (this);
    addAndMakeVisible (aboutButton);
}

InformationComponent::~InformationComponent() = default;

// No separator here: only the look-and-feel defaults that the section panels set as well.
void InformationComponent::paint (juce::Graphics&)
{
    PanelFrame::applyLookAndFeelDefaults (*this);
}

// Everything ends 8 pixels inside the right edge, the labels right-justified against that line.
std::array<PanelFrame::ControlRow, 4> InformationComponent::controls()
{
    return { {
        { initButton, { 120, 44, 56, 18 } },
        { sectionsLabel, { 8, 70, 168, 16 } },
        { titleLabel, { 64, 86, 112, 24 } },
        { aboutButton, { 158, 110, 18, 18 } },
    } };
}

void InformationComponent::resized()
{
    PanelFrame::place (controls());
}

void InformationComponent::buttonClicked (juce::Button* button)
{
    if (button == &aboutButton)
        showAboutBox();

    if (button == &initButton)
        restoreFactoryDefaults();
}

// Each parameter's default, in identifier order. The assignment operators tell the host of the values that
// change and of no other, without gestures; the program-name call then asks the host to refresh its display.
void InformationComponent::restoreFactoryDefaults()
{
    *detectorParameters.threshold = -20.0f;
    *detectorParameters.sensitivity = 0.5f;
    *detectorParameters.movingAverage = 1024;

    *noiseTextureParameters.power = false;
    *noiseTextureParameters.filterType = 0;
    *noiseTextureParameters.cutoff = 20000.0f;
    *noiseTextureParameters.level = 0.5f;

    *distortionParameters.power = false;
    *distortionParameters.type = 0;
    *distortionParameters.gain = 0.0f;

    *bitcrusherParameters.power = true;
    *bitcrusherParameters.resolution = 24;
    *bitcrusherParameters.downsampling = 1;

    *mixerParameters.pan = 0.0f;
    *mixerParameters.mix = 1.0f;
    *mixerParameters.level = 0.0f;

    audioProcessor.changeProgramName (0, {});
}

// Product, version, maker and address as the plugin's build declares them. The framework owns the box
// until the user closes it; nothing waits for that.
void InformationComponent::showAboutBox()
{
    const auto title = juce::String (QuarnAudioProcessor::pluginName) + " " + JucePlugin_VersionString;
    const auto message = juce::String ("Designed and developed by ") + JucePlugin_Manufacturer + " - the Quarn team. " +
                         JucePlugin_ManufacturerWebsite;

    juce::AlertWindow::showMessageBoxAsync (juce::MessageBoxIconType::NoIcon, title, message, "Close");
}
