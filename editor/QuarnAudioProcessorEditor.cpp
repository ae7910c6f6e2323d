/*
 * Builds the plugin window: it hands each section panel its parameter group from the processor and
 * lays all six panels side by side from the panels() table.
 */
#include "QuarnAudioProcessorEditor.h"

QuarnAudioProcessorEditor::QuarnAudioProcessorEditor (QuarnAudioProcessor& p)
    : AudioProcessorEditor (p),
      audioProcessor (p),
      detectorComponent (p.detectorParameters),
      noiseTextureComponent (p.noiseTextureParameters),
      distortionComponent (p.distortionParameters),
      bitcrusherComponent (p.bitcrusherParameters),
      mixerComponent (p.mixerParameters),
      informationComponent (p, p.detectorParameters, p.noiseTextureParameters, p.distortionParameters,
                            p.bitcrusherParameters, p.mixerParameters),
      tooltipWindow (this, 700)
{
    // Fixed size and never resizable, so the host offers no resizing. setSize lays the panels out
    // before they become visible.
    setSize (1048, 136);

    for (const auto& row : panels())
        addAndMakeVisible (row.component);
}

// Members are destroyed in reverse declaration order: the tooltip window first, then the panels.
QuarnAudioProcessorEditor::~QuarnAudioProcessorEditor() = default;

// The x offsets are running sums of the widths. Since 5 × 184 + 128 = 1048, the width passed to
// setSize, the strip fills the window exactly.
std::array<PanelFrame::ControlRow, 6> QuarnAudioProcessorEditor::panels()
{
    return { {
        { detectorComponent, { 0, 0, 184, 136 } },
        { noiseTextureComponent, { 184, 0, 184, 136 } },
        { distortionComponent, { 368, 0, 184, 136 } },
        { bitcrusherComponent, { 552, 0, 128, 136 } },
        { mixerComponent, { 680, 0, 184, 136 } },
        { informationComponent, { 864, 0, 184, 136 } },
    } };
}

void QuarnAudioProcessorEditor::paint (juce::Graphics& g)
{
    g.fillAll (Palette::background);
}

void QuarnAudioProcessorEditor::resized()
{
    PanelFrame::place (panels());
}
