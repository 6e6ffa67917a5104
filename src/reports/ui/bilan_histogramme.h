#pragma once
// The pupil histogram `Bilan_Histogramme`: the pupil's results as bars, 20 a page, newest
// first, with the PDF and spreadsheet exports. Opened with "[NOMFIC_BILAN]" (the pupil
// file) and "[NOM_ELEVE]" in the exchange string; leaves it empty.

#include <QDialog>
#include <filesystem>
#include <string>
#include <vector>

#include "reports/histogramme.h"

class QFrame;
class QLabel;
class QWidget;

namespace voliane {

class BoutonImage;

class BilanHistogramme : public QDialog {
    Q_OBJECT
  public:
    explicit BilanHistogramme(QWidget* parent = nullptr);
    const std::vector<EntreeHistogramme>& Entrees() const { return entrees_; }

  protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

  private:
    void Dispose();
    void AffichePage();
    void ExportePdf();
    void ExporteTableur();

    std::filesystem::path fichier_;
    std::string nom_;
    std::vector<EntreeHistogramme> entrees_;
    PagesHistogramme pages_{0};
    QLabel* titre_ = nullptr;
    QWidget* support_ = nullptr;
    QFrame* barres_[PagesHistogramme::ParPage] = {};
    QLabel* etiquettes_[PagesHistogramme::ParPage] = {};
    BoutonImage* precedent_ = nullptr;
    BoutonImage* suivant_ = nullptr;
};

// Opens the screen modally over parent.
void OuvreBilanHistogramme(QWidget* parent);

} // namespace voliane
