/*
 * Drives a TSpinEdit through program text, typed keys, pasting, step keys, arrow clicks and focus
 * changes, and checks its text, its value and the signals it raises. One rule runs through the
 * cases: the text may lie outside the range or be no number, value() still reads it, and stepping
 * or leaving the field brings it back between the bounds. Cases about leaving the field use a
 * fixture with a shown window and a second field, as they need real focus. Signal recorders are
 * connected after the starting text is set, so they hold just what the step under test caused.
 */
#include "widgets/SpinEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QLineEdit>
#include <QLocale>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Records the text at every changed() of a spin edit.
class ChangeLog {
public:
    explicit ChangeLog(TSpinEdit &edit)
    {
        // The edit is the connection's context, so the connection ends with the edit and not with
        // the log. The lambda writes through this: the log must stay where it was built and be
        // alive whenever the edit raises changed().
        QObject::connect(&edit, &TSpinEdit::changed, &edit, [this, &edit] { texts.push_back(edit.text()); });
    }
    // One entry for each signal, in order, so the size also counts the signals.
    std::vector<QString> texts;
};

struct ValueCase {
    int min;
    int max;
    const char *text;
    int value;
};

// GoogleTest prints a failing parameter through this operator; without it the struct would appear
// as raw bytes.
std::ostream &operator<<(std::ostream &out, const ValueCase &c)
{
    return out << '"' << c.text << "\" in " << c.min << ".." << c.max;
}

class SpinEditValueTest : public ::testing::TestWithParam<ValueCase> {};

TEST_P(SpinEditValueTest, ReadsTheTextNotLimitedToTheRange)
{
    TSpinEdit edit(GetParam().min, GetParam().max, 1);
    edit.setText(QString::fromUtf8(GetParam().text));
    EXPECT_EQ(edit.value(), GetParam().value);
}

// A number beyond the range is read as it is, 95 in 0..90 giving 95. Text that is no integer gives
// the minimum: "-" in -12..12 gives -12, and so does " 3", since a leading space is not skipped.
// Numbers too long for an int stop at its limits; the lowest is written as a subtraction because
// 2147483648 itself does not fit an int.
INSTANTIATE_TEST_SUITE_P(Texts, SpinEditValueTest,
                         ::testing::Values(ValueCase{-12, 12, "-4", -4}, ValueCase{0, 90, "+5", 5},
                                           ValueCase{0, 90, "95", 95}, ValueCase{0, 59, "-100", -100},
                                           ValueCase{-12, 12, "", -12}, ValueCase{-12, 12, "-", -12},
                                           ValueCase{0, 90, "1,5", 0}, ValueCase{0, 180, "abc", 0},
                                           ValueCase{-12, 12, " 3", -12},
                                           ValueCase{0, 90, "99999999999999999999", 2147483647},
                                           ValueCase{-12, 12, "-99999999999999999999", -2147483647 - 1}));

TEST(SpinEdit, TextFromTheProgramRaisesChangedOnlyWhenItDiffers)
{
    TSpinEdit edit(0, 90, 1);
    edit.setText(QStringLiteral("50"));
    // Connected after the first 50, so the log starts empty; the second 50 is the same text and
    // must leave it so.
    ChangeLog log(edit);
    edit.setText(QStringLiteral("50"));
    EXPECT_TRUE(log.texts.empty());
    edit.setText(QStringLiteral("48"));
    EXPECT_EQ(log.texts, std::vector<QString>{"48"});
}

TEST(SpinEdit, EveryTypedKeyRaisesChanged)
{
    TSpinEdit edit(0, 90, 1);
    // Emptied first, so that the typed digits are the whole text.
    edit.setText(QString());
    std::vector<int> values;
    // The value is read inside the slot, so the new text must already be in place when the signal
    // comes: 4 after the first key, 45 after the second.
    QObject::connect(&edit, &TSpinEdit::changed, &edit, [&] { values.push_back(edit.value()); });
    QTest::keyClicks(&edit, "45");
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(values, (std::vector<int>{4, 45}));
}

struct TypingCase {
    const char *keys;
    const char *text;
};

std::ostream &operator<<(std::ostream &out, const TypingCase &c)
{
    return out << '"' << c.keys << '"';
}

class SpinEditTypingTest : public ::testing::TestWithParam<TypingCase> {};

TEST_P(SpinEditTypingTest, LetsInDigitsSignsAndTheDecimalSeparator)
{
    TSpinEdit edit(0, 90, 1);
    // The Slovak decimal separator is the comma.
    edit.setLocale(QLocale(QLocale::Slovak, QLocale::Slovakia));
    // The locale is in place before the first key, as it decides which separator passes.
    edit.setText(QString());
    QTest::keyClicks(&edit, GetParam().keys);
    EXPECT_EQ(edit.text(), QString::fromUtf8(GetParam().text));
}

// Keys are judged by character, not by what they add up to: "+-7" stays though it is no number.
// From "4a b.5" the letters, the space and the point are dropped, which leaves "45".
INSTANTIATE_TEST_SUITE_P(Keys, SpinEditTypingTest,
                         ::testing::Values(TypingCase{"1,5", "1,5"}, TypingCase{"+-7", "+-7"},
                                           TypingCase{"4a b.5", "45"}, TypingCase{"x=?", ""}));

TEST(SpinEdit, EditingKeysStillWork)
{
    TSpinEdit edit(0, 90, 1);
    edit.setText(QString());
    // The text goes from "456" to "45" with Backspace; Home then puts the cursor in front, and
    // Delete takes the 4.
    QTest::keyClicks(&edit, "456");
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QTest::keyClick(&edit, Qt::Key_Home);
    QTest::keyClick(&edit, Qt::Key_Delete);
    EXPECT_EQ(edit.text(), "5");
}

TEST(SpinEdit, PastingLetsInAnyText)
{
    TSpinEdit edit(0, 90, 1);
    edit.setText(QString());
    ChangeLog log(edit);
    QApplication::clipboard()->setText(QStringLiteral("Zvolen"));
    // The pasted word passes round the filter for typed keys and arrives as a single change; being
    // no integer, it reads as the minimum.
    QTest::keySequence(&edit, QKeySequence::Paste);
    EXPECT_EQ(edit.text(), "Zvolen");
    EXPECT_EQ(log.texts.size(), 1u);
    EXPECT_EQ(edit.value(), 0);
}

struct StepCase {
    int min;
    int max;
    int step;
    const char *start;
    Qt::Key key;
    std::vector<const char *> texts; // after each press
};

std::ostream &operator<<(std::ostream &out, const StepCase &c)
{
    return out << '"' << c.start << "\" in " << c.min << ".." << c.max << " step " << c.step
               << (c.key == Qt::Key_Up ? " up" : " down");
}

class SpinEditStepTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(SpinEditStepTest, KeysStepByTheIncrementAndStopAtTheBounds)
{
    const StepCase &c = GetParam();
    TSpinEdit edit(c.min, c.max, c.step);
    edit.setText(QString::fromUtf8(c.start));
    // The same edit takes all the presses, so each expected text is the start of the next step.
    for (const char *expected : c.texts) {
        QTest::keyClick(&edit, c.key);
        EXPECT_EQ(edit.text(), QString::fromUtf8(expected));
    }
}

// The step is added to the value and the sum is limited to the range. From 95 in 0..90, down gives
// 94, limited to 90, and just the second press reaches 89. Nothing snaps to multiples of the step:
// 20 goes to 35, then 50 is cut to 45. "abc" counts as the minimum, so up gives -12 + 1 = -11, and
// "+5" loses its sign once it is rewritten as "4".
INSTANTIATE_TEST_SUITE_P(
    Steps, SpinEditStepTest,
    ::testing::Values(StepCase{0, 45, 15, "0", Qt::Key_Up, {"15", "30", "45", "45"}},
                      StepCase{0, 45, 15, "30", Qt::Key_Down, {"15", "0", "0"}},
                      StepCase{-12, 12, 1, "11", Qt::Key_Up, {"12", "12"}},
                      StepCase{0, 90, 1, "95", Qt::Key_Up, {"90"}},
                      StepCase{0, 90, 1, "95", Qt::Key_Down, {"90", "89"}},
                      StepCase{0, 45, 15, "20", Qt::Key_Up, {"35", "45"}},
                      StepCase{-12, 12, 1, "abc", Qt::Key_Up, {"-11"}},
                      StepCase{0, 90, 1, "+5", Qt::Key_Down, {"4"}}));

TEST(SpinEdit, StepRaisesChangedOnlyWhenTheTextMoves)
{
    TSpinEdit edit(0, 45, 15);
    edit.setText(QStringLiteral("30"));
    ChangeLog log(edit);
    // The first press moves 30 to 45; the other two stay at the bound and must be silent.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(&edit, Qt::Key_Up);
    EXPECT_EQ(log.texts, std::vector<QString>{"45"});
}

// A shown window with the spin edit and a second field to move the focus to.
class SpinEditFocusTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto *layout = new QVBoxLayout(&m_window);
        layout->addWidget(m_edit);
        layout->addWidget(m_other);
        m_window.show();
        m_window.activateWindow();
        // A widget has the keyboard focus only in an active window, so without this wait the focus
        // checks would depend on timing. A failed assertion here keeps the test body from running.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window));
        m_edit->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(m_edit->hasFocus());
    }

    // Moves the focus for real, with a reason that counts as leaving, unlike the popup and window
    // reasons tested below.
    void leave() { m_other->setFocus(Qt::TabFocusReason); }

    // Declared before the two fields, whose initialisers take its address; as their parent it also
    // deletes them.
    QWidget m_window;
    TSpinEdit *m_edit = new TSpinEdit(0, 90, 1, &m_window);
    QLineEdit *m_other = new QLineEdit(&m_window);
};

TEST_F(SpinEditFocusTest, TypedNumberOutsideTheRangeStaysUntilTheFieldIsLeft)
{
    m_edit->setText(QString());
    ChangeLog log(*m_edit);
    QTest::keyClicks(m_edit, "95");
    EXPECT_EQ(m_edit->value(), 95);
    leave();
    // Two entries come from the typed keys and the third from the bound written on leaving, which
    // raises changed() like any other change.
    EXPECT_EQ(log.texts, (std::vector<QString>{"9", "95", "90"}));
}

struct LeaveCase {
    const char *text;
    const char *after;
};

std::ostream &operator<<(std::ostream &out, const LeaveCase &c)
{
    return out << '"' << c.text << '"';
}

// WithParamInterface adds the parameter alone; TestWithParam would bring in a second Test base
// beside the fixture's.
class SpinEditLeaveTest : public SpinEditFocusTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(SpinEditLeaveTest, LeavingWritesTheNearestBound)
{
    m_edit->setText(QString::fromUtf8(GetParam().text));
    ChangeLog log(*m_edit);
    leave();
    EXPECT_EQ(m_edit->text(), QString::fromUtf8(GetParam().after));
    // The string_view makes this compare characters; two plain char pointers would compare
    // addresses. "95" becoming "90" is one signal, "45" staying "45" is none.
    EXPECT_EQ(log.texts.size(), GetParam().after == std::string_view(GetParam().text) ? 0u : 1u);
}

// Not an integer: the value is the minimum, and so is the bound written. A
// number of any length is still a number: above the range it gives the maximum.
INSTANTIATE_TEST_SUITE_P(Texts, SpinEditLeaveTest,
                         ::testing::Values(LeaveCase{"95", "90"}, LeaveCase{"-3", "0"}, LeaveCase{"99999999999", "90"},
                                           LeaveCase{"99999999999999999999", "90"}, LeaveCase{"1000", "90"},
                                           LeaveCase{"-99999999999999999999", "0"}, LeaveCase{"+0000000000000000000045", "+0000000000000000000045"},
                                           LeaveCase{"", "0"}, LeaveCase{"-", "0"}, LeaveCase{"1,5", "0"},
                                           LeaveCase{"45", "45"}, LeaveCase{"+5", "+5"}, LeaveCase{"90", "90"}));

// A bound lowered while the field holds more keeps the text until the field
// is left, as a typed number beyond the range is kept; the arrows stop at it.
TEST_F(SpinEditFocusTest, ALowerMaximumTakesHoldWhenTheFieldIsLeft)
{
    m_edit->setText(QStringLiteral("30"));
    std::vector<QString> atLeaving;
    // Records the text as a listener to left() sees it: the bound must be written before the
    // signal is raised, and the signal must come once.
    QObject::connect(m_edit, &TSpinEdit::left, m_edit, [&] { atLeaving.push_back(m_edit->text()); });
    m_edit->setMaximum(0);
    EXPECT_EQ(m_edit->text(), "30");
    leave();
    EXPECT_EQ(m_edit->text(), "0");
    EXPECT_EQ(atLeaving, std::vector<QString>{"0"});
    // The range is now 0..0, so a step has nowhere to go.
    m_edit->stepBy(1);
    EXPECT_EQ(m_edit->text(), "0");

    m_edit->setMaximum(59);
    m_edit->stepBy(1);
    EXPECT_EQ(m_edit->text(), "1");
    m_edit->setMaximum(-5); // never below the minimum
    EXPECT_EQ(m_edit->maximum(), 0);
}

// A menu opened from the menu bar, or a switch to another window, does not
// leave the field: adding from the menu must still see the typed 95.
TEST_F(SpinEditFocusTest, PopupOrOtherWindowDoesNotLeaveTheField)
{
    m_edit->setText(QStringLiteral("95"));
    for (const Qt::FocusReason reason : {Qt::PopupFocusReason, Qt::ActiveWindowFocusReason}) {
        QFocusEvent away(QEvent::FocusOut, reason);
        // The event is sent by hand and the focus stays where it is, so the reason it carries is
        // all that can make a difference.
        QApplication::sendEvent(m_edit, &away);
        EXPECT_EQ(m_edit->text(), "95") << "focus reason " << reason;
    }
}

TEST_F(SpinEditFocusTest, UpArrowStepsTheValue)
{
    m_edit->setText(QStringLiteral("89"));
    QStyleOptionSpinBox option;
    option.initFrom(m_edit);
    option.rect = m_edit->rect();
    option.subControls = QStyle::SC_All;
    option.frame = true;
    option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    // The style itself is asked where it puts the up arrow, so the click does not rest on fixed
    // coordinates.
    const QRect up = m_edit->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, m_edit);
    // A style without an up arrow would give no rectangle, and the clicks below would prove
    // nothing.
    ASSERT_TRUE(up.isValid());

    QTest::mouseClick(m_edit, Qt::LeftButton, {}, up.center());
    EXPECT_EQ(m_edit->text(), "90");
    // The first click went from 89 to 90, the maximum; this one must leave it there.
    QTest::mouseClick(m_edit, Qt::LeftButton, {}, up.center());
    EXPECT_EQ(m_edit->text(), "90");
}

TEST(SpinEdit, IsWideEnoughForASignedThreeDigitNumber)
{
    for (const bool bold : {false, true}) {
        TSpinEdit edit(0, 180, 1);
        QFont font = edit.font();
        font.setBold(bold);
        edit.setFont(font);
        // Below the minimum on purpose: text set by the program is not limited, so four characters
        // can be measured.
        edit.setText(QStringLiteral("-188"));
        edit.resize(edit.sizeHint());
        // Qt holds back a hidden widget's resize event until it is shown, so the inner field's
        // width counts only after this.
        edit.show();
        const auto *line = edit.findChild<QLineEdit *>();
        ASSERT_NE(line, nullptr);
        // QLineEdit keeps a margin of 2 pixels on each side of its text.
        EXPECT_GE(line->width(), QFontMetrics(font).horizontalAdvance(edit.text()) + 4) << "bold: " << bold;
        EXPECT_TRUE(edit.toolTip().isEmpty());
    }
}

} // namespace
