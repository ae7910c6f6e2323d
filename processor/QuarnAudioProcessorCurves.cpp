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

    // std::round, halfway away from zero: the truncation and the fraction it leaves are exact.
    double roundHalfAway (double v) noexcept
    {
        if (! (std::abs (v) < integerRange))
            return std::round (v);

        const auto truncated = static_cast<double> (static_cast<juce::int64> (v));
        const auto fraction = v - truncated;

        if (fraction >= 0.5)
            return truncated + 1.0;

        if (fraction <= -0.5)
            return truncated - 1.0;

        return std::copysign (truncated, v);
    }
}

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

// Both branches subtract 1; the positive one works in double precision, the negative one in single.
float QuarnAudioProcessor::fold (float x) noexcept
{
    if (x > 1.0f)
    {
        const auto m = remainderOf (static_cast<double> (x - 1.0f), 4.0);
        const auto v = static_cast<float> (std::abs (std::abs (m) - 2.0) - 1.0);
        return static_cast<float> (0.5 * static_cast<double> (v) + 0.5);
    }

    if (x < -1.0f)
    {
        // The remainder is exact, so it equals fmodf's in single precision.
        const auto m = static_cast<float> (remainderOf (static_cast<double> (x - 1.0f), 4.0));
        const auto v = std::abs (std::abs (m) - 2.0f) - 1.0f;
        return static_cast<float> (0.5 * static_cast<double> (v) - 0.5);
    }

    return x;
}

float QuarnAudioProcessor::wrap (float x) noexcept
{
    if (x > 1.0f)
    {
        const auto m = remainderOf (static_cast<double> (x - 1.0f), 2.0);
        const auto v = static_cast<float> (1.0 - std::abs (std::abs (m) - 4.0));
        return static_cast<float> (0.5 * static_cast<double> (v) + 1.5);
    }

    if (x < -1.0f)
    {
        const auto m = remainderOf (static_cast<double> (x - 1.0f), 2.0);
        const auto v = static_cast<float> (std::abs (std::abs (m) - 4.0) - 1.0);
        return static_cast<float> (0.5 * static_cast<double> (v) - 1.5);
    }

    return x;
}

// x + 1 and the product in double; the division by a power of two is exact in single precision.
float QuarnAudioProcessor::quantise (float sample, int steps) const noexcept
{
    const auto rounded = roundHalfAway ((static_cast<double> (sample) + 1.0) * static_cast<double> (steps));
    return static_cast<float> (rounded) / static_cast<float> (steps) - 1.0f;
}
