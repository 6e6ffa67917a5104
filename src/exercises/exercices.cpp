/*
 * Holds the table that describes each exercise screen and the lookups into it. A row joins a
 * screen's name and titles to its scoring steps, its end of series and the function that builds
 * its logic. FicheNommee searches the table by name, FicheDe does the same for names that must
 * exist, and TitreDeFiche picks the title to show from a row already found.
 */
#include "exercises/exercices.h"

#include <stdexcept>

#include "exercises/assembler_syllabes.h"
#include "exercises/associe_image_mot.h"
#include "exercises/associe_mot_image.h"
#include "exercises/completer.h"
#include "exercises/ecris_mot.h"
#include "exercises/lettre_fausse.h"
#include "exercises/mise_en_ordre.h"
#include "exercises/segmente_en_syllabes.h"
#include "exercises/mot_cache.h"
#include "exercises/occurrence_mot.h"
#include "exercises/memory.h"
#include "exercises/silhouette_mot.h"
#include "exercises/attaque_rime.h"
#include "exercises/boite_syllabes.h"
#include "exercises/localise_phoneme.h"
#include "exercises/localise_syllabe.h"
#include "exercises/son_present_absent.h"
#include "exercises/syllabe_intruse.h"
#include "exercises/syllabes_melangees.h"

namespace voliane {

// The table is built at the first call and stays unchanged, so pointers and references to its rows
// remain valid while the program runs. Values are matched to the fields of FicheExercice by
// position: a new field in the middle shifts every row. Trailing fields left out are nullptr,
// meaning no extra rule and no refusal text. An empty {} for the end of series takes the defaults
// of FinSerie: b_chimes.mp3, no waiting, tooltip unchanged. In the titles, a literal is split
// after an escape such as \xE9 when the next letter is a hexadecimal digit.
const std::vector<FicheExercice>& LesFichesExercices() {
    // clang-format off
    static const std::vector<FicheExercice> fiches = {
        // nom, titre, titre du mode 1, son de la leçon, besoin, repli, palmiers, pas, pénalité, fin, logique
        {"SonPresentAbsent", "Phon\xE8me pr\xE9sent ou absent", nullptr, true, Besoin::Phoneme,
         true, 20, 5, -20, {}, &Cree<SonPresentAbsent>},
        {"EcrisMot", "Dict\xE9" "e de mots", nullptr, false, Besoin::Rien,
         true, 10, 8, -24, {"b_chimes.mp3", false, "Quitter"}, &Cree<EcrisMot>},
        {"BoiteSyllabes", "Nombre de syllabes", nullptr, false, Besoin::Phoneme,
         false, 20, 15, -40, {"b_chimes.mp3", false, "Terminer"}, &Cree<BoiteSyllabes>},
        {"AttaqueRime", "Son pr\xE9sent en rime", "Son pr\xE9sent en attaque", true, Besoin::Rien,
         false, 10, 8, -33, {"b_chimes.mp3", false, "Revenir au menu"}, &Cree<AttaqueRime>,
         &AttaqueRime::Proposee},
        {"LocaliseSyllabe", "Localiser la syllabe", nullptr, true, Besoin::Phoneme,
         true, 20, 10, -20, {"b_chimes.mp3", false, "Revenir au menu"}, &Cree<LocaliseSyllabe>},
        // The penalty of the letter boxes; written graphemes cost twice as much.
        {"LocalisePhoneme", "Localiser le phon\xE8me", nullptr, true, Besoin::Phoneme,
         true, 20, 10, -20, {"b_chimes.mp3", false, "Revenir au menu"}, &Cree<LocalisePhoneme>},
        {"MiseEnOrdre", "Remise en ordre de mots", nullptr, false, Besoin::Rien,
         true, 20, 10, -35, {"b_chimes.mp3", false, "Quitter"}, &Cree<MiseEnOrdre>},
        {"SegmenteEnSyllabes", "Segmenter le mot en syllabes", nullptr, false, Besoin::Rien,
         true, 20, 5, -10, {}, &Cree<SegmenteEnSyllabes>},
        {"SyllabeIntruse", "Syllabe intruse", nullptr, false, Besoin::Rien,
         true, 10, 10, -20, {"b_chimes.mp3", false, "Revenir au menu"}, &Cree<SyllabeIntruse>},
        {"SyllabesMelangees", "Assembler les syllabes m\xE9lang\xE9" "es", nullptr, false, Besoin::Rien,
         true, 10, 10, 0, {"B_GLISSAD.WAV", false, nullptr}, &Cree<SyllabesMelangees>},
        {"LettreFausse", "Trouver la lettre fausse", nullptr, false, Besoin::Rien,
         true, 10, 10, -20, {"b_chimes.mp3", false, "Revenir au menu"}, &Cree<LettreFausse>},
        {"OccurrenceMot", "Retrouver les occurrences du mot", nullptr, false, Besoin::Rien,
         true, 10, 10, -20, {}, &Cree<OccurrenceMot>},
        {"Mot_Cache", "Mot cach\xE9 dans la grille", nullptr, false, Besoin::Rien,
         true, 10, 10, -20, {}, &Cree<Mot_Cache>},
        {"Completer", "Compl\xE9ter le mot", nullptr, false, Besoin::GraphemesPointes,
         false, 20, 8, -20, {"b_chimes.mp3", false, "Quitter"}, &Cree<Completer>},
        {"AssemblerSyllabes", "Assembler les syllabes pour constituer le mot manquant", nullptr,
         false, Besoin::Rien, true, 10, 10, -10, {"b_chimes.mp3", false, "Revenir au menu"},
         &Cree<AssemblerSyllabes>, &CompilationPresente,
         "Cet exercice n'est pas propos\xE9 : les listes de syllabes compil\xE9" "es (Compile.dat et "
         "CompileD.dat du dossier de la base de mots) manquent. Lancez le compilateur de "
         "l'\xE9" "diteur de mots."},
        // Row 0 of the outline costs 35 (Choisit), the others this row's 40.
        {"SilhouetteMot", "Reconna\xEEtre le mot \xE0 sa silhouette", nullptr, false, Besoin::Rien,
         false, 10, 20, -40, {}, &Cree<SilhouetteMot>},
        {"AssocieImageMot", "Trouver le mot qui correspond \xE0 l'image", nullptr, false, Besoin::Rien,
         false, 10, 10, -20, {"b_chimes.mp3", false, "Revenir au menu"}, &Cree<AssocieImageMot>},
        {"AssocieMotImage", "Associer mot et image", nullptr, false, Besoin::Rien,
         false, 10, 7, -20, {"b_chimes.mp3", false, "Revenir au menu"}, &Cree<AssocieMotImage>},
        {"Memory", "Memory", nullptr, false, Besoin::Rien,
         true, 10, 10, -20, {"b_chimes.mp3", true, " Revenir au menu "}, &Cree<Memory>},
    };
    // clang-format on
    return fiches;
}

// The match is exact, including case and underscores: "Mot_Cache" is found, "MotCache" gives
// nullptr. The result points into the static table, so the caller must not free it.
const FicheExercice* FicheNommee(std::string_view nom) {
    for (const FicheExercice& f : LesFichesExercices()) {
        if (nom == f.nom)
            return &f;
    }
    return nullptr;
}

// LettreFausse, for one, passes its row to its base class through this call, so renaming a row
// without changing the name asked for there makes the constructor throw. The exception also spares
// callers a null check.
const FicheExercice& FicheDe(std::string_view nom) {
    if (const FicheExercice* f = FicheNommee(nom))
        return *f;
    throw std::logic_error("exercise without a row: " + std::string(nom));
}

// The mode is compared as text, so only "1" selects the second title, and a row without one falls
// back to the usual title. AttaqueRime is the row that has both: "1" gives the "attaque" title,
// while an empty or other mode gives the "rime" title.
std::string TitreDeFiche(const FicheExercice& f, std::string_view mode) {
    return mode == "1" && f.titreMode1 ? f.titreMode1 : f.titre;
}

} // namespace voliane
