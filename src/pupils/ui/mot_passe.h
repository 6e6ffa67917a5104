#pragma once
// The password dialog: the teacher's password before the teacher area, a pupil's before
// work, a new pupil's password created twice, typed with an on-screen keyboard. Opened
// modally with its request in the exchange string; leaves "prof", "elv" or "" there.

#include <QDialog>
#include <memory>
#include <string_view>

class QLabel;
class QLineEdit;
class QPushButton;

namespace voliane {

class AccesMotPasse;

// The installation's master password ([mot_passe_maitre] of installation.txt holds its
// Argon2 hash, made by the tool mot_passe_maitre); false when none is set.
bool EstMotPasseMaitre(std::string_view motPasse);

class MotPasse : public QDialog {
    Q_OBJECT
  public:
    // Reads the request from the exchange string and empties it.
    explicit MotPasse(QWidget* parent = nullptr);
    ~MotPasse() override;

  protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

  private:
    void tape(const QString& touche);
    void efface();
    void change();
    void actualiseEffacer();
    void modifier();
    void valide();

    std::unique_ptr<AccesMotPasse> acces_;
    QLineEdit* saisie_[2] = {};
    QLabel* etiq_[3] = {};
    QPushButton* effacer_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* modifier_ = nullptr;
    int boite_ = 0;
};

// Opens the dialog modally over parent, as the main window asks for a password.
void OuvreMotPasse(QWidget* parent);

} // namespace voliane
