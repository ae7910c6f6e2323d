/*
 * Checks the combo box look-and-feel by drawing into transparent ARGB images and reading pixels
 * back. renderRow paints one popup row with a fresh look-and-feel. The row tests then compare
 * areas of that image with expected colours: inkOn finds every pixel that differs from the
 * expected fill, and strongestInk picks the most covered pixel, which near() compares within a
 * tolerance to allow for antialiasing. The font test instead attaches the look-and-feel to a real
 * ComboBox and reads the font back from the box's label.
 */
#include <gtest/gtest.h>

#include "CustomComboBoxUI.h"

#include <optional>

namespace
{
    // Every row image is 104 by 18 pixels; the areas in the row tests are laid out in this size,
    // with the fill inset one pixel on each side.
    constexpr int rowWidth = 104;
    constexpr int rowHeight = 18;

    // Opaque colours the look-and-feel is expected to paint: the list's background, the
    // highlighted row's fill and the row text's grey.
    const juce::Colour listBackground { 0xFF292F37 };
    const juce::Colour rowFill { 0xFF313942 };
    const juce::Colour rowGrey { 0xFF9F9F9F };
    // A default Colour is transparent black, the value of every pixel in a freshly cleared ARGB
    // image.
    const juce::Colour transparent;

    // The drawPopupMenuItem arguments that the cases vary; the defaults give an active,
    // unhighlighted, unticked row that is not a separator.
    struct RowFlags
    {
        bool separator = false;
        bool active = true;
        bool highlighted = false;
        bool ticked = false;
        // When set, it is passed as the item's text colour pointer; left empty, nullptr is passed.
        std::optional<juce::Colour> itemColour;
    };

    // A new look-and-feel for each row keeps cases independent; the submenu flag is false and the
    // shortcut text and icon are empty in every call.
    juce::Image renderRow (const RowFlags& flags, const juce::String& text)
    {
        CustomComboBoxUI lookAndFeel;
        juce::Image image (juce::Image::ARGB, rowWidth, rowHeight, true);
        juce::Graphics g (image);
        lookAndFeel.drawPopupMenuItem (g, { rowWidth, rowHeight }, flags.separator, flags.active, flags.highlighted,
                                       flags.ticked, false, text, {}, nullptr,
                                       flags.itemColour ? &*flags.itemColour : nullptr);
        return image;
    }

    // Each channel, alpha included, must lie within tolerance; with the default 2, 0xFF313942 and
    // 0xFF333A40 match (gaps 0, 2, 1, 2), while a gap of 3 in any channel fails.
    bool near (juce::Colour a, juce::Colour b, int tolerance = 2)
    {
        // The uint8 operands are promoted to int before the subtraction, so the difference can be
        // negative and abs gives the real gap.
        const auto close = [tolerance] (juce::uint8 x, juce::uint8 y) { return std::abs (x - y) <= tolerance; };
        return close (a.getAlpha(), b.getAlpha()) && close (a.getRed(), b.getRed()) &&
               close (a.getGreen(), b.getGreen()) && close (a.getBlue(), b.getBlue());
    }

    // Every pixel of the image that differs from the given background.
    std::vector<juce::Point<int>> inkOn (const juce::Image& image, juce::Colour background)
    {
        std::vector<juce::Point<int>> ink;

        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
                if (image.getPixelAt (x, y) != background)
                    ink.push_back ({ x, y });

        return ink;
    }

    // The pixel of an area that stands out most from the background: on a fully covered pixel this is
    // the drawing colour itself.
    juce::Colour strongestInk (const juce::Image& image, juce::Rectangle<int> area, juce::Colour background)
    {
        // Starting from the background means an area with no ink returns the background itself.
        juce::Colour strongest = background;
        const auto distance = [background] (juce::Colour c)
        {
            // Compared premultiplied, so that a faint pixel counts as faint whatever its colour.
            const auto p = c.getPixelARGB(), b = background.getPixelARGB();
            return std::abs (p.getAlpha() - b.getAlpha()) + std::abs (p.getRed() - b.getRed()) +
                   std::abs (p.getGreen() - b.getGreen()) + std::abs (p.getBlue() - b.getBlue());
        };

        // Only a strictly greater distance replaces the current pick, so of equally strong pixels
        // the first in row order is kept.
        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < area.getRight(); ++x)
                if (distance (image.getPixelAt (x, y)) > distance (strongest))
                    strongest = image.getPixelAt (x, y);

        return strongest;
    }
} // namespace

// Expected heights are 0.85 times the box height up to 12: 12 x 0.85 = 10.2, 14 x 0.85 = 11.9,
// while 15 x 0.85 = 12.75 and 20 x 0.85 = 17 are capped at 12.
TEST (CustomComboBoxUI, BoxFontIsEightyFivePercentOfTheBoxCappedAtTwelve)
{
    struct Case
    {
        int boxHeight;
        float fontHeight;
    };

    for (const auto& c : { Case { 12, 10.2f }, Case { 14, 11.9f }, Case { 15, 12.0f }, Case { 20, 12.0f } })
    {
        SCOPED_TRACE (c.boxHeight);
        CustomComboBoxUI lookAndFeel;
        juce::ComboBox box;
        box.setLookAndFeel (&lookAndFeel);
        box.setBounds (0, 0, 104, c.boxHeight);
        box.addItem ("Soft Clip", 1);
        box.setSelectedId (1, juce::dontSendNotification);

        EXPECT_FLOAT_EQ (lookAndFeel.getComboBoxFont (box).getHeight(), c.fontHeight);

        // The text the box shows is laid out in that font.
        auto* label = dynamic_cast<juce::Label*> (box.getChildComponent (0));
        ASSERT_NE (label, nullptr);
        EXPECT_FLOAT_EQ (label->getFont().getHeight(), c.fontHeight);

        // Detaches the box so that it no longer refers to this iteration's look-and-feel when the
        // two are destroyed.
        box.setLookAndFeel (nullptr);
    }
}

TEST (CustomComboBoxUI, RowsAreFilledTickedAndWrittenInTheirAreas)
{
    // Within the 104-pixel row: the fill spans x 1 to 102, the icon column x 6 to 17, the tick x 8
    // to 15 inside it, and the text x 18 to 94.
    const juce::Rectangle<int> fillArea { 1, 1, 102, 16 };
    const juce::Rectangle<int> iconArea { 6, 1, 12, 16 };
    const juce::Rectangle<int> tickArea { 8, 1, 8, 16 }; // the tick is fitted into x 8.4 to 15.6
    const juce::Rectangle<int> textArea { 18, 1, 77, 16 };
    const auto white = juce::Colours::white;
    const auto red = juce::Colour (0xFFE0301E);

    struct Case
    {
        const char* name;
        RowFlags flags;
        juce::Colour fill;
        juce::Colour textColour;
    };

    // Expected fills and colours: only an active highlighted row gets the fill and white text, an
    // inactive row is drawn at half alpha, and an item colour replaces the grey unless the row is
    // highlighted.
    const Case cases[] = {
        { "plain", {}, transparent, rowGrey },
        { "ticked", { false, true, false, true, {} }, transparent, rowGrey },
        { "highlighted", { false, true, true, true, {} }, rowFill, white },
        { "inactive", { false, false, false, true, {} }, transparent, rowGrey.withMultipliedAlpha (0.5f) },
        { "inactive highlighted", { false, false, true, true, {} }, transparent, rowGrey.withMultipliedAlpha (0.5f) },
        { "item colour", { false, true, false, true, red }, transparent, red },
        { "item colour highlighted", { false, true, true, true, red }, rowFill, white },
        { "inactive item colour", { false, false, false, true, red }, transparent, red.withMultipliedAlpha (0.5f) },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // A text too long for the row shows that it is kept inside its area at both ends.
        const auto image = renderRow (c.flags, "Soft Clip Hard Clip Fold Wrap Soft Clip Hard Clip Fold Wrap");

        // Nothing may be drawn outside the fill area, not even a faint pixel.
        for (int y = 0; y < rowHeight; ++y)
            for (int x = 0; x < rowWidth; ++x)
            {
                if (! fillArea.contains (x, y))
                {
                    ASSERT_EQ (image.getPixelAt (x, y), transparent) << x << ", " << y;
                }
            }

        // The clipped image's pixels come back relative to its own corner, so each point is
        // shifted back by the fill area's position before the area checks.
        const auto ink = inkOn (image.getClippedImage (fillArea), c.fill);
        int textLeft = rowWidth, textRight = 0;
        bool tickInk = false;

        for (auto p : ink)
        {
            p += fillArea.getPosition();
            ASSERT_TRUE (textArea.contains (p) || (c.flags.ticked && tickArea.contains (p))) << p.toString();
            // Ink anywhere in the icon column counts as a tick; the icon and text areas do not
            // overlap, so text ink cannot set this.
            tickInk = tickInk || iconArea.contains (p);

            if (textArea.contains (p))
            {
                textLeft = std::min (textLeft, p.x);
                textRight = std::max (textRight, p.x);
            }
        }

        EXPECT_EQ (tickInk, c.flags.ticked);
        // With the overlong text, ink must reach within 2 pixels of the text area's left edge and
        // past x 91 on the right (its getRight is 95), so the text fills its whole area.
        EXPECT_LE (textLeft, textArea.getX() + 2);
        EXPECT_GE (textRight, textArea.getRight() - 4);

        // Background pixels next to the text keep the fill, or stay empty.
        for (int y = fillArea.getY(); y < fillArea.getBottom(); ++y)
            EXPECT_EQ (image.getPixelAt (fillArea.getX(), y), c.fill);

        // The tick covers whole pixels; the glyphs' strongest pixels are covered only almost fully.
        if (c.flags.ticked)
        {
            const auto tick = strongestInk (image, tickArea, c.fill);
            EXPECT_TRUE (near (tick, c.textColour)) << tick.toString() << " instead of " << c.textColour.toString();
        }

        // Glyph edges are antialiased and their strongest pixels are not fully covered, hence the
        // wider tolerance of 16 than the tick's 2.
        const auto glyphs = strongestInk (image, textArea, c.fill);
        EXPECT_TRUE (near (glyphs, c.textColour, 16)) << glyphs.toString() << " instead of " << c.textColour.toString();
    }
}

TEST (CustomComboBoxUI, SeparatorRowDrawsOnlyItsLine)
{
    // A one-pixel line at y 8 from x 5 to 98; the highlighted case shows that highlight, tick and
    // item colour leave it unchanged.
    const juce::Rectangle<int> line { 5, 8, 94, 1 };
    const auto lineColour = juce::Colours::white.withAlpha (0.3f);

    for (const auto& c : { std::pair { "plain", RowFlags { true, true, false, false, {} } },
                           std::pair { "highlighted", RowFlags { true, true, true, true, rowGrey } } })
    {
        SCOPED_TRACE (c.first);
        const auto image = renderRow (c.second, "Fold");

        for (int y = 0; y < rowHeight; ++y)
            for (int x = 0; x < rowWidth; ++x)
                ASSERT_EQ (image.getPixelAt (x, y), line.contains (x, y) ? lineColour : transparent) << x << ", " << y;
    }
}

TEST (CustomComboBoxUI, ListBackgroundHasAFrameOnItsOutermostPixels)
{
    constexpr int width = 120, height = 80;
    CustomComboBoxUI lookAndFeel;
    juce::Image image (juce::Image::ARGB, width, height, true);
    {
        juce::Graphics g (image);
        lookAndFeel.drawPopupMenuBackground (g, width, height);
    }

    // The frame is white at 0x99 alpha blended over the background, so near() allows for rounding
    // in that blend rather than demanding exact equality.
    const auto frame = listBackground.overlaidWith (juce::Colour (0x99FFFFFF));
    // Only the one-pixel border around this rectangle is the frame.
    const auto inside = juce::Rectangle<int> (width, height).reduced (1);

    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            const auto expected = inside.contains (x, y) ? listBackground : frame;
            ASSERT_TRUE (near (image.getPixelAt (x, y), expected))
                << x << ", " << y << ": " << image.getPixelAt (x, y).toString();
        }
}
