/*
 * Runs items in which written words are dropped onto pictures. ItemMotImage keeps two numberings,
 * labels in the shuffled band and slots in word order, with bande_ mapping the first to the
 * second. AssocieMotImage fills the item, forwards drops to it and scores the result, but leaves
 * ending the item to its caller.
 */
#include "exercises/associe_mot_image.h"

#include <algorithm>

#include "app/hasard.h"
#include "app/texte.h"
#include "exercises/exercices.h"

namespace voliane {

ItemMotImage::ItemMotImage(std::vector<MotItem> mots)
    : mots_(std::move(mots)), posees_(mots_.size(), false), remplis_(mots_.size(), false) {
    // The shuffle is read as two-character numbers counted from 1: "0301" gives bande_ {2, 0}, so
    // label 0 shows the word of slot 2.
    const std::string ordre = Fn_MelangeNumeros(static_cast<int>(mots_.size()), 0);
    for (size_t k = 0; k + 1 < ordre.size(); k += 2)
        bande_.push_back(static_cast<int>(ValeurEntiere(ordre.substr(k, 2))) - 1);
}

ItemMotImage::Depot ItemMotImage::Depose(int etiquette, int slot) {
    const int n = Taille();
    if (etiquette < 0 || etiquette >= n || slot < 0 || slot >= n || EtiquettePlacee(etiquette) ||
        Rempli(slot))
        return Depot::SansEffet;
    // The texts are compared, not the slot numbers, so two entries written alike can be swapped
    // without penalty.
    if (mots_[static_cast<size_t>(SlotDeEtiquette(etiquette))].mot !=
        mots_[static_cast<size_t>(slot)].mot)
        return Depot::Fausse;
    // Two indexes are in play: with label 0 showing slot 2, a right drop marks posees_[0] and
    // remplis_[2].
    posees_[static_cast<size_t>(etiquette)] = true;
    remplis_[static_cast<size_t>(slot)] = true;
    return Depot::Juste;
}

bool ItemMotImage::Fini() const {
    return std::find(posees_.begin(), posees_.end(), false) == posees_.end();
}

AssocieMotImage::AssocieMotImage(SourcesMots sources, ParametresExercice parametres)
    : SerieMotsImages(FicheDe("AssocieMotImage"), std::move(sources), std::move(parametres)) {}

void AssocieMotImage::PrepareListe() {
    const int L = niveau;
    serie_ = ConstruitSerie(sources_,
                            [&](const std::string& e) { return PointsSgpAuPlus(e, 2 * L + 9); });
    FinitSerieParItems(8 * L + 8, MotsParItem(L));
}

void AssocieMotImage::DebutItem() {
    item_ = ItemMotImage(TireMots(MotsParItem(niveau)));
    DebuteItem();
}

ItemMotImage::Depot AssocieMotImage::Depose(int etiquette, int slot) {
    const ItemMotImage::Depot d = item_.Depose(etiquette, slot);
    if (d == ItemMotImage::Depot::Fausse) {
        Faux();
    } else if (d == ItemMotImage::Depot::Juste) {
        // The entry credited is the slot's, which may differ from the label's when two words are
        // written alike.
        Juste(item_.Mots()[static_cast<size_t>(slot)].base, 10);
    }
    return d;
}

} // namespace voliane
