/*
 * Lays out the updater's window and runs its task: one click opens the download dialog, then
 * installs the archives, with a label and a bar fed by callbacks. The two steps follow each other
 * on the interface thread, so the window stays up to date during installation through
 * processEvents. The download's result is not consulted: installation starts even after a failed
 * or interrupted one.
 */
#include "updater/ui/depart_rmt.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "app/fichiers.h"
#include "app/texte.h"
#include "app/ui/document.h"
#include "app/ui/ecran.h"
#include "app/ui/sablier.h"
#include "app/ui/texte_qt.h"
#include "app/ui/twips.h"
#include "updater/installation_archives.h"
#include "updater/ui/web_import.h"

namespace voliane {

namespace {

// In twips, 1440 to the inch. The frame and its filling share this left edge, and 240 + 4095 + 240
// makes the window's width of 4575.
constexpr int GAUCHE_BARRE = 240;
constexpr int LARGEUR_BARRE = 4095;

} // namespace

Depart_RMT::Depart_RMT(std::filesystem::path programme, QWidget* parent)
    : QWidget(parent), programme_(std::move(programme)) {
    setObjectName("Depart_RMT");
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    commentaire_ = new QLabel(
        QString::fromUtf8("Le programme va se connecter au serveur FTP. Une connexion internet "
                          "doit être disponible. La connexion peut échouer pour diverses "
                          "raisons (par exemple un pare-feu)."),
        this);
    commentaire_->setObjectName("Etiq_Commentaire");
    commentaire_->setAlignment(Qt::AlignCenter);
    commentaire_->setWordWrap(true);
    PlaceTwips(commentaire_, 120, 90, 4335, 900);
    PoliceTwips(commentaire_, "Arial", 8.25);

    etiq_ = new QLabel(this);
    etiq_->setObjectName("Etiq");
    etiq_->setAlignment(Qt::AlignCenter);
    PlaceTwips(etiq_, 120, 1020, 4335, 300);
    PoliceTwips(etiq_, "Arial", 9.75, true);

    barreMax_ = new QFrame(this);
    barreMax_->setObjectName("Barre_Max");
    barreMax_->setStyleSheet("border: 1px solid black; background: white;");
    PlaceTwips(barreMax_, GAUCHE_BARRE, 1380, LARGEUR_BARRE, 255);
    barreMax_->setVisible(false);
    // Created after the frame, so it is drawn on top of it; its width starts at 0 and grows with
    // the progress.
    barre_ = new QFrame(this);
    barre_->setObjectName("Barre_Progression");
    barre_->setStyleSheet("background: rgb(0, 192, 0);");
    PlaceTwips(barre_, GAUCHE_BARRE, 1380, 0, 255);
    barre_->setVisible(false);

    rechercher_ = new QPushButton(QStringLiteral("&Rechercher les mises à jour"), this);
    rechercher_->setObjectName("Btn_Rechercher");
    PlaceTwips(rechercher_, 600, 1800, 3375, 375);
    // Takes the same place as the search button; Rechercher hides one at the start and shows the
    // other at the end.
    quitter_ = new QPushButton(QStringLiteral("&Quitter"), this);
    quitter_->setObjectName("Btn_Quitter");
    PlaceTwips(quitter_, 600, 1800, 3375, 375);
    quitter_->setVisible(false);
    connect(rechercher_, &QPushButton::clicked, this, &Depart_RMT::Rechercher);
    connect(quitter_, &QPushButton::clicked, this, &QWidget::close);

    setFixedSize(RectPixels({0, 0, 4575, 2340}, EchelleDe(this)).size());
    HabilleEcran(this);
    setWindowTitle(QString::fromUtf8(kLegendeRemontel));
    CreeChemin(ResoutChemin(programme_ / "RMT" / "Tampon"));
}

void Depart_RMT::Rechercher() {
    // Hidden before any event is processed, so that a second click cannot start another run inside
    // this one.
    rechercher_->setVisible(false);
    QApplication::processEvents();
    commentaire_->clear();
    // Modal: it returns once the dialog is closed, and the dialog waits for its worker first, so
    // no download is still writing when installation begins.
    OuvreWebImport(programme_, this);

    ContexteInstallation c = ContexteDe(programme_);
    const std::filesystem::path historique = FichierHistorique(c.rmt, std::time(nullptr));
    // The path is captured by value. The title is in Windows-1252, and the escape \xE8 ends at
    // "m", which is not a hexadecimal digit.
    c.ouvreHistorique = [historique] { OuvreDocument(historique, "RAV6 - Probl\xE8me"); };
    c.etat = [this](const std::string& t) { etiq_->setText(VersQt(t)); };
    c.progression = [this](int fait, int total) {
        barreMax_->setVisible(true);
        barre_->setVisible(true);
        // Rounded down so that the filling stays inside its frame: 10 archives give 409 twips each
        // and end at 4090 of 4095. A total of 0 avoids the division.
        const int pas = total > 0 ? LARGEUR_BARRE / total : 0;
        RedimensionneTwips(barre_, pas * fait, 255);
        QApplication::processEvents();
    };
    {
        Sablier sablier;
        InstalleArchives(c);
    }
    QApplication::processEvents();
    quitter_->setVisible(true);
}

} // namespace voliane
