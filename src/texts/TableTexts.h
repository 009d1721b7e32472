#pragma once

#include "texts/Texts.h"

#include <span>

// The texts of the results table window and of its message boxes.

// Menu captions of the table window, in the order they are applied.
std::span<const TNamedText> TableCaptionTexts();

namespace TableTexts {
extern const TTriText TextNotSaved; // status text after a change
extern const TTriText TextSaved;    // status text after a save
extern const TTriText PagesPrinted; // %1 = number of pages
} // namespace TableTexts

namespace Boxes {
extern const TBoxText SaveChanges;
extern const TBoxText PrinterError;
extern const TBoxText UnsavableCharacters; // %1 = the characters
} // namespace Boxes
