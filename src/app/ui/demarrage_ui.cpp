/*
 * Runs the start-up steps in order and keeps track of the one splash window. ExecuteDemarrage
 * takes the program folder, claims the instance lock on it, prepares the folders and then shows
 * the splash; the first failure stops the rest. The folder override and the splash pointer are
 * function-local statics, so DefinitDossierProgramme has to run before the start-up for its folder
 * to be used.
 */
#include "app/ui/demarrage_ui.h"

#include <QCoreApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include "app/demarrage.h"
#include "app/messages.h"
#include "app/texte.h"
#include "app/ui/instance_unique.h"
#include "app/ui/splash.h"
#include "app/ui/texte_qt.h"

namespace voliane {

namespace {

std::filesystem::path& programmeDefini() {
    static std::filesystem::path p;
    return p;
}

// The guarded pointer turns null when Qt destroys the splash, so CacheSplash can run at any time.
QPointer<frmSplash>& splashCourant() {
    static QPointer<frmSplash> s;
    return s;
}

const char* const kTitre = "Voliane pour apprendre à lire";

} // namespace

std::filesystem::path DossierProgramme() {
    // An empty path counts as no override, so setting one brings back the executable's folder.
    if (!programmeDefini().empty())
        return programmeDefini();
    return std::filesystem::path(QCoreApplication::applicationDirPath().toStdString());
}

void DefinitDossierProgramme(const std::filesystem::path& programme) {
    programmeDefini() = programme;
}

bool ExecuteDemarrage(QWidget* principale) {
    const std::filesystem::path programme = DossierProgramme();
    if (principale)
        principale->setWindowTitle(QString::fromUtf8(kTitre));
    const std::string titre = Utf8VersCp1252(kTitre);
    if (!PrendVerrouInstance(programme)) {
        Signale(Utf8VersCp1252("Une instance du programme est déjà en cours sur cet ordinateur. "
                               "Appuyez sur Alt-Tab pour la faire passer au premier plan. "
                               "Cette instance va se terminer."),
                titre, Icone::Avertissement);
        return false;
    }
    if (!PrepareDossiers(programme, titre))
        return false;
    MontreSplash(principale, 1500);
    return true;
}

void MontreSplash(QWidget* principale, int duree_ms) {
    // Closed before the pointer is replaced, because CacheSplash could no longer reach the old
    // window afterwards.
    CacheSplash();
    const QString titre = principale ? principale->windowTitle() : QString::fromUtf8(kTitre);
    auto* s = new frmSplash(titre, DossierProgramme(), principale);
    splashCourant() = s;
    s->FermeDans(duree_ms);
    // Centred on the screen: the main window may not be placed yet.
    if (QScreen* ecran = s->screen())
        s->move(ecran->availableGeometry().center() - s->rect().center());
    s->show();
    s->raise();
}

void CacheSplash() {
    if (splashCourant())
        splashCourant()->close();
}

} // namespace voliane
