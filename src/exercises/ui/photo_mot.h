#pragma once
// The image "photo" of the exercise screens: its "entree" property holds the word base
// entry of the word shown, whose sound a click plays.

#include "app/ui/etiquette_cliquable.h"

namespace voliane {

class PhotoMot : public EtiquetteCliquable {
    Q_OBJECT

  public:
    explicit PhotoMot(QWidget* parent);
};

// The picture's tooltip once MontreImageMot has shown it: only a real picture says the word.
void MetInfobullePhoto(QLabel* photo);

// The hidden frame that a word's picture is fitted into, placed in twips.
QWidget* CadrePhoto(QWidget* parent, int gauche, int haut, int largeur, int hauteur,
                    const QString& nom = QStringLiteral("cadre"));

} // namespace voliane
