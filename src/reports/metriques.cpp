/*
 * Turns the text of a font metric file into a table of 256 character widths. LitMetriquesAfm walks
 * the lines with two flags, one for being inside the metrics section and one for having finished,
 * and deuxiemeMot pulls the number out of a field. A line whose fields cannot be read is skipped,
 * so its character keeps width 0.
 */
#include "reports/metriques.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

#include "app/texte.h"
#include "reports/lecture.h"

namespace voliane {

namespace {

// The second word of a field such as " WX 556 ", as a whole number; false when absent.
bool deuxiemeMot(std::string_view champ, long& valeur) {
    size_t i = 0;
    auto saute = [&] {
        while (i < champ.size() && (champ[i] == ' ' || champ[i] == '\t'))
            ++i;
    };
    saute();
    while (i < champ.size() && champ[i] != ' ' && champ[i] != '\t')
        ++i;
    saute();
    if (i >= champ.size())
        return false;
    const char* debut = champ.data() + i;
    // from_chars stops at the first character that does not belong to a whole number, so " WX 556
    // " gives 556 despite the trailing space.
    const auto r = std::from_chars(debut, champ.data() + champ.size(), valeur);
    return r.ec == std::errc{} && r.ptr != debut;
}

} // namespace

LargeursPolice LitMetriquesAfm(std::string_view texte) {
    LargeursPolice largeurs{};
    bool dedans = false;
    bool fini = false;
    PourChaqueLigne(texte, [&](std::string_view ligne) {
        if (fini)
            return;
        if (!dedans) {
            dedans = Contient(ligne, "StartCharMetrics");
            return;
        }
        if (Contient(ligne, "EndCharMetrics")) {
            fini = true;
            return;
        }
        const size_t p1 = ligne.find(';');
        if (p1 == std::string_view::npos)
            return;
        const size_t p2 = ligne.find(';', p1 + 1);
        long code = 0;
        long largeur = 0;
        if (!deuxiemeMot(ligne.substr(0, p1), code))
            return;
        // The characters with a code come first; the first without one ends them.
        if (code < 0) {
            fini = true;
            return;
        }
        // Without a second ";" the width field runs to the end of the line: substr takes npos as
        // "all the rest".
        if (!deuxiemeMot(ligne.substr(p1 + 1, p2 == std::string_view::npos ? p2 : p2 - p1 - 1),
                         largeur))
            return;
        if (code >= 1 && code <= 255)
            largeurs[static_cast<size_t>(code)] =
                static_cast<int>(std::clamp(largeur, 0L, 100000L));
    });
    return largeurs;
}

} // namespace voliane
