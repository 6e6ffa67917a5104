/*
 * Turns a path, a web address or a program into one launch and reports the outcome as a number.
 * OuvreDocumentCode does the tests and the launch; OuvreDocument adds a message box for codes up
 * to 32. The order of the tests matters: addresses are recognised before the text is treated as a
 * file, and existence and read access are checked before a launch, so these failures get their own
 * codes.
 */
#include "app/ui/document.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <unistd.h>

#include "app/fichiers.h"
#include "app/messages.h"
#include "app/texte.h"

namespace voliane {

namespace {

bool estAdresse(const std::string& t) {
    return CommenceParSansCasse(t, "http://") || CommenceParSansCasse(t, "https://") ||
           CommenceParSansCasse(t, "mailto:");
}

// An executable "jeu" is a program, while "jeu.sh" has an extension and goes to the desktop's
// opener. With the error code argument, a failed lookup gives false instead of throwing.
bool estProgramme(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec) && p.extension().empty() && ::access(p.c_str(), X_OK) == 0;
}

// The desktop's opener; the path goes as one argument, never through a shell.
bool ouvreAvecLeBureau(const fs::path& p) {
    const QString fichier = QString::fromStdString(p.string());
    const QString xdg = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    // True means that xdg-open was started. Qt's own service is the fallback when it is not
    // installed or does not start.
    if (!xdg.isEmpty() && QProcess::startDetached(xdg, {fichier}))
        return true;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(fichier));
}

} // namespace

// A hex escape takes in every hex digit after it, so an accented letter followed by a to f needs a
// split string.
std::string MessageOuverture(int code) {
    switch (code) {
    case 2:
        return "Fichier non trouv\xE9";
    case 3:
        return "Chemin non trouv\xE9";
    case 5:
        return "Acc\xE8s refus\xE9 ou op\xE9ration interrompue";
    case 8:
        return "M\xE9moire insuffisante";
    case 11:
        return "Erreur dans le format de fichier";
    case 26:
        return "Une violation de partage est survenue";
    case 27:
        return "Association de fichier incompl\xE8te";
    case 28:
        return "DDE Time out";
    case 29:
        return "DDE transaction failed";
    case 30:
        return "DDE busy";
    case 31:
        return "Pas d'extension de fichier ou d'association";
    case 32:
        return "DLL introuvable";
    default:
        return "Une erreur est survenue";
    }
}

int OuvreDocumentCode(const fs::path& chemin) {
    const std::string texte = chemin.string();
    if (estAdresse(texte)) {
        return QDesktopServices::openUrl(QUrl(QString::fromStdString(texte)))
                   ? OuvertureReussie
                   : OuvertureSansAssociation;
    }
    if (texte.empty())
        return OuvertureFichierAbsent;
    std::error_code ec;
    // Absolute, so a name beginning with "-" never reads as an option of the opener.
    const fs::path p = fs::absolute(ResoutChemin(chemin), ec);
    if (p.empty() || !fs::exists(p, ec)) {
        // A missing file in an existing folder gives 2; when the folder is missing too, the code
        // is 3.
        const fs::path dossier = p.parent_path();
        if (!dossier.empty() && !DossierExiste(dossier))
            return OuvertureCheminAbsent;
        return OuvertureFichierAbsent;
    }
    if (::access(p.c_str(), R_OK) != 0)
        return OuvertureAccesRefuse;
    // The program gets its own folder as working directory, so relative names inside it resolve
    // there.
    if (estProgramme(p)) {
        return QProcess::startDetached(QString::fromStdString(p.string()), {},
                                       QString::fromStdString(p.parent_path().string()))
                   ? OuvertureReussie
                   : OuvertureAccesRefuse;
    }
    return ouvreAvecLeBureau(p) ? OuvertureReussie : OuvertureSansAssociation;
}

void OuvreDocument(const fs::path& chemin, const std::string& titre) {
    const int code = OuvreDocumentCode(chemin);
    if (code <= 32)
        Signale(MessageOuverture(code), titre, Icone::Avertissement);
}

} // namespace voliane
