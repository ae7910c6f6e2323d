#include "CustomComboBoxUI.h"

#include "EditorFont.h"
#include "Palette.h"

void CustomComboBoxUI::drawPopupMenuBackground (juce::Graphics& g, int width, int height)
{
    g.fillAll (Palette::background);

    // LookAndFeel_V3 leaves the frame out on macOS; the list keeps it everywhere.
    g.setColour (findColour (juce::PopupMenu::textColourId).withAlpha (0.6f));
    g.drawRect (0, 0, width, height);
}

void CustomComboBoxUI::drawPopupMenuItem (juce::Graphics& g, const juce::Rectangle<int>& area, bool isSeparator,
                                          bool isActive, bool isHighlighted, bool isTicked, bool hasSubMenu,
                                          const juce::String& text, const juce::String& shortcutKeyText,
                                          const juce::Drawable* icon, const juce::Colour* textColour)
{
    // Only the highlight fill and the default text colour differ from LookAndFeel_V4's row: the
    // fill is drawn here and the row's final colour is handed to the base as the item colour, so
    // that the base's geometry, tick, arrow and text stay exactly its own.
    const auto highlighted = ! isSeparator && isActive && isHighlighted;

    if (highlighted)
    {
        g.setColour (Palette::highlightedRow);
        g.fillRect (area.reduced (1));
    }

    const auto colour = highlighted ? findColour (juce::PopupMenu::highlightedTextColourId)
                                    : (textColour != nullptr ? *textColour : Palette::controlGrey);

    juce::LookAndFeel_V4::drawPopupMenuItem (g, area, isSeparator, isActive, false, isTicked, hasSubMenu, text,
                                             shortcutKeyText, icon, &colour);
}

juce::Font CustomComboBoxUI::getComboBoxFont (juce::ComboBox& box)
{
    const auto height = juce::jmin (static_cast<float> (box.getHeight()) * 0.85f, FontHeight::typeBox);

    // Not editorFont: a JUCE 8 build returns withDefaultMetrics (juce::FontOptions { height }) here.
    return juce::Font (height);
}
