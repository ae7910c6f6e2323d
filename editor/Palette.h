#pragma once

#include <juce_graphics/juce_graphics.h>

// Every colour the editor draws with, named for what it colours.
namespace Palette
{
    // The window behind the panels, and the type box's list.
    inline const juce::Colour background { 0xFF292F37 };

    // Labels, knob arcs and values, the type box's text, arrow and rows, and the Init button's text.
    inline const juce::Colour controlGrey { 0xFF9F9F9F };

    // The two above, faint: the knob's track and its value box's fill.
    inline const juce::Colour knobTrack { 0x109F9F9F };
    inline const juce::Colour valueBoxFill { 0x10292F37 };

    // The line at a section panel's right edge.
    inline const juce::Colour separator { 0x10F9F9F9 };

    // The type box list's row under the mouse.
    inline const juce::Colour highlightedRow { 0xFF313942 };

    // The images' tints: dim for a switch that is off and the about symbol away from the mouse, bright for a
    // switch that is on and for both filter slopes, which tell the state by their shape.
    inline const juce::Colour dimImage = juce::Colours::white.withAlpha (0.4f);
    inline const juce::Colour brightImage = juce::Colours::white.withAlpha (0.8f);

    // Faces of alpha 1/255: practically invisible, yet not transparent, so that their controls still draw them.
    inline const juce::Colour knobThumb { 0x01001300 };
    inline const juce::Colour valueBoxOutline { 0x01001700 };
    inline const juce::Colour typeBoxFace { 0x01000B00 };
    inline const juce::Colour initButtonFace { 0x01000100 };
    inline const juce::Colour imageSwitchOnFace { 0x01004012 };
}
