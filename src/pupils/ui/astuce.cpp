/*
 * Builds a small fixed-size dialog that shows one tip at a time from a list read once, when the
 * dialog is created. The constructor lays out the controls, reads the tips and draws the first one
 * at random; the second button then steps through the list in order. Montre changes the number and
 * the text together.
 */
#include "pupils/ui/astuce.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <cmath>

#include "app/hasard.h"
#include "app/ui/ecran.h"
#include "app/ui/texte_qt.h"
#include "app/ui/twips.h"
#include "pupils/astuces.h"
#include "pupils/parametres.h"

namespace voliane {

frmTip::frmTip(QWidget* parent) : QDialog(parent) {
    setObjectName("frmTip");
    setWindowFlags(Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    setStyleSheet("QCheckBox { background: white; }");
    auto* cadre = new QLabel(this);
    cadre->setObjectName("Support_Astuce");
    cadre->setFrameShape(QFrame::Box);
    PlaceTwips(cadre, 120, 120, 4680, 2760);
    auto* titre = new QLabel("Savez-vous...", cadre);
    titre->setObjectName("Etiq_Savez");
    PlaceTwips(titre, 240, 150, 4200, 360);
    PoliceTwips(titre, "Arial", 12, true);
    texte_ = new QLabel(cadre);
    texte_->setObjectName("lblTipText");
    texte_->setWordWrap(true);
    texte_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PlaceTwips(texte_, 240, 660, 4200, 1980);
    PoliceTwips(texte_, "Arial", 9);

    auto* ok = new QPushButton("&OK", this);
    ok->setObjectName("Btn_OK");
    ok->setDefault(true);
    PlaceTwips(ok, 4980, 120, 1560, 375);
    auto* suivante = new QPushButton("Astuce &suivante", this);
    suivante->setObjectName("Btn_NextTip");
    suivante->setAutoDefault(false);
    PlaceTwips(suivante, 4980, 600, 1560, 375);
    coche_ = new QCheckBox("&Afficher les astuces", this);
    coche_->setObjectName("Coche_LoadTipsAtStartup");
    PlaceTwips(coche_, 120, 3000, 4680, 315);
    setFixedSize(RectPixels({0, 0, 6660, 3435}, EchelleDe(this)).size());
    HabilleEcran(this);
    setWindowTitle(LegendeProgramme() + " - Astuce du jour");

    coche_->setChecked(LitParametres().astuce);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(suivante, &QPushButton::clicked, this, [this] {
        // The remainder comes before the + 1 because numbers start at 1: of 5 tips, 3 leads to 4
        // and 5 leads back to 1. An empty list would mean a division by zero.
        if (!astuces_.empty())
            Montre(numero_ % static_cast<int>(astuces_.size()) + 1);
    });
    // Takes effect at once: the teacher may leave by the window's close button.
    connect(coche_, &QCheckBox::clicked, this,
            [](bool coche) { EcritParametre("[ASTUCE]", coche ? "1" : "0"); });

    const auto lues = LitAstuces(FichierAstuces());
    if (!lues) {
        // The list stays empty and the number 0, so the next-tip button does nothing, while the
        // check box still works.
        texte_->setText(QString::fromUtf8("Le fichier des astuces n'a pas été trouvé ! "));
        return;
    }
    astuces_ = *lues;
    if (astuces_.empty())
        return;
    Alea().ReInitialise();
    const int n = static_cast<int>(astuces_.size());
    // With 5 tips, a draw of 0.5 gives floor(2.5) + 1 = 3. The min keeps the number at 5 should
    // the draw reach 1.
    Montre(std::min(n, static_cast<int>(std::floor(n * Alea().Suivant())) + 1));
}

// Callers must pass a number from 1 to the size of the list.
void frmTip::Montre(int numero) {
    numero_ = numero;
    texte_->setText(VersQt(astuces_[static_cast<size_t>(numero - 1)]));
}

void OuvreAstuce(QWidget* parent) {
    frmTip fenetre(parent);
    fenetre.exec();
}

} // namespace voliane
