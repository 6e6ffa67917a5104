#include "app/texte.h"
#include "exercises/exercices.h"
#include "lexicon/base_mots.h"
#include "support/fixtures.h"
#include "teacher/verification_donnees.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace fs = std::filesystem;
using namespace voliane;

namespace {

const fs::path kDonnees = fs::path(VOLIANE_SOURCE_DIR) / "data";

bool ContientMot(const std::vector<std::string>& mots, std::string_view utf8) {
    return std::find(mots.begin(), mots.end(), Utf8VersCp1252(utf8)) != mots.end();
}

TEST(DonneesInstallees, PassentLeVerificateur) {
    const RapportDonnees r = VerifieDonnees(kDonnees);
    for (const auto& e : r.erreurs)
        ADD_FAILURE() << Cp1252VersUtf8(e);
    EXPECT_GE(r.mots, 1300);
    EXPECT_GE(r.lecons.size(), 36u);
}

TEST(DonneesInstallees, LeconDePhonemeSuitSesGraphemes) {
    // [o] written o or ô: vélo and hôpital, not bateau (eau comes later).
    const auto o = MotsDeLecon(kDonnees, "ZOZI/L_004.txt");
    EXPECT_TRUE(ContientMot(o, "vélo"));
    EXPECT_TRUE(ContientMot(o, "hôpital"));
    EXPECT_FALSE(ContientMot(o, "bateau"));
    const auto eau = MotsDeLecon(kDonnees, "ZOZI/L_031.txt");
    EXPECT_TRUE(ContientMot(eau, "bateau"));
    EXPECT_FALSE(ContientMot(eau, "vélo"));
    // The list is sorted by rank, so easy words come first.
    ASSERT_FALSE(o.empty());
    // The weak e written e comes before the lessons that need it, without the [eu] of fleur.
    const auto e = MotsDeLecon(kDonnees, "ZOZI/L_009.txt");
    EXPECT_TRUE(ContientMot(e, "cheval"));
    EXPECT_FALSE(ContientMot(e, "fleur"));
}

TEST(DonneesInstallees, LeconDeGraphieEtLeconDeChaine) {
    const auto oi = MotsDeLecon(kDonnees, "ZOZI/L_022.txt");
    EXPECT_TRUE(ContientMot(oi, "roi"));
    EXPECT_TRUE(ContientMot(oi, "étoile"));
    EXPECT_FALSE(
        ContientMot(oi, "oignon"));        // oi is read [o] there: the lesson asks for oi said [wa]
    EXPECT_FALSE(ContientMot(oi, "foin")); // oin is read [w5]: a lesson of its own
    // ll read [l]: the string ll without ill keeps balle and leaves out fille.
    const auto ll = MotsDeLecon(kDonnees, "ZOZI/L_042.txt");
    EXPECT_TRUE(ContientMot(ll, "balle"));
    EXPECT_FALSE(ContientMot(ll, "fille"));
    // -ette with lunettes excluded by the lesson.
    const auto ette = MotsDeLecon(kDonnees, "ZOZI/L_043.txt");
    EXPECT_TRUE(ContientMot(ette, "chaussette"));
    EXPECT_FALSE(ContientMot(ette, "lunettes"));
}

// Words the speech synthesiser reads wrong and a school dictionary reads right: a silent or
// sounded final consonant, e read [a], oi read [o], a silent p (sept), gu read [gw], and the
// cuts of the written syllables (doubled consonants and sc split, gu + e kept whole).
TEST(DonneesInstallees, PrononciationsEtDecoupagesDuDictionnaire) {
    ListeTriee base;
    ChargeBase(base, kDonnees / "Bases" / "base_mots.csv");
    struct Cas {
        const char* mot;
        const char* sgp;
        const char* sso;
    };
    const Cas cas[] = {
        {"femme", "f.a.m.*", "fem.me"},
        {"oignon", "o.N.§", "oi.gnon"},
        {"os", "o.s", "os"},
        {"bus", "b.y.s", "bus"},
        {"cactus", "k.a.k.t.y.s", "cac.tus"},
        {"ours", "u.R.s", "ours"},
        {"nounours", "n.u.n.u.R.s", "nou.nours"},
        {"tournevis", "t.u.R.n.9.v.i.s", "tour.ne.vis"},
        {"nid", "n.i.#", "nid"},
        {"doigt", "d.wa.#.#", "doigt"},
        {"sept", "s.E.#.t", "sept"},
        {"cerf", "s.E.R.#", "cerf"},
        {"pingouin", "p.5.g.w5", "pin.gouin"},
        {"cacahuète", "k.a.k.a.#.w.E.t.*", "ca.ca.huè.te"},
        {"marguerite", "m.a.R.g.9.R.i.t.*", "mar.gue.ri.te"},
        {"ascenseur", "a.s.@.s.9.R", "as.cen.seur"},
        {"table", "t.a.b.l.*", "ta.ble"},
        {"pomme", "p.o.m.*", "pom.me"},
    };
    for (const auto& c : cas) {
        const std::string mot = Utf8VersCp1252(c.mot);
        const int i = IndexMot(base, mot);
        ASSERT_GE(i, 0) << c.mot;
        const FicheMot f = LitFicheMot(base[i]);
        EXPECT_EQ(Cp1252VersUtf8(f.sgp), c.sgp) << c.mot;
        EXPECT_EQ(Cp1252VersUtf8(f.sso), c.sso) << c.mot;
    }
}

// A tiny pack whose faults the checker must each report.
TEST(Verificateur, SignaleLesFautesDUnPetitJeuDeDonnees) {
    test::DossierTemp d;
    d.ecrit("Ressources/Liste_Phonemes.dat",
            "[CODE]a\t[LIB][a]\t[FIC]a\r\n[CODE]b\t[LIB][b]\t[FIC]b\r\n[CODE]t\t[LIB][t]\t"
            "[FIC]t\r\n[CODE]o\t[LIB][o]\t[FIC]o\r\n");
    d.ecrit("Bases/base_mots.csv",
            // right
            "[MOT]bateau\t[SGO]b.a.t.eau\t[SGP]b.a.t.o\t[SSO]ba.teau\t[SSP]ba.to\t[FIM]bateau\t"
            "[DIFF]1\t[RANG]08\t[NOEC]0\r\n"
            // wrong rank, a grapheme across two syllables, a code not in the inventory
            "[MOT]tabac\t[SGO]t.a.b.a.c\t[SGP]t.a.b.a.k\t[SSO]tab.ac\t[SSP]tab.ak\t[FIM]tabac\t"
            "[DIFF]1\t[RANG]99\t[NOEC]0\r\n"
            "[MOT]bato\t[SGO]b.at.o\t[SGP]b.at.o\t[SSO]ba.to\t[SSP]ba.to\t[FIM]bato\t"
            "[DIFF]4\t[RANG]05\t[NOEC]0\n");
    // No same-place list; a list of any place that this base does not give.
    d.ecrit("Bases/CompileD.dat", "bato|bateau|tabac\r\n");
    const RapportDonnees r = VerifieDonnees(d.chemin());
    auto signale = [&](std::string_view mot, std::string_view quoi) {
        const auto m = Utf8VersCp1252(quoi);
        return std::any_of(r.erreurs.begin(), r.erreurs.end(), [&](const std::string& e) {
            return CommencePar(e, mot) && voliane::Contient(e, m);
        });
    };
    EXPECT_TRUE(signale("tabac", "code absent de l'inventaire : k"));
    EXPECT_TRUE(signale("tabac", "[RANG] 99"));
    EXPECT_TRUE(signale("tabac", "mot écarté"));
    EXPECT_TRUE(signale("bato", "à cheval sur deux syllabes"));
    EXPECT_TRUE(signale("bato", "[DIFF]"));
    EXPECT_TRUE(signale("base_mots.csv", "CR LF"));
    EXPECT_FALSE(signale("bateau", ""));
    EXPECT_TRUE(signale("Liste_Exercices.txt", "absent"));
    EXPECT_TRUE(signale("Lecons", "aucune méthode"));
    EXPECT_TRUE(signale("Compile.dat", "fichier absent"));
    EXPECT_TRUE(signale("CompileD.dat", "ne correspond plus à la base de mots"));
}

// Advice the board could not follow, and texts the screens would show wrongly.
TEST(Verificateur, SignaleLesConseilsImpossiblesEtLesTextesMalMontres) {
    test::DossierTemp d;
    fs::create_directories(d / "Ressources");
    for (const char* f :
         {"Liste_Exercices.txt", "Descriptif_exercices.txt", "libelles.txt", "Liste_Phonemes.dat"})
        fs::copy_file(kDonnees / "Ressources" / f, d / "Ressources" / f);
    std::string astuces;
    for (int i = 0; i < 20; ++i)
        astuces += "Astuce " + std::to_string(i) + (i == 5 ? "\r\n\r\n" : "\r\n");
    d.ecrit("Ressources/astuces.txt", astuces);
    // Words ending with the sound o only where a spoken final e follows, which the
    // sound-at-the-end screen leaves out.
    std::string base;
    for (const char* m : {"ko", "lo", "mo", "po", "to", "vo"})
        base += std::string("[MOT]") + m + "te\t[SGO]" + m[0] + ".o.t.e\t[SGP]" + m[0] +
                ".o.t.*\t[SSO]" + m + ".te\t[SSP]" + m + ".t*\t[FIM]" + m +
                "te\t[DIFF]1\t[RANG]02\t[NOEC]0\r\n";
    d.ecrit("Bases/base_mots.csv", base);
    d.ecrit("Lecons/ESSA/descriptif.txt",
            "[TITRE]Essai\r\n[IMAGE]essai.jpg\r\n[COMMENTAIRE]Ligne un|ligne deux" +
                std::string(400, 'x') + "\r\n");
    d.ecrit("Lecons/ESSA/L_001.txt", "[TITRE]01 - o\r\n[COMMENTAIRE]o\r\n"
                                     "[SCRIPT][PHONEME]o|[GRAPHEMES]o|[POSITION]111\r\n"
                                     "[EXERCICES]acdr\r\n");
    d.ecrit("Lecons/ESSA/L_002.txt", "[TITRE]02 - ot\r\n[COMMENTAIRE]ot\r\n"
                                     "[SCRIPT][CHAINE]ot|[CHAINE]te\r\n[EXERCICES]brx\r\n");
    const RapportDonnees r = VerifieDonnees(d.chemin());
    auto signale = [&](std::string_view ou, std::string_view quoi) {
        const auto m = Utf8VersCp1252(quoi);
        return std::any_of(r.erreurs.begin(), r.erreurs.end(), [&](const std::string& e) {
            return CommencePar(e, ou) && voliane::Contient(e, m);
        });
    };
    EXPECT_TRUE(signale("ESSA/descriptif.txt", "« | »"));
    EXPECT_TRUE(signale("ESSA/descriptif.txt", "[COMMENTAIRE] trop long pour la fenêtre des élèves (419"));
    EXPECT_TRUE(signale("ESSA/descriptif.txt", "image absente : essai.jpg"));
    EXPECT_TRUE(signale("astuces.txt", "ligne vide"));
    EXPECT_TRUE(
        signale("ESSA/L_001.txt", "exercice c conseillé mais que le tableau ne propose pas"));
    // The sound present-or-absent screen needs a phoneme: the board never offers it here.
    EXPECT_TRUE(
        signale("ESSA/L_002.txt", "exercice b conseillé mais que le tableau ne propose pas"));
    // Completing a word needs several spellings; judged once its screen is built.
    if (FicheNommee("Completer")) {
        EXPECT_TRUE(signale("ESSA/L_001.txt", "exercice r conseillé"));
        EXPECT_TRUE(signale("ESSA/L_002.txt", "exercice r conseillé"));
    }
    // Six words start with a consonant: none with the sound o at the start, six without.
    EXPECT_TRUE(
        signale("ESSA/L_001.txt", "exercice d conseillé mais que le tableau ne propose pas"));
    EXPECT_FALSE(signale("ESSA/L_002.txt", "exercice x"));
}

} // namespace
