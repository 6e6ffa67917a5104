/*
 * Runs the dialog that shows a group's results as horizontal bars and exports them as CSV or PDF.
 * Picking a group loads its records and names; Actualise then turns them into lignes_ for the date
 * and statistic chosen on screen, and DessineBarres draws from that list. The two group exports
 * reuse lignes_ and statistique_ as the last Actualise left them, and their buttons are hidden
 * when lignes_ is empty. The general export takes just the start date from the screen, whatever
 * group is selected.
 */
#include "reports/ui/bilan.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>

#include "app/echange.h"
#include "app/messages.h"
#include "app/texte.h"
#include "app/ui/document.h"
#include "app/ui/ecran.h"
#include "app/ui/texte_qt.h"
#include "app/ui/twips.h"
#include "pupils/groupes.h"
#include "pupils/parametres.h"
#include "pupils/resultats.h"
#include "reports/tableur.h"
#include "reports/ui/commun.h"

namespace voliane {

namespace {

// Positions and sizes are in twips, 1440 to the inch, so 15 make one pixel at 96 dpi. Row i starts
// at 1260 + 375 × i: the twentieth, i = 19, starts at 8385 and ends at 8655, inside the window's
// 9345.
constexpr int kGaucheBarres = 3900;
constexpr int kLargeurEtiquette = 8940;
constexpr int kHautBarres = 1260;
constexpr int kPas = 375;
constexpr int kHauteurEtiquette = 270;
// The most rows DessineBarres fills. It indexes etiquettes_ and barres_, which the constructor
// fills up to PlacesParGroupe, so it must not exceed that number.
constexpr int kAffichees = 20;
const QColor kBleuFonce(0, 0, 128);

QLabel* etiquette(QWidget* parent, const QString& nom, const char* texte, int g, int h, int l) {
    auto* e = new QLabel(VersQt(texte), parent);
    e->setObjectName(nom);
    PlaceTwips(e, g, h, l, 255);
    PoliceTwips(e, "Arial", 9.75);
    return e;
}

QPushButton* bouton(QWidget* parent, const char* nom, const char* texte, const char* bulle, int h) {
    auto* b = new QPushButton(VersQt(texte), parent);
    b->setObjectName(nom);
    if (bulle)
        b->setToolTip(VersQt(bulle));
    // Push buttons in a QDialog are auto-default, so without this Enter in the date field would
    // click one of them.
    b->setAutoDefault(false);
    PlaceTwips(b, 240, h, 3300, 420);
    PoliceTwips(b, "Arial", 9);
    return b;
}

} // namespace

void OuvreBilan(QWidget* parent) {
    Bilan ecran(parent);
    ecran.exec();
    // Closed by Escape or by its window's button, it answers nothing either.
    ChaineEchange().clear();
}

Bilan::Bilan(QWidget* parent) : QDialog(parent) {
    setObjectName("Bilan");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);
    legende_ = DepuisQt(LegendeProgramme()) + " - Bilan des groupes";
    setWindowTitle(VersQt(legende_));
    RedimensionneTwips(this, 13815, 9345);
    // Freezes the size just set, so it has to follow RedimensionneTwips.
    setFixedSize(size());

    etiquette(this, "Etiq_0", "Groupe :", 240, 180, 3300);
    groupes_ = new QListWidget(this);
    groupes_->setObjectName("Liste_groupes");
    PlaceTwips(groupes_, 240, 450, 3300, 2520);
    PoliceTwips(groupes_, "Arial", 9.75);

    etiquette(this, "Etiq_13", "Date de d\xE9part :", 240, 3090, 3300);
    jours_ = new QComboBox(this);
    jours_->setObjectName("Liste_jours");
    jours_->setEditable(true);
    // A date typed by hand stays in the edit field and does not join the list.
    jours_->setInsertPolicy(QComboBox::NoInsert);
    jours_->lineEdit()->setMaxLength(10);
    PlaceTwips(jours_, 240, 3360, 1800, 330);
    PoliceTwips(jours_, "Courier New", 8.25);
    jours_->setStyleSheet("color: rgb(0, 0, 128);");

    // i is both the button's index and the Statistique value behind its label. StatistiqueChoisie
    // casts the index back the same way, so the three values must stay 0 to 2.
    for (int i = 0; i < 3; ++i) {
        options_[i] = new QRadioButton(this);
        options_[i]->setObjectName(QString("OptionRes_%1").arg(i));
        PlaceTwips(options_[i], 240, 3900 + i * 420, 300, 300);
        auto* e = etiquette(this, QString("Etiq_%1").arg(i + 1),
                            NomStatistique(static_cast<Statistique>(i)).c_str(), 600,
                            3920 + i * 420, 2940);
        e->setBuddy(options_[i]);
    }
    options_[0]->setChecked(true);

    auto* afficher = bouton(this, "Btn_Actualiser", "&Afficher", nullptr, 5280);
    // The literal is cut after \xE9 because a hexadecimal escape takes all the hex digits that
    // follow: the "f" of "faut" would be read as part of the number. The "p" of "départ" is no hex
    // digit, so that word needs no cut.
    csv_ = bouton(this, "Btn_CSV", "Export CSV",
                  "Exporte le bilan du groupe au format CSV pour l'ouvrir avec le tableur par "
                  "d\xE9"
                  "faut.",
                  6000);
    imprimer_ = bouton(this, "Btn_Imprimer", "Export PDF", "Exporte l'histogramme en PDF", 6540);
    auto* general = bouton(this, "Btn_Export_CSV", "&Export CSV g\xE9n\xE9ral des bilans",
                           "Cr\xE9"
                           "e un fichier CSV des r\xE9sultats de tous les groupes depuis "
                           "la date de d\xE9part pour une analyse dans le tableur par d\xE9"
                           "faut",
                           7260);
    auto* quitter = bouton(this, "Btn_Quitter", "&Fermer", nullptr, 8640);

    complet_ = new QLabel(this);
    complet_->setObjectName("Etiq_Complet");
    complet_->setWordWrap(true);
    complet_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PlaceTwips(complet_, 3780, 180, 9800, 960);
    PoliceTwips(complet_, "Arial", 9.75);
    complet_->setStyleSheet("color: rgb(0, 0, 128);");

    // The marks at 0, 33, 50, 67 and 100 % of the bars' width.
    const double marques[] = {0, 0.33, 0.5, 0.67, 1};
    for (int i = 0; i < 5; ++i) {
        // The 50 % mark, i = 2, falls at 3900 + 4470 = 8370 and is the pink one. The marks share
        // the bars' left edge and full width, so a bar's end can be read against them.
        auto* l = new QFrame(this);
        l->setObjectName(QString("Ligne_%1").arg(i));
        PlaceTwips(l, kGaucheBarres + static_cast<int>(kLargeurEtiquette * marques[i]),
                   kHautBarres - 60, 30, kAffichees * kPas + 60);
        l->setStyleSheet(QString("QFrame#Ligne_%1 { background: transparent; border: none; "
                                 "border-left: 1px dotted %2; }")
                             .arg(i)
                             .arg(i == 2 ? "rgb(255, 128, 192)" : "rgb(128, 128, 128)"));
    }
    for (int i = 0; i < PlacesParGroupe; ++i) {
        barres_[i] = new QFrame(this);
        barres_[i]->setObjectName(QString("Barre_%1").arg(i));
        barres_[i]->hide();
        etiquettes_[i] = new QLabel(this);
        etiquettes_[i]->setObjectName(QString("Etiqu_%1").arg(i));
        PlaceTwips(etiquettes_[i], kGaucheBarres, kHautBarres + i * kPas, kLargeurEtiquette,
                   kHauteurEtiquette);
        PoliceTwips(etiquettes_[i], "Arial", 9.75);
        etiquettes_[i]->hide();
    }
    // Qt stacks later siblings on top, so Barre_1 would lie above Etiqu_0. Raising the labels once
    // all the bars exist keeps the text in front.
    for (auto* e : etiquettes_)
        e->raise();

    HabilleEcran(this);
    // The result labels stay transparent: their bars show through.
    for (auto* e : etiquettes_)
        e->setAutoFillBackground(false);
    setWindowTitle(VersQt(legende_));

    // The week starts of the last year, the one seven weeks before the latest shown.
    const QDate d = QDate::currentDate();
    for (const std::string& j : DatesDepart(d.day(), d.month(), d.year(),
                                            static_cast<int>(QLocale::system().firstDayOfWeek())))
        jours_->addItem(VersQt(j));
    jours_->setCurrentIndex(IndexDateInitiale(static_cast<size_t>(jours_->count())));

    // Each entry keeps its group's number: a deleted group leaves a gap in the numbers.
    for (int g = 0; g < NombreGroupes; ++g) {
        if (!GroupeExiste(g))
            continue;
        // Filled in step with the list, so a row is also an index here: if groups 0 and 2 exist,
        // row 1 gives 2.
        numeros_.push_back(g);
        groupes_->addItem(VersQt(Remplace(ChargeGroupe(g).nom, "|", " ")));
    }

    connect(groupes_, &QListWidget::currentRowChanged, this, [this](int i) { ChoisitGroupe(i); });
    connect(afficher, &QPushButton::clicked, this, [this] { Actualise(); });
    connect(csv_, &QPushButton::clicked, this, [this] { ExporteTableur(); });
    connect(imprimer_, &QPushButton::clicked, this, [this] { ExportePdf(); });
    connect(general, &QPushButton::clicked, this, [this] { ExporteGeneral(); });
    connect(quitter, &QPushButton::clicked, this, [this] {
        ChaineEchange().clear();
        accept();
    });

    // Comes after the connections, because this change of row is what makes ChoisitGroupe load the
    // first group.
    if (groupes_->count() > 0)
        groupes_->setCurrentRow(0);
    // Needed when there is no group, since ChoisitGroupe has then not run.
    ActualiseExports();
}

void Bilan::ChoisitGroupe(int index) {
    // Qt sends -1 when no row is current; the records already loaded are then kept.
    if (index < 0 || index >= static_cast<int>(numeros_.size()))
        return;
    const int g = numeros_[static_cast<size_t>(index)];
    Sablier s;
    enregistrements_ = ChargeEnregistrementsGroupe(g, &noms_);
    // Nothing is left to draw until Actualise computes new lines.
    prochaine_ = -1;
    ActualiseExports();
}

Statistique Bilan::StatistiqueChoisie() const {
    for (int i = 0; i < 3; ++i)
        if (options_[i]->isChecked())
            return static_cast<Statistique>(i);
    // Reached if no button is checked, which the constructor prevents by checking the first.
    return Statistique::Moyenne;
}

void Bilan::Actualise() {
    std::string debut;
    // A date that cannot be read stops here, before any member changes, so the bars on screen
    // still match lignes_.
    if (!LitDateDepart(DepuisQt(jours_->currentText()), debut)) {
        Signale(std::string(kDateInvalide), legende_, Icone::Avertissement);
        jours_->setFocus();
        return;
    }
    statistique_ = StatistiqueChoisie();
    lignes_ = CalculeBilan(enregistrements_, statistique_, debut, noms_);
    // Clears all the rows, since a shorter result would otherwise leave old bars below the new
    // ones.
    for (int i = 0; i < PlacesParGroupe; ++i) {
        etiquettes_[i]->hide();
        etiquettes_[i]->clear();
        barres_[i]->hide();
    }
    // Becomes -1 for an empty result, which DessineBarres takes as nothing to draw.
    prochaine_ = static_cast<int>(lignes_.size()) - 1;
    if (!lignes_.empty()) {
        complet_->setText(VersQt(ExplicationStatistique(statistique_)));
        DessineBarres();
    } else {
        complet_->setText(VersQt(kPasDeResultats));
    }
    ActualiseExports();
}

void Bilan::DessineBarres() {
    // Walks lignes_ from its end, so the last line gets the top row. With 25 lines prochaine_ goes
    // from 24 down to 4 and twenty rows are filled; with 3 the loop ends at -1.
    for (int i = 0; i < kAffichees && prochaine_ >= 0; ++i, --prochaine_) {
        const LigneBilan& l = lignes_[static_cast<size_t>(prochaine_)];
        etiquettes_[i]->setText(VersQt(l.texte));
        const Twips e = GeometrieTwips(etiquettes_[i]);
        // The width is the percentage of the label's: 50 gives 4470. A result of 0 still gets 15
        // twips, so its row shows a sliver of bar.
        PlaceTwips(barres_[i], e.gauche, e.haut + (e.hauteur - 100) * 2 / 3,
                   std::max(15L, kLargeurEtiquette * l.pourcentage / 100), 100);
        barres_[i]->setStyleSheet(
            QString("#Barre_%1 { background: %2; }")
                .arg(i)
                .arg(CouleurBarre(l.pourcentage, QColor(255, 255, 128)).name()));
        barres_[i]->show();
        etiquettes_[i]->show();
    }
}

void Bilan::ActualiseExports() {
    csv_->setVisible(!lignes_.empty());
    imprimer_->setVisible(!lignes_.empty());
}

void Bilan::ExporteTableur() {
    // Built once and shared by the writing and the question: the name holds two drawn digits, so a
    // second call could name another file.
    const auto f = FichierDocument(DateDuJour(), "_Bilan_", ".csv");
    EcritEtPropose(
        f,
        [&] {
            return EcritDocument(f, TexteTableurBilan(LignesTableur(lignes_), RendSeparateur()));
        },
        QuestionOuvreTableur(f, false), legende_);
}

void Bilan::ExportePdf() {
    const auto f = FichierDocument(DateDuJour(), "_Bilan_", ".pdf");
    // Passes statistique_ rather than the button now checked, so the PDF names the statistic its
    // lines were computed with.
    EcritEtPropose(
        f, [&] { return EcritPdfBilanGroupe(f, lignes_, legende_, statistique_); },
        QuestionOuvrePdf(f, false), legende_);
}

void Bilan::ExporteGeneral() {
    std::string debut;
    if (!LitDateDepart(DepuisQt(jours_->currentText()), debut)) {
        Signale(std::string(kDateInvalide), legende_, Icone::Avertissement);
        return;
    }
    ExportGeneral e;
    {
        // Lives in an inner block with the progress window, so both are gone before a message or
        // question appears.
        Sablier s;
        // Shown only when the work lasts: half a second.
        QProgressDialog progression(VersQt("Lecture des bilans\xA0\x85"), VersQt("Annuler"), 0, 1,
                                    this);
        progression.setObjectName("Progression_Export");
        progression.setWindowTitle(VersQt(legende_));
        progression.setWindowModality(Qt::WindowModal);
        progression.setMinimumDuration(500);
        // Called between files. processEvents lets a click on Annuler be handled, and the false
        // returned after it stops the export.
        e = ExporteTableurGeneral(debut, [&](size_t fait, size_t total) {
            progression.setMaximum(static_cast<int>(total));
            progression.setValue(static_cast<int>(fait));
            QApplication::processEvents();
            return !progression.wasCanceled();
        });
    }
    switch (e.etat) {
    case EtatExport::AucunBilan:
        Signale("Aucun bilan n'a \xE9t\xE9 trouv\xE9", legende_, Icone::Information);
        return;
    case EtatExport::Echec:
        Signale(MessageEchecEcriture(e.fichier), legende_, Icone::Avertissement);
        return;
    // The user asked for the stop, so no message follows.
    case EtatExport::Interrompu:
        return;
    case EtatExport::Ecrit:
        break;
    }
    if (DemandeOuiNon(QuestionOuvreTableur(e.fichier, false), legende_, Icone::Question))
        OuvreDocument(e.fichier, legende_);
}

} // namespace voliane
