#pragma once

#include <juce_graphics/juce_graphics.h>

// Every font the editor sets: the default sans-serif typeface, plain, at the given height. This is the
// one place a JUCE 8 build changes, to juce::Font (juce::FontOptions (height)).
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
