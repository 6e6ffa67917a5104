#pragma once
// Reading whole words: a column of four, six or eight written words and one picture at a
// time; the pupil clicks the word that names it, until every word of the item is found.

#include <string>
#include <vector>

#include "exercises/mots_images.h"

namespace voliane {

// The words of one item and the picture being named.
class ItemImageMot {
  public:
    ItemImageMot() = default;
    explicit ItemImageMot(std::vector<MotItem> mots);

    enum class Reponse { Ignoree, Fausse, Juste };
    // Draws the next picture among the words not found yet (each word's picture is shown
    // once per item); false when every word has been found.
    bool ChoisitCible();
    // A click on word j: a found word is ignored; a wrong one turns red (and is penalised
    // again when clicked again); the right one clears the red words.
    Reponse Choisit(int j);

    int Cible() const { return cible_; }
    // Base entry of the word whose picture is shown; empty once it is found.
    std::string EntreeCible() const;
    bool Trouve(int j) const { return trouves_[static_cast<size_t>(j)]; }
    bool Rouge(int j) const { return rouges_[static_cast<size_t>(j)]; }
    bool Fini() const;
    const std::vector<MotItem>& Mots() const { return mots_; }

  private:
    std::vector<MotItem> mots_;
    std::vector<bool> trouves_;
    std::vector<bool> rouges_;
    int cible_ = -1;
};

class AssocieImageMot : public SerieMotsImages {
  public:
    AssocieImageMot(SourcesMots sources, ParametresExercice parametres);

    void PrepareListe() override;
    static int MotsParItem(int niveau) { return 2 * niveau + 4; }

    // Draws the item's words and its first picture.
    void DebutItem();
    // A click on word j, scored; a right one brings the next picture or ends the item.
    ItemImageMot::Reponse Choisit(int j);
    const ItemImageMot& Item() const { return item_; }

  private:
    ItemImageMot item_;
};

} // namespace voliane
