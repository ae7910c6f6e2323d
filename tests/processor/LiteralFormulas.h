#pragma once

#include <juce_core/juce_core.h>

#include <cmath>

// The distortion and bitcrusher formulas written the way they read, with the library's fmod and
// round: the reference that the processor's faster forms must match bit for bit. Depends on JUCE's
// core only, so that the host test can use it too.
namespace LiteralFormulas
{
    inline float distortionGain (float decibels)
    {
        const auto gain = static_cast<float> (std::pow (10.0, static_cast<double> (decibels * 0.05f)));
        return static_cast<float> (juce::jlimit (1.0, 316.2277660168379, static_cast<double> (gain)));
    }

    // The knee's thresholds are 1/3 and 2/3 in single precision; its square and third in double.
    inline float softClip (float x)
    {
        const auto u = 0.5f * x;

        if (u > 0.6666667f)
            return 1.0f;

        if (u > 0.33333334f)
        {
            const auto d = -3.0 * static_cast<double> (u) + 2.0;
            return static_cast<float> ((d * d) * -0.3333333333333333 + 1.0);
        }

        if (u < -0.6666667f)
            return -1.0f;

        if (u < -0.33333334f)
        {
            const auto d = 3.0 * static_cast<double> (u) + 2.0;
            return static_cast<float> ((d * d) * 0.3333333333333333 - 1.0);
        }

        return x;
    }

    inline float hardClip (float x)
    {
        if (x > 1.0f)
            return 1.0f;

        if (x < -1.0f)
            return -1.0f;

        return x;
    }

    inline float fold (float x)
    {
        if (x > 1.0f)
        {
            const auto m = std::fmod (static_cast<double> (x - 1.0f), 4.0);
            const auto v = static_cast<float> (std::abs (std::abs (m) - 2.0) - 1.0);
            return static_cast<float> (0.5 * static_cast<double> (v) + 0.5);
        }

        if (x < -1.0f)
        {
            const auto m = std::fmod (x - 1.0f, 4.0f);
            const auto v = std::abs (std::abs (m) - 2.0f) - 1.0f;
            return static_cast<float> (0.5 * static_cast<double> (v) - 0.5);
        }

        return x;
    }

    inline float wrap (float x)
    {
        if (x > 1.0f)
        {
            const auto m = std::fmod (static_cast<double> (x - 1.0f), 2.0);
            const auto v = static_cast<float> (1.0 - std::abs (std::abs (m) - 4.0));
            return static_cast<float> (0.5 * static_cast<double> (v) + 1.5);
        }

        if (x < -1.0f)
        {
            const auto m = std::fmod (static_cast<double> (x - 1.0f), 2.0);
            const auto v = static_cast<float> (std::abs (std::abs (m) - 4.0) - 1.0);
            return static_cast<float> (0.5 * static_cast<double> (v) - 1.5);
        }

        return x;
    }

    inline int quantisationSteps (int bits)
    {
        return static_cast<int> (static_cast<float> (std::ldexp (1.0, bits - 1)));
    }

    inline float quantise (float x, int steps)
    {
        const auto rounded =
            static_cast<float> (std::round ((static_cast<double> (x) + 1.0) * static_cast<double> (steps)));
        return rounded / static_cast<float> (steps) - 1.0f;
    }

    // One channel of one block: quantise, then hold every sample at a multiple of the factor,
    // which downsamplingAt (j) gives for sample j.
    template <typename DownsamplingAt>
    void crush (float* samples, int numSamples, int steps, DownsamplingAt&& downsamplingAt)
    {
        for (int j = 0; j < numSamples; ++j)
            samples[j] = quantise (samples[j], steps);

        auto held = numSamples > 0 ? samples[0] : 0.0f;

        for (int j = 0; j < numSamples; ++j)
        {
            if (j % downsamplingAt (j) == 0)
                held = samples[j];

            samples[j] = held;
        }
    }
}
