#include "exercises/associe_mot_image.h"

#include "app/texte.h"

namespace voliane {

ItemMotImage::ItemMotImage(std::vector<MotItem> mots)
    : mots_(std::move(mots)), posees_(mots_.size(), false), remplis_(mots_.size(), false) {
    const std::string ordre = Fn_MelangeNumeros(static_cast<int>(mots_.size()), 0);
    for (size_t k = 0; k + 1 < ordre.size(); k += 2)
        bande_.push_back(static_cast<int>(ValeurEntiere(ordre.substr(k, 2))) - 1);
}

ItemMotImage::Depot ItemMotImage::Depose(int etiquette, int slot) {
    const int n = static_cast<int>(mots_.size());
    if (etiquette < 0 || etiquette >= n || slot < 0 || slot >= n || EtiquettePlacee(etiquette) ||
        remplis_[static_cast<size_t>(slot)])
        return Depot::SansEffet;
    if (mots_[static_cast<size_t>(SlotDeEtiquette(etiquette))].mot !=
        mots_[static_cast<size_t>(slot)].mot)
        return Depot::Fausse;
    posees_[static_cast<size_t>(etiquette)] = true;
    remplis_[static_cast<size_t>(slot)] = true;
    return Depot::Juste;
}

bool ItemMotImage::Fini() const {
    for (bool p : posees_) {
        if (!p)
            return false;
    }
    return true;
}

} // namespace voliane
