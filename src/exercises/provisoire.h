#pragma once
// Stand-ins for pieces other layers are building (results log, practice history, word base
// and lesson lists, exercise catalogue, phoneme sounds), written against the interfaces
// expected from them. Each goes as soon as the real piece lands; nothing else depends on
// these names.

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/liste_triee.h"

namespace voliane::provisoire {

// Results log.
int ScoreExercice(std::string_view m, std::string_view j, std::string_view f);
bool AjouteResultat(const std::filesystem::path& fichier, std::string_view lecon,
                    std::string_view lettre, std::string_view resultat,
                    std::chrono::system_clock::time_point debut,
                    std::chrono::system_clock::time_point fin);

// Practice history.
ListeTriee& ListeFaits();
void ChargeFaits(std::string_view identifiant);
void SauveFaits(std::string_view identifiant);
void CrediteMotFait(const std::string& entree, int points);
std::string ScoreMotFait(const std::string& entree);

// The program-wide word base list and the current lesson's word list.
ListeTriee& ListeBase();
ListeTriee& ListeMotsLecon();
void ChargeBase();

// Exercise catalogue: the 24 lines of the exercise list, the explanations' text.
std::vector<std::string> LignesExercices();
std::string TexteDescriptifs();

void JouePhoneme(std::string_view code);

} // namespace voliane::provisoire
