#pragma once

#include <QStringView>

#include <optional>

// A decimal integer: an optional sign, then ASCII digits only (no blanks, no
// separators), within the range of int. Nothing for any other text.
std::optional<int> ParseInteger(QStringView text);
