#pragma once
// The word hidden in a square grid of letters: written once, left to right, among the
// letters of the lesson's other words.

#include <string>
#include <string_view>
#include <vector>

#include "app/liste_triee.h"
#include "exercises/coquille.h"

namespace voliane {

// Letters a row and a column at a level (8, 10, 10).
int TailleGrille(int niveau);

struct GrilleMot {
    int taille = 0;      // n
    std::string lettres; // n × n, row after row
    int ligne = 0;       // where the word lies
    int colonne = 0;
    int longueur = 0;
    bool DuMot(int k) const {
        return k / taille == ligne && k % taille >= colonne && k % taille < colonne + longueur;
    }
};

// The filler is the letters of lesson words that do not contain the word, one after the
// other (the base's words when the lesson has none, then letters of the alphabet); the word
// then takes one row, and any other place where it can be read is broken up.
GrilleMot ConstruitGrille(std::string_view mot, int n, const ListeTriee& lecon,
                          const ListeTriee& base);
// Places where the word can be read, left to right in a row or top to bottom in a column
// (case ignored), the hidden one included.
int OccurrencesDansGrille(const GrilleMot& grille, std::string_view mot);

enum class EtatCase { Cliquable, Fausse, Trouvee, Eteinte };

// The grid in play: which cells were clicked.
class CasesMotCache {
  public:
    enum class Reponse { Rien, Faux, Juste, Complet };

    CasesMotCache() = default;
    explicit CasesMotCache(GrilleMot grille);

    // A wrong cell counts each time it is clicked; a letter of the word once.
    Reponse Clique(int k);
    bool Complet() const;
    const GrilleMot& Grille() const { return grille_; }
    EtatCase Etat(int k) const { return etats_[static_cast<size_t>(k)]; }

  private:
    GrilleMot grille_;
    std::vector<EtatCase> etats_;
};

class Mot_Cache : public SerieExercice {
  public:
    Mot_Cache(SourcesMots sources, ParametresExercice parametres);

    // Words as long as the grid at most (8, 10, 10 letters).
    void PrepareListe() override;
    // Draws the next word and hides it in a new grid; returns its base entry.
    std::string DebutItem();
    CasesMotCache::Reponse Clique(int k);

    const CasesMotCache& Cases() const { return cases_; }
    const std::string& Mot() const { return mot_; }
    bool MotEcrit() const { return niveau < 2; }
    bool DitLeMot() const { return niveau == 0; }
    const ListeTriee& Serie() const { return serie_; }

  private:
    ListeTriee serie_;
    std::string entree_;
    std::string mot_;
    CasesMotCache cases_;
};

} // namespace voliane
