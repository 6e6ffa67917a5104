#pragma once
// Finding the wrong letter: three words written letter by letter, one letter of each
// replaced by another of its small class (a vowel by a vowel, b by d, p or q...).

#include <string>
#include <string_view>
#include <vector>

#include "exercises/coquille.h"

namespace voliane {

// The class of a letter (0..4), −1 for a letter that is never replaced (accented letters,
// w, x, y, z, capitals...).
int ClasseLettreFausse(char c);
const std::string& LettresDeClasse(int classe);
bool ALettreRemplacable(std::string_view mot);

// The cells of one item hold its words letter after letter; three words of 12 letters at
// most always fit.
inline constexpr int kCellulesLettres = 36;
inline constexpr int kLongueurMaxLettreFausse = kCellulesLettres / 3;

struct LettreRemplacee {
    int position = -1; // −1: the word has no letter that can be replaced
    char lettre = 0;   // the wrong letter shown
};
// A position drawn among the word's replaceable letters and another letter of its class.
LettreRemplacee TireLettreFausse(std::string_view mot);

enum class EtatCellule { Cliquable, Refusee, Juste, Trouvee };

struct CelluleLettre {
    char montree = 0;
    char vraie = 0; // the letter it replaced, 0 for a right letter (or once found)
    int mot = 0;    // which of the item's words
    EtatCellule etat = EtatCellule::Cliquable;
};

// The letters of one item, each word with its wrong letter.
class LettresDuTrio {
  public:
    enum class Reponse { Rien, Faux, Juste, Complet };

    explicit LettresDuTrio(const std::vector<std::string>& mots = {});

    Reponse Clique(int cellule);
    bool Complet() const;
    const std::vector<CelluleLettre>& Cellules() const { return cellules_; }

  private:
    std::vector<CelluleLettre> cellules_;
};

class LettreFausse : public SerieExercice {
  public:
    LettreFausse(SourcesMots sources, ParametresExercice parametres);

    // Words of at most 9, 11 or 12 letters that have a replaceable letter, in threes.
    void PrepareListe() override;
    int ReponsesParfaites() const override { return 3 * (dernierItem + 1); }

    // Draws the item's words (three, fewer if the list runs out); returns their base
    // entries, and writes them with their wrong letters.
    std::vector<std::string> DebutItem();
    LettresDuTrio::Reponse Clique(int cellule);

    const LettresDuTrio& Lettres() const { return lettres_; }
    bool DitLesMots() const { return niveau == 0; }
    const ListeTriee& Serie() const { return serie_; }

  private:
    ListeTriee serie_;
    std::vector<std::string> entrees_;
    LettresDuTrio lettres_;
};

} // namespace voliane
