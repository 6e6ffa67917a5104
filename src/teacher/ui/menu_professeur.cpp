/*
 * Shows the teacher's menu and sends each button to its screen. The constructor numbers the
 * buttons from 1, and that number links the caption, the description shown under the mouse and the
 * branch of Choix(). Some screens are called directly, others through the functions of ecrans_,
 * which may be empty. The group number is read from the shared exchange string on opening and put
 * back there before each choice.
 */
#include "teacher/ui/menu_professeur.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "app/dossiers.h"
#include "app/echange.h"
#include "app/messages.h"
#include "app/texte.h"
#include "app/ui/document.h"
#include "app/ui/dossiers_install.h"
#include "app/ui/ecran.h"
#include "app/ui/texte_qt.h"
#include "app/ui/twips.h"
#include "pupils/ui/parametres_generaux.h"
#include "pupils/ui/parametres_groupe.h"

namespace voliane {

namespace {

// UTF-8 text: the window title decodes it with fromUtf8, while the message functions get it
// through Utf8VersCp1252.
const char* const TITRE = "Accès Professeur";
constexpr int HAUTEUR_BOUTON = 465;
// From the top of one button to the top of the next, which leaves a gap of 525 - 465 = 60 twips.
constexpr int PAS = 525;
constexpr int SEPARATION = 150;

} // namespace

Menu_Professeur::Menu_Professeur(EcransProfesseur ecrans, QWidget* parent)
    : QDialog(parent), ecrans_(std::move(ecrans)) {
    setObjectName("Menu_Professeur");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // Must be read on opening, since the exchange string is reused by the screens and by Choix()
    // itself.
    groupe_ = static_cast<int>(ValeurEntiere(ChaineEchange()));
    descriptions_ = DescriptionsMenu();

    // Entry 0 is a filler so that a caption's index equals its button number. Moving a caption
    // means moving its case in Choix() and its description too.
    const char* const legendes[] = {"",
                                    "&Paramètres généraux",
                                    "Paramètres des &Groupes",
                                    "&Bilans des groupes",
                                    "Gestion des pr&ogressions",
                                    "Gestion des &Mots",
                                    "Nouvelle &Année",
                                    "&Documentation",
                                    "&Installation du programme",
                                    "Mise à &Jour",
                                    "&Retour"};
    int haut = 120;
    for (int n = 1; n <= BoutonsMenuProfesseur; ++n) {
        // Dark blue lines above the reports and below the new school year.
        if (n == 3 || n == 7) {
            auto* l = new QFrame(this);
            l->setObjectName(QString("Line1_%1").arg(n == 3 ? 0 : 1));
            l->setFrameShape(QFrame::HLine);
            l->setStyleSheet("color: #000080;");
            // Centres the line in the widened gap, which runs from haut - 60 to haut + 150: (150 -
            // 525 + 465) / 2 = 45 below haut. Above button 3, haut is 1170, so the line is at 1215
            // and the button at 1320.
            PlaceTwips(l, 120, haut + (SEPARATION - PAS + HAUTEUR_BOUTON) / 2, 2655, 30);
            haut += SEPARATION;
        }
        auto* b = new QPushButton(QString::fromUtf8(legendes[n]), this);
        b->setObjectName(QString("Btn_Choix_%1").arg(n));
        b->setAutoDefault(false);
        PlaceTwips(b, 120, haut, 2655, HAUTEUR_BOUTON);
        PoliceTwips(b, "Arial", 9);
        b->installEventFilter(this);
        connect(b, &QPushButton::clicked, this, [this, n] { Choix(n); });
        boutons_[static_cast<size_t>(n)] = b;
        haut += PAS;
    }
    libelle_ = new QLabel(this);
    libelle_->setObjectName("etiq_libelle");
    libelle_->setWordWrap(true);
    libelle_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The description takes the height left under the last button: its bottom is at 8070 - 120 =
    // 7950 whatever the number of buttons above.
    PlaceTwips(libelle_, 120, haut + 60, 2655, 8070 - haut - 180);
    PoliceTwips(libelle_, "Arial", 9.75);
    setFixedSize(RectPixels({0, 0, 2895, 8070}, EchelleDe(this)).size());
    HabilleEcran(this);
    setWindowTitle(QString::fromUtf8(TITRE));
}

// Shows a button's description when the mouse enters it. Leaving is not handled, so the last text
// stays. The event is passed on, as the button needs it for its own display.
bool Menu_Professeur::eventFilter(QObject* objet, QEvent* evenement) {
    if (evenement->type() == QEvent::Enter)
        for (int n = 1; n <= BoutonsMenuProfesseur; ++n)
            if (objet == boutons_[static_cast<size_t>(n)])
                libelle_->setText(VersQt(descriptions_[static_cast<size_t>(n)]));
    return QDialog::eventFilter(objet, evenement);
}

// An empty std::function would throw if called, so a screen that was not supplied gives a message
// instead.
void Menu_Professeur::Ouvre(const std::function<void(QWidget*)>& ecran) {
    if (ecran)
        ecran(this);
    else
        Signale("Cette fonction n'est pas encore disponible dans cette version du logiciel.",
                Utf8VersCp1252(TITRE), Icone::Information);
}

// Tells the caller that the program is to end, then closes the menu. The plain return button does
// not come through here.
void Menu_Professeur::Termine() {
    if (ecrans_.termine)
        ecrans_.termine();
    reject();
}

void Menu_Professeur::Choix(int n) {
    // Restored at each click because a screen opened earlier may have left its own text in the
    // exchange string.
    ChaineEchange() = std::to_string(groupe_);
    const std::string titre = Utf8VersCp1252(TITRE);
    switch (n) {
    case 1:
        OuvreParametresGeneraux(this);
        break;
    case 2:
        // This screen expects tagged lines rather than the bare number, so the string just set is
        // replaced.
        ChaineEchange() = "[NOUVEAU]0\r\n[GROUPE]" + DeuxChiffres(groupe_) + "\r\n";
        OuvreParametresGroupe(this);
        break;
    case 3:
        Ouvre(ecrans_.bilanGroupes);
        break;
    case 4:
        Ouvre(ecrans_.editeur);
        break;
    case 5:
        Ouvre(ecrans_.editeurMots);
        break;
    case 6:
        // The menu ends only when the new year was really started; a false result leaves it open.
        if (NouvelleAnnee(titre, ecrans_.deposeBilans))
            Termine();
        break;
    case 7:
        OuvreDocument(LesDossiers().programme / "vln4_documentation.pdf");
        break;
    // The braces limit the life of d: without them the later case labels would jump over its
    // initialisation, which C++ forbids.
    case 8: {
        DossiersInstall d(LegendeProgramme(), LesDossiers().programme, this);
        d.exec();
        break;
    }
    case 9:
        MiseAJour();
        break;
    case 10:
        // Closes the menu alone, without calling ecrans_.termine.
        accept();
        break;
    default:
        break;
    }
}

// After the teacher agrees, the updater is put in place before it is launched, and the menu ends
// last so that the program can close. ecrans_.lanceMiseAJour, when supplied, replaces the ordinary
// opening of the updater.
void Menu_Professeur::MiseAJour() {
    if (!DemandeOuiNon("Attention ! En r\xE9seau, le programme ne doit pas \xEAtre actif sur les "
                       "autres postes.\r\nSi c'est le cas, voulez-vous \xE9galement fermer le "
                       "programme sur ce poste pour lancer la mise \xE0 jour automatiquement ?",
                       Utf8VersCp1252(TITRE), Icone::Question))
        return;
    const std::filesystem::path programme = LesDossiers().programme;
    InstalleNouveauProgrammeMiseAJour(programme);
    QApplication::processEvents();
    if (ecrans_.lanceMiseAJour)
        ecrans_.lanceMiseAJour(programme);
    else
        OuvreDocument(ProgrammeMiseAJour(programme));
    Termine();
}

// Modal: returns once the menu is closed. The menu works on its own copy of ecrans.
void OuvreMenuProfesseur(QWidget* parent, const EcransProfesseur& ecrans) {
    Menu_Professeur menu(ecrans, parent);
    menu.exec();
}

} // namespace voliane
