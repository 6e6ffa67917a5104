#include "app/hasard.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace voliane {

long ArrondiPair(double x) {
    return static_cast<long>(std::nearbyint(x));
}

void Hasard::ReInitialise() {
    if (fixe_) {
        moteur_.seed(graine_);
        return;
    }
    const auto t = std::chrono::steady_clock::now().time_since_epoch().count();
    moteur_.seed(static_cast<std::uint64_t>(t) ^ std::random_device{}());
}

void Hasard::FixeGraine(std::uint64_t graine) {
    fixe_ = true;
    graine_ = graine;
    moteur_.seed(graine);
}

void Hasard::LibereGraine() {
    fixe_ = false;
}

double Hasard::Suivant() {
    return std::generate_canonical<double, 53>(moteur_) * (1.0 - 1e-16);
}

int Hasard::Tirage(int n) {
    if (n <= 1)
        return 0;
    return static_cast<int>(ArrondiPair(Suivant() * (n - 1)));
}

Hasard& Alea() {
    static Hasard h;
    return h;
}

} // namespace voliane
