#pragma once
// A program folder for tests that open exercise screens from the board: the slot list, a
// group offering every level with palm trees, pupil 0103 Lucie, lesson ZOZI/L_001 on the
// sound o, and the board's parameter block in the exchange string.

#include <functional>
#include <string>

#include "app/dossiers.h"
#include "app/echange.h"
#include "app/fichiers.h"
#include "app/texte.h"
#include "exercises/mots_fixture.h"
#include "exercises/ui/ecran_choix_exercice.h"
#include "support/ecrans.h"
#include "support/fixtures.h"

namespace voliane::test {

// The lesson on the sound o written o, advising the given slots.
inline void PrepareTableau(DossierTemp& d, const std::string& conseilles) {
    DefinitDossiers(DossiersParDefaut(d.chemin()));
    PrepareTableau(d, "o", "o", conseilles);
}

// The last result line of the pupil's file.
inline std::string DerniereLigneBilan(DossierTemp& d) {
    const auto lignes = Decoupe(d.lit("Bilans/0103_elv.txt"), "\r\n");
    return lignes.size() >= 2 ? lignes[lignes.size() - 2] : "";
}

// Starts the slot from the board, plays its screen with f, and gives the result line that
// the board wrote, without its time.
template <class E> std::string JoueDuTableau(DossierTemp& d, int slot, std::function<void(E*)> f) {
    EcranChoixExercice tableau;
    tableau.show();
    EXPECT_TRUE(tableau.Propose(slot));
    tableau.ChoisitSlot(slot);
    QuandOuvert<E>(f);
    Clique(Controle(&tableau, "Btn_Suivant"));
    const std::string l = DerniereLigneBilan(d);
    return l.substr(0, l.find("|[TP]"));
}

// The result line expected today for the lesson ZOZI/L_001, without its time.
inline std::string LigneAttendue(char lettre, const std::string& resultat) {
    return "[DT]" + Aujourdhui() + "|[ID]ZOZIL_001|[EX]" + lettre + "|" + resultat;
}

} // namespace voliane::test
