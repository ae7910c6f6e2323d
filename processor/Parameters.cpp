#include "Parameters.h"

DetectorParameters::DetectorParameters (juce::AudioParameterFloat* thresholdToUse,
                                        juce::AudioParameterFloat* sensitivityToUse,
                                        juce::AudioParameterInt* movingAverageToUse)
    : threshold (thresholdToUse), sensitivity (sensitivityToUse), movingAverage (movingAverageToUse)
{
}

void DetectorParameters::addToProcessor (juce::AudioProcessor& processor)
{
    processor.addParameter (threshold);
    processor.addParameter (sensitivity);
    processor.addParameter (movingAverage);
}

void DetectorParameters::saveToXml (juce::XmlElement&) const {}
void DetectorParameters::loadFromXml (const juce::XmlElement&) {}

//==============================================================================
NoiseTextureParameters::NoiseTextureParameters (juce::AudioParameterBool* powerToUse,
                                                juce::AudioParameterChoice* filterTypeToUse,
                                                juce::AudioParameterFloat* cutoffToUse,
                                                juce::AudioParameterFloat* levelToUse)
    : power (powerToUse), filterType (filterTypeToUse), cutoff (cutoffToUse), level (levelToUse)
{
}

void NoiseTextureParameters::addToProcessor (juce::AudioProcessor& processor)
{
    processor.addParameter (power);
    processor.addParameter (filterType);
    processor.addParameter (cutoff);
    processor.addParameter (level);
}

void NoiseTextureParameters::saveToXml (juce::XmlElement&) const {}
void NoiseTextureParameters::loadFromXml (const juce::XmlElement&) {}

//==============================================================================
DistortionParameters::DistortionParameters (juce::AudioParameterBool* powerToUse,
                                            juce::AudioParameterChoice* typeToUse,
                                            juce::AudioParameterFloat* gainToUse)
    : power (powerToUse), type (typeToUse), gain (gainToUse)
{
}

void DistortionParameters::addToProcessor (juce::AudioProcessor& processor)
{
    processor.addParameter (power);
    processor.addParameter (type);
    processor.addParameter (gain);
}

void DistortionParameters::saveToXml (juce::XmlElement&) const {}
void DistortionParameters::loadFromXml (const juce::XmlElement&) {}

//==============================================================================
BitcrusherParameters::BitcrusherParameters (juce::AudioParameterBool* powerToUse,
                                            juce::AudioParameterInt* resolutionToUse,
                                            juce::AudioParameterInt* downsamplingToUse)
    : power (powerToUse), resolution (resolutionToUse), downsampling (downsamplingToUse)
{
}

void BitcrusherParameters::addToProcessor (juce::AudioProcessor& processor)
{
    processor.addParameter (power);
    processor.addParameter (resolution);
    processor.addParameter (downsampling);
}

void BitcrusherParameters::saveToXml (juce::XmlElement&) const {}
void BitcrusherParameters::loadFromXml (const juce::XmlElement&) {}

//==============================================================================
MixerParameters::MixerParameters (juce::AudioParameterFloat* panToUse,
                                  juce::AudioParameterFloat* mixToUse,
                                  juce::AudioParameterFloat* levelToUse)
    : pan (panToUse), mix (mixToUse), level (levelToUse)
{
}

void MixerParameters::addToProcessor (juce::AudioProcessor& processor)
{
    processor.addParameter (pan);
    processor.addParameter (mix);
    processor.addParameter (level);
}

void MixerParameters::saveToXml (juce::XmlElement&) const {}
void MixerParameters::loadFromXml (const juce::XmlElement&) {}
