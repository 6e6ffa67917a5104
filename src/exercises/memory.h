#pragma once
// The memory card game: for every word of a deal a picture card and a written card, laid
// out face up, then turned down; the pupil turns two at a time to pair them.

#include <string>
#include <vector>

#include "exercises/mots_images.h"

namespace voliane {

enum class GenreCarte { Aucune, Image, Mot };

struct CarteMemory {
    GenreCarte genre = GenreCarte::Aucune;
    MotItem mot;
    bool surTable = false; // not yet paired
    bool montree = false;  // face up
};

class DonneMemory {
  public:
    DonneMemory() = default;
    // One picture card and one word card per word, placed by Fn_MelangeNumeros(2P, 0);
    // the deal starts face up.
    explicit DonneMemory(std::vector<MotItem> mots);

    enum class Choix { Ignore, Premiere, Paire, Erreur };
    // Turns card i. The second card of an attempt makes a pair or an error; the card
    // turned first can be chosen again, and then never matches (same kind). After an error
    // both cards stay face up, and nothing else can be chosen, until Recache.
    Choix Choisit(int i);
    // Turns every card on the table face down (the deal's start, or after an error).
    void Recache();

    int NombreCartes() const { return static_cast<int>(cartes_.size()); }
    const CarteMemory& Carte(int i) const { return cartes_[static_cast<size_t>(i)]; }
    const std::vector<CarteMemory>& Cartes() const { return cartes_; }
    bool FaceVisible() const { return faceVisible_; }
    bool EnErreur() const { return erreur_; }
    int Premiere() const { return premiere_; }
    bool Finie() const;

  private:
    std::vector<CarteMemory> cartes_;
    bool faceVisible_ = false;
    bool erreur_ = false;
    int premiere_ = -1;
};

class Memory : public SerieMotsImages {
  public:
    Memory(SourcesMots sources, ParametresExercice parametres);

    void PrepareListe() override;
    static int PairesParDonne(int niveau) { return niveau + 4; }

    // Deals the next cards, face up.
    void Distribue();
    // Card i turned, scored: a pair credits its word; an error costs the penalty. The
    // deal's end is the caller's (after the sounds of the choice).
    DonneMemory::Choix Choisit(int i);
    void Recache() { donne_.Recache(); }
    const DonneMemory& Donne() const { return donne_; }

  private:
    DonneMemory donne_;
};

} // namespace voliane
