#include "teacher/compilation.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <tuple>
#include <unordered_map>

#if defined(__linux__)
#endif

#include "app/fichiers.h"
#include "app/messages.h"
#include "app/pages.h"
#include "app/parallele.h"
#include "app/texte.h"
#include "lexicon/base_mots.h"

namespace fs = std::filesystem;

namespace voliane {

namespace {

constexpr int kPlaces = 5;

// Dot-separated pieces as views; a field of more than five pieces gives six.
int Morceaux(std::string_view champ, std::string_view (&morceaux)[kPlaces + 1]) {
    int n = 0;
    size_t debut = 0;
    while (n <= kPlaces) {
        const size_t point = champ.find('.', debut);
        morceaux[n++] =
            champ.substr(debut, point == std::string_view::npos ? champ.npos : point - debut);
        if (point == std::string_view::npos)
            break;
        debut = point + 1;
    }
    return n;
}

// Dense ids of 64-bit keys (never ~0), in an open-addressing table.
class TableIds {
  public:
    int Id(std::uint64_t cle) {
        if (2 * (nombre_ + 1) > cles_.size())
            Agrandit();
        size_t i = Melange(cle) & (cles_.size() - 1);
        while (cles_[i] != kVide) {
            if (cles_[i] == cle)
                return ids_[i];
            i = (i + 1) & (cles_.size() - 1);
        }
        cles_[i] = cle;
        ids_[i] = static_cast<int>(nombre_++);
        return ids_[i];
    }
    int Taille() const { return static_cast<int>(nombre_); }

  private:
    static constexpr std::uint64_t kVide = ~std::uint64_t{0};
    static std::uint64_t Melange(std::uint64_t x) {
        x ^= x >> 33;
        x *= 0xff51afd7ed558ccdULL;
        x ^= x >> 33;
        return x;
    }
    void Agrandit() {
        std::vector<std::uint64_t> cles(std::max<size_t>(64, cles_.size() * 2), kVide);
        std::vector<int> ids(cles.size());
        for (size_t k = 0; k < cles_.size(); ++k) {
            if (cles_[k] == kVide)
                continue;
            size_t i = Melange(cles_[k]) & (cles.size() - 1);
            while (cles[i] != kVide)
                i = (i + 1) & (cles.size() - 1);
            cles[i] = cles_[k];
            ids[i] = ids_[k];
        }
        cles_.swap(cles);
        ids_.swap(ids);
    }
    std::vector<std::uint64_t> cles_;
    std::vector<int> ids_;
    size_t nombre_ = 0;
};

// Ids of syllable pieces: a short piece is its own key, a longer one goes through a map.
class Pieces {
  public:
    int Id(std::string_view s) {
        if (s.size() < 8) {
            std::uint64_t cle = static_cast<std::uint64_t>(s.size()) << 56;
            std::memcpy(&cle, s.data(), s.size());
            return ids_.Id(cle);
        }
        const auto longue = longues_.emplace(s, static_cast<int>(longues_.size())).first->second;
        return ids_.Id(std::uint64_t{8} << 56 | static_cast<std::uint64_t>(longue));
    }
    int Taille() const { return ids_.Taille(); }

  private:
    TableIds ids_;
    std::unordered_map<std::string_view, int> longues_;
};

// The ids of syllables: written piece and written + spoken pieces. Most syllables are
// short: both pieces together in seven bytes make one key, so one look-up gives both ids.
class IdsSyllabes {
  public:
    // fin: the end of the text holding the pieces, whose terminating byte may be read.
    std::pair<int, int> Id(std::string_view ecrit, std::string_view son, const char* fin) {
        std::uint64_t cle;
        if (ecrit.size() + son.size() < 8)
            cle = Octets(ecrit, fin) | Octets(son, fin) << (8 * ecrit.size()) |
                  (0x40 | ecrit.size() | son.size() << 3) << 56;
        else
            cle = static_cast<std::uint64_t>(ecrits_.Id(ecrit)) << 32 |
                  static_cast<std::uint32_t>(sons_.Id(son));
        const int complet = complets_.Id(cle);
        if (static_cast<size_t>(complet) == ecritDe_.size()) {
            ecritDe_.push_back(ecrits_.Id(ecrit));
            sources_.push_back({ecrit, son, fin});
        }
        return {ecritDe_[static_cast<size_t>(complet)], complet};
    }
    int Ecrits() const { return ecrits_.Taille(); }
    int Complets() const { return complets_.Taille(); }
    int Ecrit(int complet) const { return ecritDe_[static_cast<size_t>(complet)]; }
    // The ids of another table's syllables in this one, which learns those it lacks.
    std::vector<int> Traduit(const IdsSyllabes& autre) {
        std::vector<int> ids;
        ids.reserve(autre.sources_.size());
        for (const Source& s : autre.sources_)
            ids.push_back(Id(s.ecrit, s.son, s.fin).second);
        return ids;
    }

  private:
    // The bytes of a piece of up to seven, first byte lowest; read in one go when the text
    // goes on that far.
    static std::uint64_t Octets(std::string_view s, const char* fin) {
        std::uint64_t x = 0;
        if (s.empty())
            return 0;
        if (std::endian::native == std::endian::little && s.data() + 8 <= fin) {
            std::memcpy(&x, s.data(), 8);
            return x & (~std::uint64_t{0} >> (64 - 8 * s.size()));
        }
        for (size_t i = 0; i < s.size(); ++i)
            x |= static_cast<std::uint64_t>(static_cast<unsigned char>(s[i])) << (8 * i);
        return x;
    }
    Pieces ecrits_, sons_;
    TableIds complets_;
    // Per syllable: its written piece, and where it was first met.
    std::vector<int> ecritDe_;
    struct Source {
        std::string_view ecrit, son;
        const char* fin;
    };
    std::vector<Source> sources_;
};

// Position of the rang-th element not excluded (exclus sorted, distinct). Once an element
// is above the position so far, all the next ones are: the loop needs no branch, which the
// random ranks would mispredict.
int Position(int rang, const int* exclus, int n) {
    for (int i = 0; i < n; ++i)
        rang += exclus[i] <= rang;
    return rang;
}

// The ranks (ascending) of the donors kept among n, into gardes; returns their number: all
// up to five, else five drawn one at a time, each uniformly among those not drawn yet; every
// five are as likely.
int Gardes(int n, Hasard& hasard, int (&gardes)[kDonneursMax]) {
    if (n <= kDonneursMax) {
        for (int i = 0; i < n; ++i)
            gardes[i] = i;
        return n;
    }
    for (int i = 0; i < kDonneursMax; ++i) {
        // Past the ranks drawn already that are not above it (gardes[0, i) ascending), then
        // moved down to its place; without branches, as in Position.
        int rang = hasard.Uniforme(n - i);
        for (int k = 0; k < i; ++k)
            rang += gardes[k] <= rang;
        gardes[i] = rang;
        // min and max in arithmetic: the compiler would make branches of std::min.
        for (int m = i; m > 0; --m) {
            const int a = gardes[m - 1], b = gardes[m];
            const int d = (b - a) & ((b - a) >> 31); // min(b − a, 0)
            gardes[m - 1] = a + d;
            gardes[m] = b - d;
        }
    }
    return kDonneursMax;
}

// n elements of a vector, on large pages when they fill some.
template <class T> void Taille(std::vector<T>& v, size_t n) {
    if (n * sizeof(T) >= kGrandePage) {
        v.reserve(n + kGrandePage / sizeof(T));
        PagesLarges(v.data(), v.capacity() * sizeof(T));
    }
    v.resize(n);
}

// Bytes that a text keeps to spare past its end for Copie.
constexpr size_t kMarge = 16;

// n bytes copied 16 at a time, so that short pieces take no call: up to 15 bytes past the
// end of both are read or overwritten.
char* Copie(char* vers, const char* depuis, size_t n) {
    for (size_t k = 0; k < n; k += kMarge)
        std::memcpy(vers + k, depuis + k, kMarge);
    return vers + n;
}

} // namespace

int CompteSyllabesCommunes(std::string_view sso1, std::string_view sso2) {
    const auto a = Decoupe(sso1, ".");
    const auto b = Decoupe(sso2, ".");
    int n = 0;
    for (const auto& x : a)
        for (const auto& y : b)
            n += x == y;
    return n;
}

// A part of the base read on its own: its words, their texts, and ids of its own.
struct alignas(64) SyllabesBase::Lecture {
    IdsSyllabes ids;
    std::vector<Mot> mots;
    std::string noms, sansPoints;
    std::vector<std::uint32_t> debutsNoms, debutsSansPoints;
    std::vector<int> tailleGroupe;
    bool suite = false; // its first record is in the group of the record before it
};

void SyllabesBase::Lit(const ListeTriee& base, int premier, int fin, Lecture& l) {
    l.mots.reserve(static_cast<size_t>(fin - premier));
    for (int i = premier; i < fin; ++i) {
        const std::string& entree = base[i];
        // The list is sorted as text ignoring case, so records equal ignoring case are
        // neighbours.
        const bool nouveau = i == 0 || !EgalSansCasse(base[i - 1], entree);
        if (nouveau || l.tailleGroupe.empty()) {
            l.suite = !nouveau;
            l.tailleGroupe.push_back(0);
        }
        std::string_view sso[kPlaces + 1], ssp[kPlaces + 1];
        const std::string_view champ = ChampMot(entree, "[SSO]");
        const int n = Morceaux(champ, sso);
        // Two to five syllables, as many spoken as written.
        if (n < 2 || n > kPlaces || Morceaux(ChampMot(entree, "[SSP]"), ssp) != n)
            continue;
        Mot& m = l.mots.emplace_back();
        m.syllabes = n;
        for (int j = 0; j < n; ++j)
            std::tie(m.ecrit[j], m.complet[j]) =
                l.ids.Id(sso[j], ssp[j], entree.data() + entree.size() + 1);
        m.groupe = static_cast<int>(l.tailleGroupe.size()) - 1;
        ++l.tailleGroupe.back();
        l.debutsNoms.push_back(static_cast<std::uint32_t>(l.noms.size()));
        l.noms += ChampMot(entree, "[MOT]");
        l.debutsSansPoints.push_back(static_cast<std::uint32_t>(l.sansPoints.size()));
        for (int j = 0; j < n; ++j)
            l.sansPoints += sso[j];
        m.repete = false;
        for (int x = 0; x < n; ++x)
            for (int y = x + 1; y < n; ++y)
                m.repete |= m.ecrit[x] == m.ecrit[y];
    }
}

SyllabesBase::SyllabesBase(const ListeTriee& base) {
    // Read in two halves side by side, then the second's ids, groups and texts joined to
    // the first's.
    Lecture l, suite;
    const int moitie = base.Taille() / 2;
    CoteACote([&] { Lit(base, 0, moitie, l); }, [&] { Lit(base, moitie, base.Taille(), suite); });
    IdsSyllabes& ids = l.ids;
    const std::vector<int> complets = ids.Traduit(suite.ids);
    const int decalage = static_cast<int>(l.tailleGroupe.size()) - suite.suite;
    if (suite.suite)
        l.tailleGroupe.back() += suite.tailleGroupe[0];
    l.tailleGroupe.insert(l.tailleGroupe.end(), suite.tailleGroupe.begin() + suite.suite,
                          suite.tailleGroupe.end());
    for (Mot& m : suite.mots) {
        for (int j = 0; j < m.syllabes; ++j) {
            m.complet[j] = complets[static_cast<size_t>(m.complet[j])];
            m.ecrit[j] = ids.Ecrit(m.complet[j]);
        }
        m.groupe += decalage;
    }
    mots_ = std::move(l.mots);
    mots_.insert(mots_.end(), suite.mots.begin(), suite.mots.end());
    const auto joint = [](std::string& texte, std::vector<std::uint32_t>& debuts,
                          const std::string& texteSuite,
                          const std::vector<std::uint32_t>& debutsSuite) {
        for (const std::uint32_t d : debutsSuite)
            debuts.push_back(static_cast<std::uint32_t>(texte.size()) + d);
        texte += texteSuite;
        debuts.push_back(static_cast<std::uint32_t>(texte.size()));
        texte.append(kMarge, ' ');
    };
    noms_ = std::move(l.noms);
    debutsNoms_ = std::move(l.debutsNoms);
    joint(noms_, debutsNoms_, suite.noms, suite.debutsNoms);
    sansPoints_ = std::move(l.sansPoints);
    debutsSansPoints_ = std::move(l.debutsSansPoints);
    joint(sansPoints_, debutsSansPoints_, suite.sansPoints, suite.debutsSansPoints);
    const std::vector<int>& tailleGroupe = l.tailleGroupe;
    groupes_ = static_cast<int>(tailleGroupe.size());
    for (Mot& m : mots_) {
        m.multiple = tailleGroupe[static_cast<size_t>(m.groupe)] > 1;
        multiples_ |= m.multiple;
    }

    // Each pass's lists, filled in word order. A word that repeats a written piece shares
    // two syllables with every word holding that piece: it is listed for none of them.
    const auto listee = [](const Mot& m, int j) {
        int n = 0;
        for (int x = 0; x < m.syllabes; ++x)
            n += m.ecrit[x] == m.ecrit[j];
        return n == 1;
    };
    // Per pass, word and place: its position in the list of that syllable; −1 where it is
    // not listed.
    std::vector<int> positions[2];
    const auto listes = [&](int p) {
        Passe& passe = passes_[p];
        positions[p].assign(mots_.size() * kPlaces, -1);
        const size_t cles = static_cast<size_t>(ids.Complets()) * (p ? 1 : kPlaces);
        passe.debuts.assign(cles + 1, 0);
        passe.debutsMultiples.assign(cles + 1, 0);
        for (const Mot& m : mots_)
            for (int j = 0; j < m.syllabes; ++j)
                if (listee(m, j)) {
                    const auto cle = static_cast<size_t>(Cle(p == 1, m, j));
                    ++passe.debuts[cle + 1];
                    passe.debutsMultiples[cle + 1] += m.multiple;
                }
        for (size_t k = 1; k <= cles; ++k) {
            passe.debuts[k] += passe.debuts[k - 1];
            passe.debutsMultiples[k] += passe.debutsMultiples[k - 1];
        }
        std::vector<int> liste(static_cast<size_t>(passe.debuts.back()));
        passe.multiples.resize(static_cast<size_t>(passe.debutsMultiples.back()));
        std::vector<int> rempli(passe.debuts.begin(), passe.debuts.end() - 1);
        std::vector<int> rempliMultiples(passe.debutsMultiples.begin(),
                                         passe.debutsMultiples.end() - 1);
        for (int w = 0; w < Total(); ++w) {
            const Mot& m = mots_[static_cast<size_t>(w)];
            for (int j = 0; j < m.syllabes; ++j) {
                if (!listee(m, j))
                    continue;
                const auto cle = static_cast<size_t>(Cle(p == 1, m, j));
                const int position = rempli[cle] - passe.debuts[cle];
                positions[p][static_cast<size_t>(w) * kPlaces + static_cast<size_t>(j)] = position;
                liste[static_cast<size_t>(rempli[cle]++)] = w;
                if (m.multiple)
                    passe.multiples[static_cast<size_t>(rempliMultiples[cle]++)] = {position,
                                                                                    m.groupe};
            }
        }
        // The names in list order: a syllable's donors lie side by side.
        passe.debutsNoms.resize(liste.size() + 1);
        for (size_t i = 0; i < liste.size(); ++i) {
            const auto w = static_cast<size_t>(liste[i]);
            passe.debutsNoms[i + 1] = passe.debutsNoms[i] + debutsNoms_[w + 1] - debutsNoms_[w];
        }
        passe.noms.resize(passe.debutsNoms.back() + kMarge);
        for (size_t i = 0; i < liste.size(); ++i) {
            const auto w = static_cast<size_t>(liste[i]);
            Copie(passe.noms.data() + passe.debutsNoms[i], noms_.data() + debutsNoms_[w],
                  debutsNoms_[w + 1] - debutsNoms_[w]);
        }
    };

    // The words holding two different written pieces a < b, gathered by pair so that a
    // target reads no other word's record: bucketed first under b, then moved in that order
    // under a, so that each pair's words lie together in word order. A pair of a word is
    // numbered in word order, then place order.
    struct Paire {
        int complet[2];     // the syllables holding a and b
        int position[2][2]; // per pass: their positions in the lists
        int mot;
        signed char place[2];
    };
    const auto chaquePaire = [&](auto&& f) {
        int o = 0;
        for (size_t w = 0; w < mots_.size(); ++w) {
            const Mot& m = mots_[w];
            for (int x = 0; x < m.syllabes; ++x)
                for (int y = x + 1; y < m.syllabes; ++y)
                    if (m.ecrit[x] != m.ecrit[y])
                        f(m, static_cast<int>(w), o++, m.ecrit[x] < m.ecrit[y] ? x : y,
                          m.ecrit[x] < m.ecrit[y] ? y : x);
        }
    };
    // Built while the lists are; the pairs' positions in the lists filled in afterwards.
    std::vector<int> premierePaire(mots_.size() + 1, 0);
    std::vector<Paire> paires;
    std::vector<std::pair<int, int>> plages;
    const auto chercheLesPaires = [&] {
        std::vector<int> debutsBas(static_cast<size_t>(ids.Ecrits()) + 1, 0);
        std::vector<int> debutsHaut(debutsBas.size(), 0);
        for (size_t w = 0; w < mots_.size(); ++w) {
            const Mot& m = mots_[w];
            premierePaire[w + 1] = premierePaire[w];
            for (int x = 0; x < m.syllabes; ++x)
                for (int y = x + 1; y < m.syllabes; ++y)
                    if (m.ecrit[x] != m.ecrit[y]) {
                        ++premierePaire[w + 1];
                        ++debutsBas[static_cast<size_t>(std::min(m.ecrit[x], m.ecrit[y])) + 1];
                        ++debutsHaut[static_cast<size_t>(std::max(m.ecrit[x], m.ecrit[y])) + 1];
                    }
        }
        for (size_t a = 1; a < debutsBas.size(); ++a) {
            debutsBas[a] += debutsBas[a - 1];
            debutsHaut[a] += debutsHaut[a - 1];
        }
        const auto nombrePaires = static_cast<size_t>(premierePaire.back());
        std::vector<Paire> parNumero;
        Taille(parNumero, nombrePaires);
        std::vector<int> bas(nombrePaires), haut(nombrePaires), parHaut(nombrePaires);
        chaquePaire([&](const Mot& m, int w, int o, int x, int y) {
            const auto i = static_cast<size_t>(o);
            parNumero[i] = {{m.complet[x], m.complet[y]},
                            {},
                            w,
                            {static_cast<signed char>(x), static_cast<signed char>(y)}};
            bas[i] = m.ecrit[x];
            haut[i] = m.ecrit[y];
            parHaut[static_cast<size_t>(debutsHaut[static_cast<size_t>(m.ecrit[y])]++)] = o;
        });
        Taille(paires, nombrePaires);
        std::vector<int> numeros(nombrePaires);
        {
            std::vector<int> rempli(debutsBas.begin(), debutsBas.end() - 1);
            for (const int o : parHaut) {
                const auto i =
                    static_cast<size_t>(rempli[static_cast<size_t>(bas[static_cast<size_t>(o)])]++);
                paires[i] = parNumero[static_cast<size_t>(o)];
                numeros[i] = o;
            }
        }
        // Each numbered pair's run of words holding both pieces.
        plages.resize(nombrePaires);
        for (size_t i = 0, fin; i < nombrePaires; i = fin) {
            const int b = haut[static_cast<size_t>(numeros[i])];
            const int a = bas[static_cast<size_t>(numeros[i])];
            for (fin = i + 1; fin < nombrePaires && haut[static_cast<size_t>(numeros[fin])] == b &&
                              bas[static_cast<size_t>(numeros[fin])] == a;)
                ++fin;
            for (size_t r = i; r < fin; ++r)
                plages[static_cast<size_t>(numeros[r])] = {static_cast<int>(i),
                                                           static_cast<int>(fin)};
        }
    };
    CoteACote(chercheLesPaires, [&] {
        listes(0);
        listes(1);
    });
    for (Paire& e : paires)
        for (int p = 0; p < 2; ++p)
            for (int cote = 0; cote < 2; ++cote)
                e.position[p][cote] = positions[p][static_cast<size_t>(e.mot) * kPlaces +
                                                   static_cast<size_t>(e.place[cote])];

    // For each target, the positions that are not donors for each of its syllables, in both
    // passes: the word itself, and the words of its pairs' runs holding that syllable (at the
    // same place in the same-place pass). They are marked in a bitmap of each list, which
    // gives them ascending and once each (a word holding three of the target's pieces comes
    // twice); an entry that does not count marks the spare bit past the list, so that the
    // walk needs no branch.
    // The targets [premier, fin) into sorties, per pass.
    const auto exclut = [&](size_t premier, size_t fin, int partie) {
        std::vector<std::uint64_t> marques;
        // Filled apart, then moved in: two threads writing next to each other would share
        // the cache lines of the vectors' ends.
        std::vector<int> sorties[2];
        for (int p = 0; p < 2; ++p)
            sorties[p].reserve(4 * (fin - premier) * kPlaces);
        for (size_t t = premier; t < fin; ++t) {
            const Mot& c = mots_[t];
            if (c.repete)
                continue;
            int tailles[2][kPlaces];
            std::uint64_t* bits[2][kPlaces];
            size_t mots = 0;
            for (int p = 0; p < 2; ++p)
                for (int j = 0; j < c.syllabes; ++j) {
                    const auto cle = static_cast<size_t>(Cle(p == 1, c, j));
                    tailles[p][j] = passes_[p].debuts[cle + 1] - passes_[p].debuts[cle];
                    mots += static_cast<size_t>(tailles[p][j]) / 64 + 1;
                }
            // Every bit is cleared as it is read: the bitmaps start blank.
            if (marques.size() < mots)
                marques.resize(mots, 0);
            mots = 0;
            for (int p = 0; p < 2; ++p)
                for (int j = 0; j < c.syllabes; ++j) {
                    bits[p][j] = marques.data() + mots;
                    mots += static_cast<size_t>(tailles[p][j]) / 64 + 1;
                }
            const auto marque = [&](int p, int j, bool compte, int position) {
                const int i = compte ? position : tailles[p][j];
                bits[p][j][i / 64] |= std::uint64_t{1} << (i % 64);
            };
            for (int p = 0; p < 2; ++p)
                for (int j = 0; j < c.syllabes; ++j)
                    marque(p, j, true, positions[p][t * kPlaces + static_cast<size_t>(j)]);
            auto o = static_cast<size_t>(premierePaire[t]);
            for (int x = 0; x < c.syllabes; ++x)
                for (int y = x + 1; y < c.syllabes; ++y) {
                    const auto [debut, fin] = plages[o++];
                    // A run of one entry holds the word alone.
                    if (fin - debut < 2)
                        continue;
                    const int places[2] = {c.ecrit[x] < c.ecrit[y] ? x : y,
                                           c.ecrit[x] < c.ecrit[y] ? y : x};
                    for (int i = debut; i < fin; ++i) {
                        const Paire& e = paires[static_cast<size_t>(i)];
                        for (int cote = 0; cote < 2; ++cote) {
                            const int j = places[cote];
                            const bool tient = e.complet[cote] == c.complet[j];
                            marque(1, j, tient && e.position[1][cote] >= 0, e.position[1][cote]);
                            marque(0, j, tient && e.place[cote] == j && e.position[0][cote] >= 0,
                                   e.position[0][cote]);
                        }
                    }
                }
            for (int p = 0; p < 2; ++p)
                for (int j = 0; j < c.syllabes; ++j) {
                    auto& exclus = sorties[p];
                    const size_t compte = exclus.size();
                    exclus.push_back(0);
                    const int taille = tailles[p][j];
                    for (int k = 0; k <= taille / 64; ++k) {
                        for (std::uint64_t b = bits[p][j][k]; b; b &= b - 1) {
                            const int position = 64 * k + __builtin_ctzll(b);
                            if (position < taille)
                                exclus.push_back(position);
                        }
                        bits[p][j][k] = 0;
                    }
                    exclus[compte] = static_cast<int>(exclus.size() - compte - 1);
                }
        }
        for (int p = 0; p < 2; ++p)
            passes_[p].exclus[partie] = std::move(sorties[p]);
    };
    // In two halves side by side.
    const size_t milieu = mots_.size() / 2;
    passes_[0].milieu = passes_[1].milieu = static_cast<int>(milieu);
    CoteACote([&] { exclut(0, milieu, 0); }, [&] { exclut(milieu, mots_.size(), 1); });
}

CompilationSyllabes::CompilationSyllabes(const ListeTriee& base, bool toutePlace)
    : CompilationSyllabes(std::make_shared<const SyllabesBase>(base), toutePlace) {}

CompilationSyllabes::CompilationSyllabes(std::shared_ptr<const SyllabesBase> mots, bool toutePlace)
    : mots_(std::move(mots)), passe_(&mots_->passes_[toutePlace ? 1 : 0]), toutePlace_(toutePlace) {
    if (mots_->multiples_)
        choisi_.assign(static_cast<size_t>(mots_->groupes_), 0);
    // Most words get a line: room for each of them with five average donors per syllable.
    const auto& ms = mots_->mots_;
    size_t lignes = mots_->sansPoints_.size() + 2 * ms.size();
    const size_t nom = 1 + mots_->debutsNoms_.back() / std::max<size_t>(1, ms.size());
    for (const Mot& m : ms)
        lignes += static_cast<size_t>(m.syllabes) * (1 + kDonneursMax * nom);
    // A text of megabytes: a few large pages rather than hundreds of small ones.
    if (lignes >= kGrandePage) {
        texte_.reserve(lignes + kMarge + kGrandePage);
        PagesLarges(texte_.data(), texte_.capacity());
    } else {
        texte_.reserve(lignes + kMarge);
    }
}

void CompilationSyllabes::ExclutMultiples(int t, int j, int cle, const int*& exclus, int& n) {
    const auto& debuts = passe_->debutsMultiples;
    const int debut = debuts[static_cast<size_t>(cle)], fin = debuts[static_cast<size_t>(cle) + 1];
    if (debut == fin)
        return;
    std::vector<int>& v = exclus_[j];
    v.assign(exclus, exclus + n);
    // Only records equal to another ignoring case can have been chosen for an earlier
    // syllable (any other such donor shares two syllables with the word); those left mark
    // their group for the next syllables.
    nouveaux_.clear();
    for (int i = debut; i < fin; ++i) {
        const auto [position, groupe] = passe_->multiples[static_cast<size_t>(i)];
        const auto vu = std::lower_bound(v.begin(), v.end(), position);
        if (vu != v.end() && *vu == position)
            continue;
        if (choisi_[static_cast<size_t>(groupe)] == t + 1)
            v.insert(vu, position);
        else
            nouveaux_.push_back(groupe);
    }
    for (int g : nouveaux_)
        choisi_[static_cast<size_t>(g)] = t + 1;
    exclus = v.data();
    n = static_cast<int>(v.size());
}

bool CompilationSyllabes::Avance(Hasard& hasard) {
    if (Finie())
        return false;
    const int t = suivant_++;
    if (t == passe_->milieu) {
        partie_ = 1;
        lus_ = 0;
    }
    const Mot& cible = mots_->mots_[static_cast<size_t>(t)];
    // A written syllable that the word repeats: whoever holds it shares it twice.
    if (cible.repete)
        return true;
    const int* exclus[kPlaces];
    int nombreExclus[kPlaces], debuts[kPlaces], nombres[kPlaces];
    bool donneurs = true;
    const int* lu = passe_->exclus[partie_].data() + lus_;
    for (int j = 0; j < cible.syllabes; ++j) {
        nombreExclus[j] = *lu++;
        exclus[j] = lu;
        lu += nombreExclus[j];
        const int cle = SyllabesBase::Cle(toutePlace_, cible, j);
        debuts[j] = passe_->debuts[static_cast<size_t>(cle)];
        if (!choisi_.empty())
            ExclutMultiples(t, j, cle, exclus[j], nombreExclus[j]);
        nombres[j] = passe_->debuts[static_cast<size_t>(cle) + 1] - debuts[j] - nombreExclus[j];
        donneurs &= nombres[j] > 0;
    }
    lus_ = static_cast<size_t>(lu - passe_->exclus[partie_].data());
    if (!donneurs)
        return true;
    // The kept donors, drawn syllable after syllable, then the line's length, so that the
    // line is copied in at once.
    const auto& debutsNoms = passe_->debutsNoms;
    const auto debut = mots_->debutsSansPoints_[static_cast<size_t>(t)];
    const auto longueurMot = mots_->debutsSansPoints_[static_cast<size_t>(t) + 1] - debut;
    size_t longueur = longueurMot + 2;
    int gardes[kPlaces][kDonneursMax];
    for (int j = 0; j < cible.syllabes; ++j) {
        nombres[j] = Gardes(nombres[j], hasard, gardes[j]);
        longueur += static_cast<size_t>(nombres[j]);
        for (int k = 0; k < nombres[j]; ++k) {
            const auto d =
                static_cast<size_t>(debuts[j] + Position(gardes[j][k], exclus[j], nombreExclus[j]));
            gardes[j][k] = static_cast<int>(d);
            longueur += debutsNoms[d + 1] - debutsNoms[d];
        }
    }
    // Pieces are copied 16 bytes at a time: the text and the sources keep that much to spare.
    const size_t avant = texte_.size();
    texte_.resize(avant + longueur + kMarge);
    char* o = Copie(texte_.data() + avant, mots_->sansPoints_.data() + debut, longueurMot);
    for (int j = 0; j < cible.syllabes; ++j) {
        *o++ = '|';
        for (int k = 0; k < nombres[j]; ++k) {
            if (k)
                *o++ = ' ';
            const auto d = static_cast<size_t>(gardes[j][k]);
            o = Copie(o, passe_->noms.data() + debutsNoms[d], debutsNoms[d + 1] - debutsNoms[d]);
        }
    }
    *o++ = '\r';
    *o++ = '\n';
    texte_.resize(avant + longueur);
    ++retenus_;
    return true;
}

std::string CompileSyllabes(const ListeTriee& base, bool toutePlace, Hasard& hasard) {
    CompilationSyllabes c(base, toutePlace);
    while (c.Avance(hasard)) {
    }
    return c.PrendTexte();
}

std::array<std::string, 2> CompileDeuxPasses(std::shared_ptr<const SyllabesBase> mots,
                                             Hasard& hasard) {
    hasard.ReInitialise();
    Hasard premiere = hasard;
    hasard.ReInitialise();
    std::array<std::string, 2> textes;
    const auto passe = [&](bool toutePlace, Hasard& h) {
        CompilationSyllabes c(mots, toutePlace);
        while (c.Avance(h)) {
        }
        textes[toutePlace] = c.PrendTexte();
    };
    CoteACote([&] { passe(false, premiere); }, [&] { passe(true, hasard); });
    return textes;
}

bool EcritCompilation(const fs::path& dossierBases, bool toutePlace, const std::string& texte,
                      const std::string& titre) {
    const fs::path f = dossierBases / (toutePlace ? kFichierCompileD : kFichierCompile);
    if (EcritFichierAtomique(f, texte))
        return true;
    Signale(Utf8VersCp1252("Impossible d'écrire le fichier ") + TexteDe(f) + ".", titre,
            Icone::Erreur);
    return false;
}

bool EcritCompilations(const ListeTriee& base, const fs::path& dossierBases, Hasard& hasard) {
    const auto textes = CompileDeuxPasses(std::make_shared<const SyllabesBase>(base), hasard);
    for (const bool toutePlace : {false, true})
        if (!EcritCompilation(dossierBases, toutePlace, textes[toutePlace],
                              Utf8VersCp1252("Compilateur")))
            return false;
    return true;
}

} // namespace voliane
