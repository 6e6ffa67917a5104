#include "teacher/compilation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "app/fichiers.h"
#include "app/texte.h"
#include "lexicon/base_mots.h"
#include "support/fixtures.h"
#include "teacher/entrees.h"

using namespace voliane;

namespace {

using test::Entree;

ListeTriee Base(const std::vector<std::string>& entrees) {
    ListeTriee base;
    base.AjouteTous(entrees);
    return base;
}

std::string Passe(const ListeTriee& base, bool toutePlace, std::uint64_t graine = 1) {
    Hasard h;
    h.FixeGraine(graine);
    return CompileSyllabes(base, toutePlace, h);
}

// The field of one syllable in the line of a word, "" when the word has no line.
std::vector<std::string> Donneurs(const std::string& texte, const std::string& mot, size_t j) {
    for (const auto& ligne : Decoupe(texte, CRLF)) {
        const auto champs = Decoupe(ligne, "|");
        if (champs[0] == mot && j + 1 < champs.size())
            return Decoupe(champs[j + 1], " ");
    }
    return {};
}

TEST(CompteSyllabesCommunes, ChaqueOccurrenceCompte) {
    struct Cas {
        const char *a, *b;
        int n;
    } cas[] = {{"pa.ti", "pa.pa", 2}, {"pa.ti", "pa.lais", 1}, {"ba.teau", "la.pin", 0},
               {"pa.pa", "pa.pa", 4}, {"ti.pa", "pa.ti", 2},   {"PA.ti", "pa.lais", 0}};
    for (const auto& c : cas) {
        EXPECT_EQ(CompteSyllabesCommunes(c.a, c.b), c.n) << c.a << " " << c.b;
        EXPECT_EQ(CompteSyllabesCommunes(c.b, c.a), c.n) << c.b << " " << c.a;
    }
}

// A base small enough to work out by hand: papa shares two syllables with palais and pati,
// so it gives them nothing; pa, the six-syllable word and palaisse (three written syllables,
// two spoken) would give palais its "pa" but are never considered.
TEST(Compilation, FichiersEcritsOctetPourOctet) {
    const ListeTriee base = Base({
        Entree("palais", "pa.lais", "pa.lE"),
        Entree("papa", "pa.pa", "pa.pa"),
        Entree("pati", "pa.ti", "pa.ti"),
        Entree("relais", "re.lais", "R@.lE"),
        Entree("tipa", "ti.pa", "ti.pa"),
        Entree("pa", "pa", "pa"),
        Entree("palomanitoru", "pa.lo.ma.ni.to.ru", "pa.lo.ma.ni.to.Ry"),
        Entree("palaisse", "pa.lais.se", "pa.lEs"),
        Entree("relaisse", "re.lais.se", "R@.lE.s@"),
    });
    test::DossierTemp d;
    Hasard h;
    h.FixeGraine(7);
    ASSERT_TRUE(EcritCompilations(base, d.chemin(), h));
    // Same place: relaisse holds "lais" second, as palais does; anywhere: tipa's "pa" too.
    EXPECT_EQ(d.lit(kFichierCompile), "palais|pati|relais relaisse\r\n");
    EXPECT_EQ(d.lit(kFichierCompileD), "palais|pati tipa|relais relaisse\r\n");

    CompilationSyllabes c(base, false);
    EXPECT_EQ(c.Total(), 6); // palais, papa, pati, relais, relaisse, tipa
    int pas = 0;
    while (c.Avance(h))
        ++pas;
    EXPECT_EQ(pas, 6);
    EXPECT_EQ(c.Analyses(), 6);
    EXPECT_EQ(c.Retenus(), 1);
}

TEST(Compilation, DouzeDonneursReduitsACinqAuHasard) {
    std::vector<std::string> entrees = {Entree("bato", "ba.to", "ba.to"),
                                        Entree("loto", "lo.to", "lo.to")};
    std::vector<std::string> douze;
    for (const char* s : {"ka", "ke", "ki", "ko", "ku", "la", "le", "li", "lu", "ma", "me", "mi"}) {
        douze.push_back(std::string("ba") + s);
        entrees.push_back(Entree(douze.back(), std::string("ba.") + s, std::string("ba.") + s));
    }
    const ListeTriee base = Base(entrees);
    std::set<std::vector<std::string>> tirages;
    for (std::uint64_t graine = 1; graine <= 8; ++graine) {
        const std::string texte = Passe(base, false, graine);
        const auto gardes = Donneurs(texte, "bato", 0);
        ASSERT_EQ(gardes.size(), 5u) << texte;
        EXPECT_TRUE(std::is_sorted(gardes.begin(), gardes.end()));
        for (const auto& g : gardes)
            EXPECT_NE(std::find(douze.begin(), douze.end(), g), douze.end()) << g;
        EXPECT_EQ(Donneurs(texte, "bato", 1), std::vector<std::string>{"loto"});
        EXPECT_EQ(texte, Passe(base, false, graine)); // a seed gives one result
        tirages.insert(gardes);
    }
    EXPECT_GT(tirages.size(), 1u);
}

// Only records equal ignoring case can qualify for two syllables of one word (any other
// such donor shares two syllables with it): xaYO gives xayo its "xa", so XAyo may not give
// it "yo".
TEST(Compilation, UnDonneurNeSertQuUneFois) {
    const ListeTriee base = Base({
        Entree("xayo", "xa.yo", "ksa.jo"),
        Entree("xaYO", "xa.YO", "ksa.jo"),
        Entree("XAyo", "XA.yo", "ksa.jo"),
        Entree("loyo", "lo.yo", "lo.jo"),
    });
    for (bool toutePlace : {false, true}) {
        const std::string texte = Passe(base, toutePlace);
        EXPECT_EQ(Donneurs(texte, "xayo", 0), std::vector<std::string>{"xaYO"});
        EXPECT_EQ(Donneurs(texte, "xayo", 1), std::vector<std::string>{"loyo"});
    }
}

// The rules read plainly: every word compared with every other for each of its syllables.
std::string Reference(const ListeTriee& base, bool toutePlace, Hasard& h) {
    struct W {
        std::string entree, mot;
        std::vector<std::string> sso, ssp;
    };
    std::vector<W> mots;
    for (const auto& e : base) {
        W w{e, LitChamp(e, "[MOT]"), Decoupe(LitChamp(e, "[SSO]"), "."),
            Decoupe(LitChamp(e, "[SSP]"), ".")};
        if (w.sso.size() >= 2 && w.sso.size() <= 5 && w.ssp.size() == w.sso.size())
            mots.push_back(w);
    }
    std::string texte;
    for (size_t t = 0; t < mots.size(); ++t) {
        const W& c = mots[t];
        std::vector<std::string> choisis;
        std::vector<std::vector<size_t>> listes;
        for (size_t j = 0; j < c.sso.size(); ++j) {
            std::vector<size_t> liste;
            for (size_t d = 0; d < mots.size(); ++d) {
                const W& m = mots[d];
                int communes = 0;
                for (const auto& x : c.sso)
                    for (const auto& y : m.sso)
                        communes += x == y;
                bool tient = false;
                for (size_t k = 0; k < m.sso.size(); ++k)
                    if ((toutePlace || k == j) && m.sso[k] == c.sso[j] && m.ssp[k] == c.ssp[j])
                        tient = true;
                const bool dejaChoisi =
                    std::any_of(choisis.begin(), choisis.end(),
                                [&](const std::string& x) { return EgalSansCasse(x, m.entree); });
                if (d != t && communes < 2 && tient && !dejaChoisi)
                    liste.push_back(d);
            }
            if (liste.empty())
                break;
            for (size_t d : liste)
                choisis.push_back(mots[d].entree);
            listes.push_back(liste);
        }
        if (listes.size() != c.sso.size())
            continue;
        texte += Joint(c.sso, "");
        for (auto& liste : listes) {
            // Five kept, each drawn among those not drawn yet.
            if (liste.size() > 5) {
                std::vector<size_t> gardes;
                while (gardes.size() < 5) {
                    const auto k = h.Uniforme(static_cast<int>(liste.size()));
                    gardes.push_back(liste[static_cast<size_t>(k)]);
                    liste.erase(liste.begin() + k);
                }
                std::sort(gardes.begin(), gardes.end());
                liste = gardes;
            }
            std::vector<std::string> noms;
            for (size_t d : liste)
                noms.push_back(mots[d].mot);
            texte += "|" + Joint(noms, " ");
        }
        texte += "\r\n";
    }
    return texte;
}

// Words of one to six syllables drawn from a few syllables, some spoken two ways, some with
// a capital, a few with a spoken syllable missing and a few repeated in other cases: many
// shared syllables, long donor lists to thin, every rule at work.
TEST(Compilation, IndexEgalAuCalculDirect) {
    std::mt19937 g(3);
    const std::vector<std::pair<std::string, std::string>> syllabes = {
        {"ba", "ba"}, {"to", "to"}, {"to", "tO"},  {"ri", "Ri"}, {"ma", "ma"}, {"ne", "n@"},
        {"lu", "ly"}, {"Ba", "ba"}, {"cha", "Sa"}, {"pi", "pi"}, {"ca", "ka"}, {"ça", "sa"}};
    std::vector<std::string> entrees;
    std::set<std::string> mots;
    while (entrees.size() < 400) {
        const size_t n = 1 + g() % 6;
        std::vector<std::string> sso, ssp;
        for (size_t i = 0; i < n; ++i) {
            const auto& s = syllabes[g() % syllabes.size()];
            sso.push_back(Utf8VersCp1252(s.first));
            ssp.push_back(s.second);
        }
        if (g() % 20 == 0)
            ssp.pop_back();
        const std::string mot = Joint(sso, "");
        if (!mots.insert(mot).second)
            continue;
        entrees.push_back(Entree(mot, Joint(sso, "."), Joint(ssp, ".")));
        // Two records equal to it ignoring case: its first syllable in capitals, then the
        // others, each giving it one of its syllables.
        if (g() % 15 == 0 && sso.size() >= 2) {
            for (size_t debut : {0u, 1u}) {
                auto autre = sso;
                for (size_t i = debut; i < (debut ? autre.size() : 1); ++i)
                    autre[i] = EnMajuscules(autre[i]);
                entrees.push_back(Entree(Joint(autre, ""), Joint(autre, "."), Joint(ssp, ".")));
            }
        }
    }
    const ListeTriee base = Base(entrees);
    for (bool toutePlace : {false, true}) {
        for (std::uint64_t graine : {11u, 12u}) {
            Hasard h;
            h.FixeGraine(graine);
            const std::string attendu = Reference(base, toutePlace, h);
            EXPECT_GT(std::count(attendu.begin(), attendu.end(), '\n'), 50);
            EXPECT_EQ(Passe(base, toutePlace, graine), attendu);
        }
    }
}

} // namespace
