#include "exercises/mise_en_page.h"

#include <cmath>

namespace voliane {

namespace {
// Font units of Courier New and Liberation Mono: advance 1229 of 2048, ascent 1705,
// descent 615.
constexpr double kAvance = 1229.0 / 2048.0;
constexpr double kLigne = (1705.0 + 615.0) / 2048.0;
} // namespace

int LargeurCourier(int caracteres, double points) {
    return static_cast<int>(std::lround(caracteres * kAvance * points * 20.0));
}

int LargeurCourier(std::string_view texte, double points) {
    // Windows-1252 text: one byte per character.
    return LargeurCourier(static_cast<int>(texte.size()), points);
}

int HauteurCourier(double points) {
    return static_cast<int>(std::lround(kLigne * points * 20.0));
}

} // namespace voliane
