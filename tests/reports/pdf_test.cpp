// The PDF writer, checked on the bytes it writes and by qpdf and poppler.
#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <regex>

#include "app/fichiers.h"
#include "app/texte.h"
#include "reports/metriques.h"
#include "reports/outils.h"
#include "reports/pdf.h"
#include "support/fixtures.h"

using namespace voliane;
using namespace voliane::test;

namespace {

// The settings the reports make, in their order.
void PrepareCommeLesBilans(wsPDF& pdf, const std::filesystem::path& fichier) {
    // The settings come before PDFBeginDoc. The texts given here end up in object 1, the document
    // information.
    pdf.PDFTitle("Bilan");
    pdf.PDFAuthor("Projet Voliane");
    pdf.PDFCreator("Cr\xE9\xE9 par le logiciel Voliane");
    pdf.PDFSubject("Essai");
    // PDFEndDoc writes to this path, so the name later passed to Ecrit must be the same one.
    pdf.PDFFileName(fichier);
    pdf.PDFProducer("Voliane");
    // The folder holds 14 metric files. Their number decides the object numbers of what follows
    // the fonts, which the tests check literally.
    pdf.PDFLoadAfm(DossierPolices());
    pdf.PDFConfirm(false);
    pdf.PDFView(false);
    // Format 0 with orientation 1 gives an upright page of 595 by 842 points. Unit 0 is the point,
    // so coordinates reach the file unscaled.
    pdf.PDFFormatPage(0);
    pdf.PDFOrientation(1);
    pdf.PDFSetUnit(0);
    // Zoom mode 1 becomes /FitH in the catalog, and layout mode 3 writes no /PageLayout entry.
    pdf.PDFSetZoomMode(1);
    pdf.PDFSetLayoutMode(3);
    pdf.PDFUseOutlines(false);
    pdf.PDFUseThumbs(false);
    pdf.PDFBeginDoc();
}

// Closes the document, then reads the file back as bytes. It uses EXPECT because ASSERT cannot be
// used in a function that returns a value.
std::string Ecrit(wsPDF& pdf, const DossierTemp& d, const char* nom = "essai.pdf") {
    EXPECT_TRUE(pdf.PDFEndDoc());
    return d.lit(nom);
}

// The page's content stream.
std::string Contenu(const std::string& pdf) {
    // Takes the first stream of the file, which is the page's because its object 2 precedes those
    // of fonts and images. The 8 skipped characters are "stream\r\n"; nothing is trimmed at the
    // end, so the size can be compared with the length object.
    const size_t debut = pdf.find("stream\r\n");
    const size_t fin = pdf.find("endstream");
    return pdf.substr(debut + 8, fin - debut - 8);
}

} // namespace

// Expected numbering: 1 information, 2 page content, 3 its length, 4 to 17 fonts, 18 page tree, 19
// resources, 20 page, 21 catalog. Adding an object or a font shifts these numbers and the literals
// below.
TEST(Pdf, ReportDocumentLayoutObjectsAndCrossReferences) {
    DossierTemp d;
    wsPDF pdf;
    PrepareCommeLesBilans(pdf, d / "essai.pdf");
    ASSERT_EQ(pdf.Polices().size(), 14u);
    pdf.PDFSetFont(0, 16, 2);
    pdf.PDFTextOut("a(b)c\\d", 20, 45);
    pdf.PDFSetFont(0, 8, 0);
    pdf.PDFTextOut("\xC9l\xE8ve \xE0 l'\xE9"
                   "cole : 75%",
                   130, 115);
    const std::string f = Ecrit(pdf, d);

    EXPECT_TRUE(CommencePar(f, "%PDF-1.5\r\n1 0 obj\r\n<<\r\n/Producer (Voliane)\r\n"));
    for (int n = 4; n <= 17; ++n)
        EXPECT_NE(f.find(std::to_string(n) + " 0 obj\r\n<< /Type /Font"), std::string::npos) << n;
    EXPECT_NE(f.find("18 0 obj\r\n<< /Type /Pages\r\n/Kids [\r\n20 0 R\r\n]\r\n/Count 1"),
              std::string::npos);
    EXPECT_NE(f.find("19 0 obj\r\n<< /ProcSet [ /PDF /Text /ImageC]"), std::string::npos);
    EXPECT_NE(f.find("20 0 obj\r\n<< /Type /Page\r\n/Parent 18 0 R\r\n/MediaBox [ 0 0 595 842]"
                     "\r\n/Resources 19 0 R\r\n/Contents 2 0 R\r\n"),
              std::string::npos);
    EXPECT_NE(f.find("21 0 obj\r\n<<\r\n/Type /Catalog\r\n/Pages 18 0 R\r\n"
                     "/OpenAction [20 0 R /FitH null]\r\n>>"),
              std::string::npos);
    EXPECT_EQ(f.find("/PageLayout"), std::string::npos);
    // 22 is the 21 objects plus entry 0, the head of the free list that the PDF format requires.
    EXPECT_NE(f.find("<< /Size 22\r\n/Root 21 0 R\r\n/Info 1 0 R\r\n>>"), std::string::npos);
    // Object 1 starts at byte 10 because "%PDF-1.5\r\n" is ten bytes long.
    EXPECT_NE(f.find("xref\r\n0 22\r\n0000000000 65535 f\r\n0000000010 00000 n\r\n"),
              std::string::npos);
    EXPECT_TRUE(FinitPar(f, "%%EOF\r\n"));

    // Every offset of the table points at its object, and startxref at the table.
    const size_t xref = f.rfind("xref\r\n0 22");
    for (int n = 1; n <= 21; ++n) {
        // "xref\r\n" and "0 22\r\n" take 12 bytes and an entry takes 20, so object 1 is read at
        // xref + 32. The ten digits are decimal despite their leading zeros.
        const size_t offset = std::stoul(f.substr(xref + 12 + 20 * static_cast<size_t>(n), 10));
        EXPECT_TRUE(CommencePar(std::string_view(f).substr(offset), std::to_string(n) + " 0 obj"))
            << n;
    }
    EXPECT_NE(f.find("startxref\r\n" + std::to_string(xref) + "\r\n"), std::string::npos);

    const std::string c = Contenu(f);
    // PDF counts y from the bottom, so 45 from the top becomes 842 - 45 = 797. The writer also
    // moves a text right by one point: 20 becomes 21.
    EXPECT_NE(c.find("q 0 g \r\n%DEBUT_TEXT/%\r\nBT\r\n21.00 797.00 Td\r\n"), std::string::npos);
    // Parentheses and backslash get a backslash, since a bare parenthesis could end or unbalance
    // the PDF string.
    EXPECT_NE(c.find("(a\\(b\\)c\\\\d) Tj\r\nET\r\nQ\r\n%FIN_TEXT/%\r\n"), std::string::npos);
    // The length object holds the stream's byte count.
    EXPECT_NE(f.find("3 0 obj\r\n" + std::to_string(c.size()) + "\r\nendobj"), std::string::npos);
    // Times' italic is named by its standard name, whatever its metric file's name.
    EXPECT_NE(f.find("/BaseFont /Times-Italic\r\n"), std::string::npos);

    const Sortie q = VerifiePdf(d / "essai.pdf");
    EXPECT_EQ(q.code, 0) << q.texte;
    // The text went in as Windows-1252 and comes out as UTF-8, so finding the accents shows that
    // the fonts declare the right encoding.
    const std::string texte = TextePdf(d / "essai.pdf");
    EXPECT_NE(texte.find("a(b)c\\d"), std::string::npos) << texte;
    EXPECT_NE(texte.find("Élève à l'école : 75%"), std::string::npos) << texte;
}

TEST(Pdf, PageBoxZoomAndNumbersIgnoreTheLocale) {
    // A comma as decimal separator for C++ streams, and for C when the system has one.
    struct Virgule : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    // The locale owns the facet and deletes it, so the new needs no delete. The former global
    // locale is kept for the end of the test.
    const std::locale avant = std::locale::global(std::locale(std::locale::classic(), new Virgule));
    // Called with null, setlocale only returns the current name. It is copied because a later call
    // may overwrite the buffer.
    const std::string avantC = std::setlocale(LC_NUMERIC, nullptr);
    // The first locale installed is taken. If there is none, the C side stays as it was and the
    // stream side is still tested.
    for (const char* nom : {"fr_FR.UTF-8", "fr_FR.utf8", "de_DE.UTF-8"})
        if (std::setlocale(LC_NUMERIC, nom))
            break;

    struct Cas {
        int orientation; // -1: none
        int zoom;
        const char* boite;
        const char* ouverture;
    };
    // Zoom 150 is a percentage and becomes 1.50, while 0 and 2 are modes, /Fit and a factor of 1.
    // Without an orientation the page keeps 595.28 by 841.89; setting one gives whole numbers,
    // swapped for orientation 0.
    for (const Cas& cas : {Cas{-1, 150, "/MediaBox [ 0 0 595.28 841.89]", "/XYZ null null 1.50]"},
                           Cas{0, 0, "/MediaBox [ 0 0 842 595]", "/Fit]"},
                           Cas{1, 2, "/MediaBox [ 0 0 595 842]", "/XYZ null null 1]"}}) {
        DossierTemp d;
        wsPDF pdf;
        pdf.PDFFileName(d / "essai.pdf");
        pdf.PDFLoadAfm(DossierPolices());
        pdf.PDFFormatPage(0);
        if (cas.orientation >= 0)
            pdf.PDFOrientation(cas.orientation);
        pdf.PDFSetUnit(0);
        pdf.PDFSetZoomMode(cas.zoom);
        pdf.PDFSetLayoutMode(1);
        pdf.PDFBeginDoc();
        pdf.PDFSetFont(0, 0);
        pdf.PDFTextOut("x", 10.5, 20.25);
        const std::string f = Ecrit(pdf, d);
        EXPECT_NE(f.find(cas.boite), std::string::npos) << cas.boite;
        EXPECT_NE(f.find(cas.ouverture), std::string::npos) << cas.ouverture;
        EXPECT_NE(f.find("/PageLayout /OneColumn"), std::string::npos);
        // A size of 0 is 10 points.
        EXPECT_NE(f.find(" 10.00 Tf\r\n"), std::string::npos);
        // 10.5 plus the one-point shift. The fraction is there so that a decimal comma would show.
        EXPECT_NE(f.find("11.50 "), std::string::npos);
        EXPECT_EQ(VerifiePdf(d / "essai.pdf").code, 0);
    }
    // Both locales belong to the whole process, so they are put back for the tests that follow.
    // The checks above are EXPECTs, which do not leave the function, so a failed one still gets
    // here.
    std::setlocale(LC_NUMERIC, avantC.c_str());
    std::locale::global(avant);
}

TEST(Pdf, FontNamesAndWrongCodes) {
    wsPDF pdf;
    struct Cas {
        int police, style;
        const char* nom;
    };
    // Style 1 is oblique, 2 bold and 12 both; 3 keeps the plain name. "TimesItalic" without hyphen
    // is the name of the metric file, and the document writes it as Times-Italic.
    for (const Cas& cas :
         {Cas{0, 0, "Helvetica"}, Cas{0, 2, "Helvetica-Bold"}, Cas{0, 1, "Helvetica-Oblique"},
          Cas{1, 12, "Courier-BoldOblique"}, Cas{2, 0, "Times-Roman"}, Cas{2, 1, "TimesItalic"},
          Cas{2, 12, "Times-BoldItalic"}, Cas{2, 2, "Times-Bold"}, Cas{3, 0, "Symbol"},
          Cas{4, 0, "ZapfDingbats"}, Cas{0, 3, "Helvetica"}}) {
        pdf.PDFSetFont(cas.police, 10, cas.style);
        EXPECT_EQ(pdf.PoliceCourante(), cas.nom) << cas.police << " " << cas.style;
    }
    // Every name the fonts take has its metric file.
    for (const char* nom :
         {"Helvetica", "Helvetica-Bold", "Helvetica-Oblique", "Helvetica-BoldOblique", "Courier",
          "Courier-Bold", "Courier-Oblique", "Courier-BoldOblique", "Times-Roman", "TimesItalic",
          "Times-Bold", "Times-BoldItalic", "Symbol", "ZapfDingbats"})
        EXPECT_TRUE(FichierExiste(DossierPolices() / (std::string(nom) + ".afm"))) << nom;

    // Six wrong codes, six messages in the order of the calls. A wrong code does not stop the
    // writer: it falls back to a default, checked below for five of the calls.
    RecueilMessages m;
    pdf.PDFSetUnit(7);
    pdf.PDFSetFont(9, 10, 12);
    pdf.PDFSetAlignement(4);
    pdf.PDFSetLayoutMode(5);
    pdf.PDFOrientation(3);
    pdf.PDFFormatPage(8);
    ASSERT_EQ(m.messages.size(), 6u);
    EXPECT_EQ(m.messages[0].texte, "Code unit\xE9 de mesure incorrect : 7.\r\nL'Unit\xE9 de Mesure "
                                   "utilis\xE9"
                                   "e sera le centim\xE8tre.");
    EXPECT_EQ(m.messages[0].titre, "Code Unit\xE9 de Mesure - wsPDF 4.0");
    EXPECT_EQ(m.messages[0].icone, Icone::Erreur);
    EXPECT_EQ(pdf.PDFGetUnit(), "cm");
    // In centimetres the size is multiplied by 72 / 2.54 = 28.346..., the points in a centimetre.
    EXPECT_NEAR(pdf.PDFTextHeight(), 10 * 28.346456692913385, 1e-9);
    // A wrong font code drops the style too: 12 would otherwise give Times-BoldItalic.
    EXPECT_EQ(pdf.PoliceCourante(), "Times-Roman");
    EXPECT_EQ(pdf.PDFGetAlignement(), "Left");
    EXPECT_EQ(pdf.PDFGetLayoutMode(), 0);
    // The width is in points although the unit is now the centimetre.
    EXPECT_EQ(pdf.PDFGetPageWidth(), 595.28);
}

TEST(Pdf, ColoursCellsAndWidths) {
    DossierTemp d;
    wsPDF pdf;
    PrepareCommeLesBilans(pdf, d / "essai.pdf");
    RecueilMessages m;
    pdf.PDFSetDrawColor("#00FF00");
    EXPECT_EQ(pdf.PDFGetDrawColor(), "0.000 1.000 0.000 rg");
    // Without its '#' the code is refused and black replaces the green set just before, so a wrong
    // colour does not keep the previous one.
    pdf.PDFSetDrawColor("00FF00");
    EXPECT_EQ(pdf.PDFGetDrawColor(), "0.000 0.000 0.000 rg");
    ASSERT_EQ(m.messages.size(), 1u);
    EXPECT_EQ(m.messages[0].texte, "Code couleur HTML invalide 00FF00.\r\nLa couleur utilis\xE9"
                                   "e sera le noir.");
    // A whole number holds red in its lowest byte: 65535 is red 255, green 255, blue 0, hence
    // yellow. RG sets the colour of strokes, rg that of fills.
    pdf.PDFSetLineColor(65535);
    EXPECT_EQ(pdf.PDFGetLineColor(), "1.000 1.000 0.000 RG");
    // 192 / 255 = 0.7529, written with three decimals.
    pdf.PDFSetTextColor(0, 0, 192);
    EXPECT_EQ(pdf.PDFGetTextColor(), "0.000 0.000 0.753 rg");
    pdf.PDFSetTextColor(0);

    // A report bar: a filled rectangle framed by four segments, then a blank text.
    pdf.PDFSetBorder(1);
    pdf.PDFSetFill(true);
    pdf.PDFSetDrawColor(255);
    pdf.PDFSetFont(0, 3);
    // The box starts 3 points left of the given x: 105 - 3 = 102, and 102 + 20 = 122 is the x left
    // afterwards. The new y is the bottom of the cell, 101 + 4 = 105.
    pdf.PDFCell(" ", 105, 101, 20, 4);
    EXPECT_EQ(pdf.PDFGetX(), 122);
    EXPECT_EQ(pdf.PDFGetY(), 105);
    // Same cell with no new PDFSetBorder call, to see which settings outlast the first one.
    pdf.PDFCell(" ", 105, 120, 20, 4);
    // Widths come from the metric files by Windows-1252 code: é is as wide as e.
    EXPECT_DOUBLE_EQ(pdf.PDFGetStringWidth("\xE9", "Helvetica", 1000), 556);
    EXPECT_DOUBLE_EQ(pdf.PDFGetStringWidth("'", "Helvetica", 1000), 191);
    // Courier gives each character 600 thousandths of the size: 2 x 600 x 10 / 1000 = 12.
    EXPECT_DOUBLE_EQ(pdf.PDFGetStringWidth("ab", "Courier", 10), 12);
    const std::string c = Contenu(Ecrit(pdf, d));
    // The top is 842 - 101 = 741 and the height is negative because the cell goes down to 737. The
    // segments are left, top, right and bottom. A lone \r separates them, so the line ends must be
    // kept exactly.
    const std::string cellule = "%DEBUT_CELL/%\r\n1.000 1.000 0.000 RG\r\n1.000 0.000 0.000 rg\r\n"
                                "0.57 w\r\n"
                                "102.00 741.00 20.00 -4.00 re f\r"
                                "102.00 741.00 m 102.00 737.00 l S\r"
                                "102.00 741.00 m 122.00 741.00 l S\r"
                                "122.00 741.00 m 122.00 737.00 l S\r"
                                "102.00 737.00 m 122.00 737.00 l S\r\r\n"
                                "q 0.000 0.000 0.000 rg \r\nBT\r\n/F8 3 Tf\r\n108.00 738.10 Td\r\n"
                                "( ) Tj\r\nET\r\nQ\r\n%FIN_CELL/%\r\n";
    EXPECT_NE(c.find(cellule), std::string::npos) << c;
    // The border was for one cell only; the fill stays on.
    EXPECT_NE(c.find("%DEBUT_CELL/%\r\n1.000 1.000 0.000 RG\r\n1.000 0.000 0.000 rg\r\n"
                     "102.00 722.00 20.00 -4.00 re f\r\r\nq "),
              std::string::npos);
    EXPECT_EQ(VerifiePdf(d / "essai.pdf").code, 0);
}

// Neither Times nor Helvetica has a metric file here, yet the text must use a font that the
// document declares.
TEST(Pdf, FontWithoutMetricFileIsSetInHelvetica) {
    DossierTemp d;
    d.ecrit("Polices/Courier.afm",
            "StartCharMetrics 1\r\nC 97 ; WX 600 ; N a ;\r\nEndCharMetrics\r\n");
    wsPDF pdf;
    pdf.PDFFileName(d / "essai.pdf");
    pdf.PDFLoadAfm(d / "Polices");
    pdf.PDFSetUnit(0);
    pdf.PDFBeginDoc();
    pdf.PDFSetFont(2, 10);
    pdf.PDFTextOut("Times absent", 10, 10);
    const std::string f = Ecrit(pdf, d);
    // Helvetica is added after Courier as the second font, F2. A page naming F0 would point at no
    // declared font.
    EXPECT_EQ(f.find("/F0"), std::string::npos);
    EXPECT_NE(f.find("/F2 10.00 Tf"), std::string::npos);
    EXPECT_NE(f.find("/BaseFont /Helvetica\r\n"), std::string::npos);
    EXPECT_EQ(VerifiePdf(d / "essai.pdf").code, 0);
    EXPECT_NE(TextePdf(d / "essai.pdf").find("Times absent"), std::string::npos);
}

TEST(Pdf, UnwritableFileIsReported) {
    DossierTemp d;
    wsPDF pdf;
    // The folder does not exist and is not created. PDFBeginDoc returns nothing, so the failure is
    // learnt from the result of PDFEndDoc.
    pdf.PDFFileName(d / "absent" / "essai.pdf");
    pdf.PDFBeginDoc();
    EXPECT_FALSE(pdf.PDFEndDoc());
}

TEST(Metriques, CharacterLinesUpToTheFirstWithoutCode) {
    const LargeursPolice l = LitMetriquesAfm("StartFontMetrics 3.0\r\n"
                                             "C 65 ; WX 1 ; N A ;\r\n" // before the metrics
                                             "StartCharMetrics 6\r\n"
                                             "C 65 ; WX 667 ; N A ;\r\n"
                                             "C 66;WX 600.7;N B\n"
                                             "C x ; WX 5 ;\r\n"
                                             "C 300 ; WX 5 ;\r\n"
                                             "C 67 ; WX ; N C ;\r\n"
                                             "C 68 ; WX -40 ;\r\n"
                                             "C -1 ; WX 278 ; N .notdef ;\r\n"
                                             "C 69 ; WX 556 ; N E ;\r\n");
    // 667 and not 1, since the line placed before StartCharMetrics is ignored.
    EXPECT_EQ(l[65], 667);
    // Spaces around the semicolons are optional, a lone \n ends a line, and 600.7 is cut to 600,
    // not rounded.
    EXPECT_EQ(l[66], 600);
    // A missing width and a negative one both leave 0.
    EXPECT_EQ(l[67], 0);
    EXPECT_EQ(l[68], 0);
    // This line is well formed, but reading has stopped before it, at the latest on the line with
    // code -1.
    EXPECT_EQ(l[69], 0);
    EXPECT_EQ(LitMetriquesAfm("C 65 ; WX 667 ;")[65], 0);
    // EndCharMetrics closes the section, so the width of 66 is not taken.
    EXPECT_EQ(LitMetriquesAfm("StartCharMetrics\nC 65 ; WX 9 ;\nEndCharMetrics\nC 66 ; WX 9 ;")[66],
              0);
}

TEST(PdfDessin, EveryOperationGivesAValidDocument) {
    DossierTemp d;
    wsPDF pdf;
    PrepareCommeLesBilans(pdf, d / "dessin.pdf");
    RecueilMessages m;
    // Styles 1, 2 and 3 give the dash patterns checked below; style 0 goes back to a solid line,
    // written as an empty pattern, for the shapes.
    pdf.PDFSetLineStyle(1);
    pdf.PDFSetLineColor(255);
    pdf.PDFDrawLine(40, 60, 300, 60);
    pdf.PDFSetLineStyle(2);
    pdf.PDFSetDrawColor(65280);
    pdf.PDFDrawLineHor(40, 80, 260);
    pdf.PDFSetLineStyle(3);
    pdf.PDFDrawLineVer(320, 40, 100);
    pdf.PDFSetLineStyle(0);
    pdf.PDFSetDrawMode(5); // wrong: border and fill
    pdf.PDFSetDrawColor("#3060C0");
    pdf.PDFSetLineColor(0);
    pdf.PDFDrawRectangle(40, 100, 120, 60, "https://example.org/rectangle");
    pdf.PDFSetDrawMode(1);
    pdf.PDFDrawEllipse(180, 100, 120, 60);
    pdf.PDFSetDrawMode(0);
    // The list holds x and y in turn, here three corners. The writer adds the segment back to the
    // first one, and mode 0 strokes without filling.
    pdf.PDFDrawPolygon({360, 100, 420, 160, 300, 160});
    pdf.PDFSetTextColor(0);
    pdf.PDFSetFont(0, 14, 2);
    pdf.PDFSetRotation(30);
    pdf.PDFTextOut("Texte tourn\xE9", 60, 260);
    pdf.PDFTextOut("Texte droit", 250, 260);
    pdf.PDFSetFont(0, 12, 3);
    pdf.PDFTextOut("Soulign\xE9", 60, 300);
    pdf.PDFSetFont(0, 12);
    // The parentheses are in both the label and the address, because each is written as a PDF
    // string and needs escaping.
    pdf.PDFLink(60, 330, "Un lien (essai)", "https://example.org/?a=(1)");
    const auto image = DossierSources() / "data" / "Bases" / "abeille.jpg";
    EXPECT_GT(pdf.PDFImageWidth(image), 0);
    EXPECT_TRUE(pdf.PDFImage(image, 60, 360, 120, 0, "https://example.org/image"));
    pdf.PDFSetBookmark("Page 1", 0);
    const std::string f = Ecrit(pdf, d, "dessin.pdf");
    // One message for the whole drawing: the other operations, and the closing of the document,
    // must stay silent. Its title names the rectangle, the first shape drawn in the wrong mode.
    ASSERT_EQ(m.messages.size(), 1u);
    EXPECT_EQ(m.messages[0].texte, "Code type de tra\xE7"
                                   "age incorrect : 5.\r\nLe type de "
                                   "tra\xE7"
                                   "age utilis\xE9 sera bordure et remplissage.");
    EXPECT_EQ(m.messages[0].titre, "Objet Rectangle - wsPDF 4.0");

    const std::string c = Contenu(f);
    // Order within a line block: dash pattern, start, end, colour, then width and stroke. 842 - 60
    // = 782.
    EXPECT_NE(c.find("%DEBUT_LN/%\r\n[16 8 ] 0 d\r\n40.00 782.00 m\r\n300.00 782.00 l\r\n"
                     "1.000 0.000 0.000 RG\r\n0.57 w S\r\n%FIN_LN/%"),
              std::string::npos);
    EXPECT_NE(c.find("%DEBUT_LNH/%\r\n[8 7 2 7 ] 0 d\r\n"), std::string::npos);
    EXPECT_NE(c.find("%DEBUT_LNV/%\r\n[8 4 2 4 2 4 ] 0 d\r\n"), std::string::npos);
    // The operator B fills and strokes, which is the fallback for the wrong mode 5.
    EXPECT_NE(c.find("[] 0 d\r\n40.00 742.00 120.00 -60.00 re B\r\n"), std::string::npos);
    EXPECT_NE(c.find("%DEBUT_POLY/%\r\n[] 0 d\r\n360.00 742.00 m\r\n420.00 682.00 l\r\n"
                     "300.00 682.00 l\r\n360.00 742.00 l\r\n0.57 w s\r\n%FIN_POLY/%"),
              std::string::npos);
    // The rotation is for one text: the next is placed by its position line.
    EXPECT_NE(c.find("0.86602 0.50000 -0.50000 0.86602 61.00 582.00 Tm"), std::string::npos);
    EXPECT_NE(c.find("251.00 582.00 Td"), std::string::npos);
    EXPECT_NE(c.find(" cm /ImgJPEG1 Do Q"), std::string::npos);
    // The link area is the rectangle itself: x from 40 to 40 + 120 = 160, y from 842 - 100 = 742
    // down to 682.
    EXPECT_NE(f.find("/Annots [<</Type /Annot /Subtype /Link /Rect [40.00 742.00 160.00 682.00]"),
              std::string::npos);
    EXPECT_NE(f.find("/URI (https://example.org/?a=\\(1\\))>>>>"), std::string::npos);
    // The image takes number 20, which is the page's in a document without images.
    EXPECT_NE(f.find("/ImgJPEG1 20 0 R"), std::string::npos);
    // DCTDecode is the PDF filter for JPEG data.
    EXPECT_NE(f.find("/Subtype /Image\r\n/Filter [/DCTDecode ]"), std::string::npos);

    const Sortie q = VerifiePdf(d / "dessin.pdf");
    EXPECT_EQ(q.code, 0) << q.texte;
    EXPECT_NE(TextePdf(d / "dessin.pdf").find("Un lien (essai)"), std::string::npos);
    // Rendered for a look: VOLIANE_GARDE_PDF=folder keeps the file there.
    if (const char* garde = std::getenv("VOLIANE_GARDE_PDF"))
        std::filesystem::copy_file(d / "dessin.pdf", std::filesystem::path(garde) / "dessin.pdf",
                                   std::filesystem::copy_options::overwrite_existing);
    // A reader has to carry out the drawing operators here, beyond the structure checked by qpdf.
    // Only the exit code is tested, not the look of the image.
    EXPECT_EQ(Execute("pdftoppm -r 30 -png " + Guillemets(d / "dessin.pdf") + " " +
                      Guillemets(d / "rendu"))
                  .code,
              0);
}

TEST(PdfDessin, RefusedImagesPlaceNothing) {
    DossierTemp d;
    // The start and end markers are right, so its length of four bytes is what sets this file
    // apart.
    d.ecrit("petite.jpg", std::string("\xFF\xD8\xFF\xD9", 4));
    std::string faux(300, 'x');
    d.ecrit("faux.jpg", faux);
    d.ecrit("sansextension", faux);
    d.ecrit("image.png", faux);
    std::string unite(300, '\0');
    // The length 14 is given because the header contains zero bytes, at which a plain C string
    // would end. The last byte, 7, is the JFIF density unit, for which the format defines 0, 1 and
    // 2.
    unite.replace(0, 14, std::string("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00\x01\x01\x07", 14));
    // The end marker is put in place so that the file passes the marker check and is refused for
    // its unit.
    unite[298] = '\xFF';
    unite[299] = '\xD9';
    d.ecrit("unite.jpg", unite);
    struct Cas {
        const char* fichier;
        const char* raison;
    };
    // Each file fails at a different check, except the missing one, which gets the same reason as
    // the file that is too short.
    for (const Cas& cas : {Cas{"petite.jpg", "Fichier image non JPEG."},
                           Cas{"faux.jpg", "Marqueur de d\xE9"
                                           "but JPEG ou marqueur de fin JPEG "
                                           "non valide."},
                           Cas{"sansextension", "Le fichier image sansextension ne poss\xE8"
                                                "de "
                                                "pas d'extension."},
                           Cas{"image.png", "Format d'image non support\xE9."},
                           Cas{"unite.jpg", "Erreur de r\xE9solution d'image, l'opcode est 7."},
                           Cas{"absente.jpg", "Fichier image non JPEG."}}) {
        RecueilMessages m;
        wsPDF pdf;
        pdf.PDFFileName(d / "essai.pdf");
        pdf.PDFBeginDoc();
        // Asking for the width and placing the image both read the file, so each reports the
        // refusal: two messages per case.
        EXPECT_EQ(pdf.PDFImageWidth(d / cas.fichier), 0);
        EXPECT_FALSE(pdf.PDFImage(d / cas.fichier, 10, 10));
        ASSERT_EQ(m.messages.size(), 2u) << cas.fichier;
        EXPECT_TRUE(CommencePar(m.messages[0].texte, cas.raison))
            << cas.fichier << ": " << m.messages[0].texte;
        EXPECT_TRUE(
            FinitPar(m.messages[0].texte, "Impossible d'inclure l'image dans le fichier PDF."));
        EXPECT_EQ(m.messages[0].titre, "Fichier Image - wsPDF 4.0");
        // A refused image does not spoil the document: it can still be closed, names no image and
        // passes qpdf. Each pass writes over the same essai.pdf.
        EXPECT_TRUE(pdf.PDFEndDoc());
        EXPECT_EQ(d.lit("essai.pdf").find("ImgJPEG"), std::string::npos);
        EXPECT_EQ(VerifiePdf(d / "essai.pdf").code, 0);
    }
}
