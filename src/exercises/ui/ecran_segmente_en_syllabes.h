#pragma once
// The screen of the cut-into-syllables exercise: the word in large letters in an edit line,
// cut and joined by clicks between its letters.

#include <QLineEdit>

#include "exercises/segmente_en_syllabes.h"
#include "exercises/ui/ecran_exercice.h"

namespace voliane {

// The edit line: a click reports the caret it leaves, the keyboard only adds or takes away
// spaces, and dragging selects nothing.
class SaisieCoupes : public QLineEdit {
    Q_OBJECT

  public:
    explicit SaisieCoupes(QWidget* parent);

  signals:
    void clique(int caret);
    void tape();

  protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
};

class EcranSegmenteEnSyllabes : public EcranDe<SegmenteEnSyllabes> {
    Q_OBJECT

  public:
    explicit EcranSegmenteEnSyllabes(std::unique_ptr<SegmenteEnSyllabes> jeu,
                                     QWidget* parent = nullptr);

  protected:
    void DebutItem() override;

  private:
    void Clic(int caret);
    void Couleurs(const QColor& fond, const QColor& texte);

    QWidget* cadre_ = nullptr;
    QLabel* photo_ = nullptr;
    SaisieCoupes* saisie_ = nullptr;
};

} // namespace voliane
