/*
 * Joins two answer buttons to one handler, which reveals the word's graphemes when the sound is
 * rightly said to be present.
 */
#pragma once
// The screen of the sound present or absent exercise.

#include "exercises/son_present_absent.h"
#include "exercises/ui/ecran_exercice.h"

namespace voliane {

class EcranSonPresentAbsent : public EcranDe<SonPresentAbsent> {
    Q_OBJECT

  public:
    explicit EcranSonPresentAbsent(std::unique_ptr<SonPresentAbsent> jeu,
                                   QWidget* parent = nullptr);

  protected:
    void DebutItem() override;

  private:
    void Repond(bool present);
    void MontreGraphemes();

    QWidget* cadre_ = nullptr;
    QLabel* photo_ = nullptr;
    BoutonImage* absent_ = nullptr;
    BoutonImage* present_ = nullptr;
    // Reused from item to item; DebutItem hides them.
    std::vector<QLabel*> graphemes_;
};

} // namespace voliane
