// Feeds arbitrary bytes to QuarnAudioProcessor::setStateInformation. An input whose first byte is
// odd is XML text instead: the rest of it is wrapped in a valid block header, so that the fuzzer
// spends its time in the XML reader rather than on the header. After every input the restore
// must have kept every parameter finite and in range, changed nothing unless the input names the
// state's tag, tripped no assertion beyond the framework's attribute-name check, and left values
// that a save and a restore keep as they are. Any breach aborts, which libFuzzer reports.

#include "AssertionRecorder.h"
#include "ParameterValues.h"

namespace
{
    // Byte for byte, letters without regard to case: the block need not be text.
    bool namesStateTag (const juce::MemoryBlock& block)
    {
        static const std::string tag = "quarnparameters";
        const auto* begin = static_cast<const char*> (block.getData());
        const auto* end = begin + block.getSize();
        const auto sameLetter = [] (char a, char b) { return std::tolower (static_cast<unsigned char> (a)) == b; };
        return std::search (begin, end, tag.begin(), tag.end(), sameLetter) != end;
    }

    struct Harness
    {
        Harness()
        {
            // Off every default, so that a restore from defaults shows.
            const float start[] = { -40.0f, 0.3f,  256.0f, 1.0f,  1.0f, 440.0f, 0.2f, 1.0f,
                                    3.0f,   20.0f, 0.0f,   12.0f, 7.0f, 0.5f,   0.4f, -12.0f };
            auto& parameters = processor.getParameters();

            for (int i = 0; i < parameters.size(); ++i)
            {
                auto* parameter = dynamic_cast<juce::RangedAudioParameter*> (parameters[i]);
                parameter->setValueNotifyingHost (parameter->convertTo0to1 (start[i]));
            }

            processor.getStateInformation (startBlock);
            startValues = ParameterValues::read (processor);
        }

        void check (bool condition, const char* what)
        {
            if (! condition)
            {
                std::fprintf (stderr, "Broken: %s\n", what);
                std::abort();
            }
        }

        void run (const juce::uint8* data, size_t size)
        {
            processor.setStateInformation (startBlock.getData(), static_cast<int> (startBlock.getSize()));
            assertions.clear();

            juce::MemoryBlock block (data, size);

            if (size > 0 && (data[0] & 1) != 0)
            {
                juce::MemoryOutputStream out;
                out.writeInt (0x21324356);
                out.writeInt (static_cast<int> (size - 1));
                out.write (data + 1, size - 1);
                out.writeByte (0);
                block = out.getMemoryBlock();
            }

            processor.setStateInformation (block.getData(), static_cast<int> (block.getSize()));
            const auto restored = ParameterValues::read (processor);

            check (ParameterValues::finiteAndInRange (processor), "a parameter is not finite or out of range");
            check (restored == startValues || namesStateTag (block), "parameters changed without the state's tag");
            const auto unexpected = assertions.unexpected().joinIntoString (", ");
            check (unexpected.isEmpty(), ("an assertion fired: " + unexpected).toRawUTF8());

            juce::MemoryBlock saved;
            processor.getStateInformation (saved);
            processor.setStateInformation (saved.getData(), static_cast<int> (saved.getSize()));
            check (ParameterValues::read (processor) == restored, "a saved state does not restore as saved");
        }

        AssertionRecorder assertions;
        QuarnAudioProcessor processor;
        juce::MemoryBlock startBlock;
        ParameterValues::Values startValues {};
    };
}

extern "C" int LLVMFuzzerTestOneInput (const juce::uint8* data, size_t size)
{
    static Harness harness;
    harness.run (data, size);
    return 0;
}
