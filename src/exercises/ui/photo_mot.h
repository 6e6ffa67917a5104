#pragma once
// Small controls of the exercise screens: a label that reports clicks, and the word's
// picture that says the word when clicked.

#include <QLabel>

namespace voliane {

class EtiquetteCliquable : public QLabel {
    Q_OBJECT

  public:
    using QLabel::QLabel;

  signals:
    void clique();
    void appuye();
    void relache();

  protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
};

// The image "photo": its "entree" property holds the word base entry of the word shown.
class PhotoMot : public EtiquetteCliquable {
    Q_OBJECT

  public:
    explicit PhotoMot(QWidget* parent);
};

} // namespace voliane
