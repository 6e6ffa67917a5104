#pragma once
// The group report `Bilan`: a group, a start date and one of three statistics give one
// bar per pupil, best first, with the group's PDF and spreadsheet exports and the export
// of every result of every group since the start date.

#include <QDialog>
#include <array>
#include <string>
#include <vector>

#include "pupils/eleves.h"
#include "reports/bilan_groupe.h"

class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace voliane {

class Bilan : public QDialog {
    Q_OBJECT
  public:
    explicit Bilan(QWidget* parent = nullptr);
    const std::vector<LigneBilan>& Lignes() const { return lignes_; }

  private:
    void ChoisitGroupe(int index);
    void Actualise();
    void DessineBarres();
    void ActualiseExports();
    void ExporteTableur();
    void ExportePdf();
    void ExporteGeneral();
    Statistique StatistiqueChoisie() const;

    std::vector<int> numeros_; // the group number of each entry of the list
    std::vector<EnregistrementGroupe> enregistrements_;
    std::array<std::string, PlacesParGroupe> noms_{};
    std::vector<LigneBilan> lignes_;
    Statistique statistique_ = Statistique::Moyenne;
    int prochaine_ = -1;
    std::string legende_;

    QListWidget* groupes_ = nullptr;
    QComboBox* jours_ = nullptr;
    QRadioButton* options_[3] = {};
    QLabel* complet_ = nullptr;
    QLabel* etiquettes_[PlacesParGroupe] = {};
    QFrame* barres_[PlacesParGroupe] = {};
    QPushButton* csv_ = nullptr;
    QPushButton* imprimer_ = nullptr;
};

// Opens the group report modally over parent (the teacher menu's "&Bilans des groupes").
void OuvreBilan(QWidget* parent);

} // namespace voliane
