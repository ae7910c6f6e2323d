#pragma once

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <typeinfo>

#include "BareXServer.h"
#include "MessageLoop.h"
#include "QuarnAudioProcessor.h"
#include "QuarnAudioProcessorEditor.h"

// The editor as a user meets it: a real window on the (virtual) desktop, driven by mouse and key
// events through its peer, with the processor's listener standing in for the host.
namespace EditorHarness
{
    using MessageLoop::pump;
    using MessageLoop::pumpUntil;

    // A part that a test cannot find fails the test with what was looked for; gtest reports the
    // exception, and the test goes no further with nothing in hand.
    [[noreturn]] inline void notFound (const juce::String& what)
    {
        throw std::runtime_error (("not found: " + what).toStdString());
    }

    template <typename Type>
    std::vector<Type*> childrenOf (juce::Component& parent)
    {
        std::vector<Type*> found;

        for (auto* child : parent.getChildren())
            if (auto* typed = dynamic_cast<Type*> (child))
                found.push_back (typed);

        return found;
    }

    template <typename Type>
    Type& onlyChildOf (juce::Component& parent)
    {
        auto found = childrenOf<Type> (parent);

        if (found.size() != 1)
            notFound (juce::String ("one child of type ") + typeid (Type).name() + " in a " + typeid (parent).name() +
                      " (there are " + juce::String ((int) found.size()) + ")");

        return *found.front();
    }

    // A change as the host makes it: automation or a restored state.
    inline void hostSets (juce::RangedAudioParameter& parameter, float value)
    {
        parameter.setValueNotifyingHost (parameter.convertTo0to1 (value));
    }

    // What the host hears from the plug-in: value changes by parameter index, and change gestures.
    class HostEar : private juce::AudioProcessorListener
    {
    public:
        explicit HostEar (juce::AudioProcessor& processorToHear) : processor (processorToHear)
        {
            processor.addListener (this);
        }

        ~HostEar() override { processor.removeListener (this); }

        void clear()
        {
            changes.clear();
            gestures = 0;
        }

        int changesOf (int index) const { return changes.count (index) != 0 ? changes.at (index) : 0; }

        int totalChanges() const
        {
            int total = 0;

            for (const auto& entry : changes)
                total += entry.second;

            return total;
        }

        int gestures = 0;

    private:
        void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float) override { ++changes[index]; }
        void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}
        void audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int) override { ++gestures; }
        void audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int) override { ++gestures; }

        juce::AudioProcessor& processor;
        std::map<int, int> changes;
    };

    // Mouse and keys through the window's peer, as the windowing system delivers them.
    class User
    {
    public:
        explicit User (juce::Component& windowToUse) : window (windowToUse) {}

        void click (juce::Component& target, juce::ModifierKeys modifiers = {})
        {
            const auto at = centreOf (target);
            moveTo (at, 1000);
            press (at, modifiers, 20);
            release (at, modifiers, 20);
            juce::ModifierKeys::currentModifiers = {};
        }

        void doubleClick (juce::Component& target)
        {
            click (target);
            const auto at = centreOf (target);
            press (at, {}, 60);
            release (at, {}, 20);
        }

        // Presses at the target's centre, moves by the offsets one after another, releases at the end.
        void drag (juce::Component& target, std::initializer_list<juce::Point<float>> offsets)
        {
            auto at = centreOf (target);
            moveTo (at, 1000);
            press (at, {}, 20);

            for (auto offset : offsets)
            {
                at += offset;
                send (at, juce::ModifierKeys::leftButtonModifier, 20);
            }

            release (at, {}, 20);
        }

        void type (const juce::String& text)
        {
            for (auto character : text)
                peer().handleKeyPress (juce::KeyPress (static_cast<int> (character), {}, character));
        }

        void pressKey (int keyCode) { peer().handleKeyPress (juce::KeyPress (keyCode)); }

    private:
        juce::ComponentPeer& peer() const
        {
            auto* found = window.getPeer();

            if (found == nullptr)
                notFound ("the window's peer: the window is not on the desktop");

            return *found;
        }

        juce::Point<float> centreOf (juce::Component& target) const
        {
            return window.getLocalPoint (&target, target.getLocalBounds().getCentre()).toFloat();
        }

        void moveTo (juce::Point<float> at, int millisecondsLater) { send (at, {}, millisecondsLater); }

        void press (juce::Point<float> at, juce::ModifierKeys modifiers, int millisecondsLater)
        {
            send (at, modifiers.withFlags (juce::ModifierKeys::leftButtonModifier), millisecondsLater);
        }

        void release (juce::Point<float> at, juce::ModifierKeys modifiers, int millisecondsLater)
        {
            send (at, modifiers.withoutMouseButtons(), millisecondsLater);
        }

        // Event times run ahead of the clock by the given steps, so a click counts as a double-click
        // exactly when the test means one. Like the windowing system's event handler, each event first
        // updates the modifier keys that the mouse events report.
        void send (juce::Point<float> at, juce::ModifierKeys modifiers, int millisecondsLater)
        {
            static juce::int64 eventTime = 0;
            eventTime = juce::jmax (eventTime + millisecondsLater, juce::Time::currentTimeMillis());
            juce::ModifierKeys::currentModifiers = modifiers;

            peer().handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, at, modifiers,
                                     juce::MouseInputSource::defaultPressure,
                                     juce::MouseInputSource::defaultOrientation, eventTime);
        }

        juce::Component& window;
    };

    // A processor whose editor opens in a window on the desktop.
    class EditorTest : public ::testing::Test
    {
    protected:
        ~EditorTest() override { close(); }

        // Without a display that holds windows, one clear failure instead of one at every step.
        void SetUp() override
        {
            const auto problem = BareXServer::problem();
            ASSERT_TRUE (problem.isEmpty()) << problem;
        }

        // The editor as the host creates it: not yet on the desktop, and no message dispatched since.
        QuarnAudioProcessorEditor& create()
        {
            editor.reset (dynamic_cast<QuarnAudioProcessorEditor*> (processor.createEditorIfNeeded()));

            if (editor == nullptr)
                notFound ("the processor's QuarnAudioProcessorEditor");

            return *editor;
        }

        // The created editor, or a new one, in a focused window on the desktop.
        QuarnAudioProcessorEditor& open()
        {
            if (editor == nullptr)
                create();

            editor->setVisible (true);
            editor->addToDesktop (juce::ComponentPeer::windowAppearsOnTaskbar);
            editor->toFront (true);
            pumpUntil ([this] { return editor->getPeer()->isFocused(); }, 2000);
            return *editor;
        }

        // As the plug-in wrapper closes the view.
        void close()
        {
            if (editor == nullptr)
                return;

            editor->removeFromDesktop();
            processor.editorBeingDeleted (editor.get());
            editor.reset();
        }

        QuarnAudioProcessor processor;
        HostEar host { processor };
        std::unique_ptr<QuarnAudioProcessorEditor> editor;
    };
}
