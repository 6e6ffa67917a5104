#pragma once
// An item whose answer is one part of the word shown (a syllable, a grapheme): each part
// can be chosen once; a wrong part stays uncovered, the right one uncovers the whole word
// and ends the item. Clicking the part found then goes on to the next item.

#include <cstddef>
#include <vector>

namespace voliane {

enum class EtatPartie {
    Couverte, // not chosen yet
    Choisie,  // uncovered: chosen wrongly, or shown with the whole word
    Trouvee,  // the right part, highlighted
};

enum class ChoixPartie {
    Rien,    // a part already uncovered, or no part there
    Suivant, // the part found: the next item starts
    Faux,
    Juste,
};

class ChoixDansMot {
  public:
    // One verdict per part: true when the part carries the sound.
    void Debute(std::vector<bool> justes);
    ChoixPartie Choisit(int partie);
    EtatPartie Etat(int partie) const;
    int Parties() const { return static_cast<int>(justes_.size()); }
    bool Juste(int partie) const;
    bool Resolu() const { return resolu_; }

  private:
    std::vector<bool> justes_;
    std::vector<EtatPartie> etats_;
    bool resolu_ = false;
};

} // namespace voliane
