#pragma once
// What the main window's rules need from the group and settings stores, gathered in one
// place.

#include <array>
#include <filesystem>
#include <string>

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

} // namespace voliane::appuis
