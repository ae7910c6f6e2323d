#pragma once

#include <juce_core/juce_core.h>

/** Whether a state block may be handed to juce::AudioProcessor::getXmlFromBinary.

    The framework's XML reader crashes, hangs or asserts on some damaged or foreign texts: it
    recurses once per nesting level, reads past the end of a text that stops inside a hexadecimal
    character reference, loops forever on a processing instruction inside an element, expands a
    DOCTYPE's entities without limit, rescans the rest of the text for every '&' that starts no
    reference, and asserts on text that is not UTF-8 and on tag names that are not XML names. This check is deliberately
   narrower than XML: it refuses every text that could reach one of those paths, and a saved state of this plug-in never
   comes near them. Blocks that the reader refuses before parsing (too short, another magic number, no length) pass: the
   reader turns them away itself.
*/
bool xmlReaderCanTake (const void* data, int sizeInBytes);
