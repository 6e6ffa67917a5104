/*
 * Settles the program's folders and edits the file that redirects two of them. PrepareDossiers
 * starts from the defaults, lets the file's keys replace the results and documents folders,
 * creates what is missing and then publishes the set with DefinitDossiers. The dialog's functions
 * handle the same file as raw text, placeholders included: one reads the values to show, another
 * writes back those that differ from the defaults. DossierRedirige turns such text into a path
 * when PrepareDossiers runs, so a saved change counts from its next run.
 */
#include "app/demarrage.h"

#include <ctime>

#include "app/fichiers.h"
#include "app/messages.h"
#include "app/script.h"
#include "app/texte.h"

namespace voliane {

namespace {

// The accented literals here are UTF-8, while the message texts are Windows-1252.
std::string Cp(std::string_view utf8) {
    return Utf8VersCp1252(utf8);
}

// Asks whether to stop when a redirected folder is missing; true: go on.
bool ContinueSansDossier(const fs::path& dossier, std::string_view trouve,
                         const std::string& titre) {
    if (DossierExiste(dossier))
        return true;
    const std::string ligne(CRLF);
    const std::string texte = "Le dossier " + TexteDossier(dossier) + " n'a pas " + Cp(trouve) +
                              "." + ligne +
                              Cp("Un disque distant n'est peut-être pas accessible.") + ligne +
                              Cp("Voulez-vous arrêter le programme pour l'instant ?");
    // The question is whether to stop, so a "yes" has to come back as false.
    return !DemandeOuiNon(texte, titre, Icone::Avertissement);
}

std::string DefautEtablissement(const fs::path& programme) {
    return TexteDossier(DossiersParDefaut(programme).bilans);
}

std::string DefautDocuments(const fs::path& programme) {
    return TexteDossier(DossiersParDefaut(programme).documents);
}

// A line break inside a value would make a second key of its end.
std::string SurUneLigne(std::string_view valeur) {
    std::string r;
    for (char c : valeur)
        if (c != '\r' && c != '\n')
            r += c;
    return SansEspaces(r);
}

} // namespace

fs::path DossierRedirige(std::string_view valeur, const fs::path& programme) {
    // TexteDossier ends with "/", so "{app}Bilans\" needs no separator of its own after the
    // placeholder.
    std::string v = Remplace(valeur, "{app}", TexteDossier(programme));
    v = Remplace(v, "{tmp}", TexteDossier(DossierTemporaire()));
    fs::path p = CheminDe(v);
    if (p.is_relative())
        p = programme / p;
    // Held without the final separator, as every other folder of the program.
    while (p.has_relative_path() && p.filename().empty())
        p = p.parent_path();
    return p.lexically_normal();
}

bool PrepareDossiers(const fs::path& programme, const std::string& titre) {
    Dossiers d = DossiersParDefaut(programme);
    const fs::path fichier = programme / kFichierChemins;
    if (FichierExiste(fichier)) {
        const std::string texte = ChargeTexte(fichier);
        const std::string etablissement = LitCle(kCleEtablissement, texte);
        if (!etablissement.empty()) {
            // The redirected folder is kept even when it is missing and the user goes on;
            // CreeChemin below then tries to make it.
            d.bilans = DossierRedirige(etablissement, programme);
            if (!ContinueSansDossier(d.bilans, "été trouvé", titre))
                return false;
        }
        const std::string documents = LitCle(kCleDocuments, texte);
        if (!documents.empty()) {
            d.documents = DossierRedirige(documents, programme);
            if (!ContinueSansDossier(d.documents, "été trouvé", titre))
                return false;
        }
    }
    // Each creation reports its own failure; the program goes on without the folder.
    CreeChemin(d.rmt);
    CreeChemin(d.bilans);
    CreeChemin(d.documents);
    // Called only for the message it shows when the program sits at the root of a disk; the
    // returned folder is not used.
    DossierParent(programme);
    DefinitDossiers(d);
    NettoieDossiersDonnees(d, std::time(nullptr));
    return true;
}

void NettoieDossiersDonnees(const Dossiers& d, std::int64_t maintenant) {
    // NettoieTemporaires does not go into subfolders, so each folder is named here and the lesson
    // folders are walked one level down below.
    for (const fs::path& f : {d.bilans, d.bases, d.ressources, d.ressources / "FTP", d.lecons})
        NettoieTemporaires(f, maintenant);
    std::error_code ec;
    for (fs::directory_iterator it(ResoutChemin(d.lecons), ec), fin; !ec && it != fin;
         it.increment(ec)) {
        // A separate error code: a failure on one entry must not end the walk, which stops as soon
        // as ec is set.
        std::error_code e2;
        if (it->is_directory(e2) && !it->is_symlink(e2))
            NettoieTemporaires(it->path(), maintenant);
    }
}

CheminsInstallation CheminsParDefaut(const fs::path& programme) {
    return {DefautEtablissement(programme), DefautDocuments(programme)};
}

CheminsInstallation CheminsCleUSB() {
    // The placeholder is stored rather than the real path, so the values still hold when the drive
    // is mounted elsewhere.
    return {"{app}Bilans\\", "{app}Sorties\\"};
}

CheminsInstallation CheminsReseau() {
    // "{tmp}" is worked out on the computer that runs the program, which keeps the documents local
    // while the results stay in the shared program folder.
    return {"{app}Bilans\\", "{tmp}" + std::string(kCodeProduit) + "_Sorties\\"};
}

CheminsInstallation LitCheminsInstallation(const fs::path& programme) {
    CheminsInstallation c = CheminsParDefaut(programme);
    const std::string texte = ChargeTexte(programme / kFichierChemins);
    const std::string etablissement = LitCle(kCleEtablissement, texte);
    const std::string documents = LitCle(kCleDocuments, texte);
    if (!etablissement.empty())
        c.etablissement = etablissement;
    if (!documents.empty())
        c.documents = documents;
    return c;
}

bool EnregistreCheminsInstallation(const fs::path& programme, const CheminsInstallation& valeurs) {
    const CheminsInstallation defaut = CheminsParDefaut(programme);
    std::string texte;
    const std::string etablissement = SurUneLigne(valeurs.etablissement);
    const std::string documents = SurUneLigne(valeurs.documents);
    // A value equal to its default is left out, so that folder goes on following the program
    // folder if it is moved.
    if (!etablissement.empty() && etablissement != defaut.etablissement)
        texte += std::string(kCleEtablissement) + etablissement + std::string(CRLF);
    if (!documents.empty() && documents != defaut.documents)
        texte += std::string(kCleDocuments) + documents + std::string(CRLF);
    // Resolved first, so that a file already there under another case is replaced or deleted
    // instead of getting a twin.
    const fs::path fichier = ResoutChemin(programme / kFichierChemins);
    if (texte.empty()) {
        EffaceSiPresent(fichier);
        // Also true when there was no file to delete.
        return !FichierExiste(fichier);
    }
    // SauveTexte adds the last line end.
    texte.resize(texte.size() - CRLF.size());
    return SauveTexte(fichier, texte);
}

} // namespace voliane
