/*
 * Checks the conversion of text to integers and the guards that turn a handler's exception into an
 * error box. RunGuarded runs the handler at once, while Guarded returns a callable that runs it
 * under the same protection whenever it is called. FakeDialogs stands in for the real boxes and
 * records each one in messages, so the tests look at the count, text, title, icon and parent
 * afterwards. Where the wording depends on a language, SetWindowLanguage has to be called on the
 * window before the handler fails.
 */
#include "platform/Guard.h"

#include "platform/SafeFile.h"
#include "support/FakeDialogs.h"

#include <QPushButton>

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

namespace {

struct ConversionCase {
    const char *text;
    int value;
};

// Lets GoogleTest print the text of a failing case; it is found through the namespace of
// ConversionCase.
std::ostream &operator<<(std::ostream &out, const ConversionCase &c)
{
    return out << '"' << c.text << '"';
}

class StrToIntValidTest : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(StrToIntValidTest, Converts)
{
    EXPECT_EQ(StrToInt(QString::fromUtf8(GetParam().text)), GetParam().value);
}

// The smallest int is spelled -2147483647 - 1 because 2147483648, without its sign, does not fit a
// 32-bit int. "007" gives 7: leading zeros are plain decimal digits.
INSTANTIATE_TEST_SUITE_P(Texts, StrToIntValidTest,
                         ::testing::Values(ConversionCase{"0", 0}, ConversionCase{"45", 45},
                                           ConversionCase{"-12", -12}, ConversionCase{"+5", 5},
                                           ConversionCase{"007", 7}, ConversionCase{"2147483647", 2147483647},
                                           ConversionCase{"-2147483648", -2147483647 - 1}));

// The parameter is the text alone, since the expected message can be built from it.
class StrToIntInvalidTest : public ::testing::TestWithParam<const char *> {};

TEST_P(StrToIntInvalidTest, ThrowsNamingTheText)
{
    const QString text = QString::fromUtf8(GetParam());
    // FAIL() is reached only if StrToInt returns. An exception of another type passes this catch
    // and GoogleTest reports it as a failure.
    try {
        StrToInt(text);
        FAIL() << "converted";
    } catch (const TConversionError &e) {
        // For "1,5" the message is "'1,5' is not a valid integer value". It is decoded as UTF-8,
        // without which the comparison for "šesť" would not hold.
        EXPECT_EQ(QString::fromUtf8(e.what()), "'" + text + "' is not a valid integer value");
    }
}

// Arabic-Indic three: a digit, but not a decimal one of this program.
INSTANTIATE_TEST_SUITE_P(Texts, StrToIntInvalidTest,
                         ::testing::Values("", "-", "+", "1,5", "1.5", " 7", "7 ", "--1", "1e3", "abc", "šesť",
                                           "2147483648", "-2147483649", "\u0663"));

// The first text is what the handler throws, the second what the box has to show.
struct BoxTextCase {
    const char *message;
    const char *shown;
};

std::ostream &operator<<(std::ostream &out, const BoxTextCase &c)
{
    return out << '"' << c.message << '"';
}

class RunGuardedTest : public ::testing::TestWithParam<BoxTextCase> {};

TEST_P(RunGuardedTest, ShowsTheMessageEndingWithAFullStop)
{
    FakeDialogs dialogs;
    QWidget parent;
    // The lambda needs no capture, because GetParam() is a static member.
    RunGuarded(dialogs, &parent, [] { throw std::runtime_error(GetParam().message); });

    // Stops the test when no box was recorded; front() on an empty container would be undefined.
    ASSERT_EQ(dialogs.messages.size(), 1u);
    const FakeDialogs::Message &box = dialogs.messages.front();
    EXPECT_EQ(box.text, QString::fromUtf8(GetParam().shown));
    EXPECT_EQ(box.title, "Orvik 4.0");
    EXPECT_EQ(box.icon, IDialogs::Icon::Error);
    EXPECT_EQ(box.buttons, IDialogs::Buttons::Ok);
    EXPECT_EQ(box.parent, &parent);
}

// A full stop is added only where it is lacking: "Cannot open file." stays as it is and does not
// end with two.
INSTANTIATE_TEST_SUITE_P(
    Messages, RunGuardedTest,
    ::testing::Values(BoxTextCase{"Unable to write to /home/user/orvik.ini", "Unable to write to /home/user/orvik.ini."},
                      BoxTextCase{"'1,5' is not a valid integer value", "'1,5' is not a valid integer value."},
                      BoxTextCase{"Cannot open file.", "Cannot open file."},
                      BoxTextCase{"Súbor je poškodený", "Súbor je poškodený."}));

struct UnwrittenCase {
    TUiLanguage language;
    const char *shown;
};

std::ostream &operator<<(std::ostream &out, const UnwrittenCase &c)
{
    return out << "language " << int(c.language);
}

class UnwrittenFileTest : public ::testing::TestWithParam<UnwrittenCase> {};

// The window's language reaches the box also from a control inside it.
TEST_P(UnwrittenFileTest, NamesTheFileInTheLanguageOfTheWindowAndTheReasonAsGiven)
{
    FakeDialogs dialogs;
    QWidget window;
    QPushButton button(&window);
    // The language is set on the window while the guard is given the button inside it, so the
    // guard has to find the language through the button's parents.
    SetWindowLanguage(&window, GetParam().language);
    // Guarded only wraps the handler; the closing pair of parentheses calls the result.
    Guarded(dialogs, &button, [] { throw TFileWriteError(QStringLiteral("/data/lokality.xml"), QStringLiteral("Disk full")); })();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages.front().text, QString::fromUtf8(GetParam().shown));
    EXPECT_EQ(dialogs.messages.front().title, "Orvik 4.0");
}

INSTANTIATE_TEST_SUITE_P(
    Languages, UnwrittenFileTest,
    ::testing::Values(UnwrittenCase{ulSlovak, "Súbor »/data/lokality.xml« sa nedá zapísať: Disk full."},
                      UnwrittenCase{ulEnglish, "Cannot write file \"/data/lokality.xml\": Disk full."},
                      UnwrittenCase{ulHungarian, "A(z) »/data/lokality.xml« fájl nem írható: Disk full."}));

// The library's "std::bad_alloc" would be English in any window.
TEST(RunGuarded, MemoryThatRanOutIsSaidInTheLanguageOfTheWindow)
{
    FakeDialogs dialogs;
    QWidget window;
    SetWindowLanguage(&window, ulSlovak);
    Guarded(dialogs, &window, [] { throw std::bad_alloc(); })();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages.front().text, QStringLiteral("Na túto operáciu nie je dosť pamäte."));
}

TEST(RunGuarded, UnwrittenFileOfAWindowWithoutALanguageKeepsItsOwnMessage)
{
    FakeDialogs dialogs;
    // With a null parent there is no window to ask for a language. The expected wording is the
    // same as for an English window.
    RunGuarded(dialogs, nullptr, [] { throw TFileWriteError(QStringLiteral("/data/orvik.ini"), QStringLiteral("Disk full")); });
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages.front().text, "Cannot write file \"/data/orvik.ini\": Disk full.");
}

TEST(RunGuarded, ConversionFailureOfAHandlerReachesTheBox)
{
    FakeDialogs dialogs;
    // Captured by reference, so the test can see whether the handler got past the throwing
    // StrToInt.
    bool finished = false;
    RunGuarded(dialogs, nullptr, [&] {
        StrToInt(QStringLiteral("-"));
        finished = true;
    });
    EXPECT_FALSE(finished) << "the handler went on after the failure";
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages.front().text, "'-' is not a valid integer value.");
}

TEST(RunGuarded, FailureOfAnotherKindIsShownToo)
{
    FakeDialogs dialogs;
    // An int is not a std::exception, so a guard catching only that type would let it through. The
    // exact wording is left open; the test asks only for some text.
    RunGuarded(dialogs, nullptr, [] { throw 42; });
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages.front().icon, IDialogs::Icon::Error);
    EXPECT_EQ(dialogs.messages.front().title, "Orvik 4.0");
    EXPECT_FALSE(dialogs.messages.front().text.isEmpty());
}

TEST(RunGuarded, HandlerThatSucceedsShowsNothing)
{
    FakeDialogs dialogs;
    int runs = 0;
    // The count must be exactly one: the guard neither skips a handler nor repeats it.
    RunGuarded(dialogs, nullptr, [&] { ++runs; });
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST(Guarded, ConnectedHandlerFailsEveryTimeAndTheProgramGoesOn)
{
    FakeDialogs dialogs;
    QPushButton button;
    // Qt does not support exceptions thrown through its signal delivery, so the guard has to stop
    // them inside the slot. click() calls the slot directly, and the box is recorded before it
    // returns. The second click shows that the connection outlives a failure.
    QObject::connect(&button, &QPushButton::clicked,
                     Guarded(dialogs, &button, [] { throw std::runtime_error("Picture not found"); }));
    button.click();
    button.click();
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages.back().text, "Picture not found.");
    EXPECT_EQ(dialogs.messages.back().parent, &button);
}

TEST(Guarded, BoxOfAHandlerWhoseWindowIsGoneHasNoParent)
{
    FakeDialogs dialogs;
    auto window = std::make_unique<QWidget>();
    const auto handler = Guarded(dialogs, window.get(), [] { throw std::runtime_error("late"); });
    // The window is destroyed between wrapping and calling. A guard that kept a plain pointer
    // would pass a dangling parent to the box; the expected parent is null.
    window.reset();
    handler();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages.front().parent, nullptr);
}

} // namespace
