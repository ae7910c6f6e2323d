#include "XmlStateCheck.h"

namespace
{
    using Text = juce::String::CharPointerType;
    using juce::CharacterFunctions;
    using juce::CharPointer_ASCII;
    using juce::juce_wchar;

    constexpr juce::uint32 xmlStateMagic = 0x21324356;

    // A search that finds no end reads the rest of the text. The reader passes over a text about
    // twice, plus once for every open element when the text stops inside a closing tag; a text
    // that makes it search again for every '&' or comment takes quadratic time.
    constexpr int maxPasses = 2 * XmlStateLimits::maxDepth;

    // The characters that the reader takes into a tag or attribute name.
    bool isNameCharacter (juce_wchar c)
    {
        if (c < 0x80)
            return CharacterFunctions::isLetterOrDigit (static_cast<char> (c)) || c == '_' || c == '-' || c == ':' ||
                   c == '.';

        return c >= 0xa0 && CharacterFunctions::isLetterOrDigit (c);
    }

    Text endOfName (Text p)
    {
        while (isNameCharacter (*p))
            ++p;

        return p;
    }

    // juce::XmlDocument's parse, step for step, with only the steps that move through the text.
    // Where the reader would go wrong, the walk refuses the text and stops.
    class ReaderWalk
    {
    public:
        ReaderWalk (Text text, int textBytes)
            : input (text),
              endOfText (text.findTerminatingNull()),
              budget (maxPasses * static_cast<juce::int64> (textBytes + 1))
        {
        }

        // Whether the reader can take the whole text.
        bool walkDocument()
        {
            if (input.isEmpty())
                return true;

            // Skipping leading white space also skips the XML declaration and processing
            // instructions, so the reader's own declaration branch is never reached.
            skipWhiteSpace (false);

            // A text that ends here holds no element; the reader would still go on to a declaration
            // behind an unclosed comment, and assert on its encoding in a debug build.
            if (outOfData || CharacterFunctions::compareUpTo (input, CharPointer_ASCII ("<!DOCTYPE"), 9) == 0)
                return false;

            readElement (0);
            return ! refused;
        }

    private:
        // Moves to the end of the text, where every step of the walk comes to a stop.
        void refuse()
        {
            refused = true;
            outOfData = true;
            input = endOfText;
        }

        void spend (juce::int64 steps)
        {
            budget -= steps;

            if (budget < 0)
                refuse();
        }

        // Where the text continues with the given terminator, found as the reader finds it: the
        // search for a string stops at a zero character, the one for a character only at a zero
        // byte, past an overlong zero. Either scans to the end when the terminator is missing.
        template <typename Terminator>
        int find (Terminator terminator)
        {
            const auto at = input.indexOf (terminator);
            spend (at < 0 ? static_cast<juce::int64> (input.sizeInBytes()) : at + 1);
            return at;
        }

        // Steps past the terminator of a comment or processing instruction; runs out of data where
        // it is missing.
        bool skipPast (const char* terminator)
        {
            const auto close = find (CharPointer_ASCII (terminator));

            if (close < 0)
            {
                outOfData = true;
                return false;
            }

            input += close + static_cast<int> (std::strlen (terminator));
            return true;
        }

        juce_wchar readNextChar()
        {
            const auto c = input.getAndAdvance();

            if (c == 0)
            {
                outOfData = true;
                --input;
            }

            return c;
        }

        // In an element's content the reader can roll back over a processing instruction that it
        // has skipped and never get past it; none belongs inside an element, so every one from the
        // first tag on is refused.
        void skipWhiteSpace (bool insideElement)
        {
            for (;;)
            {
                input.incrementToEndOfWhitespace();

                if (input.isEmpty())
                {
                    outOfData = true;
                    return;
                }

                if (*input != '<')
                    return;

                const auto comment = input[1] == '!' && input[2] == '-' && input[3] == '-';

                if (! comment && input[1] != '?')
                    return;

                if (! comment && insideElement)
                {
                    refuse();
                    return;
                }

                input += comment ? 4 : 2;

                if (! skipPast (comment ? "-->" : "?>"))
                    return;
            }
        }

        // Returns the name of a reference that the reader looks up as an entity, which it treats
        // as markup when it starts with '<'.
        juce::String readEntity()
        {
            ++input;

            for (const auto* named : { "amp;", "quot;", "apos;", "lt;", "gt;" })
            {
                const auto length = static_cast<int> (std::strlen (named));

                if (input.compareIgnoreCaseUpTo (CharPointer_ASCII (named), length) == 0)
                {
                    input += length;
                    return {};
                }
            }

            if (*input == '#')
            {
                ++input;

                if (*input == 'x' || *input == 'X')
                {
                    ++input;

                    for (int digits = 0; input[0] != ';'; ++input)
                    {
                        if (CharacterFunctions::getHexDigitValue (input[0]) < 0 || ++digits > 8)
                        {
                            // The reader steps over the character that stops it, even the end.
                            if (input[0] == 0)
                            {
                                refuse();
                                return {};
                            }

                            break;
                        }
                    }

                    ++input;
                }
                else if (input[0] >= '0' && input[0] <= '9')
                {
                    for (int digits = 0;; ++input)
                    {
                        if (input[0] == 0)
                            return {};

                        if (input[0] == ';' || ++digits > 12)
                            break;
                    }

                    ++input;
                }

                return {};
            }

            const auto close = find (juce_wchar (';'));

            if (close < 0)
            {
                outOfData = true;
                return {};
            }

            juce::String name (input, static_cast<size_t> (close));
            input += close + 1;
            return name;
        }

        void readQuotedString()
        {
            const auto quote = readNextChar();

            while (! outOfData)
            {
                const auto c = readNextChar();

                if (c == quote)
                    return;

                --input;

                if (c == '&')
                {
                    readEntity();
                    continue;
                }

                for (;; ++input)
                {
                    const auto character = *input;

                    if (character == quote)
                    {
                        ++input;
                        return;
                    }

                    if (character == '&')
                        break;

                    if (character == 0)
                    {
                        outOfData = true;
                        break;
                    }
                }
            }
        }

        // depth: the elements open around this one. Returns whether the reader makes an element.
        bool readElement (int depth)
        {
            skipWhiteSpace (depth > 0);

            if (outOfData || *input != '<')
                return false;

            ++input;
            auto nameEnd = endOfName (input);

            if (nameEnd == input)
            {
                skipWhiteSpace (true);
                nameEnd = endOfName (input);

                if (nameEnd == input)
                    return false;
            }

            // The element's constructor asserts on a tag name that is not an XML name.
            if (! juce::XmlElement::isValidXmlName (juce::String (input, nameEnd)))
            {
                refuse();
                return false;
            }

            input = nameEnd;

            for (;;)
            {
                spend (1);
                skipWhiteSpace (true);
                const auto c = *input;

                if (c == '/' && input[1] == '>')
                {
                    input += 2;
                    return true;
                }

                if (c == '>')
                {
                    ++input;
                    readContent (depth + 1);
                    return true;
                }

                if (! isNameCharacter (c))
                    return true;

                input = endOfName (input);
                skipWhiteSpace (true);

                if (readNextChar() != '=')
                    return true;

                skipWhiteSpace (true);

                if (*input != '"' && *input != '\'')
                    return true;

                readQuotedString();
            }
        }

        void readContent (int depth)
        {
            if (depth > XmlStateLimits::maxDepth)
            {
                refuse();
                return;
            }

            for (;;)
            {
                spend (1);
                const auto preWhiteSpace = input;
                skipWhiteSpace (true);

                if (outOfData)
                    return;

                if (*input != '<')
                {
                    input = preWhiteSpace;

                    if (! readText (depth))
                        return;
                }
                else if (input[1] == '/')
                {
                    const auto close = find (juce_wchar ('>'));

                    if (close >= 0)
                        input += close + 1;

                    return;
                }
                else if (input[1] == '!' &&
                         CharacterFunctions::compareUpTo (input + 2, CharPointer_ASCII ("[CDATA["), 7) == 0)
                {
                    for (input += 9;; ++input)
                    {
                        if (*input == 0)
                        {
                            outOfData = true;
                            break;
                        }

                        if (*input == ']' && input[1] == ']' && input[2] == '>')
                        {
                            input += 3;
                            break;
                        }
                    }
                }
                else if (! readElement (depth))
                {
                    return;
                }
            }
        }

        // Text content up to the next tag. Returns false where the reader leaves the content.
        bool readText (int depth)
        {
            for (;;)
            {
                const auto c = *input;

                if (c == '<')
                {
                    if (! (input[1] == '!' && input[2] == '-' && input[3] == '-'))
                        return true;

                    input += 4;

                    if (! skipPast ("-->"))
                        return false;
                }
                else if (c == 0)
                {
                    outOfData = true;
                    return false;
                }
                else if (c == '&')
                {
                    const auto markup = readEntity();

                    if (markup.startsWithChar ('<') && markup[1] != 0)
                        readMarkup (markup, depth);
                }
                else
                {
                    while (*input != '<' && *input != '&' && *input != 0)
                        ++input;
                }
            }
        }

        // The reader parses the name of a reference it cannot resolve as elements when it starts
        // with '<', in the place of the reference.
        void readMarkup (const juce::String& markup, int depth)
        {
            const auto oldInput = input;
            const auto oldOutOfData = outOfData;
            input = markup.getCharPointer();
            outOfData = false;

            while (readElement (depth))
                spend (1);

            if (refused)
                return;

            input = oldInput;
            outOfData = oldOutOfData;
        }

        Text input;
        const Text endOfText;
        bool outOfData = false, refused = false;
        juce::int64 budget;
    };
}

bool xmlReaderCanTake (const void* data, int sizeInBytes)
{
    if (sizeInBytes <= 8)
        return true;

    const auto* bytes = static_cast<const char*> (data);

    if (juce::ByteOrder::littleEndianInt (bytes) != xmlStateMagic)
        return true;

    const auto length = static_cast<int> (juce::ByteOrder::littleEndianInt (bytes + 4));

    if (length <= 0)
        return true;

    // The reader takes the bytes that the length names or those present, whichever are fewer.
    const auto count = juce::jmin (sizeInBytes - 8, length);

    if (count > XmlStateLimits::maxTextBytes)
        return false;

    // The test of String::fromUTF8's assertion. The walk then reads the string that the reader reads.
    if (! juce::CharPointer_UTF8::isValidString (bytes + 8, count))
        return false;

    const auto text = juce::String::fromUTF8 (bytes + 8, count);

    return ReaderWalk (text.getCharPointer(), count).walkDocument();
}
