/*
 * Declares a screen that owns its game logic as a direct member and takes its answers through
 * Repond as present or absent.
 */
#pragma once
// The screen of the sound present or absent exercise.

#include "exercises/son_present_absent.h"
#include "exercises/ui/ecran_exercice.h"

namespace voliane {

class EcranSonPresentAbsent : public EcranExercice {
    Q_OBJECT

  public:
    EcranSonPresentAbsent(SourcesMots sources, ParametresExercice parametres,
                          QWidget* parent = nullptr);
    const SonPresentAbsent& Logique() const { return jeu_; }

  protected:
    void DebutItem() override;
    void PlaceControles() override;

  private:
    void Repond(bool present);
    void MontreGraphemes();

    // Held by value, so the reference returned by Logique() is valid only as long as the screen.
    SonPresentAbsent jeu_;
    QWidget* cadre_ = nullptr;
    QLabel* photo_ = nullptr;
    BoutonImage* absent_ = nullptr;
    BoutonImage* present_ = nullptr;
    std::vector<QLabel*> graphemes_;
};

} // namespace voliane
