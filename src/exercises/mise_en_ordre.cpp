/*
 * Cuts words into pieces, mixes them and follows the pupil's clicks until the word is spelt again.
 * MotAOrdonner keeps the words that suit the mode and level; NouveauMot draws one and starts
 * ligne_ with its pieces. Clique hands each click to LignePieces::Clic, which moves the pieces and
 * judges the line, and then scores the answer. In LignePieces, rangee_ is the mixed order and
 * ligne_ the pieces laid down, both as indices into pieces_.
 */
#include "exercises/mise_en_ordre.h"

#include <algorithm>
#include <numeric>

#include "app/hasard.h"
#include "app/script.h"
#include "app/texte.h"
#include "exercises/exercices.h"
#include "exercises/filtres_mots.h"
#include "exercises/melange_pieces.h"

namespace voliane {

// Mode 1 gives written graphemes, mode 3 written syllables, and every other mode one piece per
// character of the word.
std::vector<std::string> PiecesDuMot(const std::string& entreeBase, int mode) {
    if (mode == 1)
        return Decoupe(LitCleTab("[SGO]", entreeBase), ".");
    if (mode == 3)
        return Decoupe(LitCleTab("[SSO]", entreeBase), ".");
    std::vector<std::string> lettres;
    for (char c : SerieExercice::MotDe(entreeBase))
        lettres.emplace_back(1, c);
    return lettres;
}

bool MotAOrdonner(const std::string& entreeBase, int mode, int niveau, std::string_view son) {
    const std::string mot = SerieExercice::MotDe(entreeBase);
    if (mot.empty())
        return false;
    if (mode == 3) {
        if (NombrePoints(LitCleTab("[SSO]", entreeBase)) < 2)
            return false;
    } else if (mode == 1) {
        // The limit is 7 at level index 0, 11 at 1 and 15 at 2, counted in dots here and in
        // characters for the letter modes. Mode 3 has a minimum instead, the same at every level.
        if (NombrePoints(LitCleTab("[SGO]", entreeBase)) > 4 * niveau + 7)
            return false;
    } else if (static_cast<int>(mot.size()) > 4 * niveau + 7) {
        return false;
    }
    if (niveau == 0 && !AdmisAuDebutant(entreeBase, son))
        return false;
    const std::vector<std::string> pieces = PiecesDuMot(entreeBase, mode);
    // One label per piece; and pieces that do not spell the word could never be rebuilt.
    return static_cast<int>(pieces.size()) <= kPiecesMax && Joint(pieces, "") == mot;
}

void LignePieces::Debute(std::vector<std::string> pieces, std::string mot, bool enOrdre) {
    pieces_ = std::move(pieces);
    mot_ = std::move(mot);
    reconstruit_ = false;
    enOrdre_ = enOrdre;
    rangee_.clear();
    ligne_.clear();
    // Starting in order, the line already holds every piece and rangee_ stays empty until the
    // first click calls Melange.
    if (enOrdre_) {
        ligne_.resize(pieces_.size());
        std::iota(ligne_.begin(), ligne_.end(), 0);
    } else {
        Melange();
    }
}

void LignePieces::Melange() {
    enOrdre_ = false;
    ligne_.clear();
    rangee_ = MelangePieces(pieces_, {mot_});
}

bool LignePieces::SurLaLigne(int piece) const {
    return std::find(ligne_.begin(), ligne_.end(), piece) != ligne_.end();
}

std::string LignePieces::Lu() const {
    std::string lu;
    for (int i : ligne_)
        lu += pieces_[static_cast<size_t>(i)];
    return lu;
}

// The order of the tests matters: a rebuilt word answers Suivant to any click, and a word still in
// order is mixed whichever piece was clicked. Only after that does the piece's index count.
ClicPiece LignePieces::Clic(int piece) {
    if (reconstruit_)
        return ClicPiece::Suivant;
    if (enOrdre_) {
        Melange();
        return ClicPiece::Melange;
    }
    // A piece already on the line is taken back from wherever it stands, and those after it close
    // up.
    const auto sur = std::find(ligne_.begin(), ligne_.end(), piece);
    if (sur != ligne_.end()) {
        ligne_.erase(sur);
        return ClicPiece::Reprise;
    }
    if (piece < 0 || piece >= static_cast<int>(pieces_.size()))
        return ClicPiece::Posee;
    ligne_.push_back(piece);
    const std::string lu = Lu();
    // The text is compared, not the indices, so identical pieces can replace each other: either
    // "l" of "elle" may come first.
    if (lu == mot_) {
        reconstruit_ = true;
        return ClicPiece::Juste;
    }
    // For "lire" in letters, "lie" is still Posee and "lier" is Faux. The wrong line stays as it
    // is, and the pupil corrects it by clicking pieces to take them back.
    return lu.size() >= mot_.size() ? ClicPiece::Faux : ClicPiece::Posee;
}

MiseEnOrdre::MiseEnOrdre(SourcesMots sources, ParametresExercice parametres)
    : SerieExercice(FicheDe("MiseEnOrdre"), std::move(sources), std::move(parametres)) {}

int MiseEnOrdre::Mode() const {
    return static_cast<int>(ValeurEntiere(parametres_.mode));
}

void MiseEnOrdre::PrepareListe() {
    const int mode = Mode();
    const int L = niveau;
    serie_ = ConstruitSerie(sources_, [&](const std::string& e) {
        return MotAOrdonner(e, mode, L, parametres_.phoneme);
    });
    FinitSerie(serie_, 4 * L + 8);
}

std::string MiseEnOrdre::NouveauMot() {
    DebuteItem();
    Alea().ReInitialise();
    const Tirage t = TireMot(serie_);
    entree_ = t.base;
    ligne_.Debute(PiecesDuMot(t.base, Mode()), MotDe(t.base), niveau == 0);
    return entree_;
}

ClicPiece MiseEnOrdre::Clique(int piece) {
    const ClicPiece r = ligne_.Clic(piece);
    if (r == ClicPiece::Juste) {
        // Every word rebuilt but the last of the series is credited.
        Juste(entree_, item < dernierItem ? 12 : 0);
        TermineItem();
    } else if (r == ClicPiece::Faux) {
        Faux();
    }
    return r;
}

} // namespace voliane
