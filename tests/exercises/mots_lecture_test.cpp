// The items of the whole-word reading exercises, driven without a screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "app/dossiers.h"
#include "app/hasard.h"
#include "exercises/associe_image_mot.h"
#include "exercises/associe_mot_image.h"
#include "exercises/boites_lettres.h"
#include "exercises/memory.h"
#include "exercises/mots_fixture.h"
#include "exercises/silhouette_mot.h"
#include "support/fixtures.h"

namespace voliane {
namespace {

std::vector<MotItem> Mots(std::initializer_list<const char*> mots) {
    std::vector<MotItem> v;
    for (const char* m : mots)
        v.push_back({std::string("05 ") + m, std::string(m) + "\t[FIM]" + m, m});
    return v;
}

class MotsLecture : public ::testing::Test {
  protected:
    void SetUp() override {
        DefinitDossiers(DossiersParDefaut(dossier.chemin()));
        Alea().FixeGraine(7);
    }
    void TearDown() override { Alea().LibereGraine(); }
    // A lesson word of one-letter graphemes ("#" for a silent one).
    void Ajoute(const std::string& mot, const std::string& sgp = "") {
        std::string sgo;
        for (size_t i = 0; i < mot.size(); ++i)
            sgo += std::string(i ? "." : "") + mot[i];
        lex.AjouteMot(test::Entree(mot, sgo, sgp.empty() ? sgo : sgp, mot, mot), true);
    }
    // n lesson words of the given length, all of different outlines.
    void AjouteMots(int n, int longueur = 4) {
        for (int i = 0; i < n; ++i) {
            std::string mot(static_cast<size_t>(longueur), 'a');
            // Letters of three outline classes, in the digits of i in base 3.
            for (int k = 0, v = i; k < longueur; ++k, v /= 3)
                mot[static_cast<size_t>(k)] = "alp"[v % 3];
            Ajoute(mot);
        }
    }
    ParametresExercice Params(const std::string& tscore = "1") {
        return ParametresExercice{tscore, "FMD", "Lucie", "", "", "", ""};
    }
    test::DossierTemp dossier;
    test::Lexique lex;
};

TEST_F(MotsLecture, ImageMotChaqueImageUneFoisParItem) {
    ItemImageMot item(Mots({"chat", "lune", "vache", "moto", "pomme", "sac", "lit", "robe"}));
    std::set<int> vues;
    while (item.ChoisitCible()) {
        const int cible = item.Cible();
        EXPECT_TRUE(vues.insert(cible).second) << "picture shown twice: " << cible;
        EXPECT_EQ(item.EntreeCible(), item.Mots()[static_cast<size_t>(cible)].base);
        const int faux = (cible + 1) % 8;
        if (!item.Trouve(faux)) {
            // A wrong word turns red and is penalised each time it is clicked.
            EXPECT_EQ(item.Choisit(faux), ItemImageMot::Reponse::Fausse);
            EXPECT_EQ(item.Choisit(faux), ItemImageMot::Reponse::Fausse);
            EXPECT_TRUE(item.Rouge(faux));
        }
        EXPECT_EQ(item.Choisit(cible), ItemImageMot::Reponse::Juste);
        EXPECT_FALSE(item.Rouge(faux)); // the right word clears the red ones
        EXPECT_EQ(item.EntreeCible(), "");
        // A found word no longer counts, right or wrong.
        EXPECT_EQ(item.Choisit(cible), ItemImageMot::Reponse::Ignoree);
    }
    EXPECT_EQ(vues.size(), 8u);
    EXPECT_TRUE(item.Fini());
}

TEST_F(MotsLecture, MotImageDepots) {
    ItemMotImage item(Mots({"chat", "lune", "vache", "moto"}));
    // The band shows every slot's word once.
    std::set<int> slots;
    for (int j = 0; j < 4; ++j)
        slots.insert(item.SlotDeEtiquette(j));
    EXPECT_EQ(slots.size(), 4u);
    const int j = 0, bon = item.SlotDeEtiquette(0), autre = (bon + 1) % 4;
    EXPECT_EQ(item.Depose(j, autre), ItemMotImage::Depot::Fausse);
    EXPECT_FALSE(item.EtiquettePlacee(j));
    EXPECT_EQ(item.Depose(j, bon), ItemMotImage::Depot::Juste);
    EXPECT_TRUE(item.EtiquettePlacee(j));
    EXPECT_TRUE(item.Rempli(bon));
    // A wrong word on a filled box costs nothing.
    const int k = item.SlotDeEtiquette(1) == autre ? 1 : (item.SlotDeEtiquette(2) == autre ? 2 : 3);
    EXPECT_EQ(item.Depose(k, bon), ItemMotImage::Depot::SansEffet);
    for (int e = 1; e < 4; ++e) {
        EXPECT_FALSE(item.Fini());
        EXPECT_EQ(item.Depose(e, item.SlotDeEtiquette(e)), ItemMotImage::Depot::Juste);
    }
    EXPECT_TRUE(item.Fini());
}

TEST_F(MotsLecture, MemoryChaqueCarteASaPartenaire) {
    for (int paires : {4, 5, 6}) {
        std::vector<MotItem> mots = Mots({"chat", "lune", "vache", "moto", "pomme", "sac"});
        mots.resize(static_cast<size_t>(paires));
        DonneMemory donne(mots);
        ASSERT_EQ(donne.NombreCartes(), 2 * paires);
        std::map<std::string, std::multiset<GenreCarte>> genres;
        for (const CarteMemory& c : donne.Cartes()) {
            EXPECT_TRUE(c.surTable && c.montree);
            genres[c.mot.base].insert(c.genre);
        }
        ASSERT_EQ(genres.size(), static_cast<size_t>(paires));
        for (const auto& [entree, g] : genres)
            EXPECT_EQ(g, (std::multiset<GenreCarte>{GenreCarte::Image, GenreCarte::Mot})) << entree;
    }
}

TEST_F(MotsLecture, MemoryUneDonne) {
    DonneMemory donne(Mots({"chat", "lune", "vache", "moto"}));
    // Face up nothing is chosen: the first click turns the cards down.
    EXPECT_EQ(donne.Choisit(0), DonneMemory::Choix::Ignore);
    donne.Recache();
    const auto carte = [&](const char* mot, GenreCarte g) {
        for (int i = 0; i < donne.NombreCartes(); ++i)
            if (donne.Carte(i).mot.mot == mot && donne.Carte(i).genre == g)
                return i;
        return -1;
    };
    // Two picture cards never pair; the pair stays face up and blocks until turned back.
    EXPECT_EQ(donne.Choisit(carte("chat", GenreCarte::Image)), DonneMemory::Choix::Premiere);
    EXPECT_EQ(donne.Choisit(carte("lune", GenreCarte::Image)), DonneMemory::Choix::Erreur);
    EXPECT_TRUE(donne.Carte(carte("lune", GenreCarte::Image)).montree);
    EXPECT_EQ(donne.Choisit(carte("moto", GenreCarte::Mot)), DonneMemory::Choix::Ignore);
    donne.Recache();
    EXPECT_FALSE(donne.Carte(carte("lune", GenreCarte::Image)).montree);
    // The same card chosen twice is a wrong pair.
    const int mot = carte("vache", GenreCarte::Mot);
    EXPECT_EQ(donne.Choisit(mot), DonneMemory::Choix::Premiere);
    EXPECT_EQ(donne.Choisit(mot), DonneMemory::Choix::Erreur);
    donne.Recache();
    for (const char* m : {"chat", "lune", "vache", "moto"}) {
        EXPECT_FALSE(donne.Finie());
        EXPECT_EQ(donne.Choisit(carte(m, GenreCarte::Mot)), DonneMemory::Choix::Premiere);
        EXPECT_EQ(donne.Choisit(carte(m, GenreCarte::Image)), DonneMemory::Choix::Paire);
        EXPECT_FALSE(donne.Carte(carte(m, GenreCarte::Image)).surTable);
        // A card that left the table cannot be chosen.
        EXPECT_EQ(donne.Choisit(carte(m, GenreCarte::Mot)), DonneMemory::Choix::Ignore);
    }
    EXPECT_TRUE(donne.Finie());
}

TEST_F(MotsLecture, ImageMotSeriesParNiveau) {
    struct Cas {
        int candidats, niveau, taille, items;
    } cas[] = {{20, 1, 18, 3}, {10, 1, 6, 1}, {13, 0, 12, 3}, {30, 2, 24, 3}, {3, 0, 0, 0}};
    for (const Cas& c : cas) {
        lex = {};
        AjouteMots(c.candidats);
        AssocieImageMot e(lex.Sources(), Params());
        EXPECT_EQ(e.MotsDuNiveau(c.niveau), c.items ? c.taille : -1) << c.candidats;
        EXPECT_EQ(e.dernierItem + 1, c.items) << c.candidats;
    }
    // Ten graphemes at most at level 1, twelve at level 2.
    lex = {};
    AjouteMots(3);
    Ajoute("abababababa");
    AssocieImageMot e(lex.Sources(), Params());
    EXPECT_EQ(e.MotsDuNiveau(0), -1);
    EXPECT_EQ(e.MotsDuNiveau(1), -1);
    lex = {};
    AjouteMots(5);
    Ajoute("abababababab");
    AssocieImageMot f(lex.Sources(), Params());
    EXPECT_EQ(f.MotsDuNiveau(1), 6);
}

TEST_F(MotsLecture, ImageMotPalmierApresQuatreFautes) {
    AjouteMots(4);
    AssocieImageMot e(lex.Sources(), Params());
    ASSERT_TRUE(e.ChoisitNiveau(0));
    e.DebutItem();
    const int cible = e.Item().Cible();
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(e.Choisit((cible + 1) % 4), ItemImageMot::Reponse::Fausse);
    EXPECT_EQ(e.Choisit(cible), ItemImageMot::Reponse::Juste);
    EXPECT_EQ(e.palmiers[0], "030");
    EXPECT_EQ(e.imagesPalmiers[0], "bilan2.gif");
    EXPECT_EQ(e.Choisit(e.Item().Cible()), ItemImageMot::Reponse::Juste);
    EXPECT_EQ(e.palmiers[0], "040");
    while (e.Item().Cible() >= 0)
        e.Choisit(e.Item().Cible());
    EXPECT_TRUE(e.serieFinie);
    EXPECT_EQ(e.Resultat(), "[N]1|[M]4|[J]4|[F]4");
    EXPECT_EQ(lex.credits.size(), 4u);
    for (const auto& [mot, points] : lex.credits)
        EXPECT_EQ(points, 10) << mot;
}

TEST_F(MotsLecture, MotImageUneSerie) {
    AjouteMots(11);
    AssocieMotImage e(lex.Sources(), Params("0"));
    ASSERT_TRUE(e.ChoisitNiveau(1));
    EXPECT_EQ(e.tailleSerie, 8);
    EXPECT_EQ(e.dernierItem, 1);
    // Placing every word fills the gauge up to 120 twips from its top.
    EXPECT_EQ(e.pas, 654);
    bool faute = false;
    while (!e.serieFinie) {
        e.DebutItem();
        ASSERT_EQ(e.Item().Taille(), 4);
        for (int j = 0; j < 4; ++j) {
            const int slot = e.Item().SlotDeEtiquette(j);
            if (!faute) {
                EXPECT_EQ(e.Depose(j, (slot + 1) % 4), ItemMotImage::Depot::Fausse);
                faute = true;
            }
            EXPECT_EQ(e.Depose(j, slot), ItemMotImage::Depot::Juste);
            // Another word on that filled box costs nothing.
            if (j < 3) {
                EXPECT_EQ(e.Depose(j + 1, slot), ItemMotImage::Depot::SansEffet);
            }
        }
        EXPECT_EQ(e.DernierMot(), e.item == e.dernierItem);
        e.TermineItem();
    }
    EXPECT_EQ(e.Resultat(), "[N]2|[M]8|[J]8|[F]1");
    EXPECT_EQ(e.hauteurCurseur, 8 * 654);
}

TEST_F(MotsLecture, MemoryDonnesParNiveau) {
    struct Cas {
        int candidats, niveau, taille, donnes;
    } cas[] = {{13, 0, 12, 3}, {9, 1, 5, 1}, {25, 2, 18, 3}, {25, 1, 15, 3}};
    for (const Cas& c : cas) {
        lex = {};
        AjouteMots(c.candidats);
        Memory e(lex.Sources(), Params());
        EXPECT_EQ(e.MotsDuNiveau(c.niveau), c.taille) << c.candidats;
        EXPECT_EQ(e.dernierItem + 1, c.donnes) << c.candidats;
    }
    // Nine letters at most, and no silent grapheme, at level 1 only.
    lex = {};
    AjouteMots(3);
    Ajoute("abababababa");
    Ajoute("alla", "a.l.l.#");
    Memory e(lex.Sources(), Params());
    EXPECT_EQ(e.MotsDuNiveau(0), -1);
    EXPECT_EQ(e.MotsDuNiveau(1), 5);
    // Four words are too few at level 2: the fallback plays level 1.
    lex = {};
    AjouteMots(4);
    Memory f(lex.Sources(), Params());
    test::RecueilMessages messages;
    ASSERT_TRUE(f.ChoisitNiveau(1));
    EXPECT_EQ(f.niveau, 0);
    EXPECT_EQ(f.tailleSerie, 4);
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(MotsLecture, MemoryUneErreurPuisLaDonne) {
    AjouteMots(4);
    Memory e(lex.Sources(), Params());
    ASSERT_TRUE(e.ChoisitNiveau(0));
    e.Distribue();
    e.Recache();
    const DonneMemory& d = e.Donne();
    const auto carte = [&](int paire, GenreCarte g) {
        const std::string base = d.Cartes()[0].mot.base;
        std::vector<std::string> mots;
        for (const CarteMemory& c : d.Cartes())
            if (std::find(mots.begin(), mots.end(), c.mot.base) == mots.end())
                mots.push_back(c.mot.base);
        for (int i = 0; i < d.NombreCartes(); ++i)
            if (d.Carte(i).mot.base == mots[static_cast<size_t>(paire)] && d.Carte(i).genre == g)
                return i;
        return -1;
    };
    EXPECT_EQ(e.Choisit(carte(0, GenreCarte::Image)), DonneMemory::Choix::Premiere);
    EXPECT_EQ(e.Choisit(carte(1, GenreCarte::Mot)), DonneMemory::Choix::Erreur);
    EXPECT_EQ(e.palmiers[0], "080");
    e.Recache();
    for (int p = 0; p < 4; ++p) {
        EXPECT_EQ(e.Choisit(carte(p, GenreCarte::Image)), DonneMemory::Choix::Premiere);
        EXPECT_EQ(e.Choisit(carte(p, GenreCarte::Mot)), DonneMemory::Choix::Paire);
    }
    // −20, then +10 a pair, capped at 100.
    EXPECT_EQ(e.palmiers[0], "100");
    EXPECT_TRUE(d.Finie());
    EXPECT_TRUE(e.TermineItem());
    EXPECT_EQ(e.Resultat(), "[N]1|[M]4|[J]4|[F]1");
    for (const auto& [mot, points] : lex.credits)
        EXPECT_EQ(points, 10) << mot;
}

TEST_F(MotsLecture, SilhouetteTirageBorne) {
    // One word cannot give two outlines: too few words, and the draw never starts.
    Ajoute("ami");
    test::RecueilMessages messages;
    SilhouetteMot seul(lex.Sources(), Params());
    EXPECT_FALSE(seul.ChoisitNiveau(0));
    ASSERT_EQ(messages.messages.size(), 1u);
    // ami and une share their outline: with chat, one item only, never both words in it.
    for (const char* m : {"une", "chat"})
        Ajoute(m);
    for (int graine = 0; graine < 20; ++graine) {
        Alea().FixeGraine(static_cast<std::uint64_t>(graine));
        SilhouetteMot e(lex.Sources(), Params());
        ASSERT_TRUE(e.ChoisitNiveau(0));
        EXPECT_EQ(e.tailleSerie, 1);
        e.DebutItem();
        ASSERT_EQ(e.RangeesItem().size(), 2u);
        EXPECT_NE(e.RangeesItem()[0].code, e.RangeesItem()[1].code);
    }
    // Six words of three outlines: the series is cut to the two items that can always
    // be drawn, whichever targets leave the list.
    lex = {};
    for (const char* m : {"ami", "une", "mer", "rue", "bal", "col"})
        Ajoute(m);
    for (int graine = 0; graine < 20; ++graine) {
        Alea().FixeGraine(static_cast<std::uint64_t>(graine));
        SilhouetteMot e(lex.Sources(), Params());
        ASSERT_TRUE(e.ChoisitNiveau(0));
        ASSERT_EQ(e.tailleSerie, 2);
        while (!e.serieFinie) {
            e.DebutItem();
            ASSERT_EQ(e.RangeesItem().size(), 2u);
            EXPECT_EQ(e.Choisit(e.Cible()), SilhouetteMot::Choix::Juste);
        }
    }
}

TEST_F(MotsLecture, SilhouetteSerieEtPenalites) {
    // Thirteen words at level 1: 13 ÷ 2 − 1 = 5.5 rounds to 6, so seven items.
    AjouteMots(13);
    SilhouetteMot e(lex.Sources(), Params());
    ASSERT_TRUE(e.ChoisitNiveau(0));
    EXPECT_EQ(e.tailleSerie, 7);
    EXPECT_EQ(e.pas, 20);
    // Wrong rows cost 35 (row 0) or 40 (the others), once each.
    struct Cas {
        int niveau;
        std::vector<int> fausses;
        const char* palmier;
    } cas[] = {{0, {0}, "065"}, {1, {2}, "060"}, {2, {0, 1}, "025"}};
    for (const Cas& c : cas) {
        lex = {};
        AjouteMots(60);
        bool joue = false;
        for (int graine = 0; graine < 50 && !joue; ++graine) {
            Alea().FixeGraine(static_cast<std::uint64_t>(graine));
            SilhouetteMot s(lex.Sources(), Params());
            ASSERT_TRUE(s.ChoisitNiveau(c.niveau));
            s.DebutItem();
            if (std::find(c.fausses.begin(), c.fausses.end(), s.Cible()) != c.fausses.end())
                continue;
            for (int r : c.fausses) {
                EXPECT_EQ(s.Choisit(r), SilhouetteMot::Choix::Fausse);
                EXPECT_EQ(s.Choisit(r), SilhouetteMot::Choix::Ignore);
            }
            EXPECT_EQ(s.palmiers[0], c.palmier);
            EXPECT_EQ(s.Choisit(s.Cible()), SilhouetteMot::Choix::Juste);
            EXPECT_EQ(s.fausses, static_cast<int>(c.fausses.size()));
            // The target left the list; the other rows' words stay.
            EXPECT_EQ(s.Serie().Taille(), 15 * c.niveau + 30 - 1);
            EXPECT_EQ(lex.credits.begin()->second, 8);
            joue = true;
        }
        EXPECT_TRUE(joue) << c.niveau;
    }
}

} // namespace
} // namespace voliane
