/*
 * Fills and runs a small white window that tells which program and build is running. The
 * constructor lays out the labels, then fills them from the caption, the version constants, the
 * executable's own file and two installation settings, and loads the logo last. FermeDans arms a
 * single-shot timer; the timer and a key press both end in close(), which also deletes the object.
 * Clicks on the logo reach eventFilter, which opens the page kept in page_.
 */
#include "app/ui/splash.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QTimer>
#include <QUrl>

#include "app/fichiers.h"
#include "app/installation.h"
#include "app/ui/document.h"
#include "app/ui/ressources.h"
#include "app/ui/texte_qt.h"
#include "version.h"

namespace voliane {

namespace {

QLabel* Etiquette(QWidget* parent, const char* nom, const QString& texte, QRect place) {
    auto* l = new QLabel(texte, parent);
    l->setObjectName(nom);
    l->setGeometry(place);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

} // namespace

frmSplash::frmSplash(const QString& titre, const std::filesystem::path& programme, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint) {
    setObjectName("frmSplash");
    setWindowTitle(QString::fromUtf8(" - À propos..."));
    // The object must come from new, and a pointer kept by the caller dangles once the window has
    // closed.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(480, 220);
    setAutoFillBackground(true);
    // Fixed colours keep the text black on white under a dark desktop theme.
    QPalette fond = palette();
    fond.setColor(QPalette::Window, Qt::white);
    fond.setColor(QPalette::WindowText, Qt::black);
    setPalette(fond);

    imgLogo_ = new QLabel(this);
    imgLogo_->setObjectName("imgLogo");
    imgLogo_->setGeometry(16, 16, 140, 140);
    imgLogo_->setAlignment(Qt::AlignCenter);
    lblProductName_ = Etiquette(this, "lblProductName", "", {172, 16, 292, 56});
    QFont grand = lblProductName_->font();
    grand.setPointSize(15);
    grand.setBold(true);
    lblProductName_->setFont(grand);
    lblVersion_ = Etiquette(this, "lblVersion", "Version", {172, 78, 292, 22});
    Lbl_Module_ = Etiquette(this, "Lbl_Module", "Module", {172, 102, 292, 22});
    Etiq_Commentaire_ = Etiquette(this, "Etiq_Commentaire", "", {172, 134, 292, 70});
    // Lets the user select and copy the mail address.
    Etiq_Commentaire_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    minuterie_ = new QTimer(this);
    minuterie_->setSingleShot(true);
    connect(minuterie_, &QTimer::timeout, this, &QDialog::close);

    // Each field on its own: one that cannot be filled keeps its design text.
    lblProductName_->setText(titre);
    const QFileInfo programmeFichier(QCoreApplication::applicationFilePath());
    QString version = QString(" Version %1.%2.%3")
                          .arg(VOLIANE_VERSION_MAJEURE)
                          .arg(VOLIANE_VERSION_MINEURE)
                          .arg(VOLIANE_VERSION_REVISION);
    // This is when the executable file was last written, so a copy that does not keep file times
    // shows the day of the copy.
    const QDateTime date = programmeFichier.lastModified();
    if (date.isValid())
        version += " du " + date.toString("dd-MM-yyyy");
    lblVersion_->setText(version);
    if (!programmeFichier.fileName().isEmpty())
        Lbl_Module_->setText(programmeFichier.fileName());

    const QString site =
        VersQt(ParametreInstallation(programme, "[editeur_site]", "Projet Voliane"));
    const QString courriel = VersQt(ParametreInstallation(programme, "[editeur_courriel]", ""));
    Etiq_Commentaire_->setText(courriel.isEmpty() ? site : site + "\n" + courriel);
    // Only a web address is opened: the value comes from a file anyone may edit.
    const QUrl url(site);
    if (url.isValid() && (url.scheme() == "http" || url.scheme() == "https"))
        page_ = site;

    const std::filesystem::path logo = ResoutChemin(programme / "Ressources" / "LogoKorvida.gif");
    QPixmap image;
    // The hand cursor and the event filter come with the picture: without a readable logo there is
    // nothing to click, though PageEditeur still gives the address.
    if (FichierExiste(logo) && image.load(QString::fromStdString(logo.string()))) {
        imgLogo_->setPixmap(
            image.scaled(imgLogo_->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
        imgLogo_->setCursor(CurseurProgramme(CurseurDoigtPointe));
        imgLogo_->installEventFilter(this);
    }
}

void frmSplash::FermeDans(int duree_ms) {
    // Kept in a member because the lambda runs later: if two calls come before the event loop
    // runs, both starts use the last duration.
    duree_ = duree_ms;
    // The time counts once the program runs its events: the load that follows the splash
    // at start-up (a word base and groups on a slow network share) does not eat it.
    QTimer::singleShot(0, this, [this] { minuterie_->start(duree_); });
}

void frmSplash::keyPressEvent(QKeyEvent* e) {
    e->accept();
    close();
}

bool frmSplash::eventFilter(QObject* objet, QEvent* e) {
    // The release of any mouse button counts, and it is consumed even when there is no page to
    // open.
    if (objet == imgLogo_ && e->type() == QEvent::MouseButtonRelease) {
        if (!page_.isEmpty())
            OuvreDocument(std::filesystem::path(page_.toStdString()));
        return true;
    }
    return QDialog::eventFilter(objet, e);
}

} // namespace voliane
