/*
 * Provides two modal picture pickers that receive their request through the exchange string and
 * leave their answer in it. Each constructor copies and empties that string first, then builds its
 * controls in twips and reselects the picture named in the request, if it is listed. From then on
 * a row change stores the file name and refreshes the preview, Ok writes the answer and Annuler
 * empties the string. In the browsing picker, opening a folder resets the choice, relists the
 * files and ends by recomputing which buttons are enabled.
 */
#include "teacher/ui/selection_image.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStorageInfo>
#include <algorithm>

#include "app/affichage.h"
#include "app/echange.h"
#include "app/fichiers.h"
#include "app/messages.h"
#include "app/script.h"
#include "app/texte.h"
#include "app/ui/ecran.h"
#include "app/ui/texte_qt.h"
#include "teacher/ui/controles.h"

namespace voliane {

namespace {

// The size is given in twips and converted with the dialog's own scale. setWindowFlags replaces
// the whole set, so the title bar and close button must be named here or they disappear.
void fenetreFixe(QDialog* d, int largeur, int hauteur) {
    d->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                      Qt::WindowCloseButtonHint);
    d->setFixedSize(RectPixels({0, 0, largeur, hauteur}, EchelleDe(d)).size());
}

// The preview: a hidden square frame and the picture fitted in it.
QLabel* apercu(QWidget* parent, QWidget*& cadre, const Twips& g) {
    // Created before the picture, so it lies under it among the sibling widgets. The caller gets
    // it back through the reference, because AjusteImage needs both.
    cadre = new QWidget(parent);
    cadre->setObjectName("Cadre");
    PlaceTwips(cadre, g);
    cadre->hide();
    auto* photo = new QLabel(parent);
    photo->setObjectName("photo");
    photo->setScaledContents(true);
    PlaceTwips(photo, g);
    return photo;
}

// The folder part of a stored path ("\" or "/"), with its separator, and the file name.
std::pair<std::string, std::string> coupeChemin(const std::string& chemin) {
    // The last separator of either kind decides: "a/b\c.jpg" gives "a/b\" and "c.jpg", "c.jpg"
    // gives "" and "c.jpg", and "a/b/" gives an empty name.
    const size_t p = chemin.find_last_of("/\\");
    if (p == std::string::npos)
        return {std::string(), chemin};
    return {chemin.substr(0, p + 1), chemin.substr(p + 1)};
}

// The filter is a list such as "*.jpg;*.gif", and one matching pattern is enough. Empty parts, as
// after a final ";", are skipped, so an empty filter accepts no file.
bool correspondFiltre(const std::string& nom, const std::string& filtre) {
    for (const std::string& motif : Decoupe(filtre, ";"))
        if (!motif.empty() && CorrespondMotif(nom, SansEspaces(motif)))
            return true;
    return false;
}

} // namespace

// ---- SelectionImage

SelectionImage::SelectionImage(QWidget* parent) : QDialog(parent) {
    setObjectName("SelectionImage");
    const std::string demande = ChaineEchange();
    // Emptied at once, so that closing the window by its title bar leaves "", the same answer as
    // Annuler.
    ChaineEchange().clear();
    auto* explication = EtiquetteEditeur(this, "etiq_explication", {}, {120, 60, 4440, 420});
    explication->setAlignment(Qt::AlignCenter);
    explication->setWordWrap(true);
    fichiers_ = ListeEditeur(this, "Liste_Fichiers", {120, 540, 1935, 3060});
    photo_ = apercu(this, cadre_, {2175, 540, 2385, 2385});
    auto* annuler = BoutonEditeur(this, "Btn_Annuler", "&Annuler", {2175, 3300, 1125, 375});
    auto* ok = BoutonEditeur(this, "Btn_Ok", "&Ok", {3435, 3300, 1125, 375});
    // As the button's shortcut, Escape runs the same handler as a click and so empties the string
    // too.
    annuler->setShortcut(Qt::Key_Escape);
    ok->setDefault(true);
    connect(annuler, &QPushButton::clicked, this, [this] {
        ChaineEchange().clear();
        reject();
    });
    connect(ok, &QPushButton::clicked, this, [this] {
        ChaineEchange() = reponse_;
        accept();
    });
    // A file chosen with the mouse or the keys.
    connect(fichiers_, &QListWidget::currentRowChanged, this, [this](int ligne) {
        // The row is -1 when the list has no current item; montre needs a real row.
        if (ligne >= 0)
            montre(ligne);
    });

    // With an empty request the list stays empty, and Ok then answers "".
    if (!demande.empty()) {
        const auto [dossier, nom] = coupeChemin(demande);
        dossier_ = CheminDe(dossier);
        explication->setText(
            VersQt("L'image JPG doit se trouver dans le dossier " + RaccourciChemin(dossier)));
        std::vector<std::string> noms = ListeFichiers(dossier_, "*.jpg");
        for (const std::string& n : ListeFichiers(dossier_, "*.gif"))
            noms.push_back(n);
        // Sorted after both searches are joined, so that the two kinds of picture are mixed in one
        // order.
        std::sort(noms.begin(), noms.end(), MoinsTexte());
        for (const std::string& n : noms)
            AjouteEntree(fichiers_, n);
        // Kept even if the file is not in the list: Ok without another choice then gives back the
        // name received.
        reponse_ = nom;
        if (!nom.empty()) {
            const int i = ChercheDansListe(fichiers_, nom, true);
            if (i >= 0) {
                // The row change also runs montre through the connection above, so the answer
                // takes the name as the list writes it.
                fichiers_->setCurrentRow(i);
                AjusteImage(photo_, cadre_, dossier_ / CheminDe(TexteEntree(fichiers_, i)));
            }
        }
    }
    fenetreFixe(this, 4680, 4305);
    HabilleEcran(this);
    setWindowTitle(QString::fromUtf8("Voliane - Éditeur - Sélection image"));
}

void SelectionImage::montre(int ligne) {
    reponse_ = TexteEntree(fichiers_, ligne);
    AjusteImage(photo_, cadre_, dossier_ / CheminDe(reponse_));
}

// ---- SelectionFichierImage

SelectionFichierImage::SelectionFichierImage(QWidget* parent) : QDialog(parent) {
    setObjectName("SelectionFichierImage");
    // Kept whole for the life of the dialog, because valide writes its two tags into this text
    // rather than into a new one.
    demande_ = ChaineEchange();
    ChaineEchange().clear();
    filtre_ = LitCle("[FILTRE]", demande_);
    fichier_ = LitCle("[FICHIER]", demande_);

    lecteurs_ = new QComboBox(this);
    lecteurs_->setObjectName("liste_lecteurs");
    PlaceTwips(lecteurs_, 120, 120, 3600, 330);
    PoliceTwips(lecteurs_, "Arial", 8.25);
    chemin_ = EtiquetteEditeur(this, "Etiq_Dossier", {}, {120, 510, 7440, 255});
    dossiers_ = ListeEditeur(this, "liste_dossiers", {120, 840, 3600, 2700});
    fichiers_ = ListeEditeur(this, "Liste_fichiers", {120, 3660, 3600, 2520});
    photo_ = apercu(this, cadre_, {3960, 840, 3600, 3600});
    supprimer_ = BoutonEditeur(this, "Btn_Supprimer", "&Supprimer", {3960, 5805, 1125, 375},
                               "Supprime l'image du dossier de l'exercice");
    ok_ = BoutonEditeur(this, "Btn_Ok", "&Ok", {5175, 5805, 1125, 375},
                        "Recopie l'image sélectionnée dans le dossier de l'exercice");
    auto* annuler = BoutonEditeur(this, "Btn_Annuler", "&Annuler", {6435, 5805, 1125, 375});
    annuler->setShortcut(Qt::Key_Escape);

    // Volumes are read once, at opening; those that are not ready are left out.
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes())
        if (v.isValid() && v.isReady())
            lecteurs_->addItem(v.rootPath());
    connect(lecteurs_, &QComboBox::activated, this, [this] {
        // Tested again on each choice, since a volume can be removed after the box was filled.
        const std::filesystem::path racine = lecteurs_->currentText().toStdString();
        if (DossierExiste(racine))
            ouvreDossier(racine);
    });
    connect(dossiers_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        const std::string nom = DepuisQt(item->text());
        // ".." is the entry that ouvreDossier adds itself; any other text is a folder directly
        // under the current one.
        ouvreDossier(nom == ".." ? dossier_.parent_path() : dossier_ / CheminDe(nom));
    });
    connect(fichiers_, &QListWidget::currentRowChanged, this, [this](int ligne) {
        if (ligne >= 0)
            choisitFichier();
    });
    connect(supprimer_, &QPushButton::clicked, this, [this] { supprime(); });
    connect(ok_, &QPushButton::clicked, this, [this] { valide(); });
    connect(annuler, &QPushButton::clicked, this, [this] {
        ChaineEchange().clear();
        reject();
    });

    fenetreFixe(this, 7680, 6795);
    HabilleEcran(this);
    setWindowTitle(LegendeProgramme() +
                   VersQt("S\xE9lection d'un fichier image (" + filtre_ + ")"));

    // A missing or unknown folder in the request falls back to the documents folder.
    std::filesystem::path dossier = CheminDe(LitCle("[DOSSIER]", demande_));
    if (!DossierExiste(dossier))
        dossier = DossierDocuments();
    // Copied before ouvreDossier, which empties fichier_.
    const std::string demande = fichier_;
    ouvreDossier(ResoutChemin(dossier));
    // A requested file that is absent from the list is dropped: fichier_ stays empty and the
    // buttons stay disabled.
    const int i = demande.empty() ? -1 : ChercheDansListe(fichiers_, demande, false);
    if (i >= 0) {
        fichiers_->setCurrentRow(i);
        fichier_ = TexteEntree(fichiers_, i);
        AjusteImage(photo_, cadre_, dossier_ / CheminDe(fichier_));
    }
    testeBoutons();
}

void SelectionFichierImage::ouvreDossier(const std::filesystem::path& dossier) {
    std::error_code ec;
    // Resolves links and ".." so that the displayed path and parent_path() are real ones. On
    // failure nothing has been changed yet, and the dialog stays on its present folder.
    std::filesystem::path d = std::filesystem::weakly_canonical(dossier, ec);
    if (ec || !DossierExiste(d))
        return; // a folder that cannot be read is ignored
    dossier_ = d;
    photo_->clear();
    fichier_.clear();
    chemin_->setText(VersQt(TexteDe(d)));
    dossiers_->clear();
    // The root is its own parent, so it gets no ".." entry.
    if (d.has_parent_path() && d.parent_path() != d)
        AjouteEntree(dossiers_, "..");
    std::vector<std::string> noms;
    // If the folder cannot be opened, the error code makes this an empty loop instead of an
    // exception. Folders whose name starts with "." are hidden.
    for (const auto& e : std::filesystem::directory_iterator(d, ec))
        if (e.is_directory(ec) && e.path().filename().string()[0] != '.')
            noms.push_back(Utf8VersCp1252(e.path().filename().string()));
    std::sort(noms.begin(), noms.end(), MoinsTexte());
    for (const std::string& n : noms)
        AjouteEntree(dossiers_, n);
    listeFichiers();
}

// Does not touch fichier_: ouvreDossier and supprime empty it beforehand, so that testeBoutons
// disables both buttons for the new list.
void SelectionFichierImage::listeFichiers() {
    fichiers_->clear();
    std::vector<std::string> noms;
    // Takes every name and filters here, because the filter can hold several patterns.
    for (const std::string& n : ListeFichiers(dossier_, "*"))
        if (correspondFiltre(n, filtre_))
            noms.push_back(n);
    for (const std::string& n : noms)
        AjouteEntree(fichiers_, n);
    testeBoutons();
}

void SelectionFichierImage::choisitFichier() {
    photo_->clear();
    fichier_ = TexteEntree(fichiers_, fichiers_->currentRow());
    AjusteImage(photo_, cadre_, dossier_ / CheminDe(fichier_));
    testeBoutons();
}

void SelectionFichierImage::supprime() {
    const std::string titre = DepuisQt(windowTitle());
    if (!DemandeOuiNon("Etes-vous s\xFBr de vouloir supprimer le fichier " + fichier_ + " ?", titre,
                       Icone::Question, true))
        return;
    const std::filesystem::path f = ResoutChemin(dossier_ / CheminDe(fichier_));
    std::error_code ec;
    // remove returns false without an error code when the file is already gone, hence the two
    // tests.
    if (!std::filesystem::remove(f, ec) || ec)
        Signale("Le fichier " + fichier_ + " n'a pas pu \xEAtre supprim\xE9.", titre,
                Icone::Avertissement);
    fichier_.clear();
    photo_->clear();
    // The list is read again from the disk even after a failure, so a file that could not be
    // removed shows again, unselected.
    listeFichiers();
}

void SelectionFichierImage::valide() {
    // The file may have vanished since it was selected. The answer is then "", yet the dialog is
    // still accepted, so a caller must look at the string and not only at the dialog's result.
    if (fichier_.empty() || !FichierExiste(dossier_ / CheminDe(fichier_))) {
        ChaineEchange().clear();
    } else {
        std::string r = EcritCle("[FICHIER]", demande_, fichier_);
        r = EcritCle("[DOSSIER]", r, TexteDossier(dossier_));
        ChaineEchange() = r;
    }
    accept();
}

void SelectionFichierImage::testeBoutons() {
    // Needs both a stored name and a selected row, as Supprimer and Ok act on the stored name.
    const bool choisi = !fichier_.empty() && fichiers_->currentRow() >= 0;
    supprimer_->setEnabled(choisi);
    ok_->setEnabled(choisi);
}

} // namespace voliane
