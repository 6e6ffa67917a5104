#pragma once
// The screen of the memory card game: up to twelve cards on a grid of four columns and
// three rows, picture cards and word cards.

#include <vector>

#include "exercises/memory.h"
#include "exercises/ui/ecran_exercice.h"

class QFrame;
class QTimer;

namespace voliane {

class EtiquetteCliquable;

class EcranMemory : public EcranDe<Memory> {
    Q_OBJECT

  public:
    explicit EcranMemory(std::unique_ptr<Memory> jeu, QWidget* parent = nullptr);

    // How long, at least, a wrong pair stays face up (ms) when its sounds are shorter.
    void FixeDelaiErreur(int ms) { delaiErreur_ = ms; }

  protected:
    // A new deal, or the deal's cards turned face down while they are face up.
    void DebutItem() override;
    void PlaceControles() override;

  private:
    void Distribue();
    void Retourne();
    void Choisit(int i);
    void MontreCarte(int i);
    void MontreDos(int i);
    void RetireCarte(int i);
    void FinDeChoix();

    std::vector<QFrame*> cadres_;
    std::vector<QWidget*> interieurs_;
    std::vector<EtiquetteCliquable*> photos_;
    std::vector<EtiquetteCliquable*> noms_;
    QTimer* retour_ = nullptr;
    // A choice is being handled (its sounds play): the cards take no click. They are not
    // disabled, which would grey the pictures the pupil must see.
    bool occupe_ = false;
    int delaiErreur_ = 1200;
};

} // namespace voliane
