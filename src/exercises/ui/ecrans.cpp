/*
 * Maps a slot of the exercise board to a screen: the slot's screen name is looked up in a registry
 * of factories, and the factory found is given the logic built by the slot's record. The exchange
 * string carries the parameters in, read while the logic is being created, before the screen
 * opens. A slot lacking either a record or a registered screen yields no screen.
 */
#include "exercises/ui/ecrans.h"

#include <string_view>

#include "app/echange.h"
#include "exercises/exercices.h"
#include "exercises/sources_programme.h"
#include "exercises/tableau.h"
#include "exercises/ui/ecran_assembler_syllabes.h"
#include "exercises/ui/ecran_associe_image_mot.h"
#include "exercises/ui/ecran_associe_mot_image.h"
#include "exercises/ui/ecran_attaque_rime.h"
#include "exercises/ui/ecran_boite_syllabes.h"
#include "exercises/ui/ecran_completer.h"
#include "exercises/ui/ecran_ecris_mot.h"
#include "exercises/ui/ecran_lettre_fausse.h"
#include "exercises/ui/ecran_localise_phoneme.h"
#include "exercises/ui/ecran_localise_syllabe.h"
#include "exercises/ui/ecran_memory.h"
#include "exercises/ui/ecran_mise_en_ordre.h"
#include "exercises/ui/ecran_mot_cache.h"
#include "exercises/ui/ecran_occurrence_mot.h"
#include "exercises/ui/ecran_segmente_en_syllabes.h"
#include "exercises/ui/ecran_silhouette_mot.h"
#include "exercises/ui/ecran_son_present_absent.h"
#include "exercises/ui/ecran_syllabe_intruse.h"
#include "exercises/ui/ecran_syllabes_melangees.h"

namespace voliane {

// Built on the first call and kept for the whole run, so the returned reference stays valid. A
// name must match the slot table's spelling exactly, underscores and capitals included, or
// FabriqueDe will not find it.
const std::vector<EcranInscrit>& LesEcransInscrits() {
    static const std::vector<EcranInscrit> ecrans = {
        {"SonPresentAbsent", &CreeEcran<EcranSonPresentAbsent>},
        {"EcrisMot", &CreeEcran<EcranEcrisMot>},
        {"BoiteSyllabes", &CreeEcran<EcranBoiteSyllabes>},
        {"AttaqueRime", &CreeEcran<EcranAttaqueRime>},
        {"LocaliseSyllabe", &CreeEcran<EcranLocaliseSyllabe>},
        {"LocalisePhoneme", &CreeEcran<EcranLocalisePhoneme>},
        {"MiseEnOrdre", &CreeEcran<EcranMiseEnOrdre>},
        {"SegmenteEnSyllabes", &CreeEcran<EcranSegmenteEnSyllabes>},
        {"SyllabeIntruse", &CreeEcran<EcranSyllabeIntruse>},
        {"SyllabesMelangees", &CreeEcran<EcranSyllabesMelangees>},
        {"Completer", &CreeEcran<EcranCompleter>},
        {"LettreFausse", &CreeEcran<EcranLettreFausse>},
        {"AssemblerSyllabes", &CreeEcran<EcranAssemblerSyllabes>},
        {"Mot_Cache", &CreeEcran<EcranMot_Cache>},
        {"OccurrenceMot", &CreeEcran<EcranOccurrenceMot>},
        {"SilhouetteMot", &CreeEcran<EcranSilhouetteMot>},
        {"AssocieImageMot", &CreeEcran<EcranAssocieImageMot>},
        {"AssocieMotImage", &CreeEcran<EcranAssocieMotImage>},
        {"Memory", &CreeEcran<EcranMemory>},
    };
    return ecrans;
}

namespace {

// Compares the text, not the pointers, and returns nullptr for an unregistered name.
FabriqueEcran FabriqueDe(std::string_view nom) {
    for (const EcranInscrit& e : LesEcransInscrits()) {
        if (nom == e.nom)
            return e.fabrique;
    }
    return nullptr;
}

} // namespace

bool EcranDisponible(int slot) {
    return FicheDuSlot(slot) && FabriqueDe(Slot(slot).ecran);
}

std::unique_ptr<EcranExercice> CreeEcranDuSlot(int slot, QWidget* parent) {
    const FicheExercice* fiche = FicheDuSlot(slot);
    const FabriqueEcran fabrique = FabriqueDe(Slot(slot).ecran);
    if (!fiche || !fabrique)
        return nullptr;
    // The record's factory decides the concrete logic type. CreeEcran checks it against the
    // screen's TypeLogique and throws std::logic_error when the two disagree.
    return fabrique(fiche->fabrique(SourcesProgramme(), LitParametresExercice(ChaineEchange())),
                    parent);
}

// The screen lives only until exec returns and is destroyed on leaving the block.
void OuvreEcranExercice(int slot, QWidget* parent) {
    if (auto ecran = CreeEcranDuSlot(slot, parent)) {
        ecran->exec();
        return;
    }
    // With no screen to open, the parameter block is erased so that the caller does not read it
    // back as a result.
    ChaineEchange().clear();
}

} // namespace voliane
