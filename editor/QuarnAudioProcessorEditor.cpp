#include "QuarnAudioProcessorEditor.h"

QuarnAudioProcessorEditor::QuarnAudioProcessorEditor (QuarnAudioProcessor& p)
    : AudioProcessorEditor (p), audioProcessor (p)
{
    setSize (1048, 136);
}

QuarnAudioProcessorEditor::~QuarnAudioProcessorEditor() = default;

void QuarnAudioProcessorEditor::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xFF292F37));
}

void QuarnAudioProcessorEditor::resized()
{
}
