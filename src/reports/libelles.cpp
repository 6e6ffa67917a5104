/*
 * Finds the titles of methods, lessons and exercises through a separate cache for each kind,
 * rendering a title only when its key is not there yet.
 */
#include "reports/libelles.h"

#include "pedagogy/catalogue.h"
#include "pedagogy/methodes.h"

namespace voliane {

namespace {

template <class F>
const std::string& cherche(Libelles::Cache& cache, std::string_view cle, F rend) {
    auto it = cache.find(cle);
    // The key is copied into a string only on a miss.
    if (it == cache.end())
        it = cache.emplace(std::string(cle), rend(cle)).first;
    return it->second;
}

} // namespace

const std::string& Libelles::Methode(std::string_view identifiant) {
    // Identifiers with the same first four characters share one entry; a shorter one is used
    // whole.
    return cherche(methodes_, identifiant.substr(0, 4),
                   [](std::string_view c) { return RendTitreMethode(c); });
}

const std::string& Libelles::Lecon(std::string_view identifiant) {
    return cherche(lecons_, identifiant, [](std::string_view c) { return RendTitreLecon(c); });
}

const std::string& Libelles::Exercice(std::string_view lettre) {
    return cherche(exercices_, lettre, [](std::string_view c) { return RendLibelleExercice(c); });
}

} // namespace voliane
