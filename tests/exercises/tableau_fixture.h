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
#include "exercises/ui/ecran_choix_exercice.h"
#include "support/ecrans.h"
#include "support/fixtures.h"

namespace voliane::test {

inline void PrepareTableau(DossierTemp& d, const std::string& conseilles) {
    DefinitDossiers(DossiersParDefaut(d.chemin()));
    std::string liste, groupe = "[NOM]CP\r\n[TSCORE]1\r\n";
    for (char c = 'a'; c <= 'x'; ++c) {
        liste += std::string(1, c) + " - Exercice " + c + "\r\n";
        groupe += std::string("[") + c + "]FMD\r\n";
    }
    d.ecrit("Ressources/Liste_Exercices.txt", liste);
    d.ecrit("Bilans/01___grp.txt", groupe);
    d.ecrit("Bilans/0103_elv.txt", "[_NOM]Lucie\r\n[_MOP]\r\n");
    d.ecrit("Lecons/ZOZI/L_001.txt",
            "[TITRE]Le son o\r\n[SCRIPT][PHONEME]o|[GRAPHEMES]o|[POSITION]111\r\n[EXERCICES]" +
                conseilles + "\r\n");
    ChaineEchange() =
        "[PHONEME]o\r\n[GRAPHEMES]o\r\n[GRAPHIES]\r\n[CHAINE]\r\n[IDENTIFIANT]0103\r\n"
        "[LECON]ZOZIL_001\r\n[NOM]Lucie\r\n[FICHIER_BILAN]" +
        TexteDe(d / "Bilans" / "0103_elv.txt") + "\r\n";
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
