#pragma once
// Rebuilding two, four or six pictured words from their syllables mixed in one strip,
// each dragged onto its word's row.

#include <string>
#include <string_view>
#include <vector>

#include "app/liste_triee.h"
#include "exercises/coquille.h"

namespace voliane {

inline constexpr int kEtiquettesSyllabes = 25; // the screen's syllable labels

// Words per item at level L (0..2): 2, 4 or 6.
inline constexpr int MotsParItem(int niveau) {
    return 2 * niveau + 2;
}
// Whether a word base entry may be asked at level L with the lesson's sound.
bool MotPourMelange(const std::string& entreeBase, int niveau, std::string_view son);

enum class ExamenRangee {
    Rien,    // too short, or the right length in a wrong order
    Resolu,  // the row reads its word
    Deborde, // the row reads more than its word: its syllables go back to the strip
};

// The words of an item and its syllable labels, numbered in word order.
class RangeesSyllabes {
  public:
    void Debute(std::vector<std::string> mots,
                const std::vector<std::vector<std::string>>& syllabes);
    int NombreRangees() const { return static_cast<int>(mots_.size()); }
    const std::string& Mot(int rangee) const { return mots_[static_cast<size_t>(rangee)]; }
    bool RangeeResolue(int rangee) const { return resolues_[static_cast<size_t>(rangee)]; }
    const std::vector<std::string>& Syllabes() const { return syllabes_; }
    // Label order in the strip, left to right (label indices).
    const std::vector<int>& Bande() const { return bande_; }
    bool EtiquettePlacee(int etiquette) const { return placees_[static_cast<size_t>(etiquette)]; }
    // The labels lying on an unsolved row, left to right.
    ExamenRangee Examine(int rangee, const std::vector<int>& etiquettes);
    // Every syllable is on its solved row.
    bool Fini() const;

  private:
    std::vector<std::string> mots_;
    std::vector<bool> resolues_;
    std::vector<std::string> syllabes_;
    std::vector<bool> placees_;
    std::vector<int> bande_;
};

class SyllabesMelangees : public SerieExercice {
  public:
    SyllabesMelangees(SourcesMots sources, ParametresExercice parametres);

    void PrepareListe() override;

    // Draws the item's words (fewer only if the list runs out) and mixes their syllables.
    void NouvelItem();
    int NombreMots() const { return static_cast<int>(mots_.size()); }
    // The base entry of row i's word.
    const std::string& Mot(int i) const { return mots_[static_cast<size_t>(i)]; }
    const RangeesSyllabes& Rangees() const { return rangees_; }
    // The labels lying on unsolved row i, left to right: a solved row credits its word, an
    // overfilled one counts a wrong answer (no penalty).
    ExamenRangee Examine(int rangee, const std::vector<int>& etiquettes);
    // After the rows are examined: true once, when every syllable has found its row (the
    // item is then over).
    bool FinItem();

  private:
    ListeTriee serie_;
    std::vector<std::string> mots_;
    RangeesSyllabes rangees_;
    bool itemFini_ = false;
};

} // namespace voliane
