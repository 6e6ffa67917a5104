#pragma once
// The tip of the day, shown before the teacher menu unless the teacher switched it off.

#include <QDialog>
#include <string>
#include <vector>

class QCheckBox;
class QLabel;

namespace voliane {

class frmTip : public QDialog {
    Q_OBJECT
  public:
    explicit frmTip(QWidget* parent = nullptr);
    // The tip shown, numbered from 1; 0 when there is none.
    int Numero() const { return numero_; }

  private:
    void Montre(int numero);

    std::vector<std::string> astuces_;
    int numero_ = 0;
    QLabel* texte_ = nullptr;
    QCheckBox* coche_ = nullptr;
};

void OuvreAstuce(QWidget* parent);

} // namespace voliane
