#pragma once
// What the main window's rules need from the group, settings, method and lesson stores,
// gathered in one place so the rules read as the screen does.

#include <array>
#include <filesystem>
#include <string>

#include "app/liste_triee.h"
#include "pupils/accueil.h"

namespace voliane::appuis {

struct Reglages {
    std::string motPasseProf; // unscrambled
    bool inscription = true;
    bool creationGroupe = true;
    bool pleinEcran = false;
    bool astuce = true;
};
// Reads the general settings, writing the defaults first when the file is missing.
Reglages LitReglages();
// Re-read each time the teacher asks for the teacher menu.
bool AstuceDemandee();

std::filesystem::path FichierGroupe(int groupe);
std::filesystem::path FichierEleve(int groupe, int place);
void CreeGroupeParDefaut(int groupe);
std::array<std::string, NB_PLACES> ChargeNomsEleves(int groupe);
void EcritEleve(const std::filesystem::path& fichier, const std::string& nom,
                const std::string& motPasse);
void SupprimeEleve(const std::filesystem::path& fichier);
std::string DerniereLecon(const std::filesystem::path& fichier);

struct Methode {
    std::string titre;
    std::string commentaire;
    std::filesystem::path image; // empty when missing
};
Methode ChargeMethode(const std::string& code);
void ChargeLecons(ListeTriee& liste, const std::string& code);
// The file name of a lesson list entry.
std::string FichierDeLecon(const std::string& entree);

struct Lecon {
    std::string commentaire;
    DonneesLecon donnees;
};
// Reads the lesson file, builds the lesson's word list and gives its data.
Lecon ChargeLecon(const std::string& code, const std::string& fichier);

} // namespace voliane::appuis
