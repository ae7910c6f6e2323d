/*
 * Reads the processor's parameters into a flat float array in the order of getParameters, and
 * checks that each plain and normalised value is finite and inside its range.
 */
#pragma once

#include <array>

#include "QuarnAudioProcessor.h"

namespace ParameterValues
{
    using Values = std::array<float, 16>;

    // The sixteen values in identifier order, in each parameter's own units: choices as their
    // index, switches as 0 or 1.
    inline Values read (const QuarnAudioProcessor& p)
    {
        const auto& d = p.detectorParameters;
        const auto& n = p.noiseTextureParameters;
        const auto& s = p.distortionParameters;
        const auto& b = p.bitcrusherParameters;
        const auto& m = p.mixerParameters;
        // Switches become 1 or 0 so they share the array's float type.
        const auto flag = [] (const juce::AudioParameterBool* power) { return power->get() ? 1.0f : 0.0f; };

        return { d.threshold->get(),
                 d.sensitivity->get(),
                 static_cast<float> (d.movingAverage->get()),
                 flag (n.power),
                 static_cast<float> (n.filterType->getIndex()),
                 n.cutoff->get(),
                 n.level->get(),
                 flag (s.power),
                 static_cast<float> (s.type->getIndex()),
                 s.gain->get(),
                 flag (b.power),
                 static_cast<float> (b.resolution->get()),
                 static_cast<float> (b.downsampling->get()),
                 m.pan->get(),
                 m.mix->get(),
                 m.level->get() };
    }

    // Every value finite and inside its parameter's range, normalised values too.
    inline bool finiteAndInRange (QuarnAudioProcessor& p)
    {
        const auto values = read (p);
        const auto& parameters = p.getParameters();

        for (size_t i = 0; i < values.size(); ++i)
        {
            // Relies on values[i] and parameters[i] naming the same parameter, the order the group
            // test checks.
            const auto* parameter = dynamic_cast<juce::RangedAudioParameter*> (parameters[static_cast<int> (i)]);
            const auto& range = parameter->getNormalisableRange();
            const auto normalised = parameter->getValue();

            // NaN fails isfinite before any comparison; a bound can hold exactly.
            if (! (std::isfinite (values[i]) && values[i] >= range.start && values[i] <= range.end &&
                   std::isfinite (normalised) && normalised >= 0.0f && normalised <= 1.0f))
                return false;
        }

        return true;
    }
}
