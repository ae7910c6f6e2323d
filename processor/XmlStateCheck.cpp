#include "XmlStateCheck.h"

namespace
{
    constexpr juce::uint32 xmlStateMagic = 0x21324356;

    // A saved state is a few hundred bytes and holds two tags.
    constexpr int maxTextBytes = 64 * 1024;
    constexpr int maxAngleBrackets = 64;

    bool isDigit (char c)
    {
        return c >= '0' && c <= '9';
    }

    bool isNameStart (char c)
    {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':';
    }

    bool isNameCharacter (char c)
    {
        return isNameStart (c) || isDigit (c) || c == '-' || c == '.';
    }

    bool startsWith (const char* text, const char* end, const char* prefix)
    {
        const auto length = static_cast<std::ptrdiff_t> (std::strlen (prefix));
        return end - text >= length && std::equal (prefix, prefix + length, text);
    }

    // After '&': a named or a decimal character reference, closed by ';'.
    bool beginsKnownReference (const char* next, const char* end)
    {
        const auto decimal = next != end && *next == '#';
        const auto* name = decimal ? next + 1 : next;
        auto* stop = name;

        if (decimal)
            stop = std::find_if_not (name, end, isDigit);
        else if (name != end && isNameStart (*name))
            stop = std::find_if_not (name + 1, end, isNameCharacter);

        return stop != name && stop != end && *stop == ';';
    }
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

    // The reader takes the bytes that the length names or those present, whichever are fewer,
    // and its parser stops at the first zero byte.
    const auto count = juce::jmin (sizeInBytes - 8, length);

    if (count > maxTextBytes)
        return false;

    const auto* text = bytes + 8;
    const auto* end = std::find (text, text + count, '\0');
    auto angleBrackets = 0;
    auto tagSeen = false;

    for (auto* p = text; p != end; ++p)
    {
        if (static_cast<unsigned char> (*p) > 0x7f)
            return false;

        if (*p == '<')
        {
            // A tag name without a gap, a closing tag, a comment or a CDATA section, and before the
            // first tag a processing instruction: inside an element the reader loops forever on
            // one. Nothing else, so no DOCTYPE either.
            const auto* next = p + 1;
            const auto opensTag = next != end && isNameStart (*next);
            const auto known = opensTag || (next != end && (*next == '/' || (*next == '?' && ! tagSeen))) ||
                               startsWith (next, end, "!--") || startsWith (next, end, "![CDATA[");

            if (! known || ++angleBrackets > maxAngleBrackets)
                return false;

            tagSeen = tagSeen || opensTag;
        }

        if (*p == '&' && ! beginsKnownReference (p + 1, end))
            return false;
    }

    return true;
}
