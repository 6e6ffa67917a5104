/*
 * Shows one pupil's results as pages of horizontal bars and exports them. The constructor takes
 * the request from the exchange string, builds one fixed set of bars and labels, and only then
 * loads the results. Each page turn moves pages_ and lets AffichePage refill those same widgets
 * through indices into entrees_. The PDF is made from the loaded entries, the spreadsheet from the
 * pupil file itself, and both go through EcritEtPropose.
 */
#include "reports/ui/bilan_histogramme.h"

#include <QFrame>
#include <QLabel>
#include <QScreen>

#include "app/echange.h"
#include "app/fichiers.h"
#include "app/script.h"
#include "app/ui/bouton_image.h"
#include "app/ui/ecran.h"
#include "app/ui/ressources.h"
#include "app/ui/texte_qt.h"
#include "app/ui/twips.h"
#include "pupils/parametres.h"
#include "pupils/resultats.h"
#include "reports/tableur.h"
#include "reports/ui/commun.h"

namespace voliane {

namespace {

// Sizes in twips. kLargeurBarre is the width of a bar at a score of 100, so the other bars are
// fractions of it.
constexpr int kLargeurBarre = 12825;
constexpr int kHauteurBarre = 380;
constexpr int kHauteurEtiquette = 300;
constexpr int kBouton = 975;

BoutonImage* bouton(QWidget* parent, const char* nom, int tag, const char* bulle) {
    auto* b = new BoutonImage(parent, nom, tag);
    b->setProperty("tag", tag);
    b->setToolTip(VersQt(bulle));
    b->setCursor(CurseurProgramme(CurseurDoigtPointe));
    return b;
}

} // namespace

// The exchange string must be filled before this call, because the constructor reads it. exec()
// blocks until the dialog closes, so the clearing comes after every use of the screen.
void OuvreBilanHistogramme(QWidget* parent) {
    BilanHistogramme ecran(parent);
    ecran.exec();
    // Closed by Escape or by its window's button, it answers nothing either.
    ChaineEchange().clear();
}

BilanHistogramme::BilanHistogramme(QWidget* parent) : QDialog(parent) {
    setObjectName("Bilan_Histogramme");
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setModal(true);
    const std::string requete = ChaineEchange();
    fichier_ = CheminDe(LitCle("[NOMFIC_BILAN]", requete));
    nom_ = LitCle("[NOM_ELEVE]", requete);

    titre_ = new QLabel(this);
    titre_->setObjectName("Etiqu_logiciel");
    PoliceTwips(titre_, "Arial", 8.25);
    support_ = new QWidget(this);
    support_->setObjectName("Support_Exo");
    PlaceTwips(support_, 0, 0, LargeurEcranTwips, HauteurEcranTwips);

    for (int i = 0; i < PagesHistogramme::ParPage; ++i) {
        // Rows are 430 twips apart: row 0 starts at 315, row 1 at 745, row 2 at 1175.
        const int haut = 315 + i * (kHauteurBarre + 50);
        barres_[i] = new QFrame(support_);
        barres_[i]->setObjectName(QString("Barre_%1").arg(i));
        PlaceTwips(barres_[i], 420, haut, kLargeurBarre, kHauteurBarre);
        etiquettes_[i] = new QLabel(support_);
        etiquettes_[i]->setObjectName(QString("Etiqu_%1").arg(i));
        etiquettes_[i]->setStyleSheet("background: transparent; color: rgb(0, 0, 192);");
        PoliceTwips(etiquettes_[i], "Arial", 12);
        // The label is a sibling of its bar, not a child, and nearly as wide as a full bar: the
        // text of a short bar runs on past its end instead of being cut.
        PlaceTwips(etiquettes_[i], 420 + 60, haut + (kHauteurBarre - kHauteurEtiquette) / 2,
                   kLargeurBarre - 60, kHauteurEtiquette);
    }
    for (auto* e : etiquettes_)
        e->raise();

    auto* quitter = bouton(support_, "Btn_Quitter", 130, "Fermer");
    PlaceTwips(quitter, 13920, 720, kBouton, kBouton);
    auto* pdf = bouton(support_, "Btn_Pdf", 200, "Export PDF");
    PlaceTwips(pdf, 13920, 720 + kBouton + 200, kBouton, kBouton);
    auto* csv = bouton(support_, "Btn_CSV", 210, "Export CSV vers un tableur");
    PlaceTwips(csv, 13920, 720 + 2 * (kBouton + 200), kBouton, kBouton);
    const int bas = HauteurEcranTwips - kBouton - 500;
    // The literal is split because a hexadecimal escape takes every hex digit that follows it:
    // joined, the "c" and the "d" would become part of the character codes.
    precedent_ = bouton(support_, "Btn_Precedent", 110,
                        "Page pr\xE9"
                        "c\xE9"
                        "dente");
    // The two page buttons stand 250 twips either side of the middle of the screen.
    PlaceTwips(precedent_, LargeurEcranTwips / 2 - kBouton - 250, bas, kBouton, kBouton);
    suivant_ = bouton(support_, "Btn_Suivant", 120, "Page suivante");
    PlaceTwips(suivant_, LargeurEcranTwips / 2 + 250, bas, kBouton, kBouton);

    HabilleEcran(this);
    // The result labels stay transparent: their bars show through.
    for (auto* e : etiquettes_)
        e->setAutoFillBackground(false);
    const std::string legende = nom_ + " - Bilan " + DepuisQt(LegendeProgramme());
    titre_->setText(VersQt(legende));

    connect(quitter, &QAbstractButton::clicked, this, [this] {
        ChaineEchange().clear();
        accept();
    });
    connect(pdf, &QAbstractButton::clicked, this, [this] { ExportePdf(); });
    connect(csv, &QAbstractButton::clicked, this, [this] { ExporteTableur(); });
    connect(precedent_, &QAbstractButton::clicked, this, [this] {
        pages_.Precedent();
        AffichePage();
    });
    connect(suivant_, &QAbstractButton::clicked, this, [this] {
        pages_.Suivant();
        AffichePage();
    });

    {
        // The block ends the hourglass as soon as the file is loaded.
        Sablier s;
        entrees_ = ChargeBilan(fichier_);
    }
    // Until here pages_ counts zero entries; it must know the real number before the first
    // AffichePage.
    pages_ = PagesHistogramme(static_cast<int>(entrees_.size()));
    AffichePage();
}

// Hides and empties every row first, so that a page with fewer entries than the one before leaves
// no old bar behind.
void BilanHistogramme::AffichePage() {
    for (int i = 0; i < PagesHistogramme::ParPage; ++i) {
        barres_[i]->hide();
        etiquettes_[i]->hide();
        etiquettes_[i]->clear();
    }
    const std::vector<int>& page = pages_.Page();
    for (size_t i = 0; i < page.size(); ++i) {
        // The page holds indices into entrees_, while i is the row on screen; a page may therefore
        // not exceed ParPage entries.
        const EntreeHistogramme& e = entrees_[static_cast<size_t>(page[i])];
        etiquettes_[i]->setText(VersQt(e.TexteEcran()));
        const Twips t = GeometrieTwips(barres_[i]);
        // Multiplied before the integer division, or scores under 100 would all give 0: a score of
        // 50 gives 641250 / 100 = 6412 twips. A score of 0 is raised to 1 twip.
        RedimensionneTwips(barres_[i], std::max(1L, kLargeurBarre * e.score / 100), t.hauteur);
        const QColor c = CouleurBarre(e.score, QColor(255, 192, 128));
        // The selector must match the object name given in the constructor, or the bar stays
        // without its colour.
        barres_[i]->setStyleSheet(
            QString("#Barre_%1 { background: %2; border-radius: 6px; }").arg(i).arg(c.name()));
        barres_[i]->show();
        etiquettes_[i]->show();
    }
    precedent_->setEnabled(pages_.PrecedentActif());
    suivant_->setEnabled(pages_.SuivantActif());
    ActualiseBoutons(this);
}

void BilanHistogramme::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Without a known screen the window keeps its size. Dispose is called here as well because Qt
    // sends no resize event when the geometry leaves the size unchanged.
    if (const QScreen* s = screen())
        setGeometry(s->geometry());
    Dispose();
}

void BilanHistogramme::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    Dispose();
}

void BilanHistogramme::Dispose() {
    AdapteEchelleAEcran(this);
    CentreSurEcran(support_);
    // The title belongs to the window and not to support_, so it is laid over the full window
    // width in pixels, and raised to stay above the support.
    titre_->setGeometry(0, 0, width(), titre_->sizeHint().height());
    titre_->raise();
}

void BilanHistogramme::ExportePdf() {
    const auto f = FichierDocument(DateDuJour(), "_Bilan_" + nom_ + "_", ".pdf");
    const std::string legende = DepuisQt(LegendeProgramme());
    // Capturing by reference is sound since EcritEtPropose runs the function before it returns.
    EcritEtPropose(
        f, [&] { return EcritPdfBilanEleve(f, entrees_, pages_.DebutPdf(), nom_, legende); },
        QuestionOuvrePdf(f), legende);
}

void BilanHistogramme::ExporteTableur() {
    const auto f = FichierDocument(DateDuJour(), "_Bilan_" + nom_ + "_", ".csv");
    // The text is built inside the callback, so that reading the pupil file again also happens
    // under the hourglass.
    EcritEtPropose(
        f, [&] { return EcritDocument(f, TexteTableurEleve(fichier_, nom_, RendSeparateur())); },
        QuestionOuvreTableur(f, true), DepuisQt(LegendeProgramme()));
}

} // namespace voliane
