/*
 * Draws the section knobs. Each rotary knob is a background arc, a value arc up to the current
 * position, and a round thumb at that position, all on one circle that fills the slider's area.
 * The value box uses the editor's caption font, and its text editor gets a plain outline, two
 * pixels wide while focused.
 */
#include "CustomSliderUI.h"

#include "EditorFont.h"

// Written out rather than inherited so that the value box's frame stays as it is whatever the
// framework's default becomes.
void CustomSliderUI::drawTextEditorOutline (juce::Graphics& g, int width, int height, juce::TextEditor& textEditor)
{
    // Editors inside alert windows and disabled editors get no outline at all.
    if (dynamic_cast<juce::AlertWindow*> (textEditor.getParentComponent()) != nullptr || ! textEditor.isEnabled())
        return;

    // Only an editable editor with focus gets the thicker outline in the focus colour. A read-only
    // one keeps the one-pixel frame even while focused.
    if (textEditor.hasKeyboardFocus (true) && ! textEditor.isReadOnly())
    {
        g.setColour (textEditor.findColour (juce::TextEditor::focusedOutlineColourId));
        g.drawRect (0, 0, width, height, 2);
    }
    else
    {
        g.setColour (textEditor.findColour (juce::TextEditor::outlineColourId));
        g.drawRect (0, 0, width, height, 1);
    }
}

void CustomSliderUI::drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height, float sliderPos,
                                       float rotaryStartAngle, float rotaryEndAngle, juce::Slider& slider)
{
    const auto outline = slider.findColour (juce::Slider::rotarySliderOutlineColourId);
    const auto fill = slider.findColour (juce::Slider::rotarySliderFillColourId);

    // Unlike LookAndFeel_V4, no margin: the arcs use the whole area, with a thinner line.
    const juce::Rectangle<float> bounds (static_cast<float> (x), static_cast<float> (y),
                                         static_cast<float> (juce::jmax (width, 0)),
                                         static_cast<float> (juce::jmax (height, 0)));

    const auto shorterSide = juce::jmin (bounds.getWidth(), bounds.getHeight());
    // The line is 12% of the shorter side, capped at 8: a side of 40 gives 4.8, and a side of 80
    // gives 9.6, which is capped to 8.
    const auto lineWidth = juce::jmin (0.12f * shorterSide, 8.0f);
    // The stroke is centred on the path, so subtracting one line width keeps it inside the bounds.
    // With side 40, the radius is (40 - 4.8) / 2 = 17.6, and the outer edge is 17.6 + 2.4 = 20.
    const auto arcRadius = (shorterSide - lineWidth) * 0.5f;
    const auto centre = bounds.getCentre();
    const juce::PathStrokeType stroke (lineWidth, juce::PathStrokeType::curved, juce::PathStrokeType::rounded);

    juce::Path backgroundArc;
    backgroundArc.addCentredArc (centre.x, centre.y, arcRadius, arcRadius, 0.0f, rotaryStartAngle, rotaryEndAngle,
                                 true);
    g.setColour (outline);
    g.strokePath (backgroundArc, stroke);

    // Linear between the two ends: with sliderPos 0.5, the angle is halfway between them.
    const auto toAngle = rotaryStartAngle + sliderPos * (rotaryEndAngle - rotaryStartAngle);

    // A disabled knob shows only the background arc and the thumb.
    if (slider.isEnabled())
    {
        juce::Path valueArc;
        valueArc.addCentredArc (centre.x, centre.y, arcRadius, arcRadius, 0.0f, rotaryStartAngle, toAngle, true);
        g.setColour (fill);
        g.strokePath (valueArc, stroke);
    }

    // Arc angles count clockwise from twelve o'clock, but cos and sin count from three o'clock.
    // Subtracting a quarter turn maps angle 0 to (centre.x, centre.y - arcRadius), the top.
    const auto thumbAngle = toAngle - juce::MathConstants<float>::halfPi;
    const juce::Point<float> thumb (centre.x + arcRadius * std::cos (thumbAngle),
                                    centre.y + arcRadius * std::sin (thumbAngle));
    g.setColour (slider.findColour (juce::Slider::thumbColourId));
    // The thumb's diameter is twice the line width.
    g.fillEllipse (juce::Rectangle<float> (lineWidth * 2.0f, lineWidth * 2.0f).withCentre (thumb));
}

juce::Label* CustomSliderUI::createSliderTextBox (juce::Slider& slider)
{
    // Keeps the base class's label and replaces only its font.
    auto* label = LookAndFeel_V4::createSliderTextBox (slider);
    label->setFont (editorFont (FontHeight::caption));
    return label;
}
