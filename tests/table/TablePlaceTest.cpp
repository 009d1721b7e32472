#include "table/TablePlace.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// The main window's frame as openbox draws it at 96 dpi, and the table
// window's frame.
constexpr QSize ownerSize(702, 487);
constexpr QSize tableSize(539, 219);

const QRect smallScreen(0, 0, 1024, 768);
const QRect tallScreen(0, 0, 1280, 1024);
const QRect wideScreen(0, 0, 1920, 1080);
// A panel of 30 pixels along the top of the small screen.
const QRect underPanel(0, 30, 1024, 738);
// A second screen to the right of the small one.
const QRect rightScreen(1024, 0, 1280, 1024);

struct PlaceCase {
    const char *what;
    QPoint owner; // the owner's frame's corner
    QList<QRect> screens;
    QList<QPoint> tables; // frames of open table windows, by their corners
    QPoint placed;
};

std::ostream &operator<<(std::ostream &out, const PlaceCase &c)
{
    return out << c.what;
}

class TablePlaceTest : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(TablePlaceTest, PutsTheFrameWhereItFitsWhole)
{
    const PlaceCase &c = GetParam();
    QList<QRect> tables;
    for (const QPoint &corner : c.tables)
        tables.append(QRect(corner, tableSize));
    EXPECT_EQ(TableFramePosition(QRect(c.owner, ownerSize), tableSize, c.screens, tables), c.placed);
}

// Each place worked out by hand from the rule: below (the owner's bottom row
// plus one), right, left, above, on the screen holding most of the owner.
const PlaceCase PlaceCases[] = {
    {"below, the default place", {50, 50}, {smallScreen}, {}, {50, 537}},
    {"below, ending on the screen's last row", {50, 62}, {smallScreen}, {}, {50, 549}},
    {"one row too low for below, no side free: as low as it fits", {50, 63}, {smallScreen}, {}, {50, 549}},
    {"low on the screen: above", {50, 300}, {smallScreen}, {}, {50, 81}},
    {"low on a wide screen: right, as high as the owner", {300, 600}, {wideScreen}, {}, {1002, 600}},
    {"right, moved up to stay on the screen", {300, 900}, {wideScreen}, {}, {1002, 861}},
    {"no room below or right: left", {1200, 600}, {wideScreen}, {}, {661, 600}},
    {"below, moved right onto the screen", {-100, 50}, {smallScreen}, {}, {0, 537}},
    {"below, moved left onto the screen", {600, 50}, {smallScreen}, {}, {485, 537}},
    {"above stops at a panel: over the owner, low", {50, 200}, {underPanel}, {}, {50, 549}},
    {"the owner fills the screen", {0, 0}, {QRect(0, 0, 702, 487)}, {}, {0, 268}},
    {"larger than the screen: its corner", {0, 0}, {QRect(0, 0, 400, 200)}, {}, {0, 0}},
    {"on the second screen", {1300, 100}, {smallScreen, rightScreen}, {}, {1300, 587}},
    {"across two screens: below on the one with most of it", {700, 300}, {smallScreen, rightScreen}, {}, {1024, 787}},
    {"off every screen: the primary", {5000, 5000}, {smallScreen, rightScreen}, {}, {485, 549}},
    {"no screens known: below", {50, 50}, {}, {}, {50, 537}},
    {"a second window cascaded from the first", {50, 50}, {tallScreen}, {{50, 537}}, {74, 561}},
    {"a third cascaded from the second", {50, 50}, {tallScreen}, {{50, 537}, {74, 561}}, {98, 585}},
    {"nearly over the first is over it", {50, 50}, {tallScreen}, {{60, 520}}, {74, 561}},
    {"a first moved away leaves the place", {50, 50}, {tallScreen}, {{600, 100}}, {50, 537}},
    {"cascaded the other way at the screen's right edge", {800, 50}, {tallScreen}, {{741, 537}}, {717, 561}},
    {"no room for a cascade anywhere: up from the first", {50, 50}, {smallScreen}, {{50, 537}}, {74, 513}},
    {"cascaded up from the lowest place", {0, 0}, {QRect(0, 0, 702, 487)}, {{0, 268}}, {24, 244}},
};
INSTANTIATE_TEST_SUITE_P(Places, TablePlaceTest, ::testing::ValuesIn(PlaceCases));

} // namespace
