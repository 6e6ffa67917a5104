#pragma once
// wsPDF: the program's own PDF 1.5 writer. Text is Windows-1252, set in the standard
// Type 1 fonts (never embedded, WinAnsi encoding) and measured from the ".afm" metric
// files of a folder. Positions are in user units from the top-left corner of the page.
// One instance writes one document; the file is written whole, atomically, at PDFEndDoc.

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "reports/metriques.h"

namespace voliane {

// A colour: red + 256 × green + 65536 × blue, "#RRGGBB", or three components 0 to 255.
struct CouleurPdf {
    int rouge = 0, vert = 0, bleu = 0;
};

class wsPDF {
  public:
    wsPDF();
    void PDFInit();

    void PDFFileName(const std::filesystem::path& chemin);
    void PDFTitle(std::string_view t) { titre_ = t; }
    void PDFAuthor(std::string_view t) { auteur_ = t; }
    void PDFCreator(std::string_view t) { createur_ = t; }
    void PDFSubject(std::string_view t) { sujet_ = t; }
    void PDFKeywords(std::string_view t) { motsCles_ = t; }
    void PDFProducer(std::string_view t) { producteur_ = t; }
    void PDFLoadAfm(const std::filesystem::path& dossier);
    void PDFPathConfiguration(const std::filesystem::path& dossier) { dossierMetriques_ = dossier; }
    void PDFConfirm(bool b) { confirme_ = b; }
    void PDFView(bool b) { voir_ = b; }
    void PDFFormatPage(int code);
    void PDFFormatPage(double largeur, double hauteur);
    void PDFOrientation(int code);
    void PDFSetUnit(int code);
    void PDFSetZoomMode(int code) { zoom_ = code; }
    void PDFSetLayoutMode(int code);
    void PDFUseThumbs(bool b) { vignettes_ = b; }
    void PDFUseOutlines(bool b) { signets_ = b; }
    void PDFSetMargins(double gauche, double haut, double droite = -1, double bas = -1);
    void PDFSetLeftMargin(double v);
    void PDFSetTopMargin(double v);
    void PDFSetRightMargin(double v);
    void PDFSetBottomMargin(double v);
    void PDFSetCellMargin(double v);
    void PDFSetLineWidth(double v) { epaisseur_ = v; }
    void PDFPageWidth(double points);
    void PDFPageHeight(double points);

    void PDFBeginDoc();
    void PDFNewPage();
    void PDFEndPage();
    // Writes the document; false (and nothing replaced) when the file could not be written.
    bool PDFEndDoc();

    // Font 0 Helvetica, 1 Courier, 2 Times, 3 Symbol, 4 ZapfDingbats; style digits
    // 1 italic, 2 bold, 3 underline.
    void PDFSetFont(int police, double taille, int style = 0);
    void PDFTextOut(std::string_view texte, double x = 0, double y = 0);
    void PDFCell(std::string_view texte, double x, double y, double largeur, double hauteur,
                 std::string_view lien = {});
    void PDFSetAlignement(int code);
    void PDFSetBorder(int code);
    void PDFSetFill(bool b) { remplit_ = b; }
    void PDFSetDrawColor(long couleur);
    void PDFSetDrawColor(std::string_view html);
    void PDFSetDrawColor(int rouge, int vert, int bleu);
    void PDFSetLineColor(long couleur);
    void PDFSetLineColor(std::string_view html);
    void PDFSetLineColor(int rouge, int vert, int bleu);
    void PDFSetTextColor(long couleur);
    void PDFSetTextColor(std::string_view html);
    void PDFSetTextColor(int rouge, int vert, int bleu);
    // In points; an empty font name measures in the current font, size 0 in its size.
    double PDFGetStringWidth(std::string_view texte, std::string_view police = {},
                             double taille = 0);

    // Drawing, images, links and bookmarks.
    void PDFSetLineStyle(int code);
    void PDFSetDrawMode(int code);
    void PDFSetRotation(double degres) { rotation_ = degres; }
    void PDFDrawLine(double x1, double y1, double x2, double y2);
    void PDFDrawLineHor(double x, double y, double largeur);
    void PDFDrawLineVer(double x, double y, double hauteur);
    void PDFDrawRectangle(double x, double y, double largeur, double hauteur,
                          std::string_view lien = {});
    void PDFDrawEllipse(double x, double y, double largeur, double hauteur,
                        std::string_view lien = {});
    // x1, y1, x2, y2, …
    void PDFDrawPolygon(const std::vector<double>& points);
    // False when the image was refused (a message says why) and nothing was placed.
    bool PDFImage(const std::filesystem::path& fichier, double x, double y, double largeur = 0,
                  double hauteur = 0, std::string_view lien = {});
    int PDFImageWidth(const std::filesystem::path& fichier);
    int PDFImageHeight(const std::filesystem::path& fichier);
    void PDFLink(double x, double y, std::string_view texte, std::string_view url = {});
    void PDFSetBookmark(std::string_view texte, int niveau = 0, double y = -1);

    // Getters.
    long PDFGetX() const;
    long PDFGetY() const;
    int PDFPageNumber() const { return page_; }
    int PDFNbPage() const { return static_cast<int>(pages_.size()); }
    double PDFGetLeftMargin() const { return gauche_; }
    double PDFGetTopMargin() const { return haut_; }
    double PDFGetRightMargin() const { return droite_; }
    double PDFGetBottomMargin() const { return bas_; }
    double PDFGetCellMargin() const { return margeCellule_; }
    std::string PDFGetUnit() const;
    std::string PDFGetAlignement() const;
    int PDFGetZoomMode() const { return zoom_; }
    int PDFGetLayoutMode() const { return disposition_; }
    const std::filesystem::path& PDFGetFileName() const { return chemin_; }
    double PDFGetPageWidth() const;
    double PDFGetPageHeight() const;
    double PDFTextHeight() const;
    const std::string& PDFGetDrawColor() const { return couleurFond_; }
    const std::string& PDFGetLineColor() const { return couleurTrait_; }
    const std::string& PDFGetTextColor() const { return couleurTexte_; }
    const std::vector<std::string>& Polices() const { return polices_; }
    // The PostScript name chosen by PDFSetFont; "" before the first choice.
    const std::string& PoliceCourante() const { return police_; }

    // The PDF name of a font of the list: the metric file's name, or the standard name
    // when the writer's own name for it differs ("TimesItalic" is Times-Italic).
    static std::string NomStandard(std::string_view police);

  private:
    struct Format {
        double largeur = 595.28, hauteur = 841.89;
        char orientation = 'p';
    };
    struct Lien {
        double x, y, largeur, hauteur; // points, y as in the file (upwards)
        std::string url;
    };
    struct Page {
        double largeur, hauteur;
        int contenu = 0; // object number of its content stream
        std::vector<Lien> liens;
    };
    struct Image {
        int largeur = 0, hauteur = 0;
        std::string espace, filtre = "DCTDecode";
        int bits = 8;
        std::string unite;
        std::string donnees;
    };
    struct Signet {
        std::string texte;
        int niveau;
        double y;
        int page;
    };

    double H() const;
    void ligne(std::string_view l);
    void ecritObjet(const std::string& bloc);
    int nouvelObjet();
    void fermeContenu();
    void ouvrePage();
    int positionPolice();
    const LargeursPolice& largeurs(const std::string& police);
    std::string texteLargeur(std::string_view texte);
    std::string couleur(long c, const char* op);
    bool couleurHtml(std::string_view html, std::string& op, const char* suffixe);
    void traceLigne(double x1, double y1, double x2, double y2, std::string_view marque);
    std::string operateursRemplissage(std::string& op) const;
    void ajouteLien(double x, double y, double largeur, double hauteur, std::string_view url);
    bool litJpeg(const std::filesystem::path& fichier, Image& image, bool montre);

    std::filesystem::path chemin_;
    std::string titre_, auteur_, createur_, sujet_, motsCles_, producteur_;
    bool confirme_ = false, voir_ = false, vignettes_ = false, signets_ = false;
    int zoom_ = 0;
    int disposition_ = 0;
    std::filesystem::path dossierMetriques_;
    std::vector<std::string> polices_;
    std::map<std::string, LargeursPolice> metriques_;
    std::vector<Format> formats_;
    size_t format_ = 0;
    double k_ = 72 / 2.54;
    int unite_ = 2;
    double gauche_ = 1, haut_ = 1, droite_ = 1, bas_ = 1;
    double margeCellule_ = 3;
    double epaisseur_ = 0.567;
    std::string tirets_;
    std::string modeTrace_;
    std::string police_;
    double taille_ = 0;
    bool italique_ = false, gras_ = false, souligne_ = false;
    double rotation_ = 0;
    std::string couleurTrait_ = "0 G", couleurFond_ = "0 g", couleurTexte_ = "0 g";
    std::string bordure_ = "0";
    bool remplit_ = false;
    std::string alignement_;
    double x_ = 1, y_ = 1;
    int page_ = 1;
    bool commence_ = false;
    std::string document_;
    std::vector<size_t> decalages_;
    std::string contenu_;
    std::vector<Page> pages_;
    std::vector<Image> images_;
    std::vector<Signet> signets_liste_;
};

// Numbers as the file writes them: a point as decimal separator whatever the locale.
std::string NombrePdf(double v, int decimales);

} // namespace voliane
