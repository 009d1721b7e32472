#pragma once

#include "support/FakeDialogs.h"

#include <gtest/gtest.h>

#include <initializer_list>

// A message box a test expects: its icon, title and text.
struct ExpectedBox {
    IDialogs::Icon icon;
    QString title;
    QString text;
};

// The boxes shown, in order, are exactly these.
inline void ExpectBoxes(const FakeDialogs &dialogs, std::initializer_list<ExpectedBox> boxes)
{
    ASSERT_EQ(dialogs.messages.size(), boxes.size());
    std::size_t i = 0;
    for (const ExpectedBox &expected : boxes) {
        const FakeDialogs::Message &shown = dialogs.messages[i];
        SCOPED_TRACE(testing::Message() << "box " << i << ": " << shown.title.toStdString());
        EXPECT_EQ(shown.icon, expected.icon);
        EXPECT_EQ(shown.title, expected.title);
        EXPECT_EQ(shown.text, expected.text);
        ++i;
    }
}

// Exactly one box was shown, this one.
inline void ExpectBox(const FakeDialogs &dialogs, IDialogs::Icon icon, const QString &title, const QString &text)
{
    ExpectBoxes(dialogs, {{icon, title, text}});
}
