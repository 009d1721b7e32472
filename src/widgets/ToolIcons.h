#pragma once

#include <QIcon>

// The tool-bar pictures, drawn as vector shapes so that they are sharp at
// any size: 0 sheet with a pen, 1 table with a header row, 2 green plus,
// 3 red minus, 4 painted Easter egg, 5 crescent Moon, 6 globe, 7 outline of
// Slovakia, 8 yellow table, 9 calendar leaf "1-31" above a yellow table,
// 10 Sun chart: the year's daylight between sunrise and sunset in the night.
// A null icon for any other index.
QIcon ToolIcon(int index);

constexpr int ToolIconCount = 11;
