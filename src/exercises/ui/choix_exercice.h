#pragma once
// The exercise board. The caller puts the board's input block into ChaineEchange()
// ([PHONEME], [GRAPHEMES], [GRAPHIES], [CHAINE], [IDENTIFIANT], [LECON], [NOM],
// [FICHIER_BILAN]) and the lesson's word list into the program-wide list, then calls
// OuvreChoixExercice.

class QWidget;

namespace voliane {

// Opens the board modally and returns when the pupil leaves it.
int OuvreChoixExercice(QWidget* parent);

} // namespace voliane
