#pragma once
// The rules of the method and lesson editor that do not need a screen: method codes and
// lesson names, the exercise list it ticks, the exercise assistant, the lesson list
// document and what each exercise of a lesson can run.

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/hasard.h"
#include "exercises/jouabilite.h"
#include "pedagogy/methodes.h"

namespace voliane {

// Why a typed method code is refused, in French; "" when it is fine. The results name a
// lesson by its method's 4 characters, and the code is a folder name.
std::string DefautCodeMethode(std::string_view code);
// "M" + three random digits, drawn again while the lessons folder has a folder of that name.
std::string ProposeCodeMethode(const std::filesystem::path& dossierLecons, Hasard& h);
// "L_" + three random digits + ".TXT", drawn again while the method folder has that file.
std::string ProposeNomLecon(const std::filesystem::path& dossierMethode, Hasard& h);
// Why a typed lesson file name is refused; "" when it is fine.
std::string DefautNomLecon(std::string_view nom);
std::string QuestionSuppressionMethode(int fichiers);

// The exercise list entries the editor ticks, one per line of the exercise list, without
// those that need a phoneme (letters a to g and n) unless tous.
inline constexpr std::string_view kLettresPhoneme = "abcdefgn";
std::vector<std::string> ExercicesEditeur(bool tous);
std::vector<std::string> ExercicesEditeur(std::string_view texteListe, bool tous);

// The letters the assistant advises for lesson number i (from 1, in list order) with its
// script (stored form, "|" between lines), in alphabetical order.
std::string ConseilsAssistant(int i, std::string_view script, Hasard& h);

// "Test.txt": the method's title and comment, an empty line, then each lesson's title and
// comment.
std::string TexteListeLecons(const Methode& m, const std::vector<Lecon>& lecons);

// Lines of a script typed in the box (line breaks "\n"): the piece added as a new last line,
// a leading line break removed.
std::string AjouteLigneScript(std::string_view script, std::string_view piece);
inline constexpr int kLignesScriptConseillees = 7;

// What one exercise of the lesson can run at levels 1 to 3: "oui", "non" (too few words),
// "-" (not offered) or "?" (no screen yet), separated by spaces.
std::string MarqueJouabilite(const std::array<int, 3>& niveaux);
// The advised letters whose exercise cannot run at level 1.
std::string ConseilsInjouables(std::string_view exercices, const JouabiliteSlots& table,
                               const std::vector<std::string>& lettres);

} // namespace voliane
