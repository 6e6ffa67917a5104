#pragma once
// The screen of the word hidden in a grid.

#include <vector>

#include "exercises/mot_cache.h"
#include "exercises/ui/ecran_exercice.h"

namespace voliane {

class EtiquetteCliquable;

class EcranMot_Cache : public EcranDe<Mot_Cache> {
    Q_OBJECT

  public:
    explicit EcranMot_Cache(std::unique_ptr<Mot_Cache> jeu, QWidget* parent = nullptr);
    // Clicks cell k as the pupil does.
    void CliqueCase(int k);

  protected:
    void DebutItem() override;

  private:
    void ActualiseCases();

    QWidget* cadre_ = nullptr;
    QLabel* photo_ = nullptr;
    EtiquetteCliquable* nom_ = nullptr;
    std::vector<EtiquetteCliquable*> cases_;
};

} // namespace voliane
