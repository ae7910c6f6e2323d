/*
 * Declares the editor, which owns the six panels and a tooltip window by value. Members are built
 * in declaration order: audioProcessor first, then the panels, then tooltipWindow. The
 * constructor's initialiser list follows that order.
 */
#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include "BitcrusherComponent.h"
#include "DetectorComponent.h"
#include "DistortionComponent.h"
#include "InformationComponent.h"
#include "MixerComponent.h"
#include "NoiseTextureComponent.h"
#include "PanelFrame.h"
#include "QuarnAudioProcessor.h"

// The plugin's window: a fixed strip of the five section panels in chain order and the information panel.
class QuarnAudioProcessorEditor : public juce::AudioProcessorEditor
{
public:
    explicit QuarnAudioProcessorEditor (QuarnAudioProcessor&);
    ~QuarnAudioProcessorEditor() override;

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    std::array<PanelFrame::ControlRow, 6> panels();

    QuarnAudioProcessor& audioProcessor;
    DetectorComponent detectorComponent;
    NoiseTextureComponent noiseTextureComponent;
    DistortionComponent distortionComponent;
    BitcrusherComponent bitcrusherComponent;
    MixerComponent mixerComponent;
    InformationComponent informationComponent;
    // Shows the tooltips set on the panels' image switches.
    juce::TooltipWindow tooltipWindow;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (QuarnAudioProcessorEditor)
};
