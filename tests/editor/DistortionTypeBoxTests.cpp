#include "SectionPanelTest.h"

using namespace SectionPanels;

namespace
{
    constexpr int typeIndex = 8; // "Distortion | Type"

    const juce::StringArray curves { "Soft Clip", "Hard Clip", "Fold", "Wrap" };

    // Runs a callback once, at the first change of a value, as a message of its own.
    struct FirstChange : juce::Value::Listener
    {
        explicit FirstChange (std::function<void()> callbackToRun) : callback (std::move (callbackToRun)) {}

        void valueChanged (juce::Value&) override
        {
            if (! ran)
                callback();

            ran = true;
        }

        std::function<void()> callback;
        bool ran = false;
    };

    class TypeBox : public SectionPanelTest
    {
    protected:
        juce::ComboBox& box() { return control<juce::ComboBox> (distortion, 0); }

        // The box's drop-down list, opened by a click on the box: a window of its own on the desktop.
        juce::Component* list()
        {
            auto& desktop = juce::Desktop::getInstance();

            for (int i = 0; i < desktop.getNumComponents(); ++i)
                if (auto* window = desktop.getComponent (i); window != editor.get() && window->isShowing())
                    return window;

            return nullptr;
        }

        // The list's rows, which tell their item's text through their accessibility handlers.
        std::vector<juce::Component*> rowsOf (juce::Component& listWindow)
        {
            std::vector<juce::Component*> rows;

            for (auto* child : listWindow.getChildren())
                if (auto* handler = child->getAccessibilityHandler();
                    handler != nullptr && curves.contains (handler->getTitle()))
                    rows.push_back (child);

            return rows;
        }

        juce::Component& openList()
        {
            User (*editor).click (box());
            pumpUntil ([this] { return list() != nullptr && rowsOf (*list()).size() == 4; }, 1000);

            if (list() == nullptr)
                notFound ("the type box's list, opened by a click");

            pump (300); // the list takes a release as a choice only from 250 ms after it opened
            return *list();
        }

        void choose (const juce::String& curve)
        {
            auto& listWindow = openList();

            for (auto* row : rowsOf (listWindow))
                if (row->getAccessibilityHandler()->getTitle() == curve)
                    User (listWindow).click (*row);

            pumpUntil ([this] { return list() == nullptr; }, 1000);
        }
    };
}

TEST_F (TypeBox, TakesItsItemsFromTheParameterAndItsOwnColoursAndLookAndFeel)
{
    open();
    auto& typeBox = box();

    ASSERT_EQ (typeBox.getNumItems(), curves.size());

    for (int i = 0; i < curves.size(); ++i)
    {
        SCOPED_TRACE (curves[i]);
        EXPECT_EQ (typeBox.getItemText (i), curves[i]);
        EXPECT_EQ (typeBox.getItemId (i), i + 1);
    }

    EXPECT_EQ (typeBox.getJustificationType(), juce::Justification (juce::Justification::centred));
    EXPECT_EQ (typeBox.findColour (juce::ComboBox::backgroundColourId), juce::Colour (0x01000B00));
    EXPECT_EQ (typeBox.findColour (juce::ComboBox::textColourId), juce::Colour (0xFF9F9F9F));
    EXPECT_EQ (typeBox.findColour (juce::ComboBox::arrowColourId), juce::Colour (0xFF9F9F9F));
    EXPECT_NE (dynamic_cast<CustomComboBoxUI*> (&typeBox.getLookAndFeel()), nullptr);
    EXPECT_FALSE (typeBox.isTextEditable());
    EXPECT_TRUE (typeBox.getTooltip().isEmpty());
    EXPECT_TRUE (typeBox.getTextWhenNothingSelected().isEmpty());
}

TEST_F (TypeBox, IsEmptyUntilTheFirstTickThenShowsTheParameter)
{
    hostSets (parameter (typeIndex), 3.0f);
    host.clear();
    create();

    EXPECT_EQ (box().getSelectedItemIndex(), -1);
    EXPECT_TRUE (box().getText().isEmpty());

    open();
    const auto elapsed = pumpUntil ([this] { return box().getText() == "Wrap"; }, 1000);
    EXPECT_GE (elapsed, 0.0);
    EXPECT_LE (elapsed, 100.0 + 50.0);
    EXPECT_EQ (host.totalChanges(), 0);
}

TEST_F (TypeBox, ChoosingFoldInTheListWritesIndexTwoOnceWithoutGestures)
{
    open();
    pump (150);

    // The list shows the four curves in the parameter's order, drawn by the box's own look-and-feel: the
    // editor's background inside a frame of white at alpha 0.6.
    auto& listWindow = openList();
    juce::StringArray rows;

    for (auto* row : rowsOf (listWindow))
        rows.add (row->getAccessibilityHandler()->getTitle());

    EXPECT_EQ (rows, curves);

    const auto picture = listWindow.createComponentSnapshot (listWindow.getLocalBounds());
    const juce::Colour background (0xFF292F37);
    const auto frame = background.overlaidWith (juce::Colour (0x99FFFFFF)); // the blend may round one or two steps off
    EXPECT_NEAR (picture.getPixelAt (0, 0).getRed(), frame.getRed(), 2);
    EXPECT_NEAR (picture.getPixelAt (0, 0).getBlue(), frame.getBlue(), 2);
    EXPECT_EQ (picture.getPixelAt (1, 1), background);

    User (listWindow).click (*rowsOf (listWindow)[2]);

    EXPECT_GE (pumpUntil ([this] { return valueOf (typeIndex) == 2.0f; }, 1000), 0.0);
    EXPECT_EQ (box().getText(), "Fold");
    EXPECT_EQ (host.changesOf (typeIndex), 1);
    EXPECT_EQ (host.totalChanges(), 1);
    EXPECT_EQ (host.gestures, 0);

    pump (250);
    EXPECT_EQ (box().getText(), "Fold");
    EXPECT_EQ (host.totalChanges(), 1);

    // And the box follows the host again.
    hostSets (parameter (typeIndex), 3.0f);
    const auto elapsed = pumpUntil ([this] { return box().getText() == "Wrap"; }, 1000);
    EXPECT_GE (elapsed, 0.0);
    EXPECT_LE (elapsed, 100.0 + 50.0);
}

TEST_F (TypeBox, ChoosingTheShownItemWritesNothing)
{
    open();
    pump (150);
    ASSERT_EQ (box().getText(), "Soft Clip");

    choose ("Soft Clip");
    pump (250);

    EXPECT_EQ (valueOf (typeIndex), 0.0f);
    EXPECT_EQ (box().getText(), "Soft Clip");
    EXPECT_EQ (host.totalChanges(), 0);
}

TEST_F (TypeBox, HostAutomationShowsWithinATickAndIsNotWrittenBack)
{
    open();
    pump (150);

    hostSets (parameter (typeIndex), 3.0f);
    host.clear();

    const auto elapsed = pumpUntil ([this] { return box().getText() == "Wrap"; }, 1000);
    EXPECT_GE (elapsed, 0.0);
    EXPECT_LE (elapsed, 100.0 + 50.0);

    pump (250);
    EXPECT_EQ (valueOf (typeIndex), 3.0f);
    EXPECT_EQ (host.totalChanges(), 0);
}

// The box shows a choice at once and tells the panel a message later, whether the choice comes from its list
// or from the keyboard. A timer tick that runs in between must neither set the box back nor keep the choice
// from the parameter.
TEST_F (TypeBox, ATickBetweenTheChoiceAndItsNotificationKeepsTheChoice)
{
    struct Way
    {
        const char* name;
        float shownBefore; // the parameter's index while the choice is made
        std::function<void()> chooseFold;
    };

    const Way ways[] = {
        { "from the list", 0.0f, [this] { choose ("Fold"); } },
        { "with the arrow key, from Hard Clip", 1.0f,
          [this]
          {
              box().grabKeyboardFocus();
              User (*editor).pressKey (juce::KeyPress::downKey);
          } },
    };

    for (const auto& way : ways)
    {
        SCOPED_TRACE (way.name);
        close();
        processor.distortionParameters.type->setValueNotifyingHost (
            processor.distortionParameters.type->convertTo0to1 (way.shownBefore));
        host.clear();
        open();
        pumpUntil ([this, &way] { return box().getSelectedItemIndex() == (int) way.shownBefore; }, 1000);
        auto& panelComponent = dynamic_cast<DistortionComponent&> (panel (distortion));

        // The box's value tells its own listeners with a message that the box posts just before the one that
        // carries its notification: a tick run there lands in between.
        float typeBeforeNotification = -1.0f;
        juce::String shownAfterTick;
        FirstChange tickInBetween (
            [&]
            {
                typeBeforeNotification = valueOf (typeIndex);
                panelComponent.timerCallback();
                shownAfterTick = box().getText();
            });
        box().getSelectedIdAsValue().addListener (&tickInBetween);

        way.chooseFold();
        pumpUntil ([this] { return valueOf (typeIndex) == 2.0f; }, 1000);
        box().getSelectedIdAsValue().removeListener (&tickInBetween);

        ASSERT_TRUE (tickInBetween.ran);
        EXPECT_EQ (typeBeforeNotification, way.shownBefore); // the tick did run before the notification
        EXPECT_EQ (shownAfterTick, "Fold");
        EXPECT_EQ (valueOf (typeIndex), 2.0f);
        EXPECT_EQ (host.changesOf (typeIndex), 1);
        EXPECT_EQ (host.totalChanges(), 1);

        // Later ticks show the choice, now the parameter's.
        pump (250);
        EXPECT_EQ (box().getText(), "Fold");
        EXPECT_EQ (host.totalChanges(), 1);
    }
}

// The host closes the view while the list is open: the list goes with the box, leaving no window behind and
// tripping no assertion.
TEST_F (TypeBox, ClosingTheEditorWhileTheListIsOpenLeavesNothingBehind)
{
    open();
    pump (150);
    openList();
    ASSERT_EQ (juce::Desktop::getInstance().getNumComponents(), 2);

    close();
    pump (100);

    EXPECT_EQ (juce::Desktop::getInstance().getNumComponents(), 0);
    EXPECT_FALSE (juce::PopupMenu::dismissAllActiveMenus());
    EXPECT_EQ (host.totalChanges(), 0);
}
