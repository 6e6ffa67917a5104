/*
 * Builds the default folder set and holds the one current set for the whole program.
 */
#include "app/dossiers.h"

#include "app/fichiers.h"

namespace voliane {

namespace {
Dossiers& courants() {
    // Its paths are empty until DefinitDossiers is called.
    static Dossiers d;
    return d;
}
} // namespace

Dossiers DossiersParDefaut(const std::filesystem::path& programme) {
    Dossiers d;
    d.programme = programme;
    d.ressources = programme / "Ressources";
    d.bases = programme / "Bases";
    d.lecons = programme / "Lecons";
    d.bilans = programme / "Bilans";
    d.documents = DossierDocuments() / "KORVIDA" / "VLN4";
    d.rmt = programme / "RMT";
    return d;
}

const Dossiers& LesDossiers() {
    return courants();
}
void DefinitDossiers(const Dossiers& d) {
    // The copy is made in place, so references already obtained from LesDossiers see the new
    // folders.
    courants() = d;
}

} // namespace voliane
