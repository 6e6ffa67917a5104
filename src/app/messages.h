#pragma once
// How logic reports to the user without knowing about screens: the program installs a
// sink that shows message boxes; tests install one that records what was said.

#include <functional>
#include <string>

namespace voliane {

enum class Icone { Information, Avertissement, Erreur, Question };

struct Message {
    std::string texte; // Windows-1252
    std::string titre; // Windows-1252
    Icone icone = Icone::Information;
    // A question that deletes or erases: "Non" is the default button, so Enter keeps.
    bool nonParDefaut = false;
};

// Shows a message; returns nothing.
void Signale(const std::string& texte, const std::string& titre, Icone icone);
// Asks a Yes / No question; true for Yes. nonParDefaut for a question that deletes or
// erases.
bool DemandeOuiNon(const std::string& texte, const std::string& titre,
                   Icone icone = Icone::Question, bool nonParDefaut = false);

struct Interlocuteur {
    std::function<void(const Message&)> signale;
    std::function<bool(const Message&)> demande;
};
// Replaces the sink; returns the previous one. Without a sink, messages go to standard
// error and questions are answered No.
Interlocuteur InstalleInterlocuteur(Interlocuteur i);

} // namespace voliane
