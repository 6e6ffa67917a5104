#pragma once
// The hidden screen that writes the connection settings file: one box per setting; "Ok",
// Escape or the close box saves.

#include <QDialog>
#include <array>

class QLineEdit;

namespace voliane {

class CreationLogFTP : public QDialog {
    Q_OBJECT
  public:
    explicit CreationLogFTP(QWidget* parent = nullptr);

    void reject() override; // Escape and the close box save too
    void accept() override;

  private:
    void ChargeParametresFTP();
    void EnregistreParametresFTP();

    std::array<QLineEdit*, 7> saisies_{};
    bool enregistre_ = false;
};

void OuvreCreationLogFTP(QWidget* parent);

} // namespace voliane
