#pragma once
// The screen of the sound at the end or at the start: three pictures said one after the
// other, an answer button under each, the written word under each word found.

#include <array>
#include <vector>

#include "exercises/attaque_rime.h"
#include "exercises/ui/ecran_exercice.h"

namespace voliane {

class EtiquetteCliquable;

class EcranAttaqueRime : public EcranDe<AttaqueRime> {
    Q_OBJECT

  public:
    explicit EcranAttaqueRime(std::unique_ptr<AttaqueRime> jeu, QWidget* parent = nullptr);

  protected:
    void DebutItem() override;

  private:
    void Repond(int i);
    void MontreGraphemes(int i);
    void FinItem();

    std::array<QWidget*, 3> cadres_{};
    std::array<QLabel*, 3> photos_{};
    std::array<BoutonImage*, 3> reponses_{};
    std::array<std::vector<EtiquetteCliquable*>, 3> graphemes_;
    bool sonDit_ = false;
};

} // namespace voliane
