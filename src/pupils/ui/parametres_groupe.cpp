/*
 * Builds and runs the dialog that edits one group at a time and also reorders groups, deletes them
 * and clears their pupils' passwords. groupe_ holds the number of the group shown, not its row;
 * Index finds the row again after groupes_ has been reloaded. Selecting a row leads to
 * ChargeGroupe, which fills the controls under charge_ so that their signals are not taken for
 * edits. A real edit goes through Change, which sets modifie_ and lets Actualise lock the list,
 * the moves and the deletion until Enregistre has written the group.
 */
#include "pupils/ui/parametres_groupe.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "app/echange.h"
#include "app/liste_triee.h"
#include "app/messages.h"
#include "app/script.h"
#include "app/texte.h"
#include "app/ui/ecran.h"
#include "app/ui/texte_qt.h"
#include "app/ui/twips.h"
#include "pedagogy/methodes.h"
#include "pupils/reglages_groupe.h"

namespace voliane {

namespace {

constexpr int HAUTEUR_COCHE = 255;
constexpr int HAUT_EXERCICES = 420;

// Returns the pointer with its own type, so a control can be created, named, placed and stored in
// its member in one expression.
template <class W> W* Pose(W* w, const char* nom, int x, int y, int l, int h) {
    w->setObjectName(nom);
    PlaceTwips(w, x, y, l, h);
    PoliceTwips(w, "Arial", 9);
    return w;
}

QLabel* Etiquette(QWidget* parent, const char* nom, const char* texte, int x, int y, int l) {
    return Pose(new QLabel(QString::fromUtf8(texte), parent), nom, x, y, l, HAUTEUR_COCHE);
}

// autoDefault is off so that Enter goes to the Ok button, the only one made default, whichever
// button has the focus.
QPushButton* Bouton(QWidget* parent, const char* nom, const char* texte, int x, int y, int l,
                    int h) {
    auto* b = Pose(new QPushButton(QString::fromUtf8(texte), parent), nom, x, y, l, h);
    b->setAutoDefault(false);
    return b;
}

} // namespace

Parametres_Groupe::Parametres_Groupe(QWidget* parent) : QDialog(parent) {
    setObjectName("Parametres_Groupe");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setStyleSheet("QCheckBox, QRadioButton { background: white; }");
    // Copied before anything else runs; [GROUPE] and [NOUVEAU] are read from it only at the end of
    // the constructor.
    const std::string requete = ChaineEchange();
    // A move or a deletion cut short is finished before anything is shown.
    if (!ReprendOperationGroupes())
        Signale("Un d\xE9placement de groupes interrompu n'a pas pu \xEAtre termin\xE9 : "
                "fermez le programme sur les autres postes puis rouvrez cette fen\xEAtre.",
                "Param\xE8tres des groupes", Icone::Avertissement);

    Etiquette(this, "Etiq_Ordre", "Ordre d'apparition des groupes", 240, 120, 3600);
    liste_ = Pose(new QListWidget(this), "Liste_groupes", 240, 390, 3600, 1800);
    monter_ = Bouton(this, "Btn_MonterGroupe", "\u25B2", 3960, 390, 450, 450);
    monter_->setToolTip("Remonter le groupe");
    descendre_ = Bouton(this, "Btn_DescendreGroupe", "\u25BC", 3960, 900, 450, 450);
    descendre_->setToolTip("Descendre le groupe");
    supprimer_ = Bouton(this, "Btn_SupprimerGroupe", "&Supprimer le groupe", 240, 2250, 2400, 375);

    Etiquette(this, "Etiq_Nom", "Nom du groupe", 240, 2760, 3600);
    nom_ = Pose(new QLineEdit(this), "Saisie_Nom", 240, 3030, 5940, 345);
    // "|" stays: it is the name's line break on the main window.
    nom_->setValidator(new ValideurStockable("[]\t\r\n", nom_));
    Etiquette(this, "Etiq_Methode", "Méthode :", 240, 3480, 1500);
    methodes_ = Pose(new QListWidget(this), "Liste_Methodes", 240, 3750, 5940, 1500);
    PoliceTwips(methodes_, "Courier New", 9.75);
    cadre_ = new QWidget(this);
    cadre_->setObjectName("cadre");
    PlaceTwips(cadre_, 4500, 5370, 1680, 1260);
    cadre_->hide();
    // The picture gets no position here: ChoisitMethode hands it to AjusteImage together with the
    // hidden frame above.
    photo_ = new QLabel(this);
    photo_->setObjectName("photo");

    Etiquette(this, "Etiq_Score", "Score :", 240, 5370, 1500);
    score_[0] = Pose(new QRadioButton("Progressif", this), "Option_Score_0", 240, 5640, 1800,
                     HAUTEUR_COCHE);
    score_[1] =
        Pose(new QRadioButton("Palmiers", this), "Option_Score_1", 240, 5910, 1800, HAUTEUR_COCHE);
    mop_ = Pose(new QCheckBox(QString::fromUtf8("Mot de passe élève activé"), this), "Coche_mop",
                240, 6300, 2900, HAUTEUR_COCHE);
    supprimeMop_ = Bouton(this, "Btn_SupprimerMotPasse", "Sup. MP", 3240, 6240, 1000, 375);
    supprimeMop_->setToolTip(QString::fromUtf8("Supprimer les mots de passe élève de ce groupe"));
    patience_ = Etiquette(this, "etiq_comment", "Patience : déplacement des élèves et des bilans",
                          240, 6720, 5700);
    PoliceTwips(patience_, "Arial", 9, true);
    patience_->setStyleSheet("color: #ff0000;");
    patience_->hide();

    Etiquette(this, "Etiq_Exercices", "Exercices proposés au groupe :  F    M    D", 6300, 120,
              6000);
    const std::vector<Exercice> exercices = LesExercices();
    // Slot i has the same index in f_, m_, d_, lettres_ and the niveaux of the group's settings;
    // loading, saving and the flip buttons all count on it.
    for (int i = 0; i < NombreExercices; ++i) {
        const int y = HAUT_EXERCICES + i * HAUTEUR_COCHE;
        auto coche = [&](const char* type, int x) {
            auto* c = new QCheckBox(this);
            c->setObjectName(QString("Coche_%1_%2").arg(type).arg(i));
            PlaceTwips(c, x, y, 270, HAUTEUR_COCHE);
            connect(c, &QCheckBox::toggled, this, [this] { Change(); });
            return c;
        };
        f_[static_cast<size_t>(i)] = coche("F", 6300);
        m_[static_cast<size_t>(i)] = coche("M", 6600);
        d_[static_cast<size_t>(i)] = coche("D", 6900);
        const std::string& ligne = exercices[static_cast<size_t>(i)].ligne;
        // The first character of the exercise's line, or a null character for an empty line. The
        // letters must be complete before the first ChargeGroupe, since they are passed along
        // whenever a group's settings are read or written.
        lettres_[static_cast<size_t>(i)] = ligne.empty() ? '\0' : ligne[0];
        auto* e = new QLabel(VersQt(ligne), this);
        e->setObjectName(QString("Etiq_LibelleExo_%1").arg(i));
        PlaceTwips(e, 7230, y, 5250, HAUTEUR_COCHE);
        PoliceTwips(e, "Arial", 9);
    }
    // Everything under the exercise rows is placed from this height, so the dialog grows by 255
    // twips for each further slot.
    const int basCoches = HAUT_EXERCICES + NombreExercices * HAUTEUR_COCHE;
    Etiquette(this, "Etiq_Cocher", "Cocher/Inverser les coches", 6300, basCoches + 90, 4000);
    const char* const legendes[] = {"Faciles",    "Moyens",      "Difficiles", "Syllabique",
                                    "Phonémique", "Orthographe", "Lecture"};
    for (int k = 0; k < 7; ++k) {
        // The three level buttons fill the first row and the four others the second. Button 5, for
        // example, has ligne 1 and rang 2, which puts it at x = 6300 + 2 x 1530 = 9360.
        const int ligne = k < 3 ? 0 : 1, rang = k < 3 ? k : k - 3;
        auto* b = Bouton(this, "", legendes[k], 6300 + rang * 1530, basCoches + 390 + ligne * 435,
                         1470, 375);
        b->setObjectName(QString("Btn_Coche_%1").arg(k));
        connect(b, &QPushButton::clicked, this, [this, k] { Inverse(k); });
    }
    // The lookup goes by object name, so it has to come after the loop that names the buttons.
    findChild<QPushButton*>("Btn_Coche_4")
        ->setToolTip(QString::fromUtf8("Correspondance oral-écrit"));
    findChild<QPushButton*>("Btn_Coche_5")->setToolTip("Reconnaissance");

    enregistrer_ = Bouton(this, "Btn_Enregistrer", "&Ok", 2940, basCoches + 825, 1440, 420);
    enregistrer_->setDefault(true);
    auto* annuler = Bouton(this, "Btn_Annuler", "&Retour", 4500, basCoches + 825, 1440, 420);
    connect(annuler, &QPushButton::clicked, this, &QDialog::reject);
    setFixedSize(RectPixels({0, 0, 12600, basCoches + 1395}, EchelleDe(this)).size());
    HabilleEcran(this);
    setWindowTitle(LegendeProgramme() + QString::fromUtf8(" - Paramètres des groupes"));

    // The method list is filled before its signal is connected, so adding entries marks nothing as
    // changed.
    ListeTriee methodes;
    ChargeMethodes(methodes);
    for (const std::string& entree : methodes)
        methodes_->addItem(VersQt(entree));

    // The charge_ test keeps the row changes made by ChargeListe and Selectionne from loading a
    // group; only the teacher's own selection passes.
    connect(liste_, &QListWidget::currentRowChanged, this, [this](int i) {
        if (!charge_)
            ChargeGroupe(i);
    });
    connect(methodes_, &QListWidget::currentRowChanged, this, [this] { ChoisitMethode(); });
    // textEdited is sent for typing but not for setText, unlike the toggled signals, which also
    // fire while a group is being loaded.
    connect(nom_, &QLineEdit::textEdited, this, [this] { Change(); });
    for (auto* o : score_)
        connect(o, &QRadioButton::toggled, this, [this] { Change(); });
    connect(mop_, &QCheckBox::toggled, this, [this] { Change(); });
    connect(enregistrer_, &QPushButton::clicked, this, &Parametres_Groupe::Enregistre);
    connect(monter_, &QPushButton::clicked, this, [this] { Deplace(-1); });
    connect(descendre_, &QPushButton::clicked, this, [this] { Deplace(+1); });
    connect(supprimer_, &QPushButton::clicked, this, &Parametres_Groupe::Supprime);
    connect(supprimeMop_, &QPushButton::clicked, this, &Parametres_Groupe::SupprimeMotsPasse);

    // A requested number that matches no group leaves index at 0, so the first group is shown.
    const int demande = static_cast<int>(ValeurEntiere(LitCle("[GROUPE]", requete)));
    ChargeListe();
    int index = 0;
    for (size_t j = 0; j < groupes_.size(); ++j)
        if (groupes_[j].numero == demande)
            index = static_cast<int>(j);
    if (!groupes_.empty())
        Selectionne(index);
    // Comes after Selectionne because ChargeGroupe resets modifie_. A new group starts as changed:
    // Ok is enabled at once and the list stays locked until it is saved.
    modifie_ = LitCle("[NOUVEAU]", requete) == "1";
    Actualise();
}

// Keeps row j of the list and groupes_[j] the same group, which the row arithmetic elsewhere
// relies on. Clearing the list moves its current row, hence charge_. groupe_ is left as it was, so
// the caller has to choose a group again afterwards.
void Parametres_Groupe::ChargeListe() {
    charge_ = true;
    groupes_ = GroupesExistants();
    liste_->clear();
    for (const EntreeGroupe& g : groupes_)
        liste_->addItem(VersQt(g.nom));
    charge_ = false;
}

// The group is loaded by a direct call and not through the signal, because setCurrentRow sends
// none when the row is already current, and the group at that row may have changed.
void Parametres_Groupe::Selectionne(int index) {
    charge_ = true;
    liste_->setCurrentRow(index);
    charge_ = false;
    ChargeGroupe(index);
}

// Gives -1 when no listed group has the number groupe_, which the callers take as nothing being
// selected.
int Parametres_Groupe::Index() const {
    for (size_t j = 0; j < groupes_.size(); ++j)
        if (groupes_[j].numero == groupe_)
            return static_cast<int>(j);
    return -1;
}

// Row -1, as Qt reports for an empty selection, and rows past the end are ignored, leaving the
// group shown as it is.
void Parametres_Groupe::ChargeGroupe(int index) {
    if (index < 0 || index >= static_cast<int>(groupes_.size()))
        return;
    groupe_ = groupes_[static_cast<size_t>(index)].numero;
    const ReglagesGroupe r = LitReglagesGroupe(groupe_, lettres_);
    charge_ = true;
    nom_->setText(VersQt(r.nom));
    // Kept apart from the list, since the group's method may have no entry there; Enregistre then
    // falls back on it.
    methodeLue_ = r.methode;
    int methode = -1;
    for (int i = 0; i < methodes_->count(); ++i)
        if (CodeDeEntreeMethode(DepuisQt(methodes_->item(i)->text())) == r.methode)
            methode = i;
    methodes_->setCurrentRow(methode);
    if (methode < 0)
        methodes_->clearSelection();
    // Called directly too, as setCurrentRow stays silent if the row has not changed. Its call to
    // Change returns at once while charge_ is set.
    ChoisitMethode();
    // Checking one radio button unchecks the other, since both have the same parent.
    score_[r.palmiers ? 1 : 0]->setChecked(true);
    mop_->setChecked(r.motPasseEleve);
    for (size_t i = 0; i < r.niveaux.size(); ++i) {
        f_[i]->setChecked(r.niveaux[i].f);
        m_[i]->setChecked(r.niveaux[i].m);
        d_[i]->setChecked(r.niveaux[i].d);
    }
    // charge_ is released only after the last control is set; released earlier, the remaining
    // toggles would mark a freshly loaded group as changed.
    charge_ = false;
    modifie_ = false;
    Actualise();
}

// Serves both the teacher's click and the loading of a group; Change tells them apart by charge_.
// With no row selected the image path stays empty.
void Parametres_Groupe::ChoisitMethode() {
    const int i = methodes_->currentRow();
    std::filesystem::path image;
    if (i >= 0)
        image = ImageMethode(LitMethode(CodeDeEntreeMethode(DepuisQt(methodes_->item(i)->text()))));
    AjusteImage(photo_, cadre_, image);
    Change();
}

void Parametres_Groupe::Change() {
    if (charge_)
        return;
    modifie_ = true;
    Actualise();
}

// Unsaved changes leave only Ok, so the teacher cannot move, delete or switch groups with edits
// pending. Clearing passwords stays possible, as it depends on none of the controls. With three
// groups and row 2 selected, 2 + 1 < 3 is false and the down button is off.
void Parametres_Groupe::Actualise() {
    const int index = Index();
    const bool choisi = index >= 0;
    enregistrer_->setEnabled(modifie_ && choisi);
    supprimer_->setEnabled(!modifie_ && choisi);
    monter_->setEnabled(!modifie_ && index > 0);
    descendre_->setEnabled(!modifie_ && choisi && index + 1 < static_cast<int>(groupes_.size()));
    liste_->setEnabled(!modifie_ && choisi);
    supprimeMop_->setEnabled(choisi);
}

// Buttons 0 to 2 flip a whole level column; the slots given by SlotsDuBouton have their three
// levels flipped. Each box is inverted on its own, so a mixed column becomes its exact opposite
// and a second click restores it.
void Parametres_Groupe::Inverse(int bouton) {
    const auto inverse = [](QCheckBox* c) { c->setChecked(!c->isChecked()); };
    if (bouton >= 0 && bouton <= 2) {
        auto& colonne = bouton == 0 ? f_ : bouton == 1 ? m_ : d_;
        for (QCheckBox* c : colonne)
            inverse(c);
    }
    for (int i : SlotsDuBouton(bouton)) {
        const size_t s = static_cast<size_t>(i);
        inverse(f_[s]);
        inverse(m_[s]);
        inverse(d_[s]);
    }
    Change();
}

// Saves the group under its number and leaves the dialog open. The list and groupes_ are brought
// up to date only after the write has succeeded.
void Parametres_Groupe::Enregistre() {
    if (Index() < 0)
        return;
    ReglagesGroupe r;
    r.nom = NomGroupeSur(DepuisQt(nom_->text()));
    const int m = methodes_->currentRow();
    // No method selected (its folder is gone): the group keeps the code it had.
    r.methode = m >= 0 ? CodeDeEntreeMethode(DepuisQt(methodes_->item(m)->text())) : methodeLue_;
    r.palmiers = score_[1]->isChecked();
    r.motPasseEleve = mop_->isChecked();
    for (size_t i = 0; i < r.niveaux.size(); ++i)
        r.niveaux[i] = {f_[i]->isChecked(), m_[i]->isChecked(), d_[i]->isChecked()};
    // A failed write is reported where it happens; the changes stay on screen.
    if (!EcritReglagesGroupe(groupe_, r, lettres_))
        return;
    // The method just saved becomes the fallback for the next save, which may come without the
    // group being loaded again.
    methodeLue_ = r.methode;
    groupes_[static_cast<size_t>(Index())].nom = r.nom;
    liste_->item(Index())->setText(VersQt(r.nom));
    modifie_ = false;
    Actualise();
}

// Calls must come in pairs, true then false, because Qt stacks override cursors. The dialog is
// disabled before events are processed, so the red notice gets painted while waiting clicks find
// nothing to act on.
void Parametres_Groupe::Patiente(bool oui) {
    patience_->setVisible(oui);
    setEnabled(!oui);
    if (oui)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
    QApplication::processEvents();
}

// sens is -1 for up and +1 for down; a move past either end is ignored.
void Parametres_Groupe::Deplace(int sens) {
    const int index = Index();
    const int autre = index + sens;
    if (modifie_ || index < 0 || autre < 0 || autre >= static_cast<int>(groupes_.size()))
        return;
    // Read before ChargeListe replaces groupes_. The two groups trade numbers: if the group shown
    // is 7 and its neighbour 4, it becomes 4, and groupe_ takes that number below so that the same
    // group stays selected.
    const int cible = groupes_[static_cast<size_t>(autre)].numero;
    Patiente(true);
    const bool bon = EchangeGroupes(groupe_, cible);
    ChargeListe();
    Patiente(false);
    if (!bon)
        Signale("Le d\xE9placement du groupe n'a pas pu \xEAtre termin\xE9 ; il le sera \xE0 la "
                "prochaine ouverture de cette fen\xEAtre.",
                DepuisQt(windowTitle()), Icone::Avertissement);
    groupe_ = cible;
    Selectionne(Index());
}

void Parametres_Groupe::Supprime() {
    const int index = Index();
    if (modifie_ || index < 0)
        return;
    if (!DemandeOuiNon("\xCAtes-vous s\xFBr de vouloir supprimer ce groupe avec tous ses "
                       "\xE9l\xE8ves et leurs bilans ?",
                       DepuisQt(windowTitle()), Icone::Question, true))
        return;
    Patiente(true);
    const bool bon = SupprimeGroupe(groupe_);
    ChargeListe();
    Patiente(false);
    if (!bon)
        Signale("La suppression du groupe n'a pas pu \xEAtre termin\xE9"
                "e ; elle le sera \xE0 "
                "la prochaine ouverture de cette fen\xEAtre.",
                DepuisQt(windowTitle()), Icone::Avertissement);
    // The selection stays on the same row, or moves to the new last one. Deleting row 2 of three
    // leaves n = 2 and selects row 1; deleting row 0 selects the group that followed. With no
    // group left, groupe_ becomes -1.
    const int n = static_cast<int>(groupes_.size());
    const int nouvel = n == 0 ? -1 : std::min(index, n - 1);
    groupe_ = nouvel < 0 ? -1 : groupes_[static_cast<size_t>(nouvel)].numero;
    if (nouvel >= 0)
        Selectionne(nouvel);
    // Needed when the last group has gone: ChargeGroupe was not called, so the buttons would
    // otherwise keep their earlier state.
    modifie_ = false;
    Actualise();
}

// Takes effect as soon as the teacher confirms, without waiting for Ok, and leaves modifie_ and
// the controls alone.
void Parametres_Groupe::SupprimeMotsPasse() {
    if (Index() < 0)
        return;
    const std::string titre = DepuisQt(windowTitle());
    if (!DemandeOuiNon("Voulez-vous supprimer les mots de passe de ce groupe ?\r\n"
                       "Les \xE9l\xE8ves devront se cr\xE9"
                       "er un nouveau mot de passe.",
                       titre, Icone::Question, true))
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const int n = EffaceMotsPasseGroupe(groupe_);
    QApplication::restoreOverrideCursor();
    Signale("Nombre d'\xE9l\xE8ves pour lesquels le mot de passe a \xE9t\xE9 supprim\xE9 : " +
                std::to_string(n),
            titre, Icone::Information);
}

void OuvreParametresGroupe(QWidget* parent) {
    Parametres_Groupe d(parent);
    d.exec();
}

} // namespace voliane
