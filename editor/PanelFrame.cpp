/*
 * Implements the frame's non-template pieces. KnobParameter wraps either a float or an int
 * parameter, set by whichever constructor ran, and tells the two apart by which pointer is
 * non-null. setUpKnob reads its range, interval and value to configure one slider. tintedImage
 * makes the drawables that setUpImageButton installs, and setUpPowerButton pairs two tints of the
 * power symbol. paintSection draws the edge line and then reapplies the look-and-feel defaults on
 * every paint.
 */
#include "PanelFrame.h"

#include "BinaryData.h"

namespace PanelFrame
{
    KnobParameter::KnobParameter (juce::AudioParameterFloat& parameter)
        : floatParameter (&parameter),
          range (static_cast<double> (parameter.range.start), static_cast<double> (parameter.range.end)),
          interval (0.01)
    {
    }

    KnobParameter::KnobParameter (juce::AudioParameterInt& parameter, int minimum, int maximum)
        : intParameter (&parameter),
          range (minimum, maximum),
          interval (1.0)
    {
    }

    double KnobParameter::get() const
    {
        return floatParameter != nullptr ? static_cast<double> (floatParameter->get())
                                         : static_cast<double> (intParameter->get());
    }

    void KnobParameter::assign (double knobValue) const
    {
        const auto value = static_cast<float> (knobValue);

        if (floatParameter != nullptr)
            *floatParameter = value;
        else
            *intParameter = static_cast<int> (value); // the knob's steps of 1 keep it whole
    }

    //==============================================================================
    void setUpKnob (juce::Component& panel, juce::Slider::Listener& listener, juce::LookAndFeel& lookAndFeel,
                    const KnobRow& row)
    {
        auto& slider = row.slider;

        slider.setLookAndFeel (&lookAndFeel);
        slider.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
        // The range goes before the value: a new slider's range is 0 to 10, so setting 20000 first
        // would clamp it to 10.
        slider.setRange (row.parameter.getRange(), row.parameter.getInterval());
        slider.setValue (row.parameter.get(), juce::dontSendNotification);

        // The skew is computed from the range already set, so it must follow setRange.
        if (row.travel.midPoint.has_value())
            slider.setSkewFactorFromMidPoint (*row.travel.midPoint);

        slider.setTextBoxStyle (juce::Slider::TextBoxBelow, false, 64, 16);
        // A double-click or Alt-click sets row.doubleClick.value, which reaches the listener like
        // any user edit.
        slider.setDoubleClickReturnValue (true, row.doubleClick.value, juce::ModifierKeys::altModifier);

        if (row.suffix != nullptr)
            slider.setTextValueSuffix (row.suffix);

        slider.setColour (juce::Slider::thumbColourId, Palette::knobThumb);
        slider.setColour (juce::Slider::rotarySliderFillColourId, Palette::controlGrey);
        slider.setColour (juce::Slider::rotarySliderOutlineColourId, Palette::knobTrack);
        slider.setColour (juce::Slider::textBoxTextColourId, Palette::controlGrey);
        slider.setColour (juce::Slider::textBoxBackgroundColourId, Palette::valueBoxFill);
        slider.setColour (juce::Slider::textBoxOutlineColourId, Palette::valueBoxOutline);

        slider.addListener (&listener);
        panel.addAndMakeVisible (slider);
    }

    //==============================================================================
    juce::DrawableImage tintedImage (const char* pngData, int pngSize, juce::Colour overlay)
    {
        juce::DrawableImage image;
        image.setImage (juce::ImageCache::getFromMemory (pngData, pngSize));
        image.setOverlayColour (overlay);
        return image;
    }

    void setUpImageButton (juce::DrawableButton& button, juce::Component& panel, juce::Button::Listener& listener,
                           const juce::Drawable& normalImage, const juce::Drawable& normalOnImage, const char* tooltip)
    {
        // DrawableButton keeps its own copies of the drawables, so the callers' local images may
        // go out of scope afterwards.
        button.setImages (&normalImage, nullptr, nullptr, nullptr, &normalOnImage);
        // Each click flips the toggle state before buttonClicked runs, so the panels read the new
        // state there.
        button.setClickingTogglesState (true);
        button.setTooltip (tooltip);
        button.addListener (&listener);
        panel.addAndMakeVisible (button);
    }

    void setUpPowerButton (juce::DrawableButton& button, juce::Component& panel, juce::Button::Listener& listener)
    {
        const auto off = tintedImage (BinaryData::power_png, BinaryData::power_pngSize, Palette::dimImage);
        const auto on = tintedImage (BinaryData::power_png, BinaryData::power_pngSize, Palette::brightImage);
        setUpImageButton (button, panel, listener, off, on, "When on, DSP is performed.");
    }

    //==============================================================================
    void paintSection (juce::Graphics& g, juce::Component& panel)
    {
        const auto width = static_cast<float> (panel.getWidth());
        const auto height = static_cast<float> (panel.getHeight());

        g.setColour (Palette::separator);
        // For a 184 by 136 panel, this fills a 1-pixel strip at x 183 from y 34 to 102, the middle
        // half of the height.
        g.fillRoundedRectangle (width - 1.0f, height * 0.25f, 1.0f, height * 0.5f, 0.0f);

        applyLookAndFeelDefaults (panel);
    }

    void applyLookAndFeelDefaults (juce::Component& panel)
    {
        juce::LookAndFeel::getDefaultLookAndFeel().setDefaultSansSerifTypefaceName (editorTypefaceName());

        // The panel's resolved look-and-feel takes the label colour and the toggled-on button
        // fill, and its labels and image switches draw with these unless they have their own.
        auto& lookAndFeel = panel.getLookAndFeel();
        lookAndFeel.setColour (juce::Label::textColourId, Palette::controlGrey);
        lookAndFeel.setColour (juce::DrawableButton::backgroundOnColourId, Palette::imageSwitchOnFace);
    }
} // namespace PanelFrame
