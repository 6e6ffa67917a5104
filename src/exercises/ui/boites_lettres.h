#pragma once
// A word's outline on screen: a set of letter boxes (picture resources 400 to 470 and their
// states), each a clickable picture, laid out in the twips of the panel that holds them. The
// widget spans just the boxes it shows, so the panel's other controls stay clickable.
//
//   auto* boites = new BoitesLettres(SupportExo(), "Let0", 15);
//   boites->MontreCode(CodeSilhouette("chat"), 6505, 3000, 435.67, 810); // touching boxes
//   connect(boites, &BoitesLettres::clique, this, [](int i) { ... });
//   boites->FixeEtatTous(kEtatBoiteRouge);                               // a wrong outline

#include <QWidget>
#include <string_view>
#include <vector>

namespace voliane {

class BoutonImage;

// One box to show: its picture resource (0: a box without picture, as for a character of
// no class) and its left edge in the parent's twips.
struct BoiteLettre {
    int image = 0;
    double gauche = 0;
};

class BoitesLettres : public QWidget {
    Q_OBJECT

  public:
    // nombre boxes named prefixe + "_" + index (Symbole_0, Let0_14...), hidden, with the
    // pointing finger.
    BoitesLettres(QWidget* parent, const QString& prefixe, int nombre);

    int Nombre() const { return static_cast<int>(boites_.size()); }
    // Boxes shown by the last Montre / MontreCode.
    int Montrees() const { return montrees_; }
    BoutonImage* Boite(int i) const;

    // Shows the first boxes (those beyond Nombre() are left out), each at its left edge,
    // all with the same top, width and height (parent twips), enabled, in their normal
    // picture; the other boxes are hidden and take tag 0.
    void Montre(const std::vector<BoiteLettre>& boites, int haut, double largeur, int hauteur);
    // A row of touching boxes, one per digit of an outline code, from the left edge given.
    void MontreCode(std::string_view code, double gauche, int haut, double largeur, int hauteur);
    // Hides every box (tag 0).
    void Cache();

    // Box i shows its tag + etat (kEtatBoiteNormal, Remplie, Grise, Rouge).
    void FixeEtat(int i, int etat);
    void FixeEtatTous(int etat);
    // Enables or disables the shown boxes without changing the picture they show.
    void Active(bool actives);

  signals:
    void clique(int index);

  private:
    std::vector<BoutonImage*> boites_;
    int montrees_ = 0;
};

} // namespace voliane
