#pragma once
// The labels that carry a word's pieces (letters, graphemes, syllables) on the screens
// where the pupil moves or clicks them: sized to their text, in twips.

#include <QString>

#include "app/ui/etiquette_cliquable.h"

namespace voliane {

// A hidden clickable label with its name, font and cursor; bordered when asked.
EtiquetteCliquable* EtiquettePiece(QWidget* parent, const QString& nom, const QString& police,
                                   double points, bool gras, bool bordure);
// The label's size for its text, in twips at its window's scale.
int LargeurTexteTwips(const QLabel* l);
int HauteurTexteTwips(const QLabel* l);
// Shows the text and resizes the label to it, keeping its top-left corner.
void EcritPiece(QLabel* l, const std::string& texte);

} // namespace voliane
