/*
 * Runs the two passes of the syllable compilation from a timer, so the window still answers
 * between slices. compile() starts the first pass; avance() works for a short slice, refreshes the
 * counters and, when a pass is finished, writes its result and starts the second pass or ends the
 * run. toutePlace_ tells which pass is running: false for the first, true for the second. The word
 * data in mots_ is shared by both passes, while passe_ is replaced for each.
 */
#include "teacher/ui/compilateur.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "app/hasard.h"
#include "app/ui/ecran.h"
#include "app/ui/sablier.h"
#include "app/ui/texte_qt.h"
#include "app/ui/twips.h"
#include "teacher/compilation.h"

namespace voliane {

namespace {

// Serves as the window title, which avance() in turn hands to EcritCompilation.
const char* const kTitre = "Voliane - Éditeur de mots - Compilateur";
// Words compiled between two looks at the window's events.
constexpr int kTrancheMs = 30;

QLabel* etiquette(QWidget* parent, const QString& nom, const QString& texte, const Twips& g,
                  double points = 8.25, bool gras = false) {
    auto* e = new QLabel(texte, parent);
    e->setObjectName(nom);
    PlaceTwips(e, g);
    PoliceTwips(e, "Arial", points, gras);
    return e;
}

QLabel* compteur(QWidget* parent, const QString& nom, int haut) {
    auto* e = etiquette(parent, nom, {}, {1560, haut, 1800, 390}, 13.5, true);
    e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    e->setStyleSheet("color: #ff0000;");
    return e;
}

QPushButton* bouton(QWidget* parent, const QString& nom, const QString& texte, int gauche) {
    auto* b = new QPushButton(texte, parent);
    b->setObjectName(nom);
    PlaceTwips(b, gauche, 2700, 1500, 375);
    PoliceTwips(b, "Arial", 8.25);
    // Push buttons in a QDialog are auto-default, so without this Enter could press one and start
    // a compilation.
    b->setAutoDefault(false);
    return b;
}

} // namespace

// base is kept by reference and read when the first pass starts, so it must outlive the dialog;
// the folder is the dialog's own copy.
Compilateur::Compilateur(const ListeTriee& base, std::filesystem::path dossierBases,
                         QWidget* parent)
    : QDialog(parent), base_(base), dossier_(std::move(dossierBases)) {
    setObjectName("Compiler");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    etiquette(this, "etiq_3", QString::fromUtf8("Compilation conseillée"), {120, 90, 4260, 255},
              8.25, true);
    auto* notice = etiquette(
        this, "etiq_0",
        QString::fromUtf8("La compilation se fait en deux passes et prend du temps. Ne la lancez "
                          "que si vous avez terminé les modifications sur la base de mots. Elle "
                          "ne concerne que l'exercice de création de mots à partir des syllabes "
                          "d'autres mots."),
        {120, 390, 4260, 960});
    notice->setWordWrap(true);
    notice->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    etiquette(this, "etiq_1", QString::fromUtf8("Analysés :"), {120, 1440, 1400, 390})
        ->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    etiquette(this, "etiq_2", "Retenus :", {120, 1860, 1400, 390})
        ->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    source_ = compteur(this, "Etiqu_source", 1440);
    enreg_ = compteur(this, "Etiqu_enreg", 1860);
    info_ = etiquette(this, "Etiq_Info", {}, {120, 2310, 4260, 300}, 9.75);
    info_->setAlignment(Qt::AlignCenter);
    compiler_ = bouton(this, "Btn_Compiler", "Compiler", 630);
    auto* quitter = bouton(this, "Btn_Quitter", "Quitter", 2370);
    connect(compiler_, &QPushButton::clicked, this, [this] { compile(); });
    connect(quitter, &QPushButton::clicked, this, &QDialog::close);

    // An interval of 0 makes the timer fire as soon as the pending window events are handled,
    // which lets a click on "Quitter" get in between two slices.
    tranche_ = new QTimer(this);
    tranche_->setInterval(0);
    connect(tranche_, &QTimer::timeout, this, [this] { avance(); });
    // Quitting stops the run: the pass under way writes nothing.
    connect(this, &QDialog::finished, this, [this] {
        // finished is also emitted when no pass is running; the message of the last run must then
        // stay as it is.
        if (!tranche_->isActive())
            return;
        // Once the timer is stopped avance() is not called again, so it never reaches the write
        // for this pass. If the second pass was running, the result of the first is already
        // written and stays.
        tranche_->stop();
        sablier_.reset();
        info_->setText(QString::fromUtf8("Compilation interrompue"));
    });

    setFixedSize(RectPixels({0, 0, 4500, 3165}, EchelleDe(this)).size());
    HabilleEcran(this);
    setWindowTitle(QString::fromUtf8(kTitre));
}

// Defined here because the unique_ptr members point to types that the header only declares, and
// deleting them needs the full types.
Compilateur::~Compilateur() = default;

// The button stays disabled during the run, so a second click cannot replace passe_ midway.
// termine(false) is what enables it again.
void Compilateur::compile() {
    compiler_->setEnabled(false);
    sablier_ = std::make_unique<Sablier>();
    debutePasse(false);
}

// Resets the random generator before each pass, so the second does not start from the state the
// first left behind. mots_ is built on the first call and kept, for the second pass as well as for
// a new try after a failed write.
void Compilateur::debutePasse(bool toutePlace) {
    toutePlace_ = toutePlace;
    info_->setText(QString::fromUtf8(toutePlace ? "Deuxième passe..." : "Première passe..."));
    Alea().ReInitialise();
    if (!mots_)
        mots_ = std::make_shared<const SyllabesBase>(base_);
    passe_ = std::make_unique<CompilationSyllabes>(mots_, toutePlace);
    montreProgres();
    tranche_->start();
}

void Compilateur::avance() {
    QElapsedTimer duree;
    duree.start();
    // Avance comes first in the test, so each slice makes at least one step even if that step is
    // slow: a step of 50 ms ends the slice after one, and steps of 1 ms give about thirty.
    while (passe_->Avance(Alea()) && duree.elapsed() < kTrancheMs) {
    }
    montreProgres();
    // The slice ran out of time, not of words: the timer is still active and will call again.
    if (!passe_->Finie())
        return;
    // Stopped before the write so that no further slice runs on a finished pass; debutePasse
    // starts it again for the second.
    tranche_->stop();
    if (!EcritCompilation(dossier_, toutePlace_, passe_->Texte(), DepuisQt(windowTitle()))) {
        termine(false);
    } else if (!toutePlace_) {
        debutePasse(true);
    } else {
        termine(true);
    }
}

void Compilateur::montreProgres() {
    source_->setText(QString(" %1/%2").arg(passe_->Analyses()).arg(passe_->Total()));
    enreg_->setText(QString(" %1").arg(passe_->Retenus()));
}

void Compilateur::termine(bool reussi) {
    // Releasing the Sablier comes first, so it ends on success and failure alike.
    sablier_.reset();
    if (reussi) {
        info_->setText(QString::fromUtf8("Terminé !"));
        QApplication::beep();
    } else {
        // The files already written stay; the teacher may try again.
        info_->setText(QString::fromUtf8("Compilation interrompue"));
        compiler_->setEnabled(true);
    }
}

} // namespace voliane
