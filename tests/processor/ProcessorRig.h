#pragma once

#include "LiteralQuarn.h"
#include "ProcessorInspector.h"

// A processor with its buses laid out and prepared the way a host prepares it, the host's buffer
// (main channels first, then the sidechain's) and a literal reference that draws the same noise.
class ProcessorRig
{
public:
    static constexpr juce::int64 noiseSeed = 0x5eed;

    explicit ProcessorRig (double sampleRate = 48000.0, int maximumBlockSize = 512,
                           juce::AudioChannelSet mainSet = juce::AudioChannelSet::stereo(),
                           juce::AudioChannelSet sidechainSet = juce::AudioChannelSet::stereo(),
                           bool referenceCaches = false)
        : reference (processor, noiseSeed, referenceCaches)
    {
        juce::AudioProcessor::BusesLayout layout;
        layout.inputBuses.add (mainSet);
        layout.inputBuses.add (sidechainSet);
        layout.outputBuses.add (mainSet);
        layoutAccepted = processor.setBusesLayout (layout);

        ProcessorInspector::seedNoise (processor, noiseSeed);
        processor.setRateAndBufferSizeDetails (sampleRate, maximumBlockSize);
        prepare();

        buffer.setSize (juce::jmax (processor.getTotalNumInputChannels(), processor.getTotalNumOutputChannels()),
                        maximumBlockSize);
        buffer.clear();
        expected.setSize (numMainChannels(), maximumBlockSize);
    }

    // Prepares both again, as a host's reactivation does.
    void prepare()
    {
        processor.prepareToPlay (processor.getSampleRate(), processor.getBlockSize());
        reference.prepare (processor.getSampleRate(), processor.getBlockSize(), numMainChannels());
    }

    int numMainChannels() const { return processor.getMainBusNumInputChannels(); }
    int numSidechainChannels() const { return processor.getTotalNumInputChannels() - numMainChannels(); }

    float* main (int channel) { return buffer.getWritePointer (channel); }
    float* sidechain (int channel) { return buffer.getWritePointer (numMainChannels() + channel); }

    // Processes the first numSamples of the buffer in place.
    void process (int numSamples)
    {
        juce::AudioBuffer<float> block (buffer.getArrayOfWritePointers(), buffer.getNumChannels(), numSamples);
        processor.processBlock (block, midi);
    }

    // Runs the reference on a copy of the buffer's first numSamples, into expected.
    void processReference (int numSamples)
    {
        for (int channel = 0; channel < numMainChannels(); ++channel)
            expected.copyFrom (channel, 0, buffer, channel, 0, numSamples);

        juce::AudioBuffer<float> mainView (expected.getArrayOfWritePointers(), numMainChannels(), numSamples);
        juce::AudioBuffer<float> sidechainView (buffer.getArrayOfWritePointers() + numMainChannels(),
                                                numSidechainChannels(), numSamples);
        reference.process (mainView, sidechainView);
    }

    // The same input through the reference into expected and through the processor in place.
    void processWithReference (int numSamples)
    {
        processReference (numSamples);
        process (numSamples);
    }

    // Full-level noise with the given Detector settings and no other section, so that with silent main
    // input the output of channel c is the envelope of sidechain c times the noise, where its gate is open.
    void isolateNoise (float thresholdDb, float sensitivity, int window)
    {
        auto& p = processor;
        *p.noiseTextureParameters.power = true;
        *p.noiseTextureParameters.level = 1.0f;
        *p.detectorParameters.threshold = thresholdDb;
        *p.detectorParameters.sensitivity = sensitivity;
        *p.detectorParameters.movingAverage = window;
        *p.distortionParameters.power = false;
        *p.bitcrusherParameters.power = false;
        prepare();
    }

    // Every parameter to a random normalised value, its ends included, the way a validator automates.
    void randomiseParameters (juce::Random& random)
    {
        for (auto* parameter : processor.getParameters())
        {
            const auto pick = random.nextFloat();
            parameter->setValueNotifyingHost (pick < 0.1f ? 0.0f : pick < 0.2f ? 1.0f : random.nextFloat());
        }
    }

    // Main input up to +-2 and sidechain magnitudes from -120 dB to +6 dB, so that gates open and close.
    void fillRandom (juce::Random& random, int numSamples)
    {
        for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
        {
            const auto isMain = channel < numMainChannels();

            for (int i = 0; i < numSamples; ++i)
            {
                const auto sign = random.nextBool() ? 1.0f : -1.0f;
                const auto value = isMain ? 4.0f * (random.nextFloat() - 0.5f)
                                          : sign * std::pow (10.0f, (random.nextFloat() * 126.0f - 120.0f) / 20.0f);
                buffer.setSample (channel, i, value);
            }
        }
    }

    QuarnAudioProcessor processor;
    bool layoutAccepted = false;
    juce::AudioBuffer<float> buffer, expected;
    juce::MidiBuffer midi;
    LiteralQuarn reference;
};
