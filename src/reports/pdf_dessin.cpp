// The writer's drawing, image, link and bookmark operations, which the reports do not use.
#include <algorithm>
#include <cmath>

#include "app/fichiers.h"
#include "app/messages.h"
#include "app/texte.h"
#include "reports/pdf.h"

namespace voliane {

namespace {

constexpr const char* kTitreImage = "Fichier Image - wsPDF 4.0";

std::string point(double x, double y) {
    return NombrePdf(x, 2) + " " + NombrePdf(y, 2);
}

// The stroke operator of a fill colour: "0 g" gives "0 G", "r v b rg" gives "r v b RG".
std::string traitDeFond(const std::string& fond) {
    return fond.substr(0, fond.size() - 2) + (FinitPar(fond, " g") ? "G" : "RG");
}

// Goes through unsigned char because a plain char may be signed, and 0xFF would then compare as a
// negative number.
unsigned octet(const std::string& d, size_t i) {
    return static_cast<unsigned char>(d[i]);
}

// JPEG stores its numbers high byte first: 0x01 0x2C gives 1 * 256 + 44 = 300. The caller checks
// that i + 1 is inside the data.
unsigned mot16(const std::string& d, size_t i) {
    return octet(d, i) * 256 + octet(d, i + 1);
}

} // namespace

void wsPDF::PDFSetLineStyle(int code) {
    // Builds a PDF dash array from lengths scaled by k_ and cut to whole numbers: {16, 8} with k_
    // at 1 gives "[16 8 ] 0 d".
    auto motif = [this](std::initializer_list<int> valeurs) {
        std::string s = "[";
        for (int v : valeurs)
            s += std::to_string(static_cast<long>(v * k_)) + " ";
        return s + "] 0 d";
    };
    switch (code) {
    case 0:
        // An explicit solid pattern rather than an empty string: the drawing methods skip an empty
        // tirets_, which would leave an earlier dash pattern in force on the page.
        tirets_ = "[] 0 d";
        return;
    case 1:
        tirets_ = motif({16, 8});
        return;
    case 2:
        tirets_ = motif({8, 7, 2, 7});
        return;
    case 3:
        tirets_ = motif({8, 4, 2, 4, 2, 4});
        return;
    default:
        Signale("Code style de ligne incorrect : " + std::to_string(code) +
                    ".\r\nLe style de ligne utilis\xE9 sera pSolid.",
                "Style de Ligne - wsPDF 4.0", Icone::Erreur);
        tirets_ = "[] 0 d";
    }
}

// Code 0 strokes, 1 fills, 2 does both. A code outside that range is reported and becomes 2 before
// it indexes the table.
void wsPDF::PDFSetDrawMode(int code) {
    static const char* const modes[] = {"", "D", "DB"};
    if (code < 0 || code > 2) {
        Signale("Code type de tra\xE7"
                "age incorrect : " +
                    std::to_string(code) +
                    ".\r\nLe type de tra\xE7"
                    "age utilis\xE9 sera bordure et remplissage.",
                "Objet Rectangle - wsPDF 4.0", Icone::Erreur);
        code = 2;
    }
    modeTrace_ = modes[code];
}

// The colour lines of the draw mode, and the path's painting operator in op.
std::string wsPDF::operateursRemplissage(std::string& op) const {
    if (modeTrace_ == "D") {
        op = "f";
        return couleurFond_;
    }
    if (modeTrace_ == "DB") {
        op = "B";
        return couleurFond_ + "\r\n" + couleurTrait_;
    }
    // Lower-case s closes the path before stroking it, so a shape's last side needs no line of its
    // own.
    op = "s";
    return couleurTrait_;
}

// Common path of the three line methods. Coordinates are scaled by k_, and y is subtracted from
// H() because the PDF axis points up while callers count downward. The marque lines start with %,
// which makes them comments in the page content.
void wsPDF::traceLigne(double x1, double y1, double x2, double y2, std::string_view marque) {
    if (!commence_)
        PDFBeginDoc();
    ligne("%DEBUT_" + std::string(marque) + "/%");
    if (!tirets_.empty())
        ligne(tirets_);
    ligne(point(x1 * k_, H() - y1 * k_) + " m");
    ligne(point(x2 * k_, H() - y2 * k_) + " l");
    ligne(couleurTrait_);
    ligne(NombrePdf(epaisseur_ * k_, 2) + " w S");
    ligne("%FIN_" + std::string(marque) + "/%");
    // The larger coordinates are kept whichever way the line was drawn: from (50, 20) to (10, 80)
    // leaves 50 and 80.
    x_ = std::max(x1, x2);
    y_ = std::max(y1, y2);
}

void wsPDF::PDFDrawLine(double x1, double y1, double x2, double y2) {
    traceLigne(x1, y1, x2, y2, "LN");
}

// The horizontal and vertical lines take the drawing colour, as the cells do.
void wsPDF::PDFDrawLineHor(double x, double y, double largeur) {
    // This replaces the stroke colour for good, so later outlines and PDFDrawLine use it too until
    // it is set again.
    couleurTrait_ = traitDeFond(couleurFond_);
    traceLigne(x, y, x + largeur, y, "LNH");
}

void wsPDF::PDFDrawLineVer(double x, double y, double hauteur) {
    couleurTrait_ = traitDeFond(couleurFond_);
    traceLigne(x, y, x, y + hauteur, "LNV");
}

void wsPDF::PDFDrawRectangle(double x, double y, double largeur, double hauteur,
                             std::string_view lien) {
    if (!commence_)
        PDFBeginDoc();
    ligne("%DEBUT_RECT/%");
    std::string op;
    // This call also sets op, so it has to come before the path line that ends with it.
    ligne(operateursRemplissage(op));
    if (!tirets_.empty())
        ligne(tirets_);
    const double X = x * k_, Y = H() - y * k_, W = largeur * k_, Hr = hauteur * k_;
    // Y is the top edge in PDF coordinates, hence the negative height that makes the rectangle
    // extend downward.
    ligne(point(X, Y) + " " + NombrePdf(W, 2) + " " + NombrePdf(-Hr, 2) + " re " + op);
    ligne(NombrePdf(epaisseur_ * k_, 2) + " w S");
    ligne("%FIN_RECT/%");
    // The text colour is left white after the shape; a caller who wants another must set it again.
    couleurTexte_ = "1.000 1.000 1.000 rg";
    if (!lien.empty())
        ajouteLien(X, Y, W, Hr, lien);
}

void wsPDF::PDFDrawEllipse(double x, double y, double largeur, double hauteur,
                           std::string_view lien) {
    if (!commence_)
        PDFBeginDoc();
    // Each quarter is a cubic curve whose control points sit 0.5523 of the radius away.
    constexpr double kappa = 0.5522847498;
    const double rx = largeur * k_ / 2, ry = hauteur * k_ / 2;
    // The centre comes from the top left corner of the bounding box: with k_ at 1, x 10 and
    // largeur 40 give rx 20 and cx 30.
    const double cx = x * k_ + rx, cy = H() - y * k_ - ry;
    const double ox = rx * kappa, oy = ry * kappa;
    std::string op;
    ligne(operateursRemplissage(op));
    if (!tirets_.empty())
        ligne(tirets_);
    ligne(NombrePdf(epaisseur_ * k_, 2) + " w");
    // The outline starts at the leftmost point and runs through the top, the right and the bottom
    // back to its start; each curve begins where the previous one ended.
    ligne(point(cx - rx, cy) + " m");
    ligne(point(cx - rx, cy + oy) + " " + point(cx - ox, cy + ry) + " " + point(cx, cy + ry) +
          " c");
    ligne(point(cx + ox, cy + ry) + " " + point(cx + rx, cy + oy) + " " + point(cx + rx, cy) +
          " c");
    ligne(point(cx + rx, cy - oy) + " " + point(cx + ox, cy - ry) + " " + point(cx, cy - ry) +
          " c");
    ligne(point(cx - ox, cy - ry) + " " + point(cx - rx, cy - oy) + " " + point(cx - rx, cy) +
          " c");
    ligne(op == "f" ? "h f" : op);
    couleurTexte_ = "1.000 1.000 1.000 rg";
    // The clickable area is the bounding box, corners outside the ellipse included.
    if (!lien.empty())
        ajouteLien(x * k_, H() - y * k_, largeur * k_, hauteur * k_, lien);
}

void wsPDF::PDFDrawPolygon(const std::vector<double>& points) {
    // The list is flat, x then y, so four values are the two points needed for a line; anything
    // shorter draws nothing.
    if (points.size() < 4)
        return;
    if (!commence_)
        PDFBeginDoc();
    std::string op;
    ligne(operateursRemplissage(op));
    ligne("%DEBUT_POLY/%");
    if (!tirets_.empty())
        ligne(tirets_);
    // An odd value left at the end is ignored: 7 values make 3 points.
    const size_t n = points.size() / 2;
    ligne(point(points[0] * k_, H() - points[1] * k_) + " m");
    for (size_t i = 1; i <= n; ++i) {
        // The modulo brings the last step back to the first point and closes the outline: 3 points
        // give j = 2, 4, 0.
        const size_t j = (i % n) * 2;
        ligne(point(points[j] * k_, H() - points[j + 1] * k_) + " l");
    }
    ligne(NombrePdf(epaisseur_ * k_, 2) + " w " + (op == "f" ? "h f" : op));
    ligne("%FIN_POLY/%");
}

// Takes coordinates already scaled and flipped, with y as the top edge of the area; passing a
// caller's raw x and y would misplace the link.
void wsPDF::ajouteLien(double x, double y, double largeur, double hauteur, std::string_view url) {
    // Without a page there is nothing to attach the link to, and back() on an empty list is
    // undefined, so the link is dropped silently.
    if (pages_.empty())
        return;
    pages_.back().liens.push_back({x, y, largeur, hauteur, std::string(url)});
}

void wsPDF::PDFLink(double x, double y, std::string_view texte, std::string_view url) {
    // Written before the area is computed, since a zero x or y is worked back from x_ and y_
    // below.
    PDFTextOut(texte, x, y);
    const double taille = taille_ == 0 ? 10 : taille_;
    if (x == 0)
        x = x_ - PDFGetStringWidth(texte, police_, taille);
    if (y == 0)
        y = y_ - taille;
    const double X = (x + gauche_) * k_;
    // Adding the text size to the flipped y gives the top of the area: with H() 800, k_ 1, y 100
    // and size 12 it is 712, reaching down to 700.
    const double Y = H() - y * k_ + taille;
    // An empty url makes the displayed text itself the target.
    ajouteLien(X, Y, PDFGetStringWidth(texte, police_, taille), taille, url.empty() ? texte : url);
}

void wsPDF::PDFSetBookmark(std::string_view texte, int niveau, double y) {
    // A y of -1 stands for y_ as it is now; 0 is taken as a real position.
    signets_liste_.push_back({std::string(texte), niveau, y == -1 ? y_ : y, page_});
}

// Reads and checks a JPEG file; a refusal says why when montre is set.
bool wsPDF::litJpeg(const std::filesystem::path& fichier, Image& image, bool montre) {
    // Returns false in each case, so a check can end the reading with one return, message or not.
    auto refuse = [&](const std::string& raison) {
        if (montre)
            Signale(raison + "\r\nImpossible d'inclure l'image dans le fichier PDF.", kTitreImage,
                    Icone::Erreur);
        return false;
    };
    const std::string nom = Utf8VersCp1252(fichier.filename().string());
    if (nom.find('.') == std::string::npos)
        return refuse("Le fichier image " + nom +
                      " ne poss\xE8"
                      "de pas d'extension.");
    if (!FinitPar(nom, "jpg") && !FinitPar(nom, "jpeg"))
        return refuse("Format d'image non support\xE9.\r\nSeules les images de type JPG sont "
                      "support\xE9"
                      "es.");
    std::string d;
    // The minimum size also makes the fixed indexes at both ends of the data valid below.
    if (!LitFichier(fichier, d) || d.size() < 250)
        return refuse("Fichier image non JPEG.");
    // The end marker must be the very last two bytes: a JPEG with padding after it is refused.
    if (octet(d, 0) != 0xFF || octet(d, 1) != 0xD8 || octet(d, d.size() - 2) != 0xFF ||
        octet(d, d.size() - 1) != 0xD9)
        return refuse("Marqueur de d\xE9"
                      "but JPEG ou marqueur de fin JPEG non valide.");
    // Earlier refusals leave the caller's image untouched; later ones may leave it partly filled,
    // so it counts only when the result is true.
    image = Image{};
    // The walk starts after the two-byte start marker and goes from segment to segment until a
    // frame header gives the dimensions.
    size_t p = 2;
    bool cadre = false;
    while (p + 3 < d.size() && !cadre) {
        if (octet(d, p) != 0xFF)
            break;
        // JPEG allows extra 0xFF fill bytes before a marker; p ends on the last of them.
        while (p + 1 < d.size() && octet(d, p + 1) == 0xFF)
            ++p;
        if (p + 3 >= d.size())
            break;
        const unsigned marqueur = octet(d, p + 1);
        // Compressed data follows 0xDA and has no segment lengths to walk by, so the search ends
        // there.
        if (marqueur == 0xD9 || marqueur == 0xDA)
            break;
        const size_t longueur = mot16(d, p + 2);
        if (marqueur == 0xE0 && p + 11 < d.size()) {
            const unsigned unite = octet(d, p + 11);
            // Checked before unite indexes the three-entry table below.
            if (unite > 2)
                return refuse("Erreur de r\xE9solution d'image, l'opcode est " +
                              std::to_string(unite) + ". Les opcodes valides sont 0, 1, 2.");
            static const char* const unites[] = {"Dots", "Dots/inch (DPI)", "Dots/cm"};
            image.unite = unites[unite];
        }
        // 0xC4 lies in the frame header range but introduces Huffman tables, so reading dimensions
        // from it would give nonsense.
        const bool sof = marqueur >= 0xC0 && marqueur <= 0xC7 && marqueur != 0xC4;
        if (sof && p + 9 < d.size()) {
            image.hauteur = static_cast<int>(mot16(d, p + 5));
            image.largeur = static_cast<int>(mot16(d, p + 7));
            const unsigned composantes = octet(d, p + 9);
            if (composantes == 1)
                image.espace = "DeviceGray";
            else if (composantes == 3)
                image.espace = "DeviceRGB";
            else if (composantes == 4)
                image.espace = "DeviceCMYK";
            else
                image.bits = static_cast<int>(composantes * 8);
            cadre = true;
        }
        // A segment's length counts its own two bytes, so a smaller value means damaged data. A
        // length of 16 moves p by 18, marker included.
        if (longueur < 2)
            break;
        p += 2 + longueur;
    }
    // Refusing zero dimensions also protects PDFImage, which divides by them to keep proportions.
    if (!cadre || image.largeur <= 0 || image.hauteur <= 0)
        return refuse("Fichier image non JPEG.");
    image.donnees = std::move(d);
    return true;
}

bool wsPDF::PDFImage(const std::filesystem::path& fichier, double x, double y, double largeur,
                     double hauteur, std::string_view lien) {
    Image image;
    // Checked before the document is begun, so a refused image adds nothing to it.
    if (!litJpeg(fichier, image, true))
        return false;
    if (!commence_)
        PDFBeginDoc();
    // With both sizes zero, dividing by k_ here cancels the scaling below and a pixel becomes one
    // PDF unit. With one zero, proportions are kept: an 800 x 600 image given hauteur 150 gets
    // largeur 200.
    if (largeur == 0 && hauteur == 0) {
        largeur = image.largeur / k_;
        hauteur = image.hauteur / k_;
    } else if (largeur == 0) {
        largeur = hauteur * image.largeur / image.hauteur;
    } else if (hauteur == 0) {
        hauteur = largeur * image.hauteur / image.largeur;
    }
    // The same file placed twice is stored twice. Numbers follow the position in images_, starting
    // at 1.
    images_.push_back(std::move(image));
    const std::string numero = std::to_string(images_.size());
    ligne("q");
    // An image fills a unit square in PDF, so cm stretches it to size and places its lower left
    // corner, hence y + hauteur. The q and Q around it keep that matrix from affecting what
    // follows.
    ligne(NombrePdf(largeur * k_, 2) + " 0 0 " + NombrePdf(hauteur * k_, 2) + " " +
          NombrePdf(x * k_, 2) + " " + NombrePdf(H() - (y + hauteur) * k_, 2) + " cm /ImgJPEG" +
          numero + " Do Q");
    if (!lien.empty())
        ajouteLien(x * k_, H() - y * k_, largeur * k_, hauteur * k_, lien);
    return true;
}

// Reads and checks the whole file at each call; a refusal shows its message and gives 0.
int wsPDF::PDFImageWidth(const std::filesystem::path& fichier) {
    Image image;
    return litJpeg(fichier, image, true) ? image.largeur : 0;
}

int wsPDF::PDFImageHeight(const std::filesystem::path& fichier) {
    Image image;
    return litJpeg(fichier, image, true) ? image.hauteur : 0;
}

} // namespace voliane
