/*
 * Builds a program folder inside a temporary one and makes it the folder set the program uses.
 * Prepare comes first: it sets the path from which MotPasseProfesseur takes its key.
 */
#include "accueil/programme_test.h"

#include "app/crypte.h"
#include "app/dossiers.h"

namespace voliane {

namespace fs = std::filesystem;

// Runs once per object, since creating a link that already exists throws.
void ProgrammeTest::Prepare() {
    dossier = temp.chemin();
    const fs::path donnees = test::DossierSources() / "data";
    // The screens only read the data pack: links spare copying its media at every test.
    for (const char* d : {"Ressources", "Bases", "Lecons"})
        fs::create_directory_symlink(donnees / d, dossier / d);
    Dossiers d = DossiersParDefaut(dossier);
    // Keeps the documents inside the temporary folder too.
    d.documents = dossier / "Documents";
    fs::create_directories(d.bilans);
    fs::create_directories(d.documents);
    fs::create_directories(d.rmt);
    DefinitDossiers(d);
}

void ProgrammeTest::MotPasseProfesseur(const std::string& motPasse) const {
    ecrit("Bilans/param.txt", "[ASTUCE]1\r\n[PLEIN_ECRAN]0\r\n[ELV_AUTO_INSCRIPTION]1\r\n"
                              "[ELV_CREER_GROUPE]1\r\n[MOP]" +
                                  CrypteTexte(motPasse, CleMotsDePasse(dossier)) + "\r\n");
}

} // namespace voliane
