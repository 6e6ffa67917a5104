/*
 * Supplies random numbers in blocks: a draw that finds the outputs used up renews the state and
 * tempers a new batch. Seeding discards unread outputs. Callers of Alea share one generator and
 * advance the same sequence.
 */
#include "app/hasard.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace voliane {

void Mt64::seed(result_type graine) {
    etat_[0] = graine;
    for (int i = 1; i < kTaille; ++i)
        etat_[i] = 6364136223846793005u * (etat_[i - 1] ^ (etat_[i - 1] >> 62)) +
                   static_cast<std::uint64_t>(i);
    suivant_ = kTaille;
}

void Mt64::Renouvelle() {
    constexpr int m = 156;
    const auto melange = [](std::uint64_t a, std::uint64_t b, std::uint64_t c) {
        const std::uint64_t y = (a & 0xFFFFFFFF80000000u) | (b & 0x7FFFFFFFu);
        return c ^ (y >> 1) ^ ((0 - (y & 1)) & 0xB5026F5AA96619E9u);
    };
    for (int i = 0; i < kTaille - m; ++i)
        etat_[i] = melange(etat_[i], etat_[i + 1], etat_[i + m]);
    // The index wraps: i = 156 reads etat_[0], already renewed by the first loop, so the loops
    // must keep this order.
    for (int i = kTaille - m; i < kTaille - 1; ++i)
        etat_[i] = melange(etat_[i], etat_[i + 1], etat_[i + m - kTaille]);
    etat_[kTaille - 1] = melange(etat_[kTaille - 1], etat_[0], etat_[m - 1]);
    for (int i = 0; i < kTaille; ++i) {
        std::uint64_t z = etat_[i];
        z ^= (z >> 29) & 0x5555555555555555u;
        z ^= (z << 17) & 0x71D67FFFEDA60000u;
        z ^= (z << 37) & 0xFFF7EEE000000000u;
        z ^= z >> 43;
        sorties_[i] = z;
    }
    suivant_ = 0;
}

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
    // The current sequence runs on until the next ReInitialise, which then seeds from the clock.
    fixe_ = false;
}

double Hasard::Suivant() {
    // The factor keeps a draw that rounds up to 1.0 below 1.
    return std::generate_canonical<double, 53>(moteur_) * (1.0 - 1e-16);
}

int Hasard::Tirage(int n) {
    if (n <= 1)
        return 0;
    // With n = 3, r × 2 gives 0 up to 0.5, 1 below 1.5, then 2: each end comes half as often as
    // the middle.
    return static_cast<int>(ArrondiPair(Suivant() * (n - 1)));
}

Hasard& Alea() {
    static Hasard h;
    return h;
}

} // namespace voliane
