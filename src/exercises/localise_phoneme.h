#pragma once
// Finding, in a written word, the grapheme that spells the lesson's sound. The word stands
// cut into graphemes under its picture, spoken syllables wider apart; in mode 3 each letter
// is first only a letter box whose shape tells the letter's class.

#include <string>
#include <vector>

#include "exercises/choix_dans_mot.h"
#include "exercises/coquille.h"

namespace voliane {

// One grapheme label, placed in twips of the exercise panel.
struct GraphemePlace {
    std::string texte;
    bool son = false; // its phoneme segment holds the lesson's sound
    int gauche = 0;
    int largeur = 0;
    bool debutSyllabe = false; // stands after a syllable gap
};

// One letter box of mode 3: its picture (0: a character of no class), its left edge and
// the grapheme it belongs to.
struct BoitePlacee {
    int image = 0;
    int gauche = 0;
    int grapheme = 0;
};

struct LigneGraphemes {
    int hautEtiquettes = 0;
    int hauteur = 0; // of the labels and of the boxes
    int hautBoites = 0;
    int largeurBoite = 0; // one letter
    std::vector<GraphemePlace> graphemes;
    std::vector<BoitePlacee> boites; // mode 3 only
    std::string modele;              // the grapheme to find, shown in mode 1 at level 1
};

class LocalisePhoneme : public SerieExercice {
  public:
    static constexpr int kGaucheCadre = 3360, kHautCadre = 840, kCoteCadre = 6000;
    static constexpr double kPoints = 72; // LettreModele
    static constexpr int kEtiquettes = 13, kBoites = 20;
    static constexpr int kEcartGraphemes = 60, kEcartSyllabes = 400;

    LocalisePhoneme(SourcesMots sources, ParametresExercice parametres);

    void PrepareListe() override;

    bool Boites() const { return parametres_.mode == "3"; }
    std::string DebutItem();
    bool DitLeMot() const { return Boites() || niveau < 2; }
    const LigneGraphemes& Ligne() const { return ligne_; }
    ChoixPartie Choisit(int grapheme);
    EtatPartie Etat(int grapheme) const { return choix_.Etat(grapheme); }
    bool ItemResolu() const { return choix_.Resolu(); }
    const std::string& MotCourant() const { return motCourant_; }
    const ListeTriee& Serie() const { return serie_; }

    // The filters of every level but the draw that keeps 3 words in 10 beginning with the
    // sound; that draw is PrepareListe's.
    static bool Candidat(const std::string& entreeBase, const std::string& son, int niveau,
                         bool boites);
    static LigneGraphemes DisposeGraphemes(const std::string& entreeBase, const std::string& son,
                                           int niveau, bool boites);

  private:
    ListeTriee serie_;
    std::string motCourant_;
    LigneGraphemes ligne_;
    ChoixDansMot choix_;
};

} // namespace voliane
