/*
 * Keeps the site's four-character identifier in a small tagged file of the results folder. Reading
 * checks the stored value and falls back on the default identifier; writing checks the new one,
 * makes sure the file exists, then replaces its key.
 */
#include "pupils/site.h"

#include "app/dossiers.h"
#include "app/fichiers.h"
#include "app/script.h"
#include "pupils/eleves.h"

namespace voliane {

namespace {

// Plain ASCII ranges, whatever the locale: accented letters are refused.
bool alphanumerique(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

} // namespace

std::filesystem::path FichierSite() {
    return LesDossiers().bilans / "Coordonnees.dat";
}

bool IdentifiantSiteValide(std::string_view identifiant) {
    if (identifiant.size() != 4)
        return false;
    for (char c : identifiant)
        if (!alphanumerique(c))
            return false;
    return true;
}

std::string IdentifiantSite() {
    const std::string v = LitCleFichier("[ANONYME]", FichierSite());
    return IdentifiantSiteValide(v) ? v : std::string(IdentifiantSiteParDefaut);
}

bool CreeFichierSite() {
    if (FichierExiste(FichierSite()))
        return true;
    if (!CreeChemin(LesDossiers().bilans))
        return false;
    // Another computer may write it meanwhile: a file found under the lock stays as it is.
    ModifieFichierTexte(FichierSite(), "le fichier de l'\xE9tablissement", [](std::string& t) {
        // Returning false abandons the edit.
        if (!t.empty())
            return false;
        t = "[NOTIFICATION_RMT]\r\n[ANONYME]" + std::string(IdentifiantSiteParDefaut) + "\r\n";
        return true;
    });
    // The answer comes from the file's presence, not from the edit's result, because finding a
    // file written by another computer is also a success.
    return FichierExiste(FichierSite());
}

bool EcritIdentifiantSite(std::string_view identifiant) {
    // The file is created first so that the edit starts from its two default lines. A valid
    // identifier holds no bracket or line break, so it needs no ValeurSure.
    if (!IdentifiantSiteValide(identifiant) || !CreeFichierSite())
        return false;
    return ModifieFichierTexte(FichierSite(), "l'identifiant de l'\xE9tablissement",
                               [&](std::string& t) {
                                   t = EcritCle("[ANONYME]", t, identifiant);
                                   return true;
                               });
}

} // namespace voliane
