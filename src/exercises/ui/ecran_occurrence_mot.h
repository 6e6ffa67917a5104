#pragma once
// The screen of the word's occurrences in a text.

#include <QWidget>
#include <functional>
#include <vector>

#include "exercises/occurrence_mot.h"
#include "exercises/ui/ecran_exercice.h"

namespace voliane {

class EtiquetteCliquable;

// Zone_texte: the text drawn as flowing words, each in the colour of its state.
class ZoneTexte : public QWidget {
  public:
    explicit ZoneTexte(QWidget* parent);
    void Montre(const TexteEnJeu* texte);
    // Where word j is drawn, in pixels of the zone.
    QRect RectMot(int j) const;
    std::function<void(int)> motClique;

  protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

  private:
    void Dispose();

    const TexteEnJeu* texte_ = nullptr;
    QFont police_;
    int hauteurLigne_ = 0;
    std::vector<PlaceMot> places_;
};

class EcranOccurrenceMot : public EcranDe<OccurrenceMot> {
    Q_OBJECT

  public:
    explicit EcranOccurrenceMot(std::unique_ptr<OccurrenceMot> jeu, QWidget* parent = nullptr);
    // A press on word j of the text (−1: beside every word).
    void CliqueMot(int j);

  protected:
    void DebutItem() override;

  private:
    QWidget* cadre_ = nullptr;
    QLabel* photo_ = nullptr;
    QLabel* nom_ = nullptr;
    ZoneTexte* zone_ = nullptr;
};

} // namespace voliane
