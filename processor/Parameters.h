/*
 * Declares the section interface and five sections holding pointers to the processor's parameters.
 * The processor builds each section from its factory-made parameters, then drives all five through
 * the same three calls in a fixed order: addToProcessor once at construction, saveToXml for each
 * state save, and loadFromXml for each accepted restore. All sections share one XML root element,
 * so each one writes and reads its own values inside it.
 */
#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

// A section's parameters: non-owning pointers to the processor's parameters, which register,
// save and restore them in member order.
class Parameters
{
public:
    // Virtual so that sections can be held and destroyed through base pointers, as sectionGroups
    // hands them out.
    virtual ~Parameters() = default;

    // Called once per section from the processor's constructor, after every section object exists.
    virtual void addToProcessor (juce::AudioProcessor& processor) = 0;
    // Each section writes into the same root element passed by getStateInformation.
    virtual void saveToXml (juce::XmlElement& xml) const = 0;
    // Receives the whole root element, and only after setStateInformation has checked its tag.
    virtual void loadFromXml (const juce::XmlElement& xml) = 0;
};

class DetectorParameters : public Parameters
{
public:
    // In the processor these are ids 0 to 2: threshold -96 to 0 dB (default -20), and a moving
    // average of 1 to detectorCapacity frames.
    DetectorParameters (juce::AudioParameterFloat* threshold, juce::AudioParameterFloat* sensitivity,
                        juce::AudioParameterInt* movingAverage);

    void addToProcessor (juce::AudioProcessor&) override;
    void saveToXml (juce::XmlElement&) const override;
    void loadFromXml (const juce::XmlElement&) override;

    // Read at every sample by gateThreshold, which recomputes its linear value only when the
    // decibels change.
    juce::AudioParameterFloat* threshold;
    juce::AudioParameterFloat* sensitivity;
    juce::AudioParameterInt* movingAverage;
};

class NoiseTextureParameters : public Parameters
{
public:
    // Ids 3 to 6; filterType index 0 selects the low pass and any other index the high pass.
    NoiseTextureParameters (juce::AudioParameterBool* power, juce::AudioParameterChoice* filterType,
                            juce::AudioParameterFloat* cutoff, juce::AudioParameterFloat* level);

    void addToProcessor (juce::AudioProcessor&) override;
    void saveToXml (juce::XmlElement&) const override;
    void loadFromXml (const juce::XmlElement&) override;

    juce::AudioParameterBool* power;
    juce::AudioParameterChoice* filterType;
    juce::AudioParameterFloat* cutoff;
    juce::AudioParameterFloat* level;
};

class DistortionParameters : public Parameters
{
public:
    // Ids 7 to 9; the type index selects the curve in distortionTypeChoices order.
    DistortionParameters (juce::AudioParameterBool* power, juce::AudioParameterChoice* type,
                          juce::AudioParameterFloat* gain);

    void addToProcessor (juce::AudioProcessor&) override;
    void saveToXml (juce::XmlElement&) const override;
    void loadFromXml (const juce::XmlElement&) override;

    juce::AudioParameterBool* power;
    juce::AudioParameterChoice* type;
    juce::AudioParameterFloat* gain;
};

class BitcrusherParameters : public Parameters
{
public:
    // Ids 10 to 11 and 12: resolution 1 to 24 bits (default 24) and downsampling 1 to 50 (default
    // 1).
    BitcrusherParameters (juce::AudioParameterBool* power, juce::AudioParameterInt* resolution,
                          juce::AudioParameterInt* downsampling);

    void addToProcessor (juce::AudioProcessor&) override;
    void saveToXml (juce::XmlElement&) const override;
    void loadFromXml (const juce::XmlElement&) override;

    juce::AudioParameterBool* power;
    juce::AudioParameterInt* resolution;
    juce::AudioParameterInt* downsampling;
};

class MixerParameters : public Parameters
{
public:
    // Ids 13 to 15: pan -1 to 1, mix 0 to 1, and level -100 to 12 dB.
    MixerParameters (juce::AudioParameterFloat* pan, juce::AudioParameterFloat* mix, juce::AudioParameterFloat* level);

    void addToProcessor (juce::AudioProcessor&) override;
    void saveToXml (juce::XmlElement&) const override;
    void loadFromXml (const juce::XmlElement&) override;

    juce::AudioParameterFloat* pan;
    juce::AudioParameterFloat* mix;
    juce::AudioParameterFloat* level;
};
