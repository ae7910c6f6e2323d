#include "BitcrusherHold.h"
#include "QuarnAudioProcessor.h"

namespace
{
    // Below this magnitude a double converts to a 64-bit integer exactly.
    constexpr auto integerRange = 0x1p62;

    // std::fmod (t, period) for t from a float and the periods 2 and 4, without the division loop:
    // t / period, its truncation and their product are exact, and so is the difference, whose few
    // bits fit a double. Only the sign of a zero result may differ from fmod's, and the curves
    // use the magnitude. Huge and non-finite t go to fmod itself.
    double remainderOf (double t, double period) noexcept
    {
        if (std::abs (t) < integerRange)
            return t - static_cast<double> (static_cast<juce::int64> (t / period)) * period;

        return std::fmod (t, period);
    }

    // The quantiser, given also its step size 1 / steps. x + 1 and the product are formed in double.
    float quantiseOnGrid (float sample, int steps, float stepSize) noexcept
    {
        const auto scaled = (static_cast<double> (sample) + 1.0) * static_cast<double> (steps);

        // round, halfway away from zero, as a truncation of scaled ± 0.5. Below 2^52 that sum is exact,
        // or, for |sample| < 2^-28, lands far from a whole number, since steps is a power of two up to
        // 2^23; from 2^52 on scaled is whole already, as round leaves infinities and NaN alone.
        const auto rounded = std::abs (scaled) < 0x1p52
                                 ? static_cast<double> (static_cast<juce::int64> (scaled + std::copysign (0.5, scaled)))
                                 : scaled;

        // steps is a power of two, so its reciprocal is exact and the product equals the quotient.
        return static_cast<float> (rounded) * stepSize - 1.0f;
    }
}

//==============================================================================
void QuarnAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    const auto numSamples = buffer.getNumSamples();
    const auto preparedSize = static_cast<int> (juce::jmax (1u, processSpec.maximumBlockSize));

    // An empty block has nothing to process, and the framework's blocks refuse to point into one.
    if (numSamples == 0)
        return;

    if (numSamples <= preparedSize)
    {
        processPiece (buffer);
        return;
    }

    // A host that breaks its promise of the prepared block size gets its block processed in
    // pieces that fit the buffers prepared for it.
    for (int start = 0; start < numSamples; start += preparedSize)
    {
        juce::AudioBuffer<float> piece (buffer.getArrayOfWritePointers(), buffer.getNumChannels(), start,
                                        juce::jmin (preparedSize, numSamples - start));
        processPiece (piece);
    }
}

void QuarnAudioProcessor::processPiece (juce::AudioBuffer<float>& buffer) noexcept
{
    juce::ScopedNoDenormals noDenormals;

    for (auto channel = getTotalNumInputChannels(); channel < getTotalNumOutputChannels(); ++channel)
        buffer.clear (channel, 0, buffer.getNumSamples());

    auto main = getBusBuffer (buffer, true, 0);
    const auto sidechain = getBusBuffer (buffer, true, 1);
    const auto numMainChannels = main.getNumChannels();

    juce::dsp::AudioBlock<float> block (main);
    juce::dsp::ProcessContextReplacing<float> context (block);

    dryWetMixer.setWetLatency (static_cast<float> (oversampling.getLatencyInSamples()));
    dryWetMixer.pushDrySamples (context.getInputBlock());

    // The single pass-through stage holds the working copy: two channels, even for a mono bus.
    auto stage = oversampling.processSamplesUp (context.getInputBlock());
    float* workChannels[] = { stage.getChannelPointer (0), stage.getChannelPointer (1) };
    juce::AudioBuffer<float> work (workChannels, 2, static_cast<int> (stage.getNumSamples()));

    // Sidechain channels beyond the Detector's two are not followed; missing ones stay null.
    const float* followed[detectorChannels] {};

    for (int channel = 0; channel < juce::jmin (sidechain.getNumChannels(), detectorChannels); ++channel)
        followed[channel] = sidechain.getReadPointer (channel);

    const auto gain = distortionGain();
    noiseAndDetectorPass (followed, workChannels, work.getNumSamples(), numMainChannels);

    // A sample's distortion needs nothing but that sample once its noise is in, so it runs after the
    // noise, in a pass of its own. The bitcrusher's hold overwrites every sample between its hold
    // points, so while the bitcrusher is on, one pass distorts only the samples that the hold keeps
    // and crushes them: the same results, without distorting samples that are thrown away.
    if (bitcrusherParameters.power->get())
        distortionAndBitcrusherPass (work, numMainChannels, gain);
    else
        distortionPass (work, numMainChannels, gain);

    windowCheck();

    auto& outputBlock = context.getOutputBlock();
    oversampling.processSamplesDown (outputBlock);

    panner.setPan (mixerParameters.pan->get());
    panner.process (context);

    dryWetMixer.setWetMixProportion (mixerParameters.mix->get());
    dryWetMixer.mixWetSamples (outputBlock);

    outputGain.setGainLinear (juce::Decibels::decibelsToGain (mixerParameters.level->get()));
    outputGain.process (context);
}

//==============================================================================
float QuarnAudioProcessor::distortionGain() const noexcept
{
    const auto exponent = distortionParameters.gain->get() * 0.05f;
    const auto gain = static_cast<float> (std::pow (10.0, static_cast<double> (exponent)));
    return static_cast<float> (juce::jlimit (1.0, 316.2277660168379, static_cast<double> (gain)));
}

inline float QuarnAudioProcessor::noiseStep() noexcept
{
    if (! noiseTextureParameters.power->get())
        return 0.0f;

    const auto type = noiseTextureParameters.filterType->getIndex();
    const auto cutoff = noiseTextureParameters.cutoff->get();
    const auto sampleRate = getSampleRate();

    if (type != noiseFilterType || cutoff != noiseFilterCutoff || sampleRate != noiseFilterSampleRate)
        designNoiseFilter (type, cutoff, sampleRate);

    const auto input = static_cast<float> (2.0 * static_cast<double> (random.nextFloat()) - 1.0);
    return noiseFilter.processSample (input) * noiseTextureParameters.level->get();
}

void QuarnAudioProcessor::designNoiseFilter (int type, float cutoff, double sampleRate) noexcept
{
    noiseFilterType = type;
    noiseFilterCutoff = cutoff;
    noiseFilterSampleRate = sampleRate;

    // The first-order design is finite and stable only below half the sample rate, which the
    // 20 kHz end of the cutoff's range passes at host rates of 40 kHz and below.
    constexpr auto highestCutoffRatio = 0.499;
    const auto frequency = juce::jmin (cutoff, static_cast<float> (sampleRate * highestCutoffRatio));

    // The framework's own design, assigned into the filter's existing coefficient object: its
    // storage is reused, so nothing is allocated, and the filter state carries on.
    using Design = juce::dsp::IIR::ArrayCoefficients<float>;
    *noiseFilter.coefficients = type == 0 ? Design::makeFirstOrderLowPass (sampleRate, frequency)
                                          : Design::makeFirstOrderHighPass (sampleRate, frequency);
}

// The gate opens where a magnitude, widened to double, is above 10^(T × 0.05), the power in double.
// A float is above that power exactly when it is above the largest float not above it, so that float
// is kept, and the gate compares in single precision.
inline float QuarnAudioProcessor::gateThreshold() noexcept
{
    const auto decibels = detectorParameters.threshold->get();

    if (decibels != thresholdDecibels)
    {
        thresholdDecibels = decibels;
        const auto power = std::pow (10.0, static_cast<double> (decibels * 0.05f));
        const auto nearest = static_cast<float> (power);
        thresholdBelow = static_cast<double> (nearest) > power ? std::nextafter (nearest, 0.0f) : nearest;
    }

    return thresholdBelow;
}

inline void QuarnAudioProcessor::distortionStep (float& sample, float gain) const noexcept
{
    if (! distortionParameters.power->get())
        return;

    sample *= gain;

    // By index, in the order of distortionTypeChoices.
    switch (distortionParameters.type->getIndex())
    {
        case 0: sample = softClip (sample); break;
        case 1: sample = hardClip (sample); break;
        case 2: sample = fold (sample); break;
        case 3: sample = wrap (sample); break;
        default: break;
    }
}

// At every sample index the noise step, then the detector step, which adds the noise to working
// channel c where sidechain channel c is above the threshold.
void QuarnAudioProcessor::noiseAndDetectorPass (const float* const* sidechain, float* const* work, int numSamples,
                                                int numMainChannels) noexcept
{
    const auto windowLength = detectorWindowLength;
    const auto inverseWindowLength = 1.0f / static_cast<float> (windowLength);
    auto writeIndex = detectorWriteIndex;
    auto sampleCount = detectorSampleCount;
    auto sum0 = detectorSum[0], sum1 = detectorSum[1];
    auto average0 = detectorAverage[0], average1 = detectorAverage[1];

    for (int i = 0; i < numSamples; ++i)
    {
        const auto noise = noiseStep();

        if (writeIndex >= windowLength)
            writeIndex = 0;

        auto& frame = detectorHistory[writeIndex];
        const auto warmingUp = windowLength == 1 || sampleCount < windowLength;

        // Read once for both channels of the frame, which is as if read for each at the same moment.
        const auto sensitivity = detectorParameters.sensitivity->get();
        const auto threshold = gateThreshold();

        const auto follow = [&] (int channel, const float* input, float* output, float& sum, float average)
        {
            // A non-finite sample counts as silence, so that it can never stay in the running sum.
            const auto rawMagnitude = std::abs (input[i]);
            const auto magnitude = std::isfinite (rawMagnitude) ? rawMagnitude : 0.0f;

            sum = (sum - frame[channel]) + magnitude;
            frame[channel] = magnitude;

            const auto source = warmingUp ? magnitude : average;
            const auto envelope = static_cast<float> (static_cast<double> (source * sensitivity) + 1.0 -
                                                      static_cast<double> (sensitivity));

            if (magnitude > threshold)
                output[i] += envelope * noise;
        };

        if (sidechain[0] != nullptr)
            follow (0, sidechain[0], work[0], sum0, average0);

        if (sidechain[1] != nullptr)
            follow (1, sidechain[1], work[1], sum1, average1);

        ++writeIndex;

        // The count only has to tell whether a whole window has passed, so it stops there.
        if (sampleCount < windowLength)
            ++sampleCount;

        if (numMainChannels > 0)
            average0 = sum0 * inverseWindowLength;

        if (numMainChannels > 1)
            average1 = sum1 * inverseWindowLength;
    }

    detectorWriteIndex = writeIndex;
    detectorSampleCount = sampleCount;
    detectorSum[0] = sum0;
    detectorSum[1] = sum1;
    detectorAverage[0] = average0;
    detectorAverage[1] = average1;
}

void QuarnAudioProcessor::distortionPass (juce::AudioBuffer<float>& work, int numMainChannels,
                                          float gain) const noexcept
{
    for (int channel = 0; channel < numMainChannels; ++channel)
    {
        auto* samples = work.getWritePointer (channel);

        for (int i = 0; i < work.getNumSamples(); ++i)
            distortionStep (samples[i], gain);
    }
}

// The distortion of the samples that the hold keeps, then the bitcrusher: each kept sample quantised and held.
void QuarnAudioProcessor::distortionAndBitcrusherPass (juce::AudioBuffer<float>& work, int numMainChannels,
                                                       float gain) const noexcept
{
    const auto steps =
        static_cast<int> (static_cast<float> (std::ldexp (1.0, bitcrusherParameters.resolution->get() - 1)));
    const auto stepSize = 1.0f / static_cast<float> (steps);

    for (int channel = 0; channel < numMainChannels; ++channel)
    {
        auto* samples = work.getWritePointer (channel);
        BitcrusherHold hold;

        for (int j = 0; j < work.getNumSamples(); ++j)
        {
            if (hold.advance (j, bitcrusherParameters.downsampling->get()))
            {
                distortionStep (samples[j], gain);
                hold.held = quantiseOnGrid (samples[j], steps, stepSize);
            }

            samples[j] = hold.held;
        }
    }
}

void QuarnAudioProcessor::windowCheck() noexcept
{
    const auto windowLength = detectorParameters.movingAverage->get();

    if (windowLength != detectorWindowLength)
        resetDetector (windowLength);
}

//==============================================================================
float QuarnAudioProcessor::softClip (float x) noexcept
{
    const auto u = 0.5f * x;

    if (u > 2.0f / 3.0f)
        return 1.0f;

    if (u > 1.0f / 3.0f)
    {
        const auto d = -3.0 * static_cast<double> (u) + 2.0;
        return static_cast<float> (d * d * -(1.0 / 3.0) + 1.0);
    }

    if (u < -2.0f / 3.0f)
        return -1.0f;

    if (u < -1.0f / 3.0f)
    {
        const auto d = 3.0 * static_cast<double> (u) + 2.0;
        return static_cast<float> (d * d * (1.0 / 3.0) - 1.0);
    }

    return x;
}

float QuarnAudioProcessor::hardClip (float x) noexcept
{
    if (x > 1.0f)
        return 1.0f;

    if (x < -1.0f)
        return -1.0f;

    return x;
}

// Both curves take the remainder of x − 1 for |x| > 1. Their negative branches are written in
// single precision, or with the opposite signs, but every step before the conversion to single is
// exact in double precision there (x − 1 is below −2, so its remainder has few bits), and rounding
// is symmetric: one form, with the sign of x, serves both sides.
float QuarnAudioProcessor::fold (float x) noexcept
{
    if (! (std::abs (x) > 1.0f))
        return x;

    const auto m = remainderOf (static_cast<double> (x - 1.0f), 4.0);
    const auto v = static_cast<float> (std::abs (std::abs (m) - 2.0) - 1.0);
    return static_cast<float> (0.5 * static_cast<double> (v) + std::copysign (0.5, static_cast<double> (x)));
}

float QuarnAudioProcessor::wrap (float x) noexcept
{
    if (! (std::abs (x) > 1.0f))
        return x;

    const auto side = std::copysign (1.0, static_cast<double> (x));
    const auto m = remainderOf (static_cast<double> (x - 1.0f), 2.0);
    const auto v = static_cast<float> (side * (1.0 - std::abs (std::abs (m) - 4.0)));
    return static_cast<float> (0.5 * static_cast<double> (v) + side * 1.5);
}

float QuarnAudioProcessor::quantise (float sample, int steps) const noexcept
{
    return quantiseOnGrid (sample, steps, 1.0f / static_cast<float> (steps));
}
