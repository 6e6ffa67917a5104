#pragma once
// The sorted text list of the screens' hidden list boxes: sorted as text ignoring case,
// duplicates allowed, searched by case-insensitive prefix or exact text.

#include <string>
#include <string_view>
#include <vector>

namespace voliane {

class ListeTriee {
  public:
    // Inserts at its sorted place (after equal entries); returns its index.
    int Ajoute(std::string entree);
    // Adds many entries at once, sorting once: for loading large files.
    void AjouteTous(std::vector<std::string> entrees);
    void Retire(int index);
    void Vide() { entrees_.clear(); }
    int Taille() const { return static_cast<int>(entrees_.size()); }
    bool EstVide() const { return entrees_.empty(); }
    const std::string& operator[](int index) const { return entrees_[static_cast<size_t>(index)]; }
    const std::vector<std::string>& Entrees() const { return entrees_; }
    auto begin() const { return entrees_.begin(); }
    auto end() const { return entrees_.end(); }

    // First entry after index debut (−1: from the start) that begins with (prefixe) or
    // equals the text, ignoring case; −1 when none.
    int Cherche(std::string_view texte, bool prefixe, int debut = -1) const;
    int CherchePrefixe(std::string_view texte, int debut = -1) const {
        return Cherche(texte, true, debut);
    }
    int ChercheExact(std::string_view texte, int debut = -1) const {
        return Cherche(texte, false, debut);
    }

  private:
    std::vector<std::string> entrees_;
};

} // namespace voliane
