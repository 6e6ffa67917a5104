#pragma once
// Checks a data pack (word base, phoneme inventory, methods, exercise catalogue and the
// teacher texts) and measures what every lesson selects. Used by the data checker tool and
// by the test run, so that a data error fails the build.

#include <array>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "exercises/jouabilite.h"

namespace voliane {

struct MesureLecon {
    std::string methode;
    std::string fichier;
    std::string titre;
    bool phoneme = false; // a phoneme lesson (the figures below are checked)
    std::string son;      // its phoneme code
    int mots = 0;
    std::array<int, 5> syllabes{}; // words of 1, 2, 3, 4 and 5 or more spoken syllables
    int debut = 0;                 // words whose first sound is the lesson's
    int fin = 0;                   // words whose last sound is the lesson's (a final "*" aside)
    int sansMuette = 0;            // words without a silent grapheme
    int courts = 0;                // words of at most 9 letters
    // For every slot and level, the series its screen builds (see exercises/jouabilite.h).
    JouabiliteSlots jouabilite{};
};

struct RapportDonnees {
    std::vector<std::string> erreurs; // Windows-1252 French messages
    int mots = 0;
    std::vector<MesureLecon> lecons;
};

// dossier holds Ressources/, Bases/ and Lecons/.
RapportDonnees VerifieDonnees(const std::filesystem::path& dossier);

// The words of one lesson file ("ZOZI/L_001.txt" under Lecons/), in list order.
std::vector<std::string> MotsDeLecon(const std::filesystem::path& dossier,
                                     const std::string& lecon);

} // namespace voliane
