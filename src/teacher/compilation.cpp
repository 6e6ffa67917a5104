#include "teacher/compilation.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

#include "app/fichiers.h"
#include "app/messages.h"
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

// Position of the rang-th element not excluded (exclus sorted, distinct). Once an element
// is above the position so far, all the next ones are: the loop needs no branch, which the
// random ranks would mispredict.
int Position(int rang, const std::vector<int>& exclus) {
    for (int e : exclus)
        rang += e <= rang;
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
        for (int m = i; m > 0; --m) {
            const int a = gardes[m - 1], b = gardes[m];
            gardes[m - 1] = std::min(a, b);
            gardes[m] = std::max(a, b);
        }
    }
    return kDonneursMax;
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

SyllabesBase::SyllabesBase(const ListeTriee& base) {
    Pieces ecrits, sons;
    TableIds complets;
    std::vector<int> tailleGroupe;
    mots_.reserve(static_cast<size_t>(base.Taille()));
    for (int i = 0; i < base.Taille(); ++i) {
        const std::string& entree = base[i];
        // The list is sorted as text ignoring case, so records equal ignoring case are
        // neighbours.
        if (i == 0 || !EgalSansCasse(base[i - 1], entree))
            tailleGroupe.push_back(0);
        std::string_view sso[kPlaces + 1], ssp[kPlaces + 1];
        const std::string_view champ = ChampMot(entree, "[SSO]");
        const int n = Morceaux(champ, sso);
        // Two to five syllables, as many spoken as written.
        if (n < 2 || n > kPlaces || Morceaux(ChampMot(entree, "[SSP]"), ssp) != n)
            continue;
        Mot& m = mots_.emplace_back();
        m.syllabes = n;
        for (int j = 0; j < n; ++j) {
            m.ecrit[j] = ecrits.Id(sso[j]);
            m.complet[j] = complets.Id(static_cast<std::uint64_t>(m.ecrit[j]) << 32 |
                                       static_cast<std::uint32_t>(sons.Id(ssp[j])));
        }
        m.groupe = static_cast<int>(tailleGroupe.size()) - 1;
        ++tailleGroupe.back();
        debutsNoms_.push_back(static_cast<std::uint32_t>(noms_.size()));
        noms_ += ChampMot(entree, "[MOT]");
        debutsSansPoints_.push_back(static_cast<std::uint32_t>(sansPoints_.size()));
        for (int j = 0; j < n; ++j)
            sansPoints_ += sso[j];
        for (int x = 0; x < n; ++x)
            for (int y = x + 1; y < n; ++y)
                m.repete |= m.ecrit[x] == m.ecrit[y];
    }
    debutsNoms_.push_back(static_cast<std::uint32_t>(noms_.size()));
    debutsSansPoints_.push_back(static_cast<std::uint32_t>(sansPoints_.size()));
    noms_.append(kMarge, ' ');
    sansPoints_.append(kMarge, ' ');
    complets_ = complets.Taille();
    groupes_ = static_cast<int>(tailleGroupe.size());
    // Each pair of different pieces under its lower one: counted, placed, then each bucket
    // sorted.
    const auto chaquePaire = [&](auto&& f) {
        for (int w = 0; w < Total(); ++w) {
            const Mot& m = mots_[static_cast<size_t>(w)];
            int k = 0;
            for (int x = 0; x < m.syllabes; ++x)
                for (int y = x + 1; y < m.syllabes; ++y, ++k)
                    if (m.ecrit[x] != m.ecrit[y])
                        f(m, w, k, m.ecrit[x] < m.ecrit[y] ? x : y,
                          m.ecrit[x] < m.ecrit[y] ? y : x);
        }
    };
    // Bucketed first under the higher piece b, then moved in that order under the lower one
    // a: each bucket a ends sorted by b, with no sort.
    debutsPaires_.assign(static_cast<size_t>(ecrits.Taille()) + 1, 0);
    std::vector<int> debutsAutres(debutsPaires_.size(), 0);
    chaquePaire([&](const Mot& m, int, int, int x, int y) {
        ++debutsPaires_[static_cast<size_t>(m.ecrit[x]) + 1];
        ++debutsAutres[static_cast<size_t>(m.ecrit[y]) + 1];
    });
    for (size_t a = 1; a < debutsPaires_.size(); ++a) {
        debutsPaires_[a] += debutsPaires_[a - 1];
        debutsAutres[a] += debutsAutres[a - 1];
    }
    std::vector<std::pair<int, Paire>> parAutre(static_cast<size_t>(debutsAutres.back()));
    chaquePaire([&](const Mot& m, int w, int k, int x, int y) {
        parAutre[static_cast<size_t>(debutsAutres[static_cast<size_t>(m.ecrit[y])]++)] = {
            m.ecrit[x],
            {m.ecrit[y],
             w,
             {m.complet[x], m.complet[y]},
             {static_cast<signed char>(x), static_cast<signed char>(y)},
             static_cast<signed char>(k)}};
    });
    paires_.resize(parAutre.size());
    std::vector<int> rempli(debutsPaires_.begin(), debutsPaires_.end() - 1);
    for (const auto& [a, p] : parAutre)
        paires_[static_cast<size_t>(rempli[static_cast<size_t>(a)]++)] = p;
    // Each word's pairs get their run; most words share none with another word and need no
    // look at the pairs.
    for (size_t a = 0; a + 1 < debutsPaires_.size(); ++a) {
        for (int i = debutsPaires_[a], fin; i < debutsPaires_[a + 1]; i = fin) {
            const int b = paires_[static_cast<size_t>(i)].autre;
            for (fin = i + 1;
                 fin < debutsPaires_[a + 1] && paires_[static_cast<size_t>(fin)].autre == b;)
                ++fin;
            for (int r = i; r < fin; ++r) {
                const Paire& p = paires_[static_cast<size_t>(r)];
                Mot& m = mots_[static_cast<size_t>(p.mot)];
                m.partage |= fin - i > 1;
                m.plages[p.rang][0] = i;
                m.plages[p.rang][1] = fin;
            }
        }
    }
    for (Mot& m : mots_) {
        m.multiple = tailleGroupe[static_cast<size_t>(m.groupe)] > 1;
        m.particulier = m.multiple || m.repete;
    }
}

CompilationSyllabes::CompilationSyllabes(const ListeTriee& base, bool toutePlace)
    : CompilationSyllabes(std::make_shared<const SyllabesBase>(base), toutePlace) {}

CompilationSyllabes::CompilationSyllabes(std::shared_ptr<const SyllabesBase> mots, bool toutePlace)
    : mots_(std::move(mots)), toutePlace_(toutePlace) {
    const auto& ms = mots_->mots_;
    const size_t cles = static_cast<size_t>(mots_->complets_) * (toutePlace_ ? 1 : kPlaces);
    debuts_.assign(cles + 1, 0);
    debutsParticuliers_.assign(cles + 1, 0);
    positions_.assign(ms.size() * kPlaces, -1);
    // A word that repeats a syllable is one donor for it: its first place counts.
    const auto premiere = [&](const Mot& m, int j) {
        for (int x = 0; x < j && toutePlace_; ++x)
            if (m.complet[x] == m.complet[j])
                return false;
        return true;
    };
    for (const Mot& m : ms)
        for (int j = 0; j < m.syllabes; ++j)
            if (premiere(m, j)) {
                ++debuts_[static_cast<size_t>(Cle(m, j)) + 1];
                debutsParticuliers_[static_cast<size_t>(Cle(m, j)) + 1] += m.particulier;
            }
    for (size_t k = 1; k <= cles; ++k) {
        debuts_[k] += debuts_[k - 1];
        debutsParticuliers_[k] += debutsParticuliers_[k - 1];
    }
    index_.resize(static_cast<size_t>(debuts_.back()));
    particuliers_.resize(static_cast<size_t>(debutsParticuliers_.back()));
    std::vector<int> rempli(debuts_.begin(), debuts_.end() - 1);
    std::vector<int> rempliParticuliers(debutsParticuliers_.begin(), debutsParticuliers_.end() - 1);
    for (int w = 0; w < Total(); ++w) {
        const Mot& m = ms[static_cast<size_t>(w)];
        for (int j = 0; j < m.syllabes; ++j) {
            if (!premiere(m, j))
                continue;
            const auto cle = static_cast<size_t>(Cle(m, j));
            positions_[static_cast<size_t>(w) * kPlaces + static_cast<size_t>(j)] = rempli[cle];
            index_[static_cast<size_t>(rempli[cle]++)] = w;
            if (m.particulier)
                particuliers_[static_cast<size_t>(rempliParticuliers[cle]++)] = w;
        }
    }
    const auto& debutsNoms = mots_->debutsNoms_;
    debutsNomsIndex_.resize(index_.size() + 1);
    for (size_t i = 0; i < index_.size(); ++i) {
        const auto w = static_cast<size_t>(index_[i]);
        debutsNomsIndex_[i + 1] = debutsNomsIndex_[i] + debutsNoms[w + 1] - debutsNoms[w];
    }
    nomsIndex_.resize(debutsNomsIndex_.back() + kMarge);
    for (size_t i = 0; i < index_.size(); ++i) {
        const auto w = static_cast<size_t>(index_[i]);
        Copie(nomsIndex_.data() + debutsNomsIndex_[i], mots_->noms_.data() + debutsNoms[w],
              debutsNoms[w + 1] - debutsNoms[w]);
    }
    // Where each side of each pair stands in this pass's lists.
    const auto& paires = mots_->paires_;
    cotes_.resize(2 * paires.size());
    for (size_t i = 0; i < paires.size(); ++i) {
        const SyllabesBase::Paire& p = paires[i];
        for (int cote = 0; cote < 2; ++cote) {
            int position = positions_[static_cast<size_t>(p.mot) * kPlaces +
                                      static_cast<size_t>(p.place[cote])];
            // In the any-place list a repeated syllable stands at its first place.
            if (position < 0)
                position = positions_[static_cast<size_t>(p.mot) * kPlaces +
                                      static_cast<size_t>(Place(ms[static_cast<size_t>(p.mot)],
                                                                p.complet[cote], 0))];
            cotes_[2 * i + static_cast<size_t>(cote)] = {
                toutePlace_ ? p.complet[cote] : p.complet[cote] * kPlaces + p.place[cote],
                position};
        }
    }
    choisi_.assign(static_cast<size_t>(mots_->groupes_), 0);
    // Most words get a line: room for each of them with five average donors per syllable.
    size_t lignes = mots_->sansPoints_.size() + 2 * ms.size();
    const size_t nom = 1 + mots_->debutsNoms_.back() / std::max<size_t>(1, ms.size());
    for (const Mot& m : ms)
        lignes += static_cast<size_t>(m.syllabes) * (1 + kDonneursMax * nom);
    texte_.reserve(lignes + kMarge);
}

int CompilationSyllabes::Cle(const Mot& m, int j) const {
    return toutePlace_ ? m.complet[j] : m.complet[j] * kPlaces + j;
}

int CompilationSyllabes::Place(const Mot& m, int complet, int j) const {
    if (!toutePlace_)
        return j < m.syllabes && m.complet[j] == complet ? j : -1;
    for (int x = 0; x < m.syllabes; ++x)
        if (m.complet[x] == complet)
            return x;
    return -1;
}

bool CompilationSyllabes::Syllabes(int t) {
    const auto& ms = mots_->mots_;
    const Mot& cible = ms[static_cast<size_t>(t)];
    // A written syllable that the word repeats: whoever holds it shares it twice.
    if (cible.repete)
        return false;
    for (int j = 0; j < cible.syllabes; ++j) {
        Syllabe& s = travail_[j];
        const auto cle = static_cast<size_t>(Cle(cible, j));
        s.debut = debuts_[cle];
        s.fin = debuts_[cle + 1];
        s.exclus.clear();
        s.exclus.push_back(positions_[static_cast<size_t>(t) * kPlaces + static_cast<size_t>(j)] -
                           s.debut);
        // A holder of syllable j without repeats shares a second syllable with the word when
        // it also holds another of the word's written pieces. The word itself and a word
        // that holds three of its pieces come more than once: duplicates go below.
        int k = 0;
        for (int x = 0; x < cible.syllabes && cible.partage; ++x)
            for (int y = x + 1; y < cible.syllabes; ++y, ++k) {
                // A run of one entry holds the word alone.
                if ((x != j && y != j) || cible.plages[k][1] - cible.plages[k][0] < 2)
                    continue;
                // Which side of the pair is syllable j's piece.
                const int cote = cible.ecrit[j] < cible.ecrit[x == j ? y : x] ? 0 : 1;
                for (int i = cible.plages[k][0]; i < cible.plages[k][1]; ++i) {
                    const CotePaire& c = cotes_[2 * static_cast<size_t>(i) + static_cast<size_t>(cote)];
                    if (c.cle == static_cast<int>(cle))
                        s.exclus.push_back(c.position - s.debut);
                }
            }
        // A handful of positions: sorted in place.
        for (size_t a = 1; a < s.exclus.size(); ++a)
            for (size_t b = a; b > 0 && s.exclus[b - 1] > s.exclus[b]; --b)
                std::swap(s.exclus[b - 1], s.exclus[b]);
        s.exclus.erase(std::unique(s.exclus.begin(), s.exclus.end()), s.exclus.end());
        // The words that repeat a piece, and the records equal to another ignoring case:
        // only those can have been chosen for an earlier syllable (any other would share two
        // syllables with the word).
        nouveaux_.clear();
        for (int i = debutsParticuliers_[cle]; i < debutsParticuliers_[cle + 1]; ++i) {
            const int d = particuliers_[static_cast<size_t>(i)];
            const Mot& m = ms[static_cast<size_t>(d)];
            const int position =
                positions_[static_cast<size_t>(d) * kPlaces +
                           static_cast<size_t>(Place(m, cible.complet[j], j))] -
                s.debut;
            const auto vu = std::lower_bound(s.exclus.begin(), s.exclus.end(), position);
            if (vu != s.exclus.end() && *vu == position)
                continue;
            int communes = 0;
            for (int x = 0; x < cible.syllabes; ++x)
                for (int y = 0; y < m.syllabes; ++y)
                    communes += cible.ecrit[x] == m.ecrit[y];
            if (communes >= 2 || (m.multiple && choisi_[static_cast<size_t>(m.groupe)] == t + 1))
                s.exclus.insert(vu, position);
            else if (m.multiple)
                nouveaux_.push_back(m.groupe);
        }
        s.nombre = s.fin - s.debut - static_cast<int>(s.exclus.size());
        if (s.nombre == 0)
            return false;
        for (int g : nouveaux_)
            choisi_[static_cast<size_t>(g)] = t + 1;
    }
    return true;
}

bool CompilationSyllabes::Avance(Hasard& hasard) {
    if (Finie())
        return false;
    const int t = suivant_++;
    if (!Syllabes(t))
        return true;
    const Mot& cible = mots_->mots_[static_cast<size_t>(t)];
    // The kept donors' places in index_, drawn syllable after syllable, then the line's
    // length, so that the line is copied in at once.
    const auto debut = mots_->debutsSansPoints_[static_cast<size_t>(t)];
    const auto longueurMot = mots_->debutsSansPoints_[static_cast<size_t>(t) + 1] - debut;
    size_t longueur = longueurMot + 2;
    int nombres[kPlaces];
    int gardes[kPlaces][kDonneursMax];
    for (int j = 0; j < cible.syllabes; ++j) {
        const Syllabe& s = travail_[j];
        nombres[j] = Gardes(s.nombre, hasard, gardes[j]);
        longueur += static_cast<size_t>(nombres[j]);
        for (int k = 0; k < nombres[j]; ++k) {
            const auto p = static_cast<size_t>(s.debut + Position(gardes[j][k], s.exclus));
            gardes[j][k] = static_cast<int>(p);
            longueur += debutsNomsIndex_[p + 1] - debutsNomsIndex_[p];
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
            const auto p = static_cast<size_t>(gardes[j][k]);
            o = Copie(o, nomsIndex_.data() + debutsNomsIndex_[p],
                      debutsNomsIndex_[p + 1] - debutsNomsIndex_[p]);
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
    return c.Texte();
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
    const auto mots = std::make_shared<const SyllabesBase>(base);
    for (const bool toutePlace : {false, true}) {
        hasard.ReInitialise();
        CompilationSyllabes c(mots, toutePlace);
        while (c.Avance(hasard)) {
        }
        if (!EcritCompilation(dossierBases, toutePlace, c.Texte(), Utf8VersCp1252("Compilateur")))
            return false;
    }
    return true;
}

} // namespace voliane
