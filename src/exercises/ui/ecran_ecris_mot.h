/*
 * Joins the EcrisMot logic to the dictation's controls, with both mouse and keyboard input routed
 * through ChoisitTouche.
 */
#pragma once
// The screen of the word dictation.

#include "exercises/ecris_mot.h"
#include "exercises/ui/ecran_exercice.h"

namespace voliane {

class EtiquetteCliquable;

class EcranEcrisMot : public EcranDe<EcrisMot> {
    Q_OBJECT

  public:
    explicit EcranEcrisMot(std::unique_ptr<EcrisMot> jeu, QWidget* parent = nullptr);
    // Chooses key i as a click does.
    void ChoisitTouche(int i);

  protected:
    void DebutItem() override;
    void PlaceControles() override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void ActualiseMot();
    void ActualiseTouches();
    void ActualiseMasques();
    void ActualiseAide();

    QWidget* cadre_ = nullptr;
    QLabel* photo_ = nullptr;
    // Three per row from the top left: index 4 is the centre.
    QWidget* masques_[9] = {};
    EtiquetteCliquable* nom_ = nullptr;
    // Filled once by the constructor; the index is the logic's key number.
    std::vector<EtiquetteCliquable*> touches_;
    BoutonImage* aide_ = nullptr;
    EtiquetteCliquable* listeAide_ = nullptr;
};

} // namespace voliane
