#include <gtest/gtest.h>

#include "AssertionRecorder.h"
#include "ParameterValues.h"
#include "XmlStateCheck.h"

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

    void restoreState (QuarnAudioProcessor& processor, const juce::MemoryBlock& block)
    {
        processor.setStateInformation (block.getData(), static_cast<int> (block.getSize()));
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

    // The notifications the host hears while the block is restored.
    int notificationsOfRestoring (QuarnAudioProcessor& processor, const juce::MemoryBlock& block)
    {
        NotificationCounter notifications;
        processor.addListener (&notifications);
        restoreState (processor, block);
        processor.removeListener (&notifications);
        return notifications.count;
    }

    const Values readBackDefaults { -20.0f, 0.5f, 1.0f, 0.0f,  0.0f, 20000.0f, 0.5f, 0.0f,
                                    0.0f,   0.0f, 1.0f, 24.0f, 1.0f, 0.0f,     1.0f, 0.0f };

    // The state's element with children nested inside it, so that the given number of elements
    // are open at the innermost.
    std::string nested (int openElements)
    {
        std::string text = "<quarnParameters 3=\"1\">";

        for (int i = 1; i < openElements; ++i)
            text += "<a>";

        for (int i = 1; i < openElements; ++i)
            text += "</a>";

        return text + "</quarnParameters>";
    }

    std::string repeated (const std::string& piece, int count)
    {
        std::string text;

        for (int i = 0; i < count; ++i)
            text += piece;

        return text;
    }

    // The state's element with "3" on, padded by a comment to the given size in bytes.
    std::string padded (int size)
    {
        const std::string opening = "<quarnParameters 3=\"1\"><!--", closing = "--></quarnParameters>";
        return opening + std::string (static_cast<size_t> (size) - opening.size() - closing.size(), 'x') + closing;
    }

    // What a fresh instance saves, and what the previous version saved for the same values.
    const std::string freshText =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?> <quarnParameters 0=\"-20.0\" 1=\"0.5\" 2=\"1024.0\" 3=\"0\""
        " 4=\"0\" 5=\"20000.0\" 6=\"0.5\" 7=\"0\" 8=\"0\" 9=\"0.0\" 10=\"1\" 11=\"24.0\" 12=\"1.0\" 13=\"0.0\""
        " 14=\"1.0\" 15=\"0.0\"/>";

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
    EXPECT_EQ (textOf (block).toStdString(), freshText);
}

namespace
{
    // Every block is restored over the same distinct values, all off the read-back defaults, so a
    // block that is read changes some of them. Afterwards the values must be the expected ones, the
    // host must have heard of each change once and of nothing else, and every value must be
    // finite and in range, with no assertion beyond the framework's attribute-name check.
    class StateRestore : public ::testing::Test
    {
    protected:
        StateRestore()
        {
            setDistinctValues (other, 1.0f);
            otherValues = ParameterValues::read (other);
            otherBlock = saveState (other);

            setDistinctValues (processor, 0.0f);
            start = ParameterValues::read (processor);
            ownBlock = saveState (processor);
        }

        // notifiedWithoutChange: the parameters that the block sets to a value which their range brings
        // back to the one they held; the framework notifies the host of those assignments too.
        void expectRestore (const juce::MemoryBlock& block, const Values& expected, int notifiedWithoutChange = 0)
        {
            restoreState (processor, ownBlock);
            ASSERT_EQ (ParameterValues::read (processor), start);

            AssertionRecorder assertions;
            const auto notified = notificationsOfRestoring (processor, block);

            const auto values = ParameterValues::read (processor);
            EXPECT_EQ (values, expected);
            EXPECT_EQ (notified,
                       notifiedWithoutChange + std::inner_product (values.begin(), values.end(), start.begin(), 0,
                                                                   std::plus<>(), std::not_equal_to<>()));
            EXPECT_TRUE (ParameterValues::finiteAndInRange (processor));
            EXPECT_EQ (assertions.unexpected().joinIntoString (", "), "");
        }

        static bool checkPasses (const juce::MemoryBlock& block)
        {
            return xmlReaderCanTake (block.getData(), static_cast<int> (block.getSize()));
        }

        QuarnAudioProcessor other, processor;
        Values otherValues {}, start {};
        juce::MemoryBlock otherBlock, ownBlock;
    };

    struct Case
    {
        const char* name;
        juce::MemoryBlock block;
        Values expected;
        int notifiedWithoutChange = 0;
    };
}

// Whatever the framework's reader takes safely is restored: extra attributes and elements are
// ignored, and so is markup that carries no values.
TEST_F (StateRestore, RestoresEveryBlockTheReaderTakesSafely)
{
    const auto ownText = elementText (ownBlock);
    const auto lengthTooLarge = makeBlock (elementText (otherBlock), xmlMagic, 100000);

    // A block saved with every parameter at one end of its range, and the values it holds.
    const auto savedAtRangeEnd = [] (float normalised)
    {
        QuarnAudioProcessor saver;

        for (auto* parameter : saver.getParameters())
            parameter->setValueNotifyingHost (normalised);

        return std::make_pair (saveState (saver), ParameterValues::read (saver));
    };
    const auto [lowestBlock, lowestValues] = savedAtRangeEnd (0.0f);
    const auto [highestBlock, highestValues] = savedAtRangeEnd (1.0f);
    const auto on = [] (std::initializer_list<std::pair<int, float>> changes)
    { return withChanges (readBackDefaults, changes); };
    const auto onIntegers = [] (const std::string& value)
    { return makeBlock ("<quarnParameters 2=\"" + value + "\" 11=\"" + value + "\"/>"); };

    const Case cases[] = {
        { "own saved block", ownBlock, start },
        { "another instance's block", otherBlock, otherValues },
        { "every value at the start of its range", lowestBlock, lowestValues },
        { "every value at the end of its range", highestBlock, highestValues },
        { "a fresh instance's block, as the previous version saved it too", makeBlock (freshText),
          on ({ { 2, 1024.0f } }) },
        { "no attributes", makeBlock ("<quarnParameters/>"), readBackDefaults },
        { "without \"5\"", makeBlock (juce::String (ownText).replace (" 5=\"1234.5\"", "").toStdString()),
          withChanges (start, { { 5, 20000.0f } }) },
        { "\"3\" = 2, \"4\" = 7, \"11\" = 23.9", makeBlock ("<quarnParameters 3=\"2\" 4=\"7\" 11=\"23.9\"/>"),
          on ({ { 3, 1.0f }, { 4, 1.0f }, { 11, 23.0f } }), 1 },
        { "values beyond the ranges", makeBlock ("<quarnParameters 2=\"5000\" 8=\"-3\" 9=\"100\" 15=\"-1000\"/>"),
          on ({ { 2, 1024.0f }, { 8, 0.0f }, { 9, 50.0f }, { 15, -100.0f } }) },
        { "tag in capitals", makeBlock ("<QUARNPARAMETERS 7=\"1\"/>"), on ({ { 7, 1.0f } }) },
        { "children, text and extra attributes ignored",
          makeBlock ("<quarnParameters x=\"1\" 3=\"1\"><child 3=\"0\"/>text<!-- c --></quarnParameters>"),
          on ({ { 3, 1.0f } }) },
        { "length beyond the bytes present", lengthTooLarge, otherValues },

        // Numbers that cannot be converted take the read-back default.
        { "not-a-number and infinities",
          makeBlock ("<quarnParameters 0=\"nan\" 5=\"inf\" 9=\"1e300\" 2=\"-inf\" 11=\"NaN\" 12=\"1e300\"/>"),
          readBackDefaults },
        { "beyond the int range", makeBlock ("<quarnParameters 2=\"3e9\" 11=\"-3e9\" 12=\"2147483648\"/>"),
          readBackDefaults },
        // 4294967297 wraps to 1 in the framework's exponent: -10 if the overflow went unnoticed.
        { "exponents the framework's reader overflows on",
          makeBlock ("<quarnParameters 0=\"-1e4294967297\" 9=\"5e-099999999999\" 2=\"1E+9999999999\""
                     " 15=\"1e99999999999\"/>"),
          readBackDefaults },
        { "the smallest int", makeBlock ("<quarnParameters 3=\"-2147483648\" 8=\"-2147483648\"/>"),
          on ({ { 3, 1.0f } }) },
        // Converted through float, 2147483647 becomes 2^31, beyond the int range, and takes the fallback;
        // -2147483647 becomes the smallest int and is clamped. The fallbacks sit at opposite ends of the
        // ranges: 24 for "11" (1 to 24), 1 for "2" (1 to 1024).
        { "\"2\" and \"11\" = 2147483647", onIntegers ("2147483647"), on ({ { 11, 24.0f } }) },
        { "\"2\" and \"11\" = 2147483648", onIntegers ("2147483648"), on ({ { 11, 24.0f } }) },
        { "\"2\" and \"11\" = -2147483647", onIntegers ("-2147483647"), on ({ { 11, 1.0f } }) },
        { "\"2\" and \"11\" = -2147483648", onIntegers ("-2147483648"), on ({ { 11, 1.0f } }) },

        // Markup around the values.
        { "UTF-8 in an attribute, a comment, CDATA and text",
          makeBlock ("<quarnParameters name=\"Grüße € 𝄞\" 6=\"0.25\"><!-- Ünïcödé 音 --><![CDATA[ß]]>"
                     "Text é 🎛</quarnParameters>"),
          on ({ { 6, 0.25f } }) },
        { "overlong encoding and a surrogate, which the reader decodes",
          makeBlock ("<quarnParameters x=\"\xc1\x81\xed\xa0\x80\" 10=\"0\"/>"), on ({ { 10, 0.0f } }) },
        { "200 child elements with attributes and text",
          makeBlock ("<quarnParameters 13=\"0.5\">" + repeated ("<preset 13=\"-1\" name=\"p\">t</preset>", 200) +
                     "</quarnParameters>"),
          on ({ { 13, 0.5f } }) },
        { "children nested up to the limit", makeBlock (nested (XmlStateLimits::maxDepth)), on ({ { 3, 1.0f } }) },
        { "complete character references",
          makeBlock ("<quarnParameters x=\"&#x41;&#X1f600;&#65;&#128512;&amp;&LT;\" 2=\"&#x31;&#48;0\">"
                     "&#x41;&#10;&quot;&unknown;</quarnParameters>"),
          on ({ { 2, 100.0f } }) },
        { "comments, CDATA and a processing instruction before the element",
          makeBlock ("<!-- a --><?xml version=\"1.0\" encoding=\"UTF-8\"?><!-- b --><?app x?>"
                     "<quarnParameters <!-- c --> 4=\"1\"><!-- d --><![CDATA[<x & y>]]>"
                     "<child><![CDATA[]]><!-- e --></child></quarnParameters><!-- f -->"),
          on ({ { 4, 1.0f } }) },
        { "line breaks, tabs and returns between attributes, single quotes",
          makeBlock ("<quarnParameters\r\n\t5=\"20.0\"\n\t14 = '0.5'\r\t7\t=\"1\"\r\n/>"),
          on ({ { 5, 20.0f }, { 14, 0.5f }, { 7, 1.0f } }) },
        { "attributes in another order",
          makeBlock ("<quarnParameters 15=\"-100.0\" 9=\"6.0\" 13=\"-0.5\" 12=\"4.0\" 0=\"-96.0\"/>"),
          on ({ { 15, -100.0f }, { 9, 6.0f }, { 13, -0.5f }, { 12, 4.0f }, { 0, -96.0f } }) },
        { "a text of the largest size", makeBlock (padded (XmlStateLimits::maxTextBytes)), on ({ { 3, 1.0f } }) },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        EXPECT_TRUE (checkPasses (c.block));
        expectRestore (c.block, c.expected, c.notifiedWithoutChange);
    }
}

// Blocks that cannot be read, or not safely, change nothing. The check refuses those that would
// crash, hang or trip an assertion in the framework's reader; the reader turns away the rest.
TEST_F (StateRestore, RefusedBlocksChangeNothing)
{
    juce::MemoryBlock eightBytes (ownBlock.getData(), 8);

    // 16 MiB of '&' behind the header and the opening tag, the length field naming 2 GiB.
    juce::MemoryBlock huge (16 * 1024 * 1024);
    huge.fillWith ('&');
    const auto opening = makeBlock ("<quarnParameters 3=\"1\">", xmlMagic, 0x7fffffff);
    huge.copyFrom (opening.getData(), 0, opening.getSize() - 1);

    // The reader expands an entity that names itself until the stack runs out.
    const auto withSelfNamingEntity = [] (const std::string& doctype)
    { return makeBlock (doctype + "q [<!ENTITY a \"x&a;\">]><quarnParameters 3=\"1\">&a;</quarnParameters>"); };

    struct Refused
    {
        const char* name;
        juce::MemoryBlock block;
        bool byTheCheck;
    };

    const Refused cases[] = {
        { "8 bytes", eightBytes, false },
        { "another magic", makeBlock ("<quarnParameters/>", xmlMagic + 1, 18), false },
        { "length 0", makeBlock ("<quarnParameters/>", xmlMagic, 0), false },
        { "negative length", makeBlock ("<quarnParameters/>", xmlMagic, 0xfffffff0u), false },
        { "not XML", makeBlock ("quarnParameters 3=1"), false },
        { "empty", juce::MemoryBlock(), false },
        { "another tag", makeBlock ("<quarnParameter 3=\"1\"/>"), false },

        { "bytes that are not UTF-8", makeBlock ("<quarnParameters 3=\"1\" x=\"\xff\xfe\"/>"), true },
        { "UTF-8 cut short by the end of the text", makeBlock ("<quarnParameters 3=\"1\"/>\xe2\x82"), true },
        { "a stray byte behind the element, the only one that is not UTF-8",
          makeBlock ("<quarnParameters 3=\"1\"/>\xff"), true },
        { "a code point beyond U+10FFFF", makeBlock ("<quarnParameters 3=\"1\" x=\"\xf4\x90\x80\x80\"/>"), true },
        { "nesting one level beyond the limit", makeBlock (nested (XmlStateLimits::maxDepth + 1)), true },
        { "nesting inside a reference the reader parses as markup",
          makeBlock ("<quarnParameters 3=\"1\">&" + repeated ("<a>", XmlStateLimits::maxDepth) + ";</quarnParameters>"),
          true },
        { "hexadecimal reference cut short in an attribute", makeBlock ("<quarnParameters 3=\"1\" x=\"&#x"), true },
        { "hexadecimal digits up to the end of the text", makeBlock ("<quarnParameters 3=\"1\">&#x4"), true },
        // The reader takes up to eight digits; it steps over the character that stops it, even the end.
        { "eight hexadecimal digits up to the end of the text", makeBlock ("<quarnParameters 3=\"1\">&#x0001F39B"),
          true },
        { "seven hexadecimal digits up to the end of the text", makeBlock ("<quarnParameters 3=\"1\">&#x001F39B"),
          true },
        { "nine hexadecimal digits up to the end of the text, the ninth stopping the reader",
          makeBlock ("<quarnParameters 3=\"1\">&#x00001F39B"), false },
        { "entities of a DOCTYPE",
          makeBlock ("<!DOCTYPE q [ <!ENTITY a \"x\"> <!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\"> ]>"
                     "<quarnParameters 3=\"1\">&b;</quarnParameters>"),
          true },
        // The reader takes "<!DOCTYPE" followed by anything for a DOCTYPE, behind what it skips first.
        { "DOCTYPE followed by a tab, with an entity that names itself", withSelfNamingEntity ("<!DOCTYPE\t"), true },
        { "DOCTYPE followed by a line feed, with an entity that names itself", withSelfNamingEntity ("<!DOCTYPE\n"),
          true },
        { "DOCTYPE behind a comment, a processing instruction and a line break, with an entity that names itself",
          withSelfNamingEntity ("<!-- c --><?app x?>\r\n<!DOCTYPE "), true },
        // After '[' the reader finds no entity, but it reads on to the element behind the DOCTYPE.
        { "DOCTYPE followed by '[', in front of a hexadecimal reference cut short",
          makeBlock ("<!DOCTYPE[]><quarnParameters 3=\"1\">&#x"), true },
        { "processing instruction inside the element",
          makeBlock ("<quarnParameters 3=\"1\"><?x?>text</quarnParameters>"), true },
        { "'&' starting no reference, many times",
          makeBlock ("<quarnParameters 3=\"1\">" + std::string (60000, '&') + "</quarnParameters>"), true },
        { "unclosed comments behind the end of the text, many times",
          makeBlock ("<quarnParameters 3=\"1\" " + repeated ("<!--b=\"", 8000)), true },
        { "declaration behind an unclosed comment",
          makeBlock ("<!--<?xml version=\"1.0\" encoding=\"latin1\"?><quarnParameters 3=\"1\"/>"), true },
        { "tag name starting with a digit", makeBlock ("<quarnParameters 3=\"1\"><0/></quarnParameters>"), true },
        { "outermost tag name starting with a digit", makeBlock ("<0 3=\"1\"/>"), true },
        { "a text one byte beyond the largest size", makeBlock (padded (XmlStateLimits::maxTextBytes + 1)), true },
        { "huge block of '&'", huge, true },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        EXPECT_EQ (checkPasses (c.block), ! c.byTheCheck);
        expectRestore (c.block, start);
    }
}

// A host may leave a power switch anywhere between 0 and 1 (below one half it reads as off). The
// restore puts it at exactly the 0 or 1 the state holds: it notifies the host once when the switch
// held anything else, and not at all when it held that value exactly.
TEST (State, RestorePutsEverySwitchAtExactlyTheSavedOffOrOn)
{
    QuarnAudioProcessor processor;

    for (juce::AudioProcessorParameter* power :
         { processor.noiseTextureParameters.power, processor.distortionParameters.power,
           processor.bitcrusherParameters.power })
    {
        // Two states that differ in this switch only.
        power->setValueNotifyingHost (0.0f);
        const auto off = saveState (processor);
        power->setValueNotifyingHost (1.0f);
        const auto on = saveState (processor);

        for (const auto saved : { 0.0f, 1.0f })
            for (const auto held : { 0.0f, 0.17f, 0.49f, 0.5f, 0.51f, 0.78f, 1.0f })
            {
                SCOPED_TRACE (power->getName (100) + ", held " + juce::String (held) + ", saved " +
                              juce::String (saved));
                power->setValueNotifyingHost (held);

                const auto notified = notificationsOfRestoring (processor, saved == 0.0f ? off : on);

                EXPECT_EQ (power->getValue(), saved);
                EXPECT_EQ (notified, held == saved ? 0 : 1);
            }
    }
}
