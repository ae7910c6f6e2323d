#pragma once

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_dsp/juce_dsp.h>

#include "Parameters.h"

class QuarnAudioProcessor : public juce::AudioProcessor
{
public:
    QuarnAudioProcessor();
    ~QuarnAudioProcessor() override;

    //==============================================================================
    const juce::String getName() const override;

    void prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock) override;
    void releaseResources() override;
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override;
    using AudioProcessor::processBlock;

    double getTailLengthSeconds() const override;
    bool acceptsMidi() const override;
    bool producesMidi() const override;
    bool isMidiEffect() const override;

    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override;

    int getNumPrograms() override;
    int getCurrentProgram() override;
    void setCurrentProgram (int index) override;
    const juce::String getProgramName (int index) override;
    void changeProgramName (int index, const juce::String& newName) override;

    void getStateInformation (juce::MemoryBlock& destData) override;
    void setStateInformation (const void* data, int sizeInBytes) override;

    bool isBusesLayoutSupported (const BusesLayout& layouts) const override;

    //==============================================================================
    /** Clears the Detector's ring, sums, write position and sample count and takes the new
        window length (1 ... 1024 frames). The averages stay: the warm-up rule keeps them
        from reaching the output until a whole new window has passed. */
    void resetDetector (int newWindowLength);

    /** The name the host and the editor's title show. */
    static constexpr const char* pluginName = "Quarn";

    static constexpr int detectorCapacity = 1024;
    static constexpr int detectorChannels = 2;

    //==============================================================================
    juce::StringArray filterTypeChoices { "LP 6dB", "HP 6dB" };
    juce::StringArray distortionTypeChoices { "Soft Clip", "Hard Clip", "Fold", "Wrap" };

    DetectorParameters detectorParameters;
    NoiseTextureParameters noiseTextureParameters;
    DistortionParameters distortionParameters;
    BitcrusherParameters bitcrusherParameters;
    MixerParameters mixerParameters;

private:
    friend class ProcessorInspector; // read-only view of the Detector state for the tests

    void processPiece (juce::AudioBuffer<float>& buffer) noexcept;

    float distortionGain() const noexcept;
    float noiseStep() noexcept;
    void detectorStep (const juce::AudioBuffer<float>& sidechain, juce::AudioBuffer<float>& work,
                       int sampleIndex, float noise, int numMainChannels) noexcept;
    void distortionStep (juce::AudioBuffer<float>& work, int channel, int sampleIndex, float gain) noexcept;
    void bitcrusherPass (juce::AudioBuffer<float>& work, int numMainChannels) noexcept;
    void windowCheck() noexcept;

    //==============================================================================
    juce::dsp::IIR::Filter<float> noiseFilter;
    juce::dsp::DryWetMixer<float> dryWetMixer;
    juce::dsp::Gain<float> outputGain;
    juce::dsp::Oversampling<float> oversampling { 2, 0, juce::dsp::Oversampling<float>::filterHalfBandPolyphaseIIR, false, false };
    juce::dsp::Panner<float> panner;
    juce::dsp::ProcessSpec processSpec {};
    juce::Random random;

    int detectorWriteIndex = 0;
    float detectorHistory[detectorCapacity][detectorChannels] {};
    int detectorSampleCount = 0;
    float detectorAverage[detectorChannels] {};
    float detectorSum[detectorChannels] {};
    int detectorWindowLength = 1;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (QuarnAudioProcessor)
};
