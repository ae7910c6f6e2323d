/*
 * A reference run of the effect chain: prepare sets it up, then each process call copies the main
 * channels into the two-channel work buffer. For every frame it draws one noise value, lets the
 * Detector add it to work channels whose sidechain magnitude passes the threshold, and distorts
 * each main channel. The bitcrusher then runs over the finished block, which is copied back for
 * pan, dry/wet mix and output gain. The Detector's ring, sum and counters carry over between
 * blocks and are cleared by prepare, or by a change of window.
 */
#pragma once

#include "LiteralFormulas.h"
#include "QuarnAudioProcessor.h"

// Quarn's whole chain written the way its formulas read, with none of the processor's shortcuts:
// noise coefficients rebuilt by the framework's builders at every sample, the threshold's power at
// every sample and channel, the curve chosen by its name, and none of the processor's guards for
// host faults. It reads the parameters of a QuarnAudioProcessor and seeds its own noise source.
// The tests' reference and the benchmark's baselines.
class LiteralQuarn
{
public:
    // With caches, the noise filter is designed again only when its type, its cutoff or the sample rate
    // change, and the threshold's power is taken only when the threshold changes: the two savings that
    // leave every step as the formulas write it, apart from the processor's other shortcuts.
    LiteralQuarn (const QuarnAudioProcessor& parameterSource, juce::int64 noiseSeed, bool withCaches = false)
        : parameters (parameterSource),
          random (noiseSeed),
          caches (withCaches)
    {
    }

    // Call before process: work holds two channels of maximumBlockSize samples, so blocks must be
    // no longer than that. The Detector starts empty at the window the parameter holds now.
    void prepare (double newSampleRate, int maximumBlockSize, int numMainChannels)
    {
        sampleRate = newSampleRate;
        const juce::dsp::ProcessSpec processSpec { sampleRate, static_cast<juce::uint32> (maximumBlockSize),
                                                   static_cast<juce::uint32> (numMainChannels) };
        // Two channels whatever the main bus, since the Detector writes into work by sidechain
        // channel, up to two.
        work.setSize (2, maximumBlockSize);
        work.clear();
        panner.setRule (juce::dsp::PannerRule::linear);
        panner.prepare (processSpec);
        dryWetMixer.setMixingRule (juce::dsp::DryWetMixingRule::linear);
        dryWetMixer.prepare (processSpec);
        outputGain.prepare (processSpec);
        resetDetector (parameters.detectorParameters.movingAverage->get());
    }

    // Within a frame the order is noise, Detector, distortion, so noise added at a frame is
    // distorted along with it.
    void process (juce::AudioBuffer<float>& main, const juce::AudioBuffer<float>& sidechain)
    {
        juce::ScopedNoDenormals noDenormals;
        const auto numSamples = main.getNumSamples();
        const auto numMainChannels = main.getNumChannels();

        juce::dsp::AudioBlock<float> block (main);
        juce::dsp::ProcessContextReplacing<float> context (block);
        // Pushed before main is overwritten, so the mix blends the processed signal with the
        // untouched input.
        dryWetMixer.pushDrySamples (block);

        for (int channel = 0; channel < numMainChannels; ++channel)
            work.copyFrom (channel, 0, main, channel, 0, numSamples);

        // Read once per block: a gain change inside a block takes effect at the next one.
        const auto gain = LiteralFormulas::distortionGain (parameters.distortionParameters.gain->get());

        for (int i = 0; i < numSamples; ++i)
        {
            const auto noise = noiseStep();
            detectorStep (sidechain, i, noise, numMainChannels);

            for (int channel = 0; channel < numMainChannels; ++channel)
                distortionStep (work.getWritePointer (channel)[i], gain);
        }

        bitcrusherPass (numSamples, numMainChannels);

        // The block ran with the old window; a new one resets the Detector afterwards, so
        // averaging restarts at the next block.
        if (parameters.detectorParameters.movingAverage->get() != windowLength)
            resetDetector (parameters.detectorParameters.movingAverage->get());

        for (int channel = 0; channel < numMainChannels; ++channel)
            main.copyFrom (channel, 0, work, channel, 0, numSamples);

        panner.setPan (parameters.mixerParameters.pan->get());
        panner.process (context);
        dryWetMixer.setWetMixProportion (parameters.mixerParameters.mix->get());
        dryWetMixer.mixWetSamples (block);
        outputGain.setGainLinear (juce::Decibels::decibelsToGain (parameters.mixerParameters.level->get()));
        outputGain.process (context);
    }

private:
    // With noise off it returns 0 without drawing from random, so the random sequence advances
    // only on frames with noise on.
    float noiseStep()
    {
        const auto& noiseTexture = parameters.noiseTextureParameters;

        if (! noiseTexture.power->get())
            return 0.0f;

        using Coefficients = juce::dsp::IIR::Coefficients<float>;
        const auto type = noiseTexture.filterType->getIndex();
        const auto cutoff = noiseTexture.cutoff->get();

        // designedType starts at -1, which matches no index, so the first call always designs the
        // filter.
        if (! caches || type != designedType || cutoff != designedCutoff || sampleRate != designedSampleRate)
        {
            noiseFilter.coefficients = type == 0 ? Coefficients::makeFirstOrderLowPass (sampleRate, cutoff)
                                                 : Coefficients::makeFirstOrderHighPass (sampleRate, cutoff);
            designedType = type;
            designedCutoff = cutoff;
            designedSampleRate = sampleRate;
        }

        // nextFloat gives [0, 1), mapped to [-1, 1): 0.25 becomes -0.5.
        const auto input = static_cast<float> (2.0 * static_cast<double> (random.nextFloat()) - 1.0);
        return noiseFilter.processSample (input) * noiseTexture.level->get();
    }

    void detectorStep (const juce::AudioBuffer<float>& sidechain, int i, float noise, int numMainChannels)
    {
        const auto& detector = parameters.detectorParameters;

        if (writeIndex >= windowLength)
            writeIndex = 0;

        for (int c = 0; c < juce::jmin (2, sidechain.getNumChannels()); ++c)
        {
            const auto a = std::abs (sidechain.getSample (c, i));
            // The slot about to be overwritten holds the magnitude from windowLength frames ago,
            // or 0 after a reset, so the subtraction keeps sum over exactly the last windowLength
            // frames.
            sum[c] = (sum[c] - history[writeIndex][c]) + a;
            history[writeIndex][c] = a;

            // Until a whole window has passed the raw magnitude is used; after that, average is
            // the one left by the previous frame, so with window 4 at frame 5 it covers frames 1
            // to 4.
            const auto source = windowLength == 1 || sampleCount < windowLength ? a : average[c];
            const auto s = detector.sensitivity->get();
            // s = 0 gives 1, s = 1 gives the source, and s = 0.5 with source 0.2 gives 0.6.
            const auto envelope = static_cast<float> (static_cast<double> (source * s) + 1.0 - static_cast<double> (s));
            const auto decibels = detector.threshold->get();

            if (! caches || decibels != thresholdDecibels)
            {
                thresholdDecibels = decibels;
                // Decibels to linear magnitude: -20 dB gives 0.1.
                threshold = std::pow (10.0, static_cast<double> (decibels * 0.05f));
            }

            // The gate tests the current magnitude, not the average, and is strict: a magnitude
            // equal to the threshold adds nothing.
            if (static_cast<double> (a) > threshold)
                work.setSample (c, i, work.getSample (c, i) + envelope * noise);
        }

        ++writeIndex;
        ++sampleCount;

        for (int c = 0; c < numMainChannels; ++c)
            average[c] = sum[c] * (1.0f / static_cast<float> (windowLength));
    }

    void distortionStep (float& sample, float gain) const
    {
        if (! parameters.distortionParameters.power->get())
            return;

        sample *= gain;
        const auto name = parameters.distortionParameters.type->getCurrentChoiceName();

        // The curve is chosen by comparing names; a name matching none leaves the gained sample as
        // it is.
        if (name == "Soft Clip")
            sample = LiteralFormulas::softClip (sample);
        else if (name == "Hard Clip")
            sample = LiteralFormulas::hardClip (sample);
        else if (name == "Fold")
            sample = LiteralFormulas::fold (sample);
        else if (name == "Wrap")
            sample = LiteralFormulas::wrap (sample);
    }

    void bitcrusherPass (int numSamples, int numMainChannels)
    {
        const auto& bitcrusher = parameters.bitcrusherParameters;

        if (! bitcrusher.power->get())
            return;

        // 8 bits gives 2^7 = 128 steps, so samples land on multiples of 1/128 counted from -1.
        const auto steps = LiteralFormulas::quantisationSteps (bitcrusher.resolution->get());

        for (int channel = 0; channel < numMainChannels; ++channel)
            LiteralFormulas::crush (work.getWritePointer (channel), numSamples, steps,
                                    [&] (int) { return bitcrusher.downsampling->get(); });
    }

    void resetDetector (int newWindowLength)
    {
        // Only the first newWindowLength frames are cleared; later frames are not read until a
        // larger window arrives, which resets again.
        for (int frame = 0; frame < newWindowLength; ++frame)
            history[frame][0] = history[frame][1] = 0.0f;

        sum[0] = sum[1] = 0.0f;
        writeIndex = sampleCount = 0;
        windowLength = newWindowLength;
    }

    const QuarnAudioProcessor& parameters;
    juce::Random random;
    const bool caches;
    int designedType = -1;
    float designedCutoff = 0.0f;
    double designedSampleRate = 0.0;
    // NaN compares unequal to every value, so the first frame computes the threshold even with
    // caches.
    float thresholdDecibels = std::numeric_limits<float>::quiet_NaN();
    double threshold = 0.0;
    double sampleRate = 0.0;
    juce::dsp::IIR::Filter<float> noiseFilter;
    juce::AudioBuffer<float> work;
    juce::dsp::Panner<float> panner;
    juce::dsp::DryWetMixer<float> dryWetMixer;
    juce::dsp::Gain<float> outputGain;

    int writeIndex = 0, sampleCount = 0, windowLength = 1;
    float history[QuarnAudioProcessor::detectorCapacity][2] {};
    float average[2] {}, sum[2] {};
};
