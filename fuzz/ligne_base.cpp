// The word base file as read at start: any bytes as lines, then field lookups, word
// lookups and the three word selections on what was loaded.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/liste_triee.h"
#include "app/script.h"
#include "app/texte.h"
#include "lexicon/base_mots.h"
#include "lexicon/selection.h"

using namespace voliane;

namespace {

void verifie(bool condition) {
    if (!condition)
        __builtin_trap();
}

// Sorted, each entry "NN " + a word, no two equal ignoring case.
void verifieListe(const ListeTriee& l) {
    for (int i = 0; i < l.Taille(); ++i) {
        const std::string& e = l[i];
        verifie(e.size() > 3 && e[2] == ' ' && e[0] >= '0' && e[0] <= '9' && e[1] >= '0' &&
                e[1] <= '9');
        if (i > 0) {
            verifie(CompareTexte(l[i - 1], e) <= 0);
            verifie(!EgalSansCasse(l[i - 1], e));
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view texte(reinterpret_cast<const char*>(data), size);
    ListeTriee base;
    ChargeBaseTexte(base, texte);
    static const char* const cles[] = {"[MOT]", "[SGO]",  "[SGP]",  "[SSO]", "[SSP]",
                                       "[FIM]", "[DIFF]", "[RANG]", "[NOEC]"};
    for (const std::string& e : base) {
        verifie(e.find_first_of("\r\n") == std::string::npos);
        // Only records that keep the rules reach the list.
        verifie(DefautLigneMot("[MOT]" + e).empty());
        // The quick field reader agrees with the tagged-text reader on the restored record.
        const std::string balise = "[MOT]" + Remplace(e, "\t", CRLF);
        for (const char* cle : cles)
            verifie(LitChamp(e, cle) == LitCle(cle, balise));
        const std::string mot = LitChamp(e, "[MOT]");
        if (CommencePar(e, mot + "\t"))
            verifie(IndexMot(base, mot) >= 0);
    }
    const std::string debut(texte.substr(0, 8));
    auto morceau = [&](size_t p, size_t n) {
        return std::string_view(debut).substr(std::min(p, debut.size()), n);
    };
    ListeTriee l;
    ChoisitMotsPhoneme(l, morceau(0, 1), debut, morceau(1, 3), false, base);
    verifieListe(l);
    ChoisitMotsPhoneme(l, morceau(0, 1), debut, "111", true, base);
    ChoisitMotsGraphie(l, morceau(0, 4), base);
    verifieListe(l);
    ChoisitMotsChaine(l, morceau(2, 5), base);
    verifieListe(l);
    RetireExclus(l, debut);
    verifieListe(l);
    return 0;
}
