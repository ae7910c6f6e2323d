#include <gtest/gtest.h>

#include <juce_audio_processors/juce_audio_processors.h>

namespace
{
    // The bundle folder: the module binary sits in Quarn.vst3/Contents/<architecture>/.
    juce::String bundlePath()
    {
        return juce::File (QUARN_VST3_BINARY).getParentDirectory().getParentDirectory().getParentDirectory().getFullPathName();
    }

    juce::PluginDescription describeBundle()
    {
        juce::VST3PluginFormat format;
        juce::OwnedArray<juce::PluginDescription> found;
        format.findAllTypesForFile (found, bundlePath());
        return found.isEmpty() ? juce::PluginDescription {} : *found.getFirst();
    }
}

TEST (Host, DescribesThePlugin)
{
    const auto description = describeBundle();

    EXPECT_EQ (description.name, "Quarn");
    EXPECT_EQ (description.manufacturerName, "Tamsork");
    EXPECT_EQ (description.version, "1.0.1");
    EXPECT_EQ (description.category, "Fx");
    EXPECT_FALSE (description.isInstrument);
}
