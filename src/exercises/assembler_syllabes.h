#pragma once
// Building a word from syllables of other words: the word's picture, and for each of its
// syllables another word that holds it, written as a row of syllable boxes; the boxes
// clicked go onto the answer line in order until it spells the word. The source words come
// from the compiled syllable lists (same place at level 1, any place above).

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "app/liste_triee.h"
#include "exercises/coquille.h"

namespace voliane {

inline constexpr int kSlotsSources = 5;
inline constexpr int kBoitesParSource = 5;
inline constexpr int kBoitesAssemblage = kSlotsSources * kBoitesParSource;

// The compiled file of a level (0..2), in the word base folder.
std::filesystem::path FichierCompileDuNiveau(int niveau);
// Whether the board may offer the screen: a compiled file exists.
bool CompilationPresente(const SourcesMots& sources, const ParametresExercice& parametres);

// Display order of the source words of a word of n syllables: character i (from 1) minus 1
// is the slot of syllable i's word. Fixed at level 1, rotated at random above.
std::string OrdreFixe(int n);
std::string TourneOrdre(int n);

// One source word: its slot (0..4), its base entry and its written syllables.
struct MotSource {
    int slot = 0;
    std::string entree;
    std::vector<std::string> syllabes;
};

struct ItemAssemblage {
    std::string entree;             // base entry of the word to build
    std::string mot;                // what the answer line must spell
    std::vector<MotSource> sources; // one per syllable, in syllable order
};

class AssemblerSyllabes : public SerieExercice {
  public:
    AssemblerSyllabes(SourcesMots sources, ParametresExercice parametres);

    // The lesson's words that the level's compiled file knows, least practised first.
    void PrepareListe() override;

    // Draws the next word and its source words.
    const ItemAssemblage& DebutItem();

    enum class Clic { Rien, Posee, Retiree, Juste, Faux };
    // A click on box b (5 × slot + syllable): onto the end of the answer line, or back home
    // from it; the line is then read.
    Clic Clique(int boite);

    const ItemAssemblage& Item() const { return item_; }
    // The caption of each box ("" when unused this item).
    const std::array<std::string, kBoitesAssemblage>& Boites() const { return boites_; }
    // The boxes on the answer line, in order.
    const std::vector<int>& Ligne() const { return ligne_; }
    bool SurLaLigne(int boite) const;
    bool Construit() const { return construit_; }
    const ListeTriee& Retenus() const { return retenus_; }

  private:
    std::string EntreeDuMot(const std::string& mot) const;

    ListeTriee retenus_;
    ItemAssemblage item_;
    std::array<std::string, kBoitesAssemblage> boites_;
    std::vector<int> ligne_;
    bool construit_ = false;
};

} // namespace voliane
