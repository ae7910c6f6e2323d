#pragma once

#include <gtest/gtest.h>

#include <juce_audio_processors/juce_audio_processors.h>

// The built Quarn.vst3 bundle, loaded the way a DAW loads it: through JUCE's VST3 hosting.
namespace HostedQuarn
{
    // What JUCE's VST3 hosting is given: on Windows the module binary itself, elsewhere the bundle
    // folder (the module binary sits in Quarn.vst3/Contents/<architecture>/).
    inline juce::String bundlePath()
    {
#if JUCE_WINDOWS
        return juce::File (QUARN_VST3_BINARY).getFullPathName();
#else
        return juce::File (QUARN_VST3_BINARY)
            .getParentDirectory()
            .getParentDirectory()
            .getParentDirectory()
            .getFullPathName();
#endif
    }

    inline juce::PluginDescription describe()
    {
        juce::VST3PluginFormat format;
        juce::OwnedArray<juce::PluginDescription> found;
        format.findAllTypesForFile (found, bundlePath());
        return found.isEmpty() ? juce::PluginDescription {} : *found.getFirst();
    }

    // A new instance of the plug-in, or nullptr when it cannot be loaded.
    inline std::unique_ptr<juce::AudioPluginInstance> create (double sampleRate = 48000.0, int blockSize = 512)
    {
        juce::VST3PluginFormat format;
        juce::String error;
        return format.createInstanceFromDescription (describe(), sampleRate, blockSize, error);
    }

    inline juce::MemoryBlock saveState (juce::AudioPluginInstance& instance)
    {
        juce::MemoryBlock state;
        instance.getStateInformation (state);
        return state;
    }

    inline void restoreState (juce::AudioPluginInstance& instance, const juce::MemoryBlock& state)
    {
        instance.setStateInformation (state.getData(), static_cast<int> (state.getSize()));
    }

    // The instance's parameter with the given display name, or nullptr.
    inline juce::AudioProcessorParameter* findParameter (juce::AudioPluginInstance& instance, const juce::String& name)
    {
        for (auto* parameter : instance.getParameters())
            if (parameter->getName (100) == name)
                return parameter;

        return nullptr;
    }

    // A value the host sets: the parameter's display name and its normalised value.
    struct Setting
    {
        const char* name;
        float normalised;
    };

    // Sets each parameter as a host's automation does. Whether every name was found; each one that was
    // not fails the test.
    template <typename Settings>
    bool apply (juce::AudioPluginInstance& instance, const Settings& settings)
    {
        auto allFound = true;

        for (const Setting& setting : settings)
        {
            auto* parameter = findParameter (instance, setting.name);

            if (parameter == nullptr)
            {
                ADD_FAILURE() << "no parameter " << setting.name;
                allFound = false;
                continue;
            }

            parameter->setValueNotifyingHost (setting.normalised);
        }

        return allFound;
    }
}
