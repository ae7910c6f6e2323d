#include "ButtonPictures.h"
#include "EditorHarness.h"

using namespace EditorHarness;
using namespace ButtonPictures;

namespace
{
    // Everything the host hears, in the order it hears it: a parameter's index, "display" for a display
    // update, "gesture" for the start or end of a change gesture.
    class HostLog : private juce::AudioProcessorListener
    {
    public:
        explicit HostLog (juce::AudioProcessor& processorToHear) : processor (processorToHear)
        {
            processor.addListener (this);
        }

        ~HostLog() override { processor.removeListener (this); }

        std::vector<juce::String> events;

    private:
        void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float) override
        {
            events.push_back (juce::String (index));
        }

        void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override
        {
            events.push_back ("display");
        }

        void audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int) override
        {
            events.push_back ("gesture");
        }

        void audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int) override
        {
            events.push_back ("gesture");
        }

        juce::AudioProcessor& processor;
    };

    std::vector<juce::AlertWindow*> alertWindowsOnDesktop()
    {
        std::vector<juce::AlertWindow*> found;
        auto& desktop = juce::Desktop::getInstance();

        for (int i = 0; i < desktop.getNumComponents(); ++i)
            if (auto* alert = dynamic_cast<juce::AlertWindow*> (desktop.getComponent (i)))
                found.push_back (alert);

        return found;
    }

    class InformationPanel : public EditorTest
    {
    protected:
        ~InformationPanel() override
        {
            // An about box left open by a failed check: dismissed, so that the framework deletes it.
            for (auto* alert : alertWindowsOnDesktop())
                alert->exitModalState (0);

            pumpUntil ([] { return alertWindowsOnDesktop().empty(); }, 1000);
        }

        InformationComponent& panel() { return onlyChildOf<InformationComponent> (*editor); }

        // What each control of a kind shows, in child order, on one panel.
        template <typename Panel, typename Control, typename Read>
        auto shownBy (Read read)
        {
            std::vector<decltype (read (std::declval<Control&>()))> shown;

            for (auto* control : childrenOf<Control> (onlyChildOf<Panel> (*editor)))
                shown.push_back (read (*control));

            return shown;
        }

        template <typename Panel>
        std::vector<double> knobValuesOf()
        {
            return shownBy<Panel, juce::Slider> ([] (juce::Slider& knob) { return knob.getValue(); });
        }

        template <typename Panel>
        std::vector<bool> switchStatesOf()
        {
            return shownBy<Panel, juce::DrawableButton> ([] (juce::DrawableButton& button)
                                                         { return button.getToggleState(); });
        }

        // Every control of the five section panels at its parameter's factory value.
        bool panelsShowTheFactoryValues()
        {
            using Knobs = std::vector<double>;
            using Switches = std::vector<bool>;

            return knobValuesOf<DetectorComponent>() == Knobs { -20.0, 0.5, 1024.0 } &&
                   knobValuesOf<NoiseTextureComponent>() == Knobs { 20000.0, 0.5 } &&
                   switchStatesOf<NoiseTextureComponent>() == Switches { false, false } &&
                   knobValuesOf<DistortionComponent>() == Knobs { 0.0 } &&
                   switchStatesOf<DistortionComponent>() == Switches { false } &&
                   onlyChildOf<juce::ComboBox> (onlyChildOf<DistortionComponent> (*editor)).getSelectedItemIndex() ==
                       0 &&
                   knobValuesOf<BitcrusherComponent>() == Knobs { 24.0, 1.0 } &&
                   switchStatesOf<BitcrusherComponent>() == Switches { true } &&
                   knobValuesOf<MixerComponent>() == Knobs { 0.0, 1.0, 0.0 };
        }
        juce::TextButton& initButton() { return onlyChildOf<juce::TextButton> (panel()); }
        juce::DrawableButton& aboutButton() { return onlyChildOf<juce::DrawableButton> (panel()); }

        std::vector<juce::RangedAudioParameter*> allParameters()
        {
            std::vector<juce::RangedAudioParameter*> all;

            for (auto* parameter : processor.getParameters())
                all.push_back (dynamic_cast<juce::RangedAudioParameter*> (parameter));

            return all;
        }

        void expectEveryParameterAtItsDefault()
        {
            for (auto* parameter : allParameters())
            {
                SCOPED_TRACE (parameter->getName (64));
                EXPECT_FLOAT_EQ (parameter->convertFrom0to1 (parameter->getValue()),
                                 parameter->convertFrom0to1 (parameter->getDefaultValue()));
            }
        }

        HostLog log { processor };
    };

    const std::vector<juce::String> displayUpdateOnly { "display" };
}

TEST_F (InformationPanel, ControlsSitAtTheirBoundsWithTheirTextsAndSettings)
{
    open();

    struct Place
    {
        const char* control;
        juce::Component* component;
        juce::Rectangle<int> bounds;
    };

    const auto labels = childrenOf<juce::Label> (panel());
    ASSERT_EQ (labels.size(), 2u);

    // In member order, which is also the order they were added in.
    const Place table[] = {
        { "Init", &initButton(), { 120, 44, 56, 18 } },
        { "sections", labels[0], { 8, 70, 168, 16 } },
        { "title", labels[1], { 64, 86, 112, 24 } },
        { "about", &aboutButton(), { 158, 110, 18, 18 } },
    };

    ASSERT_EQ (panel().getNumChildComponents(), 4);

    for (int i = 0; i < 4; ++i)
    {
        SCOPED_TRACE (table[i].control);
        EXPECT_EQ (panel().getChildComponent (i), table[i].component);
        EXPECT_EQ (table[i].component->getBounds(), table[i].bounds);
        EXPECT_TRUE (table[i].component->isVisible());
    }

    struct Text
    {
        juce::Label* label;
        const char* text;
        float fontHeight;
    };

    for (const auto& expected :
         { Text { labels[0], "Noise Texture | Distortion | Bitcusher", 11.0f }, Text { labels[1], "Quarn", 18.0f } })
    {
        SCOPED_TRACE (expected.text);
        EXPECT_EQ (expected.label->getText(), expected.text);
        EXPECT_FLOAT_EQ (expected.label->getFont().getHeight(), expected.fontHeight);
        EXPECT_EQ (expected.label->getJustificationType(), juce::Justification (juce::Justification::centredRight));
        EXPECT_FALSE (expected.label->isColourSpecified (juce::Label::textColourId));
    }

    EXPECT_EQ (labels[1]->getText(), processor.getName());

    auto& init = initButton();
    EXPECT_EQ (init.getButtonText(), ">> Init");
    EXPECT_EQ (init.findColour (juce::TextButton::buttonColourId), juce::Colour (0x01000100));
    EXPECT_EQ (init.findColour (juce::TextButton::textColourOffId), juce::Colour (0xFF9F9F9F));
    EXPECT_FALSE (init.getClickingTogglesState());
    EXPECT_TRUE (aboutButton().getClickingTogglesState());
    EXPECT_EQ (aboutButton().getStyle(), juce::DrawableButton::ImageFitted);
}

TEST_F (InformationPanel, PaintsNoSeparatorOnlyTheLookAndFeelDefaults)
{
    open();

    // Undone first, so that only the panel's own paint can set them again.
    auto& defaults = juce::LookAndFeel::getDefaultLookAndFeel();
    defaults.setColour (juce::Label::textColourId, juce::Colours::red);
    defaults.setColour (juce::DrawableButton::backgroundOnColourId, juce::Colours::red);

    const auto image = panel().createComponentSnapshot (panel().getLocalBounds(), true, 1.0f);

    EXPECT_EQ (defaults.findColour (juce::Label::textColourId), juce::Colour (0xFF9F9F9F));
    EXPECT_EQ (defaults.findColour (juce::DrawableButton::backgroundOnColourId), juce::Colour (0x01004012));

    // Where the section panels draw their separator, this one leaves the window's background.
    const auto window = editor->createComponentSnapshot (editor->getLocalBounds(), true, 1.0f);

    for (int y = 0; y < 136; ++y)
    {
        SCOPED_TRACE (y);
        EXPECT_EQ (window.getPixelAt (864 + 183, y), juce::Colour (0xFF292F37));
        EXPECT_EQ (image.getPixelAt (183, y), juce::Colours::transparentBlack);
    }
}

TEST_F (InformationPanel, AboutButtonIsDimAndBrightUnderTheMouseInEitherToggleState)
{
    open();
    auto& about = aboutButton();

    auto* normal = dynamic_cast<juce::DrawableImage*> (about.getNormalImage());
    auto* over = dynamic_cast<juce::DrawableImage*> (about.getOverImage());
    ASSERT_NE (normal, nullptr);
    ASSERT_NE (over, nullptr);
    EXPECT_NE (normal, over);
    EXPECT_TRUE (shows (normal, { BinaryData::information_png, BinaryData::information_pngSize, dim }));
    EXPECT_TRUE (shows (over, { BinaryData::information_png, BinaryData::information_pngSize, juce::Colours::white }));

    for (const auto on : { false, true })
    {
        SCOPED_TRACE (on ? "toggled on" : "toggled off");
        about.setToggleState (on, juce::dontSendNotification);
        EXPECT_EQ (about.getNormalImage(), normal);
        EXPECT_EQ (about.getOverImage(), over);
        EXPECT_EQ (about.getDownImage(), over); // pressed, it shows the mouse-over image
    }
}

namespace
{
    // The tooltip window's look-and-feel for a while, as it was but for remembering the text that the
    // window gives it to paint: the tip that the window really shows.
    class ShownTip : private juce::LookAndFeel_V4
    {
    public:
        explicit ShownTip (juce::TooltipWindow& windowToRead) : window (windowToRead) { window.setLookAndFeel (this); }
        ~ShownTip() override { window.setLookAndFeel (nullptr); }

        juce::String text()
        {
            painted.clear();
            window.createComponentSnapshot (window.getLocalBounds());
            return painted;
        }

    private:
        void drawTooltip (juce::Graphics& g, const juce::String& tip, int width, int height) override
        {
            painted = tip;
            LookAndFeel_V4::drawTooltip (g, tip, width, height);
        }

        juce::TooltipWindow& window;
        juce::String painted;
    };
}

TEST_F (InformationPanel, RestingTheMouseOnAButtonShowsItsTooltip)
{
    open();
    pump (150);

    auto& tooltips = onlyChildOf<juce::TooltipWindow> (*editor);
    ShownTip shown (tooltips);

    struct Tip
    {
        juce::Button& button;
        const char* text;
    };

    // The pointer moves without a button down, as the windowing system reports it.
    const auto pointerTo = [this] (juce::Point<float> at)
    {
        editor->getPeer()->handleMouseEvent (
            juce::MouseInputSource::InputSourceType::mouse, at, {}, juce::MouseInputSource::defaultPressure,
            juce::MouseInputSource::defaultOrientation, juce::Time::currentTimeMillis());
    };

    const Tip tips[] = { { initButton(), "Restore state to factory default." }, { aboutButton(), "About Quarn ..." } };

    for (const auto& tip : tips)
    {
        SCOPED_TRACE (tip.text);
        EXPECT_EQ (tip.button.getTooltip(), tip.text);

        // Resting on the button, off the centre where other tests click: no tip shows where the mouse was last
        // pressed.
        const auto onButton = tip.button.getLocalBounds().getCentre() + juce::Point<int> (2, 1);
        pointerTo (editor->getLocalPoint (&tip.button, onButton).toFloat());
        const auto elapsed = pumpUntil ([&] { return tooltips.isVisible(); }, 3000);
        EXPECT_GE (elapsed, 700.0 - 50.0); // the tooltip timer's coarse clock may round a little down
        EXPECT_TRUE (tooltips.isVisible());
        EXPECT_EQ (shown.text(), tip.text);

        // Away from every button again: the tip goes before the next one may come.
        pointerTo ({ 2.0f, 2.0f });
        pumpUntil ([&] { return ! tooltips.isVisible(); }, 3000);
        pump (600);
    }
}

TEST_F (InformationPanel, InitRestoresTheChangedParametersInOrderThenUpdatesTheDisplay)
{
    // A value away from its default for every parameter, by identifier.
    const float changedValues[] = { -61.5f, 0.3f,  16.0f, 1.0f, 1.0f, 500.0f, 0.8f, 1.0f,
                                    2.0f,   12.5f, 0.0f,  8.0f, 4.0f, -0.4f,  0.3f, -30.0f };

    struct Case
    {
        const char* name;
        std::vector<int> changed; // in the order the host changes them
    };

    // The host changes them out of order; the reset still writes in identifier order. Each case starts
    // from the defaults that the one before restored.
    const Case cases[] = {
        { "some", { 15, 10, 8, 3, 5, 2, 0 } },
        { "all sixteen", { 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0 } },
    };

    open();

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);

        for (auto index : c.changed)
            hostSets (*allParameters()[static_cast<size_t> (index)], changedValues[index]);

        pumpUntil ([&] { return knobValuesOf<DetectorComponent>()[0] == -61.5; }, 1000);
        log.events.clear();

        User (*editor).click (initButton());

        auto inOrder = c.changed;
        std::sort (inOrder.begin(), inOrder.end());
        std::vector<juce::String> expected;

        for (auto index : inOrder)
            expected.push_back (juce::String (index));

        expected.push_back ("display");
        EXPECT_EQ (log.events, expected);
        expectEveryParameterAtItsDefault();
        EXPECT_TRUE (processor.bitcrusherParameters.power->get());
        EXPECT_FALSE (processor.noiseTextureParameters.power->get());
        EXPECT_FALSE (processor.distortionParameters.power->get());
        EXPECT_EQ (processor.detectorParameters.movingAverage->get(), 1024);
        EXPECT_FALSE (initButton().getToggleState());

        // Every panel follows at its next tick.
        const auto elapsed = pumpUntil ([&] { return panelsShowTheFactoryValues(); }, 1000);
        EXPECT_GE (elapsed, 0.0);
        EXPECT_LE (elapsed, 100.0 + 50.0); // the next tick, with slack for a loaded machine

        // A second reset finds nothing to change: every value came back exactly.
        log.events.clear();
        User (*editor).click (initButton());
        EXPECT_EQ (log.events, displayUpdateOnly);
        EXPECT_TRUE (alertWindowsOnDesktop().empty());
    }
}

TEST_F (InformationPanel, InitWithEverythingAtItsDefaultOnlyUpdatesTheDisplay)
{
    open();
    User (*editor).click (initButton());

    EXPECT_EQ (log.events, displayUpdateOnly);
    expectEveryParameterAtItsDefault();

    pump (150);
    EXPECT_TRUE (alertWindowsOnDesktop().empty()); // no about box either
}

TEST_F (InformationPanel, AboutButtonOpensOneAboutBoxInEitherToggleStateAndWritesNothing)
{
    open();

    for (const auto toggledOnAfterClick : { true, false })
    {
        SCOPED_TRACE (toggledOnAfterClick ? "first click" : "second click");
        User (*editor).click (aboutButton());
        EXPECT_EQ (aboutButton().getToggleState(), toggledOnAfterClick);

        const auto alerts = alertWindowsOnDesktop();
        ASSERT_EQ (alerts.size(), 1u);
        auto& alert = *alerts.front();

        EXPECT_TRUE (alert.isVisible());
        EXPECT_TRUE (alert.isCurrentlyModal());
        EXPECT_EQ (alert.getName(), "Quarn 1.0.1");
        EXPECT_EQ (alert.getAlertType(), juce::MessageBoxIconType::NoIcon);

        // The message as the box's accessible text carries it: the title, ". ", then the message.
        const auto texts = childrenOf<juce::Label> (alert);
        ASSERT_EQ (texts.size(), 1u);
        EXPECT_EQ (texts.front()->getText(),
                   "Quarn 1.0.1. Designed and developed by Tamsork - the Quarn team. https://tamsork.example/");

        ASSERT_EQ (alert.getNumButtons(), 1);
        const auto buttons = childrenOf<juce::TextButton> (alert);
        ASSERT_EQ (buttons.size(), 1u);
        EXPECT_EQ (buttons.front()->getButtonText(), "Close");

        // "Close" dismisses the box, and the framework deletes it.
        User (alert).click (*buttons.front());
        EXPECT_GE (pumpUntil ([] { return alertWindowsOnDesktop().empty(); }, 1000), 0.0);
    }

    EXPECT_TRUE (log.events.empty());
}
