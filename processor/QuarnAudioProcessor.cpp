/*
 * Builds the processor's sixteen parameters in five sections and registers them through those
 * sections. It also prepares the oversampler, panner, dry/wet mixer, output gain and the Detector
 * state for playback. State is saved and restored as one XML element whose sections are visited in
 * a fixed order. Only matching mono or stereo main layouts are accepted. The editor and the plugin
 * instance are created here for the host.
 */
#include "QuarnAudioProcessor.h"
#include "QuarnAudioProcessorEditor.h"
#include "XmlStateCheck.h"

namespace
{
    // Joins section and name, so "Detector" and "Threshold" give "Detector | Threshold".
    juce::String displayName (const char* section, const char* name)
    {
        return juce::String (section) + " | " + name;
    }

    juce::ParameterID parameterID (const char* identifier)
    {
        // Every id carries version hint 0.
        return { identifier, 0 };
    }

    // A float parameter with an explicit range: interval 0 and a fixed skew.
    juce::AudioParameterFloat* makeSkewedFloat (const char* id, const char* section, const char* name, float start,
                                                float end, float skew, float defaultValue)
    {
        return new juce::AudioParameterFloat (parameterID (id), displayName (section, name),
                                              juce::NormalisableRange<float> (start, end, 0.0f, skew), defaultValue,
                                              juce::AudioParameterFloatAttributes {});
    }

    // A float parameter with the framework's simple range: interval 0.01, no skew.
    juce::AudioParameterFloat* makeFloat (const char* id, const char* section, const char* name, float minimum,
                                          float maximum, float defaultValue)
    {
        return new juce::AudioParameterFloat (parameterID (id), displayName (section, name), minimum, maximum,
                                              defaultValue);
    }

    juce::AudioParameterInt* makeInt (const char* id, const char* section, const char* name, int minimum, int maximum,
                                      int defaultValue)
    {
        return new juce::AudioParameterInt (parameterID (id), displayName (section, name), minimum, maximum,
                                            defaultValue, juce::AudioParameterIntAttributes {});
    }

    juce::AudioParameterBool* makeBool (const char* id, const char* section, bool defaultValue)
    {
        // Every bool parameter is a section's "Power" switch, so only the section is taken.
        return new juce::AudioParameterBool (parameterID (id), displayName (section, "Power"), defaultValue,
                                             juce::AudioParameterBoolAttributes {});
    }

    juce::AudioParameterChoice* makeChoice (const char* id, const char* section, const char* name,
                                            const juce::StringArray& choices)
    {
        // Default index 0, so the first choice is selected.
        return new juce::AudioParameterChoice (parameterID (id), displayName (section, name), choices, 0,
                                               juce::AudioParameterChoiceAttributes {});
    }
}

//==============================================================================
// Braced initialisers evaluate left to right, so the parameters are created in identifier order.
QuarnAudioProcessor::QuarnAudioProcessor()
    : AudioProcessor (BusesProperties()
                          .withInput ("Input", juce::AudioChannelSet::stereo(), true)
                          .withInput ("Sidechain", juce::AudioChannelSet::stereo(), true)
                          .withOutput ("Output", juce::AudioChannelSet::stereo(), true)),
      detectorParameters { makeSkewedFloat ("0", "Detector", "Threshold", -96.0f, 0.0f, 2.997983f, -20.0f),
                           makeFloat ("1", "Detector", "Sensitivity", 0.0f, 1.0f, 0.5f),
                           makeInt ("2", "Detector", "Moving Average", 1, detectorCapacity, detectorCapacity) },
      noiseTextureParameters { makeBool ("3", "Noise Texture", false),
                               makeChoice ("4", "Noise Texture", "Filter Type", filterTypeChoices),
                               makeSkewedFloat ("5", "Noise Texture", "Cutoff", 20.0f, 20000.0f, 0.199f, 20000.0f),
                               makeFloat ("6", "Noise Texture", "Level", 0.0f, 1.0f, 0.5f) },
      distortionParameters { makeBool ("7", "Distortion", false),
                             makeChoice ("8", "Distortion", "Type", distortionTypeChoices),
                             makeFloat ("9", "Distortion", "Gain", 0.0f, 50.0f, 0.0f) },
      bitcrusherParameters { makeBool ("10", "Bitcrusher", true), makeInt ("11", "Bitcrusher", "Resolution", 1, 24, 24),
                             makeInt ("12", "Bitcrusher", "Downsampling", 1, 50, 1) },
      mixerParameters { makeFloat ("13", "Mixer", "Pan", -1.0f, 1.0f, 0.0f),
                        makeFloat ("14", "Mixer", "Mix", 0.0f, 1.0f, 1.0f),
                        makeSkewedFloat ("15", "Mixer", "Level", -100.0f, 12.0f, 6.00054f, 0.0f) }
{
    // Registration runs in the body, after all five sections are constructed, and follows
    // sectionGroups order.
    for (auto* group : sectionGroups())
        group->addToProcessor (*this);
}

QuarnAudioProcessor::~QuarnAudioProcessor() = default;

// Section order: the order of registering, saving and restoring.
std::array<Parameters*, 5> QuarnAudioProcessor::sectionGroups() noexcept
{
    // Detector, Noise Texture, Distortion, Bitcrusher, Mixer: the same order as ids 0 to 15.
    return { &detectorParameters, &noiseTextureParameters, &distortionParameters, &bitcrusherParameters,
             &mixerParameters };
}

//==============================================================================
const juce::String QuarnAudioProcessor::getName() const
{
    return pluginName;
}

void QuarnAudioProcessor::prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock)
{
    // A negative size becomes 0. processBlock then uses at least 1, so a zero size would split
    // each block into one-sample pieces.
    processSpec = { sampleRate, static_cast<juce::uint32> (juce::jmax (0, maximumExpectedSamplesPerBlock)),
                    static_cast<juce::uint32> (getTotalNumOutputChannels()) };

    // The oversampler is sized for the prepared block; processBlock splits any longer host block
    // so it never exceeds this size.
    oversampling.initProcessing (processSpec.maximumBlockSize);
    oversampling.reset();

    // Each rule is set before prepare, and each object is reset after it, so playback starts from
    // cleared state.
    panner.setRule (juce::dsp::PannerRule::linear);
    panner.prepare (processSpec);
    panner.reset();

    dryWetMixer.setMixingRule (juce::dsp::DryWetMixingRule::linear);
    dryWetMixer.prepare (processSpec);
    dryWetMixer.reset();

    outputGain.prepare (processSpec);
    outputGain.reset();

    // Resets the Detector to the current window length; during processing, windowCheck resets it
    // again whenever the parameter changes.
    resetDetector (detectorParameters.movingAverage->get());
}

void QuarnAudioProcessor::releaseResources() {}

void QuarnAudioProcessor::resetDetector (int newWindowLength)
{
    // Only the first newWindowLength frames are cleared, because the write index wraps at the
    // window length. newWindowLength must stay within 1 to detectorCapacity (1024), the
    // parameter's range, or this would write past the ring.
    for (int frame = 0; frame < newWindowLength; ++frame)
        std::fill (std::begin (detectorHistory[frame]), std::end (detectorHistory[frame]), 0.0f);

    std::fill (std::begin (detectorSum), std::end (detectorSum), 0.0f);
    // Zeroing the sample count restarts the warm-up, so the old averages are not used until a full
    // window has passed.
    detectorWriteIndex = 0;
    detectorSampleCount = 0;
    detectorWindowLength = newWindowLength;
}

//==============================================================================
double QuarnAudioProcessor::getTailLengthSeconds() const
{
    // Reports no tail to the host.
    return 0.0;
}
bool QuarnAudioProcessor::acceptsMidi() const
{
    return false;
}
bool QuarnAudioProcessor::producesMidi() const
{
    return false;
}
bool QuarnAudioProcessor::isMidiEffect() const
{
    return false;
}

juce::AudioProcessorEditor* QuarnAudioProcessor::createEditor()
{
    // The editor receives a reference to this processor.
    return new QuarnAudioProcessorEditor (*this);
}

bool QuarnAudioProcessor::hasEditor() const
{
    return true;
}

//==============================================================================
int QuarnAudioProcessor::getNumPrograms()
{
    // A single, unnamed program; selecting or renaming it changes nothing.
    return 1;
}
int QuarnAudioProcessor::getCurrentProgram()
{
    return 0;
}
void QuarnAudioProcessor::setCurrentProgram (int) {}
const juce::String QuarnAudioProcessor::getProgramName (int)
{
    return {};
}

void QuarnAudioProcessor::changeProgramName (int, const juce::String&)
{
    // Renaming only asks the host to refresh its display.
    updateHostDisplay (ChangeDetails::getDefaultFlags());
}

//==============================================================================
namespace
{
    // The root element's tag, written on save and checked on restore.
    constexpr const char* stateTag = "quarnParameters";
}

void QuarnAudioProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    juce::XmlElement xml (stateTag);

    // Every section writes into this one element, in sectionGroups order.
    for (auto* group : sectionGroups())
        group->saveToXml (xml);

    copyXmlToBinary (xml, destData);
}

void QuarnAudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    // Rejected data returns early and leaves every parameter as it was.
    if (! xmlReaderCanTake (data, sizeInBytes))
        return;

    // Returns null when the data is not valid binary XML, which the next check catches.
    const auto xml = getXmlFromBinary (data, sizeInBytes);

    // Without regard to case, as hasTagName compares, which would also assert on a case mismatch.
    if (xml == nullptr || ! xml->getTagName().equalsIgnoreCase (stateTag))
        return;

    // Sections read from the same root element in the order they were saved.
    for (auto* group : sectionGroups())
        group->loadFromXml (*xml);
}

//==============================================================================
bool QuarnAudioProcessor::isBusesLayoutSupported (const BusesLayout& layouts) const
{
    // The sidechain is not examined: the Detector follows its first two channels, if any.
    const auto mainOutput = layouts.getMainOutputChannelSet();

    // Only mono or stereo main outputs are accepted.
    if (mainOutput != juce::AudioChannelSet::mono() && mainOutput != juce::AudioChannelSet::stereo())
        return false;

    // The main input must match the output, so mono to stereo is refused.
    return layouts.getMainInputChannelSet() == mainOutput;
}

//==============================================================================
juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    // The host's entry point for creating a new instance.
    return new QuarnAudioProcessor();
}
