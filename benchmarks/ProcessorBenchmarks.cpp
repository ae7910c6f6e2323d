#include <benchmark/benchmark.h>

#include "../tests/processor/ProcessorRig.h"

// Nanoseconds per stereo frame at 48 kHz in blocks of 512 frames, shown as the "frame" counter.
namespace
{
    constexpr int blockSize = 512;

    enum class Setting
    {
        allOff,
        defaults,
        everythingOn
    };

    void configure (QuarnAudioProcessor& p, Setting setting)
    {
        if (setting == Setting::allOff)
            *p.bitcrusherParameters.power = false;

        if (setting != Setting::everythingOn)
            return;

        // The sidechain below stays far above the lowest threshold: the gate is open at every sample.
        *p.detectorParameters.threshold = -96.0f;
        *p.noiseTextureParameters.power = true;
        *p.distortionParameters.power = true;
        *p.distortionParameters.type = 2; // "Fold"
        *p.distortionParameters.gain = 30.0f;
        *p.bitcrusherParameters.resolution = 8;
        *p.bitcrusherParameters.downsampling = 4;
        *p.mixerParameters.pan = 0.3f;
        *p.mixerParameters.mix = 0.7f;
    }

    void run (benchmark::State& state, Setting setting, bool literal)
    {
        ProcessorRig rig (48000.0, blockSize);
        configure (rig.processor, setting);
        rig.prepare();

        juce::Random random (1);

        for (int i = 0; i < blockSize; ++i)
        {
            for (int channel = 0; channel < 2; ++channel)
            {
                rig.main (channel)[i] = random.nextFloat() - 0.5f;
                rig.sidechain (channel)[i] = 0.1f + 0.9f * random.nextFloat();
            }
        }

        for (auto _ : state)
        {
            if (literal)
                rig.processReference (blockSize);
            else
                rig.process (blockSize);

            benchmark::DoNotOptimize (rig.buffer.getReadPointer (0));
            benchmark::DoNotOptimize (rig.expected.getReadPointer (0));
        }

        state.counters["frame"] = benchmark::Counter (static_cast<double> (state.iterations()) * blockSize,
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    }
}

static void allSectionsOff (benchmark::State& state)
{
    run (state, Setting::allOff, false);
}
static void defaults (benchmark::State& state)
{
    run (state, Setting::defaults, false);
}
static void everythingOn (benchmark::State& state)
{
    run (state, Setting::everythingOn, false);
}

// The baseline only: the same as everythingOn through the literal chain of the tests, which rebuilds
// the noise coefficients with the framework's builders at every sample, takes the threshold's power at
// every sample and channel and chooses the curve by its name.
static void everythingOnLiteral (benchmark::State& state)
{
    run (state, Setting::everythingOn, true);
}

BENCHMARK (allSectionsOff);
BENCHMARK (defaults);
BENCHMARK (everythingOn);
BENCHMARK (everythingOnLiteral);

int main (int argc, char** argv)
{
    juce::ScopedJuceInitialiser_GUI juce;
    benchmark::Initialize (&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
