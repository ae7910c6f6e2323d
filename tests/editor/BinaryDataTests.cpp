/*
 * Checks the generated BinaryData tables: the sixteen resources in a fixed order, lookup by name,
 * how that lookup behaves on names that share a hash, and names that find nothing. It then checks
 * each embedded PNG's header, its chunk list and its pixels. The resources table drives every
 * test, and chunksOf walks a PNG's chunks by their length fields.
 */
#include <gtest/gtest.h>

#include <juce_gui_basics/juce_gui_basics.h>

#include "BinaryData.h"

namespace
{
    // The expected facts for one embedded image, which the tests compare against the generated
    // tables and against the bytes themselves.
    struct Resource
    {
        const char* name;
        const char* file;
        const char* data;
        int size;
        // Both the width and the height, since every image is expected to be square.
        int pixels;
        // True for colour type 3 with a tRNS chunk; false for RGBA, colour type 6.
        bool palette;
    };

    // Kept in the same order as namedResourceList, because the first test indexes both arrays by
    // the same i.
    const Resource resources[] = {
        { "checkbox_png", "checkbox.png", BinaryData::checkbox_png, BinaryData::checkbox_pngSize, 240, false },
        { "control_png", "control.png", BinaryData::control_png, BinaryData::control_pngSize, 64, false },
        { "decreasingConcaveDown_png", "decreasingConcaveDown.png", BinaryData::decreasingConcaveDown_png,
          BinaryData::decreasingConcaveDown_pngSize, 64, false },
        { "downArrow_png", "downArrow.png", BinaryData::downArrow_png, BinaryData::downArrow_pngSize, 64, false },
        { "downDoubleArrow_png", "downDoubleArrow.png", BinaryData::downDoubleArrow_png,
          BinaryData::downDoubleArrow_pngSize, 64, false },
        { "filter_png", "filter.png", BinaryData::filter_png, BinaryData::filter_pngSize, 64, false },
        { "increasingConcaveDown_png", "increasingConcaveDown.png", BinaryData::increasingConcaveDown_png,
          BinaryData::increasingConcaveDown_pngSize, 64, true },
        { "information_png", "information.png", BinaryData::information_png, BinaryData::information_pngSize, 64,
          false },
        { "keyboard_png", "keyboard.png", BinaryData::keyboard_png, BinaryData::keyboard_pngSize, 64, false },
        { "leftArrow_png", "leftArrow.png", BinaryData::leftArrow_png, BinaryData::leftArrow_pngSize, 64, false },
        { "power_png", "power.png", BinaryData::power_png, BinaryData::power_pngSize, 64, false },
        { "quarternote_png", "quarternote.png", BinaryData::quarternote_png, BinaryData::quarternote_pngSize, 64,
          true },
        { "reset_png", "reset.png", BinaryData::reset_png, BinaryData::reset_pngSize, 64, false },
        { "rightArrow_png", "rightArrow.png", BinaryData::rightArrow_png, BinaryData::rightArrow_pngSize, 64, false },
        { "shape_png", "shape.png", BinaryData::shape_png, BinaryData::shape_pngSize, 64, false },
        { "upArrow_png", "upArrow.png", BinaryData::upArrow_png, BinaryData::upArrow_pngSize, 64, false },
    };

    // PNG stores its lengths and dimensions as four-byte big-endian integers.
    juce::uint32 bigEndianAt (const char* data, int offset)
    {
        return juce::ByteOrder::bigEndianInt (data + offset);
    }

    // The chunk types of a PNG in file order.
    juce::StringArray chunksOf (const Resource& resource)
    {
        juce::StringArray chunks;

        // The walk starts after the 8-byte signature. Each chunk holds a length (4 bytes), a type
        // (4), its data, and a CRC (4), so the next chunk lies 12 + length further on. For
        // example, IHDR's length of 13 puts the next chunk at 8 + 25 = 33. The walk stops once
        // fewer than 12 bytes remain.
        for (int offset = 8; offset + 12 <= resource.size;)
        {
            chunks.add (juce::String (resource.data + offset + 4, 4));
            offset += 12 + static_cast<int> (bigEndianAt (resource.data, offset));
        }

        return chunks;
    }
}

TEST (BinaryData, ListsTheSixteenImagesInFileOrder)
{
    // ASSERT ends the test here, so the loop never reads past the 16 entries of resources.
    ASSERT_EQ (BinaryData::namedResourceListSize, 16);

    for (int i = 0; i < BinaryData::namedResourceListSize; ++i)
    {
        SCOPED_TRACE (resources[i].name);
        EXPECT_STREQ (BinaryData::namedResourceList[i], resources[i].name);
        EXPECT_STREQ (BinaryData::originalFilenames[i], resources[i].file);
    }
}

TEST (BinaryData, FindsEachResourceByName)
{
    for (const auto& resource : resources)
    {
        SCOPED_TRACE (resource.name);
        // Starts at -1 so the test can see that the lookup wrote the size.
        int size = -1;

        EXPECT_EQ (BinaryData::getNamedResource (resource.name, size), resource.data);
        EXPECT_EQ (size, resource.size);
        EXPECT_STREQ (BinaryData::getNamedResourceOriginalFilename (resource.name), resource.file);
    }
}

// The generated lookup switches on a hash of the name (31 h + c over its bytes) and never compares the
// name itself: another name of the same hash finds the same resource. The original file name, looked up
// by comparing names, is not found for it.
TEST (BinaryData, LooksUpResourcesByTheNamesHashAlone)
{
    for (const auto& resource : resources)
    {
        // One more in the first byte and 31 less in the second leave 31 h + c unchanged.
        juce::String twin (resource.name);
        // For "power_png", 'p' + 1 gives 'q' and 'o' (111) - 31 gives 'P' (80), so the twin is
        // "qPwer_png". A lowercase second letter minus 31 stays a printable ASCII character.
        twin =
            juce::String::charToString (twin[0] + 1) + juce::String::charToString (twin[1] - 31) + twin.substring (2);
        SCOPED_TRACE (resource.name + juce::String (" and ") + twin);

        int size = -1;
        EXPECT_EQ (BinaryData::getNamedResource (twin.toRawUTF8(), size), resource.data);
        EXPECT_EQ (size, resource.size);
        EXPECT_EQ (BinaryData::getNamedResourceOriginalFilename (twin.toRawUTF8()), nullptr);
    }
}

TEST (BinaryData, UnknownNamesFindNothing)
{
    // These are near misses of a real name, the original file name, an empty name and a null
    // pointer. Each must find nothing and set the size to 0.
    const char* const names[] = { "power.png", "Power_png", "POWER_PNG", "power", "", nullptr };

    for (auto* name : names)
    {
        SCOPED_TRACE (name == nullptr ? "null" : name);
        int size = -1;

        EXPECT_EQ (BinaryData::getNamedResource (name, size), nullptr);
        EXPECT_EQ (size, 0);

        // The file-name lookup is only asked about non-null names.
        if (name != nullptr)
        {
            EXPECT_EQ (BinaryData::getNamedResourceOriginalFilename (name), nullptr);
        }
    }
}

TEST (BinaryData, EachResourceIsOneWholeEightBitNonInterlacedPng)
{
    const unsigned char signature[] = { 137, 'P', 'N', 'G', '\r', '\n', 26, '\n' };

    for (const auto& resource : resources)
    {
        SCOPED_TRACE (resource.name);
        // The data must hold at least the signature, the 25-byte IHDR chunk and the 12-byte IEND
        // chunk, so the reads up to offset 28 stay inside it.
        ASSERT_GT (resource.size, 8 + 25 + 12);
        EXPECT_EQ (std::memcmp (resource.data, signature, sizeof (signature)), 0);

        // IHDR: width, height, bit depth 8, colour type 3 (palette) or 6 (RGBA), interlace 0.
        EXPECT_EQ (bigEndianAt (resource.data, 16), static_cast<juce::uint32> (resource.pixels));
        EXPECT_EQ (bigEndianAt (resource.data, 20), static_cast<juce::uint32> (resource.pixels));
        // Offsets count from the start of the file: 8 signature bytes, then IHDR's length and
        // type, put its data at 16. Interlace sits at 28, after the compression and filter bytes.
        EXPECT_EQ (resource.data[24], 8);
        EXPECT_EQ (resource.data[25], resource.palette ? 3 : 6);
        EXPECT_EQ (resource.data[28], 0);

        const auto chunks = chunksOf (resource);
        EXPECT_EQ (chunks[0], "IHDR");
        EXPECT_EQ (chunks[chunks.size() - 1], "IEND"); // the data ends with the end chunk, exactly
        // A palette image carries its transparency in tRNS; an RGBA image has its own alpha
        // channel and must have no tRNS chunk.
        EXPECT_EQ (chunks.contains ("tRNS"), resource.palette);
    }
}

TEST (BinaryData, EachImageIsABlackGlyphOnATransparentBackground)
{
    for (const auto& resource : resources)
    {
        SCOPED_TRACE (resource.name);
        const auto image = juce::ImageCache::getFromMemory (resource.data, resource.size);
        ASSERT_TRUE (image.isValid());
        EXPECT_EQ (image.getWidth(), resource.pixels);
        EXPECT_EQ (image.getHeight(), resource.pixels);

        // A pixel counts as coloured only when it is visible and has a nonzero red, green or blue.
        // The colour of a fully transparent pixel is ignored.
        int opaque = 0, transparent = 0, coloured = 0;

        for (int y = 0; y < image.getHeight(); ++y)
        {
            for (int x = 0; x < image.getWidth(); ++x)
            {
                const auto pixel = image.getPixelAt (x, y);
                opaque += pixel.getAlpha() == 255 ? 1 : 0;
                transparent += pixel.getAlpha() == 0 ? 1 : 0;
                coloured += pixel.getAlpha() != 0 && (pixel.getRed() | pixel.getGreen() | pixel.getBlue()) != 0 ? 1 : 0;
            }
        }

        const auto area = resource.pixels * resource.pixels;
        EXPECT_EQ (coloured, 0);
        // For a 64-pixel image the area is 4096, so more than 204 pixels must be opaque and more
        // than 1365 transparent. For the 240-pixel checkbox the bounds are 2880 and 19200.
        EXPECT_GT (opaque, area / 20);     // a solid glyph,
        EXPECT_GT (transparent, area / 3); // on a clear ground,
        // The top-left corner must be fully transparent.
        EXPECT_EQ (image.getPixelAt (0, 0).getAlpha(), 0);
    }
}
