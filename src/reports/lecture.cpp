#include "reports/lecture.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "app/texte.h"

namespace voliane {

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

namespace {

// Where the "|" and the "[" of up to 64 bytes of a line are, one bit a byte.
struct Reperes {
    std::uint64_t barres = 0, crochets = 0;
};

Reperes reperes(const char* p, size_t n) {
    Reperes r;
    size_t i = 0;
#if defined(__SSE2__)
    const __m128i barre = _mm_set1_epi8('|'), crochet = _mm_set1_epi8('[');
    const auto ajoute = [&](const char* q, size_t decalage, unsigned perdus) {
        const __m128i octets = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q));
        const auto bits = [&](__m128i c) {
            return static_cast<std::uint64_t>(
                       static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(octets, c))) >>
                       perdus)
                   << decalage;
        };
        r.barres |= bits(barre);
        r.crochets |= bits(crochet);
    };
    for (; i + 16 <= n; i += 16)
        ajoute(p + i, i, 0);
    // The last bytes: the line's last 16, their first ones already counted.
    if (i < n && n >= 16) {
        ajoute(p + n - 16, i, static_cast<unsigned>(16 - (n - i)));
        i = n;
    }
#endif
    for (; i < n; ++i) {
        r.barres |= static_cast<std::uint64_t>(p[i] == '|') << i;
        r.crochets |= static_cast<std::uint64_t>(p[i] == '[') << i;
    }
    return r;
}

// The field a key names: [DT] [ID] [EX] [N] [M] [J] [F] [TP] in VueResultat's order, -1 for
// any other text; *longueur is the key's length.
int champDeCle(const char* p, size_t n, size_t* longueur) {
    if (n < 3 || p[0] != '[')
        return -1;
    if (p[2] == ']') {
        *longueur = 3;
        switch (p[1]) {
        case 'N':
            return 3;
        case 'M':
            return 4;
        case 'J':
            return 5;
        case 'F':
            return 6;
        default:
            return -1;
        }
    }
    if (n < 4 || p[3] != ']')
        return -1;
    *longueur = 4;
    const char a = p[1], b = p[2];
    if (a == 'D' && b == 'T')
        return 0;
    if (a == 'I' && b == 'D')
        return 1;
    if (a == 'E' && b == 'X')
        return 2;
    if (a == 'T' && b == 'P')
        return 7;
    return -1;
}

} // namespace

LecteurResultat::LecteurResultat() : scores_(tableScores()) {}

const std::int8_t* LecteurResultat::tableScores() {
    static const auto table = [] {
        std::vector<std::int8_t> t(ItemsTable * JustesTable * FaussesTable);
        for (unsigned m = 0; m < ItemsTable; ++m)
            for (unsigned j = 0; j < JustesTable; ++j)
                for (unsigned f = 0; f < FaussesTable; ++f) {
                    const std::string c[3] = {std::to_string(m), std::to_string(j),
                                              std::to_string(f)};
                    VueResultat v;
                    v.items = c[0];
                    v.justes = c[1];
                    v.fausses = c[2];
                    t[(m * JustesTable + j) * FaussesTable + f] =
                        static_cast<std::int8_t>(ScoreBilan(v));
                }
        return t;
    }();
    return table.data();
}

VueResultat LecteurResultat::Lit(std::string_view ligne) {
    if (ligne.size() <= 64) {
        VueResultat v;
        const Reperes r = reperes(ligne.data(), ligne.size());
        if (interne::ecrite<false>(ligne.data(), ligne.size(), r.barres, r.crochets, v))
            return v;
    }
    return LitAutre(ligne);
}

LecteurResultat::Sorte LecteurResultat::ligneGenerale(std::string_view texte, size_t& pos,
                                                      std::string_view& ligne, VueResultat& vue) {
    const char* const p = texte.data() + pos;
    size_t fin = texte.find('\n', pos);
    if (fin == std::string_view::npos)
        fin = texte.size();
    ligne = std::string_view(p, fin - pos);
    pos = fin + 1;
    if (!ligne.empty() && ligne.back() == '\r')
        ligne.remove_suffix(1);
    if (!EstLigneResultat(ligne))
        return Sorte::Autre;
    vue = Lit(ligne);
    return Sorte::Resultat;
}

VueResultat LecteurResultat::LitAutre(std::string_view ligne) {
    // The fields found, one bit each; left uninitialised until found (clearing the whole
    // result first costs more than the rest of a short line).
    struct Champ {
        const char* debut;
        size_t longueur;
    } champs[8];
    unsigned lus = 0;
    const char* const debut = ligne.data();
    const size_t n = ligne.size();
    // The field from p to the "|" at fin; the first occurrence of a key wins, as the
    // tagged-text lookup reads it, and the value loses its outer spaces.
    const auto champ = [&](const char* p, const char* fin) {
        size_t cle = 0;
        const int c = champDeCle(p, static_cast<size_t>(fin - p), &cle);
        if (c < 0 || (lus & (1u << c)))
            return;
        lus |= 1u << c;
        p += cle;
        while (p < fin && *p == ' ')
            ++p;
        while (fin > p && fin[-1] == ' ')
            --fin;
        champs[c] = {p, static_cast<size_t>(fin - p)};
    };
    const char* debutChamp = debut;
    std::uint64_t apresBarre = 1; // a "[" may open the line
    for (size_t bloc = 0; bloc < n; bloc += 64) {
        const Reperes r = reperes(debut + bloc, std::min<size_t>(64, n - bloc));
        // A "[" that does not open a field could start a key where the tagged-text lookup
        // would find it: such a line goes the tagged-text way.
        if (r.crochets & ~((r.barres << 1) | apresBarre)) {
            secours_ = LitResultat(ligne);
            return {secours_.date,  secours_.lecon,  secours_.exercice, secours_.niveau,
                    secours_.items, secours_.justes, secours_.fausses,  secours_.secondes};
        }
        apresBarre = r.barres >> 63;
        for (std::uint64_t b = r.barres; b != 0; b &= b - 1) {
            const char* const barre = debut + bloc + static_cast<size_t>(std::countr_zero(b));
            champ(debutChamp, barre);
            debutChamp = barre + 1;
        }
    }
    champ(debutChamp, debut + n);
    const auto vue = [&](int c) {
        return (lus & (1u << c)) ? std::string_view(champs[c].debut, champs[c].longueur)
                                 : std::string_view();
    };
    return {vue(0), vue(1), vue(2), vue(3), vue(4), vue(5), vue(6), vue(7)};
}

} // namespace voliane
