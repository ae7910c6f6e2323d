#include <gtest/gtest.h>

#include "ProcessorRig.h"

#include <thread>

// Every heap allocation of this program goes through these: operator new, JUCE's HeapBlock and
// the C library all end in malloc and its siblings. They count the allocations that the thread
// which armed them makes while it is armed, and otherwise only pass the call on.
extern "C"
{
    void* __libc_malloc (size_t);
    void* __libc_calloc (size_t, size_t);
    void* __libc_realloc (void*, size_t);
    void* __libc_memalign (size_t, size_t);
}

namespace
{
    __attribute__ ((tls_model ("initial-exec"))) thread_local bool armed = false;
    __attribute__ ((tls_model ("initial-exec"))) thread_local int allocations = 0;

    void noteAllocation() noexcept
    {
        if (armed)
            ++allocations;
    }

    // The allocations that the calling thread makes during fn.
    template <typename Fn>
    int allocationsDuring (Fn&& fn)
    {
        allocations = 0;
        armed = true;
        fn();
        armed = false;
        return allocations;
    }
}

extern "C"
{
    void* malloc (size_t size) noexcept
    {
        noteAllocation();
        return __libc_malloc (size);
    }

    void* calloc (size_t count, size_t size) noexcept
    {
        noteAllocation();
        return __libc_calloc (count, size);
    }

    void* realloc (void* pointer, size_t size) noexcept
    {
        noteAllocation();
        return __libc_realloc (pointer, size);
    }

    void* aligned_alloc (size_t alignment, size_t size) noexcept
    {
        noteAllocation();
        return __libc_memalign (alignment, size);
    }

    int posix_memalign (void** result, size_t alignment, size_t size) noexcept
    {
        noteAllocation();
        *result = __libc_memalign (alignment, size);
        return *result != nullptr ? 0 : ENOMEM;
    }
}

TEST (RealTimeSafety, CounterSeesAllocations)
{
    EXPECT_GT (allocationsDuring ([] { juce::String text ("not on the audio thread"); }), 0);
    EXPECT_GT (
        allocationsDuring (
            [] { auto coefficients = juce::dsp::IIR::Coefficients<float>::makeFirstOrderLowPass (48000.0, 1000.0f); }),
        0);
    EXPECT_EQ (allocationsDuring ([] {}), 0);
}

// Every section on, the gate open often, and all parameters changing while blocks run and between them.
TEST (RealTimeSafety, ProcessBlockAllocatesNothing)
{
    using Set = juce::AudioChannelSet;
    struct Case
    {
        const char* name;
        int blockSize;
        Set main;
        Set sidechain;
    };

    const Case cases[] = {
        { "stereo, 512", 512, Set::stereo(), Set::stereo() },
        { "stereo, 97", 97, Set::stereo(), Set::stereo() },
        { "mono, 1", 1, Set::mono(), Set::mono() },
        { "sidechain disabled, 64", 64, Set::stereo(), Set::disabled() },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        ProcessorRig rig (44100.0, c.blockSize, c.main, c.sidechain);
        auto& p = rig.processor;
        *p.noiseTextureParameters.power = true;
        *p.distortionParameters.power = true;
        *p.distortionParameters.type = 2;
        *p.detectorParameters.threshold = -60.0f;

        std::atomic<bool> done { false };
        std::thread automation (
            [&]
            {
                juce::Random random (5);

                while (! done)
                {
                    rig.randomiseParameters (random);
                    *p.noiseTextureParameters.power = true;
                    *p.distortionParameters.power = true;
                    *p.bitcrusherParameters.power = true;
                    std::this_thread::yield();
                }
            });

        juce::Random signal (6);
        auto total = 0;

        for (int block = 0; block < 20000 / c.blockSize + 50; ++block)
        {
            rig.fillRandom (signal, c.blockSize);
            total += allocationsDuring ([&] { rig.process (c.blockSize); });
        }

        done = true;
        automation.join();
        EXPECT_EQ (total, 0);
    }
}

// The literal form rebuilds the noise coefficients at every sample, which allocates: the test above
// would see that.
TEST (RealTimeSafety, LiteralNoiseStepWouldAllocate)
{
    ProcessorRig rig;
    *rig.processor.noiseTextureParameters.power = true;
    juce::Random signal (1);
    rig.fillRandom (signal, 64);

    EXPECT_GE (allocationsDuring ([&] { rig.processWithReference (64); }), 64);
}
