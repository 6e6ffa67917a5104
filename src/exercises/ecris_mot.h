#pragma once
// Word dictation: the word is said and shown, its picture covered by nine masks, and the
// pupil writes it letter by letter on a keyboard of 32 letter keys.

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "exercises/coquille.h"

namespace voliane {

// The keys' letters, key i showing character i (Windows-1252).
extern const std::string kLettresClavier;

enum class EtatTouche { Inactive, Active, Juste, Fausse };

enum class Choix {
    Rien,    // the key does nothing
    Suivant, // the word is complete: the click starts the next word
    Faux,    // the letter is not in the word
    Juste,   // the letter is in the word, the word is not complete yet
    Complet  // the letter completed the word
};

// Left and top of the 32 keys: three staggered rows centred under the picture area.
std::vector<std::pair<int, int>> PlaceClavier(int gaucheCadre, int largeurCadre, int haut,
                                              int largeurTouche, int hauteurTouche);

class EcrisMot : public SerieExercice {
  public:
    EcrisMot(SourcesMots sources, ParametresExercice parametres);

    void PrepareListe() override;
    int PalmiersDeSerie() const override { return 2 * niveau + 6; }

    // The active letters for the next word.
    std::string LettresActives() const;

    // Start of a word, up to the masking: draws the word; returns its base entry. The
    // screen then says it, shows the masks in OrdreMasques() and calls MasquesEnPlace.
    std::string DebutMot();
    const std::string& OrdreMasques() const { return ordreMasques_; }
    void MasquesEnPlace();

    Choix ChoisitTouche(int touche);
    // The key chosen by a typed character (exact, so case counts), or −1.
    int ToucheDuCaractere(char c) const;

    const std::string& Mot() const { return mot_; }
    const std::string& Ecrit() const { return ecrit_; }
    const std::string& EntreeCourante() const { return entree_; }
    bool MotComplet() const { return complet_; }
    bool MotVisibleAvantMasques() const { return niveau == 0; }
    EtatTouche Touche(int i) const { return touches_[static_cast<size_t>(i)]; }
    bool Masque(int k) const { return masques_[static_cast<size_t>(k)]; }
    bool AideActive() const { return aide_; }
    // The help list: the words of the series, as prepared.
    const std::vector<std::string>& Aide() const { return aideMots_; }
    const ListeTriee& Serie() const { return serie_; }

  private:
    void TermineMot();
    int TireMasque(bool cache) const;

    ListeTriee serie_;
    std::vector<std::string> aideMots_;
    std::string entree_;
    std::string mot_;
    std::string ecrit_;
    std::string actives_;
    std::string ordreMasques_;
    bool complet_ = false;
    bool aide_ = false;
    std::array<EtatTouche, 32> touches_{};
    std::array<bool, 9> masques_{};
};

} // namespace voliane
