#pragma once

#include <QStringView>

#include <optional>

// A decimal integer: an optional sign, then ASCII digits only (no blanks, no
// separators), within the range of int. Nothing for any other text.
std::optional<int> ParseInteger(QStringView text);

// A text of the same grammar, with any number of digits, brought to the
// nearest of min and max when it lies outside them. Nothing for a text that
// is no integer at all.
std::optional<int> ParseClampedInteger(QStringView text, int min, int max);
