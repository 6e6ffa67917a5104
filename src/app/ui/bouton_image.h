#pragma once
// The picture button: an image control named "Btn_..." whose tag is the number n of a
// picture resource (ressources.h). It shows n (normal, "N"), n + 1 while the mouse is down
// on it (pressed, "V"), n + 2 when disabled (greyed, "G"); the answer boxes also have a
// fourth picture n + 3, shown with AfficheImage. The picture is stretched to the button.

#include <QAbstractButton>

namespace voliane {

class BoutonImage : public QAbstractButton {
    Q_OBJECT
    Q_PROPERTY(int tag READ Tag WRITE SetTag)

  public:
    explicit BoutonImage(QWidget* parent = nullptr, const QString& nom = {}, int tag = 0);

    int Tag() const { return tag_; }
    // Takes the tag and shows its normal picture (also when disabled: the screens say
    // when a disabled button keeps a meaningful picture, such as a red cross).
    void SetTag(int tag);
    // Shows any picture resource (0: none) without changing the tag.
    void AfficheImage(int numero);
    // The resource currently shown, pressed look included; 0 when none.
    int Image() const;
    // The picture drawn while the mouse is held down; off for buttons whose tag + 1 is
    // another button's picture (the circles 220 / 221).
    void SetPressionVisible(bool visible) { pressionVisible_ = visible; }
    bool PressionVisible() const { return pressionVisible_; }

    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* e) override;
    void changeEvent(QEvent* e) override;

  private:
    int tag_ = 0;
    int image_ = 0;
    bool pressionVisible_ = true;
};

// A picture button placed in twips, with its tag and the pointing-finger cursor.
BoutonImage* BoutonTwips(QWidget* parent, const char* nom, int tag, int gauche, int haut,
                         int largeur = 975, int hauteur = 975);

} // namespace voliane
