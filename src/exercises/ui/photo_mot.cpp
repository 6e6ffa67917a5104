#include "exercises/ui/photo_mot.h"

#include <QMouseEvent>

#include "app/fichiers.h"
#include "app/son.h"
#include "app/ui/ressources.h"
#include "app/ui/texte_qt.h"
#include "exercises/coquille.h"

namespace voliane {

void EtiquetteCliquable::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton)
        emit appuye();
    QLabel::mousePressEvent(e);
}

void EtiquetteCliquable::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) {
        emit relache();
        if (rect().contains(e->position().toPoint()))
            emit clique();
    }
    QLabel::mouseReleaseEvent(e);
}

PhotoMot::PhotoMot(QWidget* parent) : EtiquetteCliquable(parent) {
    setObjectName("photo");
    setScaledContents(true);
    setCursor(CurseurProgramme(CurseurDoigtPointe));
    setToolTip(VersQt(" Cliquer sur l'image pour entendre le mot "));
    connect(this, &EtiquetteCliquable::clique, this, [this] {
        const std::string entree = DepuisQt(property("entree").toString());
        if (!entree.empty())
            JoueSon(ResoutChemin(Fn_FichierSonMot(entree)), true);
    });
}

} // namespace voliane
