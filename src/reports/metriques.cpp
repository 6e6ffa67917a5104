#include "reports/metriques.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

#include "app/texte.h"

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
    const auto r = std::from_chars(debut, champ.data() + champ.size(), valeur);
    return r.ec == std::errc{} && r.ptr != debut;
}

} // namespace

LargeursPolice LitMetriquesAfm(std::string_view texte) {
    LargeursPolice largeurs{};
    bool dedans = false;
    size_t pos = 0;
    while (pos < texte.size()) {
        size_t fin = texte.find('\n', pos);
        if (fin == std::string_view::npos)
            fin = texte.size();
        std::string_view ligne = texte.substr(pos, fin - pos);
        pos = fin + 1;
        if (!ligne.empty() && ligne.back() == '\r')
            ligne.remove_suffix(1);
        if (!dedans) {
            dedans = Contient(ligne, "StartCharMetrics");
            continue;
        }
        if (Contient(ligne, "EndCharMetrics"))
            break;
        const size_t p1 = ligne.find(';');
        if (p1 == std::string_view::npos)
            continue;
        const size_t p2 = ligne.find(';', p1 + 1);
        long code = 0;
        long largeur = 0;
        if (!deuxiemeMot(ligne.substr(0, p1), code))
            continue;
        // The characters with a code come first; the first without one ends them.
        if (code < 0)
            break;
        if (!deuxiemeMot(ligne.substr(p1 + 1, p2 == std::string_view::npos ? p2 : p2 - p1 - 1),
                         largeur))
            continue;
        if (code >= 1 && code <= 255)
            largeurs[static_cast<size_t>(code)] =
                static_cast<int>(std::clamp(largeur, 0L, 100000L));
    }
    return largeurs;
}

} // namespace voliane
