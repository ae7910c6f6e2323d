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

    /** The distortion curves, applied to the gained sample. Their order is that of
        distortionTypeChoices, which selects them by index. */
    static float softClip (float x) noexcept;
    static float hardClip (float x) noexcept;
    static float fold (float x) noexcept;
    static float wrap (float x) noexcept;

    /** The bitcrusher's quantiser: the sample on a grid of `steps` steps per unit (a power of two),
        rounded halfway away from zero and never clipped. */
    float quantise (float sample, int steps) const noexcept;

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
    friend class ProcessorInspector; // the tests' view of the Detector state, and their seed for the noise

    std::array<Parameters*, 5> sectionGroups() noexcept;

    void processPiece (juce::AudioBuffer<float>& buffer) noexcept;

    float distortionGain() const noexcept;
    float noiseStep() noexcept;
    void designNoiseFilter (int type, float cutoff, double sampleRate) noexcept;
    void noiseAndDetectorPass (const float* const* sidechain, float* const* work, int numSamples,
                               int numMainChannels) noexcept;
    float gateThreshold() noexcept;
    void distortionStep (float& sample, float gain) const noexcept;
    void distortionPass (juce::AudioBuffer<float>& work, int numMainChannels, float gain) const noexcept;
    void distortionAndBitcrusherPass (juce::AudioBuffer<float>& work, int numMainChannels, float gain) const noexcept;
    void windowCheck() noexcept;

    //==============================================================================
    juce::dsp::IIR::Filter<float> noiseFilter;
    juce::dsp::DryWetMixer<float> dryWetMixer;
    juce::dsp::Gain<float> outputGain;
    juce::dsp::Oversampling<float> oversampling { 2, 0, juce::dsp::Oversampling<float>::filterHalfBandPolyphaseIIR,
                                                  false, false };
    juce::dsp::Panner<float> panner;
    juce::dsp::ProcessSpec processSpec {};
    juce::Random random;

    int detectorWriteIndex = 0;
    float detectorHistory[detectorCapacity][detectorChannels] {};
    int detectorSampleCount = 0;
    float detectorAverage[detectorChannels] {};
    float detectorSum[detectorChannels] {};
    int detectorWindowLength = 1;

    // Derived from parameter values and the sample rate, and redone only when those change.
    int noiseFilterType = -1;
    float noiseFilterCutoff = 0.0f;
    double noiseFilterSampleRate = 0.0;
    float thresholdDecibels = std::numeric_limits<float>::quiet_NaN();
    float thresholdBelow = 0.0f;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (QuarnAudioProcessor)
};
