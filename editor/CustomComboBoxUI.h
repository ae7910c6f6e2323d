#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The Distortion type box and its drop-down list: the dark scheme of LookAndFeel_V4 on the
// editor's background, with the control grey for the rows and a smaller box font.
class CustomComboBoxUI : public juce::LookAndFeel_V4
{
public:
    void drawPopupMenuBackground (juce::Graphics&, int width, int height) override;

    void drawPopupMenuItem (juce::Graphics&, const juce::Rectangle<int>& area, bool isSeparator, bool isActive,
                            bool isHighlighted, bool isTicked, bool hasSubMenu, const juce::String& text,
                            const juce::String& shortcutKeyText, const juce::Drawable* icon,
                            const juce::Colour* textColour) override;

    juce::Font getComboBoxFont (juce::ComboBox&) override;
};
