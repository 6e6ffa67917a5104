#pragma once
// Word base entries and lesson lists built in memory for the exercise tests.

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>

#include "app/hasard.h"
#include "app/liste_triee.h"
#include "exercises/coquille.h"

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

} // namespace voliane::test
