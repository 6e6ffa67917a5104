#pragma once
// How the reports read the results log: which lines they can use and how they score them.

#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "pupils/resultats.h"

namespace voliane {

// "yyyymmdd" made of a real date. A line whose date is not one is left out of every
// report: compared as text, "abc" would pass any start date.
bool EstDateValide(std::string_view aaaammjj);

// date < debut as text, two dates of 8 characters compared at once as numbers.
class AvantDate {
  public:
    explicit AvantDate(std::string_view debut) : debut_(debut) {
        if (debut.size() == 8)
            huit_ = nombre(debut.data());
    }
    bool operator()(std::string_view date) const {
        if (huit_ && date.size() == 8)
            return nombre(date.data()) < *huit_;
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
    std::optional<std::uint64_t> huit_;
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
                        VueResultat& vue);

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
