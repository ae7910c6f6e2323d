#pragma once

#include <juce_graphics/juce_graphics.h>

// Every font the editor sets: the default sans-serif typeface, plain, at the given height. This is the
// one place a JUCE 8 build changes, to juce::Font (juce::FontOptions (height)).
inline juce::Font editorFont (float height)
{
    return juce::Font (height);
}
