// The items of the whole-word reading exercises, driven without a screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "app/hasard.h"
#include "exercises/associe_image_mot.h"
#include "exercises/associe_mot_image.h"
#include "exercises/memory.h"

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
    void SetUp() override { Alea().FixeGraine(7); }
    void TearDown() override { Alea().LibereGraine(); }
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

} // namespace
} // namespace voliane
