#pragma once
// Text measures of the screens that lay out written words in Courier New (Liberation Mono
// on Linux, metric-compatible): every character has the same advance, so a syllable's or
// a grapheme's width follows from its number of characters, without a display.

#include <string_view>

namespace voliane {

// Width in twips of n characters at a size in points (a point is 20 twips).
int LargeurCourier(int caracteres, double points);
int LargeurCourier(std::string_view texte, double points);
// Height in twips of one line of text (a label fitted to its text).
int HauteurCourier(double points);

} // namespace voliane
