#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <optional>

#include "EditorFont.h"
#include "Palette.h"

/*  The frame shared by the section panels (Detector, Noise Texture, Distortion, Bitcrusher, Mixer).

    A panel keeps the class shape of a section panel (bases juce::Component, juce::Slider::Listener,
    juce::ComboBox::Listener (not the Mixer's), juce::Button::Listener, juce::Timer), owns its look-and-feel
    objects ahead of its controls, and describes its controls in tables returned by private functions:

        std::array<PanelFrame::LabelRow, N> labels();       label, text, font height, bounds
        std::array<PanelFrame::KnobRow, N> knobs();         slider, parameter, travel, double-click value,
                                                            suffix, bounds
        std::array<PanelFrame::ControlRow, N> controls();   switch or choice box, bounds (panels that have any)

    Each step of the panel then calls the frame:

        constructor         setUpLabels (*this, labels());
                            setUpPowerButton (powerButton, *this, *this);   the power switch, if any
                            setUpImageButton (...);                         any other image switch
                            setUpKnobs (*this, *this, sliderLookAndFeel, knobs());
                            startTimer (PanelFrame::timerInterval);
        destructor          stopTimer(); releaseLookAndFeel (knobs());      (the choice box's too)
        resized             place (labels()); place (controls()); place (knobs());
        paint               paintSection (g, *this);
        timerCallback       copyToKnobs (knobs());                          (after switches and choice box)
        sliderValueChanged  writeBack (knobs(), slider);

    Switches and choice boxes are copied with juce::dontSendNotification and written back through the
    parameters' assignment operators by the panels themselves, one line each.
*/
namespace PanelFrame
{
    constexpr int timerInterval = 100;

    //==============================================================================
    struct LabelRow
    {
        juce::Label& label;
        const char* text;
        float fontHeight;
        juce::Rectangle<int> bounds;

        juce::Component& control() const noexcept { return label; }
    };

    // Texts and fonts of every label first, then justification and visibility, in table order.
    template <typename Table>
    void setUpLabels (juce::Component& panel, const Table& table)
    {
        for (const LabelRow& row : table)
        {
            row.label.setText (row.text, juce::dontSendNotification);
            row.label.setFont (editorFont (row.fontHeight));
        }

        for (const LabelRow& row : table)
        {
            row.label.setJustificationType (juce::Justification::centred);
            panel.addAndMakeVisible (row.label);
        }
    }

    //==============================================================================
    /** The parameter behind a knob. A float parameter lends the knob its own range with steps of 0.01;
        an int parameter comes with a fixed range with steps of 1 and takes the knob's value truncated. */
    class KnobParameter
    {
    public:
        KnobParameter (juce::AudioParameterFloat& parameter);
        KnobParameter (juce::AudioParameterInt& parameter, int minimum, int maximum);

        juce::Range<double> getRange() const noexcept { return range; }
        double getInterval() const noexcept { return interval; }

        double get() const;

        // Through the assignment operator: the host hears of a change only, and no gesture.
        void assign (double knobValue) const;

    private:
        juce::AudioParameterFloat* floatParameter = nullptr;
        juce::AudioParameterInt* intParameter = nullptr;
        juce::Range<double> range;
        double interval;
    };

    /** How a knob's travel covers its range: linearly, or skewed so that a given value sits at its middle.
        The knob's own travel only: the parameter's normalised mapping, which the host sees, stays. */
    struct KnobTravel
    {
        constexpr explicit KnobTravel (std::optional<double> valueAtMiddle) noexcept : midPoint (valueAtMiddle) {}

        std::optional<double> midPoint;
    };

    inline constexpr KnobTravel linear { std::nullopt };
    constexpr KnobTravel centredOn (double midPoint) noexcept
    {
        return KnobTravel (midPoint);
    }

    /** The value that a double-click on a knob, or a click with Alt held, sets. */
    struct KnobDefault
    {
        constexpr explicit KnobDefault (double defaultValue) noexcept : value (defaultValue) {}

        double value;
    };

    constexpr KnobDefault resetsTo (double value) noexcept
    {
        return KnobDefault (value);
    }

    // Travel and default have types of their own, made by linear, centredOn and resetsTo, so that a row
    // reads what each number means and two swapped numbers do not compile.
    struct KnobRow
    {
        juce::Slider& slider;
        KnobParameter parameter;
        KnobTravel travel;
        KnobDefault doubleClick;
        const char* suffix; // nullptr: none
        juce::Rectangle<int> bounds;

        juce::Component& control() const noexcept { return slider; }
    };

    // The knob settings in their order, from the look-and-feel to the listener and visibility.
    void setUpKnob (juce::Component& panel, juce::Slider::Listener& listener, juce::LookAndFeel& lookAndFeel,
                    const KnobRow& row);

    template <typename Table>
    void setUpKnobs (juce::Component& panel, juce::Slider::Listener& listener, juce::LookAndFeel& lookAndFeel,
                     const Table& table)
    {
        for (const KnobRow& row : table)
            setUpKnob (panel, listener, lookAndFeel, row);
    }

    // The timer's copy: every knob from its parameter without notification, so nothing is written back.
    template <typename Table>
    void copyToKnobs (const Table& table)
    {
        for (const KnobRow& row : table)
            row.slider.setValue (row.parameter.get(), juce::dontSendNotification);
    }

    // A user's edit, at once to the knob's parameter; a slider not in the table is ignored.
    template <typename Table>
    void writeBack (const Table& table, const juce::Slider* changed)
    {
        for (const KnobRow& row : table)
            if (&row.slider == changed)
                row.parameter.assign (row.slider.getValue());
    }

    // Before the controls go: none may outlive its hold on the panel's look-and-feel.
    template <typename Table>
    void releaseLookAndFeel (const Table& table)
    {
        for (const KnobRow& row : table)
            row.slider.setLookAndFeel (nullptr);
    }

    //==============================================================================
    // A component that a table gives nothing but its bounds: a section panel's switch or choice box, which
    // the panel sets up itself, the information panel's controls, the editor's panels.
    struct ControlRow
    {
        juce::Component& component;
        juce::Rectangle<int> bounds;

        juce::Component& control() const noexcept { return component; }
    };

    // The fixed bounds of every control of a table.
    template <typename Table>
    void place (const Table& table)
    {
        for (const auto& row : table)
            row.control().setBounds (row.bounds);
    }

    //==============================================================================
    // A PNG from BinaryData, its black glyph tinted through the drawable's overlay colour.
    juce::DrawableImage tintedImage (const char* pngData, int pngSize, juce::Colour overlay);

    // An image switch: off shows normalImage, on shows normalOnImage, every click toggles it.
    // Its state is left off: the panel's first timer tick brings it in line with its parameter.
    void setUpImageButton (juce::DrawableButton& button, juce::Component& panel, juce::Button::Listener& listener,
                           const juce::Drawable& normalImage, const juce::Drawable& normalOnImage, const char* tooltip);

    // The power symbol, dim when off and bright when on.
    void setUpPowerButton (juce::DrawableButton& button, juce::Component& panel, juce::Button::Listener& listener);
    const juce::Rectangle<int> powerButtonBounds { 8, 10, 18, 18 };

    //==============================================================================
    // The separator at the panel's right edge, then the look-and-feel defaults.
    void paintSection (juce::Graphics& g, juce::Component& panel);

    // Arial (see editorTypefaceName) as the default typeface, the label grey and the toggled-on image button fill. They
    // go to the default look-and-feel on every paint, so every child sees them when it first paints.
    void applyLookAndFeelDefaults (juce::Component& panel);
} // namespace PanelFrame
