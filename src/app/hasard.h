#pragma once
// The program's one random source and its rounding rules.

#include <cstdint>
#include <random>

namespace voliane {

// The 64-bit Mersenne twister: the very numbers of std::mt19937_64 for the same seed, its
// state renewed and tempered a block at a time, in loops that the compiler vectorises, so
// that a draw is one read.
class Mt64 {
  public:
    using result_type = std::uint64_t;
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return ~result_type{0}; }
    explicit Mt64(result_type graine = 5489u) { seed(graine); }
    void seed(result_type graine);
    result_type operator()() {
        if (suivant_ == kTaille)
            Renouvelle();
        return sorties_[suivant_++];
    }

  private:
    static constexpr int kTaille = 312;
    void Renouvelle();
    std::uint64_t etat_[kTaille];
    std::uint64_t sorties_[kTaille];
    int suivant_ = kTaille;
};

// Nearest integer, halves to the even neighbour (2.5 → 2, 3.5 → 4).
long ArrondiPair(double x);

class Hasard {
  public:
    // Re-seeds from the clock, as a series or an item starts; a fixed seed (tests) makes
    // every re-seed restart the same sequence.
    void ReInitialise();
    void FixeGraine(std::uint64_t graine);
    void LibereGraine();
    // Uniform in [0, 1).
    double Suivant();
    // Position of an entry drawn from a list of n: r × (n − 1) rounded, halves to even.
    int Tirage(int n);
    // A position among n with every one equally likely: floor(r × n). Inline: the syllable
    // compiler draws it hundreds of thousands of times.
    int Uniforme(int n) {
        if (n <= 1)
            return 0;
        // The top 53 bits as a fraction in [0, 1): one draw, no logarithm as in Suivant.
        const double r = static_cast<double>(moteur_() >> 11) * 0x1.0p-53;
        const int i = static_cast<int>(r * n);
        return i < n ? i : n - 1;
    }

  private:
    Mt64 moteur_{std::random_device{}()};
    bool fixe_ = false;
    std::uint64_t graine_ = 0;
};

Hasard& Alea();

} // namespace voliane
