#pragma once
// Finding every occurrence of a word in a text made of the lesson's words.

#include <string>
#include <string_view>
#include <vector>

#include "app/liste_triee.h"
#include "exercises/coquille.h"

namespace voliane {

// Words in the text for a target of this length: 40, 50, 60 less twice the length.
int LongueurTexte(int niveau, int longueurCible);

struct MotDuTexte {
    std::string texte;
    bool occurrence = false; // the target
};

// A text holding the target at least twice, about one word in twelve; the other words are
// lesson words (at level 3 within three letters of the target's length), then, when the
// lesson has none, the base's.
std::vector<MotDuTexte> EcritTexte(const std::string& cible, int niveau, const ListeTriee& lecon,
                                   const ListeTriee& base);

// Where each word is drawn, as flowing text.
struct PlaceMot {
    int x = 0;
    int y = 0;
    int largeur = 0;
};
std::vector<PlaceMot> DisposeTexte(const std::vector<int>& largeurs, int espace, int largeurZone,
                                   int hauteurLigne, int marge);
// The word under a point (bounds excluded), −1 when none.
int MotTouche(const std::vector<PlaceMot>& places, int hauteurLigne, int x, int y);

enum class EtatMotTexte { Normal, Faux, Trouve };

// The text in play.
class TexteEnJeu {
  public:
    enum class Reponse { Rien, Faux, Juste, Complet };

    TexteEnJeu() = default;
    explicit TexteEnJeu(std::vector<MotDuTexte> mots);

    // An occurrence counts once; another word each time it is clicked.
    Reponse Clique(int j);
    bool Complet() const;
    int Occurrences() const;
    const std::vector<MotDuTexte>& Mots() const { return mots_; }
    EtatMotTexte Etat(int j) const { return etats_[static_cast<size_t>(j)]; }

  private:
    std::vector<MotDuTexte> mots_;
    std::vector<EtatMotTexte> etats_;
};

class OccurrenceMot : public SerieExercice {
  public:
    OccurrenceMot(SourcesMots sources, ParametresExercice parametres);

    // Words of at most 8, 10 or 12 letters (level 1: no silent letter), 4, 5 or 6 of them.
    void PrepareListe() override;
    // Draws the next target and writes its text; returns its base entry.
    std::string DebutItem();
    TexteEnJeu::Reponse Clique(int j);

    const TexteEnJeu& Texte() const { return texte_; }
    const std::string& Cible() const { return cible_; }
    bool MotEcrit() const { return niveau < 2; }
    const ListeTriee& Serie() const { return serie_; }

  private:
    ListeTriee serie_;
    std::string entree_;
    std::string cible_;
    TexteEnJeu texte_;
};

} // namespace voliane
