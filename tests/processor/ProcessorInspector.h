#pragma once

#include "QuarnAudioProcessor.h"

// The tests' view of the processor's Detector state, and their seed for its noise; befriended by the processor.
class ProcessorInspector
{
public:
    explicit ProcessorInspector (const QuarnAudioProcessor& p) : processor (p) {}

    int writeIndex() const { return processor.detectorWriteIndex; }
    int sampleCount() const { return processor.detectorSampleCount; }
    int windowLength() const { return processor.detectorWindowLength; }
    float history (int frame, int channel) const { return processor.detectorHistory[frame][channel]; }
    float average (int channel) const { return processor.detectorAverage[channel]; }
    float sum (int channel) const { return processor.detectorSum[channel]; }
    juce::uint32 preparedChannels() const { return processor.processSpec.numChannels; }

    // Makes the noise repeatable, so that a reference can draw the same white noise.
    static void seedNoise (QuarnAudioProcessor& p, juce::int64 seed) { p.random.setSeed (seed); }

    bool ringIsClear() const
    {
        for (const auto& frame : processor.detectorHistory)
            for (auto value : frame)
                if (value != 0.0f)
                    return false;

        return true;
    }

private:
    const QuarnAudioProcessor& processor;
};
