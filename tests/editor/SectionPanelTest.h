#pragma once

#include "EditorHarness.h"

// The editor's five section panels, opened in a window, and the parameters behind their controls.
namespace SectionPanels
{
    using namespace EditorHarness;

    enum Section
    {
        detector,
        noiseTexture,
        distortion,
        bitcrusher,
        mixer
    };

    class SectionPanelTest : public EditorTest
    {
    protected:
        juce::Component& panel (Section section)
        {
            juce::Component* panels[] = { &onlyChildOf<DetectorComponent> (*editor),
                                          &onlyChildOf<NoiseTextureComponent> (*editor),
                                          &onlyChildOf<DistortionComponent> (*editor),
                                          &onlyChildOf<BitcrusherComponent> (*editor),
                                          &onlyChildOf<MixerComponent> (*editor) };
            return *panels[section];
        }

        // The control of a kind that comes index-th among the panel's children of that kind.
        template <typename Control>
        Control& control (Section section, size_t index)
        {
            const auto controls = childrenOf<Control> (panel (section));

            if (index >= controls.size())
                notFound (juce::String ("control ") + juce::String ((int) index) + " of type " +
                          typeid (Control).name() + " in panel " + juce::String ((int) section));

            return *controls[index];
        }

        // By the host's parameter index, "0" to "15".
        juce::RangedAudioParameter& parameter (int index)
        {
            return *dynamic_cast<juce::RangedAudioParameter*> (processor.getParameters()[index]);
        }

        // As the parameter holds it, in its own units: a choice parameter gives its index. A float parameter's
        // value is read directly, since the way through its normalised value rounds.
        float valueOf (int index)
        {
            if (auto* floatParameter = dynamic_cast<juce::AudioParameterFloat*> (&parameter (index)))
                return floatParameter->get();

            return parameter (index).convertFrom0to1 (parameter (index).getValue());
        }

        // What the parameter holds after the assignment of a value: its operator= goes through the normalised
        // value, which a skewed range rounds.
        float heldAfterAssigning (int index, double value)
        {
            auto& p = parameter (index);
            return p.convertFrom0to1 (p.convertTo0to1 (static_cast<float> (value)));
        }

        // A host change, shown by the panel's timer before the test goes on, and forgotten by the host's ear.
        template <typename Condition>
        void hostSetsAndPanelFollows (int index, float value, Condition shown)
        {
            hostSets (parameter (index), value);
            pumpUntil (shown, 1000);
            host.clear();
        }
    };
}
