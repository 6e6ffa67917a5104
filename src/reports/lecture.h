#pragma once
// How the reports read the results log: which lines they can use and how they score them.

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "pupils/resultats.h"

namespace voliane {

// "yyyymmdd" made of a real date. A line whose date is not one is left out of every
// report: compared as text, "abc" would pass any start date.
inline bool EstDateValide(std::string_view d) {
    if (d.size() != 8)
        return false;
    // Eight digits at once: each byte 0x30 … 0x39.
    std::uint64_t x;
    std::memcpy(&x, d.data(), 8);
    constexpr std::uint64_t hauts = 0xF0F0F0F0F0F0F0F0ull, trente = 0x3030303030303030ull;
    if ((x & hauts) != trente || ((x + 0x0606060606060606ull) & hauts) != trente)
        return false;
    const int mois = (d[4] - '0') * 10 + (d[5] - '0');
    const int jour = (d[6] - '0') * 10 + (d[7] - '0');
    // Year 0 is none (digits all "0" when or-ed give "0"); every month has its first 28
    // days.
    if ((d[0] | d[1] | d[2] | d[3]) == '0' || mois < 1 || mois > 12 || jour < 1)
        return false;
    const int annee = (d[0] - '0') * 1000 + (d[1] - '0') * 100 + (d[2] - '0') * 10 + (d[3] - '0');
    return jour <= 28 || jour <= JoursDansMois(mois, annee);
}

// date < debut as text, two dates of 8 characters compared at once as numbers.
class AvantDate {
  public:
    explicit AvantDate(std::string_view debut)
        : debut_(debut), huit_(debut.size() == 8), nombre_(huit_ ? nombre(debut.data()) : 0) {}
    bool operator()(std::string_view date) const {
        if (huit_ && date.size() == 8)
            return nombre(date.data()) < nombre_;
        return date < debut_;
    }

  private:
    // The bytes in text order, the first the highest.
    static std::uint64_t nombre(const char* p) {
        std::uint64_t v;
        std::memcpy(&v, p, 8);
        if constexpr (std::endian::native == std::endian::little)
            v = __builtin_bswap64(v);
        return v;
    }
    std::string_view debut_;
    bool huit_;
    std::uint64_t nombre_;
};

// The group report and the spreadsheet files: clamped to 0 … 100, 100 when [M] <= 0.
long ScoreBilan(const Resultat& r);
// The pupil histogram: clamped to 8 … 100; -1 for a line it leaves out ([M] <= 0).
long ScoreHistogramme(const Resultat& r);

// A result line read as LitResultat reads it, without copying its fields: the views point
// into the line, or into the reader for the rare line where a bracket stands inside a field.
struct VueResultat {
    std::string_view date, lecon, exercice, niveau, items, justes, fausses, secondes;
};
long ScoreBilan(const VueResultat& r);

// The reading of a line as LigneResultat writes it, inline in the readers' loops.
namespace interne {

inline std::uint32_t quatreOctets(const char* p) {
    std::uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

// A key's bytes as quatreOctets reads them, the fourth 0 for a key of three.
constexpr std::uint32_t cle(std::string_view k) {
    std::uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i) {
        const std::uint32_t c = i < k.size() ? static_cast<unsigned char>(k[i]) : 0;
        v |= std::endian::native == std::endian::little ? c << (8 * i) : c << (8 * (3 - i));
    }
    return v;
}
constexpr std::uint32_t masque3 = cle("\xFF\xFF\xFF");

// The fields of a line as LigneResultat writes it: the eight keys in VueResultat's order.
constexpr std::uint32_t cles[8] = {cle("[DT]"), cle("[ID]"), cle("[EX]"), cle("[N]"),
                                   cle("[M]"),  cle("[J]"),  cle("[F]"),  cle("[TP]")};
constexpr std::string_view VueResultat::*membres[8] = {
    &VueResultat::date,  &VueResultat::lecon,  &VueResultat::exercice, &VueResultat::niveau,
    &VueResultat::items, &VueResultat::justes, &VueResultat::fausses,  &VueResultat::secondes};

// Field K of such a line: its key where the field starts, the value up to the next "|" (the
// line's end for the last one), without a space at either end.
template <int K, bool Fenetre>
inline bool champEcrit(const char* p, size_t n, std::uint64_t& barres, size_t& debut,
                       VueResultat& v) {
    size_t fin = n;
    if constexpr (K < 7) {
        if (barres == 0)
            return false;
        fin = static_cast<size_t>(std::countr_zero(barres));
        barres &= barres - 1;
    } else if (barres != 0) {
        return false;
    }
    constexpr bool trois = K >= 3 && K <= 6;
    // In the window, a field shorter than its key fails the comparison on the "|" or the
    // line end that follows it.
    if ((!Fenetre && debut + 4 > n) ||
        (quatreOctets(p + debut) & (trois ? masque3 : ~0u)) != cles[K])
        return false;
    const size_t valeur = debut + (trois ? 3 : 4);
    if (!Fenetre && fin > valeur && (p[valeur] == ' ' || p[fin - 1] == ' '))
        return false;
    v.*membres[K] = std::string_view(p + valeur, fin - valeur);
    debut = fin + 1;
    return true;
}

// The line as LigneResultat writes it, up to 64 bytes: the eight keys in their order, each
// field opened by its key, no other "[" and no space at a value's ends. Then every field is
// where the general reading would find it; false for any other line. Fenetre: the caller
// counts every space as a "[" (a line with one fails), and has 4 bytes readable past every
// field's start.
template <bool Fenetre>
inline bool ecrite(const char* p, size_t n, std::uint64_t barres, std::uint64_t crochets,
                   VueResultat& v) {
    if (crochets != ((barres << 1) | 1))
        return false;
    size_t debut = 0;
    return champEcrit<0, Fenetre>(p, n, barres, debut, v) &&
           champEcrit<1, Fenetre>(p, n, barres, debut, v) &&
           champEcrit<2, Fenetre>(p, n, barres, debut, v) &&
           champEcrit<3, Fenetre>(p, n, barres, debut, v) &&
           champEcrit<4, Fenetre>(p, n, barres, debut, v) &&
           champEcrit<5, Fenetre>(p, n, barres, debut, v) &&
           champEcrit<6, Fenetre>(p, n, barres, debut, v) &&
           champEcrit<7, Fenetre>(p, n, barres, debut, v);
}

#if defined(__SSE2__)
// The "|", "[", spaces and line feeds of the 64 bytes at p, one bit a byte.
struct Reperes64 {
    // A space counts as a "[" that opens no field: a line with one is not as written.
    std::uint64_t barres = 0, crochetsOuEspaces = 0, sauts = 0;
};

inline Reperes64 reperes64(const char* p) {
    Reperes64 r;
    const __m128i barre = _mm_set1_epi8('|'), crochet = _mm_set1_epi8('['),
                  espace = _mm_set1_epi8(' '), saut = _mm_set1_epi8('\n');
    for (int i = 0; i < 64; i += 16) {
        const __m128i octets = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        const auto bits = [&](__m128i egaux) {
            return static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(egaux))) << i;
        };
        r.barres |= bits(_mm_cmpeq_epi8(octets, barre));
        r.crochetsOuEspaces |=
            bits(_mm_or_si128(_mm_cmpeq_epi8(octets, crochet), _mm_cmpeq_epi8(octets, espace)));
        r.sauts |= bits(_mm_cmpeq_epi8(octets, saut));
    }
    return r;
}
#endif

} // namespace interne

class LecteurResultat {
  public:
    LecteurResultat();
    VueResultat Lit(std::string_view ligne);
    // The line of texte at pos, as PourChaqueLigne cuts it, pos moved past it, and what it
    // is: a result line has vue read as Lit reads it. Ecrite: a result line as LigneResultat
    // writes it (its eight keys in order, no space around a value, no other "["), of under
    // 64 bytes, with 16 bytes readable past its end, so that its values can be copied 16
    // bytes at a time. A line's end is found and its fields read from one look at its bytes.
    enum class Sorte { Autre, Resultat, Ecrite };
    Sorte LigneSuivante(std::string_view texte, size_t& pos, std::string_view& ligne,
                        VueResultat& vue) {
#if defined(__SSE2__)
        // A line of up to 63 bytes with 16 more readable after its first 64: found and read
        // from the same look at its bytes.
        const char* const p = texte.data() + pos;
        if (texte.size() - pos >= 80) {
            const interne::Reperes64 r = interne::reperes64(p);
            if (r.sauts != 0) {
                size_t n = static_cast<size_t>(std::countr_zero(r.sauts));
                pos += n + 1;
                if (n > 0 && p[n - 1] == '\r')
                    --n;
                ligne = std::string_view(p, n);
                if (!EstLigneResultat(ligne))
                    return Sorte::Autre;
                const std::uint64_t masque = (std::uint64_t{1} << n) - 1;
                if (interne::ecrite<true>(p, n, r.barres & masque, r.crochetsOuEspaces & masque,
                                          vue))
                    return Sorte::Ecrite;
                vue = LitAutre(ligne);
                return Sorte::Resultat;
            }
        }
#endif
        return ligneGenerale(texte, pos, ligne, vue);
    }

    // ScoreBilan(vue); the usual counts, of one or two digits, found in a table: a line
    // would wait on the score's division longer than it takes to read.
    long Score(const VueResultat& vue) const {
        unsigned m, j, f;
        if (petitCompte(vue.items, m) && petitCompte(vue.justes, j) &&
            petitCompte(vue.fausses, f) && m < ItemsTable && j < JustesTable && f < FaussesTable)
            return scores_[(m * JustesTable + j) * FaussesTable + f];
        return ScoreBilan(vue);
    }

  private:
    static constexpr unsigned ItemsTable = 32, JustesTable = 32, FaussesTable = 4;
    static const std::int8_t* tableScores();
    // A count of one or two digits; no branch on which, as they alternate from line to line.
    static bool petitCompte(std::string_view v, unsigned& n) {
        if (v.size() - 1 > 1)
            return false;
        const unsigned a = static_cast<unsigned char>(v.front()) - unsigned{'0'};
        const unsigned b = static_cast<unsigned char>(v.back()) - unsigned{'0'};
        n = a + static_cast<unsigned>(v.size() - 1) * (a * 9 + b); // a, or 10 a + b
        return (a | b) < 10;
    }
    Sorte ligneGenerale(std::string_view texte, size_t& pos, std::string_view& ligne,
                        VueResultat& vue);
    VueResultat LitAutre(std::string_view ligne);
    Resultat secours_;
    const std::int8_t* scores_;
};

// Each line of a file's text, its CR LF taken off (empty lines included).
template <class F> void PourChaqueLigne(std::string_view texte, F&& f) {
    size_t pos = 0;
    while (pos < texte.size()) {
        size_t fin = texte.find('\n', pos);
        if (fin == std::string_view::npos)
            fin = texte.size();
        std::string_view ligne = texte.substr(pos, fin - pos);
        pos = fin + 1;
        if (!ligne.empty() && ligne.back() == '\r')
            ligne.remove_suffix(1);
        f(ligne);
    }
}

// PourChaqueLigne with the result lines read: resultat(ligne, vue) for those, autre(ligne)
// for every other line.
template <class R, class A>
void PourChaqueLigneLue(std::string_view texte, LecteurResultat& lecteur, R&& resultat, A&& autre) {
    size_t pos = 0;
    std::string_view ligne;
    VueResultat vue;
    while (pos < texte.size()) {
        if (lecteur.LigneSuivante(texte, pos, ligne, vue) != LecteurResultat::Sorte::Autre)
            resultat(ligne, vue);
        else
            autre(ligne);
    }
}

} // namespace voliane
