#pragma once
// Reading whole words: two, four or six pictures with empty word boxes; the pupil drags
// each written word from the middle band onto its picture.

#include <string>
#include <vector>

#include "exercises/mots_images.h"

namespace voliane {

// The slots of one item (slot i: its picture and word box) and the band of words.
class ItemMotImage {
  public:
    ItemMotImage() = default;
    // Slot i holds mots[i]; the band shows them shuffled.
    explicit ItemMotImage(std::vector<MotItem> mots);

    enum class Depot { SansEffet, Fausse, Juste };
    // Word label j dropped on slot i (its picture or its box): right when it is the
    // slot's word; a wrong word costs only on an empty slot.
    Depot Depose(int etiquette, int slot);

    int Taille() const { return static_cast<int>(mots_.size()); }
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

class AssocieMotImage : public SerieMotsImages {
  public:
    AssocieMotImage(SourcesMots sources, ParametresExercice parametres);

    void PrepareListe() override;
    static int MotsParItem(int niveau) { return 2 * niveau + 2; }

    // Draws the item's words into the slots and shuffles the band.
    void DebutItem();
    // A drop, scored. Once the item's last word is placed the caller ends the item, after
    // saying the word (before the series' end sound).
    ItemMotImage::Depot Depose(int etiquette, int slot);
    // Fn_IsDernier: every word of the series' last item is placed.
    bool DernierMot() const { return item_.Fini() && item >= dernierItem; }
    const ItemMotImage& Item() const { return item_; }

  private:
    ItemMotImage item_;
};

} // namespace voliane
