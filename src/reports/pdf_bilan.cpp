/*
 * Lays out a report through wsPDF: the document settings come first, then PDFBeginDoc, the texts
 * and bars, and PDFEndDoc, whose result is returned. A running y places the rows, and the last
 * row's y places the closing text. The publisher's texts are looked up in the installation
 * settings at each call, with a default passed along.
 */
#include "reports/pdf_bilan.h"

#include <algorithm>

#include "app/dossiers.h"
#include "app/installation.h"
#include "pupils/resultats.h"
#include "reports/pdf.h"

namespace voliane {

std::string AuteurEditeur() {
    return ParametreInstallation(LesDossiers().programme, "[editeur_auteur]", "Projet Voliane");
}
std::string CreditEditeur() {
    return ParametreInstallation(LesDossiers().programme, "[editeur_credit]",
                                 "Voliane, pour apprendre \xE0 lire");
}
std::string SiteEditeur() {
    return ParametreInstallation(LesDossiers().programme, "[editeur_site]", "Projet Voliane");
}

bool EcritPdfBilan(const std::filesystem::path& fichier, const DocumentBilan& d) {
    wsPDF pdf;
    pdf.PDFTitle(d.titre);
    pdf.PDFAuthor(AuteurEditeur());
    pdf.PDFCreator(d.createur);
    pdf.PDFSubject(d.sujet);
    pdf.PDFFileName(fichier);
    pdf.PDFProducer(CreditEditeur());
    pdf.PDFLoadAfm(LesDossiers().ressources / "Fonts");
    pdf.PDFConfirm(false);
    pdf.PDFView(false);
    pdf.PDFFormatPage(0);
    pdf.PDFOrientation(1);
    pdf.PDFSetUnit(0);
    pdf.PDFSetZoomMode(1);
    pdf.PDFSetLayoutMode(3);
    pdf.PDFUseOutlines(false);
    pdf.PDFUseThumbs(false);
    pdf.PDFBeginDoc();
    pdf.PDFSetFont(0, 16, 2);
    pdf.PDFTextOut(d.entete, 20, 45);
    pdf.PDFSetFont(0, d.tailleSousTitre, 0);
    pdf.PDFTextOut(d.sousTitre, 160, d.ySousTitre);
    double y = d.yPremiereLigne;
    // With no rows this stays one step above the first, so the closing text lands at 105 - 10 + 15
    // = 110 with the default layout.
    double derniere = y - 10;
    // Rows past the 70th are dropped without notice.
    const size_t n = std::min<size_t>(d.lignes.size(), 70);
    for (size_t i = 0; i < n; ++i, y += 10) {
        const LignePdfBilan& l = d.lignes[i];
        // Keeps the bar's width from going negative and its left edge at 25 or more.
        const long score = std::clamp(l.score, 0L, 100L);
        pdf.PDFSetFont(0, 8, 0);
        pdf.PDFTextOut(l.texte, 130, y);
        pdf.PDFSetBorder(1);
        pdf.PDFSetFill(true);
        switch (BandeScore(score)) {
        case Bande::AReprendre:
            pdf.PDFSetDrawColor(255L);
            break;
        case Bande::Moyen:
            pdf.PDFSetDrawColor(65535L);
            break;
        case Bande::Reussi:
            pdf.PDFSetDrawColor(65280L);
            break;
        }
        pdf.PDFSetFont(0, 3, 0);
        // Bars grow leftward from a fixed right edge at 125: a score of 40 starts at 85 and is 40
        // wide.
        pdf.PDFCell(" ", 125 - static_cast<double>(score), y - 4, static_cast<double>(score), 4);
        derniere = y;
    }
    pdf.PDFSetFont(0, 10, 2);
    pdf.PDFTextOut(SiteEditeur(), 20, derniere + d.ecartAdresse);
    // An error here is ignored; the caller learns of a failure through PDFEndDoc's result.
    std::error_code ec;
    std::filesystem::create_directories(fichier.parent_path(), ec);
    return pdf.PDFEndDoc();
}

} // namespace voliane
