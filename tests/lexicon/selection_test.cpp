#include "lexicon/selection.h"

#include <gtest/gtest.h>

#include "lexicon/mots_fixture.h"

using namespace voliane;
using test::EntreeBase;

namespace {

// A small base covering the places of o and the spellings the cases need.
ListeTriee baseExemple() {
    ListeTriee b;
    b.AjouteTous({
        EntreeBase("bateau", "b.a.t.eau", "b.a.t.o", "ba.teau", "ba.to", "08"),
        EntreeBase("h\xF4pital", "h.\xF4.p.i.t.a.l", "#.o.p.i.t.a.l", "h\xF4.pi.tal", "o.pi.tal",
                   "12"),
        EntreeBase("orange", "o.r.an.ge", "o.R.@.Z", "o.ran.ge", "o.R@Z", "10"),
        EntreeBase("port", "p.o.r.t", "p.o.R.#", "port", "poR", "09"),
        EntreeBase("moto", "m.o.t.o", "m.o.t.o", "mo.to", "mo.to", "03"),
        EntreeBase("auto", "au.t.o", "o.t.o", "au.to", "o.to", "04"),
        EntreeBase("rose", "r.o.s.e", "R.o.z.*", "ro.se", "Ro.z*", "06"),
        EntreeBase("sac", "s.a.c", "s.a.k", "sac", "sak", "02"),
        EntreeBase("chat", "ch.a.t", "S.a.#", "chat", "Sa", "03"),
        EntreeBase("cheval", "ch.e.v.a.l", "S.*.v.a.l", "che.val", "S*.val", "07"),
        EntreeBase("chien", "ch.i.en", "S.j.5", "chien", "Sj5", "06"),
        EntreeBase("cochon", "c.o.ch.on", "k.o.S.\xA7", "co.chon", "ko.S\xA7", "05"),
        EntreeBase("Charles", "Ch.a.r.l.e.s", "S.a.R.l.#.#", "Char.les", "SaRl", "11"),
        // o in the graphemes but not in the syllables: its place mask is 000
        EntreeBase("oups", "o.u.p.s", "o.u.p.s", "oups", "ups", "15"),
    });
    return b;
}

std::vector<std::string> contenu(const ListeTriee& l) {
    return l.Entrees();
}

} // namespace

TEST(Selection, PlacesDuPhonemeDansLesSyllabes) {
    struct Cas {
        const char* ssp;
        const char* code;
        const char* masque;
    };
    const Cas cas[] = {{"ba.to", "o", "001"}, {"o.R@Z", "o", "100"}, {"poR", "o", "010"},
                       {"o.to", "o", "101"},  {"ba.to", "a", "001"}, {"Sa", "u", "000"},
                       {"oo", "o", "100"}, // only the first occurrence of a syllable
                       {"koR.o", "o", "110"}};
    for (const Cas& c : cas)
        EXPECT_EQ(PlacesPhoneme(c.ssp, c.code), c.masque) << c.ssp << " " << c.code;
}

TEST(Selection, PhonemeEcritAvecLesGraphemesDeLaLecon) {
    const ListeTriee base = baseExemple();
    ListeTriee l;
    ChoisitMotsPhoneme(l, "o", "o.au.eau", "111", false, base);
    // hôpital writes o with ô, which the lesson does not study.
    EXPECT_EQ(contenu(l),
              (std::vector<std::string>{"03 moto", "04 auto", "05 cochon", "06 rose", "08 bateau",
                                        "09 port", "10 orange", "15 oups"}));
}

TEST(Selection, PhonemeAuxSeulesPlacesPermises) {
    const ListeTriee base = baseExemple();
    struct Cas {
        const char* masque;
        std::vector<std::string> attendu;
    };
    const Cas cas[] = {
        // onset only: the final o of ba.to is out; orange and a word without syllable
        // place stay
        {"100", {"10 orange", "15 oups"}},
        {"010", {"09 port", "15 oups"}},
        {"101",
         {"03 moto", "04 auto", "05 cochon", "06 rose", "08 bateau", "10 orange", "15 oups"}},
        {"000", {"15 oups"}},
        {"", {"15 oups"}},
    };
    for (const Cas& c : cas) {
        ListeTriee l;
        ChoisitMotsPhoneme(l, "o", "o.au.eau", c.masque, false, base);
        EXPECT_EQ(contenu(l), c.attendu) << c.masque;
    }
}

TEST(Selection, FormeDEssaiEtRangAbsent) {
    ListeTriee base;
    base.AjouteTous({EntreeBase("bateau", "b.a.t.eau", "b.a.t.o", "ba.teau", "ba.to", "08"),
                     "v\xE9lo\t[SGO]v.\xE9.l.o\t[SGP]v.e.l.o\t[SSP]ve.lo",
                     "zorro\t[SGO]z.o.rr.o\t[SGP]z.o.R.o\t[SSP]zo.Ro\t[RANG]7",
                     "\t[SGO]o\t[SGP]o\t[SSP]o\t[RANG]01"});
    ListeTriee l;
    ChoisitMotsPhoneme(l, "o", "o.eau", "111", true, base);
    // A missing or one-digit rank still leaves the word at the fourth character; an entry
    // without a word is not added.
    EXPECT_EQ(contenu(l), (std::vector<std::string>{"00 v\xE9lo - (ve.lo) (v.e.l.o)",
                                                    "07 zorro - (zo.Ro) (z.o.R.o)",
                                                    "08 bateau - (ba.to) (b.a.t.o)"}));
}

TEST(Selection, UneEntreeDejaPresenteNestPasAjoutee) {
    ListeTriee base;
    base.AjouteTous({EntreeBase("Lune", "L.u.n.e", "l.y.n.*", "Lu.ne", "ly.n*", "04"),
                     EntreeBase("lune", "l.u.n.e", "l.y.n.*", "lu.ne", "ly.n*", "04"),
                     EntreeBase("lune", "l.u.n.e", "l.y.n.*", "lu.ne", "ly.n*", "05")});
    ListeTriee l;
    l.Ajoute("04 LUNE");
    ChoisitMotsGraphie(l, "u", base);
    ChoisitMotsGraphie(l, "n", base);
    EXPECT_EQ(contenu(l), (std::vector<std::string>{"04 LUNE", "05 lune"}));
}

TEST(Selection, GraphieAvecOuSansPhoneme) {
    const ListeTriee base = baseExemple();
    struct Cas {
        const char* critere;
        std::vector<std::string> attendu;
    };
    const Cas cas[] = {
        {"eau", {"08 bateau"}},
        {"au", {"04 auto", "08 bateau"}},
        // s pronounced z in rose, s in sac
        {"s/z", {"06 rose"}},
        {"s/s", {"02 sac", "15 oups"}},
        {"s/Aucun", {"02 sac", "06 rose", "11 Charles", "15 oups"}},
        // only the first two characters of the phoneme count, trimmed
        {"s/z comme zoo", {"06 rose"}},
        // the written form may span graphemes: its dots count in [SGO], not in segments
        {"t.eau", {"08 bateau"}},
        {"o/x", {}},
    };
    for (const Cas& c : cas) {
        ListeTriee l;
        ChoisitMotsGraphie(l, c.critere, base);
        EXPECT_EQ(contenu(l), c.attendu) << c.critere;
    }
}

TEST(Selection, GraphieSegmentationsInegales) {
    ListeTriee base;
    base.AjouteTous({"faux\t[SGO]f.au.x\t[SGP]f.o\t[RANG]03"});
    ListeTriee l;
    ChoisitMotsGraphie(l, "au", base);
    EXPECT_EQ(l.Taille(), 1);
    l.Vide();
    ChoisitMotsGraphie(l, "au/o", base);
    EXPECT_TRUE(l.EstVide());
}

TEST(Selection, ChaineEtExclusions) {
    const ListeTriee base = baseExemple();
    struct Cas {
        const char* critere;
        std::vector<std::string> attendu;
    };
    const Cas cas[] = {
        // case sensitive: Charles holds "Ch", not "ch"
        {"ch/che.chi", {"03 chat", "05 cochon"}},
        {"ch", {"03 chat", "05 cochon", "06 chien", "07 cheval"}},
        {"ch/", {"03 chat", "05 cochon", "06 chien", "07 cheval"}},
        // an empty piece between dots is in every word
        {"ch/che.", {}},
        {"Ch", {"11 Charles"}},
    };
    // A long exclusion list is looked up another way: the same words must come out.
    std::string longue;
    for (int i = 0; i < 40; ++i)
        longue += "zz" + std::to_string(i) + ".";
    for (const Cas& c : cas) {
        ListeTriee l;
        ChoisitMotsChaine(l, c.critere, base);
        EXPECT_EQ(contenu(l), c.attendu) << c.critere;
        const std::string critere = c.critere;
        const size_t barre = critere.find('/');
        if (barre == std::string::npos || barre + 1 == critere.size())
            continue;
        ListeTriee avecLongue;
        ChoisitMotsChaine(avecLongue,
                          critere.substr(0, barre + 1) + longue + critere.substr(barre + 1), base);
        EXPECT_EQ(contenu(avecLongue), c.attendu) << "long list, " << c.critere;
    }
}

TEST(Selection, ToutesLesGraphiesOuChainesDUneLeconEnUnPassage) {
    const ListeTriee base = baseExemple();
    // The same criteria one by one, a criterion repeated, the string criteria: one pass
    // gives what the calls one by one give.
    const std::vector<std::string> graphies = {"ch", "o/o", "ch", "au", "o/o", "ch"};
    ListeTriee unParUn, ensemble;
    for (const std::string& g : graphies)
        ChoisitMotsGraphie(unParUn, g, base);
    ChoisitMotsGraphies(ensemble, graphies, base);
    EXPECT_EQ(contenu(ensemble), contenu(unParUn));
    EXPECT_FALSE(ensemble.EstVide());

    const std::vector<std::string> chaines = {"ch/che", "o", "ch/che"};
    unParUn.Vide();
    for (const std::string& c : chaines)
        ChoisitMotsChaine(unParUn, c, base);
    ensemble.Vide();
    ChoisitMotsChaines(ensemble, chaines, base);
    EXPECT_EQ(contenu(ensemble), contenu(unParUn));
}

TEST(Selection, RetireLesMotsExclus) {
    ListeTriee l;
    l.AjouteTous({"03 chat", "05 chat", "05 cochon", "06 chien", "07 Cheval"});
    RetireExclus(l, "chat absent cheval  chien");
    // Only the first entry of a word goes; the comparison is exact.
    EXPECT_EQ(contenu(l), (std::vector<std::string>{"05 chat", "05 cochon", "07 Cheval"}));
    RetireExclus(l, "");
    EXPECT_EQ(l.Taille(), 3);
    // A word given twice takes out two entries.
    l.AjouteTous({"02 chat", "09 chat"});
    RetireExclus(l, "chat chat");
    EXPECT_EQ(contenu(l), (std::vector<std::string>{"05 cochon", "07 Cheval", "09 chat"}));
}

TEST(Selection, MotsDesEntrees) {
    EXPECT_EQ(MotDeEntree("08 bateau"), "bateau");
    EXPECT_EQ(MotDeEntree("08 "), "");
    EXPECT_EQ(MotDeEntree(""), "");
    EXPECT_EQ(MotApresDernierEspace("08 pomme de terre"), "terre");
    EXPECT_EQ(MotApresDernierEspace("seul"), "seul");
}
