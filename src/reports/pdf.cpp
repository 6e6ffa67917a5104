/*
 * Builds a PDF in memory and writes it to disk in one go. Settings and colours are kept as state,
 * drawing calls append operators to the content of the open page, and closing a page turns that
 * content into numbered objects in document_, whose offsets are noted for the cross-reference
 * table. The expected order is settings, PDFBeginDoc, drawing with PDFNewPage between pages, then
 * PDFEndDoc; drawing without a begun document begins one. Fonts, images and page dictionaries are
 * written last, so PDFEndDoc computes their object numbers in advance and depends on the exact
 * order of writing.
 */
#include "reports/pdf.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "app/dossiers.h"
#include "app/fichiers.h"
#include "app/hasard.h"
#include "app/messages.h"
#include "app/texte.h"

namespace voliane {

namespace {

constexpr const char* kVersion = "wsPDF 4.0";

// The wrong value, a period, a line break and what is done instead.
void signaleCode(const std::string& mauvais, const std::string& repli, const std::string& sujet) {
    Signale(mauvais + ".\r\n" + repli, sujet + kVersion, Icone::Erreur);
}

// Shortest text that reads back as the same double, with a point whatever the locale: 595.28 gives
// "595.28". Used where the decimals must not be cut, as in the page sizes of /MediaBox.
std::string texteNombre(double v) {
    char t[32];
    const auto r = std::to_chars(t, t + sizeof t, v);
    return std::string(t, r.ptr);
}

// "\" "(" ")" escaped inside a PDF string.
std::string echappe(std::string_view texte) {
    std::string r;
    r.reserve(texte.size() + 8);
    for (char c : texte) {
        // The backslash goes out first and the character itself follows below, so "a(b" becomes
        // "a\(b". An unescaped parenthesis could close the string early and spoil the rest of the
        // object.
        if (c == '\\' || c == '(' || c == ')')
            r += '\\';
        // A line break would end the operator's line in the content.
        if (c == '\r' || c == '\n') {
            r += ' ';
            continue;
        }
        r += c;
    }
    return r;
}

// Local time as fourteen digits, year first, to follow the "D:" that PDFBeginDoc writes.
std::string dateCreation() {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    char d[32];
    std::strftime(d, sizeof d, "%Y%m%d%H%M%S", &local);
    return d;
}

// Brings a colour component into 0 to 255, so 300 becomes 255 and -5 becomes 0.
int composante(long v) {
    return static_cast<int>(std::clamp(v, 0L, 255L));
}

} // namespace

std::string NombrePdf(double v, int decimales) {
    // PDF has no notation for infinity or NaN, so both are written as 0. The clamp below limits
    // the whole part to 13 digits, which fits the buffer easily with the 2 to 5 decimals asked for
    // in this code.
    if (!std::isfinite(v))
        v = 0;
    v = std::clamp(v, -1.0e12, 1.0e12);
    char t[64];
    const auto r = std::to_chars(t, t + sizeof t, v, std::chars_format::fixed, decimales);
    std::string s(t, r.ptr);
    // A tiny negative value rounds to "-0.00".
    if (s.front() == '-' && s.find_first_not_of("-0.") == std::string::npos)
        s.erase(0, 1);
    return s;
}

wsPDF::wsPDF() {
    PDFInit();
}

// Brings the object back to its defaults, dropping a document in progress. The unit is the
// centimetre, so the margins of 1 and the cell margin of 3 are in centimetres too.
void wsPDF::PDFInit() {
    chemin_.clear();
    titre_ = auteur_ = createur_ = sujet_ = motsCles_ = producteur_ = "";
    confirme_ = voir_ = vignettes_ = signets_ = false;
    zoom_ = 0;
    disposition_ = 0;
    formats_.assign(1, Format{});
    format_ = 0;
    unite_ = 2;
    k_ = 72 / 2.54;
    gauche_ = haut_ = droite_ = bas_ = 1;
    margeCellule_ = 3;
    epaisseur_ = 0.567;
    tirets_.clear();
    modeTrace_.clear();
    police_.clear();
    taille_ = 0;
    italique_ = gras_ = souligne_ = false;
    rotation_ = 0;
    couleurTrait_ = "0 G";
    couleurFond_ = couleurTexte_ = "0 g";
    bordure_ = "0";
    remplit_ = false;
    alignement_.clear();
    x_ = gauche_;
    y_ = haut_;
    page_ = 1;
    commence_ = false;
    document_.clear();
    decalages_.clear();
    contenu_.clear();
    pages_.clear();
    images_.clear();
    signets_liste_.clear();
    metriques_.clear();
    // Set before the load because PDFLoadAfm changes the folder only when it finds metric files;
    // otherwise this default stays in place.
    dossierMetriques_ = LesDossiers().programme;
    polices_.clear();
    PDFLoadAfm(dossierMetriques_);
}

void wsPDF::PDFFileName(const std::filesystem::path& chemin) {
    chemin_ = chemin;
}

// Replaces the font list with the names of the folder's metric files, less their extension. A
// font's position in this list becomes its /F number in the pages, so loading another folder after
// text has been drawn would make the numbers already written point to other fonts.
void wsPDF::PDFLoadAfm(const std::filesystem::path& dossier) {
    std::vector<std::string> noms;
    for (const std::string& nom : ListeFichiers(dossier, "*.afm*")) {
        const std::string bas = EnMinuscules(nom);
        noms.push_back(FinitPar(bas, ".afm") ? nom.substr(0, nom.size() - 4) : nom);
    }
    polices_ = std::move(noms);
    // Cached widths may come from the former folder, so they are dropped with the list.
    metriques_.clear();
    if (!polices_.empty())
        dossierMetriques_ = dossier;
}

// Replaces the format in use, in points. Pages already opened keep the size they copied in
// ouvrePage. The whole entry is replaced, orientation included, so PDFOrientation has to come
// after this call.
void wsPDF::PDFFormatPage(int code) {
    static const Format tailles[] = {
        {595.28, 841.89, 'p'}, {841.89, 1190.55, 'p'}, {420.94, 595.28, 'p'},
        {612, 792, 'p'},       {612, 1008, 'p'},
    };
    if (code < 0 || code > 4) {
        signaleCode("Code format de page incorrect : " + std::to_string(code),
                    "Le Format de page utilis\xE9 sera le format A4.", "Format de Page - ");
        code = 0;
    }
    formats_[format_] = tailles[code];
}

void wsPDF::PDFFormatPage(double largeur, double hauteur) {
    // Written as !(x > 0) rather than x <= 0 so that NaN is refused as well.
    if (!(largeur > 0) || !(hauteur > 0) || !std::isfinite(largeur) || !std::isfinite(hauteur)) {
        signaleCode("Code format de page incorrect : " + texteNombre(largeur) + " x " +
                        texteNombre(hauteur),
                    "Le Format de page utilis\xE9 sera le format A4.", "Format de Page - ");
        formats_[format_] = Format{};
        return;
    }
    formats_[format_] = {largeur, hauteur, 'p'};
}

// Code 0 is landscape and 1 is portrait.
void wsPDF::PDFOrientation(int code) {
    if (code != 0 && code != 1) {
        signaleCode("Code orientation de page incorrect : " + std::to_string(code),
                    "L'Orientation de la page sera le mode portrait.",
                    "Type d'Orientation de Page - ");
        code = 1;
    }
    Format& f = formats_[format_];
    // The sides become whole points before they are compared: 595.28 x 841.89 turns into 595 x
    // 842, then 842 x 595 in landscape.
    f.largeur = static_cast<double>(ArrondiPair(f.largeur));
    f.hauteur = static_cast<double>(ArrondiPair(f.hauteur));
    const bool paysage = code == 0;
    // Swaps only when the present shape differs from the one asked for, so repeating a call does
    // not turn the page back.
    if (paysage != (f.largeur > f.hauteur))
        std::swap(f.largeur, f.hauteur);
    f.orientation = paysage ? 'l' : 'p';
}

void wsPDF::PDFSetUnit(int code) {
    if (code < 0 || code > 2) {
        signaleCode("Code unit\xE9 de mesure incorrect : " + std::to_string(code),
                    "L'Unit\xE9 de Mesure utilis\xE9"
                    "e sera le centim\xE8tre.",
                    "Code Unit\xE9 de Mesure - ");
        code = 2;
    }
    unite_ = code;
    // Points per user unit, at 72 points to the inch: 1 for points, about 2.835 for millimetres
    // and 28.346 for centimetres. Margins and cursor already set are not converted, so the unit
    // should be chosen first.
    k_ = code == 0 ? 1.0 : code == 1 ? 72 / 25.4 : 72 / 2.54;
}

void wsPDF::PDFSetLayoutMode(int code) {
    // Code 3 is accepted too, but PDFEndDoc then writes no /PageLayout and leaves the choice to
    // the reader.
    if (code < 0 || code > 3) {
        signaleCode("Layout incorrect : " + std::to_string(code),
                    "Le Layout utilis\xE9 sera le layout simple.", "Layout Mode - ");
        code = 0;
    }
    disposition_ = code;
}

// Margins are kept as whole user units. They move the cursor only when the next page opens, since
// ouvrePage is what copies them into x_ and y_.
void wsPDF::PDFSetMargins(double gauche, double haut, double droite, double bas) {
    gauche_ = static_cast<double>(ArrondiPair(gauche));
    haut_ = static_cast<double>(ArrondiPair(haut));
    // -1 stands for "same as the opposite side", which is why the left and top margins are rounded
    // first.
    droite_ = droite == -1 ? gauche_ : static_cast<double>(ArrondiPair(droite));
    bas_ = bas == -1 ? haut_ : static_cast<double>(ArrondiPair(bas));
}
void wsPDF::PDFSetLeftMargin(double v) {
    gauche_ = static_cast<double>(ArrondiPair(v));
}
void wsPDF::PDFSetTopMargin(double v) {
    haut_ = static_cast<double>(ArrondiPair(v));
}
void wsPDF::PDFSetRightMargin(double v) {
    droite_ = static_cast<double>(ArrondiPair(v));
}
void wsPDF::PDFSetBottomMargin(double v) {
    bas_ = static_cast<double>(ArrondiPair(v));
}
void wsPDF::PDFSetCellMargin(double v) {
    margeCellule_ = static_cast<double>(ArrondiPair(v));
}
// Taken in points whatever the unit, without rounding or checking, and effective from the next
// page opened.
void wsPDF::PDFPageWidth(double points) {
    formats_[format_].largeur = points;
}
void wsPDF::PDFPageHeight(double points) {
    formats_[format_].hauteur = points;
}

// Height in points of the last page opened, or of the format in use before there is one. Drawing
// flips y against this value, so a format changed in the middle of a page does not shift what is
// still drawn on it.
double wsPDF::H() const {
    return pages_.empty() ? formats_[format_].hauteur : pages_.back().hauteur;
}

void wsPDF::ligne(std::string_view l) {
    contenu_ += l;
    contenu_ += CRLF;
}

// Notes where the next object starts and returns its number, counted from 1: object n has its
// offset at index n - 1. The object must be written right after this call, before another number
// is taken, or the cross-reference table would point to the wrong place.
int wsPDF::nouvelObjet() {
    decalages_.push_back(document_.size());
    return static_cast<int>(decalages_.size());
}

void wsPDF::ecritObjet(const std::string& bloc) {
    document_ += bloc;
    document_ += CRLF;
}

// The page copies the size of the format, so later format changes leave it alone. Its content
// object number stays 0 until fermeContenu fills it in.
void wsPDF::ouvrePage() {
    const Format& f = formats_[format_];
    pages_.push_back({f.largeur, f.hauteur, 0, {}});
    contenu_.clear();
    x_ = gauche_;
    y_ = haut_;
}

// Writes two objects for the page, the content stream and then its length. PDFEndDoc counts on
// exactly two per page.
void wsPDF::fermeContenu() {
    const int n = nouvelObjet();
    pages_.back().contenu = n;
    // /Length refers to object n + 1, which holds because the next number is taken just below with
    // nothing in between.
    std::string bloc = std::to_string(n) + " 0 obj\r\n<< /Length " + std::to_string(n + 1) +
                       " 0 R\r\n >>\r\nstream\r\n" + contenu_ + "endstream\r\nendobj\r\n";
    ecritObjet(bloc);
    const int l = nouvelObjet();
    // The length counts the bytes between "stream" and "endstream", including the line break that
    // ligne puts after the last operator.
    ecritObjet(std::to_string(l) + " 0 obj\r\n" + std::to_string(contenu_.size()) +
               "\r\nendobj\r\n");
    contenu_.clear();
}

// Starts afresh but keeps settings, fonts and cached widths. The title, author and other
// descriptive texts are written here, so setting them later has no effect on this document.
void wsPDF::PDFBeginDoc() {
    document_ = "%PDF-1.5\r\n";
    decalages_.clear();
    pages_.clear();
    images_.clear();
    signets_liste_.clear();
    page_ = 1;
    // The information dictionary must be object 1, because the trailer names it as "1 0 R". The
    // header line takes 10 bytes, so its offset is 10.
    const int n = nouvelObjet();
    ecritObjet(std::to_string(n) + " 0 obj\r\n<<\r\n/Producer (" + echappe(producteur_) +
               ")\r\n/Author (" + echappe(auteur_) + ")\r\n/CreationDate (D:" + dateCreation() +
               ")\r\n/Creator (" + echappe(createur_) + ")\r\n/Keywords (" + echappe(motsCles_) +
               ")\r\n/Subject (" + echappe(sujet_) + ")\r\n/Title (" + echappe(titre_) +
               ")\r\n/ModDate ()\r\n>>\r\nendobj\r\n");
    commence_ = true;
    ouvrePage();
}

void wsPDF::PDFNewPage() {
    // With no document begun, this opens page 1, closes it empty and carries on with page 2.
    if (!commence_)
        PDFBeginDoc();
    fermeContenu();
    ++page_;
    ouvrePage();
}

void wsPDF::PDFEndPage() {
    // Nothing is written and the page stays open; only a copy of the current format is added and
    // made current. Size changes made after this call go to the copy.
    formats_.push_back(formats_[format_]);
    format_ = formats_.size() - 1;
}

std::string wsPDF::NomStandard(std::string_view police) {
    if (police == "TimesItalic")
        return "Times-Italic";
    if (police == "TimesRoman")
        return "Times-Roman";
    return std::string(police);
}

bool wsPDF::PDFEndDoc() {
    if (!commence_)
        PDFBeginDoc();
    fermeContenu();
    // Object numbers follow from the order of writing: 1 for the information, two per page, the
    // fonts, the page tree, the resources, the images, the pages, then the catalogue. With P = 2,
    // F = 3 and I = 1, the fonts are 6 to 8, the tree 9, the resources 10, the image 11, the pages
    // 12 and 13 and the catalogue 14. An object added or moved requires these formulas to change
    // with it.
    const int P = static_cast<int>(pages_.size());
    const int F = static_cast<int>(polices_.size());
    const int I = static_cast<int>(images_.size());
    const int arbre = 2 * P + 2 + F;
    const int ressources = arbre + 1;
    const int premierePage = ressources + I + 1;

    for (int i = 0; i < F; ++i) {
        const int n = nouvelObjet();
        ecritObjet(std::to_string(n) + " 0 obj\r\n<< /Type /Font\r\n/Subtype /Type1\r\n/Name /F" +
                   std::to_string(i + 1) + "\r\n/BaseFont /" +
                   NomStandard(polices_[static_cast<size_t>(i)]) +
                   "\r\n/Encoding /WinAnsiEncoding\r\n>>\r\nendobj\r\n");
    }
    {
        // This object must receive the number held in arbre, as every page names it as its parent.
        // The pages it lists are written further down.
        const int n = nouvelObjet();
        std::string b = std::to_string(n) + " 0 obj\r\n<< /Type /Pages\r\n/Kids [\r\n";
        for (int i = 0; i < P; ++i)
            b += std::to_string(premierePage + i) + " 0 R\r\n";
        b += "]\r\n/Count " + std::to_string(P) + "\r\n>>\r\nendobj\r\n";
        ecritObjet(b);
    }
    {
        // One resource dictionary serves all the pages, so a font or image has the same name
        // throughout the document.
        const int n = nouvelObjet();
        std::string b =
            std::to_string(n) + " 0 obj\r\n<< /ProcSet [ /PDF /Text /ImageC]\r\n/XObject << \r\n";
        for (int i = 0; i < I; ++i)
            b += "/ImgJPEG" + std::to_string(i + 1) + " " + std::to_string(ressources + 1 + i) +
                 " 0 R\r\n";
        b += ">>\r\n/Font << \r\n";
        for (int i = 0; i < F; ++i)
            b += "/F" + std::to_string(i + 1) + " " + std::to_string(2 * P + 2 + i) + " 0 R \r\n";
        b += ">>\r\n>>\r\nendobj\r\n";
        ecritObjet(b);
    }
    for (int i = 0; i < I; ++i) {
        const Image& im = images_[static_cast<size_t>(i)];
        const int n = nouvelObjet();
        std::string b = std::to_string(n) +
                        " 0 obj\r\n<</Type /XObject\r\n/Subtype /Image\r\n/Filter [/" + im.filtre +
                        " ]\r\n/Width " + std::to_string(im.largeur) + "\r\n/Height " +
                        std::to_string(im.hauteur) + "\r\n";
        // The entry is left out when the image has no colour space name, as "/ColorSpace /" alone
        // would be malformed.
        if (!im.espace.empty())
            b += "/ColorSpace /" + im.espace + "\r\n";
        b += "/BitsPerComponent " + std::to_string(im.bits) + "\r\n/Length " +
             std::to_string(im.donnees.size()) + "\r\n/Name /ImgJPEG" + std::to_string(i + 1) +
             ">>\r\nstream\r\n";
        b += im.donnees;
        b += "\r\nendstream\r\nendobj\r\n";
        ecritObjet(b);
    }
    for (int i = 0; i < P; ++i) {
        const Page& p = pages_[static_cast<size_t>(i)];
        const int n = nouvelObjet();
        std::string b = std::to_string(n) + " 0 obj\r\n<< /Type /Page\r\n/Parent " +
                        std::to_string(arbre) + " 0 R\r\n/MediaBox [ 0 0 " +
                        texteNombre(p.largeur) + " " + texteNombre(p.hauteur) + "]\r\n/Resources " +
                        std::to_string(ressources) + " 0 R\r\n";
        if (!p.liens.empty()) {
            b += "/Annots [";
            // Links are written inside the page object rather than as objects of their own, so
            // they do not disturb the numbering. The rectangle goes from the top left corner to
            // the bottom right one, with y counted upwards.
            for (const Lien& l : p.liens)
                b += "<</Type /Annot /Subtype /Link /Rect [" + NombrePdf(l.x, 2) + " " +
                     NombrePdf(l.y, 2) + " " + NombrePdf(l.x + l.largeur, 2) + " " +
                     NombrePdf(l.y - l.hauteur, 2) + "] /Border [0 0 0] /A <</S /URI /URI (" +
                     echappe(l.url) + ")>>>>\r\n";
            b += "]\r\n";
        }
        b += "/Contents " + std::to_string(p.contenu) + " 0 R\r\n>>\r\nendobj\r\n";
        ecritObjet(b);
    }
    const int catalogue = nouvelObjet();
    {
        const std::string p = std::to_string(premierePage);
        std::string b = std::to_string(catalogue) + " 0 obj\r\n<<\r\n/Type /Catalog\r\n/Pages " +
                        std::to_string(arbre) + " 0 R\r\n";
        // 0 shows the whole page, 1 fits its width and 2 shows it at actual size. Other values are
        // percentages: 150 is written as 1.50.
        switch (zoom_) {
        case 0:
            b += "/OpenAction [" + p + " 0 R /Fit]\r\n";
            break;
        case 1:
            b += "/OpenAction [" + p + " 0 R /FitH null]\r\n";
            break;
        case 2:
            b += "/OpenAction [" + p + " 0 R /XYZ null null 1]\r\n";
            break;
        default:
            b += "/OpenAction [" + p + " 0 R /XYZ null null " + NombrePdf(zoom_ / 100.0, 2) +
                 "]\r\n";
        }
        static const char* const dispositions[] = {
            "/PageLayout /SinglePage", "/PageLayout /OneColumn", "/PageLayout /TwoColumnLeft"};
        if (disposition_ >= 0 && disposition_ <= 2)
            b += std::string(dispositions[disposition_]) + "\r\n";
        if (vignettes_)
            b += "/PageMode /UseThumbs\r\n";
        b += ">>\r\nendobj\r\n";
        ecritObjet(b);
    }
    // Taken before the table is appended, because startxref must give the offset at which "xref"
    // begins.
    const size_t xref = document_.size();
    // One more than the objects written, for the free entry numbered 0 that opens the table.
    const int S = static_cast<int>(decalages_.size()) + 1;
    std::string x = "xref\r\n0 " + std::to_string(S) + "\r\n0000000000 65535 f\r\n";
    for (size_t d : decalages_) {
        char e[32];
        // Each entry must be exactly 20 bytes, line break included: 10 digits, a space, 5 digits,
        // a space, the letter and CRLF. Readers find an object by multiplying its number by that
        // size.
        std::snprintf(e, sizeof e, "%010zu 00000 n\r\n", d);
        x += e;
    }
    x += "trailer\r\n<< /Size " + std::to_string(S) + "\r\n/Root " + std::to_string(catalogue) +
         " 0 R\r\n/Info 1 0 R\r\n>>\r\nstartxref\r\n" + std::to_string(xref) + "\r\n%%EOF\r\n";
    document_ += x;
    commence_ = false;

    // An empty path gives false without an attempt to write. The confirmation is shown only once
    // the file is really in place.
    const bool ecrit = !chemin_.empty() && EcritFichierAtomique(chemin_, document_);
    if (ecrit && confirme_)
        Signale("Fichier PDF g\xE9n\xE9r\xE9.",
                std::string("G\xE9n\xE9ration du Fichier PDF - ") + kVersion, Icone::Information);
    return ecrit;
}

// The digits of the style are looked up in any order and the sign is ignored, so 12 and 21 both
// mean bold italic, and 123 adds underline.
void wsPDF::PDFSetFont(int police, double taille, int style) {
    static const char* const bases[] = {"Helvetica", "Courier", "Times", "Symbol", "ZapfDingbats"};
    const std::string chiffres = std::to_string(std::abs(style));
    italique_ = style != 0 && Contient(chiffres, "1");
    gras_ = style != 0 && Contient(chiffres, "2");
    souligne_ = style != 0 && Contient(chiffres, "3");
    if (police < 0 || police > 4) {
        signaleCode("Nom de font incorrect : " + std::to_string(police),
                    "La font utilis\xE9"
                    "e sera Times New Roman non grasse, non italique.",
                    "Nom de Font - ");
        // Only italic and bold are dropped here; underline still applies if the style asked for
        // it.
        police_ = "Times-Roman";
        italique_ = gras_ = false;
    } else {
        const std::string base = bases[police];
        const bool times = police == 2;
        if (italique_ && gras_)
            police_ = times ? "Times-BoldItalic" : base + "-BoldOblique";
        else if (italique_)
            police_ = times ? "TimesItalic" : base + "-Oblique";
        else if (gras_)
            police_ = base + "-Bold";
        else
            police_ = times ? "Times-Roman" : base;
    }
    taille_ = taille;
}

// Returns the number used after "/F", which is the position in polices_ plus one. With Courier and
// Helvetica loaded, a request for Times-Bold gives 2, that of Helvetica.
int wsPDF::positionPolice() {
    for (size_t i = 0; i < polices_.size(); ++i)
        if (polices_[i] == police_)
            return static_cast<int>(i) + 1;
    // A font without a metric file is set in Helvetica, which every reader has, rather
    // than naming a resource the page does not have.
    for (size_t i = 0; i < polices_.size(); ++i)
        if (polices_[i] == "Helvetica")
            return static_cast<int>(i) + 1;
    // Added at the end so that numbers already used in the pages stay right. PDFEndDoc writes the
    // fonts from this same list, so the addition is declared too.
    polices_.push_back("Helvetica");
    return static_cast<int>(polices_.size());
}

// Reads a metric file once per font name. The reference returned stays valid when other fonts are
// added, since a map does not move its elements.
const LargeursPolice& wsPDF::largeurs(const std::string& police) {
    auto it = metriques_.find(police);
    if (it != metriques_.end())
        return it->second;
    std::string texte;
    bool lu = LitFichier(dossierMetriques_ / CheminDe(police + ".afm"), texte);
    if (!lu && police != "Helvetica")
        lu = LitFichier(dossierMetriques_ / "Helvetica.afm", texte);
    // The result is stored under the name asked for, even when it holds the Helvetica widths.
    // Failure is stored as well, with all widths at 0, so the disk is not tried again until
    // PDFLoadAfm or PDFInit empties the cache.
    return metriques_.emplace(police, lu ? LitMetriquesAfm(texte) : LargeursPolice{}).first->second;
}

double wsPDF::PDFGetStringWidth(std::string_view texte, std::string_view police, double taille) {
    const std::string nom = police.empty() ? police_ : std::string(police);
    if (taille == 0)
        taille = taille_ == 0 ? 10 : taille_;
    const LargeursPolice& l = largeurs(nom);
    long total = 0;
    // The unsigned type matters: an accented Windows-1252 letter lies above 127 and could give a
    // negative index as a plain char. Two characters of 500 thousandths at size 12 measure 1000 x
    // 12 / 1000 = 12 points.
    for (unsigned char c : texte)
        total += l[c];
    return total * taille / 1000.0;
}

void wsPDF::PDFTextOut(std::string_view texte, double x, double y) {
    if (!commence_)
        PDFBeginDoc();
    // 0 means "at the cursor", for x and y separately, so it cannot be given as a position.
    if (x == 0)
        x = x_;
    if (y == 0)
        y = y_;
    const double taille = taille_ == 0 ? 10 : taille_;
    const int position = positionPolice();
    // The colour is set between q and Q, so it ends with this text and does not affect later
    // fills.
    ligne("q " + couleurTexte_ + " ");
    // A "%" starts a comment in a content stream, so readers ignore these marks.
    ligne("%DEBUT_TEXT/%");
    ligne("BT");
    const double X = (x + gauche_) * k_;
    // PDF counts y from the bottom of the page. On a page 841.89 points high, y = 2 cm becomes
    // 841.89 - 56.69 = 785.20.
    const double Y = H() - y * k_;
    if (rotation_ != 0) {
        // Positive degrees turn the text anticlockwise: 90 gives the matrix "0 1 -1 0" apart from
        // decimals, and the text runs up the page.
        const double r = -rotation_ * 3.1416 / 180;
        ligne(NombrePdf(std::cos(r), 5) + " " + NombrePdf(-std::sin(r), 5) + " " +
              NombrePdf(std::sin(r), 5) + " " + NombrePdf(std::cos(r), 5) + " " + NombrePdf(X, 2) +
              " " + NombrePdf(Y, 2) + " Tm");
        // The rotation serves one text only and must be set again for the next.
        rotation_ = 0;
    } else {
        ligne(NombrePdf(X, 2) + " " + NombrePdf(Y, 2) + " Td");
    }
    ligne("/F" + std::to_string(position) + " " + NombrePdf(taille, 2) + " Tf");
    ligne("(" + echappe(texte) + ") Tj");
    ligne("ET");
    const double largeur = PDFGetStringWidth(texte, police_, taille);
    if (souligne_) {
        // The underline is a thin filled rectangle, drawn before Q so that it takes the text
        // colour. At size 10 it starts 1 point below the baseline and is 0.5 point thick, the
        // negative height going downwards.
        ligne(NombrePdf(X, 2) + " " + NombrePdf(Y - 0.1 * taille, 2) + " " + NombrePdf(largeur, 2) +
              " " + NombrePdf(-0.05 * taille, 2) + " re f");
        souligne_ = false;
    }
    ligne("Q");
    ligne("%FIN_TEXT/%");
    x_ = x + largeur;
    y_ = y + taille;
}

void wsPDF::PDFCell(std::string_view texte, double x, double y, double largeur, double hauteur,
                    std::string_view lien) {
    if (!commence_)
        PDFBeginDoc();
    const double taille = taille_ == 0 ? 10 : taille_;
    const int position = positionPolice();
    // Left, top, right and bottom edges. "1" means all four; otherwise each letter in bordure_
    // switches on its own edge.
    bool g = false, h = false, d = false, b = false;
    if (bordure_ == "1")
        g = h = d = b = true;
    else if (bordure_ != "0") {
        g = Contient(bordure_, "L");
        h = Contient(bordure_, "T");
        d = Contient(bordure_, "R");
        b = Contient(bordure_, "B");
    }
    ligne("%DEBUT_CELL/%");
    // The box begins one cell margin to the left of the x given, and Y is its top edge counted
    // from the bottom of the page.
    const double X = (x - margeCellule_) * k_;
    const double Y = H() - y * k_;
    const double W = largeur * k_;
    const double Hc = hauteur * k_;
    ligne(couleurTrait_);
    ligne(couleurFond_);
    if (g || h || d || b)
        ligne(NombrePdf(epaisseur_ * k_, 2) + " w");
    auto point = [](double px, double py) { return NombrePdf(px, 2) + " " + NombrePdf(py, 2); };
    std::string trace;
    // The fill comes before the edges, which would otherwise be partly covered by it. The negative
    // height draws the rectangle downwards from its top.
    if (remplit_)
        trace += point(X, Y) + " " + NombrePdf(W, 2) + " " + NombrePdf(-Hc, 2) + " re f\r";
    if (g)
        trace += point(X, Y) + " m " + point(X, Y - Hc) + " l S\r";
    if (h)
        trace += point(X, Y) + " m " + point(X + W, Y) + " l S\r";
    if (d)
        trace += point(X + W, Y) + " m " + point(X + W, Y - Hc) + " l S\r";
    if (b)
        trace += point(X, Y - Hc) + " m " + point(X + W, Y - Hc) + " l S\r";
    if (!trace.empty())
        ligne(trace);

    const double mc = margeCellule_ * k_;
    const double lt = PDFGetStringWidth(texte, police_, taille);
    // Default for left alignment. As the box was moved left by one margin, two margins place the
    // text one margin to the right of the x given.
    double decalage = 2 * mc;
    std::string espacement;
    if (alignement_ == "C")
        decalage = std::round((W - std::round(lt)) / 2);
    else if (alignement_ == "R")
        decalage = W - mc - std::round(lt);
    else if (alignement_ == "FJ") {
        const long espaces = static_cast<long>(std::count(texte.begin(), texte.end(), ' '));
        const double e = (W - static_cast<double>(espaces + 1) * mc - lt) /
                         static_cast<double>(espaces > 0 ? espaces : 1);
        espacement = NombrePdf(e * k_, 3) + " Tw";
    }
    if (!espacement.empty())
        ligne(espacement);
    ligne("q " + couleurTexte_ + " ");
    ligne("BT");
    ligne("/F" + std::to_string(position) + " " + std::to_string(ArrondiPair(taille)) + " Tf");
    // The baseline sits three tenths of the size below the middle of the cell, which centres the
    // letters by eye. For a cell 20 points high at size 10, it is 13 points below the top.
    ligne(NombrePdf(X + decalage, 2) + " " + NombrePdf(H() - (y * k_ + Hc / 2 + 0.3 * taille), 2) +
          " Td");
    ligne("(" + echappe(texte) + ") Tj");
    ligne("ET");
    if (souligne_) {
        ligne(NombrePdf(X + decalage, 2) + " " +
              NombrePdf(H() - (y * k_ + Hc / 2 + 0.4 * taille), 2) + " " + NombrePdf(lt, 2) + " " +
              NombrePdf(-0.05 * taille, 2) + " re f");
        souligne_ = false;
    }
    ligne("Q");
    // The word spacing was set before q, so Q does not undo it; without this line it would stretch
    // the texts that follow.
    if (alignement_ == "FJ")
        ligne("0 Tw");
    ligne("%FIN_CELL/%");
    // The border serves one cell only, so PDFSetBorder is needed before each framed cell. Fill and
    // alignment stay as set.
    bordure_ = "0";
    // Leaves the cursor at the right edge of the box and at its bottom, in user units.
    x_ = x - margeCellule_ + largeur;
    y_ = y + hauteur;
    // The link receives the whole box in points, with the y of its top edge counted upwards, as
    // Lien stores it.
    if (!lien.empty())
        ajouteLien(X, Y, W, Hc, lien);
}

// 0 centres, 1 aligns left, 2 aligns right and 3 justifies. The choice holds for all later cells
// until it is changed.
void wsPDF::PDFSetAlignement(int code) {
    static const char* const codes[] = {"C", "L", "R", "FJ"};
    if (code < 0 || code > 3) {
        signaleCode("Code alignement incorrect : " + std::to_string(code),
                    "L'alignement utilis\xE9 sera l'alignement \xE0 gauche.",
                    "Code Alignement de Cellule - ");
        code = 1;
    }
    alignement_ = codes[code];
}

void wsPDF::PDFSetBorder(int code) {
    switch (code) {
    case 0:
        bordure_ = "0";
        return;
    case 1:
        bordure_ = "1";
        return;
    case 2:
        bordure_ = "T";
        return;
    case 3:
        bordure_ = "B";
        return;
    case 4:
        bordure_ = "L";
        return;
    case 5:
        bordure_ = "R";
        return;
    default:
        break;
    }
    // Longer codes combine edges by their digits, in any order: 23 gives "TB" and 2345 frames the
    // cell. Here a 1 has no meaning of its own, so 10 finds no edge and gives no border.
    const std::string chiffres = std::to_string(std::abs(code));
    std::string b;
    if (Contient(chiffres, "4"))
        b += "L";
    if (Contient(chiffres, "2"))
        b += "T";
    if (Contient(chiffres, "5"))
        b += "R";
    if (Contient(chiffres, "3"))
        b += "B";
    bordure_ = b.empty() ? "0" : b;
}

// Splits a packed colour, blue in the high byte and red in the low one, into the three fractions
// PDF expects. With "rg", 255 gives "1.000 0.000 0.000 rg". Capital "RG" is the operator for
// strokes, small "rg" the one for fills and text.
std::string wsPDF::couleur(long c, const char* op) {
    c = std::clamp(c, 0L, 0xFFFFFFL);
    const long bleu = c / 65536;
    const long vert = (c - bleu * 65536) / 256;
    const long rouge = c - bleu * 65536 - vert * 256;
    return NombrePdf(composante(rouge) / 255.0, 3) + " " + NombrePdf(composante(vert) / 255.0, 3) +
           " " + NombrePdf(composante(bleu) / 255.0, 3) + " " + op;
}

bool wsPDF::couleurHtml(std::string_view html, std::string& op, const char* suffixe) {
    auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    };
    bool bon = !html.empty() && html.front() == '#' && html.size() >= 7;
    long valeur = 0;
    if (bon) {
        // Only the last six characters are read, so a longer code is accepted and its extra
        // leading digits are ignored.
        const std::string_view s = html.substr(html.size() - 6);
        int comp[3];
        for (int i = 0; i < 3 && bon; ++i) {
            const int a = hex(s[static_cast<size_t>(2 * i)]);
            const int b = hex(s[static_cast<size_t>(2 * i + 1)]);
            bon = a >= 0 && b >= 0;
            comp[i] = a * 16 + b;
        }
        // HTML puts red first while the packed form puts it lowest. "#FF8000" gives 255 + 256 x
        // 128 + 0 = 33023.
        if (bon)
            valeur = comp[0] + 256L * comp[1] + 65536L * comp[2];
    }
    if (!bon) {
        signaleCode("Code couleur HTML invalide " + std::string(html),
                    "La couleur utilis\xE9"
                    "e sera le noir.",
                    "Couleur HTML - ");
        valeur = 0;
    }
    // Written in both cases, so after an invalid code the setting is black and not the former
    // colour.
    op = couleur(valeur, suffixe);
    return bon;
}

// Sets the colour that PDFCell uses to fill its box, not that of its edges, which PDFSetLineColor
// sets.
void wsPDF::PDFSetDrawColor(long c) {
    couleurFond_ = couleur(c, "rg");
}
void wsPDF::PDFSetDrawColor(std::string_view html) {
    couleurHtml(html, couleurFond_, "rg");
}
void wsPDF::PDFSetDrawColor(int r, int v, int b) {
    // Each component is limited before packing, since a red of 300 would otherwise carry over into
    // green.
    PDFSetDrawColor(composante(r) + 256L * composante(v) + 65536L * composante(b));
}
void wsPDF::PDFSetLineColor(long c) {
    couleurTrait_ = couleur(c, "RG");
}
void wsPDF::PDFSetLineColor(std::string_view html) {
    couleurHtml(html, couleurTrait_, "RG");
}
void wsPDF::PDFSetLineColor(int r, int v, int b) {
    PDFSetLineColor(composante(r) + 256L * composante(v) + 65536L * composante(b));
}
void wsPDF::PDFSetTextColor(long c) {
    couleurTexte_ = couleur(c, "rg");
}
void wsPDF::PDFSetTextColor(std::string_view html) {
    couleurHtml(html, couleurTexte_, "rg");
}
void wsPDF::PDFSetTextColor(int r, int v, int b) {
    PDFSetTextColor(composante(r) + 256L * composante(v) + 65536L * composante(b));
}

// The cursor is returned as a whole number of user units, so a position read here and passed back
// may differ slightly from the real one.
long wsPDF::PDFGetX() const {
    return ArrondiPair(x_);
}
long wsPDF::PDFGetY() const {
    return ArrondiPair(y_);
}
std::string wsPDF::PDFGetUnit() const {
    return unite_ == 0 ? "pt" : unite_ == 1 ? "mm" : "cm";
}
std::string wsPDF::PDFGetAlignement() const {
    // An alignment that was not set reads as "Left", which is also how PDFCell places the text
    // then.
    if (alignement_ == "C")
        return "Center";
    if (alignement_ == "R")
        return "Right";
    return "Left";
}
// In points, for the format that the next page will use; the open page may have another size if
// the format changed since.
double wsPDF::PDFGetPageWidth() const {
    return formats_[format_].largeur;
}
double wsPDF::PDFGetPageHeight() const {
    return formats_[format_].hauteur;
}
double wsPDF::PDFTextHeight() const {
    return (taille_ == 0 ? 10 : taille_) * k_;
}

} // namespace voliane
