/*
 * Registers, saves and restores the plugin's five parameter groups. Each group holds pointers to
 * its parameters and passes them, in a fixed order, to three helpers. addParameters registers them
 * with the processor, and writeAttributes stores each under its parameter ID as an attribute of
 * one XML element. readAttribute restores each one, with a per-group fallback for a missing or
 * unusable value. Numbers are first checked for overlong exponents, then narrowed to float or int,
 * and any out-of-range value is replaced by the fallback.
 */
#include "Parameters.h"

namespace
{
    // The comma fold evaluates left to right, so parameters are registered in argument order.
    template <typename... Parameter>
    void addParameters (juce::AudioProcessor& processor, Parameter*... parameters)
    {
        (processor.addParameter (parameters), ...);
    }

    //==============================================================================
    // Each parameter is saved as the attribute named by its identifier.
    juce::Identifier attributeName (const juce::AudioProcessorParameterWithID& parameter)
    {
        // Gives the same name for writing and reading: the parameter ID as an Identifier.
        return parameter.getParameterID();
    }

    void writeAttribute (juce::XmlElement& xml, const juce::AudioParameterFloat& parameter)
    {
        xml.setAttribute (attributeName (parameter), static_cast<double> (parameter.get()));
    }

    void writeAttribute (juce::XmlElement& xml, const juce::AudioParameterInt& parameter)
    {
        // Stored as a double, so it is read back through readDouble and toInt like a float.
        xml.setAttribute (attributeName (parameter), static_cast<double> (parameter.get()));
    }

    void writeAttribute (juce::XmlElement& xml, const juce::AudioParameterBool& parameter)
    {
        // Written as 0 or 1, and read back with getIntAttribute.
        xml.setAttribute (attributeName (parameter), parameter.get() ? 1 : 0);
    }

    void writeAttribute (juce::XmlElement& xml, const juce::AudioParameterChoice& parameter)
    {
        // Stores the choice's index, not its text.
        xml.setAttribute (attributeName (parameter), parameter.getIndex());
    }

    template <typename... Parameter>
    void writeAttributes (juce::XmlElement& xml, const Parameter*... parameters)
    {
        (writeAttribute (xml, *parameters), ...);
    }

    //==============================================================================
    // The framework's number reading adds up the digits of an exponent in an int without a limit,
    // so an exponent of ten or more digits ("1e99999999999") overflows it. A damaged attribute like
    // that is read as if it were missing.
    bool exponentOverflows (juce::String::CharPointerType text)
    {
        // Skips leading whitespace and one sign, then counts mantissa digits, allowing a single
        // point among them.
        text = text.findEndOfWhitespace();

        if (*text == '-' || *text == '+')
            ++text;

        auto mantissaDigits = 0;

        for (auto pointSeen = false;; ++text)
        {
            if (text.isDigit())
                ++mantissaDigits;
            else if (*text == '.' && ! pointSeen)
                pointSeen = true;
            else
                break;
        }

        // With no digits or no exponent marker there is nothing to overflow, so ".e5" and "12"
        // both return false.
        if (mantissaDigits == 0 || (*text != 'e' && *text != 'E'))
            return false;

        ++text;

        if (*text == '-' || *text == '+')
            ++text;

        // Leading zeros add nothing, so "1e0000000005" counts one exponent digit, not ten.
        while (*text == '0')
            ++text;

        auto exponentDigits = 0;

        for (; text.isDigit(); ++text)
            ++exponentDigits;

        // Nine digits reach at most 999999999, which fits an int, while ten can pass 2147483647.
        // "1e99999999999" counts eleven and returns true.
        return exponentDigits > 9;
    }

    double readDouble (const juce::XmlElement& xml, const juce::AudioProcessorParameterWithID& parameter,
                       double fallback)
    {
        const auto name = attributeName (parameter);

        if (exponentOverflows (xml.getStringAttribute (name).getCharPointer()))
            return fallback;

        // A missing attribute has no digits and so passes the check; getDoubleAttribute then
        // returns the fallback.
        return xml.getDoubleAttribute (name, fallback);
    }

    // A value that a float cannot hold (not-a-number, infinity, beyond the float range) takes the
    // attribute's default, as a missing attribute does.
    float toFloat (double value, double fallback)
    {
        // std::abs of not-a-number compares false and infinity exceeds the float maximum, so both
        // take the fallback, as does 1e39; 3e38 is kept.
        const auto holdable = std::abs (value) <= static_cast<double> (std::numeric_limits<float>::max());
        return static_cast<float> (holdable ? value : fallback);
    }

    // Through float, truncated toward zero; a value beyond the int range takes the default too.
    int toInt (double value, double fallback)
    {
        // 2147483648.0f is exactly 2 to the 31st, so the test admits just the floats that convert
        // to int without overflow.
        const auto fitsInt = [] (float f) { return f >= -2147483648.0f && f < 2147483648.0f; };
        const auto asFloat = toFloat (value, fallback);
        // 7.9 becomes 7 and -7.9 becomes -7; 3e9 fails the test and yields the truncated fallback.
        return static_cast<int> (fitsInt (asFloat) ? asFloat : toFloat (fallback, fallback));
    }

    // A value outside a parameter's range is brought into it by the parameter's assignment.
    void readAttribute (const juce::XmlElement& xml, juce::AudioParameterFloat& parameter, double fallback)
    {
        parameter = toFloat (readDouble (xml, parameter, fallback), fallback);
    }

    void readAttribute (const juce::XmlElement& xml, juce::AudioParameterInt& parameter, double fallback)
    {
        parameter = toInt (readDouble (xml, parameter, fallback), fallback);
    }

    // A host may leave a switch anywhere between 0 and 1 (0.17 reads as off), and the switch's own
    // assignment compares only on and off. The restore compares the stored value instead, so the host
    // reads back exactly the 0 or 1 the state holds: an exact value is left alone, any other is set
    // once, notifying the host.
    void readAttribute (const juce::XmlElement& xml, juce::AudioParameterBool& parameter, int fallback)
    {
        // Any non-zero integer, such as 5, counts as on; a missing attribute takes the fallback.
        const auto saved = xml.getIntAttribute (attributeName (parameter), fallback) != 0 ? 1.0f : 0.0f;
        juce::AudioProcessorParameter& asTheHostSeesIt = parameter; // getValue() is public only there

        // A stored 0.17 against a saved 0 differs, so 0 is sent; a stored 1 against a saved 1
        // sends nothing.
        if (asTheHostSeesIt.getValue() != saved)
            parameter.setValueNotifyingHost (saved);
    }

    void readAttribute (const juce::XmlElement& xml, juce::AudioParameterChoice& parameter, int fallback)
    {
        // Read as a plain int, without the exponent check used for numbers stored as doubles.
        parameter = xml.getIntAttribute (attributeName (parameter), fallback);
    }
}

//==============================================================================
DetectorParameters::DetectorParameters (juce::AudioParameterFloat* thresholdToUse,
                                        juce::AudioParameterFloat* sensitivityToUse,
                                        juce::AudioParameterInt* movingAverageToUse)
    : threshold (thresholdToUse),
      sensitivity (sensitivityToUse),
      movingAverage (movingAverageToUse)
{
}

void DetectorParameters::addToProcessor (juce::AudioProcessor& processor)
{
    addParameters (processor, threshold, sensitivity, movingAverage);
}

void DetectorParameters::saveToXml (juce::XmlElement& xml) const
{
    // All attributes go onto the one element passed in, in the same order as registration.
    writeAttributes (xml, threshold, sensitivity, movingAverage);
}

void DetectorParameters::loadFromXml (const juce::XmlElement& xml)
{
    // Each fallback replaces a missing attribute. For float and int parameters, it also replaces
    // one with an overlong exponent or a value out of range.
    readAttribute (xml, *threshold, -20.0);
    readAttribute (xml, *sensitivity, 0.5);
    readAttribute (xml, *movingAverage, 1.0); // not the parameter's default of 1024
}

//==============================================================================
NoiseTextureParameters::NoiseTextureParameters (juce::AudioParameterBool* powerToUse,
                                                juce::AudioParameterChoice* filterTypeToUse,
                                                juce::AudioParameterFloat* cutoffToUse,
                                                juce::AudioParameterFloat* levelToUse)
    : power (powerToUse),
      filterType (filterTypeToUse),
      cutoff (cutoffToUse),
      level (levelToUse)
{
}

void NoiseTextureParameters::addToProcessor (juce::AudioProcessor& processor)
{
    addParameters (processor, power, filterType, cutoff, level);
}

void NoiseTextureParameters::saveToXml (juce::XmlElement& xml) const
{
    writeAttributes (xml, power, filterType, cutoff, level);
}

void NoiseTextureParameters::loadFromXml (const juce::XmlElement& xml)
{
    // Power and filter type fall back to off and index 0. Cutoff and level fall back to 20000 and
    // 0.5, the same values the panel's knobs reset to on double-click.
    readAttribute (xml, *power, 0);
    readAttribute (xml, *filterType, 0);
    readAttribute (xml, *cutoff, 20000.0);
    readAttribute (xml, *level, 0.5);
}

//==============================================================================
DistortionParameters::DistortionParameters (juce::AudioParameterBool* powerToUse, juce::AudioParameterChoice* typeToUse,
                                            juce::AudioParameterFloat* gainToUse)
    : power (powerToUse),
      type (typeToUse),
      gain (gainToUse)
{
}

void DistortionParameters::addToProcessor (juce::AudioProcessor& processor)
{
    addParameters (processor, power, type, gain);
}

void DistortionParameters::saveToXml (juce::XmlElement& xml) const
{
    writeAttributes (xml, power, type, gain);
}

void DistortionParameters::loadFromXml (const juce::XmlElement& xml)
{
    // The distortion falls back to off, type index 0 and a gain of 0.
    readAttribute (xml, *power, 0);
    readAttribute (xml, *type, 0);
    readAttribute (xml, *gain, 0.0);
}

//==============================================================================
BitcrusherParameters::BitcrusherParameters (juce::AudioParameterBool* powerToUse,
                                            juce::AudioParameterInt* resolutionToUse,
                                            juce::AudioParameterInt* downsamplingToUse)
    : power (powerToUse),
      resolution (resolutionToUse),
      downsampling (downsamplingToUse)
{
}

void BitcrusherParameters::addToProcessor (juce::AudioProcessor& processor)
{
    addParameters (processor, power, resolution, downsampling);
}

void BitcrusherParameters::saveToXml (juce::XmlElement& xml) const
{
    writeAttributes (xml, power, resolution, downsampling);
}

void BitcrusherParameters::loadFromXml (const juce::XmlElement& xml)
{
    // Unlike the other two sections with a power switch, the bitcrusher falls back to on.
    readAttribute (xml, *power, 1);
    readAttribute (xml, *resolution, 24.0);
    readAttribute (xml, *downsampling, 1.0);
}

//==============================================================================
MixerParameters::MixerParameters (juce::AudioParameterFloat* panToUse, juce::AudioParameterFloat* mixToUse,
                                  juce::AudioParameterFloat* levelToUse)
    : pan (panToUse),
      mix (mixToUse),
      level (levelToUse)
{
}

void MixerParameters::addToProcessor (juce::AudioProcessor& processor)
{
    addParameters (processor, pan, mix, level);
}

void MixerParameters::saveToXml (juce::XmlElement& xml) const
{
    writeAttributes (xml, pan, mix, level);
}

void MixerParameters::loadFromXml (const juce::XmlElement& xml)
{
    // A missing Mix restores to 1, while Pan and Level restore to 0.
    readAttribute (xml, *pan, 0.0);
    readAttribute (xml, *mix, 1.0);
    readAttribute (xml, *level, 0.0);
}
