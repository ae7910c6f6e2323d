#pragma once

#include <juce_core/juce_core.h>

// Collects the framework's assertion messages ("JUCE Assertion failure in <file>:<line>") while it
// is the current logger. Thread-safe: assertions may fire on the audio thread too.
class AssertionRecorder : private juce::Logger
{
public:
    AssertionRecorder() : previous (juce::Logger::getCurrentLogger()) { juce::Logger::setCurrentLogger (this); }
    ~AssertionRecorder() override { juce::Logger::setCurrentLogger (previous); }

    // "<file>:<line>" of every assertion so far.
    juce::StringArray locations() const
    {
        const juce::ScopedLock lock (mutex);
        return recorded;
    }

    // The framework asserts that every attribute name is an XML name. The saved state's names "0"
    // to "15" begin with digits, so writing and parsing a state always trip that check: these are
    // its locations, found by tripping it.
    static const juce::StringArray& attributeNameChecks()
    {
        static const auto checks = []
        {
            AssertionRecorder recorder;
            juce::XmlElement element ("a");
            element.setAttribute ("0", 0);
            juce::parseXML ("<a 0=\"0\"/>");
            return recorder.locations();
        }();

        return checks;
    }

    void clear()
    {
        const juce::ScopedLock lock (mutex);
        recorded.clear();
    }

    // Every assertion other than the attribute-name checks.
    juce::StringArray unexpected() const
    {
        auto result = locations();

        for (const auto& check : attributeNameChecks())
            result.removeString (check);

        return result;
    }

private:
    void logMessage (const juce::String& message) override
    {
        static constexpr const char* prefix = "JUCE Assertion failure in ";

        if (message.startsWith (prefix))
        {
            const juce::ScopedLock lock (mutex);
            recorded.add (message.substring (juce::String (prefix).length()));
        }
    }

    juce::Logger* previous;
    juce::CriticalSection mutex;
    juce::StringArray recorded;
};
