/*
 * Moves a pupil's word history between its file and a sorted list, and updates the scores in that
 * list. Each entry is plain text, so crediting a known word means finding it with ChercheMotFait,
 * removing it and adding it again with its new score.
 */
#include "exercises/faits.h"

#include <algorithm>

#include "app/fichiers.h"
#include "app/script.h"
#include "app/texte.h"
#include "pupils/eleves.h"

namespace voliane {

namespace {

// Clamping keeps the score within two digits: 95 + 8 gives 103, stored as 99.
std::string score(long s) {
    return DeuxChiffres(std::clamp(s, 0L, 99L));
}

} // namespace

ListeTriee& ListeFaits() {
    static ListeTriee liste;
    return liste;
}

void ChargeFaits(std::string_view identifiant, ListeTriee& faits) {
    // Emptied before the path is checked, so a pupil without a file doesn't inherit the entries of
    // the one loaded before.
    faits.Vide();
    const auto f = FichierFaits(identifiant);
    if (f.empty())
        return;
    std::vector<std::string> lignes;
    for (auto& l : Decoupe(ChargeTexte(f), CRLF))
        if (!l.empty())
            lignes.push_back(std::move(l));
    faits.AjouteTous(std::move(lignes));
}

bool SauveFaits(std::string_view identifiant, const ListeTriee& faits) {
    const auto f = FichierFaits(identifiant);
    if (f.empty())
        return false;
    std::string texte;
    for (const auto& e : faits) {
        texte += e;
        texte += CRLF;
    }
    return EcritFichierAtomique(f, texte);
}

int ChercheMotFait(std::string_view mot, const ListeTriee& faits) {
    const std::string prefixe = std::string(mot) + ' ';
    // The word is everything before the score: "le" must not find "lent 12", nor "pomme"
    // find "pomme de terre 12".
    for (int i = faits.CherchePrefixe(prefixe); i >= 0; i = faits.CherchePrefixe(prefixe, i))
        if (faits[i].find(' ', prefixe.size()) == std::string::npos)
            return i;
    return -1;
}

void CrediteMotFait(std::string_view entree, int points, ListeTriee& faits) {
    if (entree.empty())
        return;
    const std::string_view mot = entree.substr(0, entree.find('\t'));
    const int i = ChercheMotFait(mot, faits);
    if (i < 0) {
        const long rang = ValeurEntiere(LitCleTab("[RANG]", entree));
        faits.Ajoute(std::string(mot) + ' ' + score(rang + points));
        return;
    }
    // A copy, because the text is still needed after Retire has removed the entry. The last space
    // marks the score, since the word itself may hold spaces, as in "pomme de terre 12".
    const std::string trouve = faits[i];
    const size_t dernier = trouve.rfind(' ');
    const long s = ValeurEntiere(std::string_view(trouve).substr(dernier + 1));
    faits.Retire(i);
    faits.Ajoute(trouve.substr(0, dernier + 1) + score(s + points));
}

std::string ScoreMotFait(std::string_view entree, const ListeTriee& faits) {
    const size_t espace = entree.find(' ');
    if (espace == std::string_view::npos)
        return std::string(entree);
    const int i = ChercheMotFait(entree.substr(espace + 1), faits);
    if (i < 0)
        return std::string(entree);
    const std::string& f = faits[i];
    const size_t dernier = f.rfind(' ');
    // The word comes back as the history spells it, which may differ in case from the entry
    // received.
    return f.substr(dernier + 1) + ' ' + f.substr(0, dernier);
}

} // namespace voliane
