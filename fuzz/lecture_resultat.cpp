// Pupil files as the reports read them in place: any bytes as lines, each read without
// copying and compared field by field with the tagged-text reading of the same line; the
// line walker cuts the same lines and reads them the same way.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "reports/lecture.h"

using namespace voliane;

namespace {

bool memes(const VueResultat& v, const Resultat& r) {
    return v.date == r.date && v.lecon == r.lecon && v.exercice == r.exercice &&
           v.niveau == r.niveau && v.items == r.items && v.justes == r.justes &&
           v.fausses == r.fausses && v.secondes == r.secondes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view texte(reinterpret_cast<const char*>(data), size);
    LecteurResultat lecteur;
    std::vector<std::string_view> lignes;
    PourChaqueLigne(texte, [&](std::string_view ligne) {
        lignes.push_back(ligne);
        const VueResultat v = lecteur.Lit(ligne);
        if (!memes(v, LitResultat(ligne)))
            __builtin_trap();
        const long s = ScoreBilan(v);
        if (s < 0 || s > 100 || s != lecteur.Score(v) ||
            (EstDateValide(v.date) && v.date.size() != 8))
            __builtin_trap();
    });
    size_t pos = 0, i = 0;
    std::string_view ligne;
    VueResultat v;
    while (pos < texte.size()) {
        const LecteurResultat::Sorte sorte = lecteur.LigneSuivante(texte, pos, ligne, v);
        if (i >= lignes.size() || ligne.data() != lignes[i].data() || ligne != lignes[i])
            __builtin_trap();
        ++i;
        if (sorte == LecteurResultat::Sorte::Autre) {
            if (EstLigneResultat(ligne))
                __builtin_trap();
            continue;
        }
        if (!EstLigneResultat(ligne) || !memes(v, LitResultat(ligne)))
            __builtin_trap();
        // A written line has 16 readable bytes past its end (the sanitizer checks the read).
        if (sorte == LecteurResultat::Sorte::Ecrite) {
            const volatile char dernier = ligne.data()[ligne.size() + 15];
            (void)dernier;
            if (ligne.size() >= 64)
                __builtin_trap();
        }
    }
    if (i != lignes.size())
        __builtin_trap();
    return 0;
}
