#include <gtest/gtest.h>

#include "AssertionRecorder.h"
#include "ParameterValues.h"

namespace
{
    using ParameterValues::Values;

    constexpr juce::uint32 xmlMagic = 0x21324356;

    // A state block with the given header fields around the text's bytes and a closing zero byte.
    juce::MemoryBlock makeBlock (const std::string& text, juce::uint32 magic, juce::uint32 length)
    {
        juce::MemoryOutputStream out;
        out.writeInt (static_cast<int> (magic));
        out.writeInt (static_cast<int> (length));
        out.write (text.data(), text.size());
        out.writeByte (0);
        return out.getMemoryBlock();
    }

    juce::MemoryBlock makeBlock (const std::string& text)
    {
        return makeBlock (text, xmlMagic, static_cast<juce::uint32> (text.size()));
    }

    juce::MemoryBlock saveState (QuarnAudioProcessor& processor)
    {
        juce::MemoryBlock block;
        processor.getStateInformation (block);
        return block;
    }

    juce::String textOf (const juce::MemoryBlock& block)
    {
        return juce::String::fromUTF8 (static_cast<const char*> (block.getData()) + 8,
                                       static_cast<int> (block.getSize()) - 9);
    }

    // Values off every default and off every read-back default, all on their parameter's grid.
    void setDistinctValues (QuarnAudioProcessor& p, float shift)
    {
        *p.detectorParameters.threshold = -33.5f + shift;
        *p.detectorParameters.sensitivity = 0.25f;
        *p.detectorParameters.movingAverage = 300 + static_cast<int> (shift);
        *p.noiseTextureParameters.power = true;
        *p.noiseTextureParameters.filterType = 1;
        *p.noiseTextureParameters.cutoff = 1234.5f + shift;
        *p.noiseTextureParameters.level = 0.75f;
        *p.distortionParameters.power = true;
        *p.distortionParameters.type = 2;
        *p.distortionParameters.gain = 12.5f + shift;
        *p.bitcrusherParameters.power = false;
        *p.bitcrusherParameters.resolution = 8 + static_cast<int> (shift);
        *p.bitcrusherParameters.downsampling = 5 + static_cast<int> (shift);
        *p.mixerParameters.pan = -0.5f;
        *p.mixerParameters.mix = 0.25f;
        *p.mixerParameters.level = -6.5f + shift;
    }

    Values withChanges (Values values, std::initializer_list<std::pair<int, float>> changes)
    {
        for (const auto& [index, value] : changes)
            values[static_cast<size_t> (index)] = value;

        return values;
    }

    class NotificationCounter : public juce::AudioProcessorListener
    {
    public:
        void audioProcessorParameterChanged (juce::AudioProcessor*, int, float) override { ++count; }
        void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}

        int count = 0;
    };

    const Values readBackDefaults { -20.0f, 0.5f, 1.0f, 0.0f,  0.0f, 20000.0f, 0.5f, 0.0f,
                                    0.0f,   0.0f, 1.0f, 24.0f, 1.0f, 0.0f,     1.0f, 0.0f };

    std::string nested (int depth)
    {
        std::string text = "<quarnParameters 3=\"1\">";

        for (int i = 0; i < depth; ++i)
            text += "<a>";

        for (int i = 0; i < depth; ++i)
            text += "</a>";

        return text + "</quarnParameters>";
    }

    // The element's text, without the XML declaration in front.
    std::string elementText (const juce::MemoryBlock& block)
    {
        return textOf (block).fromFirstOccurrenceOf ("?> ", false, false).toStdString();
    }
}

TEST (State, FreshInstanceSavesOneLine)
{
    QuarnAudioProcessor processor;
    const auto block = saveState (processor);
    const auto* bytes = static_cast<const juce::uint8*> (block.getData());

    ASSERT_GT (block.getSize(), 9u);
    EXPECT_EQ (juce::ByteOrder::littleEndianInt (bytes), xmlMagic);
    EXPECT_EQ (juce::ByteOrder::littleEndianInt (bytes + 4), block.getSize() - 9);
    EXPECT_EQ (bytes[block.getSize() - 1], 0);
    EXPECT_EQ (textOf (block),
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?> <quarnParameters 0=\"-20.0\" 1=\"0.5\" 2=\"1024.0\""
               " 3=\"0\" 4=\"0\" 5=\"20000.0\" 6=\"0.5\" 7=\"0\" 8=\"0\" 9=\"0.0\" 10=\"1\" 11=\"24.0\" 12=\"1.0\""
               " 13=\"0.0\" 14=\"1.0\" 15=\"0.0\"/>");
}

// Every block starts from the same distinct values; after the restore the values must be the
// expected ones, the host must have heard of every change and of nothing when nothing changed,
// and every value must be finite and in range, with no assertion beyond the framework's
// attribute-name check.
TEST (State, RestoresBlocksAsSavedAndIgnoresTheRest)
{
    QuarnAudioProcessor other;
    setDistinctValues (other, 1.0f);
    const auto otherValues = ParameterValues::read (other);
    const auto otherBlock = saveState (other);

    QuarnAudioProcessor processor;
    setDistinctValues (processor, 0.0f);
    const auto start = ParameterValues::read (processor);
    const auto ownBlock = saveState (processor);
    const auto ownText = elementText (ownBlock);

    const auto lengthTooLarge = makeBlock (elementText (otherBlock), xmlMagic, 100000);
    juce::MemoryBlock eightBytes (lengthTooLarge.getData(), 8);

    // 16 MiB of '&' behind the header and the opening tag, the length field naming 2 GiB.
    juce::MemoryBlock huge (16 * 1024 * 1024);
    huge.fillWith ('&');
    const auto opening = makeBlock ("<quarnParameters 3=\"1\">", xmlMagic, 0x7fffffff);
    huge.copyFrom (opening.getData(), 0, opening.getSize() - 1);

    struct Case
    {
        const char* name;
        juce::MemoryBlock block;
        Values expected;
    };

    const Case cases[] = {
        { "own saved block", ownBlock, start },
        { "another instance's block", otherBlock, otherValues },
        { "no attributes", makeBlock ("<quarnParameters/>"), readBackDefaults },
        { "without \"5\"", makeBlock (juce::String (ownText).replace (" 5=\"1234.5\"", "").toStdString()),
          withChanges (start, { { 5, 20000.0f } }) },
        { "\"3\" = 2, \"4\" = 7, \"11\" = 23.9", makeBlock ("<quarnParameters 3=\"2\" 4=\"7\" 11=\"23.9\"/>"),
          withChanges (readBackDefaults, { { 3, 1.0f }, { 4, 1.0f }, { 11, 23.0f } }) },
        { "values beyond the ranges", makeBlock ("<quarnParameters 2=\"5000\" 8=\"-3\" 9=\"100\" 15=\"-1000\"/>"),
          withChanges (readBackDefaults, { { 2, 1024.0f }, { 8, 0.0f }, { 9, 50.0f }, { 15, -100.0f } }) },
        { "tag in capitals", makeBlock ("<QUARNPARAMETERS 3=\"1\"/>"),
          withChanges (readBackDefaults, { { 3, 1.0f } }) },
        { "another tag", makeBlock ("<quarnParameter 3=\"1\"/>"), start },
        { "children and extra attributes ignored",
          makeBlock ("<quarnParameters x=\"1\" 3=\"1\"><child 3=\"0\"/>text<!-- c --></quarnParameters>"),
          withChanges (readBackDefaults, { { 3, 1.0f } }) },
        { "length beyond the bytes present", lengthTooLarge, otherValues },
        { "8 bytes", eightBytes, start },
        { "another magic", makeBlock ("<quarnParameters/>", xmlMagic + 1, 18), start },
        { "length 0", makeBlock ("<quarnParameters/>", xmlMagic, 0), start },
        { "negative length", makeBlock ("<quarnParameters/>", xmlMagic, 0xfffffff0u), start },
        { "not XML", makeBlock ("quarnParameters 3=1"), start },
        { "empty", juce::MemoryBlock(), start },

        // Numbers that cannot be converted take the read-back default.
        { "not-a-number and infinities",
          makeBlock ("<quarnParameters 0=\"nan\" 5=\"inf\" 9=\"1e300\" 2=\"-inf\" 11=\"NaN\" 12=\"1e300\"/>"),
          readBackDefaults },
        { "beyond the int range", makeBlock ("<quarnParameters 2=\"3e9\" 11=\"-3e9\" 12=\"2147483648\"/>"),
          readBackDefaults },
        { "exponents the framework's reader overflows on",
          makeBlock ("<quarnParameters 0=\"1e99999999999\" 9=\"5e-099999999999\" 2=\"1E+9999999999\"/>"),
          readBackDefaults },
        { "the smallest int", makeBlock ("<quarnParameters 3=\"-2147483648\" 8=\"-2147483648\"/>"),
          withChanges (readBackDefaults, { { 3, 1.0f } }) },

        // Texts that would crash, hang or trip an assertion in the framework's reader are refused.
        { "invalid UTF-8", makeBlock ("<quarnParameters 3=\"1\" x=\"\xff\xfe\"/>"), start },
        { "deep nesting", makeBlock (nested (100000)), start },
        { "hexadecimal reference cut short", makeBlock ("<quarnParameters 3=\"1\" x=\"&#x"), start },
        { "entities of a DOCTYPE",
          makeBlock ("<!DOCTYPE q [ <!ENTITY a \"x\"> <!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\"> ]>"
                     "<quarnParameters 3=\"1\">&b;</quarnParameters>"),
          start },
        { "processing instruction inside the element",
          makeBlock ("<quarnParameters 3=\"1\"><?x?>text</quarnParameters>"), start },
        { "'&' starting no reference",
          makeBlock ("<quarnParameters 3=\"1\">" + std::string (60000, '&') + "</quarnParameters>"), start },
        { "tag name starting with a digit", makeBlock ("<quarnParameters 3=\"1\"><0/></quarnParameters>"), start },
        { "huge block of '&'", huge, start },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);

        processor.setStateInformation (ownBlock.getData(), static_cast<int> (ownBlock.getSize()));
        ASSERT_EQ (ParameterValues::read (processor), start);

        NotificationCounter notifications;
        processor.addListener (&notifications);
        AssertionRecorder assertions;

        processor.setStateInformation (c.block.getData(), static_cast<int> (c.block.getSize()));

        processor.removeListener (&notifications);
        const auto values = ParameterValues::read (processor);
        EXPECT_EQ (values, c.expected);
        const auto changed =
            std::inner_product (values.begin(), values.end(), start.begin(), 0, std::plus<>(), std::not_equal_to<>());

        if (changed == 0)
            EXPECT_EQ (notifications.count, 0);
        else
            EXPECT_GE (notifications.count, changed);

        EXPECT_TRUE (ParameterValues::finiteAndInRange (processor));
        EXPECT_EQ (assertions.unexpected().joinIntoString (", "), "");
    }
}
