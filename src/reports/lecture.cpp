#include "reports/lecture.h"

#include <algorithm>
#include <cstring>

#include "app/texte.h"

namespace voliane {

bool EstDateValide(std::string_view d) {
    if (d.size() != 8)
        return false;
    for (char c : d)
        if (c < '0' || c > '9')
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

long ScoreBilan(const VueResultat& r) {
    return std::clamp(ScoreExercice(r.items, r.justes, r.fausses), 0L, 100L);
}

VueResultat LecteurResultat::Lit(std::string_view ligne) {
    // Where every "[" opens a field, the first occurrence of a key is its field's start and
    // the fields can be read in place; any other line goes the tagged-text way.
    const char* const debut = ligne.data();
    const char* const fin = debut + ligne.size();
    for (const char* q = debut; q < fin;) {
        q = static_cast<const char*>(std::memchr(q, '[', static_cast<size_t>(fin - q)));
        if (!q)
            break;
        if (q != debut && q[-1] != '|') {
            secours_ = LitResultat(ligne);
            return {secours_.date,  secours_.lecon,  secours_.exercice, secours_.niveau,
                    secours_.items, secours_.justes, secours_.fausses,  secours_.secondes};
        }
        ++q;
    }
    VueResultat v;
    std::string_view* const champs[] = {&v.date,  &v.lecon,  &v.exercice, &v.niveau,
                                        &v.items, &v.justes, &v.fausses,  &v.secondes};
    unsigned lus = 0; // one bit per field already found
    for (const char* p = debut; p < fin;) {
        const char* barre =
            static_cast<const char*>(std::memchr(p, '|', static_cast<size_t>(fin - p)));
        if (!barre)
            barre = fin;
        const size_t n = static_cast<size_t>(barre - p);
        int champ = -1;
        size_t cle = 0;
        if (n >= 3 && p[0] == '[' && p[2] == ']') {
            cle = 3;
            const char* const courtes = "NMJF";
            if (const char* c = std::strchr(courtes, p[1]); c && *c)
                champ = 3 + static_cast<int>(c - courtes);
        } else if (n >= 4 && p[0] == '[' && p[3] == ']') {
            cle = 4;
            const std::string_view k(p + 1, 2);
            champ = k == "DT" ? 0 : k == "ID" ? 1 : k == "EX" ? 2 : k == "TP" ? 7 : -1;
        }
        // The first occurrence wins, as the tagged-text lookup reads it.
        if (champ >= 0 && !(lus & (1u << champ))) {
            lus |= 1u << champ;
            *champs[champ] = VueSansEspaces(std::string_view(p + cle, n - cle));
        }
        p = barre + 1;
    }
    return v;
}

} // namespace voliane
