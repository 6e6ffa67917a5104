// The main window opened on a program folder holding the default data pack, driven by its
// controls' names.
#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "accueil/programme_test.h"
#include "app/dossiers.h"
#include "app/echange.h"
#include "app/fichiers.h"
#include "app/script.h"
#include "app/texte.h"
#include "app/ui/bouton_image.h"
#include "app/ui/texte_qt.h"
#include "lexicon/base_mots.h"
#include "lexicon/selection.h"
#include "pupils/ui/choix_eleve.h"
#include "support/fixtures.h"

namespace voliane {
namespace {

namespace fs = std::filesystem;

// Drives the real main window through the object names of its controls, the way a user would, and
// checks what it shows and what it writes to disk. A test prepares the folder, calls Ouvre, then
// clicks, types and triggers menu actions. Ouvre puts recorders in place of the password and
// exercise screens before the first Actualise; both read ChaineEchange, and the password one
// answers there with reponse. Files that a test wants shown from the start must be written before
// Ouvre.
class ChoixEleveTest : public ::testing::Test {
  protected:
    void SetUp() override { programme.Prepare(); }

    // Opens the window as the program's load does after the start-up sequence.
    void Ouvre(bool vraiMotPasse = false) {
        ChargeBase();
        fenetre = std::make_unique<Choix_Eleve>();
        Accueil::Ecrans& e = fenetre->Regles().LesEcrans();
        // Left out for the test of the real dialog, which then answers in place of this recorder.
        if (!vraiMotPasse)
            e.motPasse = [this] {
                // The request is saved first because the reply goes back through the same string
                // and overwrites it.
                requetes.push_back(ChaineEchange());
                ChaineEchange() = reponse;
            };
        e.choixExercice = [this] { blocs.push_back(ChaineEchange()); };
        fenetre->Actualise();
        fenetre->show();
        fenetre->activateWindow();
        // Keys go to the widget that holds the focus, so the window must be active before a test
        // types.
        EXPECT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
    }

    // Finds a control by its object name. A wrong name fails the test with that name, and null is
    // returned: ASSERT_NE cannot be used here, as it needs a function returning void.
    template <class T> T* controle(const char* nom) {
        T* c = fenetre->findChild<T*>(QString::fromUtf8(nom));
        EXPECT_NE(c, nullptr) << nom;
        return c;
    }
    QLabel* nom(int i) { return controle<QLabel>(("btn_nom_" + std::to_string(i)).c_str()); }
    QLineEdit* saisie() { return controle<QLineEdit>("Saisie_Nom"); }
    QPushButton* deconnexion() { return controle<QPushButton>("Coche_Deconnexion"); }
    QAbstractButton* bouton(const char* n) { return controle<QAbstractButton>(n); }
    void clique(int i) { QTest::mouseClick(nom(i), Qt::LeftButton); }
    // Sends the key to whatever has the focus, not to a named control, so a test also notices when
    // the focus went to the wrong place. Without a focused widget the window gets it.
    void touche(Qt::Key k) {
        QWidget* w = QApplication::focusWidget();
        QTest::keyClick(w ? w : fenetre.get(), k);
    }
    // Typed as the keyboard would, accents included.
    void tape(const char* utf8) {
        for (QChar c : QString::fromUtf8(utf8)) {
            if (c.unicode() < 128) {
                QTest::keyClick(saisie(), c.toLatin1());
            } else {
                // keyClick takes plain characters, so an accented one is sent as a press event
                // that carries it as text, which is what a line edit inserts.
                QKeyEvent appui(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
                QApplication::sendEvent(saisie(), &appui);
            }
        }
    }
    // Runs the action without opening its menu; it acts on the slot selected or right-clicked
    // last.
    void menu(const char* action) { controle<QAction>(action)->trigger(); }
    // Group and place take two digits each, so (0, 3) gives "Bilans/0003_elv.txt".
    std::string fichierEleve(int groupe, int place) {
        return "Bilans/" + DeuxChiffres(groupe) + DeuxChiffres(place) + "_elv.txt";
    }
    bool existe(const std::string& relatif) { return fs::exists(programme.dossier / relatif); }

    ProgrammeTest programme;
    // Declared after programme, so it is destroyed first and the folder outlives the window.
    std::unique_ptr<Choix_Eleve> fenetre;
    std::vector<std::string> requetes;
    std::vector<std::string> blocs;
    // What the password recorder answers: "prof" for the teacher, "elv" for the pupil, empty for a
    // refusal.
    std::string reponse;
};

TEST_F(ChoixEleveTest, FreshStartShowsGroupOneWithItsFirstPupilReadyToWork) {
    Ouvre();
    EXPECT_EQ(controle<QLabel>("Etiq_NomGroupe")->text(), "Groupe 1");
    EXPECT_EQ(nom(0)->text(), "Utilisateur 1");
    EXPECT_TRUE(fenetre->Regles().EstSelectionnee(0));
    EXPECT_EQ(fenetre->Regles().Methode(), "ZOZI");
    EXPECT_TRUE(controle<QLabel>("Etiq_titre")->text().startsWith("ZOZI"));
    if (FichierExiste(programme.dossier / "Lecons/ZOZI/zozi.jpg")) {
        EXPECT_FALSE(controle<QLabel>("Photo")->pixmap().isNull());
    }
    auto* lecons = controle<QListWidget>("Liste_Leçons");
    ASSERT_GT(lecons->count(), 0);
    EXPECT_EQ(lecons->currentRow(), 0);
    EXPECT_FALSE(controle<QLabel>("Etiq_CommentaireLecon")->text().isEmpty());
    EXPECT_TRUE(bouton("Btn_Travailler")->isEnabled());
    // No result yet, so there is no report to open.
    EXPECT_FALSE(bouton("Btn_Bilan")->isEnabled());
    EXPECT_FALSE(bouton("Btn_ClassePrecedente")->isEnabled());
    // Enabled with a single group, because the settings let a new one be created.
    EXPECT_TRUE(bouton("Btn_ClasseSuivante")->isEnabled());
    EXPECT_FALSE(deconnexion()->isVisible());
    EXPECT_EQ(programme.lit("Bilans/param.txt"),
              "[ASTUCE]1\r\n[PLEIN_ECRAN]0\r\n[ELV_AUTO_INSCRIPTION]1\r\n"
              "[ELV_CREER_GROUPE]1\r\n[MOP]\r\n");
    EXPECT_TRUE(
        CommencePar(programme.lit("Bilans/00___grp.txt"), "[NOM]Groupe 1\r\n[METHODE]ZOZI\r\n"));
    EXPECT_TRUE(CommencePar(programme.lit(fichierEleve(0, 0)), "[_NOM]Utilisateur 1\r\n"));
}

TEST_F(ChoixEleveTest, TheWindowFollowsItsDesignAndTheWholePanelFillsALargerWindow) {
    Ouvre();
    EXPECT_EQ(fenetre->windowTitle(), QString::fromUtf8("Voliane pour apprendre à lire"));
    EXPECT_FALSE(fenetre->windowState() & Qt::WindowMaximized);
    auto* support = controle<QWidget>("Support_Noms");
    // The size at which one pixel is 15 design units; the scales used below are relative to it.
    EXPECT_EQ(support->size(), QSize(1000, 660));
    // Slots 2k left and 2k + 1 right; 0 to 21 on the right half, 22 to 31 below the picture.
    const struct {
        // Positions are in fifteenths of a pixel. Rows are 480 apart: place 21 is in row 10, 1320
        // + 10 * 480 = 6120; place 30 is in row 4 of the lower block, 4200 + 4 * 480 = 6120.
        int place, gauche, haut;
    } places[] = {{0, 7800, 1320}, {1, 11400, 1320}, {2, 7800, 1800}, {21, 11400, 6120},
                  {22, 240, 4200}, {23, 3840, 4200}, {30, 240, 6120}, {31, 3840, 6120}};
    // Turns a design rectangle into pixels at scale e. Slot 0 at scale 1 starts at 7800 / 15 = 520
    // and 1320 / 15 = 88, and measures 232 by 29. Both corners are rounded, not the width and
    // height; QRect corners are inclusive, hence the - 1.
    auto rect = [](int g, int h, int l, int t, double e) {
        auto px = [e](int tw) { return qRound(tw * e / 15); };
        return QRect(QPoint(px(g), px(h)), QPoint(px(g + l) - 1, px(h + t) - 1));
    };
    for (const auto& p : places)
        EXPECT_EQ(nom(p.place)->geometry(), rect(p.gauche, p.haut, 3480, 435, 1)) << p.place;
    // The selected slot is blue, every other one pale blue.
    auto fond = [&](int i) { return nom(i)->grab().toImage().pixelColor(4, 4); };
    EXPECT_EQ(fond(0), QColor(0x70, 0x70, 0xFF));
    EXPECT_EQ(fond(1), QColor(0xD0, 0xF0, 0xFF));
    EXPECT_EQ(fond(31), QColor(0xD0, 0xF0, 0xFF));
    EXPECT_EQ(nom(0)->font().family(), "Arial");
    // Only what a pupil file holds; the length is checked as the name is typed.
    ASSERT_NE(saisie()->validator(), nullptr);
    // Brackets mark the fields and the bar separates them in pupil files, so a name containing one
    // would break the file.
    for (const auto& [texte, etat] : {std::pair{QString(14, 'a'), QValidator::Acceptable},
                                      std::pair{QString("a|b"), QValidator::Invalid},
                                      std::pair{QString("a[b]"), QValidator::Invalid}}) {
        // validate takes its arguments by reference and may change them, hence the copies.
        QString t = texte;
        int position = 0;
        EXPECT_EQ(saisie()->validator()->validate(t, position), etat) << t.toStdString();
    }
    EXPECT_EQ(controle<QListWidget>("Liste_Leçons")->font().family(), "Courier New");

    const struct {
        const char* nom;
        int tag;
        const char* bulle;
    } boutons[] = {{"Btn_ClassePrecedente", 110, "Groupe précédent"},
                   {"Btn_ClasseSuivante", 120, "Groupe suivant"},
                   {"Btn_Travailler", 100, "Travailler"},
                   {"Btn_Bilan", 160, "Bilan"},
                   {"Btn_Parametres", 140, "Paramètres"},
                   {"Btn_Quitter", 130, "Quitter"}};
    for (const auto& b : boutons) {
        auto* bouton = controle<BoutonImage>(b.nom);
        ASSERT_NE(bouton, nullptr);
        EXPECT_EQ(bouton->Tag(), b.tag) << b.nom;
        EXPECT_EQ(bouton->toolTip(), QString::fromUtf8(b.bulle)) << b.nom;
    }
    EXPECT_EQ(controle<QAction>("M_Modifier")->text(), "&Modifier");
    EXPECT_EQ(controle<QAction>("M_Supprimer")->text(), "&Supprimer");

    // Taken before the window grows, as the reference for the doubled size.
    const int taillePolice = nom(0)->font().pixelSize();
    // Twice the design height and more than twice its width: twice as large, centred.
    fenetre->resize(2400, 1320);
    // The factor is the smaller of 2400 / 1000 = 2.4 and 1320 / 660 = 2, so the panel becomes 2000
    // by 1320, and (2400 - 2000) / 2 = 200 pixels are left on either side. The layout may settle
    // in the event loop, hence the wait.
    EXPECT_TRUE(QTest::qWaitFor([&] { return support->size() == QSize(2000, 1320); }))
        << support->width() << "x" << support->height();
    EXPECT_EQ(support->pos(), QPoint(200, 0));
    EXPECT_EQ(nom(0)->geometry(), rect(7800, 1320, 3480, 435, 2));
    EXPECT_EQ(nom(31)->geometry(), rect(3840, 6120, 3480, 435, 2));
    EXPECT_EQ(nom(0)->font().pixelSize(), 2 * taillePolice);

    // The setting takes effect at the next Actualise, without reopening the window.
    programme.ecrit("Bilans/param.txt", "[PLEIN_ECRAN]1\r\n[ELV_AUTO_INSCRIPTION]1\r\n");
    fenetre->Actualise();
    EXPECT_TRUE(fenetre->windowState() & Qt::WindowMaximized);
}

TEST_F(ChoixEleveTest, PupilSignsUpByTypingANameAndAnEmptyNameFreesTheSlot) {
    Ouvre();
    EXPECT_EQ(nom(3)->toolTip(), "Clic pour inscrire un nom");
    clique(3);
    ASSERT_TRUE(saisie()->isVisible());
    EXPECT_EQ(saisie()->geometry(), nom(3)->geometry());
    EXPECT_TRUE(saisie()->hasFocus());
    // The click already writes the mark, so another computer sharing the folder sees the slot as
    // taken while the name is typed.
    EXPECT_TRUE(Contient(programme.lit(fichierEleve(0, 3)), "[_NOM]##occup\xE9##"));
    EXPECT_FALSE(bouton("Btn_Travailler")->isEnabled());
    tape("Léa");
    touche(Qt::Key_Return);
    EXPECT_FALSE(saisie()->isVisible());
    EXPECT_EQ(nom(3)->text(), QString::fromUtf8("Léa"));
    // The literal is split because \xE9 followed directly by a would be read as one longer hex
    // escape.
    EXPECT_EQ(programme.lit(fichierEleve(0, 3)), "[_NOM]L\xE9"
                                                 "a\r\n[_MOP]\r\n");
    EXPECT_TRUE(fenetre->Regles().EstSelectionnee(3));
    EXPECT_TRUE(bouton("Btn_Travailler")->isEnabled());

    // Leaving the name empty, by clicking elsewhere, gives the slot back.
    clique(4);
    ASSERT_TRUE(existe(fichierEleve(0, 4)));
    clique(0);
    EXPECT_FALSE(saisie()->isVisible());
    EXPECT_FALSE(existe(fichierEleve(0, 4)));
    EXPECT_EQ(nom(4)->text(), "");
    EXPECT_TRUE(fenetre->Regles().EstSelectionnee(0));

    // Spaces alone do not make a name either.
    clique(5);
    tape("   ");
    touche(Qt::Key_Return);
    EXPECT_FALSE(existe(fichierEleve(0, 5)));
    EXPECT_EQ(nom(5)->text(), "");
}

TEST_F(ChoixEleveTest, SignUpIsRefusedWhenTheSettingsForbidIt) {
    programme.ecrit("Bilans/param.txt", "[ELV_AUTO_INSCRIPTION]0\r\n[ELV_CREER_GROUPE]1\r\n");
    Ouvre();
    EXPECT_EQ(nom(3)->toolTip(), "");
    clique(3);
    EXPECT_FALSE(saisie()->isVisible());
    EXPECT_FALSE(existe(fichierEleve(0, 3)));
    // The click on a free slot changes nothing: the first pupil stays selected.
    EXPECT_TRUE(fenetre->Regles().EstSelectionnee(0));
}

TEST_F(ChoixEleveTest, TeacherWritesNamesWithEnterUpAndDown) {
    programme.MotPasseProfesseur("maitre");
    programme.ecrit("Bilans/00___grp.txt", "[NOM]Groupe 1\r\n[METHODE]ZOZI\r\n");
    // The password and the result are there to see which of the two survives passing over the
    // name, then renaming.
    programme.ecrit(fichierEleve(0, 0), "[_NOM]Utilisateur 1\r\n[_MOP]ABCDEF\r\n[DT]20250101\r\n");
    // Another program is signing a pupil up in slot 4.
    Inscription ailleurs;
    // Takes the slot as another program would: the mark is in the file before the window opens.
    ASSERT_TRUE(InscritPlace(programme.dossier / fichierEleve(0, 4), &ailleurs));
    Ouvre();
    reponse = "prof";
    menu("M_Modifier");
    ASSERT_EQ(requetes.size(), 1u);
    // The pupil identifier is empty, since renaming asks for the teacher and not for a given
    // pupil.
    EXPECT_EQ(requetes[0], "[MOP]maitre|[ID_ELV]");
    EXPECT_TRUE(deconnexion()->isVisible());
    EXPECT_EQ(deconnexion()->text(), QString::fromUtf8("Déconnexion professeur"));
    ASSERT_TRUE(saisie()->isVisible());
    EXPECT_EQ(saisie()->text(), "Utilisateur 1");
    // 13 is the length of "Utilisateur 1": the cursor sits at the end, so typing adds to the name.
    EXPECT_EQ(saisie()->cursorPosition(), 13);

    // Passing over a name keeps it and its password.
    touche(Qt::Key_Down);
    EXPECT_EQ(programme.lit(fichierEleve(0, 0)),
              "[_NOM]Utilisateur 1\r\n[_MOP]ABCDEF\r\n[DT]20250101\r\n");
    ASSERT_TRUE(saisie()->isVisible());
    EXPECT_EQ(saisie()->geometry(), nom(1)->geometry());
    EXPECT_EQ(saisie()->text(), "");
    EXPECT_FALSE(existe(fichierEleve(0, 1))) << "no sign-up mark on this path";
    tape("Paul");
    touche(Qt::Key_Down);
    tape("Zoé");
    // Up stores "Zoé" in place 2 before going back to "Paul".
    touche(Qt::Key_Up);
    EXPECT_EQ(programme.lit(fichierEleve(0, 2)), "[_NOM]Zo\xE9\r\n[_MOP]\r\n");
    EXPECT_EQ(saisie()->text(), "Paul");
    EXPECT_EQ(saisie()->cursorPosition(), 4);
    // Makes "Paulo", which the next Up stores in place 1.
    tape("o");
    touche(Qt::Key_Up);
    // The new name of the first pupil loses the password but keeps the results.
    QTest::keyClick(saisie(), Qt::Key_A, Qt::ControlModifier);
    tape("Tom");
    touche(Qt::Key_Return);
    EXPECT_FALSE(saisie()->isVisible());
    EXPECT_EQ(programme.lit(fichierEleve(0, 0)), "[_NOM]Tom\r\n[_MOP]\r\n[DT]20250101\r\n");
    EXPECT_EQ(programme.lit(fichierEleve(0, 1)), "[_NOM]Paulo\r\n[_MOP]\r\n");
    EXPECT_EQ(nom(0)->text(), "Tom");
    EXPECT_EQ(nom(1)->text(), "Paulo");
    EXPECT_EQ(nom(2)->text(), QString::fromUtf8("Zoé"));

    // A slot being signed up by someone else ends the writing.
    clique(2);
    // From place 2, the first Down reaches the free place 3 and the second the marked place 4,
    // where the entry closes and the mark stays.
    menu("M_Modifier");
    EXPECT_EQ(requetes.size(), 1u) << "the teacher is still connected";
    touche(Qt::Key_Down);
    ASSERT_TRUE(saisie()->isVisible());
    touche(Qt::Key_Down);
    EXPECT_FALSE(saisie()->isVisible());
    EXPECT_TRUE(Contient(programme.lit(fichierEleve(0, 4)), "##occup"));

    // Without the teacher, Up and Down do not move the writing.
    deconnexion()->click();
    EXPECT_FALSE(deconnexion()->isVisible());
    clique(6);
    ASSERT_TRUE(saisie()->isVisible());
    // The entry remains on place 6, though the next place is free too.
    touche(Qt::Key_Down);
    EXPECT_TRUE(saisie()->isVisible());
    EXPECT_EQ(saisie()->geometry(), nom(6)->geometry());
}

TEST_F(ChoixEleveTest, RenamingAndDeletingNeedTheTeacherPassword) {
    programme.MotPasseProfesseur("maitre");
    programme.ecrit(fichierEleve(0, 1), "[_NOM]Paul\r\n[_MOP]\r\n[DT]20250101|[ID]ZOZIL_001\r\n");
    const std::string paul = programme.lit(fichierEleve(0, 1));
    Ouvre();
    test::RecueilMessages oui(true);
    clique(1);
    EXPECT_EQ(nom(1)->toolTip(), "Clic-droit pour modifier ce nom");
    EXPECT_EQ(nom(0)->toolTip(),
              QString::fromUtf8("Clic pour sélectionner - Clic-droit pour modifier"));
    QTest::mouseClick(nom(1), Qt::RightButton);
    auto* edition = controle<QMenu>("M_Edition");
    EXPECT_TRUE(edition->isVisible());
    // Closes the popup, so it does not take the clicks and keys that follow.
    edition->hide();

    // A refused password changes nothing.
    reponse = "";
    menu("M_Modifier");
    EXPECT_FALSE(saisie()->isVisible());
    menu("M_Supprimer");
    touche(Qt::Key_Delete);
    EXPECT_EQ(programme.lit(fichierEleve(0, 1)), paul);
    EXPECT_EQ(nom(1)->text(), "Paul");
    EXPECT_FALSE(deconnexion()->isVisible());
    EXPECT_TRUE(fenetre->Regles().EstSelectionnee(1));
    // Two messages against three password requests: renaming asks no question, while both
    // deletions ask to confirm even though the password is refused.
    ASSERT_EQ(oui.messages.size(), 2u);
    EXPECT_EQ(oui.messages[0].texte,
              "Voulez-vous effacer cet \xE9l\xE8ve ? Ses bilans seront perdus.");
    EXPECT_TRUE(oui.messages[0].nonParDefaut) << "Enter must not delete a pupil";
    EXPECT_EQ(requetes.size(), 3u);

    // "elv" is not the teacher's answer.
    reponse = "elv";
    menu("M_Modifier");
    EXPECT_FALSE(saisie()->isVisible());

    reponse = "prof";
    menu("M_Modifier");
    ASSERT_TRUE(saisie()->isVisible());
    // Added after "Paul", because the entry opens with the cursor at the end.
    tape("ine");
    touche(Qt::Key_Enter);
    EXPECT_EQ(programme.lit(fichierEleve(0, 1)),
              "[_NOM]Pauline\r\n[_MOP]\r\n[DT]20250101|[ID]ZOZIL_001\r\n");

    // Answering No to the question keeps the pupil.
    oui.reponse = false;
    // The teacher is still connected, so the answer to the question alone decides here.
    menu("M_Supprimer");
    EXPECT_TRUE(existe(fichierEleve(0, 1)));
    oui.reponse = true;
    touche(Qt::Key_Delete);
    EXPECT_FALSE(existe(fichierEleve(0, 1)));
    EXPECT_EQ(nom(1)->text(), "");
    EXPECT_FALSE(bouton("Btn_Travailler")->isEnabled());
    EXPECT_EQ(fenetre->Regles().Place(), -1);
}

// The real password dialog: typed on its keyboard, or closed without its button.
TEST_F(ChoixEleveTest, ThePasswordDialogConnectsTheTeacherOrRefuses) {
    programme.MotPasseProfesseur("zut");
    programme.ecrit(fichierEleve(0, 1), "[_NOM]Paul\r\n[_MOP]\r\n");
    Ouvre(true);
    clique(1);
    auto repond = [](const char* motPasse) {
        // The dialog blocks inside menu(), so the reply is queued beforehand; the timer fires once
        // the dialog runs its own event loop, when it is the active modal widget.
        QTimer::singleShot(0, [motPasse] {
            QWidget* d = QApplication::activeModalWidget();
            ASSERT_NE(d, nullptr);
            if (motPasse == nullptr) {
                d->close();
                return;
            }
            auto* saisie = d->findChild<QLineEdit*>("Saisie_MotPasse_0");
            ASSERT_NE(saisie, nullptr);
            QTest::keyClicks(saisie, motPasse);
            auto* ok = d->findChild<QAbstractButton*>("Btn_Ok");
            ASSERT_NE(ok, nullptr);
            ok->click();
        });
    };
    repond(nullptr);
    menu("M_Modifier");
    EXPECT_FALSE(saisie()->isVisible());
    EXPECT_FALSE(deconnexion()->isVisible());
    repond("zut");
    menu("M_Modifier");
    EXPECT_TRUE(deconnexion()->isVisible());
    ASSERT_TRUE(saisie()->isVisible());
    EXPECT_EQ(saisie()->text(), "Paul");
}

TEST_F(ChoixEleveTest, TeacherStaysConnectedAcrossGroupsWhileAPupilIsDisconnected) {
    programme.MotPasseProfesseur("maitre");
    // [MOT_PASSE_ELEVE]1 makes the pupils of the group log in before working.
    programme.ecrit("Bilans/00___grp.txt",
                    "[NOM]CP|Mme Martin\r\n[METHODE]ZOZI\r\n[MOT_PASSE_ELEVE]1\r\n");
    programme.ecrit("Bilans/01___grp.txt", "[NOM]CE1\r\n[METHODE]ZOZI\r\n[MOT_PASSE_ELEVE]1\r\n");
    programme.ecrit(fichierEleve(0, 0), "[_NOM]Utilisateur 1\r\n[_MOP]\r\n");
    programme.ecrit(fichierEleve(0, 1), "[_NOM]Paul\r\n[_MOP]\r\n");
    Ouvre();
    EXPECT_EQ(controle<QLabel>("Etiq_NomGroupe")->text(), "CP\nMme Martin");

    reponse = "elv";
    bouton("Btn_Travailler")->click();
    ASSERT_EQ(requetes.size(), 1u);
    // Unlike a renaming, work names the pupil in its request: 0000 is group 00, place 00.
    EXPECT_EQ(requetes[0], "[MOP]maitre|[ID_ELV]0000");
    ASSERT_EQ(blocs.size(), 1u);
    EXPECT_TRUE(deconnexion()->isVisible());
    EXPECT_EQ(deconnexion()->text(), QString::fromUtf8("Déconnexion Utilisateur 1"));
    // The button's tag keeps the place whose login is open, here 0.
    EXPECT_EQ(deconnexion()->property("tag").toString(), "0");
    // Already connected: no second password.
    bouton("Btn_Travailler")->click();
    EXPECT_EQ(requetes.size(), 1u);
    EXPECT_EQ(blocs.size(), 2u);
    // Another name disconnects the pupil.
    clique(1);
    EXPECT_FALSE(deconnexion()->isVisible());
    reponse = "";
    bouton("Btn_Travailler")->click();
    EXPECT_EQ(requetes.back(), "[MOP]maitre|[ID_ELV]0001");
    EXPECT_EQ(blocs.size(), 2u) << "refused";
    reponse = "elv";
    bouton("Btn_Travailler")->click();
    EXPECT_EQ(deconnexion()->property("tag").toString(), "1");
    // A group change ends a pupil's login and leaves no place selected.
    bouton("Btn_ClasseSuivante")->click();
    EXPECT_FALSE(deconnexion()->isVisible());
    EXPECT_EQ(controle<QLabel>("Etiq_NomGroupe")->text(), "CE1");
    EXPECT_EQ(fenetre->Regles().Place(), -1);

    // The teacher, connected through a pupil's login, stays.
    bouton("Btn_ClassePrecedente")->click();
    // Coming back selects nobody, so the pupil is clicked again before working.
    clique(1);
    reponse = "prof";
    bouton("Btn_Travailler")->click();
    EXPECT_EQ(deconnexion()->text(), QString::fromUtf8("Déconnexion professeur"));
    // Even for the teacher, the tag is the place from which the login was made.
    EXPECT_EQ(deconnexion()->property("tag").toString(), "1");
    bouton("Btn_ClasseSuivante")->click();
    EXPECT_TRUE(deconnexion()->isVisible());
    bouton("Btn_ClassePrecedente")->click();
    clique(0);
    EXPECT_TRUE(deconnexion()->isVisible());
    const size_t avant = requetes.size();
    bouton("Btn_Travailler")->click();
    EXPECT_EQ(requetes.size(), avant) << "the teacher lets any pupil work";
    // Five: two for place 0, one for place 1 as a pupil, one for place 1 as the teacher, and one
    // for place 0 again under the teacher.
    EXPECT_EQ(blocs.size(), 5u);
}

TEST_F(ChoixEleveTest, BilanNeedsAResult) {
    // The result names its lesson by method and file: ZOZIL_003 is L_003.txt of ZOZI.
    programme.ecrit(fichierEleve(0, 1),
                    "[_NOM]Paul\r\n[_MOP]\r\n[DT]20250101|[ID]ZOZIL_003|[EX]a|[N]1\r\n");
    Ouvre();
    EXPECT_FALSE(bouton("Btn_Bilan")->isEnabled());
    clique(1);
    EXPECT_TRUE(bouton("Btn_Bilan")->isEnabled());
    // The pupil's last lesson is selected again.
    auto* lecons = controle<QListWidget>("Liste_Leçons");
    // The list item carries the lesson's file name, so the check does not depend on its title.
    EXPECT_TRUE(lecons->currentItem()->data(Qt::UserRole).toString().endsWith("L_003.txt"));
    EXPECT_EQ(fenetre->Regles().IdentifiantLecon(), "ZOZIL_003");
    clique(0);
    EXPECT_FALSE(bouton("Btn_Bilan")->isEnabled());
    EXPECT_EQ(fenetre->Regles().IdentifiantLecon(), "ZOZIL_003") << "no result: the lesson stays";
}

TEST_F(ChoixEleveTest, NextGroupButtonFollowsGroupCreationAndTheLastGroup) {
    Ouvre();
    test::RecueilMessages non(false);
    bouton("Btn_ClasseSuivante")->click();
    ASSERT_EQ(non.messages.size(), 1u);
    EXPECT_EQ(non.messages[0].texte, "Voulez-vous cr\xE9"
                                     "er un nouveau groupe ?");
    EXPECT_FALSE(existe("Bilans/01___grp.txt"));
    EXPECT_EQ(fenetre->Regles().Groupe(), 0);

    // The same collector now answers yes, so the second click creates group 01.
    non.reponse = true;
    bouton("Btn_ClasseSuivante")->click();
    EXPECT_EQ(fenetre->Regles().Groupe(), 1);
    EXPECT_EQ(controle<QLabel>("Etiq_NomGroupe")->text(), "Groupe 2");
    EXPECT_EQ(nom(0)->text(), "Utilisateur 1");
    EXPECT_TRUE(bouton("Btn_ClassePrecedente")->isEnabled());

    programme.ecrit("Bilans/param.txt", "[ELV_AUTO_INSCRIPTION]1\r\n[ELV_CREER_GROUPE]0\r\n");
    fenetre->Actualise();
    // Actualise goes back to the first group, hence the click below to reach the last one.
    EXPECT_EQ(fenetre->Regles().Groupe(), 0);
    EXPECT_TRUE(bouton("Btn_ClasseSuivante")->isEnabled()) << "group 01 exists";
    bouton("Btn_ClasseSuivante")->click();
    EXPECT_FALSE(bouton("Btn_ClasseSuivante")->isEnabled()) << "last group, no creation";
    // Calls the rule directly, past the disabled button, to check that it refuses too.
    fenetre->Regles().GroupeSuivant();
    EXPECT_FALSE(existe("Bilans/02___grp.txt"));

    // Fills indexes 2 to 99, the largest that two digits can name.
    for (int g = 2; g <= 99; ++g)
        programme.ecrit("Bilans/" + DeuxChiffres(g) + "___grp.txt",
                        "[NOM]G" + std::to_string(g) + "\r\n[METHODE]ZOZI\r\n");
    programme.ecrit("Bilans/param.txt", "[ELV_AUTO_INSCRIPTION]1\r\n[ELV_CREER_GROUPE]1\r\n");
    fenetre->Actualise();
    // Stops also when the button is disabled, since clicking it would then do nothing and the loop
    // would not end.
    while (fenetre->Regles().Groupe() < 99 && bouton("Btn_ClasseSuivante")->isEnabled())
        bouton("Btn_ClasseSuivante")->click();
    EXPECT_EQ(fenetre->Regles().Groupe(), 99);
    EXPECT_EQ(controle<QLabel>("Etiq_NomGroupe")->text(), "G99");
    EXPECT_FALSE(bouton("Btn_ClasseSuivante")->isEnabled());
    EXPECT_FALSE(existe("Bilans/100___grp.txt"));
}

TEST_F(ChoixEleveTest, TravaillerHandsTheBoardItsBlockByteForByte) {
    Ouvre();
    bouton("Btn_Travailler")->click();
    ASSERT_EQ(blocs.size(), 1u);
    // The path is converted to text first, to be compared as bytes inside the block.
    const std::string fichier = TexteDe(LesDossiers().bilans / "0000_elv.txt");
    const DonneesLecon& d = fenetre->Regles().Donnees();
    EXPECT_EQ(d.phoneme, "a");
    // The fields must come in this order, with no line break after the last one.
    EXPECT_EQ(blocs[0], "[PHONEME]a\r\n[NOM]Utilisateur 1\r\n[FICHIER_BILAN]" + fichier +
                            "\r\n[IDENTIFIANT]0000\r\n[GRAPHEMES]" + d.graphemes +
                            "\r\n[GRAPHIES]" + d.graphies + "\r\n[CHAINE]" + d.chaines +
                            "\r\n[LECON]ZOZIL_001");
    // The graphemes are separated by dots; \xE0 and \xE2 are à and â in Latin-1.
    EXPECT_EQ(d.graphemes, "a.\xE0.\xE2");
    EXPECT_GT(LaListeMotsLecon().Taille(), 0) << "the lesson's words are selected";

    // Another pupil and lesson.
    programme.ecrit(fichierEleve(0, 7), "[_NOM]Jos\xE9\r\n[_MOP]\r\n");
    clique(7);
    // Row 2 is the third lesson, which the block must name as ZOZIL_003.
    controle<QListWidget>("Liste_Leçons")->setCurrentRow(2);
    bouton("Btn_Travailler")->click();
    ASSERT_EQ(blocs.size(), 2u);
    EXPECT_TRUE(Contient(blocs[1], "\r\n[NOM]Jos\xE9\r\n"));
    EXPECT_TRUE(Contient(blocs[1], "\r\n[IDENTIFIANT]0007\r\n"));
    EXPECT_TRUE(FinitPar(blocs[1], "\r\n[LECON]ZOZIL_003"));
}

} // namespace
} // namespace voliane

namespace voliane {
namespace {

TEST_F(ChoixEleveTest, TheTeacherFreesOrNamesASlotBeingSignedUpElsewhere) {
    programme.MotPasseProfesseur("maitre");
    // Two slots taken by sign-ups in progress on another computer.
    Inscription six, sept;
    // Writes the marks before the window opens, so that it finds them at loading.
    ASSERT_TRUE(InscritPlace(programme.dossier / fichierEleve(0, 6), &six));
    ASSERT_TRUE(InscritPlace(programme.dossier / fichierEleve(0, 7), &sept));
    Ouvre();
    test::RecueilMessages oui(true);
    EXPECT_EQ(nom(6)->text(), QString::fromUtf8("##occupé##"));
    EXPECT_EQ(nom(6)->toolTip(), "Inscription en cours - Clic-droit pour modifier");
    // Nobody works under the mark.
    clique(6);
    EXPECT_FALSE(saisie()->isVisible());
    EXPECT_FALSE(fenetre->Regles().EstSelectionnee(6));
    EXPECT_TRUE(fenetre->Regles().EstSelectionnee(0)) << "the selection stays where it was";

    QTest::mouseClick(nom(6), Qt::RightButton);
    auto* edition = controle<QMenu>("M_Edition");
    EXPECT_TRUE(edition->isVisible());
    edition->hide();
    reponse = "prof";
    // The action applies to the right-clicked place 6 although place 0 is still selected.
    menu("M_Supprimer");
    ASSERT_EQ(oui.messages.size(), 1u);
    EXPECT_TRUE(oui.messages[0].nonParDefaut);
    EXPECT_EQ(requetes.size(), 1u);
    EXPECT_FALSE(existe(fichierEleve(0, 6)));
    EXPECT_EQ(nom(6)->text(), "");

    QTest::mouseClick(nom(7), Qt::RightButton);
    controle<QMenu>("M_Edition")->hide();
    menu("M_Modifier");
    ASSERT_TRUE(saisie()->isVisible());
    EXPECT_EQ(saisie()->text(), "");
    tape("Inès");
    touche(Qt::Key_Return);
    EXPECT_EQ(programme.lit(fichierEleve(0, 7)), "[_NOM]In\xE8s\r\n[_MOP]\r\n");
    EXPECT_EQ(nom(7)->text(), QString::fromUtf8("Inès"));
}

TEST_F(ChoixEleveTest, ANameIsGivenUpWithEscapeFinishedByAClickElsewhereAndNeverCut) {
    Ouvre();
    clique(3);
    ASSERT_TRUE(saisie()->isVisible());
    tape("Maximilien-Auguste");
    EXPECT_EQ(saisie()->text(), "Maximilien-Aug") << "typing stops at the 14th character";
    // A pasted name longer than the slot is refused whole, not cut.
    QTest::keyClick(saisie(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(saisie(), Qt::Key_Backspace);
    EXPECT_EQ(saisie()->text(), "");
    // "Jean-Christophe" has 15 characters, one more than a slot holds.
    QApplication::clipboard()->setText("Jean-Christophe");
    QTest::keyClick(saisie(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(saisie()->text(), "");
    tape("Jean");
    // 4 characters in the field and 11 pasted make 15, one too many, although the pasted text
    // alone would fit.
    QApplication::clipboard()->setText("-Christophe");
    QTest::keyClick(saisie(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(saisie()->text(), "Jean") << "the paste that would pass 14 characters is refused";
    EXPECT_EQ(saisie()->cursorPosition(), 4);
    // The rules hold the same text as the field, so the refused paste reached neither.
    EXPECT_EQ(fenetre->Regles().Saisie(), "Jean");
    touche(Qt::Key_Escape);
    EXPECT_FALSE(saisie()->isVisible());
    EXPECT_FALSE(existe(fichierEleve(0, 3)));
    EXPECT_EQ(nom(3)->text(), "");

    // A click elsewhere in the window finishes the name.
    clique(4);
    tape("Zoé");
    auto* lecons = controle<QListWidget>("Liste_Leçons");
    // An item view takes the mouse on its viewport, so the click is sent there, at the middle of
    // the second lesson.
    QTest::mouseClick(lecons->viewport(), Qt::LeftButton, {},
                      lecons->visualItemRect(lecons->item(1)).center());
    EXPECT_FALSE(saisie()->isVisible());
    // Enter was not pressed: the click elsewhere stored the name in place of the mark.
    EXPECT_EQ(programme.lit(fichierEleve(0, 4)), "[_NOM]Zo\xE9\r\n[_MOP]\r\n");
    EXPECT_EQ(nom(4)->text(), QString::fromUtf8("Zoé"));
}

} // namespace
} // namespace voliane
