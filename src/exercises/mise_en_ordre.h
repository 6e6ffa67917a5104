#pragma once
// Putting a word's mixed pieces back in order on a line: its graphemes (mode 1), its
// letters (mode 2) or its syllables (mode 3).

#include <string>
#include <string_view>
#include <vector>

#include "app/liste_triee.h"
#include "exercises/coquille.h"

namespace voliane {

inline constexpr int kPiecesMax = 15; // the screen's piece labels

// The pieces of a word base entry in the given mode (letters when the mode is unknown).
std::vector<std::string> PiecesDuMot(const std::string& entreeBase, int mode);
// Whether a word base entry may be asked at level L (0..2) in that mode.
bool MotAOrdonner(const std::string& entreeBase, int mode, int niveau, std::string_view son);

// What a click on a piece did.
enum class ClicPiece {
    Suivant, // the word is rebuilt: the click goes on to the next word
    Melange, // the word shown in order is now mixed
    Reprise, // the piece went back from the line to its place
    Posee,   // put at the end of the line, the line not yet complete
    Juste,   // the line spells the word
    Faux,    // every piece is on the line, in a wrong order
};

// The pieces of the word in play: mixed on the home row, then clicked one by one to the end
// of the line.
class LignePieces {
  public:
    // shownInOrder: the word is first shown on the line in order, until mixed.
    void Debute(std::vector<std::string> pieces, std::string mot, bool enOrdre);
    void Melange();
    ClicPiece Clic(int piece);

    const std::vector<std::string>& Pieces() const { return pieces_; }
    // Home-row order (piece indices, left to right) and the pieces on the line in order.
    const std::vector<int>& Rangee() const { return rangee_; }
    const std::vector<int>& Ligne() const { return ligne_; }
    bool SurLaLigne(int piece) const;
    bool EnOrdre() const { return enOrdre_; }
    bool Reconstruit() const { return reconstruit_; }
    std::string Lu() const;

  private:
    std::vector<std::string> pieces_;
    std::string mot_;
    std::vector<int> rangee_;
    std::vector<int> ligne_;
    bool enOrdre_ = false;
    bool reconstruit_ = false;
};

class MiseEnOrdre : public SerieExercice {
  public:
    MiseEnOrdre(SourcesMots sources, ParametresExercice parametres);

    void PrepareListe() override;
    int Mode() const;

    // Draws the next word (at level 1 shown in order first); returns its base entry.
    std::string NouveauMot();
    // Btn_Suivant while the word stands in order: it is mixed.
    void Melange() { ligne_.Melange(); }
    // A click on a piece, judged; a rebuilt word ends the item.
    ClicPiece Clique(int piece);

    const LignePieces& Ligne() const { return ligne_; }
    const std::string& MotCourant() const { return entree_; }
    const ListeTriee& Serie() const { return serie_; }

  private:
    ListeTriee serie_;
    std::string entree_;
    LignePieces ligne_;
};

} // namespace voliane
