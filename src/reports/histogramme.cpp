/*
 * Turns a pupil file's usable results into dated, labelled entries, pages through their indexes
 * and writes a run of them as a PDF. Entries stay in file order and both the pages and the PDF
 * count indexes down, so the last line of the file comes first. DebutPdf gives a start index that
 * suits EcritPdfBilanEleve.
 */
#include "reports/histogramme.h"

#include <algorithm>

#include "pupils/resultats.h"
#include "reports/lecture.h"
#include "reports/libelles.h"
#include "reports/pdf_bilan.h"

namespace voliane {

std::string EntreeHistogramme::TexteEcran() const {
    return libelle + " - Score : " + std::to_string(score) + "%";
}

std::string EntreeHistogramme::TextePdf() const {
    return std::to_string(score) + "% - " + libelle;
}

std::vector<EntreeHistogramme> ChargeBilan(const std::filesystem::path& fichierEleve) {
    std::vector<EntreeHistogramme> entrees;
    Libelles libelles;
    for (const Resultat& r : ChargeResultats(fichierEleve)) {
        const long score = ScoreHistogramme(r);
        // The date check must come before the substr calls below, which throw on a date that is
        // too short; "20241007" becomes "07/10/2024".
        if (score < 0 || !EstDateValide(r.date))
            continue;
        EntreeHistogramme e;
        e.methode = libelles.Methode(r.lecon);
        e.libelle = r.date.substr(6, 2) + "/" + r.date.substr(4, 2) + "/" + r.date.substr(0, 4) +
                    " - " + libelles.Lecon(r.lecon) + " - " + libelles.Exercice(r.exercice);
        e.score = score;
        entrees.push_back(std::move(e));
    }
    return entrees;
}

void PagesHistogramme::Affiche() {
    page_.clear();
    // Leaves suivant_ on the next older entry, or at -1 once entry 0 is shown.
    for (int i = 0; i < ParPage && suivant_ >= 0; ++i)
        page_.push_back(suivant_--);
}

void PagesHistogramme::Precedent() {
    if (PrecedentActif())
        Affiche();
}

void PagesHistogramme::Suivant() {
    if (!SuivantActif())
        return;
    // Adding the page's size returns to its first line, then ParPage climbs one page: of 50
    // entries, page 9 … 0 leaves -1, and -1 + 10 + 20 = 29 shows 29 … 10.
    suivant_ = std::min(suivant_ + static_cast<int>(page_.size()) + ParPage, nombre_ - 1);
    Affiche();
}

int PagesHistogramme::DebutPdf() const {
    return page_.empty() ? nombre_ - 1 : page_.front();
}

bool EcritPdfBilanEleve(const std::filesystem::path& fichier,
                        const std::vector<EntreeHistogramme>& entrees, int debut,
                        std::string_view nomEleve, std::string_view legende) {
    DocumentBilan d;
    d.titre = "Bilan";
    d.createur = "Cr\xE9\xE9 par le logiciel Voliane";
    d.sujet = "Bilan travaux d'\xE9l\xE8ve sous Voliane";
    d.entete = nomEleve;
    d.sousTitre = legende;
    d.tailleSousTitre = 12;
    d.ySousTitre = 61;
    d.yPremiereLigne = 105;
    d.ecartAdresse = 15;
    // With no entries debut becomes -1 and the PDF gets no rows.
    debut = std::min(debut, static_cast<int>(entrees.size()) - 1);
    for (int i = debut; i >= 0 && d.lignes.size() < 70; --i) {
        const EntreeHistogramme& e = entrees[static_cast<size_t>(i)];
        d.lignes.push_back({e.score, e.TextePdf()});
    }
    return EcritPdfBilan(fichier, d);
}

} // namespace voliane
