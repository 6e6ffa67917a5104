#include "app/liste_triee.h"

#include <algorithm>
#include <cstdint>

#include "app/texte.h"

namespace voliane {

namespace {

// Order on the accent- and case-folded text alone: entries that match a search ignoring
// case all lie in one run of equal folded prefixes.
int compareBase(std::string_view a, std::string_view b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        unsigned char x = LettreDeBase(static_cast<unsigned char>(a[i]));
        unsigned char y = LettreDeBase(static_cast<unsigned char>(b[i]));
        if (x != y)
            return x < y ? -1 : 1;
    }
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

bool commenceParBase(std::string_view texte, std::string_view debut) {
    if (debut.size() > texte.size())
        return false;
    return compareBase(texte.substr(0, debut.size()), debut) == 0;
}

} // namespace

int ListeTriee::Ajoute(std::string entree) {
    auto it = std::upper_bound(entrees_.begin(), entrees_.end(), entree, MoinsTexte());
    it = entrees_.insert(it, std::move(entree));
    return static_cast<int>(it - entrees_.begin());
}

void ListeTriee::AjouteTous(std::vector<std::string> entrees) {
    // Sorting a whole word base compares each entry many times: compare the folded first
    // eight characters as one number, and the full text only when they tie.
    struct Cle {
        std::uint64_t debut;
        size_t index;
    };
    std::vector<Cle> cles(entrees.size());
    for (size_t i = 0; i < entrees.size(); ++i) {
        std::uint64_t k = 0;
        const std::string& e = entrees[i];
        for (size_t j = 0; j < 8; ++j) {
            k <<= 8;
            if (j < e.size())
                k |= LettreDeBase(static_cast<unsigned char>(e[j]));
        }
        cles[i] = {k, i};
    }
    const auto ordre = [&](const Cle& a, const Cle& b) {
        if (a.debut != b.debut)
            return a.debut < b.debut;
        const int c = CompareTexte(entrees[a.index], entrees[b.index]);
        return c != 0 ? c < 0 : a.index < b.index;
    };
    // Files written from a list come back in order: one pass tells, and spares the sort.
    if (!std::is_sorted(cles.begin(), cles.end(), ordre))
        std::sort(cles.begin(), cles.end(), ordre);
    const size_t avant = entrees_.size();
    entrees_.reserve(avant + entrees.size());
    for (const Cle& c : cles)
        entrees_.push_back(std::move(entrees[c.index]));
    std::inplace_merge(entrees_.begin(), entrees_.begin() + static_cast<long>(avant),
                       entrees_.end(), MoinsTexte());
}

void ListeTriee::Retire(int index) {
    if (index < 0 || index >= Taille())
        return;
    entrees_.erase(entrees_.begin() + index);
}

int ListeTriee::Cherche(std::string_view texte, bool prefixe, int debut) const {
    // The first entry whose folded text is not below the folded search text starts the run.
    auto it = std::partition_point(entrees_.begin(), entrees_.end(),
                                   [&](const std::string& e) { return compareBase(e, texte) < 0; });
    size_t i = static_cast<size_t>(it - entrees_.begin());
    if (debut >= 0)
        i = std::max(i, static_cast<size_t>(debut) + 1);
    for (; i < entrees_.size(); ++i) {
        const std::string& e = entrees_[i];
        if (!commenceParBase(e, texte))
            break;
        if (prefixe ? CommenceParSansCasse(e, texte) : EgalSansCasse(e, texte)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

} // namespace voliane
