#pragma once
// The teacher menu: one button per teacher function. Opened modally with the current group
// number ("00" to "99") in the exchange string.

#include <QDialog>
#include <array>
#include <filesystem>
#include <functional>

#include "teacher/menu_professeur.h"
#include "teacher/nouvelle_annee.h"

class QLabel;
class QPushButton;

namespace voliane {

// The screens of other parts of the program that the menu opens, wired by the program; an
// empty function is a screen this build does not have yet.
struct EcransProfesseur {
    std::function<void(QWidget* parent)> bilanGroupes;
    std::function<void(QWidget* parent)> editeur;
    std::function<void(QWidget* parent)> editeurMots;
    // Sends the anonymised export to the server's "/bilans/" folder.
    DeposeBilans deposeBilans;
    // Starts the updater; false when it could not be started.
    std::function<bool(const std::filesystem::path& programme)> lanceMiseAJour;
    // Ends the whole program at once (after the reset and for the updater).
    std::function<void()> termine;
};

class Menu_Professeur : public QDialog {
    Q_OBJECT
  public:
    explicit Menu_Professeur(EcransProfesseur ecrans, QWidget* parent = nullptr);
    int Groupe() const { return groupe_; }

  protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

  private:
    void Choix(int n);
    void Ouvre(const std::function<void(QWidget*)>& ecran);
    void MiseAJour();
    void Termine();

    EcransProfesseur ecrans_;
    int groupe_ = 0;
    std::array<std::string, BoutonsMenuProfesseur + 1> descriptions_;
    std::array<QPushButton*, BoutonsMenuProfesseur + 1> boutons_{};
    QLabel* libelle_ = nullptr;
};

void OuvreMenuProfesseur(QWidget* parent, const EcransProfesseur& ecrans);

} // namespace voliane
