/*
 * Checks two helpers that compute how wide a widget must be to show any of several texts. The
 * expected widths are not fixed pixel counts: each test builds a separate widget per text and asks
 * it for its size, so the checks hold for whatever font and style are in use. Both tests also
 * require that the measured widget still shows its own text afterwards.
 */
#include "widgets/Look.h"

#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

namespace {

struct TextsCase {
    const char *what;
    QStringList texts;
};

std::ostream &operator<<(std::ostream &out, const TextsCase &c)
{
    return out << c.what;
}

// Texts whose widths their lengths or their letters alone would misjudge:
// kerning pairs, ligatures, wide and narrow letters, accents, and near ties.
const TextsCase textsCases[] = {
    {"wide letters against a longer text", {QStringLiteral("WWWWWW"), QStringLiteral("iiiiiiiiiiiii"), QStringLiteral("MMMMM")}},
    {"kerning pairs", {QStringLiteral("AVAVAVAVAV"), QStringLiteral("AAAAAAAAAA"), QStringLiteral("VVVVVVVVVV")}},
    {"ligatures", {QStringLiteral("ffi ffl fi fl"), QStringLiteral("xxx xxx xx xx"), QStringLiteral("ff ff ff ff ff")}},
    {"accents", {QStringLiteral("ľščťžýáíé"), QStringLiteral("lsctzyaie"), QStringLiteral("ĽŠČŤŽÝÁÍÉ")}},
    {"long dates", {QStringLiteral("12:00:00  streda 25. septembra 2024"), QStringLiteral("12:00:00  pondelok 22. januára 2024"),
                    QStringLiteral("12:00:00  nedeľa 22. decembra 2024"), QStringLiteral("nenastáva")}},
    {"one text", {QStringLiteral("Záznam číslo: 999/999")}},
};

class WidthForTextsTest : public testing::TestWithParam<TextsCase> {};

// The room given is the room the widest of the texts asks for, each measured
// on its own, and the label keeps what it shows.
TEST_P(WidthForTextsTest, IsTheWidthTheWidestTextAsksFor)
{
    QLabel label(QStringLiteral("shown"));
    // The frame adds to the size hint, so the label and each comparison label need the same shape;
    // otherwise the widths would differ by the frame alone.
    label.setFrameShape(QFrame::StyledPanel);
    int widest = 0;
    for (const QString &text : GetParam().texts) {
        QLabel alone(text);
        alone.setFrameShape(QFrame::StyledPanel);
        widest = std::max(widest, alone.sizeHint().width());
    }
    EXPECT_EQ(WidthForTexts(&label, GetParam().texts), widest);
    EXPECT_EQ(label.text(), QStringLiteral("shown"));
}

INSTANTIATE_TEST_SUITE_P(Texts, WidthForTextsTest, testing::ValuesIn(textsCases));

TEST(WidthForTitles, MakesRoomForATitleWiderThanTheContents)
{
    QGroupBox group(QStringLiteral(" shown "));
    // Constructed with the group as parent, the layout is installed on it and the added label
    // becomes the group's child, so the group frees both.
    auto *contents = new QVBoxLayout(&group);
    contents->addWidget(new QLabel(QStringLiteral("x")));
    const QStringList titles = {QStringLiteral(" Results in UTC "), QStringLiteral(" Results in local time, a long one "),
                                QStringLiteral(" CET ")};
    const int width = WidthForTitles(&group, titles);
    for (const QString &title : titles) {
        QGroupBox alone(title);
        auto *layout = new QVBoxLayout(&alone);
        layout->addWidget(new QLabel(QStringLiteral("x")));
        // A lower bound only, since the width must also cover the contents and may exceed what a
        // short title needs.
        EXPECT_GE(width, alone.minimumSizeHint().width()) << title.toStdString();
    }
    // Proves that the title, not the contents, sets the width: if the contents needed 20 pixels,
    // the result would have to be above 120.
    EXPECT_GT(width, contents->minimumSize().width() + 100) << "the long title needs more than the contents";
    EXPECT_EQ(group.title(), QStringLiteral(" shown "));
}

} // namespace
