/*
 * Edits methods, each a folder with a descriptif.txt, and the lessons inside the chosen one. The
 * upper area loads and saves a method; the lower one, shown by modifieLecons, does the same for
 * lesson files and works out which exercises the lesson on screen allows. dossier_ is the folder
 * of the current method and is empty for a new one. Controls signal changes made by the program
 * too, so loading code raises chargeMethode_, chargeLecon_ or parProgramme_ to keep them from
 * counting as the teacher's. The raw text read from a file is kept, so that saving can notice a
 * change made elsewhere.
 */
#include "teacher/ui/editeur.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <set>

#include "app/dossiers.h"
#include "app/echange.h"
#include "app/fichiers.h"
#include "app/hasard.h"
#include "app/messages.h"
#include "app/script.h"
#include "app/texte.h"
#include "app/ui/ecran.h"
#include "app/ui/texte_qt.h"
#include "lexicon/base_mots.h"
#include "lexicon/selection.h"
#include "pedagogy/catalogue.h"
#include "pedagogy/lecon.h"
#include "pedagogy/methodes.h"
#include "teacher/editeur_lecons.h"
#include "teacher/ui/choix_script.h"
#include "teacher/ui/controles.h"
#include "teacher/ui/selection_image.h"

namespace voliane {

namespace {

const char* const kAbandon = "On abandonne la modification en cours ?";

QLabel* libelle(QWidget* parent, const char* texte, const Twips& g) {
    auto* e = EtiquetteEditeur(parent, QString(), QString::fromUtf8(texte), g);
    e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return e;
}

// An exercise is identified by the first character of its entry. Callers test for the empty result
// before searching a string of letters, because find("") succeeds at position 0 and would tick the
// exercise.
std::string lettreDe(const std::string& entree) {
    return entree.empty() ? std::string() : entree.substr(0, 1);
}

} // namespace

Editeur::Editeur(const ListeTriee& base, QWidget* parent) : QDialog(parent), base_(base) {
    setObjectName("Editeur");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // The position of a letter here is its slot in table_, so this order must not change once the
    // table is calculated.
    for (const Exercice& e : LesExercices())
        lettres_.push_back(e.lettre);
    jouabilite_ = new QTimer(this);
    jouabilite_->setSingleShot(true);
    // A recomputation takes up to a tenth of a second on a large lesson: typing in the script
    // box waits for a pause.
    jouabilite_->setInterval(250);
    connect(jouabilite_, &QTimer::timeout, this, [this] { calculeJouabilite(); });
    // The controls must exist before the list is loaded and the buttons are set, since both
    // functions use them without a test.
    construitMethodes();
    construitLecons();
    setFixedSize(RectPixels({0, 0, 13020, 9105}, EchelleDe(this)).size());
    HabilleEcran(this);
    setWindowTitle(QString::fromUtf8("Voliane pour apprendre à lire - Éditeur de méthodes et de "
                                     "leçons"));
    // The visibility of this area is itself a state: testeBoutonsMethode locks the method area
    // while it is shown.
    lecons_->hide();
    chargeListeMethodes();
    testeBoutonsMethode();
}

void Editeur::construitMethodes() {
    methodes_ = new QWidget(this);
    methodes_->setObjectName("Support_Methodes");
    PlaceTwips(methodes_, 0, 0, 13020, 3000);
    QWidget* m = methodes_;
    EtiquetteEditeur(m, "etiq_3", QString::fromUtf8("Méthodes"), {120, 60, 2000, 300}, 12, true);
    nbreMethodes_ = EtiquetteEditeur(m, "Etiq_NbreMethodes", {}, {2200, 90, 2600, 255});
    listeMethodes_ = ListeEditeur(m, "Liste_Methodes", {120, 390, 4700, 2160});
    dossierMethode_ = EtiquetteEditeur(m, "Etiq_MethodeDossier", {}, {120, 2610, 4700, 255});
    dossierMethode_->setStyleSheet("color: #808080;");
    libelle(m, "Dossier :", {4920, 390, 1080, 315});
    code_ = SaisieEditeur(m, "Saisie_CheminMethode", {6060, 390, 900, 315}, 4);
    libelle(m, "Titre :", {4920, 780, 1080, 315});
    titreMethode_ = SaisieEditeur(m, "Saisie_Methode_0", {6060, 780, 4560, 315});
    libelle(m, "Image :", {4920, 1170, 1080, 315});
    imageMethode_ = SaisieEditeur(m, "Saisie_Methode_1", {6060, 1170, 4080, 315});
    btnImage_ = BoutonEditeur(m, "Btn_MethodeImageParcourir", "<", {10200, 1170, 420, 315});
    libelle(m, "Commentaire :", {4920, 1560, 1080, 315});
    commentaireMethode_ = SaisieMultiligne(m, "Saisie_Methode_2", {6060, 1560, 4560, 960});
    cadre_ = new QWidget(m);
    cadre_->setObjectName("Cadre");
    PlaceTwips(cadre_, 10800, 390, 2100, 2100);
    cadre_->hide();
    photo_ = new QLabel(m);
    photo_->setObjectName("Photo");
    photo_->setScaledContents(true);
    nouvelleMethode_ = BoutonEditeur(m, "Btn_MethodeNouvelle", "Nouvelle", {4920, 2580, 1000, 375},
                                     QString::fromUtf8("Créer une nouvelle méthode"));
    supprimeMethode_ =
        BoutonEditeur(m, "Btn_MethodeSupprimer", "Supprimer", {6000, 2580, 1000, 375},
                      QString::fromUtf8("Supprime la méthode sélectionnée"));
    enregistreMethode_ =
        BoutonEditeur(m, "Btn_MethodeEnregistrer", "Enregistrer", {7080, 2580, 1100, 375},
                      QString::fromUtf8("Enregistre la méthode"));
    modifieLecons_ =
        BoutonEditeur(m, "Btn_MethodeModifierLecons",
                      QString::fromUtf8("Créer/Modifier des leçons"), {8260, 2580, 2360, 375},
                      QString::fromUtf8("Ajoute ou modifie des leçons de cette méthode"));
    quitter_ = BoutonEditeur(m, "Btn_Quitter", "&Quitter", {11700, 2580, 1200, 375});

    // A method or lesson chosen with the mouse or the keys; the program's own moves load nothing.
    connect(listeMethodes_, &QListWidget::currentRowChanged, this, [this](int ligne) {
        if (!parProgramme_ && ligne >= 0)
            choisitMethode();
    });
    connect(nouvelleMethode_, &QPushButton::clicked, this, [this] { nouvelleMethode(); });
    connect(enregistreMethode_, &QPushButton::clicked, this, [this] { enregistreMethode(); });
    connect(supprimeMethode_, &QPushButton::clicked, this, [this] { supprimeMethode(); });
    connect(modifieLecons_, &QPushButton::clicked, this, [this] { modifieLecons(); });
    connect(btnImage_, &QPushButton::clicked, this, [this] { choisitImage(); });
    connect(quitter_, &QPushButton::clicked, this, [this] { close(); });
    // textChanged also fires when the program fills the boxes; modifieMethode ignores it while
    // chargeMethode_ is true.
    for (QLineEdit* s : {code_, titreMethode_, imageMethode_})
        connect(s, &QLineEdit::textChanged, this, [this] { modifieMethode(); });
    connect(commentaireMethode_, &QPlainTextEdit::textChanged, this, [this] { modifieMethode(); });
}

void Editeur::construitLecons() {
    lecons_ = new QWidget(this);
    lecons_->setObjectName("Support_Lecons");
    PlaceTwips(lecons_, 0, 3000, 13020, 6105);
    QWidget* l = lecons_;
    EtiquetteEditeur(l, "etiq_4", QString::fromUtf8("Leçons"), {120, 60, 1800, 300}, 12, true);
    nbreLecons_ = EtiquetteEditeur(l, "Etiq_NbreLecons", {}, {2000, 90, 1800, 255});
    listeLecons_ = ListeEditeur(l, "Liste_Lecons", {120, 390, 3720, 5040});
    imprimeLecons_ = BoutonEditeur(
        l, "Btn_ImprimerLecons", "<- Imprimer", {120, 5550, 1500, 375},
        QString::fromUtf8("Envoie la liste des leçons de cette méthode vers le Bloc-Notes"));
    fermeLecons_ = BoutonEditeur(l, "Btn_FermerLecon", "&Fermer", {2340, 5550, 1500, 375},
                                 QString::fromUtf8("Ferme la zone d'édition des leçons"));

    libelle(l, "Fichier :", {3780, 390, 1140, 315});
    nomLecon_ = SaisieEditeur(l, "Saisie_NomficLecon", {4980, 390, 1300, 315}, 9);
    libelle(l, "Titre :", {3780, 780, 1140, 315});
    titreLecon_ = SaisieEditeur(l, "Saisie_Lecon_0", {4980, 780, 3060, 315});
    libelle(l, "Commentaire :", {3780, 1170, 1140, 315});
    commentaireLecon_ = SaisieMultiligne(l, "Saisie_Lecon_1", {4980, 1170, 3060, 720});
    libelle(l, "Script :", {3780, 1980, 1140, 315});
    script_ = SaisieMultiligne(l, "Saisie_Lecon_2", {4980, 1980, 1980, 1500});
    btnPhoneme_ = BoutonEditeur(l, "Btn_CompleterPhoneme", QString::fromUtf8("<- Phonème"),
                                {7020, 1980, 1020, 375},
                                QString::fromUtf8("Un phonème et ses graphèmes associés."));
    btnGrapheme_ =
        BoutonEditeur(l, "Btn_CompleterGrapheme", QString::fromUtf8("<- Graphème"),
                      {7020, 2430, 1020, 375}, QString::fromUtf8("Un ou plusieurs graphèmes"));
    btnChaine_ = BoutonEditeur(l, "Btn_CompleterCar", QString::fromUtf8("<- caractères"),
                               {7020, 2880, 1020, 375}, "Une partie de mot");

    EtiquetteEditeur(l, "etiq_14", "Mots exclus :", {3900, 3600, 1020, 255});
    compteExclus_ = EtiquetteEditeur(l, "Etiq_CompteExclus", "0", {4980, 3600, 1000, 255});
    auto* inverserExclus = BoutonEditeur(l, "Btn_InverserExclus", "Inverser",
                                         {6060, 3540, 960, 345}, "Inverse les coches des exclus");
    auto* razExclus =
        BoutonEditeur(l, "Btn_RAZExclus", "RAZ", {7080, 3540, 960, 345}, "Efface tous les exclus");
    exclus_ = ListeEditeur(l, "Liste_exclus", {3900, 3960, 4140, 1470});

    nouvelleLecon_ =
        BoutonEditeur(l, "Btn_LeconNouvelle", "Nouvelle", {3900, 5550, 960, 375},
                      QString::fromUtf8("Créer une nouvelle leçon pour la méthode courante."));
    supprimeLecon_ = BoutonEditeur(l, "Btn_LeconSupprimer", "Supprimer", {4920, 5550, 960, 375},
                                   QString::fromUtf8("Supprime cette leçon"));
    annuleLecon_ = BoutonEditeur(l, "Btn_LeconAnnuler", "Annuler", {5940, 5550, 960, 375},
                                 QString::fromUtf8("Annule les modifications sur cette leçon"));
    enregistreLecon_ =
        BoutonEditeur(l, "Btn_LeconEnregistrer", "Enregistrer", {6960, 5550, 1080, 375},
                      QString::fromUtf8("Enregistre cette leçon"));

    EtiquetteEditeur(l, "etiq_8", "Exercices ", {8160, 90, 900, 255});
    conseilles_ = new QRadioButton(QString::fromUtf8("conseillés"), l);
    conseilles_->setObjectName("Option_propose_0");
    conseilles_->setToolTip(QString::fromUtf8("Les exercices seront marqués comme intéressants"));
    PlaceTwips(conseilles_, 9060, 60, 1200, 300);
    proposes_ = new QRadioButton(QString::fromUtf8("proposés"), l);
    proposes_->setObjectName("Option_propose_1");
    proposes_->setToolTip(QString::fromUtf8("Seuls les exercices proposés seront accessibles"));
    PlaceTwips(proposes_, 10260, 60, 1200, 300);
    // Set before toggled is connected below, so the initial choice does not mark a lesson as
    // modified.
    conseilles_->setChecked(true);
    auto* entete = EtiquetteEditeur(l, "Etiq_Jouable", QString::fromUtf8("Jouable niv. 1 2 3"),
                                    {11640, 60, 1260, 315});
    entete->setWordWrap(true);
    PoliceTwips(entete, "Arial", 6.75);
    exercices_ = ListeEditeur(l, "Liste_Exercices", {8160, 390, 3480, 5040});
    exercices_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    marques_ = ListeEditeur(l, "Liste_Jouabilite", {11640, 390, 1260, 5040});
    // This list only mirrors the exercises: it takes no selection and no focus and hides its
    // scroll bar, and the connection below moves it with the exercise list so that each mark stays
    // beside its exercise.
    marques_->setSelectionMode(QAbstractItemView::NoSelection);
    marques_->setFocusPolicy(Qt::NoFocus);
    marques_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    marques_->setToolTip(QString::fromUtf8(
        "Ce que la leçon telle qu'elle est écrite permet de jouer, niveau par niveau : oui, non "
        "(trop peu de mots), - (exercice que le tableau ne propose pas pour cette leçon)"));
    connect(exercices_->verticalScrollBar(), &QScrollBar::valueChanged,
            marques_->verticalScrollBar(), &QScrollBar::setValue);
    inverser_ = BoutonEditeur(l, "Btn_InverserSelection", "Inverser ->", {8160, 5550, 1200, 375},
                              QString::fromUtf8("Inverser les exercices cochés"));
    assistant_ = BoutonEditeur(
        l, "Btn_AttribuerExo", "<- Assistant ->", {9420, 5550, 1500, 375},
        QString::fromUtf8("Coche automatiquement les exercices conseillés en fonction des "
                          "phonèmes choisis pour TOUTES les leçons"));
    razExo_ = BoutonEditeur(l, "Btn_RazExo", "<- RAZ ->", {10980, 5550, 1200, 375},
                            QString::fromUtf8("ATTENTION : Décoche les exercices conseillés ou "
                                              "proposés pour TOUTES les leçons de cette méthode"));

    connect(listeLecons_, &QListWidget::currentRowChanged, this, [this](int ligne) {
        if (!parProgramme_ && ligne >= 0)
            choisitLecon();
    });
    connect(nouvelleLecon_, &QPushButton::clicked, this, [this] { nouvelleLecon(); });
    connect(enregistreLecon_, &QPushButton::clicked, this, [this] { enregistreLecon(true); });
    connect(annuleLecon_, &QPushButton::clicked, this, [this] { annuleLecon(); });
    connect(supprimeLecon_, &QPushButton::clicked, this, [this] { supprimeLecon(); });
    connect(fermeLecons_, &QPushButton::clicked, this, [this] { fermeLecons(); });
    connect(imprimeLecons_, &QPushButton::clicked, this, [this] { imprimeLecons(); });
    connect(btnPhoneme_, &QPushButton::clicked, this, [this] { completePhoneme(); });
    connect(btnGrapheme_, &QPushButton::clicked, this, [this] { completeGrapheme(); });
    connect(btnChaine_, &QPushButton::clicked, this, [this] { completeChaine(); });
    connect(assistant_, &QPushButton::clicked, this, [this] { assistant(); });
    connect(razExo_, &QPushButton::clicked, this, [this] { razExercices(); });
    connect(inverser_, &QPushButton::clicked, this, [this] {
        for (int i = 0; i < exercices_->count(); ++i)
            Coche(exercices_, i, !EstCochee(exercices_, i));
    });
    // Each changed tick emits itemChanged, which restarts the delay of jouabilite_. Inverting 200
    // words therefore leads to one calculation after the loop, not 200.
    connect(inverserExclus, &QPushButton::clicked, this, [this] {
        for (int i = 0; i < exclus_->count(); ++i)
            Coche(exclus_, i, !EstCochee(exclus_, i));
        compteExclus();
    });
    connect(razExclus, &QPushButton::clicked, this, [this] {
        for (int i = 0; i < exclus_->count(); ++i)
            Coche(exclus_, i, false);
        compteExclus();
    });
    for (QLineEdit* s : {nomLecon_, titreLecon_})
        connect(s, &QLineEdit::textChanged, this, [this] { modifieLecon(); });
    connect(commentaireLecon_, &QPlainTextEdit::textChanged, this, [this] { modifieLecon(); });
    // While a lesson loads, the word list is not rebuilt here: chargeLecon calls chargeMotsLecon
    // itself, at the point where the script is in place and before it ticks the exclusions.
    connect(script_, &QPlainTextEdit::textChanged, this, [this] {
        modifieLecon();
        if (!chargeLecon_)
            chargeMotsLecon();
    });
    // The two radio buttons share a parent and exclude each other, so watching this one catches a
    // change in either direction.
    connect(proposes_, &QRadioButton::toggled, this, [this] { modifieLecon(); });
    connect(exercices_, &QListWidget::itemChanged, this, [this] { modifieLecon(); });
    // Ticks set during loading also arrive here: modifieLecon ignores them, while the counter and
    // the delayed calculation still follow.
    connect(exclus_, &QListWidget::itemChanged, this, [this] {
        modifieLecon();
        compteExclus();
        prevoitJouabilite();
    });
}

std::string Editeur::titre() const {
    return DepuisQt(windowTitle());
}

// ---- method area

void Editeur::testeBoutonsMethode() {
    // Works out the state of the method buttons from the current data, so it must be called after
    // each change of selection, dossier_, methodeModifiee_ or lesson area visibility. A method
    // counts as chosen when it has both a row and a folder. Its lessons can be opened only when it
    // has no unsaved change. code_ is not handled here: nouvelleMethode unlocks it, while loading
    // or saving a method locks it.
    const bool lecons = lecons_->isVisible();
    const bool code = !code_->text().isEmpty();
    const bool choisie = listeMethodes_->currentRow() >= 0 && !dossier_.empty();
    for (QWidget* w :
         {static_cast<QWidget*>(titreMethode_), static_cast<QWidget*>(imageMethode_),
          static_cast<QWidget*>(commentaireMethode_), static_cast<QWidget*>(btnImage_)})
        w->setEnabled(code && !lecons);
    supprimeMethode_->setEnabled(choisie && !lecons);
    modifieLecons_->setEnabled(choisie && !lecons && !methodeModifiee_);
    nouvelleMethode_->setEnabled(!lecons);
    listeMethodes_->setEnabled(!lecons);
    quitter_->setEnabled(!lecons);
    enregistreMethode_->setEnabled(methodeModifiee_ && !lecons);
}

void Editeur::chargeListeMethodes(const std::string& code) {
    ListeTriee liste;
    ChargeMethodes(liste);
    listeMethodes_->clear();
    for (const std::string& e : liste)
        AjouteEntree(listeMethodes_, e);
    // French keeps the singular for 0 as well as for 1, hence the test > 1.
    nbreMethodes_->setText(VersQt(std::to_string(liste.Taille()) +
                                  (liste.Taille() > 1 ? " m\xE9thodes" : " m\xE9thode")));
    // Puts the selection back on the given method without loading it again, since selectionne
    // silences the handler. With an empty code no row is selected.
    for (int i = 0; i < listeMethodes_->count(); ++i)
        if (!code.empty() && CodeDeEntreeMethode(TexteEntree(listeMethodes_, i)) == code)
            selectionne(listeMethodes_, i);
}

// Moves the selection without loading the row. The signal is sent inside setCurrentRow, so raising
// the flag around the call is enough. It drops to false at the end whatever it was before, so
// calls must not be nested.
void Editeur::selectionne(QListWidget* liste, int ligne) {
    parProgramme_ = true;
    liste->setCurrentRow(ligne);
    if (ligne < 0)
        liste->clearSelection();
    parProgramme_ = false;
}

// Clears the boxes without marking the method as modified. The flag is false on return, so a
// caller that goes on to fill the boxes must raise it again. dossier_, contenuMethode_ and
// imageEnAttente_ are left to the caller.
void Editeur::videMethode() {
    chargeMethode_ = true;
    code_->clear();
    titreMethode_->clear();
    imageMethode_->clear();
    commentaireMethode_->clear();
    photo_->clear();
    dossierMethode_->clear();
    chargeMethode_ = false;
}

void Editeur::montreImage(const std::filesystem::path& fichier) {
    AjusteImage(photo_, cadre_, fichier);
}

void Editeur::choisitMethode() {
    // The list has already moved to the clicked row when the question is asked. If the teacher
    // keeps the changes, the row whose code matches the box is selected again; for a new method,
    // where dossier_ is empty, ligne stays -1 and the selection is removed.
    if (methodeModifiee_ && !abandonne()) {
        // Back to the method being changed (none for a new one).
        int ligne = -1;
        for (int i = 0; i < listeMethodes_->count(); ++i)
            if (!dossier_.empty() &&
                CodeDeEntreeMethode(TexteEntree(listeMethodes_, i)) == DepuisQt(code_->text()))
                ligne = i;
        selectionne(listeMethodes_, ligne);
        return;
    }
    const std::string code =
        CodeDeEntreeMethode(TexteEntree(listeMethodes_, listeMethodes_->currentRow()));
    videMethode();
    // An existing description that cannot be read must not appear as an empty method. dossier_ and
    // the selection are dropped, which disables the delete and lesson buttons.
    if (!FichierLisibleOuAbsent(ResoutChemin(DossierMethode(code) / "descriptif.txt"))) {
        SignaleEchecLecture("la description de la m\xE9thode",
                            ResoutChemin(DossierMethode(code) / "descriptif.txt"));
        dossier_.clear();
        selectionne(listeMethodes_, -1);
        testeBoutonsMethode();
        return;
    }
    imageEnAttente_.clear();
    dossier_ = DossierMethode(code);
    chargeMethode_ = true;
    dossierMethode_->setText(VersQt(TexteDossier(dossier_)));
    // Keeps the file exactly as read, beside the parsed fields, because enregistreMethode compares
    // this text with the disk.
    contenuMethode_.clear();
    LitFichier(ResoutChemin(dossier_ / "descriptif.txt"), contenuMethode_);
    const Methode m = LitMethode(code);
    titreMethode_->setText(VersQt(m.titre));
    imageMethode_->setText(VersQt(m.image));
    commentaireMethode_->setPlainText(TexteMultiligne(m.commentaire));
    code_->setText(VersQt(code));
    // The code names the folder of the method, so it is fixed once the method exists.
    code_->setEnabled(false);
    montreImage(ImageMethode(m));
    chargeMethode_ = false;
    methodeModifiee_ = false;
    testeBoutonsMethode();
}

bool Editeur::abandonne() {
    return DemandeOuiNon(kAbandon, titre());
}

void Editeur::nouvelleMethode() {
    if (methodeModifiee_ && !abandonne())
        return;
    // The empty dossier_ is what marks the method as new for enregistreMethode and choisitImage,
    // so it is cleared before the rest of the form is prepared.
    dossier_.clear();
    contenuMethode_.clear();
    imageEnAttente_.clear();
    videMethode();
    selectionne(listeMethodes_, -1);
    listeLecons_->clear();
    chargeMethode_ = true;
    // The proposed code is filled in under the flag, so a new method left untouched can be dropped
    // without a question. The first key typed in the box marks it as modified.
    code_->setText(VersQt(ProposeCodeMethode(LesDossiers().lecons, Alea())));
    chargeMethode_ = false;
    methodeModifiee_ = false;
    code_->setEnabled(true);
    testeBoutonsMethode();
    code_->setFocus();
    code_->selectAll();
}

// Checks the fields, then the code of a new method, then a change made on disk, and writes only
// after these. Each refusal returns before the folder is created. methodeModifiee_ stays true
// after a refused field or a failed write, so the teacher can correct and save again.
void Editeur::enregistreMethode() {
    const std::string code = DepuisQt(code_->text());
    Methode m;
    m.code = code;
    struct Champ {
        QString texte;
        const char* nom;
        bool multi;
    };
    // The checks use the QString values, before DepuisQt converts them for the file, and stop at
    // the first one refused. Only the comment may hold line breaks.
    for (const Champ& c : {Champ{titreMethode_->text(), "le titre", false},
                           Champ{imageMethode_->text(), "le nom de l'image", false},
                           Champ{commentaireMethode_->toPlainText(), "le commentaire", true}}) {
        const std::string defaut = DefautSaisie(c.texte, c.nom, c.multi);
        if (!defaut.empty()) {
            Signale(defaut, titre(), Icone::Avertissement);
            return;
        }
    }
    m.titre = DepuisQt(titreMethode_->text());
    m.image = DepuisQt(imageMethode_->text());
    m.commentaire = ValeurMultiligne(commentaireMethode_->toPlainText());
    // A title made of spaces counts as empty: nothing is written and the change is no longer
    // pending.
    if (SansEspaces(m.titre).empty()) {
        methodeModifiee_ = false;
        testeBoutonsMethode();
        return;
    }
    const bool nouvelle = dossier_.empty();
    if (nouvelle) {
        const std::string defaut = DefautCodeMethode(code);
        if (!defaut.empty() || !TexteStockable(code_->text())) {
            Signale(defaut.empty() ? DefautSaisie(code_->text(), "le code", false) : defaut,
                    titre(), Icone::Avertissement);
            code_->setFocus();
            return;
        }
        // A new method must not take over a folder that already exists, since its description
        // would replace the one there.
        if (DossierExiste(ResoutChemin(LesDossiers().lecons / CheminDe(code)))) {
            Signale("Une m\xE9thode utilise d\xE9j\xE0 le dossier " + code +
                        " : choisissez un autre code.",
                    titre(), Icone::Avertissement);
            code_->setFocus();
            return;
        }
    }
    const std::filesystem::path dossier = ResoutChemin(LesDossiers().lecons / CheminDe(code));
    const std::filesystem::path fichier = ResoutChemin(dossier / "descriptif.txt");
    if (!nouvelle) {
        std::string surDisque;
        LitFichier(fichier, surDisque);
        // The disk is compared with the text kept at loading or at the last save. "Oui" gives up
        // the teacher's changes and reloads; "Non" goes on and replaces the file.
        if (surDisque != contenuMethode_ &&
            DemandeOuiNon("La description de cette m\xE9thode a \xE9t\xE9 modifi\xE9"
                          "e sur un "
                          "autre poste depuis son ouverture.\r\nVoulez-vous la recharger et "
                          "abandonner vos modifications ?\r\n(Non : vos modifications la "
                          "remplacent.)",
                          titre())) {
            // Cleared before choisitMethode, which would otherwise ask a second time whether to
            // abandon the changes.
            methodeModifiee_ = false;
            chargeListeMethodes(code);
            choisitMethode();
            return;
        }
    }
    if (!CreeChemin(dossier))
        return;
    code_->setEnabled(false);
    // An image chosen for a new method had no folder to go to, so the selector's reply was kept.
    // The folder exists from here on, and the file named by the reply is copied into it.
    if (!imageEnAttente_.empty()) {
        const std::filesystem::path source = CheminDe(LitCle("[DOSSIER]", imageEnAttente_)) /
                                             CheminDe(LitCle("[FICHIER]", imageEnAttente_));
        if (FichierExiste(source))
            CopieSiPresent(source, dossier / CheminDe(LitCle("[FICHIER]", imageEnAttente_)));
        imageEnAttente_.clear();
    }
    const std::string texte = TexteMethode(m);
    // If the write fails, contenuMethode_ and dossier_ keep their earlier values, and a later try
    // runs the same checks again.
    if (!EcritFichierAtomique(fichier, texte)) {
        SignaleEchecEcriture("la description de la m\xE9thode", fichier);
        return;
    }
    // The text just written becomes the reference for the next save, which would otherwise take
    // the teacher's own write for a change made on another computer.
    contenuMethode_ = texte;
    dossier_ = dossier;
    methodeModifiee_ = false;
    // Reloads the list because a new method adds a row and a new title changes one. The row
    // selected again is also what testeBoutonsMethode needs below to enable the lesson button.
    chargeListeMethodes(code);
    dossierMethode_->setText(VersQt(TexteDossier(dossier_)));
    testeBoutonsMethode();
}

void Editeur::supprimeMethode() {
    if (dossier_.empty())
        return;
    // The count goes into the question, because the whole folder is removed, lessons and images
    // included, and not just the description.
    const int n = CompteFichiers(dossier_, "*.*");
    if (!DemandeOuiNon(QuestionSuppressionMethode(n), titre(), Icone::Information, true))
        return;
    SupprimeArborescence(dossier_);
    dossier_.clear();
    videMethode();
    methodeModifiee_ = false;
    chargeListeMethodes();
    testeBoutonsMethode();
}

// Passes the request to the image selector and takes back its reply through the exchange string,
// both as tagged text. With a saved method the chosen file is copied at once into its folder; with
// a new one the reply waits in imageEnAttente_ until the first save.
void Editeur::choisitImage() {
    const std::string image = DepuisQt(imageMethode_->text());
    std::filesystem::path dossier = dossier_;
    // A new method has no folder yet, so the search starts in "a" under the bases folder, or in
    // the bases folder itself if "a" does not exist.
    if (dossier.empty()) {
        dossier = LesDossiers().bases / "a";
        if (!DossierExiste(dossier))
            dossier = LesDossiers().bases;
    }
    ChaineEchange() = "[FILTRE]*.jpg;*.gif;*.wmf\r\n[FICHIER]" + image + "\r\n[DOSSIER]" +
                      TexteDossier(dossier) + "\r\n";
    {
        SelectionFichierImage s(this);
        s.exec();
    }
    const std::string reponse = ChaineEchange();
    const std::string nom = LitCle("[FICHIER]", reponse);
    const std::filesystem::path choisi = CheminDe(LitCle("[DOSSIER]", reponse)) / CheminDe(nom);
    if (!reponse.empty() && FichierExiste(choisi)) {
        imageMethode_->setText(VersQt(nom));
        if (!dossier_.empty()) {
            const std::filesystem::path copie = dossier_ / CheminDe(nom);
            std::error_code ec;
            // Choosing the image that is already in the folder must not copy a file onto itself.
            // When the copy does not exist yet, this overload reports the error in ec and returns
            // false, so the copy is made.
            if (!std::filesystem::equivalent(choisi, copie, ec))
                CopieSiPresent(choisi, copie);
            montreImage(copie);
        } else {
            imageEnAttente_ = reponse;
            montreImage(choisi);
        }
    } else if (!reponse.empty() ||
               (!image.empty() &&
                (dossier_.empty() || !FichierExiste(dossier_ / CheminDe(image))))) {
        // Reached when the reply names no existing file, or on a cancel when the box names an
        // image that is not in the method's folder. A cancel keeps a name whose file is there.
        imageMethode_->clear();
        photo_->clear();
    }
    testeBoutonsMethode();
}

void Editeur::modifieMethode() {
    if (chargeMethode_)
        return;
    methodeModifiee_ = true;
    testeBoutonsMethode();
}

// ---- lesson area

void Editeur::modifieLecons() {
    if (dossier_.empty())
        return;
    // Shown before testeBoutonsMethode runs, because that function reads the visibility to lock
    // the method area.
    lecons_->show();
    videLecon();
    chargeListeLecons();
    testeBoutonsMethode();
    testeBoutonsLecon();
}

void Editeur::testeBoutonsLecon() {
    // While a lesson is modified, the list, "Nouvelle" and "Supprimer" are locked and
    // "Enregistrer" and "Annuler" are open, so the teacher cannot move to another lesson without
    // settling the change. The title, comment and script boxes need a file name first.
    const bool choisie = listeLecons_->currentRow() >= 0;
    const bool nom = !nomLecon_->text().isEmpty();
    supprimeLecon_->setEnabled(choisie && !leconModifiee_);
    enregistreLecon_->setEnabled(leconModifiee_);
    annuleLecon_->setEnabled(leconModifiee_);
    nouvelleLecon_->setEnabled(!dossier_.empty() && !leconModifiee_);
    listeLecons_->setEnabled(!leconModifiee_);
    for (QWidget* w : {static_cast<QWidget*>(titreLecon_), static_cast<QWidget*>(commentaireLecon_),
                       static_cast<QWidget*>(script_), static_cast<QWidget*>(btnPhoneme_),
                       static_cast<QWidget*>(btnGrapheme_), static_cast<QWidget*>(btnChaine_)})
        w->setEnabled(nom);
    inverser_->setEnabled(exercices_->count() > 0);
    assistant_->setEnabled(listeLecons_->count() > 0);
    razExo_->setEnabled(listeLecons_->count() > 0);
    const int n = listeLecons_->count();
    nbreLecons_->setText(VersQt(std::to_string(n) + (n > 1 ? " le\xE7ons" : " le\xE7on")));
}

void Editeur::chargeListeLecons(const std::string& fichier) {
    ListeTriee liste;
    ChargeLecons(liste, dossier_);
    listeLecons_->clear();
    for (const std::string& e : liste)
        AjouteEntree(listeLecons_, e);
    for (int i = 0; i < listeLecons_->count(); ++i)
        if (!fichier.empty() && FichierDeEntreeLecon(TexteEntree(listeLecons_, i)) == fichier)
            selectionne(listeLecons_, i);
    testeBoutonsLecon();
}

// Empties the lesson area and forgets the reference text and the calculated table. Both flags are
// false on return: a caller that then fills the boxes must raise chargeLecon_ again, or its own
// writes will count as changes.
void Editeur::videLecon() {
    chargeLecon_ = true;
    nomLecon_->clear();
    titreLecon_->clear();
    commentaireLecon_->clear();
    script_->clear();
    exercices_->clear();
    marques_->clear();
    exclus_->clear();
    conseilles_->setChecked(true);
    compteExclus_->setText("0");
    contenuLecon_.clear();
    leconExistait_ = false;
    chargeLecon_ = false;
    leconModifiee_ = false;
    table_ = {};
}

void Editeur::choisitLecon() {
    const int ligne = listeLecons_->currentRow();
    if (ligne < 0)
        return;
    // The file name is read before the save below, because a successful save rebuilds the list and
    // selects the saved lesson again.
    const std::string fichier = FichierDeEntreeLecon(TexteEntree(listeLecons_, ligne));
    if (leconModifiee_)
        enregistreLecon(false);
    chargeLecon(fichier);
}

// The order matters: the script comes first, then the exercises and the words that depend on it,
// then the ticks on those rows, and the calculation last. chargeLecon_ stays true throughout, so
// none of these steps marks the lesson as modified.
void Editeur::chargeLecon(const std::string& fichier) {
    videLecon();
    const std::filesystem::path fichierLu = ResoutChemin(dossier_ / CheminDe(fichier));
    if (!FichierLisibleOuAbsent(fichierLu)) {
        // Shown empty, the lesson could be saved over the file this computer cannot read.
        SignaleEchecLecture("la le\xE7on", fichierLu);
        testeBoutonsLecon();
        return;
    }
    chargeLecon_ = true;
    nomLecon_->setText(VersQt(fichier));
    // A locked name box also means "existing lesson" to enregistreLecon, so it must be locked
    // whenever a file is loaded.
    nomLecon_->setEnabled(false);
    const std::filesystem::path chemin = ResoutChemin(dossier_ / CheminDe(fichier));
    // Both the text and whether the file existed are kept, so that saving can also notice a file
    // deleted or created in the meantime.
    leconExistait_ = LitFichier(chemin, contenuLecon_);
    const Lecon l = LitLeconTexte(contenuLecon_);
    titreLecon_->setText(VersQt(l.titre));
    commentaireLecon_->setPlainText(TexteMultiligne(l.commentaire));
    script_->setPlainText(TexteMultiligne(l.script));
    chargeExercices(AnalyseScript(l).nature == NatureLecon::Phoneme, false);
    for (int i = 0; i < exercices_->count(); ++i) {
        const std::string lettre = lettreDe(TexteEntree(exercices_, i));
        // The stored exercises form one string of letters: with "AC", the entries beginning with A
        // and C are ticked.
        Coche(exercices_, i, !lettre.empty() && l.exercices.find(lettre) != std::string::npos);
    }
    chargeMotsLecon();
    // A multiset because the same word can stand on several rows. If the lesson excludes "fils"
    // twice, two rows are ticked; if it does so once, the erase leaves the second row unticked.
    std::multiset<std::string> exclus;
    for (const std::string& mot : Decoupe(l.exclus, " "))
        if (!mot.empty())
            exclus.insert(mot);
    for (int i = 0; i < exclus_->count(); ++i) {
        auto it = exclus.find(MotApresDernierEspace(TexteEntree(exclus_, i)));
        if (it != exclus.end()) {
            Coche(exclus_, i, true);
            exclus.erase(it);
        }
    }
    (l.propose ? proposes_ : conseilles_)->setChecked(true);
    chargeLecon_ = false;
    leconModifiee_ = false;
    compteExclus();
    // Calculates now that the exclusions are ticked, and cancels the delayed run that those ticks
    // had started.
    calculeJouabilite();
    testeBoutonsLecon();
}

// Rebuilds the exercise rows for another kind of script. With garderCoches the ticks are carried
// over by letter and not by row, because the two lists need not have the same rows; the tick of an
// exercise missing from the new list is dropped.
void Editeur::chargeExercices(bool tous, bool garderCoches) {
    std::map<std::string, bool> notees;
    if (garderCoches)
        for (int i = 0; i < exercices_->count(); ++i)
            notees[lettreDe(TexteEntree(exercices_, i))] = EstCochee(exercices_, i);
    // The previous value is restored instead of false, because chargeLecon calls this while it is
    // loading. The call to modifieLecon at the end then marks a change only when the teacher
    // caused the rebuild.
    const bool avant = chargeLecon_;
    chargeLecon_ = true;
    exercices_->clear();
    for (const std::string& e : ExercicesEditeur(tous)) {
        auto it = notees.find(lettreDe(e));
        AjouteEntree(exercices_, e, it != notees.end() && it->second, true);
    }
    chargeLecon_ = avant;
    calculeJouabilite();
    modifieLecon();
}

std::string Editeur::scriptStocke() const {
    return ValeurMultiligne(script_->toPlainText());
}

void Editeur::chargeMotsLecon() {
    if (SansEspaces(scriptStocke()).empty())
        return;
    const bool avant = chargeLecon_;
    chargeLecon_ = true;
    Lecon l;
    l.script = scriptStocke();
    ListeTriee liste;
    // The words come from the script alone, with no exclusion applied, so that an excluded word
    // still has a row to untick. The rows start unticked, and chargeLecon ticks the stored
    // exclusions after this call.
    ConstruitListeLecon(liste, l, base_);
    exclus_->clear();
    for (const std::string& e : liste)
        AjouteEntree(exclus_, e, false, true);
    chargeLecon_ = avant;
    compteExclus();
    prevoitJouabilite();
}

void Editeur::compteExclus() {
    compteExclus_->setText(QString("%1/%2").arg(NombreCochees(exclus_)).arg(exclus_->count()));
}

void Editeur::prevoitJouabilite() {
    // Starting a timer that is already running restarts its delay. Five keys typed 100 ms apart
    // lead to one calculation, 250 ms after the last.
    jouabilite_->start();
}

// Works on the script and the exclusions as they stand on screen, saved or not. A pending delayed
// run is cancelled, since this one replaces it.
void Editeur::calculeJouabilite() {
    jouabilite_->stop();
    Lecon l;
    l.script = scriptStocke();
    std::vector<std::string> exclus;
    for (int i = 0; i < exclus_->count(); ++i)
        if (EstCochee(exclus_, i))
            exclus.push_back(MotApresDernierEspace(TexteEntree(exclus_, i)));
    // The same form as in the file, words separated by spaces, so the result is the one the saved
    // lesson would give.
    l.exclus = Joint(exclus, " ");
    ListeTriee liste;
    const DonneesLecon d = ConstruitListeLecon(liste, l, base_);
    table_ = JouabiliteLecon(d, liste, base_, lettres_);
    marques_->clear();
    for (int i = 0; i < exercices_->count(); ++i) {
        const std::string lettre = lettreDe(TexteEntree(exercices_, i));
        // An exercise whose letter has no slot in the table keeps kNonPropose at its three levels.
        // The loop is bounded by both sizes, because the letters and the table are separate
        // vectors read with the same index.
        std::array<int, 3> niveaux{kNonPropose, kNonPropose, kNonPropose};
        for (size_t slot = 0; slot < lettres_.size() && slot < table_.size(); ++slot)
            if (lettres_[slot] == lettre)
                niveaux = table_[slot];
        AjouteEntree(marques_, MarqueJouabilite(niveaux));
        QListWidgetItem* item = marques_->item(i);
        // Row for row beside the exercises, whose check boxes make their rows taller.
        item->setSizeHint(QSize(0, exercices_->sizeHintForRow(i)));
        // The colour and the tooltip depend on level 1 alone; the text of the mark covers the
        // three levels.
        item->setForeground(niveaux[0] >= 0 ? QColor(0, 128, 0) : QColor(192, 0, 0));
        item->setToolTip(VersQt(niveaux[0] >= 0
                                    ? "Niveau 1 : " + std::to_string(niveaux[0]) + " mots"
                                    : std::string("Niveau 1 injouable avec cette le\xE7on")));
    }
    // Refilling the list can lose its position, and the connected signal is sent only when the
    // exercise bar moves, so the position is copied here.
    marques_->verticalScrollBar()->setValue(exercices_->verticalScrollBar()->value());
}

void Editeur::modifieLecon() {
    if (chargeLecon_)
        return;
    leconModifiee_ = true;
    testeBoutonsLecon();
}

void Editeur::nouvelleLecon() {
    if (leconModifiee_ && !abandonne())
        return;
    videLecon();
    selectionne(listeLecons_, -1);
    chargeLecon_ = true;
    nomLecon_->setText(VersQt(ProposeNomLecon(dossier_, Alea())));
    chargeLecon_ = false;
    // An unlocked name box tells enregistreLecon that the lesson is new and that an existing file
    // of that name must be refused.
    nomLecon_->setEnabled(true);
    testeBoutonsLecon();
    nomLecon_->setFocus();
}

// Returns true only when the file has been written. avertir adds the question about exercises that
// cannot be played; choisitLecon, assistant and razExercices pass false to skip it.
bool Editeur::enregistreLecon(bool avertir) {
    // With a blank title nothing is written, and the change is no longer pending.
    if (SansEspaces(DepuisQt(titreLecon_->text())).empty()) {
        leconModifiee_ = false;
        testeBoutonsLecon();
        return false;
    }
    struct Champ {
        QString texte;
        const char* nom;
        bool multi;
        bool crochets;
    };
    // Line breaks are allowed in the comment and the script, and bracketed keys in the script
    // alone, whose lines hold keys such as [GRAPHIE].
    for (const Champ& c : {Champ{nomLecon_->text(), "le nom du fichier", false, false},
                           Champ{titreLecon_->text(), "le titre", false, false},
                           Champ{commentaireLecon_->toPlainText(), "le commentaire", true, false},
                           Champ{script_->toPlainText(), "le script", true, true}}) {
        const std::string defaut = DefautSaisie(c.texte, c.nom, c.multi, c.crochets);
        if (!defaut.empty()) {
            Signale(defaut, titre(), Icone::Avertissement);
            return false;
        }
    }
    const std::string nom = DepuisQt(nomLecon_->text());
    if (const std::string defaut = DefautNomLecon(nom); !defaut.empty()) {
        Signale(defaut, titre(), Icone::Avertissement);
        return false;
    }
    const std::filesystem::path fichier = ResoutChemin(dossier_ / CheminDe(nom));
    const bool nouvelle = nomLecon_->isEnabled();
    // Checked for a new lesson only: an existing one has its name locked and is expected to find
    // its own file.
    if (nouvelle && FichierExiste(fichier)) {
        Signale("Une le\xE7on de la m\xE9thode porte d\xE9j\xE0 le nom " + nom +
                    " : choisissez-en un autre.",
                titre(), Icone::Avertissement);
        return false;
    }
    Lecon l;
    l.titre = DepuisQt(titreLecon_->text());
    l.commentaire = ValeurMultiligne(commentaireLecon_->toPlainText());
    l.script = scriptStocke();
    // The letters follow one another without a separator, which is the form chargeLecon searches
    // when it sets the ticks.
    for (int i = 0; i < exercices_->count(); ++i)
        if (EstCochee(exercices_, i))
            l.exercices += lettreDe(TexteEntree(exercices_, i));
    std::vector<std::string> exclus;
    for (int i = 0; i < exclus_->count(); ++i)
        if (EstCochee(exclus_, i))
            exclus.push_back(MotApresDernierEspace(TexteEntree(exclus_, i)));
    l.exclus = Joint(exclus, " ");
    l.propose = proposes_->isChecked();
    if (avertir) {
        // A delayed calculation may still be waiting after the last key, so table_ is brought up
        // to date before it is used to judge the ticked exercises.
        calculeJouabilite();
        const std::string injouables = ConseilsInjouables(l.exercices, table_, lettres_);
        if (!injouables.empty()) {
            std::string liste;
            // Each letter is turned back into its slot to give the reason: kNonPropose at level 1
            // means that the exercise is not offered for this lesson, and any other value here
            // that there are too few words.
            for (char c : injouables) {
                const auto slot = static_cast<size_t>(
                    std::find(lettres_.begin(), lettres_.end(), std::string(1, c)) -
                    lettres_.begin());
                liste += std::string("\r\n") + c +
                         (slot < table_.size() && table_[slot][0] == kNonPropose
                              ? " : le tableau ne le propose pas pour cette le\xE7on"
                              : " : trop peu de mots au niveau 1");
            }
            if (!DemandeOuiNon("Cette le\xE7on " +
                                   std::string(l.propose ? "propose" : "conseille") +
                                   " des exercices qu'elle ne permet pas de jouer :" + liste +
                                   "\r\nVoulez-vous l'enregistrer tout de m\xEAme ?",
                               titre()))
                return false;
        }
    }
    if (!nouvelle) {
        std::string surDisque;
        const bool existe = LitFichier(fichier, surDisque);
        // Comparing existence as well as content catches a file removed since loading. "Oui"
        // reloads the lesson and returns false, as nothing was saved; "Non" goes on to replace the
        // file.
        if ((existe != leconExistait_ || surDisque != contenuLecon_) &&
            DemandeOuiNon("Le fichier de cette le\xE7on a \xE9t\xE9 modifi\xE9 sur un autre poste "
                          "depuis son ouverture.\r\nVoulez-vous le recharger et abandonner vos "
                          "modifications ?\r\n(Non : vos modifications le remplacent.)",
                          titre())) {
            chargeLecon(nom);
            return false;
        }
    }
    const std::string texte = TexteLecon(l);
    if (!EcritFichierAtomique(fichier, texte)) {
        SignaleEchecEcriture("la le\xE7on", fichier);
        return false;
    }
    // The text written becomes the new reference, so the next save does not take it for a change
    // made elsewhere.
    contenuLecon_ = texte;
    leconExistait_ = true;
    nomLecon_->setEnabled(false);
    // Cleared before the list is reloaded, because chargeListeLecons ends by setting the buttons,
    // which depend on this flag.
    leconModifiee_ = false;
    chargeListeLecons(nom);
    return true;
}

void Editeur::annuleLecon() {
    if (!leconModifiee_ || !abandonne())
        return;
    const int ligne = listeLecons_->currentRow();
    // A selected row means an existing lesson, read again from disk. Without one the lesson was
    // new: the form is emptied and its name locked until "Nouvelle" proposes another.
    if (ligne >= 0) {
        chargeLecon(FichierDeEntreeLecon(TexteEntree(listeLecons_, ligne)));
    } else {
        videLecon();
        nomLecon_->setEnabled(false);
        testeBoutonsLecon();
    }
}

void Editeur::supprimeLecon() {
    const std::string nom = DepuisQt(nomLecon_->text());
    if (nom.empty())
        return;
    const std::filesystem::path fichier = ResoutChemin(dossier_ / CheminDe(nom));
    // When the file does not exist the function returns without asking, as there is nothing to
    // delete.
    if (!FichierExiste(fichier) ||
        !DemandeOuiNon("On supprime cette le\xE7on ?", titre(), Icone::Question, true))
        return;
    EffaceSiPresent(fichier);
    videLecon();
    nomLecon_->setEnabled(false);
    chargeListeLecons();
}

void Editeur::fermeLecons() {
    if (leconModifiee_ && !abandonne())
        return;
    // Clears leconModifiee_ along with the boxes, so closing the window later does not ask about a
    // lesson already given up.
    videLecon();
    lecons_->hide();
    testeBoutonsMethode();
}

void Editeur::completePhoneme() {
    OuvreChoix<Editeur_ChoixPhonemes>(base_, this);
    const std::string piece = ChaineEchange();
    if (piece.empty())
        return;
    // The phoneme piece replaces the whole script instead of being added to it. Setting the text
    // triggers the handler that marks the lesson as modified and rebuilds its word list.
    script_->setPlainText(VersQt(Remplace(piece, "\r\n", "\n")));
    // Loads the exercise list with tous set, as chargeLecon does for a script of the phoneme kind,
    // and keeps the ticks already set.
    chargeExercices(true, true);
}

void Editeur::completeGrapheme() {
    OuvreChoix<Editeur_ChoixGrapheme>(base_, this);
    const std::string piece = ChaineEchange();
    if (piece.empty())
        return;
    QString script = script_->toPlainText();
    // A phoneme script is not mixed with graphemes: the new line starts from an empty text. Only
    // the local copy is cleared, so answering no below leaves the box as it was.
    if (script.contains("[PHONEME]"))
        script.clear();
    // A text of n lines has n - 1 breaks, so the question comes up when the script already has the
    // advised number of lines and one more is about to be added.
    if (script.count('\n') >= kLignesScriptConseillees - 1 &&
        !DemandeOuiNon("Il est pr\xE9"
                       "f\xE9rable de ne pas d\xE9passer 7 graph\xE8mes "
                       "diff\xE9rents. Voulez-vous ajouter tout de m\xEAme ce graph\xE8me ?",
                       titre()))
        return;
    script_->setPlainText(VersQt(AjouteLigneScript(DepuisQt(script), piece)));
    chargeExercices(false, true);
}

void Editeur::completeChaine() {
    OuvreChoix<Editeur_ChoixChaine>(base_, this);
    const std::string piece = ChaineEchange();
    if (piece.empty())
        return;
    QString script = script_->toPlainText();
    // A string piece is added only to a script with neither graphemes nor a phoneme; otherwise it
    // starts a new one.
    if (script.contains("[GRAPHIE]") || script.contains("[PHONEME]"))
        script.clear();
    script_->setPlainText(VersQt(AjouteLigneScript(DepuisQt(script), piece)));
    chargeExercices(false, true);
}

void Editeur::assistant() {
    if (!DemandeOuiNon("L'assistant va cocher des exercices qu'on peut conseiller pour toutes les "
                       "le\xE7ons de cette m\xE9thode.\r\nLes anciennes coches seront supprim\xE9"
                       "es. "
                       "Voulez-vous continuer ?",
                       titre()))
        return;
    Alea().ReInitialise();
    // Loads, ticks and saves the lessons one after the other. Saving rebuilds the list, so each
    // turn selects its row again by number.
    for (int i = 0; i < listeLecons_->count(); ++i) {
        selectionne(listeLecons_, i);
        choisitLecon();
        // The rank counts from 1, so the first lesson of the list passes 1. choisitLecon has just
        // put this lesson's script in the box that scriptStocke reads.
        const std::string conseils = ConseilsAssistant(i + 1, scriptStocke(), Alea());
        for (int j = 0; j < exercices_->count(); ++j) {
            const std::string lettre = lettreDe(TexteEntree(exercices_, j));
            // Rows that are not advised are unticked as well, which is how the old ticks
            // disappear.
            Coche(exercices_, j, !lettre.empty() && conseils.find(lettre) != std::string::npos);
        }
        leconModifiee_ = true;
        enregistreLecon(false);
    }
}

void Editeur::razExercices() {
    if (!DemandeOuiNon(
            "ATTENTION : Les conseils ou les propositions vont \xEAtre supprim\xE9s pour "
            "TOUS les exercices de cette M\xC9THODE.\r\nVoulez-vous continuer ?",
            titre()))
        return;
    // The same load and save loop as in assistant, with each tick removed. The script, the
    // exclusions and the choice between advised and offered are written back as loaded.
    for (int i = 0; i < listeLecons_->count(); ++i) {
        selectionne(listeLecons_, i);
        choisitLecon();
        for (int j = 0; j < exercices_->count(); ++j)
            Coche(exercices_, j, false);
        leconModifiee_ = true;
        enregistreLecon(false);
    }
}

// The title and comment of the method come from the boxes, while the lessons are read again from
// their files in the order of the list. The output has a fixed name, so each print replaces the
// one before.
void Editeur::imprimeLecons() {
    Methode m;
    m.titre = DepuisQt(titreMethode_->text());
    m.commentaire = ValeurMultiligne(commentaireMethode_->toPlainText());
    std::vector<Lecon> lecons;
    for (int i = 0; i < listeLecons_->count(); ++i)
        lecons.push_back(LitLecon(
            ResoutChemin(dossier_ / CheminDe(FichierDeEntreeLecon(TexteEntree(listeLecons_, i))))));
    const std::filesystem::path fichier = LesDossiers().documents / "Test.txt";
    if (!CreeChemin(LesDossiers().documents))
        return;
    if (!EcritFichierAtomique(fichier, TexteListeLecons(m, lecons))) {
        SignaleEchecEcriture("la liste des le\xE7ons", fichier);
        return;
    }
    OuvreurDocuments()(fichier);
}

void Editeur::closeEvent(QCloseEvent* e) {
    // A lesson change is asked about first, then a method change. One refusal is enough to keep
    // the window open.
    if ((lecons_->isVisible() && leconModifiee_ && !abandonne()) ||
        (methodeModifiee_ && !abandonne())) {
        e->ignore();
        return;
    }
    e->accept();
}

// QDialog answers Escape by calling reject(), which would hide the window without going through
// closeEvent. Passing through close() makes Escape ask the same questions as the title bar button.
void Editeur::reject() {
    close();
}

void OuvreEditeur(QWidget* parent) {
    Editeur e(LaBase(), parent);
    e.exec();
}

} // namespace voliane
