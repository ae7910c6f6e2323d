#include <gtest/gtest.h>

#include "HostedQuarn.h"

// The host saves a project with one instance and loads it into a fresh one: every parameter the
// host shows, the wrapper's "Bypass" included, comes back with the value it had.
TEST (HostState, FreshInstanceRestoresWhatAnotherSaved)
{
    const std::pair<const char*, float> changes[] = {
        { "Detector | Threshold", 0.25f },   { "Detector | Moving Average", 0.5f },
        { "Noise Texture | Power", 1.0f },   { "Noise Texture | Filter Type", 1.0f },
        { "Noise Texture | Cutoff", 0.3f },  { "Distortion | Type", 1.0f },
        { "Distortion | Gain", 0.4f },       { "Bitcrusher | Power", 0.0f },
        { "Bitcrusher | Resolution", 0.5f }, { "Mixer | Pan", 0.2f },
        { "Mixer | Level", 0.9f },           { "Bypass", 1.0f },
    };

    auto saving = HostedQuarn::create();
    ASSERT_NE (saving, nullptr);

    for (const auto& [name, value] : changes)
    {
        SCOPED_TRACE (name);
        auto* parameter = HostedQuarn::findParameter (*saving, name);
        ASSERT_NE (parameter, nullptr);
        parameter->setValueNotifyingHost (value);
        EXPECT_NE (parameter->getValue(), parameter->getDefaultValue());
    }

    const auto state = HostedQuarn::saveState (*saving);

    auto restoring = HostedQuarn::create();
    ASSERT_NE (restoring, nullptr);
    HostedQuarn::restoreState (*restoring, state);

    // The plug-in's values came back exactly when the restored instance saves the same state.
    EXPECT_EQ (HostedQuarn::saveState (*restoring).toBase64Encoding(), state.toBase64Encoding());

    const auto& saved = saving->getParameters();
    const auto& restored = restoring->getParameters();
    ASSERT_EQ (restored.size(), 17);
    ASSERT_EQ (saved.size(), restored.size());

    for (int i = 0; i < saved.size(); ++i)
    {
        SCOPED_TRACE (saved[i]->getName (100));
        EXPECT_EQ (restored[i]->getCurrentValueAsText(), saved[i]->getCurrentValueAsText());
    }

    EXPECT_EQ (HostedQuarn::findParameter (*restoring, "Bypass")->getValue(), 1.0f);
}
