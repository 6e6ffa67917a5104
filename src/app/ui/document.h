#pragma once
// Opening a document, a web address or a program with what the desktop associates with it.

#include <filesystem>
#include <string>

namespace voliane {

// Result codes of the document-opening service that the messages name.
enum CodeOuverture : int {
    OuvertureFichierAbsent = 2,
    OuvertureCheminAbsent = 3,
    OuvertureAccesRefuse = 5,
    OuvertureSansAssociation = 31,
    OuvertureReussie = 33, // anything above 32 is a success
};

// Opens the file (found ignoring letter case), the folder, the web address ("http://",
// "https://", "mailto:") or starts the program (an executable file without extension).
// A failure shows its French message as a warning titled titre (Windows-1252) and the
// caller carries on.
void OuvreDocument(const std::filesystem::path& chemin, const std::string& titre = "Probl\xE8me");
// The same, giving the result code instead of showing a message.
int OuvreDocumentCode(const std::filesystem::path& chemin);
// The French message of a failed result code (Windows-1252).
std::string MessageOuverture(int code);

} // namespace voliane
