#pragma once
// The general settings dialog: display, teacher password, pupils' rights, the spreadsheet
// separator and the school's identifier for the anonymised exports.

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace voliane {

class Parametres_Generaux : public QDialog {
    Q_OBJECT
  public:
    explicit Parametres_Generaux(QWidget* parent = nullptr);

  private:
    void Enregistre();

    QCheckBox* pleinEcran_ = nullptr;
    QCheckBox* astuce_ = nullptr;
    QCheckBox* inscription_ = nullptr;
    QCheckBox* groupes_ = nullptr;
    QLineEdit* motPasse_[2] = {};
    QComboBox* separateurs_ = nullptr;
    QLineEdit* anonyme_ = nullptr;
    bool separateurLibre_ = false;
};

void OuvreParametresGeneraux(QWidget* parent);

} // namespace voliane
