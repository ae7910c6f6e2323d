#pragma once

#include <juce_graphics/juce_graphics.h>

// The editor's font heights, in pixels.
namespace FontHeight
{
    constexpr float title = 18.0f;    // the panels' titles and the plugin's name
    constexpr float caption = 10.5f;  // the knobs' captions and value boxes
    constexpr float sections = 11.0f; // the information panel's line of sections
    constexpr float typeBox = 12.0f;  // the Distortion type box's text, at most
}

// Every font the editor sets but the type box's: the default sans-serif typeface, plain, at the given height.
// A JUCE 8 build changes this to juce::Font (juce::FontOptions (height)), and the type box's font, made by
// CustomComboBoxUI::getComboBoxFont, as noted there.
inline juce::Font editorFont (float height)
{
    return juce::Font (height);
}

// The editor's default sans-serif typeface: Arial. A system without Arial (Linux without Microsoft's
// fonts) would draw no text at all under that name, so there its metric-compatible stand-in, Liberation
// Sans, takes its place, or failing that the framework's own default (an empty name).
inline const juce::String& editorTypefaceName()
{
    static const juce::String name = []
    {
        const auto available = juce::Font::findAllTypefaceNames();

        for (auto* candidate : { "Arial", "Liberation Sans" })
            if (available.contains (candidate))
                return juce::String (candidate);

        return juce::String();
    }();

    return name;
}
