#pragma once
// Finding in which syllable of a word the lesson's sound is heard: the syllables stand in
// a row under the picture, written (mode 0) or as empty boxes of their width (mode 1).

#include <string>
#include <vector>

#include "exercises/choix_dans_mot.h"
#include "exercises/coquille.h"

namespace voliane {

// One syllable of the row, placed in twips of the exercise panel.
struct SyllabePlacee {
    std::string texte;
    bool son = false; // the spoken syllable holds the lesson's sound
    int gauche = 0;
    int largeur = 0; // the written syllable's width, also its box's
};

// The row of a word: the labels' top and height, the boxes' top (their height is the
// labels'), and the syllables.
struct RangeeSyllabes {
    int hautEtiquettes = 0;
    int hautBoites = 0;
    int hauteur = 0;
    std::vector<SyllabePlacee> syllabes;
};

class LocaliseSyllabe : public SerieExercice {
  public:
    // Picture frame and written syllables, in twips of the exercise panel.
    static constexpr int kGaucheCadre = 3360, kHautCadre = 840, kCoteCadre = 6000;
    static constexpr double kPoints = 48;

    LocaliseSyllabe(SourcesMots sources, ParametresExercice parametres);

    void PrepareListe() override;

    bool Boites() const { return parametres_.mode == "1"; }
    // Draws the next word; returns its base entry.
    std::string DebutItem();
    // At level 3 the word is not said when it is shown.
    bool DitLeMot() const { return niveau < 2; }
    const RangeeSyllabes& Rangee() const { return rangee_; }
    ChoixPartie Choisit(int syllabe);
    EtatPartie Etat(int syllabe) const { return choix_.Etat(syllabe); }
    bool ItemResolu() const { return choix_.Resolu(); }
    const std::string& MotCourant() const { return motCourant_; }
    const ListeTriee& Serie() const { return serie_; }

    static bool Candidat(const std::string& entreeBase, const std::string& son, int niveau);
    static RangeeSyllabes DisposeSyllabes(const std::string& entreeBase, const std::string& son);

  private:
    ListeTriee serie_;
    std::string motCourant_;
    RangeeSyllabes rangee_;
    ChoixDansMot choix_;
};

} // namespace voliane
