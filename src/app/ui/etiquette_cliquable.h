#pragma once
// A label that reports the clicks of the left button: pressed, released, and clicked when
// released over it.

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

} // namespace voliane
