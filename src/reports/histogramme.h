#pragma once
// The pupil histogram: the pupil's results, newest first, 20 a page, and their PDF.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace voliane {

struct EntreeHistogramme {
    std::string methode;
    std::string libelle; // "dd/mm/yyyy - lesson - exercise"
    long score = 0;      // 8 … 100
    // "… - Score : 75%" as the screen shows it; "75% - …" as the PDF writes it.
    std::string TexteEcran() const;
    std::string TextePdf() const;
};

// The results of the pupil file whose [M] is positive, in file order (ChargeBilan).
std::vector<EntreeHistogramme> ChargeBilan(const std::filesystem::path& fichierEleve);

// Which entries a page shows, newest first, and the paging buttons.
class PagesHistogramme {
  public:
    static constexpr int ParPage = 20;
    explicit PagesHistogramme(int nombre) : nombre_(nombre), suivant_(nombre - 1) { Affiche(); }
    // The entries of the page shown, top first.
    const std::vector<int>& Page() const { return page_; }
    bool PrecedentActif() const { return suivant_ >= 0; }
    bool SuivantActif() const { return suivant_ < nombre_ - 21; }
    // Older entries.
    void Precedent();
    // Newer entries: 20 entries above the first line of the page.
    void Suivant();
    // The entry the PDF starts at: the newest of the page shown, or the newest of all.
    int DebutPdf() const;

  private:
    void Affiche();
    int nombre_;
    int suivant_;
    std::vector<int> page_;
};

// The pupil's PDF: up to 70 rows from the entry debut towards older ones.
bool EcritPdfBilanEleve(const std::filesystem::path& fichier,
                        const std::vector<EntreeHistogramme>& entrees, int debut,
                        std::string_view nomEleve, std::string_view legende);

} // namespace voliane
