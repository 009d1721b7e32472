/*
 * Checks FramePosition, which turns a saved top-left corner into the one to use, given the frame's
 * size, the screens and the primary screen. A place where the frame lies wholly on the screens is
 * kept, even across two of them; any other is moved until the frame fits on one.
 */
#include "app/WindowPlace.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct PlaceCase {
    const char *what;
    QPoint saved;
    QPoint placed;
};

std::ostream &operator<<(std::ostream &out, const PlaceCase &c)
{
    return out << c.what;
}

// Two screens side by side, the primary on the left with a panel of 30 pixels
// at its top; the frame is 700 x 500.
const QRect primary(0, 30, 1024, 738);
const QRect second(1024, 0, 1280, 1024);
const QSize frame(700, 500);

class FramePositionTest : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(FramePositionTest, KeepsAPlaceWhereTheFrameLiesWholeOnTheScreens)
{
    EXPECT_EQ(FramePosition(GetParam().saved, frame, {primary, second}, primary), GetParam().placed);
}

// The limits are a screen's far edge less the frame: 1024 - 700 = 324 and 30 + 738 - 500 = 268 on
// the primary, 2304 - 700 = 1604 and 1024 - 500 = 524 on the second. At {900, 300} the frame has
// 576 columns over the second screen and 124 over the primary, and goes to the second. A frame
// that touches no screen goes to the primary. In the last three cases adding the frame's size in
// int could overflow.
const PlaceCase PlaceCases[] = {
    {"the default", {50, 50}, {50, 50}},
    {"on the second screen", {1500, 500}, {1500, 500}},
    {"on the second screen's last row", {1604, 524}, {1604, 524}},
    {"across both screens", {900, 100}, {900, 100}},
    {"one row off the second screen's bottom", {1500, 525}, {1500, 524}},
    {"off the second screen's right edge", {2000, 200}, {1604, 200}},
    {"mostly off the left edge", {-600, 100}, {0, 100}},
    {"bottom half off the screen", {100, 700}, {100, 268}},
    {"across both screens, its foot below the primary", {900, 300}, {1024, 300}},
    {"under the panel", {100, 10}, {100, 30}},
    {"above every screen", {100, -30}, {100, 30}},
    {"far below", {-300, 7000}, {0, 268}},
    {"far right", {9000, 100}, {324, 100}},
    {"left of everything", {-690, 300}, {0, 268}},
    {"below the primary, beside the second", {100, 1000}, {100, 268}},
    {"as far right as a number goes", {2147483647, 100}, {324, 100}},
    {"as far up as a number goes", {100, -2147483647 - 1}, {100, 30}},
    {"as far left and down as numbers go", {-2147483647 - 1, 2147483647}, {0, 268}},
};
INSTANTIATE_TEST_SUITE_P(Places, FramePositionTest, ::testing::ValuesIn(PlaceCases));

TEST(FramePosition, FrameLargerThanThePrimaryScreenGoesToItsCorner)
{
    // The right-hand limit would be 1024 - 2000 = -976, left of the screen itself, so the top-left
    // corner has to win over the far edges.
    EXPECT_EQ(FramePosition({-5000, -5000}, QSize(2000, 2000), {primary}, primary), primary.topLeft());
}

} // namespace
