/*
 * Keeps the verdicts and the display states of one item in two vectors indexed by part. Debute
 * sizes both together and starts the item again; Choisit is the only method that changes a state
 * afterwards.
 */
#include "exercises/choix_dans_mot.h"

namespace voliane {

void ChoixDansMot::Debute(std::vector<bool> justes) {
    justes_ = std::move(justes);
    etats_.assign(justes_.size(), EtatPartie::Couverte);
    resolu_ = false;
}

bool ChoixDansMot::Juste(int partie) const {
    return partie >= 0 && partie < Parties() && justes_[static_cast<size_t>(partie)];
}

EtatPartie ChoixDansMot::Etat(int partie) const {
    if (partie < 0 || partie >= Parties())
        return EtatPartie::Choisie;
    return etats_[static_cast<size_t>(partie)];
}

ChoixPartie ChoixDansMot::Choisit(int partie) {
    if (partie < 0 || partie >= Parties())
        return ChoixPartie::Rien;
    EtatPartie& etat = etats_[static_cast<size_t>(partie)];
    // Tested before resolu_, because the part found must still answer Suivant once the item is
    // solved.
    if (etat == EtatPartie::Trouvee)
        return ChoixPartie::Suivant;
    // Once the item is solved, every other part is uncovered and does nothing.
    if (etat == EtatPartie::Choisie || resolu_)
        return ChoixPartie::Rien;
    if (!justes_[static_cast<size_t>(partie)]) {
        etat = EtatPartie::Choisie;
        return ChoixPartie::Faux;
    }
    for (EtatPartie& e : etats_)
        e = EtatPartie::Choisie;
    // Set after the loop, which has just marked this part Choisie too.
    etat = EtatPartie::Trouvee;
    resolu_ = true;
    return ChoixPartie::Juste;
}

} // namespace voliane
