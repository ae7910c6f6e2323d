#pragma once

#include <juce_events/juce_events.h>

namespace juce
{
    // The framework's own step of its message loop. MessageManager::runDispatchLoopUntil, which wraps
    // it, exists only in builds with modal loops, which the plug-in is not.
    bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
}

namespace MessageLoop
{
    // Runs the message loop on this, the message thread, for the given time.
    inline void pump (int milliseconds)
    {
        const auto end = juce::Time::getMillisecondCounterHiRes() + milliseconds;

        do
        {
            if (! juce::dispatchNextMessageOnSystemQueue (true))
                juce::Thread::sleep (1);
        } while (juce::Time::getMillisecondCounterHiRes() < end);
    }

    // Runs the message loop until the condition holds; the milliseconds it took, or -1 after the timeout.
    template <typename Condition>
    double pumpUntil (Condition condition, int timeoutMilliseconds)
    {
        const auto start = juce::Time::getMillisecondCounterHiRes();

        while (! condition())
        {
            if (juce::Time::getMillisecondCounterHiRes() - start > timeoutMilliseconds)
                return -1.0;

            if (! juce::dispatchNextMessageOnSystemQueue (true))
                juce::Thread::sleep (1);
        }

        return juce::Time::getMillisecondCounterHiRes() - start;
    }
}
