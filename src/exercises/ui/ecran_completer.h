/*
 * Binds the Completer logic to its controls: the shell calls DebutItem for each word, and clicks
 * on choices come in through ChoisitGrapheme.
 */
#pragma once
// The screen of the word to complete.

#include <vector>

#include "exercises/completer.h"
#include "exercises/ui/ecran_exercice.h"

namespace voliane {

class EtiquetteCliquable;

class EcranCompleter : public EcranDe<Completer> {
    Q_OBJECT

  public:
    explicit EcranCompleter(std::unique_ptr<Completer> jeu, QWidget* parent = nullptr);
    // Chooses choice j as a click does.
    void ChoisitGrapheme(int j);

  protected:
    void DebutItem() override;

  private:
    EtiquetteCliquable* Etiquette(std::vector<EtiquetteCliquable*>& liste, const char* prefixe,
                                  size_t i);
    void MontreChoix();
    void MontrePieces();

    QWidget* cadre_ = nullptr;
    QLabel* photo_ = nullptr;
    QWidget* ligne_ = nullptr;
    QLabel* pointeur_ = nullptr;
    // Index k is piece k of the word; labels a shorter word does not need stay hidden.
    std::vector<EtiquetteCliquable*> pieces_;
    std::vector<EtiquetteCliquable*> choix_;
};

} // namespace voliane
