/*
 * Provides the clickable word picture, which plays a sound on a click, and the hidden frame that
 * bounds it.
 */
#include "exercises/ui/photo_mot.h"

#include "app/fichiers.h"
#include "app/son.h"
#include "app/ui/ressources.h"
#include "app/ui/texte_qt.h"
#include "app/ui/twips.h"
#include "exercises/coquille.h"

namespace voliane {

PhotoMot::PhotoMot(QWidget* parent) : EtiquetteCliquable(parent) {
    setObjectName("photo");
    setScaledContents(true);
    setCursor(CurseurProgramme(CurseurDoigtPointe));
    setToolTip(VersQt(" Cliquer sur l'image pour entendre le mot "));
    connect(this, &EtiquetteCliquable::clique, this, [this] {
        // The entry is read at click time, so one label can serve word after word; with no entry
        // the click is silent.
        const std::string entree = DepuisQt(property("entree").toString());
        if (!entree.empty())
            JoueSon(ResoutChemin(Fn_FichierSonMot(entree)), true);
    });
}

// Reads the "sansImage" property, so call it after that property has been set for the current
// word.
void MetInfobullePhoto(QLabel* photo) {
    photo->setToolTip(photo->property("sansImage").toBool()
                          ? QString()
                          : VersQt(" Cliquer sur l'image pour entendre le mot "));
}

QWidget* CadrePhoto(QWidget* parent, int gauche, int haut, int largeur, int hauteur,
                    const QString& nom) {
    auto* cadre = new QWidget(parent);
    cadre->setObjectName(nom);
    cadre->hide();
    PlaceTwips(cadre, gauche, haut, largeur, hauteur);
    return cadre;
}

} // namespace voliane
