/*
 * Checks how word base files become a sorted list of entries and how words are found in it again.
 * ChargeBase without arguments reads under the folders set by DefinitDossiers and fills the list
 * shared through LaBase(), so the tests that use it set a temporary folder first. Others fill a
 * ListeTriee of their own, from a path, a text or entries given directly, and leave the shared
 * list alone. Lookups then go from a word to its entry, and from an entry to its fields.
 */
#include "lexicon/base_mots.h"

#include <gtest/gtest.h>

#include "app/dossiers.h"
#include "app/messages.h"
#include "app/script.h"
#include "app/texte.h"
#include "lexicon/mots_fixture.h"
#include "support/fixtures.h"

using namespace voliane;

namespace {

std::vector<std::string> entrees(const ListeTriee& l) {
    return l.Entrees();
}

} // namespace

TEST(BaseMots, ChargeLesLignesSansLeurEtiquette) {
    test::DossierTemp d;
    d.ecrit("Bases/base_mots.csv", "[MOT]bateau\t[SGO]b.a.t.eau\t[SGP]b.a.t.o\r\n"
                                   "\r\n"
                                   "[MOT]Ami\t[SGO]a.m.i\n"           // LF alone
                                   "[XXX]zoo\t[SGO]z.oo\r\n"          // no [MOT]: no word
                                   "[MOT]\r\n"                        // no word left
                                   "[MOT]   \r\n"                     // only spaces
                                   "[MOT]ami\t[SGO]a.m.i\t[RANG]02"); // no final line end
    DefinitDossiers(DossiersParDefaut(d.chemin()));
    // An entry left from before must be gone after the load: ChargeBase replaces the content of
    // the list and does not add to it.
    LaBase().Ajoute("reste d'un chargement precedent");
    test::RecueilMessages recueil;
    ChargeBase();
    EXPECT_EQ(entrees(LaBase()),
              (std::vector<std::string>{"Ami\t[SGO]a.m.i", "ami\t[SGO]a.m.i\t[RANG]02",
                                        "bateau\t[SGO]b.a.t.eau\t[SGP]b.a.t.o"}));
    // The lines left out are told once, with their numbers, and kept for a rewrite.
    ASSERT_EQ(recueil.messages.size(), 1u);
    EXPECT_TRUE(Contient(recueil.messages[0].texte, "3 lignes de la base de mots"));
    EXPECT_TRUE(Contient(recueil.messages[0].texte, "- ligne 4 : la ligne ne commence pas"));
    ASSERT_EQ(LignesEcarteesBase().size(), 3u);
    EXPECT_EQ(LignesEcarteesBase()[0].ligne, "[XXX]zoo\t[SGO]z.oo");
    EXPECT_EQ(LignesEcarteesBase()[2].numero, 6);
}

TEST(BaseMots, FichierAbsentDonneUneBaseVide) {
    test::DossierTemp d;
    DefinitDossiers(DossiersParDefaut(d.chemin()));
    // Nothing is written in the folder, so this entry disappears only if ChargeBase empties the
    // list even when it finds no file.
    LaBase().Ajoute("x\t[SGO]x");
    ChargeBase();
    EXPECT_TRUE(LaBase().EstVide());
}

TEST(BaseMots, LeNomDuFichierIgnoreLaCasse) {
    test::DossierTemp d;
    d.ecrit("bases/BASE_MOTS.CSV", "[MOT]lune\t[SGO]l.u.n.e\r\n");
    ListeTriee l;
    // The path differs in case from the file just written, in the folder as well as in the name,
    // so opening it as given would fail where file names are case sensitive.
    ChargeBase(l, d / "Bases/base_mots.csv");
    ASSERT_EQ(l.Taille(), 1);
    EXPECT_EQ(l[0], "lune\t[SGO]l.u.n.e");
}

TEST(BaseMots, LitChampCommeLeTexteBalise) {
    const std::string e = test::EntreeBase("bateau", "b.a.t.eau", "b.a.t.o", "ba.teau", "ba.to") +
                          "\t[LIB]  deux espaces  ";
    struct Cas {
        const char* cle;
        const char* attendu;
    };
    // [MOT] can be asked for although the entry lacks that label: the word is the text before the
    // first tab. A label that is absent gives an empty string, and the spaces around the [LIB]
    // text are trimmed.
    const Cas cas[] = {{"[MOT]", "bateau"},       {"[SGO]", "b.a.t.eau"}, {"[SGP]", "b.a.t.o"},
                       {"[SSO]", "ba.teau"},      {"[SSP]", "ba.to"},     {"[FIM]", "bateau"},
                       {"[DIFF]", "1"},           {"[RANG]", "05"},       {"[NOEC]", "0"},
                       {"[LIB]", "deux espaces"}, {"[ABS]", ""}};
    // The same record in tagged form, one label per line, lets LitCle serve as the reference for
    // LitChamp.
    const std::string balise = "[MOT]" + Remplace(e, "\t", CRLF);
    for (const Cas& c : cas) {
        EXPECT_EQ(LitChamp(e, c.cle), c.attendu) << c.cle;
        EXPECT_EQ(LitChamp(e, c.cle), LitCle(c.cle, balise)) << c.cle;
    }
    const FicheMot f = LitFicheMot(e);
    EXPECT_EQ(f.mot, "bateau");
    EXPECT_EQ(f.ssp, "ba.to");
    EXPECT_EQ(f.rang, "05");
    EXPECT_EQ(LitFicheMot("seul").sgo, "");
}

TEST(BaseMots, RechercheDuMotSuiviDUneTabulation) {
    ListeTriee base;
    base.AjouteTous({"bateau\t[SGO]b.a.t.eau", "bat\t[SGO]b.a.t", "Bal\t[RANG]01", "bal\t[RANG]02",
                     "\xE9t\xE9\t[SGO]\xE9.t.\xE9"});
    EXPECT_EQ(EntreeMot(base, "bat"), "bat\t[SGO]b.a.t");
    EXPECT_EQ(EntreeMot(base, "BATEAU"), "bateau\t[SGO]b.a.t.eau");
    // Words differing only by capitals are both kept; the first in list order is found.
    EXPECT_EQ(EntreeMot(base, "bal"), base[IndexMot(base, "BAL")]);
    // In list order the base reads Bal, bal, bat, bateau, été. Index 0 is therefore Bal, although
    // bal at index 1 has the very letters asked for.
    EXPECT_EQ(IndexMot(base, "bal"), 0);
    EXPECT_EQ(EntreeMot(base, "\xC9T\xC9"), "\xE9t\xE9\t[SGO]\xE9.t.\xE9");
    // Four entries begin with these letters, but none has its tab right after them, so a prefix
    // finds nothing.
    EXPECT_EQ(IndexMot(base, "ba"), -1);
    EXPECT_EQ(IndexMot(base, "bateaux"), -1);
    EXPECT_EQ(EntreeMot(base, "absent"), "");
    EXPECT_EQ(IndexMot(base, ""), -1);
}

TEST(BaseMots, ImageEtSonDuMot) {
    test::DossierTemp d;
    DefinitDossiers(DossiersParDefaut(d.chemin()));
    const std::string e = test::EntreeBase("bateau", "b.a.t.eau", "b.a.t.o", "ba.teau", "ba.to");
    // No picture or sound was written, so the paths are given without a check that the files
    // exist.
    EXPECT_EQ(FichierImageMot(e), d / "Bases" / "bateau.jpg");
    EXPECT_EQ(FichierSonMot(e), d / "Bases" / "bateau.mp3");
}

TEST(BaseMots, ChargementEnBlocDansLOrdreDesAjoutsUnParUn) {
    // Entries that tie on their first eight folded characters, differ by case or accents
    // only, are prefixes of each other or hold control bytes.
    std::vector<std::string> mots = {"bateau\t[RANG]01",
                                     "Bateau\t[RANG]01",
                                     "b\xE2teau\t[RANG]01",
                                     "bateaux\t[RANG]02",
                                     "bateau",
                                     "bateau\t",
                                     "BATEAU\t[RANG]01",
                                     "bat",
                                     "bat\x01",
                                     std::string("bat\0x", 5),
                                     "\xC9t\xE9",
                                     "ete",
                                     "\xE9t\xE9",
                                     "",
                                     "zz",
                                     "a\xFF",
                                     "bateau\t[RANG]01"};
    // A starting letter comes back every 26 turns with the same first twelve characters, so only
    // the last one can order such entries. Some are exact duplicates: i = 0 and i = 130 both give
    // "alongprefixea".
    for (int i = 0; i < 200; ++i)
        mots.push_back(std::string(1, static_cast<char>('a' + i % 26)) + "longprefixe" +
                       std::string(1, static_cast<char>(i % 2 ? 'A' + i % 7 : 'a' + i % 5)));
    ListeTriee unParUn;
    for (const std::string& m : mots)
        unParUn.Ajoute(m);
    // This list already holds entries when the bulk load comes, so the new ones must be merged
    // among them; the list "seul" below covers the load into an empty one.
    ListeTriee enBloc;
    enBloc.Ajoute("bateau\t[RANG]00");
    enBloc.Ajoute("mmm");
    enBloc.AjouteTous(mots);
    ListeTriee attendu;
    attendu.Ajoute("bateau\t[RANG]00");
    attendu.Ajoute("mmm");
    for (const std::string& m : mots)
        attendu.Ajoute(m);
    EXPECT_EQ(enBloc.Entrees(), attendu.Entrees());
    ListeTriee seul;
    seul.AjouteTous(mots);
    EXPECT_EQ(seul.Entrees(), unParUn.Entrees());
    // A file written from the list comes back in order, ties and all.
    ListeTriee relue;
    relue.AjouteTous(unParUn.Entrees());
    EXPECT_EQ(relue.Entrees(), unParUn.Entrees());
    std::vector<std::string> presque = unParUn.Entrees();
    // One swapped pair makes the input almost sorted: a load that took it as already in order
    // would keep the pair reversed.
    std::swap(presque[3], presque[4]);
    relue.Vide();
    relue.AjouteTous(presque);
    EXPECT_EQ(relue.Entrees(), unParUn.Entrees());
}

TEST(BaseMots, LignesHorsNormes) {
    // A field of 100,000 characters, bytes that are not text, a line that is no word
    // record: none reaches the list, which a child's exercise would draw from.
    std::string contenu = "[MOT]" + std::string(100000, 'a') + "\r\n";
    contenu += "[MOT]bateau\t[SGO]" + std::string(100000, 'b') + "\r\n";
    // The bytes 10 and 13 fall inside this run and each ends a line, so it makes three lines: 3
    // (bytes 1 to 9), 4 (bytes 11 and 12) and 5 (bytes 14 to 255).
    for (int c = 1; c < 256; ++c)
        contenu += static_cast<char>(c);
    contenu += "\r\nceci n'est pas un mot\r\n[MOT]lune\t[SGO]l.u.n.e\r\n";
    contenu += "[MOT]pas\tde champ\r\n";
    // The length is given because a string built from the literal alone would stop at the first
    // zero byte.
    contenu += std::string("\0\0\0\0\0\0", 6) + "\n";
    // A word of exactly the maximum length is still accepted; the limit is inclusive.
    contenu += "[MOT]" + std::string(LongueurMaxChampMot, 'c') + "\t[LIB]un champ de plus\r\n";
    ListeTriee l;
    std::vector<LigneEcartee> ecartees;
    ChargeBaseTexte(l, contenu, &ecartees);
    ASSERT_EQ(l.Taille(), 2);
    EXPECT_GE(IndexMot(l, "lune"), 0);
    EXPECT_EQ(LitChamp(l[IndexMot(l, "lune")], "[SGO]"), "l.u.n.e");
    EXPECT_EQ(LitChamp(l[IndexMot(l, std::string(LongueurMaxChampMot, 'c'))], "[LIB]"),
              "un champ de plus");
    std::vector<std::string> defauts;
    // Twelve bytes are enough to tell the defects apart, and accented letters take one byte here,
    // so the cut never splits a character.
    for (const auto& e : ecartees)
        defauts.push_back(std::to_string(e.numero) + " " + e.defaut.substr(0, 12));
    EXPECT_EQ(defauts, (std::vector<std::string>{"1 un champ d\xE9p", "2 un champ d\xE9p",
                                                 "3 caract\xE8re de", "4 caract\xE8re de",
                                                 "5 caract\xE8re de", "6 la ligne ne ",
                                                 "8 un champ n'e", "9 caract\xE8re de"}));
}

TEST(BaseMots, LigneEcritePuisRelue) {
    const std::string e = test::EntreeBase("bateau", "b.a.t.eau", "b.a.t.o", "ba.teau", "ba.to");
    const std::string ligne = LigneMot(LitFicheMot(e));
    // The match is exact, so LigneMot must write the fields in the order EntreeBase uses and add
    // no line end.
    EXPECT_EQ(ligne, "[MOT]" + e);
    ListeTriee l;
    ChargeBaseTexte(l, ligne + "\r\n");
    ASSERT_EQ(l.Taille(), 1);
    EXPECT_EQ(l[0], e);
}
