#include "exercises/lettre_fausse.h"

#include <algorithm>
#include <array>

#include "app/hasard.h"
#include "app/script.h"
#include "app/texte.h"
#include "exercises/exercices.h"

namespace voliane {

namespace {

const std::array<std::string, 5> kClasses = {"aeiou", "bdpq", "cmnrsv", "fhklt", "gj"};

} // namespace

int ClasseLettreFausse(char c) {
    for (size_t i = 0; i < kClasses.size(); ++i) {
        if (kClasses[i].find(c) != std::string::npos)
            return static_cast<int>(i);
    }
    return -1;
}

const std::string& LettresDeClasse(int classe) {
    return kClasses[static_cast<size_t>(classe)];
}

bool ALettreRemplacable(std::string_view mot) {
    return std::any_of(mot.begin(), mot.end(), [](char c) { return ClasseLettreFausse(c) >= 0; });
}

LettreRemplacee TireLettreFausse(std::string_view mot) {
    // Drawing among the replaceable letters only, and among the other letters of the class,
    // gives the odds of drawing again until both fit, in one bounded draw.
    std::vector<int> places;
    for (size_t i = 0; i < mot.size(); ++i) {
        if (ClasseLettreFausse(mot[i]) >= 0)
            places.push_back(static_cast<int>(i));
    }
    if (places.empty())
        return {};
    const int p = places[static_cast<size_t>(Alea().Uniforme(static_cast<int>(places.size())))];
    std::string autres = LettresDeClasse(ClasseLettreFausse(mot[static_cast<size_t>(p)]));
    autres.erase(autres.find(mot[static_cast<size_t>(p)]), 1);
    const char c = autres[static_cast<size_t>(Alea().Uniforme(static_cast<int>(autres.size())))];
    return {p, c};
}

LettresDuTrio::LettresDuTrio(const std::vector<std::string>& mots) {
    for (size_t j = 0; j < mots.size(); ++j) {
        const LettreRemplacee r = TireLettreFausse(mots[j]);
        for (size_t i = 0; i < mots[j].size(); ++i) {
            CelluleLettre c{mots[j][i], 0, static_cast<int>(j)};
            if (static_cast<int>(i) == r.position) {
                c.vraie = c.montree;
                c.montree = r.lettre;
            }
            cellules_.push_back(c);
        }
    }
}

LettresDuTrio::Reponse LettresDuTrio::Clique(int k) {
    if (k < 0 || k >= static_cast<int>(cellules_.size()))
        return Reponse::Rien;
    CelluleLettre& c = cellules_[static_cast<size_t>(k)];
    if (c.etat != EtatCellule::Cliquable)
        return Reponse::Rien;
    if (!c.vraie) {
        c.etat = EtatCellule::Refusee;
        return Reponse::Faux;
    }
    c.montree = c.vraie;
    c.vraie = 0;
    // The word is judged: none of its letters answers any more.
    for (CelluleLettre& autre : cellules_) {
        if (autre.mot == c.mot && autre.etat == EtatCellule::Cliquable)
            autre.etat = EtatCellule::Juste;
    }
    c.etat = EtatCellule::Trouvee;
    return Complet() ? Reponse::Complet : Reponse::Juste;
}

bool LettresDuTrio::Complet() const {
    return std::none_of(cellules_.begin(), cellules_.end(),
                        [](const CelluleLettre& c) { return c.vraie != 0; });
}

LettreFausse::LettreFausse(SourcesMots sources, ParametresExercice parametres)
    : SerieExercice(FicheDe("LettreFausse"), std::move(sources), std::move(parametres)) {}

void LettreFausse::PrepareListe() {
    const int L = niveau;
    // At most 12 letters, so that the three words of an item always fit the cells; a word
    // without a replaceable letter would never get its wrong letter.
    const int longueur = std::min(2 * L + 9, kLongueurMaxLettreFausse);
    serie_ = ConstruitSerie(sources_, [&](const std::string& e) {
        return MotCourt(e, longueur, L == 0) && ALettreRemplacable(MotDe(e));
    });
    TronqueSerie(serie_, 3 * L + 12);
    const int n = serie_.Taille() / 3 * 3;
    TronqueSerie(serie_, n);
    FixeSerie(n / 3, n);
}

std::vector<std::string> LettreFausse::DebutItem() {
    DebuteItem();
    entrees_.clear();
    std::vector<std::string> mots;
    for (int i = 0; i < 3 && !serie_.EstVide(); ++i) {
        const Tirage t = TireMot(serie_);
        entrees_.push_back(t.base);
        mots.push_back(t.mot);
    }
    lettres_ = LettresDuTrio(mots);
    return entrees_;
}

LettresDuTrio::Reponse LettreFausse::Clique(int k) {
    const LettresDuTrio::Reponse r = lettres_.Clique(k);
    if (r == LettresDuTrio::Reponse::Faux) {
        Faux();
    } else if (r != LettresDuTrio::Reponse::Rien) {
        const size_t mot = static_cast<size_t>(lettres_.Cellules()[static_cast<size_t>(k)].mot);
        Juste(mot < entrees_.size() ? entrees_[mot] : std::string(), 0);
    }
    // Every word of an item is credited once the item is done, but for the last item.
    if (r == LettresDuTrio::Reponse::Complet && !TermineItem()) {
        for (const std::string& e : entrees_)
            Credite(e, 8);
    }
    return r;
}

} // namespace voliane
