#pragma once

#include <gtest/gtest.h>

#include <juce_gui_basics/juce_gui_basics.h>

#include "BinaryData.h"

// What the editor's image buttons show: an embedded PNG, a black glyph, tinted through the overlay colour of
// the drawable that shows it.
namespace ButtonPictures
{
    struct Picture
    {
        const char* png;
        int size;
        juce::Colour tint;
    };

    // White at 0.4 for a switch that is off and the about symbol away from the mouse, at 0.8 for a switch that is
    // on and for both filter slopes.
    inline const juce::Colour dim { 0x66FFFFFF };
    inline const juce::Colour bright { 0xCCFFFFFF };

    // The drawable as it paints itself, at its image's own size.
    inline juce::Image paintedBy (juce::DrawableImage& drawable)
    {
        juce::Image painted (juce::Image::ARGB, drawable.getImage().getWidth(), drawable.getImage().getHeight(), true,
                             juce::SoftwareImageType());
        juce::Graphics g (painted);
        drawable.paint (g);
        return painted;
    }

    // The button's drawable paints, pixel for pixel, what a drawable of the picture's own paints: its PNG decoded
    // here, apart from the image cache, under its tint. The image itself is the cache's, decoded once for all the
    // buttons that show it.
    inline ::testing::AssertionResult shows (juce::Drawable* drawable, const Picture& picture)
    {
        auto* shown = dynamic_cast<juce::DrawableImage*> (drawable);

        if (shown == nullptr)
            return ::testing::AssertionFailure() << "no image";

        juce::MemoryInputStream png (picture.png, static_cast<size_t> (picture.size), false);
        juce::DrawableImage expected;
        expected.setImage (juce::PNGImageFormat().decodeImage (png));
        expected.setOverlayColour (picture.tint);

        if (shown->getImage().getBounds() != expected.getImage().getBounds())
            return ::testing::AssertionFailure() << "an image of " << shown->getImage().getBounds().toString()
                                                 << ", not " << expected.getImage().getBounds().toString();

        const auto actual = paintedBy (*shown);
        const auto wanted = paintedBy (expected);
        int differing = 0;
        juce::Point<int> first;

        for (int y = 0; y < actual.getHeight(); ++y)
            for (int x = 0; x < actual.getWidth(); ++x)
                if (actual.getPixelAt (x, y) != wanted.getPixelAt (x, y) && differing++ == 0)
                    first = { x, y };

        if (differing != 0)
            return ::testing::AssertionFailure()
                   << differing << " pixels differ, the first at " << first.toString() << ": "
                   << actual.getPixelAt (first.x, first.y).toDisplayString (true) << " for "
                   << wanted.getPixelAt (first.x, first.y).toDisplayString (true) << " (tinted "
                   << shown->getOverlayColour().toDisplayString (true) << ")";

        if (shown->getImage() != juce::ImageCache::getFromMemory (picture.png, picture.size))
            return ::testing::AssertionFailure() << "the picture, but not the image cache's";

        return ::testing::AssertionSuccess();
    }
}
