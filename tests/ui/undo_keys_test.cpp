// The everyday undo keys: Ctrl+Z, Ctrl+Shift+Z and Ctrl+Y step the plan
// wherever the keyboard is in the window, and the typing in a text field.

#include "shell_fixture.h"

#include "ui/floor/floor_canvas.h"
#include "ui/floor/floor_plan.h"
#include "ui/guests/guest_list_view.h"
#include "ui/guests/guest_panel.h"
#include "ui/shell/events_list.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>

#include <functional>

namespace tovelin::testing {
namespace {

class UndoKeysTest : public ShellTest
{
protected:
    /// The window on one event with one guest added as the latest step.
    void startWithAStep()
    {
        start();
        store().addEvent(QStringLiteral("Party"));
        store().change([](Event& e) {
            Guest g;
            g.name = QStringLiteral("Ann");
            e.guests.append(g);
        });
        QApplication::setActiveWindow(&app_->window());
    }

    Store& store() { return app_->store(); }
    qsizetype guests() { return store().current() ? store().current()->guests.size() : -1; }
    GuestPanel& panel() { return *qobject_cast<GuestPanel*>(app_->window().guestPanel()); }

    /// Focuses `w` and presses the chord there, as the keyboard does.
    static void press(QWidget* w, Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        w->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(w->hasFocus()) << w->metaObject()->className();
        QTest::keyClick(w, key, modifiers);
    }
};

struct Place
{
    const char* name;
    std::function<QWidget*(TovelinApp&)> widget;
};

GuestPanel& panelOf(TovelinApp& app)
{
    return *qobject_cast<GuestPanel*>(app.window().guestPanel());
}

const Place kPlaces[] = {
    {"GuestList", [](TovelinApp& app) -> QWidget* { return panelOf(app).list(); }},
    {"FloorPlan",
     [](TovelinApp& app) -> QWidget* {
         return qobject_cast<FloorPlan*>(app.window().floorPlan())->canvas();
     }},
    {"EventRows", [](TovelinApp& app) -> QWidget* { return app.window().eventsList()->rows(); }},
    {"ToolbarButton",
     [](TovelinApp& app) -> QWidget* {
         QToolBar* bar = app.window().planToolBar();
         return bar->widgetForAction(bar->actions().first());
     }},
    {"FilterPicker", [](TovelinApp& app) -> QWidget* { return panelOf(app).filterPicker(); }},
    {"CheckInSwitch", [](TovelinApp& app) -> QWidget* { return panelOf(app).checkInSwitch(); }},
};

class PlanUndoKeys : public UndoKeysTest, public ::testing::WithParamInterface<Place>
{
};

// Outside a text field the everyday keys and the Ctrl+Alt chords alike undo
// and redo the plan.
TEST_P(PlanUndoKeys, StepThePlanOutsideTextFields)
{
    startWithAStep();
    QWidget* w = GetParam().widget(*app_);
    ASSERT_NE(w, nullptr);

    const struct
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        qsizetype guestsAfter;
    } steps[] = {
        {Qt::Key_Z, Qt::ControlModifier, 0},
        {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, 1},
        {Qt::Key_Z, Qt::ControlModifier, 0},
        {Qt::Key_Y, Qt::ControlModifier, 1},
        {Qt::Key_Z, Qt::ControlModifier | Qt::AltModifier, 0},
        {Qt::Key_Z, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier, 1},
    };
    for (const auto& step : steps) {
        press(w, step.key, step.modifiers);
        EXPECT_EQ(guests(), step.guestsAfter)
            << QKeySequence(step.key | step.modifiers).toString().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Places, PlanUndoKeys, ::testing::ValuesIn(kPlaces),
                         [](const auto& info) { return std::string(info.param.name); });

struct Field
{
    const char* name;
    // Makes or finds the field in the window; the typed text is read back.
    std::function<QWidget*(TovelinApp&)> make;
    std::function<QString(QWidget*)> text;
};

QString lineText(QWidget* w)
{
    if (auto* line = qobject_cast<QLineEdit*>(w))
        return line->text();
    return w->findChild<QLineEdit*>()->text();
}

const Field kFields[] = {
    {"NewGuestName", [](TovelinApp& app) -> QWidget* { return panelOf(app).newNameField(); },
     lineText},
    {"SearchGuests", [](TovelinApp& app) -> QWidget* { return panelOf(app).searchField(); },
     lineText},
    {"NewEventName",
     [](TovelinApp& app) -> QWidget* { return app.window().eventsList()->newNameField(); },
     lineText},
    // Kinds of field the window may hold in its dialogs.
    {"SpinBox",
     [](TovelinApp& app) -> QWidget* {
         auto* spin = new QSpinBox(app.window().planView());
         spin->setRange(0, 999);
         spin->setAccessibleName(QStringLiteral("Seats"));
         spin->show();
         spin->findChild<QLineEdit*>()->clear();
         return spin;
     },
     lineText},
    {"TextEdit",
     [](TovelinApp& app) -> QWidget* {
         auto* edit = new QTextEdit(app.window().planView());
         edit->setAccessibleName(QStringLiteral("Notes"));
         edit->show();
         return edit;
     },
     [](QWidget* w) { return qobject_cast<QTextEdit*>(w)->toPlainText(); }},
};

class TypingUndoKeys : public UndoKeysTest, public ::testing::WithParamInterface<Field>
{
};

// In a text field the everyday keys undo and redo the typing and leave the
// plan alone; the Ctrl+Alt chords still reach the plan.
TEST_P(TypingUndoKeys, StepTheTypingInTextFields)
{
    startWithAStep();
    QWidget* field = GetParam().make(*app_);
    ASSERT_NE(field, nullptr);
    const qsizetype depth = store().undoDepth();
    field->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(field, QStringLiteral("42"));
    ASSERT_EQ(GetParam().text(field), "42");

    const struct
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool typed;
    } steps[] = {
        {Qt::Key_Z, Qt::ControlModifier, false},
        {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, true},
        {Qt::Key_Z, Qt::ControlModifier, false},
        {Qt::Key_Y, Qt::ControlModifier, true},
    };
    for (const auto& step : steps) {
        const std::string chord = QKeySequence(step.key | step.modifiers).toString().toStdString();
        press(field, step.key, step.modifiers);
        EXPECT_EQ(GetParam().text(field) == "42", step.typed) << chord;
        EXPECT_EQ(guests(), 1) << chord;
        EXPECT_EQ(store().undoDepth(), depth) << chord;
    }

    press(field, Qt::Key_Z, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(guests(), 0);
    EXPECT_EQ(GetParam().text(field), "42");
}

INSTANTIATE_TEST_SUITE_P(Fields, TypingUndoKeys, ::testing::ValuesIn(kFields),
                         [](const auto& info) { return std::string(info.param.name); });

// A field that cannot be typed into is no text field: the plan's keys work.
TEST_F(UndoKeysTest, ReadOnlyFieldsLeaveTheKeysToThePlan)
{
    startWithAStep();
    auto* shown = new QLineEdit(QStringLiteral("shown"), app_->window().planView());
    shown->setAccessibleName(QStringLiteral("Shown"));
    shown->setReadOnly(true);
    shown->show();
    press(shown, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(guests(), 0);
    press(shown, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(guests(), 1);
}

} // namespace
} // namespace tovelin::testing
