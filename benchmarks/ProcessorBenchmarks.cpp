#include <benchmark/benchmark.h>

#include "../tests/processor/ProcessorRig.h"

// Nanoseconds per stereo frame at 48 kHz in blocks of 512 frames, shown as the "frame" counter. Each
// benchmark runs ten times; the tables give the median of the ten.
namespace
{
    constexpr int blockSize = 512;
    constexpr int repetitions = 10;

    enum class Setting
    {
        allOff,
        defaults,
        everythingOn
    };

    // The processor; the literal chain of the tests, which designs the noise filter with the framework's
    // builders at every sample, takes the threshold's power at every sample and channel and chooses the
    // curve by its name; and that chain with only its two caches (noise design and threshold's power
    // redone on change only), which leaves the formulas' every step in place.
    enum class Path
    {
        processor,
        literal,
        literalWithCaches
    };

    void configure (QuarnAudioProcessor& p, Setting setting, int downsampling)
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
        *p.bitcrusherParameters.downsampling = downsampling;
        *p.mixerParameters.pan = 0.3f;
        *p.mixerParameters.mix = 0.7f;
    }

    void run (benchmark::State& state, Setting setting, Path path, int downsampling = 1)
    {
        const auto stereo = juce::AudioChannelSet::stereo();
        ProcessorRig rig (48000.0, blockSize, stereo, stereo, path == Path::literalWithCaches);
        configure (rig.processor, setting, downsampling);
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
            if (path == Path::processor)
                rig.process (blockSize);
            else
                rig.processReference (blockSize);

            benchmark::DoNotOptimize (rig.buffer.getReadPointer (0));
            benchmark::DoNotOptimize (rig.expected.getReadPointer (0));
        }

        state.counters["frame"] = benchmark::Counter (static_cast<double> (state.iterations()) * blockSize,
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    }
}

static void allSectionsOff (benchmark::State& state)
{
    run (state, Setting::allOff, Path::processor);
}
static void defaults (benchmark::State& state)
{
    run (state, Setting::defaults, Path::processor);
}

// The argument is the Bitcrusher's Downsampling: 1 distorts every sample, 4 only those that the hold keeps.
static void everythingOn (benchmark::State& state)
{
    run (state, Setting::everythingOn, Path::processor, static_cast<int> (state.range (0)));
}
static void everythingOnLiteralWithCaches (benchmark::State& state)
{
    run (state, Setting::everythingOn, Path::literalWithCaches, static_cast<int> (state.range (0)));
}
static void everythingOnLiteral (benchmark::State& state)
{
    run (state, Setting::everythingOn, Path::literal, static_cast<int> (state.range (0)));
}

static void repeated (benchmark::internal::Benchmark* benchmark)
{
    benchmark->Repetitions (repetitions)->ReportAggregatesOnly (true);
}
static void repeatedByDownsampling (benchmark::internal::Benchmark* benchmark)
{
    repeated (benchmark->ArgName ("downsampling")->Arg (1)->Arg (4));
}

BENCHMARK (allSectionsOff)->Apply (repeated);
BENCHMARK (defaults)->Apply (repeated);
BENCHMARK (everythingOn)->Apply (repeatedByDownsampling);
BENCHMARK (everythingOnLiteralWithCaches)->Apply (repeatedByDownsampling);
BENCHMARK (everythingOnLiteral)->Apply (repeatedByDownsampling);

int main (int argc, char** argv)
{
    juce::ScopedJuceInitialiser_GUI juce;
    benchmark::Initialize (&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
