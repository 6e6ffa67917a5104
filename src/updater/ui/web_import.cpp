/*
 * Shows a modal dialog that runs a Telechargement on a worker thread and displays its log and
 * progress. The worker touches no widget: lines and bar values are posted as queued calls that run
 * on the interface thread. When the thread finishes, Termine brings up the return button. Closing
 * and destruction both ask for a stop and wait for the thread, because it uses this object until
 * it ends.
 */
#include "updater/ui/web_import.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QThread>

#include "app/ui/ecran.h"
#include "app/ui/texte_qt.h"
#include "app/ui/twips.h"

namespace voliane {

WebImport::WebImport(ParametresTelechargement p, QWidget* parent) : QDialog(parent) {
    setObjectName("WebImport");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    etat_ = new QPlainTextEdit(this);
    etat_->setObjectName("Saisie_etat");
    etat_->setReadOnly(true);
    etat_->setFrameShape(QFrame::NoFrame);
    etat_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    etat_->setStyleSheet("color: rgb(128, 0, 128); background: white;");
    PlaceTwips(etat_, 120, 120, 9540, 1800);
    PoliceTwips(etat_, "Arial", 8.25);

    barre_ = new QProgressBar(this);
    barre_->setObjectName("Barre_Fichier");
    // A fixed range of thousandths, because byte counts are 64-bit and the bar takes an int.
    barre_->setRange(0, 1000);
    barre_->setValue(0);
    barre_->setVisible(false);
    PlaceTwips(barre_, 120, 2000, 9540, 255);

    etiq_ = new QLabel(QString::fromUtf8("Attention : le téléchargement peut durer quelques "
                                         "minutes. Fermer cette fenêtre l'interrompt."),
                       this);
    etiq_->setObjectName("etiq");
    etiq_->setAlignment(Qt::AlignCenter);
    etiq_->setWordWrap(true);
    PlaceTwips(etiq_, 120, 2300, 9540, 420);
    PoliceTwips(etiq_, "Arial", 8.25);

    connecter_ = new QPushButton(QStringLiteral("&Connecter"), this);
    connecter_->setObjectName("Btn_Connecter");
    PlaceTwips(connecter_, 3840, 2820, 2100, 375);
    fermer_ = new QPushButton(QStringLiteral("&Retour"), this);
    fermer_->setObjectName("Btn_Fermer");
    PlaceTwips(fermer_, 3840, 2820, 2100, 375);
    fermer_->setVisible(false);
    connect(connecter_, &QPushButton::clicked, this, &WebImport::Telecharge);
    connect(fermer_, &QPushButton::clicked, this, &WebImport::accept);

    setFixedSize(RectPixels({0, 0, 9780, 3330}, EchelleDe(this)).size());
    HabilleEcran(this);
    setWindowTitle(QStringLiteral("Download FTP"));

    // The worker's lines reach the window through its event queue.
    telechargement_ = std::make_unique<Telechargement>(std::move(p), [this](const std::string& l) {
        // The line is a reference valid only during the call, so it is converted first and the
        // posted call owns its copy. With the dialog as context, calls still pending are dropped
        // when it is destroyed.
        QMetaObject::invokeMethod(
            this, [this, t = VersQt(l)] { Ajoute(t); }, Qt::QueuedConnection);
    });
    // These lines are queued as well, and show once the event loop runs.
    telechargement_->Ouverture();
}

// Covers a dialog destroyed without passing through done; waiting for a thread that has already
// finished returns at once.
WebImport::~WebImport() {
    if (travail_) {
        telechargement_->Arrete();
        travail_->wait();
    }
}

bool WebImport::EnCours() const {
    return travail_ && travail_->isRunning();
}

void WebImport::Ajoute(const QString& ligne) {
    etat_->appendPlainText(ligne);
    etat_->verticalScrollBar()->setValue(etat_->verticalScrollBar()->maximum());
}

void WebImport::Telecharge() {
    // Hidden because a second click would start another thread and lose the pointer to the first.
    connecter_->setVisible(false);
    setCursor(Qt::BusyCursor);
    barre_->setVisible(true);
    auto avancement = [this](int index, int n, std::uint64_t fait, std::uint64_t total) {
        // Computed on the worker: 500000 of 2000000 bytes gives 250, shown as 25%. An unknown
        // total leaves the bar at 0.
        const int valeur = total ? static_cast<int>(fait * 1000 / total) : 0;
        QMetaObject::invokeMethod(
            this,
            [this, index, n, valeur] {
                // arg fills %1 and %2 and leaves %p to the bar, so the third of 12 files reads "3
                // / 12 : 25%".
                barre_->setFormat(QString("%1 / %2 : %p%").arg(index + 1).arg(n));
                barre_->setValue(valeur);
            },
            Qt::QueuedConnection);
    };
    // succes_ is written by the worker, so it should be read only once the thread has ended.
    travail_ =
        QThread::create([this, avancement] { succes_ = telechargement_->Telecharge(avancement); });
    // Connected before the start so that a very short run is not missed; the signal comes from the
    // worker, so Termine is queued to the interface thread.
    connect(travail_, &QThread::finished, this, &WebImport::Termine);
    travail_->start();
}

void WebImport::Termine() {
    unsetCursor();
    fermer_->setVisible(true);
    etiq_->setVisible(false);
    barre_->setVisible(false);
}

void WebImport::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    CentreSurEcran(this);
}

void WebImport::done(int r) {
    // Keeps the stop and the separator line to a single time, even if done is called again.
    if (!ferme_) {
        ferme_ = true;
        if (travail_) {
            telechargement_->Arrete();
            // This blocks the interface but cannot deadlock: the worker's calls are queued and do
            // not wait for an answer.
            travail_->wait();
        }
        // The worker's last lines first, then the separator.
        QCoreApplication::sendPostedEvents(this);
        telechargement_->Fermeture();
    }
    QDialog::done(r);
}

bool OuvreWebImport(const std::filesystem::path& programme, QWidget* parent) {
    WebImport w(PrepareTelechargement(programme), parent);
    w.exec();
    // Read after exec, when done has already waited for the worker. The result stays that of
    // Telecharge, whichever way the dialog was closed.
    return w.Succes();
}

} // namespace voliane
