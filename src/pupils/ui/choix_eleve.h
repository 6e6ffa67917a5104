#pragma once
// The main window: the pupils of a group, the lessons of its method.

#include <QMainWindow>

namespace voliane {

class Choix_Eleve : public QMainWindow {
    Q_OBJECT
  public:
    // Touches no file: the start-up sequence must refuse a second copy first.
    explicit Choix_Eleve(QWidget* parent = nullptr);
    // The window's load: runs the start-up sequence, then fills the window. False: the
    // program must end.
    bool Charge();
};

} // namespace voliane
