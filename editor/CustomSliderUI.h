#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The section panels' knobs: two arcs and a thumb filling the whole knob area with a thin line,
// and a value box in a 10.5-pixel font.
class CustomSliderUI : public juce::LookAndFeel_V4
{
public:
    void drawTextEditorOutline (juce::Graphics&, int width, int height, juce::TextEditor&) override;

    void drawRotarySlider (juce::Graphics&, int x, int y, int width, int height, float sliderPosProportional,
                           float rotaryStartAngle, float rotaryEndAngle, juce::Slider&) override;
    juce::Label* createSliderTextBox (juce::Slider&) override;
};
