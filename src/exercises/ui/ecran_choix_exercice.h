#pragma once
// The exercise board's screen `Choix_Exercice`.

#include <QDialog>
#include <array>
#include <string>
#include <vector>

#include "exercises/tableau.h"

class QLabel;
class QTimer;

namespace voliane {

class BoutonImage;
class EtiquetteCliquable;
class PhotoMot;

class EcranChoixExercice : public QDialog {
    Q_OBJECT

  public:
    explicit EcranChoixExercice(QWidget* parent = nullptr);

    int SlotCourant() const { return courant_; }
    bool Propose(int slot) const { return offerts_[static_cast<size_t>(slot)]; }
    const Barre& EtatDe(int slot) const { return barres_[static_cast<size_t>(slot)]; }
    // Chooses a slot as a click on it does; starts the current one.
    void ChoisitSlot(int i);
    void DemarreSlot();
    // Btn_Quitter Click: back to the pupil selection screen.
    void Quitte();

  protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void reject() override;

  private:
    void ConstruitControles();
    void Dispose();
    void DecideOfferts();
    // For the adult, on a slot left out: why the screen's own rule refused it ("" when not).
    std::string RefusDuSlot(int i) const;
    void ColoreBarres();
    void Clignote();
    void Repete();
    void MontreBarre(int i);

    ParametresTableau params_;
    std::vector<std::string> lettres_;
    std::vector<std::string> descriptions_;
    std::vector<std::string> masques_;
    std::string tscore_;
    std::string texteLecon_;
    std::array<bool, kNombreSlots> offerts_{};
    std::vector<Barre> barres_;
    std::array<bool, kNombreSlots> phaseClair_{};
    int courant_ = 0;

    QLabel* titre_ = nullptr;
    QWidget* support_ = nullptr;
    BoutonImage* carres_[kNombreSlots] = {};
    EtiquetteCliquable* lettresSlots_[kNombreSlots] = {};
    QWidget* etats_[kNombreSlots] = {};
    QWidget* cadre_ = nullptr;
    PhotoMot* photo_ = nullptr;
    QLabel* categorie_ = nullptr;
    QLabel* titreSlot_ = nullptr;
    QLabel* explication_ = nullptr;
    BoutonImage* quitter_ = nullptr;
    BoutonImage* repeter_ = nullptr;
    BoutonImage* suivant_ = nullptr;
    QTimer* timer_ = nullptr;
};

} // namespace voliane
