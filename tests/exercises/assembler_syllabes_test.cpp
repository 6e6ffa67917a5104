#include "exercises/assembler_syllabes.h"

#include <gtest/gtest.h>

#include <set>

#include "app/dossiers.h"
#include "app/hasard.h"
#include "app/texte.h"
#include "exercises/mots_fixture.h"
#include "lexicon/base_mots.h"
#include "support/fixtures.h"

namespace voliane {
namespace {

using Clic = AssemblerSyllabes::Clic;

// A word whose graphemes are its letters; "#" in sgp marks a silent one.
std::string Mot(const std::string& mot, const std::string& sso, const std::string& sgp = "") {
    std::string sgo;
    for (char c : mot)
        sgo += std::string(sgo.empty() ? "" : ".") + c;
    return test::Entree(mot, sgo, sgp.empty() ? sgo : sgp, sso, sso);
}

class Assemblage : public ::testing::Test {
  protected:
    void SetUp() override {
        DefinitDossiers(DossiersParDefaut(d.chemin()));
        Alea().FixeGraine(4);
        for (const auto& [mot, sso] :
             std::vector<std::pair<std::string, std::string>>{{"bato", "ba.to"},
                                                              {"bala", "ba.la"},
                                                              {"loto", "lo.to"},
                                                              {"lavabo", "la.va.bo"},
                                                              {"lapin", "la.pin"},
                                                              {"cava", "ca.va"},
                                                              {"robo", "ro.bo"},
                                                              {"tibo", "ti.bo"},
                                                              {"cadeau", "ca.deau"},
                                                              {"renard", "re.nard"},
                                                              {"pomme", "pom.me"}})
            lexique.AjouteMot(Mot(mot, sso), mot == "bato" || mot == "lavabo" || mot == "pomme");
        // canard ends with a silent d: level 1 leaves it out.
        lexique.AjouteMot(Mot("canard", "ca.nard", "c.a.n.a.r.#"), true);
        const std::string lignes = "bato|bala|loto\r\nlavabo|lapin|cava|robo tibo\r\n";
        d.ecrit("Bases/Compile.dat", lignes + "canard|cadeau|renard\r\n");
        // Donors the base does not know or that lack the syllable, and a line of one
        // syllable, as a damaged or stale file may hold.
        d.ecrit("Bases/CompileD.dat", lignes + "canard|inconnu cadeau|renard bala\r\n"
                                               "pomme|inconnu|bala\r\nbato|bala\r\n");
    }
    void TearDown() override { Alea().LibereGraine(); }
    AssemblerSyllabes Jeu(const std::string& niveaux = "FMD") {
        ParametresExercice p;
        p.tscore = "1";
        p.niveaux = niveaux;
        p.nom = "Lucie";
        return AssemblerSyllabes(lexique.Sources(), p);
    }
    // The box of a syllable in the item, −1 when none shows it.
    static int Boite(const AssemblerSyllabes& jeu, const std::string& syllabe, int apres = -1) {
        for (int b = apres + 1; b < kBoitesAssemblage; ++b)
            if (jeu.Boites()[static_cast<size_t>(b)] == syllabe)
                return b;
        return -1;
    }
    test::DossierTemp d;
    test::Lexique lexique;
};

TEST(OrdreDesSources, FixeAuNiveau1TourneAuDessus) {
    EXPECT_EQ(OrdreFixe(2), "12");
    EXPECT_EQ(OrdreFixe(3), "132");
    EXPECT_EQ(OrdreFixe(4), "1324");
    EXPECT_EQ(OrdreFixe(5), "13245");
    Alea().FixeGraine(2);
    std::set<std::string> vus;
    for (int i = 0; i < 40; ++i) {
        const std::string o = TourneOrdre(4);
        // A rotation of 1234: each digit followed by the next, cyclically.
        ASSERT_EQ(o.size(), 4u);
        for (size_t k = 0; k < 4; ++k)
            EXPECT_EQ((o[k] - '1' + 1) % 4, o[(k + 1) % 4] - '1') << o;
        vus.insert(o);
    }
    EXPECT_EQ(vus.size(), 4u);
    Alea().LibereGraine();
}

TEST_F(Assemblage, SerieDesMotsQueLeFichierConnait) {
    AssemblerSyllabes jeu = Jeu();
    // Level 1: canard has a silent letter, pomme no line; levels 2 and 3 read CompileD.dat,
    // where canard's line loses its bad donors and pomme's has none left.
    EXPECT_EQ(jeu.MotsDuNiveau(0), 2);
    EXPECT_EQ(jeu.MotsDuNiveau(1), 3);
    std::vector<std::string> mots;
    for (const std::string& e : jeu.Retenus())
        mots.push_back(Decoupe(e.substr(3), "|")[0]);
    EXPECT_EQ(mots, (std::vector<std::string>{"bato", "canard", "lavabo"}));
    EXPECT_EQ(jeu.Retenus()[1], "05 canard|cadeau|renard");
    // At most six words at level 1: the most practised go.
    for (int i = 0; i < 8; ++i) {
        const std::string s = "s" + std::to_string(i);
        lexique.AjouteMot(Mot("ba" + s, "ba." + s), true);
        lexique.AjouteMot(Mot(s + "x", s + ".x"), false);
        lexique.faits["ba" + s] = 10 + i;
        d.ecrit("Bases/Compile.dat",
                d.lit("Bases/Compile.dat") + "ba" + s + "|bala|" + s + "x\r\n");
    }
    AssemblerSyllabes plus = Jeu();
    EXPECT_EQ(plus.MotsDuNiveau(0), 6);
    EXPECT_EQ(Decoupe(plus.Retenus()[5].substr(3), "|")[0], "bas3");
}

TEST_F(Assemblage, SansFichierCompilePasProposeEtPasAssezDeMots) {
    EXPECT_TRUE(CompilationPresente({}, {}));
    std::filesystem::remove(d / "Bases/Compile.dat");
    EXPECT_TRUE(CompilationPresente({}, {}));
    AssemblerSyllabes jeu = Jeu();
    EXPECT_EQ(jeu.MotsDuNiveau(0), -1);
    std::filesystem::remove(d / "Bases/CompileD.dat");
    EXPECT_FALSE(CompilationPresente({}, {}));
    EXPECT_EQ(jeu.MotsDuNiveau(1), -1);
}

// Level 1 lays out the sources by syllable: two syllables top left then top right, three
// top left, top middle, top right; each source word's boxes are its syllables.
TEST_F(Assemblage, SourcesEtBoitesDuNiveau1) {
    AssemblerSyllabes jeu = Jeu();
    ASSERT_TRUE(jeu.ChoisitNiveau(0));
    std::set<std::string> vus;
    for (int i = 0; i < 2; ++i) {
        const ItemAssemblage& item = jeu.DebutItem();
        vus.insert(item.mot);
        if (item.mot == "bato") {
            ASSERT_EQ(item.sources.size(), 2u);
            EXPECT_EQ(item.sources[0].slot, 0);
            EXPECT_EQ(SerieExercice::MotDe(item.sources[0].entree), "bala");
            EXPECT_EQ(item.sources[1].slot, 1);
            EXPECT_EQ(jeu.Boites()[0], "ba");
            EXPECT_EQ(jeu.Boites()[1], "la");
            EXPECT_EQ(jeu.Boites()[5], "lo");
            EXPECT_EQ(jeu.Boites()[6], "to");
        } else {
            ASSERT_EQ(item.sources.size(), 3u);
            EXPECT_EQ(item.sources[0].slot, 0);
            EXPECT_EQ(item.sources[1].slot, 2);
            EXPECT_EQ(item.sources[2].slot, 1);
            EXPECT_EQ(jeu.Boites()[10], "ca"); // cava, top middle
            const std::string bo = SerieExercice::MotDe(item.sources[2].entree);
            EXPECT_TRUE(bo == "robo" || bo == "tibo") << bo;
        }
        EXPECT_EQ(jeu.Clique(0), Clic::Posee);
        EXPECT_EQ(jeu.Clique(0), Clic::Retiree);
        EXPECT_EQ(jeu.Clique(kBoitesAssemblage - 1), Clic::Rien); // no box there
        for (const std::string& s : Decoupe(LitChamp(item.entree, "[SSO]"), "."))
            jeu.Clique(Boite(jeu, s));
        EXPECT_TRUE(jeu.Construit()) << item.mot;
    }
    EXPECT_EQ(vus, (std::set<std::string>{"bato", "lavabo"}));
    EXPECT_TRUE(jeu.serieFinie);
    EXPECT_EQ(jeu.Resultat(), "[N]1|[M]2|[J]2|[F]0");
    EXPECT_EQ(lexique.credits["bato"], 10);
    EXPECT_EQ(lexique.credits["lavabo"], 10);
}

// Four syllables: top left, top right, bottom left, and slot 2 (moved to the bottom right by
// the screen) for the second syllable.
TEST_F(Assemblage, QuatreSyllabes) {
    lexique.AjouteMot(Mot("bamirato", "ba.mi.ra.to"), true);
    lexique.AjouteMot(Mot("mila", "mi.la"), false);
    lexique.AjouteMot(Mot("rapo", "ra.po"), false);
    d.ecrit("Bases/Compile.dat", "bamirato|bala|mila|rapo|loto\r\n");
    AssemblerSyllabes jeu = Jeu();
    ASSERT_TRUE(jeu.ChoisitNiveau(0));
    const ItemAssemblage& item = jeu.DebutItem();
    ASSERT_EQ(item.sources.size(), 4u) << item.mot;
    std::vector<int> slots;
    for (const MotSource& m : item.sources)
        slots.push_back(m.slot);
    EXPECT_EQ(slots, (std::vector<int>{0, 2, 1, 3}));
    EXPECT_EQ(jeu.Boites()[10], "mi");
    EXPECT_EQ(jeu.Boites()[15], "lo");
}

// The right syllables in the wrong order cost nothing; each box that makes the line or
// keeps it too long counts a wrong answer; taking one back does not.
TEST_F(Assemblage, LigneTropLongueSeulementFausse) {
    AssemblerSyllabes jeu = Jeu();
    ASSERT_TRUE(jeu.ChoisitNiveau(0));
    while (jeu.DebutItem().mot != "lavabo") {
        for (const char* s : {"ba", "to"})
            jeu.Clique(Boite(jeu, s));
    }
    const auto palmier = static_cast<size_t>(jeu.item);
    const int la = Boite(jeu, "la"), va = Boite(jeu, "va"), bo = Boite(jeu, "bo");
    const int ca = Boite(jeu, "ca");
    EXPECT_EQ(jeu.Clique(va), Clic::Posee);
    EXPECT_EQ(jeu.Clique(la), Clic::Posee);
    EXPECT_EQ(jeu.Clique(bo), Clic::Posee); // "valabo": as long as the word, not judged
    EXPECT_EQ(jeu.fausses, 0);
    EXPECT_EQ(jeu.Clique(ca), Clic::Faux);
    EXPECT_EQ(jeu.palmiers[palmier], "090");
    EXPECT_EQ(jeu.Clique(Boite(jeu, "pin")), Clic::Faux);
    EXPECT_EQ(jeu.fausses, 2);
    EXPECT_EQ(jeu.Clique(ca), Clic::Retiree); // home again, the gap closed
    EXPECT_EQ(jeu.Ligne(), (std::vector<int>{va, la, bo, Boite(jeu, "pin")}));
    EXPECT_EQ(jeu.fausses, 2);
    for (int b : {Boite(jeu, "pin"), va, la, bo})
        jeu.Clique(b);
    EXPECT_TRUE(jeu.Ligne().empty());
    jeu.Clique(la);
    jeu.Clique(va);
    EXPECT_EQ(jeu.Clique(bo), Clic::Juste);
    EXPECT_EQ(jeu.palmiers[palmier], "090"); // 80 and the step of 10
    EXPECT_EQ(jeu.Clique(la), Clic::Rien);
}

} // namespace
} // namespace voliane
