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
        slider.setRange (row.parameter.getRange(), row.parameter.getInterval());
        slider.setValue (row.parameter.get(), juce::dontSendNotification);

        // The knob's own travel only: the parameter's normalised mapping, which the host sees, stays.
        if (row.midPoint.has_value())
            slider.setSkewFactorFromMidPoint (*row.midPoint);

        slider.setTextBoxStyle (juce::Slider::TextBoxBelow, false, 64, 16);
        slider.setDoubleClickReturnValue (true, row.doubleClickValue, juce::ModifierKeys::altModifier);

        if (row.suffix != nullptr)
            slider.setTextValueSuffix (row.suffix);

        slider.setColour (juce::Slider::thumbColourId, juce::Colour (0x01001300));
        slider.setColour (juce::Slider::rotarySliderFillColourId, juce::Colour (0xFF9F9F9F));
        slider.setColour (juce::Slider::rotarySliderOutlineColourId, juce::Colour (0x109F9F9F));
        slider.setColour (juce::Slider::textBoxTextColourId, juce::Colour (0xFF9F9F9F));
        slider.setColour (juce::Slider::textBoxBackgroundColourId, juce::Colour (0x10292F37));
        slider.setColour (juce::Slider::textBoxOutlineColourId, juce::Colour (0x01001700));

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
        button.setImages (&normalImage, nullptr, nullptr, nullptr, &normalOnImage);
        button.setClickingTogglesState (true);
        button.setTooltip (tooltip);
        button.addListener (&listener);
        panel.addAndMakeVisible (button);
    }

    void setUpPowerButton (juce::DrawableButton& button, juce::Component& panel, juce::Button::Listener& listener)
    {
        const auto off =
            tintedImage (BinaryData::power_png, BinaryData::power_pngSize, juce::Colours::white.withAlpha (0.4f));
        const auto on =
            tintedImage (BinaryData::power_png, BinaryData::power_pngSize, juce::Colours::white.withAlpha (0.8f));
        setUpImageButton (button, panel, listener, off, on, "When on, DSP is performed.");
    }

    //==============================================================================
    void paintSection (juce::Graphics& g, juce::Component& panel)
    {
        const auto width = static_cast<float> (panel.getWidth());
        const auto height = static_cast<float> (panel.getHeight());

        g.setColour (juce::Colour (0x10F9F9F9));
        g.fillRoundedRectangle (width - 1.0f, height * 0.25f, 1.0f, height * 0.5f, 0.0f);

        applyLookAndFeelDefaults (panel);
    }

    void applyLookAndFeelDefaults (juce::Component& panel)
    {
        juce::LookAndFeel::getDefaultLookAndFeel().setDefaultSansSerifTypefaceName (editorTypefaceName());

        auto& lookAndFeel = panel.getLookAndFeel();
        lookAndFeel.setColour (juce::Label::textColourId, juce::Colour (0xFF9F9F9F));
        lookAndFeel.setColour (juce::DrawableButton::backgroundOnColourId, juce::Colour (0x01004012));
    }
} // namespace PanelFrame
