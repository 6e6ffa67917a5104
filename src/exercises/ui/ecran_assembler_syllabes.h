#pragma once
// The screen of the syllable assembly exercise: the word to build at the bottom middle, its
// source words around it, their syllable boxes clicked onto the answer line.

#include <array>

#include "app/ui/twips.h"
#include "exercises/assembler_syllabes.h"
#include "exercises/ui/ecran_exercice.h"

namespace voliane {

class EtiquetteCliquable;
class PhotoMot;

class EcranAssemblerSyllabes : public EcranDe<AssemblerSyllabes> {
    Q_OBJECT

  public:
    explicit EcranAssemblerSyllabes(std::unique_ptr<AssemblerSyllabes> jeu,
                                    QWidget* parent = nullptr);

  protected:
    void DebutItem() override;
    void PlaceControles() override;

  private:
    // The item laid out under the hourglass, the panel's quit and listen buttons greyed.
    void Disposition();
    void ClicBoite(int b);
    // The boxes of the answer line side by side from its left, the others at home.
    void PlaceLigne();
    void ActiveBoutonsPanneau(bool actifs);

    std::array<QWidget*, 6> cadres_{};
    std::array<PhotoMot*, 6> photos_{};
    std::array<QLabel*, kSlotsSources> etiqMots_{};
    std::array<EtiquetteCliquable*, kBoitesAssemblage> boites_{};
    std::array<Twips, kBoitesAssemblage> maisons_{};
    EtiquetteCliquable* supportMot_ = nullptr;
};

} // namespace voliane
