#pragma once
// Word base entries and lesson lists built in memory for the exercise tests.

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>

#include "app/dossiers.h"
#include "app/echange.h"
#include "app/fichiers.h"
#include "app/hasard.h"
#include "app/liste_triee.h"
#include "exercises/coquille.h"
#include "support/fixtures.h"

namespace voliane::test {

// A word base entry as the word base list holds it.
inline std::string Entree(const std::string& mot, const std::string& sgo, const std::string& sgp,
                          const std::string& sso, const std::string& ssp,
                          const std::string& rang = "05", const std::string& noec = "0") {
    return mot + "\t[SGO]" + sgo + "\t[SGP]" + sgp + "\t[SSO]" + sso + "\t[SSP]" + ssp + "\t[FIM]" +
           mot + "\t[DIFF]1\t[RANG]" + rang + "\t[NOEC]" + noec;
}

// A sorted list holding exactly these entries.
inline ListeTriee Liste(std::initializer_list<const char*> entrees) {
    ListeTriee l;
    for (const char* e : entrees)
        l.Ajoute(e);
    return l;
}

// Tests whose draws start from a fixed seed.
template <std::uint64_t Graine> class GraineFixe : public ::testing::Test {
  protected:
    void SetUp() override { Alea().FixeGraine(Graine); }
    void TearDown() override { Alea().LibereGraine(); }
};

// The files the board reads for pupil 0103 (Lucie) of group 01, palm trees shown and every
// level offered, with a phoneme lesson ZOZI/L_001.txt; and the block that the pupil
// selection screen hands the board for it, in the exchange string.
inline void PrepareTableau(const DossierTemp& d, const std::string& phoneme,
                           const std::string& graphemes, const std::string& conseils) {
    std::string liste;
    for (char c = 'a'; c <= 'x'; ++c)
        liste += std::string(1, c) + " - Exercice " + c + "\r\n";
    d.ecrit("Ressources/Liste_Exercices.txt", liste);
    std::string groupe = "[NOM]CP\r\n[TSCORE]1\r\n";
    for (char c = 'a'; c <= 'x'; ++c)
        groupe += std::string("[") + c + "]FMD\r\n";
    d.ecrit("Bilans/01___grp.txt", groupe);
    d.ecrit("Bilans/0103_elv.txt", "[_NOM]Lucie\r\n[_MOP]\r\n");
    d.ecrit("Lecons/ZOZI/L_001.txt", "[TITRE]Le son " + phoneme + "\r\n[SCRIPT][PHONEME]" +
                                         phoneme + "|[GRAPHEMES]" + graphemes +
                                         "|[POSITION]111\r\n[EXERCICES]" + conseils + "\r\n");
    ChaineEchange() = "[PHONEME]" + phoneme + "\r\n[GRAPHEMES]" + graphemes +
                      "\r\n[GRAPHIES]\r\n[CHAINE]\r\n[IDENTIFIANT]0103\r\n[LECON]ZOZIL_001\r\n"
                      "[NOM]Lucie\r\n[FICHIER_BILAN]" +
                      TexteDe(d / "Bilans" / "0103_elv.txt") + "\r\n";
}

// Word lists and a practice history kept in the test.
struct Lexique {
    ListeTriee base;
    ListeTriee lecon;
    std::map<std::string, int> faits;
    std::map<std::string, int> credits;

    void AjouteMot(const std::string& entree, bool dansLecon) {
        base.Ajoute(entree);
        if (dansLecon) {
            const std::string mot = entree.substr(0, entree.find('\t'));
            lecon.Ajoute(entree.substr(entree.find("[RANG]") + 6, 2) + " " + mot);
        }
    }
    SourcesMots Sources() {
        SourcesMots s;
        s.base = &base;
        s.lecon = &lecon;
        s.scoreMot = [this](const std::string& e) {
            auto it = faits.find(e.substr(3));
            if (it == faits.end())
                return e;
            return std::string(it->second < 10 ? "0" : "") + std::to_string(it->second) + " " +
                   e.substr(3);
        };
        s.crediteMot = [this](const std::string& e, int p) {
            credits[e.substr(0, e.find('\t'))] += p;
        };
        return s;
    }
};

// Series tests: a fixed seed, a program folder for the sounds, words kept in the test.
template <std::uint64_t Graine> class SerieDeMots : public GraineFixe<Graine> {
  protected:
    void SetUp() override {
        GraineFixe<Graine>::SetUp();
        DefinitDossiers(DossiersParDefaut(dossier.chemin()));
    }
    DossierTemp dossier;
    Lexique lex;
};

} // namespace voliane::test
