#pragma once
// Reading whole words: two, four or six pictures with empty word boxes; the pupil drags
// each written word from the middle band onto its picture.

#include <string>
#include <vector>

#include "exercises/associe_image_mot.h"

namespace voliane {

// The slots of one item (slot i: its picture and word box) and the band of words.
class ItemMotImage {
  public:
    ItemMotImage() = default;
    // Slot i holds mots[i]; the band shows them shuffled.
    explicit ItemMotImage(std::vector<MotItem> mots);

    enum class Depot { SansEffet, Fausse, Juste };
    // Word label j dropped on slot i (its picture or its box).
    Depot Depose(int etiquette, int slot);

    const std::vector<MotItem>& Mots() const { return mots_; }
    // The slot whose word label j of the band shows.
    int SlotDeEtiquette(int j) const { return bande_[static_cast<size_t>(j)]; }
    bool EtiquettePlacee(int j) const { return posees_[static_cast<size_t>(j)]; }
    bool Rempli(int slot) const { return remplis_[static_cast<size_t>(slot)]; }
    bool Fini() const;

  private:
    std::vector<MotItem> mots_;
    std::vector<int> bande_;
    std::vector<bool> posees_;  // per band label
    std::vector<bool> remplis_; // per slot
};

} // namespace voliane
