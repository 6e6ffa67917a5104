// Stand-ins for the stores that other pieces provide, until they land: each function
// here is to forward to its owner's.
#include "pupils/accueil_appuis.h"

#include <ctime>

#include "app/dossiers.h"
#include "app/fichiers.h"
#include "app/script.h"
#include "app/texte.h"

namespace voliane::appuis {

namespace {
const fs::path& bilans() {
    return LesDossiers().bilans;
}
} // namespace

Reglages LitReglages() {
    const fs::path f = bilans() / "param.txt";
    // The defaults go to disk first and are then read back, so a first start and a later one pass
    // through the same parsing.
    if (!FichierExiste(f))
        SauveTexte(f, "[ASTUCE]1\r\n[PLEIN_ECRAN]0\r\n[ELV_AUTO_INSCRIPTION]1\r\n"
                      "[ELV_CREER_GROUPE]1\r\n[MOP]");
    const std::string t = ChargeTexte(f);
    Reglages r;
    r.motPasseProf = LitCle("[MOP]", t); // TODO unscramble
    // Any non-zero number allows sign-up, while the two settings below need exactly 1: a 2 would
    // turn on this one alone.
    r.inscription = ValeurEntiere(LitCle("[ELV_AUTO_INSCRIPTION]", t)) != 0;
    r.creationGroupe = ValeurEntiere(LitCle("[ELV_CREER_GROUPE]", t)) == 1;
    r.pleinEcran = ValeurEntiere(LitCle("[PLEIN_ECRAN]", t)) == 1;
    const std::string a = LitCle("[ASTUCE]", t);
    // A blank setting counts as on: "" and "1" give true, "0" gives false. AstuceDemandee applies
    // the same rule, so change both together.
    r.astuce = a.empty() || ValeurEntiere(a) == 1;
    return r;
}

bool AstuceDemandee() {
    const std::string a = LitCleFichier("[ASTUCE]", bilans() / "param.txt");
    return a.empty() || ValeurEntiere(a) == 1;
}

fs::path FichierGroupe(int groupe) {
    return bilans() / (DeuxChiffres(groupe) + "___grp.txt");
}
// Group 3, slot 7 gives "0307_elv.txt".
fs::path FichierEleve(int groupe, int place) {
    return bilans() / (DeuxChiffres(groupe) + DeuxChiffres(place) + "_elv.txt");
}

void CreeGroupeParDefaut(int groupe) {
    // Files count groups from 0 and names from 1: group 0 is called "Groupe 1".
    std::string t = "[NOM]Groupe " + std::to_string(groupe + 1) +
                    "\r\n[METHODE]ZOZI\r\n[TSCORE]1\r\n[MOT_PASSE_ELEVE]0\r\n";
    for (char c = 'a'; c <= 'x'; ++c)
        t += std::string("[") + c + "]FMD\r\n";
    EcritFichierAtomique(FichierGroupe(groupe), t);
    // A pupil file already in slot 0 is left alone, so its name and results survive.
    if (!FichierExiste(FichierEleve(groupe, 0)))
        EcritFichierAtomique(FichierEleve(groupe, 0), "[_NOM]Utilisateur 1\r\n[_MOP]\r\n");
}

std::array<std::string, NB_PLACES> ChargeNomsEleves(int groupe) {
    std::array<std::string, NB_PLACES> noms;
    for (int p = 0; p < NB_PLACES; ++p) {
        const fs::path f = FichierEleve(groupe, p);
        if (!FichierExiste(f))
            continue;
        std::string nom = LitCleFichier("[_NOM]", f);
        // The mark blocks a slot for 24 × 3600 = 86400 seconds after the file's last change; past
        // that, the file goes and the slot reads as free.
        if (nom == MARQUE_INSCRIPTION &&
            DateModification(f) + 24 * 3600 < static_cast<std::int64_t>(std::time(nullptr))) {
            EffaceSiPresent(f);
            nom.clear();
        }
        noms[static_cast<size_t>(p)] = nom;
    }
    return noms;
}

void EcritEleve(const fs::path& fichier, const std::string& nom, const std::string& motPasse) {
    std::string t = ChargeTexte(fichier);
    // Start from both header lines when there is no text; otherwise the existing text is edited,
    // which keeps the result lines.
    if (t.empty())
        t = "[_NOM]\r\n[_MOP]\r\n";
    t = EcritCle("[_NOM]", t, nom);
    t = EcritCle("[_MOP]", t, motPasse);
    EcritFichierAtomique(fichier, t);
}

void SupprimeEleve(const fs::path& fichier) {
    EffaceSiPresent(fichier);
}

std::string DerniereLecon(const fs::path& fichier) {
    const std::string t = ChargeTexte(fichier);
    std::string derniere;
    // Ends on the last non-empty line. Its fields are then split at "|" so that LitCle finds [ID]
    // at a line start: "[DT]x|[ID]y" gives "y".
    for (const std::string& l : Decoupe(t, "\r\n"))
        if (!l.empty())
            derniere = l;
    return LitCle("[ID]", Remplace(derniere, "|", "\r\n"));
}

} // namespace voliane::appuis
