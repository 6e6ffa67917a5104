#pragma once
// The group settings dialog: each group's name, method, score display, pupil passwords and
// the levels offered for each exercise slot; the groups' order, their deletion and the
// clearing of their pupils' passwords. Opened with "[NOUVEAU]" and "[GROUPE]" in the
// exchange string.

#include <QDialog>
#include <array>
#include <vector>

#include "pedagogy/catalogue.h"
#include "pupils/groupes.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace voliane {

struct ReglagesGroupe;

class Parametres_Groupe : public QDialog {
    Q_OBJECT
  public:
    explicit Parametres_Groupe(QWidget* parent = nullptr);
    // The number of the group shown, -1 when none is left.
    int Groupe() const { return groupe_; }
    bool Modifie() const { return modifie_; }

  private:
    void ChargeListe();
    void ChargeGroupe(int index);
    void Selectionne(int index);
    void ChoisitMethode();
    void Change();
    void Actualise();
    void Enregistre();
    void Inverse(int bouton);
    void Deplace(int sens);
    void Supprime();
    void SupprimeMotsPasse();
    void Patiente(bool oui);
    int Index() const;

    std::vector<EntreeGroupe> groupes_;
    std::array<char, NombreExercices> lettres_{};
    int groupe_ = -1;
    bool modifie_ = false;
    bool charge_ = false; // filling the controls from a file: no change of the teacher's
    std::string methodeLue_;

    QListWidget* liste_ = nullptr;
    QPushButton* monter_ = nullptr;
    QPushButton* descendre_ = nullptr;
    QPushButton* supprimer_ = nullptr;
    QLineEdit* nom_ = nullptr;
    QListWidget* methodes_ = nullptr;
    QLabel* photo_ = nullptr;
    QWidget* cadre_ = nullptr;
    QRadioButton* score_[2] = {};
    QCheckBox* mop_ = nullptr;
    QPushButton* supprimeMop_ = nullptr;
    std::array<QCheckBox*, NombreExercices> f_{}, m_{}, d_{};
    QLabel* patience_ = nullptr;
    QPushButton* enregistrer_ = nullptr;
};

void OuvreParametresGroupe(QWidget* parent);

} // namespace voliane
