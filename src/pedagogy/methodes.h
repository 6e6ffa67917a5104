#pragma once
// Methods and lessons. A method is a folder of the lessons folder, named by its code (4
// characters), holding "descriptif.txt" and one tagged-text file per lesson, "L_" + at
// most three characters + ".txt" (any letter case).

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/liste_triee.h"

namespace voliane {

struct Methode {
    std::string code;
    std::string titre;
    std::string image;       // file name in the method folder
    std::string commentaire; // "|" stands for line breaks
};

// The method of a code, from "descriptif.txt" of its folder; all empty when missing.
Methode LitMethode(std::string_view code);
// "descriptif.txt": [TITRE], [IMAGE], [COMMENTAIRE], each only when not empty, line
// breaks as "|".
std::string TexteMethode(const Methode& m);
std::filesystem::path DossierMethode(std::string_view code); // empty for a bad code
// The method's picture when its file exists in the folder, else empty.
std::filesystem::path ImageMethode(const Methode& m);

// Method list entries: title padded or cut to 45 characters, then the folder name.
inline constexpr size_t LargeurTitreMethode = 45;
std::string EntreeMethode(std::string_view titre, std::string_view code);
std::string CodeDeEntreeMethode(std::string_view entree);
// Empties the list and adds every method of the lessons folder that has a title.
void ChargeMethodes(ListeTriee& liste);
void ChargeMethodes(ListeTriee& liste, const std::filesystem::path& dossierLecons);

struct Lecon {
    std::string titre;
    std::string commentaire; // "|" for line breaks
    std::string script;      // the selection script, its lines joined by "|"
    std::string exercices;   // letters of the advised slots
    std::string exclus;      // words left out, separated by single spaces
    bool propose = false;    // only the advised slots are offered
};
Lecon LitLecon(const std::filesystem::path& fichier);
Lecon LitLeconTexte(std::string_view texte);
// The file's text: each line only when its value is not empty, line breaks as "|".
std::string TexteLecon(const Lecon& l);

// "L_" + at most three characters + ".txt", ignoring case.
bool EstNomFichierLecon(std::string_view nom);
// Lesson list entries: title padded or cut to 99 characters, then the file name.
inline constexpr size_t LargeurTitreLecon = 99;
std::string EntreeLecon(std::string_view titre, std::string_view nomFichier);
std::string FichierDeEntreeLecon(std::string_view entree);
// Empties the list and adds every lesson of the folder that has a title; the names of the
// lesson files left out for want of one (damaged files, files that are no lesson) go to
// ecartees.
void ChargeLecons(ListeTriee& liste, const std::filesystem::path& dossierMethode,
                  std::vector<std::string>* ecartees = nullptr);

// Lesson identifier: method code + the lesson file name without extension, at most five
// characters (CPTML_012); written into every result line.
std::string IdentifiantLecon(std::string_view code, std::string_view nomFichier);
// The lesson file of an identifier: lessons folder / first 4 characters / rest + ".txt".
std::filesystem::path FichierLecon(std::string_view identifiant);

// Titles for the reports; "" when the file is missing.
std::string RendTitreMethode(std::string_view code);
std::string RendTitreLecon(std::string_view identifiant);

} // namespace voliane
