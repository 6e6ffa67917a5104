// Pupil files as the reports read them in place: any bytes as lines, each read without
// copying and compared field by field with the tagged-text reading of the same line.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "reports/lecture.h"

using namespace voliane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view texte(reinterpret_cast<const char*>(data), size);
    LecteurResultat lecteur;
    PourChaqueLigne(texte, [&](std::string_view ligne) {
        const VueResultat v = lecteur.Lit(ligne);
        const Resultat r = LitResultat(ligne);
        if (v.date != r.date || v.lecon != r.lecon || v.exercice != r.exercice ||
            v.niveau != r.niveau || v.items != r.items || v.justes != r.justes ||
            v.fausses != r.fausses || v.secondes != r.secondes)
            __builtin_trap();
        const long s = ScoreBilan(v);
        if (s < 0 || s > 100 || (EstDateValide(v.date) && v.date.size() != 8))
            __builtin_trap();
    });
    return 0;
}
