#pragma once
// How the reports read the results log: which lines they can use and how they score them.

#include <string>
#include <string_view>

#include "pupils/resultats.h"

namespace voliane {

// "yyyymmdd" made of a real date. A line whose date is not one is left out of every
// report: compared as text, "abc" would pass any start date.
bool EstDateValide(std::string_view aaaammjj);

// The group report and the spreadsheet files: clamped to 0 … 100, 100 when [M] <= 0.
long ScoreBilan(const Resultat& r);
// The pupil histogram: clamped to 8 … 100; -1 for a line it leaves out ([M] <= 0).
long ScoreHistogramme(const Resultat& r);

// A result line read as LitResultat reads it, without copying its fields: the views point
// into the line, or into the reader for the rare line where a bracket stands inside a field.
struct VueResultat {
    std::string_view date, lecon, exercice, niveau, items, justes, fausses, secondes;
};
class LecteurResultat {
  public:
    VueResultat Lit(std::string_view ligne);

  private:
    Resultat secours_;
};
long ScoreBilan(const VueResultat& r);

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

} // namespace voliane
