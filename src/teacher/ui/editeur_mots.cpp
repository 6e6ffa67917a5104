/*
 * Builds the word editor's form and runs its whole cycle of loading, choosing, editing, saving and
 * deleting. The rows of mots_ and the entries of base_ share their indexes, and courant_ holds the
 * index being edited, or -1 for a word with no entry yet. A choice goes through choisitMot to
 * montreFiche and the fields; a save goes back through fiche() and its checks to base_, after
 * which the list is rebuilt. modifie_ marks unsaved typing, while chargement_ and parProgramme_
 * keep the program's own changes from being taken for the teacher's.
 */
#include "teacher/ui/editeur_mots.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>

#include "app/dossiers.h"
#include "app/echange.h"
#include "app/fichiers.h"
#include "app/messages.h"
#include "app/son.h"
#include "app/texte.h"
#include "app/ui/ecran.h"
#include "app/ui/texte_qt.h"
#include "lexicon/rang.h"
#include "reports/ui/commun.h"
#include "teacher/ui/compilateur.h"
#include "teacher/ui/controles.h"
#include "teacher/ui/selection_image.h"
#include "teacher/voix_mot.h"

namespace voliane {

namespace {

// The boxes: Saisie(i) with its tag and label, in screen order.
struct Champ {
    // Position in saisies_, which is also the field number used by fiche(), montreFiche() and
    // kNoms; it differs from the order on screen.
    int index;
    const char* libelle;
    bool cyan;
};
// The screen shows the two syllabic splits before the two phonemic ones, hence the order 0, 3, 4,
// 1, 2, 5. Fields 6 and 7 have their own layout and are placed by the constructor.
const Champ kChamps[] = {
    {0, "Mot :", false},
    {3, "Découpage syllabique en lettres :", false},
    {4, "Découpage syllabique en phonèmes :", true},
    {1, "Découpage phonémique en lettres :", false},
    {2, "Découpage phonémique en phonèmes :", true},
    {5, "Fichiers image jpg et son mp3 sans suffixe :", false},
};
// Names for the fault messages, indexed by field number and not by screen order, one for each
// element of saisies_. They are single-byte text, unlike the UTF-8 labels above. A literal is cut
// after \xE9 when the next letter is a hexadecimal digit, as the "c" of "coupage", which would
// otherwise be read as part of the escape.
const char* const kNoms[] = {"le mot",
                             "le d\xE9"
                             "coupage phon\xE9mique en lettres",
                             "le d\xE9"
                             "coupage phon\xE9mique en phon\xE8mes",
                             "le d\xE9"
                             "coupage syllabique en lettres",
                             "le d\xE9"
                             "coupage syllabique en phon\xE8mes",
                             "le nom des fichiers",
                             "la difficult\xE9",
                             "le niveau"};

std::filesystem::path dossierBases() {
    return ResoutChemin(LesDossiers().bases);
}

} // namespace

// Positions and sizes are in twips and are converted to pixels for the screen's scale. The widgets
// must all exist before charge() at the end, because it fills the fields and tests the buttons.
Editeur_Mots::Editeur_Mots(QWidget* parent) : QDialog(parent) {
    setObjectName("Editeur_Mots");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    mots_ = ListeEditeur(this, "Liste_Mots", {120, 120, 2280, 6420});
    PoliceTwips(mots_, "Arial", 8.25);
    nombre_ = EtiquetteEditeur(this, "Etiq_Nombre", {}, {120, 6600, 2280, 255});
    int haut = 120;
    for (const Champ& c : kChamps) {
        // The last label runs above the sound and picture buttons.
        EtiquetteEditeur(this, QString(), QString::fromUtf8(c.libelle),
                         {2520, haut, c.index == 5 ? 5880 : 3000, 240});
        auto* s =
            SaisieEditeur(this, QString("Saisie_%1").arg(c.index), {2520, haut + 240, 2880, 300});
        if (c.cyan)
            s->setStyleSheet("background-color: #e0ffff;");
        saisies_[static_cast<size_t>(c.index)] = s;
        haut += 600;
    }
    // The six boxes above leave haut at 120 + 6 × 600 = 3720. The difficulty sits there, the level
    // at 4080 and the check box at 4500; its label ends at 4980, just above the message line at
    // 5070. A further row would have to move these and the fixed rows below.
    auto* diff = EtiquetteEditeur(
        this, QString(), QString::fromUtf8("Difficulté de vocabulaire (1 facile -> 3 difficile) :"),
        {2520, haut, 4200, 240});
    diff->setWordWrap(true);
    saisies_[6] = SaisieEditeur(this, "Saisie_6", {6780, haut - 30, 450, 300}, 1);
    haut += 360;
    EtiquetteEditeur(this, QString(), "Niveau :", {2520, haut + 30, 900, 240});
    saisies_[7] = SaisieEditeur(this, "Saisie_7", {3420, haut, 600, 300}, 2);
    rang_ = BoutonEditeur(this, "Btn_Rang", "Calculer", {4080, haut, 900, 300},
                          QString::fromUtf8("Calculer le niveau de difficulté"));
    haut += 420;
    // A check box does not wrap its text: the box and a label beside it.
    noec_ = new QCheckBox(this);
    noec_->setObjectName("Coche_NOEC");
    PlaceTwips(noec_, 2520, haut, 300, 300);
    auto* ambigu = EtiquetteEditeur(
        this, "Etiq_NOEC",
        QString::fromUtf8("Ambiguïté de prononciation. Ne pas prendre ce mot en compte dans les "
                          "exercices d'écoute"),
        {2820, haut, 5580, 480});
    ambigu->setWordWrap(true);
    ambigu->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // Hidden frame for the picture's area; montreImage hands it to AjusteImage together with
    // photo_.
    cadre_ = new QWidget(this);
    cadre_->setObjectName("cadre");
    PlaceTwips(cadre_, 5580, 360, 2820, 2820);
    cadre_->hide();
    photo_ = new QLabel(this);
    photo_->setObjectName("photo");
    photo_->setScaledContents(true);
    ecouter_ = BoutonEditeur(this, "Btn_Ecouter", QString::fromUtf8("Écouter"),
                             {5580, 3345, 1350, 330}, "Lire le mot");
    image_ = BoutonEditeur(this, "Btn_SelectionImage", "Image...", {7050, 3345, 1350, 330},
                           "Choisir l'image du mot");

    const int boutons = 5520;
    derive_ = BoutonEditeur(this, "btn_Derive", QString::fromUtf8("&Créer un dérivé"),
                            {2520, boutons, 1500, 375});
    nouveauBtn_ = BoutonEditeur(this, "Btn_Nouveau", "&Nouveau", {4080, boutons, 1080, 375});
    supprimer_ = BoutonEditeur(this, "Btn_Supprimer", "&Supprimer", {5220, boutons, 1080, 375},
                               QString::fromUtf8("Place le mot dans le dossier des archives où il "
                                                 "pourra être récupéré."));
    enregistrer_ =
        BoutonEditeur(this, "Btn_Enregistrer", "&Enregistrer", {6360, boutons, 2040, 375});
    message_ =
        EtiquetteEditeur(this, "Etiq_Message", {}, {2520, 5400 - 330, 5880, 255}, 8.25, true);
    message_->setStyleSheet("color: #ff0000;");
    auto* avis = EtiquetteEditeur(
        this, "etiq_12",
        QString::fromUtf8("L'ajout de nouveaux mots demande de la rigueur, tant dans le codage des "
                          "phonèmes que dans la découpe en unités. Consulter la documentation "
                          "avant tout essai."),
        {2520, 5970, 5880, 600});
    avis->setWordWrap(true);
    avis->setStyleSheet("color: #800000;");
    auto* tester = BoutonEditeur(this, "Btn_Tester", "&Rapport", {2520, 6600, 1200, 375},
                                 QString::fromUtf8("Établit la liste de tous les phonèmes utilisés "
                                                   "ainsi que leurs graphèmes."));
    auto* compiler =
        BoutonEditeur(this, "Btn_Compiler", "&Compiler", {3840, 6600, 1200, 375},
                      QString::fromUtf8("Crée la base de mots utilisable en mode joueur."));
    auto* quitter = BoutonEditeur(this, "Btn_Quitter", "&Quitter", {7200, 6600, 1200, 375});

    // A word chosen with the mouse or the keys; the program's own moves load nothing.
    connect(mots_, &QListWidget::currentRowChanged, this, [this](int ligne) {
        // Row -1 is reported when the selection goes away, and the row already shown must not be
        // loaded again over what is being typed.
        if (!parProgramme_ && ligne >= 0 && ligne != courant_)
            choisitMot();
    });
    connect(nouveauBtn_, &QPushButton::clicked, this, [this] {
        if (quitteMot("On enregistre la modification en cours avant de cr\xE9"
                      "er le mot ?"))
            nouveau();
    });
    connect(derive_, &QPushButton::clicked, this, [this] {
        if (quitteMot("On enregistre la modification en cours avant de cr\xE9"
                      "er le mot ?"))
            derive();
    });
    connect(enregistrer_, &QPushButton::clicked, this, [this] { enregistre(); });
    connect(supprimer_, &QPushButton::clicked, this, [this] { supprime(); });
    connect(rang_, &QPushButton::clicked, this, [this] { calculeRang(); });
    connect(image_, &QPushButton::clicked, this, [this] { choisitImage(); });
    connect(ecouter_, &QPushButton::clicked, this, [this] { ecoute(); });
    connect(tester, &QPushButton::clicked, this, [this] { rapport(); });
    connect(compiler, &QPushButton::clicked, this, [this] { compile(); });
    connect(quitter, &QPushButton::clicked, this, [this] { close(); });
    // textChanged also fires on setText, so a computed level or a chosen picture counts as a
    // change; modifie() filters out the filling of the form through chargement_.
    for (QLineEdit* s : saisies_)
        connect(s, &QLineEdit::textChanged, this, [this] { modifie(); });
    connect(noec_, &QCheckBox::toggled, this, [this] { modifie(); });

    setFixedSize(RectPixels({0, 0, 8535, 7350}, EchelleDe(this)).size());
    HabilleEcran(this);
    setWindowTitle(QString::fromUtf8("Voliane - Éditeur de mots"));
    charge();
}

std::string Editeur_Mots::titre() const {
    return DepuisQt(windowTitle());
}

// Empties the form first, so that it is in a known state while the file is read. The events are
// processed once to paint the waiting message, without user input, so that no click reaches a
// half-loaded editor. After a failed reading the list still shows whatever base_ holds.
void Editeur_Mots::charge() {
    nouveau();
    Sablier s;
    message_->setText(QString::fromUtf8("Patientez : constitution de la liste des mots."));
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (!base_.Charge(dossierBases() / "base_mots.csv"))
        SignaleEchecLecture("la base de mots", base_.Fichier());
    message_->clear();
    montreListe();
}

// Rebuilds the rows in the order of the entries, which is what lets a row number serve as an index
// of base_. Call it after each change of base_, since the old courant_ may then point to another
// word. With a valid selection the word is also loaded; modifie_ must be false by then, or
// choisitMot would ask about saving.
void Editeur_Mots::montreListe(int selection) {
    mots_->clear();
    for (const std::string& e : base_.Entrees())
        AjouteEntree(mots_, std::string(ChampMot(e, "[MOT]")));
    nombre_->setText(QString::number(base_.Taille()));
    courant_ = -1;
    if (selection >= 0 && selection < mots_->count()) {
        selectionne(selection);
        // Called directly because selectionne() silences the signal that would normally load the
        // word.
        choisitMot();
    } else {
        selectionne(-1);
    }
    testeBoutons();
}

// Recomputes the buttons from the fields, courant_ and modifie_, so it must run after any of them
// changes. Listening needs a file name and an existing recording, and computing the level needs
// the four splits.
void Editeur_Mots::testeBoutons() {
    const FicheMot f = fiche();
    enregistrer_->setEnabled(modifie_);
    nouveauBtn_->setEnabled(!modifie_);
    // substr(5) drops the first five characters of the line, the length of the "[MOT]" tag.
    ecouter_->setEnabled(!f.fim.empty() && FichierExiste(FichierSonMot(LigneMot(f).substr(5))));
    derive_->setEnabled(courant_ >= 0);
    supprimer_->setEnabled(courant_ >= 0);
    rang_->setEnabled(!f.sgo.empty() && !f.sgp.empty() && !f.sso.empty() && !f.ssp.empty());
    image_->setEnabled(!f.mot.empty());
}

// Reads the form into a card. The numbers passed to t() are the field numbers, and montreFiche()
// must list its values in the same order, or a save would swap fields. The check box becomes the
// text "1" or "0".
FicheMot Editeur_Mots::fiche() const {
    FicheMot f;
    auto t = [this](int i) {
        return SansEspaces(DepuisQt(saisies_[static_cast<size_t>(i)]->text()));
    };
    f.mot = t(0);
    f.sgo = t(1);
    f.sgp = t(2);
    f.sso = t(3);
    f.ssp = t(4);
    f.fim = t(5);
    f.diff = t(6);
    f.rang = t(7);
    f.noec.assign(1, noec_->isChecked() ? '1' : '0');
    return f;
}

void Editeur_Mots::montreFiche(const FicheMot& f) {
    // Without this flag the first setText would mark the word as modified although nobody typed.
    // modifie_ itself is left alone here: the callers set it.
    chargement_ = true;
    const std::string valeurs[] = {f.mot, f.sgo, f.sgp, f.sso, f.ssp, f.fim, f.diff, f.rang};
    for (size_t i = 0; i < saisies_.size(); ++i)
        saisies_[i]->setText(VersQt(valeurs[i]));
    noec_->setChecked(ValeurEntiere(f.noec) != 0);
    chargement_ = false;
    // Comes after the fields are filled, because the picture is found from the card read back from
    // them.
    montreImage();
}

void Editeur_Mots::montreImage() {
    AjusteImage(photo_, cadre_, ImageFicheMot(fiche(), dossierBases()));
}

// Slot for the boxes and the check box. It does not refresh the picture, so code that changes the
// file name calls montreImage() itself.
void Editeur_Mots::modifie() {
    if (chargement_)
        return;
    modifie_ = true;
    testeBoutons();
}

// Tells whether the form may be left. Yes saves, and a refused save gives false so that the caller
// stays on the word. No only clears modifie_: the typed text remains in the fields until the
// caller replaces it, and derive() keeps it.
bool Editeur_Mots::quitteMot(const char* question) {
    if (!modifie_)
        return true;
    if (DemandeOuiNon(question, titre()))
        return enregistre();
    modifie_ = false;
    return true;
}

void Editeur_Mots::choisitMot() {
    const int ligne = mots_->currentRow();
    if (ligne < 0)
        return;
    // Taken as text before any save, since a save can shift the rows: if the word chosen is on row
    // 5 and a new word is stored ahead of it, it is on row 6 afterwards.
    const std::string mot = TexteEntree(mots_, ligne);
    if (modifie_ && ligne != courant_) {
        // Kept aside because a save may reset courant_; it is -1 when the form holds a word with
        // no entry yet.
        const int avant = courant_;
        if (!quitteMot("On enregistre la modification en cours avant de charger le mot ?")) {
            selectionne(avant);
            return;
        }
        // A save rewrote the list: find the chosen word again.
        const int i = base_.IndexExact(mot);
        montreListe();
        // The save may have reloaded a base from which another computer had removed the chosen
        // word; then nothing is selected.
        if (i < 0)
            return;
        selectionne(i);
    }
    courant_ = mots_->currentRow();
    montreFiche(LitFicheMot(base_.Entrees()[courant_]));
    // Cleared only once the new card is in the fields, when the form matches the stored entry
    // again.
    modifie_ = false;
    nouveau_ = false;
    testeBoutons();
}

// Moves the highlight without loading a word: parProgramme_ makes the currentRowChanged handler do
// nothing. Callers that want the word loaded call choisitMot() afterwards.
void Editeur_Mots::selectionne(int ligne) {
    parProgramme_ = true;
    mots_->setCurrentRow(ligne);
    if (ligne < 0)
        mots_->clearSelection();
    parProgramme_ = false;
}

// Starts an empty card. With courant_ at -1 the next save adds an entry instead of replacing one.
void Editeur_Mots::nouveau() {
    courant_ = -1;
    selectionne(-1);
    montreFiche(FicheMot{});
    photo_->clear();
    nouveau_ = true;
    modifie_ = false;
    testeBoutons();
}

// Detaches the form from its entry but keeps the fields as a starting point. From "chat", typing
// "chats" and saving adds a second entry and leaves the first; saving under the unchanged name is
// refused as a duplicate. The save button stays off until a field changes.
void Editeur_Mots::derive() {
    courant_ = -1;
    selectionne(-1);
    nouveau_ = true;
    modifie_ = false;
    testeBoutons();
}

// Goes from the cheapest check to the writing: fields, whole card, change on disk, duplicate,
// export, then the base. Each refusal returns false before base_ has been altered by this word,
// and the callers rely on that result to decide whether the form may be left. An empty word is
// refused without a message.
bool Editeur_Mots::enregistre() {
    FicheMot f = fiche();
    if (f.mot.empty())
        return false;
    for (size_t i = 0; i < saisies_.size(); ++i) {
        // An empty answer means the field is accepted; the first fault found ends the save, so the
        // teacher sees one message at a time.
        const std::string defaut = DefautSaisie(saisies_[i]->text(), kNoms[i], false);
        if (!defaut.empty()) {
            Signale(defaut, titre(), Icone::Avertissement);
            return false;
        }
    }
    if (const std::string defaut = DefautFicheMot(f); !defaut.empty()) {
        Signale(defaut, titre(), Icone::Avertissement);
        return false;
    }
    // The old word is remembered by its text because a reload can renumber the entries.
    std::string ancien =
        courant_ >= 0 ? std::string(ChampMot(base_.Entrees()[courant_], "[MOT]")) : std::string();
    if (base_.ChangeeSurDisque()) {
        if (!DemandeOuiNon("La base de mots a \xE9t\xE9 modifi\xE9"
                           "e sur un autre poste depuis "
                           "son ouverture.\r\nVoulez-vous la recharger puis y enregistrer ce mot "
                           "? (Non : rien n'est enregistr\xE9.)",
                           titre()))
            return false;
        if (!base_.Charge(base_.Fichier())) {
            SignaleEchecLecture("la base de mots", base_.Fichier());
            return false;
        }
        // Finds the edited entry again in the reloaded base. If another computer deleted or
        // renamed it, courant_ becomes -1 and the save turns into an addition.
        courant_ = ancien.empty() ? -1 : base_.IndexExact(ancien);
        if (courant_ < 0)
            ancien.clear();
    }
    // Finding the word at courant_ is the normal case of a save under the same name. With entry 12
    // being edited, a match at 12 passes and a match at 40 is refused, as is any match for a new
    // word.
    const int existant = base_.IndexExact(f.mot);
    if (existant >= 0 && existant != courant_) {
        Signale("Le mot " + f.mot + " est d\xE9j\xE0 dans la base.", titre(), Icone::Avertissement);
        return false;
    }
    // Done before the base is touched, so that a failed export leaves the entries as they were.
    if (!ExporteMot(f, dossierBases()))
        return false;
    // A change is a removal followed by an addition, because a new spelling may belong elsewhere
    // in the list. courant_ is out of date from here until montreListe() resets it.
    if (courant_ >= 0)
        base_.Retire(courant_);
    base_.Ajoute(f);
    // The entry has already changed in memory, so a failed write must be followed by a reload;
    // modifie_ stays true and the fields keep the text for another try.
    if (!base_.Ecrit()) {
        base_.Charge(base_.Fichier()); // the list shows what is stored
        montreListe();
        return false;
    }
    modifie_ = false;
    nouveau_ = false;
    montreListe();
    // Comes after the word is stored: whatever happens to the recording, the save still counts as
    // done. The buttons are tested again afterwards because the sound file may now exist.
    proposeEnregistrement(f);
    testeBoutons();
    return true;
}

// Offers a synthetic recording for a word that has a file name but no sound. Missing tools end the
// offer, with the explanation shown a single time while the program runs.
void Editeur_Mots::proposeEnregistrement(const FicheMot& f) {
    if (f.fim.empty() || FichierExiste(FichierSonMot(LigneMot(f).substr(5))))
        return;
    const OutilsVoix outils = TrouveOutilsVoix();
    const std::filesystem::path script = ScriptVoix();
    if (const std::string manque = ManqueOutilsVoix(outils, script); !manque.empty()) {
        static bool dit = false; // once a session is enough
        if (!dit)
            Signale("Le mot " + f.mot + " n'a pas d'enregistrement.\r\n" + manque, titre(),
                    Icone::Information);
        dit = true;
        return;
    }
    if (!DemandeOuiNon("Le mot " + f.mot +
                           " n'a pas d'enregistrement. Voulez-vous en cr\xE9"
                           "er "
                           "un avec la voix de synth\xE8se ?",
                       titre()))
        return;
    const std::filesystem::path sortie = FichierVoix(f, outils, dossierBases());
    const std::vector<std::string> commande = CommandeVoix(outils, script, f, sortie);
    QStringList arguments;
    // Element 0 is the program itself and is given to start() apart, so the arguments begin at 1.
    for (size_t i = 1; i < commande.size(); ++i)
        arguments << QString::fromStdString(commande[i]);
    QProcess p;
    {
        // The inner block ends the wait state before a message box or the sound comes up. The
        // dialog is blocked meanwhile, for 60 seconds at the most.
        Sablier s;
        message_->setText(QString::fromUtf8("Patientez : enregistrement du mot."));
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        p.start(QString::fromStdString(commande[0]), arguments);
        p.waitForFinished(60000);
        message_->clear();
    }
    // The file is checked as well as the exit code, since a process can end normally without
    // having produced it. Whatever was written is erased so that it does not pass for a recording.
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0 || !FichierExiste(sortie)) {
        EffaceSiPresent(sortie);
        Signale("L'enregistrement du mot " + f.mot + " n'a pas pu \xEAtre cr\xE9\xE9 :\r\n" +
                    DepuisQt(QString::fromUtf8(p.readAllStandardError()).trimmed()),
                titre(), Icone::Avertissement);
        return;
    }
    JoueSon(sortie, false);
}

// Deletes the current word after confirmation. The archive is written before the entry is removed,
// so a failed archiving leaves the word in the base.
void Editeur_Mots::supprime() {
    if (courant_ < 0 ||
        !DemandeOuiNon("On supprime le mot ? (il sera archiv\xE9 dans le dossier _arc)", titre(),
                       Icone::Question, true))
        return;
    const std::string mot(ChampMot(base_.Entrees()[courant_], "[MOT]"));
    if (base_.ChangeeSurDisque()) {
        if (!DemandeOuiNon("La base de mots a \xE9t\xE9 modifi\xE9"
                           "e sur un autre poste depuis "
                           "son ouverture.\r\nVoulez-vous la recharger puis y supprimer ce mot ? "
                           "(Non : rien n'est supprim\xE9.)",
                           titre()))
            return;
        base_.Charge(base_.Fichier());
        // The reloaded base may have other indexes, hence the search by text; if the word is
        // already gone, only the list is redrawn.
        courant_ = base_.IndexExact(mot);
        if (courant_ < 0) {
            montreListe();
            return;
        }
    }
    const int position = courant_;
    if (!ArchiveMot(fiche(), dossierBases()))
        return;
    base_.Retire(position);
    if (!base_.Ecrit()) {
        base_.Charge(base_.Fichier());
        montreListe();
        return;
    }
    modifie_ = false;
    nouveau_ = false;
    // Selects the word that took the deleted one's place, or the new last one: in a base of 10,
    // deleting index 4 selects 4, and deleting index 9 selects min(9, 8) = 8. An emptied base
    // gives -1, and nouveau() then clears the form.
    montreListe(std::min(position, base_.Taille() - 1));
    if (base_.Taille() == 0)
        nouveau();
}

void Editeur_Mots::calculeRang() {
    const FicheMot f = fiche();
    const RangMot r = CalculeRang(f.sgo, f.sgp, f.sso, f.ssp, f.diff);
    if (!r.ok) {
        Signale(r.message, titre(), Icone::Information);
        return;
    }
    // Filling the box triggers modifie(), so the computed level is stored only when the teacher
    // saves.
    saisies_[7]->setText(VersQt(r.rang));
}

// The picture dialog is reached through the shared exchange string: the present picture goes in
// and the answer comes out of the same string. An empty answer leaves the field as it is.
void Editeur_Mots::choisitImage() {
    ChaineEchange() = TexteDe(ImageFicheMot(fiche(), dossierBases()));
    {
        SelectionImage s(this);
        s.exec();
    }
    const std::string reponse = ChaineEchange();
    if (reponse.empty())
        return;
    // Keeps what precedes the first dot, "chat.jpg" giving "chat", because the field names the
    // picture and its sound without suffix. Without a dot find() gives npos and the whole answer
    // is kept.
    saisies_[5]->setText(VersQt(reponse.substr(0, reponse.find('.'))));
    montreImage();
}

void Editeur_Mots::ecoute() {
    JoueSon(FichierSonMot(LigneMot(fiche()).substr(5)), false);
}

// Writes the report on the entries in memory and opens it; text typed but not saved is not in it.
// The same file name is used each time, so a new report replaces the last.
void Editeur_Mots::rapport() {
    std::string texte;
    {
        Sablier s;
        texte = RapportBase(base_.Entrees(), [this](int n) {
            nombre_->setText(QString::number(n));
            // Repaints the counter at 200, 400 and so on rather than at each word, which would
            // slow the run; user input is held back so that the base cannot be edited meanwhile.
            if (n % 200 == 0)
                QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
        nombre_->setText(QString::number(base_.Taille()));
    }
    const std::filesystem::path fichier = LesDossiers().documents / "Test.txt";
    if (!CreeChemin(LesDossiers().documents))
        return;
    if (!EcritFichierAtomique(fichier, texte)) {
        SignaleEchecEcriture("le rapport", fichier);
        return;
    }
    OuvreurDocuments()(fichier);
}

// Works from the entries of base_, so a change still in the fields is left out until it is saved.
void Editeur_Mots::compile() {
    Compilateur c(base_.Entrees(), dossierBases(), this);
    c.exec();
}

// Yes closes only if the save succeeded, otherwise the dialog stays open with the text intact. No
// closes and drops the change.
void Editeur_Mots::closeEvent(QCloseEvent* e) {
    if (modifie_) {
        if (DemandeOuiNon("On enregistre la modification en cours avant de quitter ?", titre())) {
            if (!enregistre()) {
                e->ignore();
                return;
            }
        }
    }
    e->accept();
}

// Escape calls reject(), which would hide the dialog without a close event; going through close()
// makes it ask the same question. closeEvent() must not call the QDialog version, which calls
// reject() in turn.
void Editeur_Mots::reject() {
    close();
}

// The inner block destroys the editor before the shared list is reloaded.
void OuvreEditeurMots(QWidget* parent) {
    {
        Editeur_Mots e(parent);
        e.exec();
    }
    // The pupils' screens read the shared list: give them the words just saved.
    ChargeBase();
}

} // namespace voliane
