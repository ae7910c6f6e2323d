#include <gtest/gtest.h>

#include "HostedQuarn.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

// A host, or a validator, saves the state, sets other values and restores the state: every value
// must come back as the state holds it, whatever the host set in between.
namespace
{
    using HostedQuarn::restoreState;
    using HostedQuarn::saveState;

    // What a host learns of a restore. JUCE's VST3 wrapper holds back the plug-in's own notifications
    // while the plug-in restores its state; JUCE's hosting then reads every value back from the
    // plug-in's controller and notifies its listeners of all seventeen, changed or not (once when the
    // plug-in asks for a restart, once more after setComponentState). So a host learns of a change
    // only as a value that differs from the one it held: those are counted.
    class HeardChanges : private juce::AudioProcessorParameter::Listener
    {
    public:
        explicit HeardChanges (juce::AudioPluginInstance& instanceToWatch) : instance (instanceToWatch)
        {
            for (auto* parameter : instance.getParameters())
            {
                held.push_back (parameter->getValue());
                parameter->addListener (this);
            }
        }

        ~HeardChanges() override
        {
            for (auto* parameter : instance.getParameters())
                parameter->removeListener (this);
        }

        int count = 0;

    private:
        void parameterValueChanged (int index, float value) override
        {
            auto& last = held[static_cast<size_t> (index)];

            if (value != last)
                ++count;

            last = value;
        }

        void parameterGestureChanged (int, bool) override {}

        juce::AudioPluginInstance& instance;
        std::vector<float> held;
    };
}

// A host may leave a power switch anywhere between 0 and 1 (below one half it reads as off). The
// restore puts it at exactly the 0 or 1 the state holds; the host hears of it when that is not what
// it held.
TEST (HostRestore, PutsEverySwitchAtExactlyTheSavedOffOrOn)
{
    auto instance = HostedQuarn::create();
    ASSERT_NE (instance, nullptr);

    for (const auto* name : { "Noise Texture | Power", "Distortion | Power", "Bitcrusher | Power" })
    {
        auto* power = HostedQuarn::findParameter (*instance, name);
        ASSERT_NE (power, nullptr) << name;

        // Two states that differ in this switch only.
        power->setValue (0.0f);
        const auto off = saveState (*instance);
        power->setValue (1.0f);
        const auto on = saveState (*instance);

        for (const auto saved : { 0.0f, 1.0f })
            for (const auto held : { 0.0f, 0.17f, 0.49f, 0.5f, 0.51f, 0.78f, 1.0f })
            {
                SCOPED_TRACE (std::string (name) + ", held " + std::to_string (held) + ", saved " +
                              std::to_string (saved));
                power->setValue (held);

                HeardChanges heard (*instance);
                restoreState (*instance, saved == 0.0f ? off : on);

                EXPECT_EQ (power->getValue(), saved);
                EXPECT_EQ (heard.count, held == saved ? 0 : 1);
            }
    }
}

namespace
{
    // The sixteen parameters in the host's order, with what it takes to read a normalised value in the
    // parameter's own units. step: the grid the parameter puts every value on (0 for none); switches
    // read 0 (off) or 1 (on), choices their index.
    struct Row
    {
        const char* name;
        double start, end, skew, step;
    };

    const Row rows[] = {
        { "Detector | Threshold", -96.0, 0.0, 2.997983, 0.0 },
        { "Detector | Sensitivity", 0.0, 1.0, 1.0, 0.01 },
        { "Detector | Moving Average", 1.0, 1024.0, 1.0, 1.0 },
        { "Noise Texture | Power", 0.0, 1.0, 1.0, 1.0 },
        { "Noise Texture | Filter Type", 0.0, 1.0, 1.0, 1.0 },
        { "Noise Texture | Cutoff", 20.0, 20000.0, 0.199, 0.0 },
        { "Noise Texture | Level", 0.0, 1.0, 1.0, 0.01 },
        { "Distortion | Power", 0.0, 1.0, 1.0, 1.0 },
        { "Distortion | Type", 0.0, 3.0, 1.0, 1.0 },
        { "Distortion | Gain", 0.0, 50.0, 1.0, 0.01 },
        { "Bitcrusher | Power", 0.0, 1.0, 1.0, 1.0 },
        { "Bitcrusher | Resolution", 1.0, 24.0, 1.0, 1.0 },
        { "Bitcrusher | Downsampling", 1.0, 50.0, 1.0, 1.0 },
        { "Mixer | Pan", -1.0, 1.0, 1.0, 0.01 },
        { "Mixer | Mix", 0.0, 1.0, 1.0, 0.01 },
        { "Mixer | Level", -100.0, 12.0, 6.00054, 0.0 },
    };

    double inOwnUnits (const Row& row, float normalised)
    {
        return row.start + (row.end - row.start) * std::pow (static_cast<double> (normalised), 1.0 / row.skew);
    }

    // The value a state saved from the host's normalised value holds: the parameter put it on its grid.
    double heldByTheState (const Row& row, float normalised)
    {
        const auto value = inOwnUnits (row, normalised);
        return row.step > 0.0 ? row.start + row.step * std::round ((value - row.start) / row.step) : value;
    }

    // How far a restored value may lie from the value the state holds, in the parameter's own units.
    double tolerance (const Row& row)
    {
        // On a grid (switches, choices, ints, steps of 0.01) the same grid value comes back: what is
        // allowed is a few float steps of its normalised form, read here in units.
        if (row.step > 0.0)
            return (row.end - row.start) * 0x1p-21;

        // Off any grid, an assignment passes the value through its normalised form, which may bring it
        // back a few float steps off: 16 steps at the range's largest magnitude.
        const auto largest = static_cast<float> (std::max (std::abs (row.start), std::abs (row.end)));
        return 16.0 * static_cast<double> (std::nextafter (largest, 2.0f * largest) - largest);
    }

    // Sets every one of the sixteen to a random value, in a random order, as a validator does.
    void setRandomValues (juce::AudioPluginInstance& instance, juce::Random& random)
    {
        std::vector<int> order (std::size (rows));
        std::iota (order.begin(), order.end(), 0);

        for (auto i = order.size(); i > 1; --i)
            std::swap (order[i - 1], order[static_cast<size_t> (random.nextInt (static_cast<int> (i)))]);

        for (const auto index : order)
            instance.getParameters()[index]->setValue (random.nextFloat());
    }
}

// A validator's restoration check, for a few seeds: the state is read from random values, as the
// validator's earlier checks leave them; random values are set in a random order; the state is
// restored, and every value must be back within its tolerance of the value the state holds.
TEST (HostRestore, GivesBackEveryValueWhateverTheHostSetSince)
{
    for (const auto seed : { 1, 2, 3, 4, 5, 6, 7, 8 })
    {
        SCOPED_TRACE ("seed " + std::to_string (seed));
        juce::Random random (seed);
        auto instance = HostedQuarn::create();
        ASSERT_NE (instance, nullptr);
        const auto& parameters = instance->getParameters();
        ASSERT_EQ (parameters.size(), 17);

        setRandomValues (*instance, random);
        std::vector<double> saved;

        for (int i = 0; i < 16; ++i)
            saved.push_back (heldByTheState (rows[i], parameters[i]->getValue()));

        const auto state = saveState (*instance);
        setRandomValues (*instance, random);
        restoreState (*instance, state);

        for (int i = 0; i < 16; ++i)
        {
            const auto& row = rows[i];
            SCOPED_TRACE (row.name);
            ASSERT_EQ (parameters[i]->getName (100), row.name);
            EXPECT_NEAR (inOwnUnits (row, parameters[i]->getValue()), saved[static_cast<size_t> (i)], tolerance (row));
        }
    }
}
