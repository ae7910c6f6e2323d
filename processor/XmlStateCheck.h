#pragma once

#include <juce_core/juce_core.h>

/** Whether a state block may be handed to juce::AudioProcessor::getXmlFromBinary.

    The framework's XML reader (JUCE 7.0.5) is unsafe on some damaged or foreign texts: it asserts
    on text that is not UTF-8 and on tag names that are not XML names, recurses once per nesting
    level, reads past the end of a text that stops inside a hexadecimal character reference, loops
    forever on a processing instruction inside an element, expands a DOCTYPE's entities without
    limit, and rescans the rest of the text for every '&' that it cannot close. The check walks the
    text as the reader would, without building anything, and refuses it at the first of those
    steps; everything else the reader can take passes, including comments, CDATA, character
    references, extra attributes and child elements. Blocks that the reader refuses before
    parsing (too short, another magic number, no length) pass too: the reader turns them away.
*/
bool xmlReaderCanTake (const void* data, int sizeInBytes);

namespace XmlStateLimits
{
    // A saved state is a few hundred bytes.
    constexpr int maxTextBytes = 64 * 1024;

    // Open elements, the state's own included. A saved state opens none (its element closes
    // itself); the limit keeps the reader's recursion far inside any thread's stack.
    constexpr int maxDepth = 128;
}
