#include "reports/lecture.h"

#include <algorithm>

#include "app/texte.h"

namespace voliane {

bool EstDateValide(std::string_view d) {
    if (d.size() != 8 || d.find_first_not_of("0123456789") != std::string_view::npos)
        return false;
    const int annee = (d[0] - '0') * 1000 + (d[1] - '0') * 100 + (d[2] - '0') * 10 + (d[3] - '0');
    const int mois = (d[4] - '0') * 10 + (d[5] - '0');
    const int jour = (d[6] - '0') * 10 + (d[7] - '0');
    return annee >= 1 && mois >= 1 && mois <= 12 && jour >= 1 && jour <= JoursDansMois(mois, annee);
}

long ScoreBilan(const Resultat& r) {
    return std::clamp(ScoreExercice(r), 0L, 100L);
}

long ScoreHistogramme(const Resultat& r) {
    if (ValeurNombre(r.items) <= 0)
        return -1;
    return std::clamp(ScoreExercice(r), 8L, 100L);
}

} // namespace voliane
