#pragma once
// Files and folders. Inside the program a path is a std::filesystem::path (UTF-8 names on
// disk); values read from files are Windows-1252 text that may use "\" and go through
// CheminDe. Every lookup of an existing file tolerates a difference of letter case, since
// the data were made on a case-insensitive system.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace voliane {

namespace fs = std::filesystem;

// A stored path value (Windows-1252, "\" or "/") as a path; TexteDe is the reverse.
fs::path CheminDe(std::string_view texte);
std::string TexteDe(const fs::path& chemin);
// A folder path as text ending with "/".
std::string TexteDossier(const fs::path& dossier);

// The path with each existing component spelt as on disk (matched ignoring letter case);
// from the first component that matches nothing on, the rest stays as written.
fs::path ResoutChemin(const fs::path& chemin);

bool FichierExiste(const fs::path& chemin);
bool DossierExiste(const fs::path& chemin);
void CopieSiPresent(const fs::path& source, const fs::path& cible);
void EffaceSiPresent(const fs::path& chemin);
// The parent of a program folder. At the file-system root it shows the installation
// message and returns the folder unchanged.
fs::path DossierParent(const fs::path& dossier);
// "*.*": every file; "*.ext": the files whose extension is exactly ext.
int CompteFichiers(const fs::path& dossier, std::string_view motif);
// Creates every missing folder; reports a failure in a message and returns false.
bool CreeChemin(const fs::path& dossier);
// Deletes the folder and all it holds; whatever cannot be deleted stays, silently.
void SupprimeArborescence(const fs::path& dossier);
fs::path DossierTemporaire();
fs::path DossierDocuments();

// Names of the files (not folders) of a folder matching a pattern with "*" and "?",
// compared ignoring case, sorted as text.
std::vector<std::string> ListeFichiers(const fs::path& dossier, std::string_view motif);
bool CorrespondMotif(std::string_view nom, std::string_view motif);

// Raw bytes of a file; false when it cannot be read (missing, a folder…).
bool LitFichier(const fs::path& chemin, std::string& contenu);
// Writes a temporary file beside the target, flushes it to disk and renames it over the
// target, so the target is always either the old file or the new one.
bool EcritFichierAtomique(const fs::path& chemin, std::string_view contenu);
// EcritFichierAtomique for a text made piece by piece, so that it never needs to be whole in
// memory: the pieces go to the temporary file, which Termine flushes to disk and renames over
// the target. Until then, and if anything fails, the target stays as it was; a writer
// dropped before Termine removes its temporary file. Failures keep their cause for
// DerniereErreurEcriture.
class EcritureAtomique {
  public:
    explicit EcritureAtomique(const fs::path& chemin);
    ~EcritureAtomique();
    EcritureAtomique(const EcritureAtomique&) = delete;
    EcritureAtomique& operator=(const EcritureAtomique&) = delete;
    // False once anything has failed (the temporary file could not be made…).
    bool Bon() const { return fd_ >= 0; }
    bool Ajoute(std::string_view morceau);
    bool Termine();

  private:
    void abandonne(int erreur);
    fs::path cible_, dossier_, temporaire_;
    int fd_ = -1;
    // Bytes written, and how many of them were sent on to the disk.
    std::uint64_t ecrits_ = 0, lances_ = 0;
};

// Appends in one write to a file opened in append mode, so concurrent writers of the same
// folder never interleave or lose lines.
bool AjouteAuFichier(const fs::path& chemin, std::string_view contenu);
// Modification time as seconds since the epoch; -1 when missing.
std::int64_t DateModification(const fs::path& chemin);

// Removes the temporary files that writers of this folder left when they died before their
// rename: those of a process of this computer that no longer runs, and any older than an
// hour. A writer still at work keeps its file. Returns how many went.
int NettoieTemporaires(const fs::path& dossier, std::int64_t maintenant);

// The cause (errno) of the last failed write of this thread, and its French description.
int DerniereErreurEcriture();
std::string DescriptionErreur(int erreur);
// True when the file is missing or can be read; false (cause kept) when it is there but
// cannot be read, so a rewrite must not start from an empty text.
bool FichierLisibleOuAbsent(const fs::path& chemin);
// Tells the adult what could not be written (quoi: "le nom de l'élève"…), where and why,
// and that what was stored is unchanged.
void SignaleEchecEcriture(std::string_view quoi, const fs::path& fichier);
void SignaleEchecLecture(std::string_view quoi, const fs::path& fichier);

} // namespace voliane
