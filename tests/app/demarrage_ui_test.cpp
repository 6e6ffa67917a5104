/*
 * Drives the start-up windows and the real program through Qt. The first tests click through the
 * installation settings dialog and compare its two lines with chemins.txt, then the splash window
 * is checked for its labels, its logo and the ways it closes. The last two run the whole start-up,
 * first inside the test process, then as separate processes to see that a second copy gives way to
 * the first. Program folder and home are temporary, because the dialog and the start-up read and
 * write real files.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>
#include <chrono>
#include <cstdlib>
#include <map>
#include <thread>

#include "app/demarrage.h"
#include "app/dossiers.h"
#include "app/fichiers.h"
#include "app/texte.h"
#include "app/ui/demarrage_ui.h"
#include "app/ui/dossiers_install.h"
#include "app/ui/instance_unique.h"
#include "app/ui/ressources.h"
#include "app/ui/splash.h"
#include "app/ui/texte_qt.h"
#include "support/fixtures.h"

namespace voliane {
namespace {

namespace fs = std::filesystem;

// Finds a child by type and object name, at whatever depth. A missing one is reported with its
// name, but the failure is not fatal and null is returned, so the names and types used here must
// follow those of the windows.
template <typename T> T* Controle(QWidget& w, const char* nom) {
    T* c = w.findChild<T*>(nom);
    EXPECT_NE(c, nullptr) << nom;
    return c;
}

// The dialog reads the documents default from HOME; keep it inside the test.
struct Maison {
    test::DossierTemp racine;
    // The two old values are read by the member initialisers, before the constructor's body
    // replaces them.
    QByteArray avant = qgetenv("HOME");
    QByteArray avantConfig = qgetenv("XDG_CONFIG_HOME");
    Maison() {
        qputenv("HOME", QByteArray::fromStdString((racine / "maison").string()));
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString((racine / "maison/.config").string()));
        // Only the program folder is made; the home is just a path from which defaults are worked
        // out.
        fs::create_directories(racine / "prog");
    }
    ~Maison() {
        qputenv("HOME", avant);
        qputenv("XDG_CONFIG_HOME", avantConfig);
    }
    fs::path prog() const { return racine / "prog"; }
};

// One dialog is taken through its buttons in turn, so each check starts from the texts left by the
// click before it.
TEST(DossiersInstallEcran, OuvertureEtBoutons) {
    Maison m;
    m.racine.ecrit("prog/chemins.txt", "[documents]{tmp}VLN4_Sorties\\\r\n");
    DossiersInstall d("Voliane pour apprendre à lire", m.prog());
    EXPECT_EQ(d.windowTitle(),
              QString::fromUtf8("Voliane pour apprendre à lire - Paramètres d'installation"));
    auto* s0 = Controle<QLineEdit>(d, "Saisie_0");
    auto* s1 = Controle<QLineEdit>(d, "Saisie_1");
    ASSERT_TRUE(s0 && s1);
    // The tag holds the key under which the line is saved in chemins.txt.
    EXPECT_EQ(s0->property("tag").toString(), "etablissement");
    EXPECT_EQ(s1->property("tag").toString(), "documents");
    const QString defaut0 = VersQt(TexteDe(m.prog()) + "/Bilans/");
    const QString defaut1 = VersQt(TexteDe(m.racine / "maison/KORVIDA/VLN4") + "/");
    // The file has no value for this key, so the line shows the default as a full path, while the
    // second line shows its value as the file has it.
    EXPECT_EQ(s0->text(), defaut0);
    EXPECT_EQ(s1->text(), "{tmp}VLN4_Sorties\\");
    for (const char* nom :
         {"Btn_Parcourir_0", "Btn_Parcourir_1", "Btn_ParDefaut_0", "Btn_ParDefaut_1"})
        Controle<QToolButton>(d, nom);
    EXPECT_EQ(Controle<QToolButton>(d, "Btn_Parcourir_0")->toolTip(), "Parcourir");
    EXPECT_EQ(Controle<QToolButton>(d, "Btn_ParDefaut_1")->toolTip(),
              QString::fromUtf8("Par défaut"));
    EXPECT_TRUE(Controle<QLabel>(d, "etiq_4")->text().startsWith("Dans le cas d'un chemin"));
    EXPECT_EQ(Controle<QLabel>(d, "etiq_5")->text(),
              QString::fromUtf8(
                  "\nEn réseau, le dossier *Bilans doit être commun à tous les utilisateurs"));

    QTest::mouseClick(Controle<QPushButton>(d, "Btn_CleUSB"), Qt::LeftButton);
    EXPECT_EQ(s0->text(), "{app}Bilans\\");
    EXPECT_EQ(s1->text(), "{app}Sorties\\");
    QTest::mouseClick(Controle<QPushButton>(d, "Btn_Reseau"), Qt::LeftButton);
    EXPECT_EQ(s1->text(), "{tmp}VLN4_Sorties\\");
    QTest::mouseClick(Controle<QToolButton>(d, "Btn_ParDefaut_1"), Qt::LeftButton);
    // The first line still reads as the USB button set it: the default button of the second line
    // acts on that line alone.
    EXPECT_EQ(s0->text(), "{app}Bilans\\");
    EXPECT_EQ(s1->text(), defaut1);

    QString titreChoix;
    // Stands in for the folder dialog, which would otherwise wait for a user. It gives a folder
    // only when it is opened on the second line's current text; otherwise it returns an empty
    // string, which means cancelled.
    d.setChoisisseur([&](const QString& titre, const QString& initial) {
        titreChoix = titre;
        return initial == defaut1 ? QString("/srv/partage") : QString();
    });
    QTest::mouseClick(Controle<QToolButton>(d, "Btn_Parcourir_1"), Qt::LeftButton);
    EXPECT_EQ(titreChoix, "Choisissez un dossier");
    // The chosen folder gets a final "/", like the defaults.
    EXPECT_EQ(s1->text(), "/srv/partage/");
    // A cancelled choice changes nothing; the chooser opened on the folder the line names.
    QString initialChoix;
    d.setChoisisseur([&](const QString&, const QString& initial) {
        initialChoix = initial;
        return QString();
    });
    QTest::mouseClick(Controle<QToolButton>(d, "Btn_Parcourir_0"), Qt::LeftButton);
    EXPECT_EQ(s0->text(), "{app}Bilans\\");
    EXPECT_EQ(initialChoix, defaut0);

    // Cancel keeps the file as it was.
    QTest::mouseClick(Controle<QPushButton>(d, "Btn_Annuler"), Qt::LeftButton);
    EXPECT_EQ(d.result(), QDialog::Rejected);
    // The clicks above changed both lines on screen, but nothing is written before OK.
    EXPECT_EQ(m.racine.lit("prog/chemins.txt"), "[documents]{tmp}VLN4_Sorties\\\r\n");
}

// Both lines are put back to their defaults by one button, and OK then removes the file, since
// there is nothing left to store. A message says that the change waits for the next start.
TEST(DossiersInstallEcran, OkAvecLesDeuxDefautsEffaceLeFichier) {
    Maison m;
    m.racine.ecrit("prog/chemins.txt", "[etablissement]{app}Ecole\\\r\n[documents]{app}S\\\r\n");
    DossiersInstall d("Voliane pour apprendre à lire", m.prog());
    EXPECT_EQ(Controle<QLineEdit>(d, "Saisie_0")->text(), "{app}Ecole\\");
    // Collects the messages, so that OK does not wait on a box.
    test::RecueilMessages recueil;
    QTest::mouseClick(Controle<QPushButton>(d, "Btn_Defaut"), Qt::LeftButton);
    QTest::mouseClick(Controle<QPushButton>(d, "Btn_Ok"), Qt::LeftButton);
    EXPECT_FALSE(fs::exists(m.prog() / "chemins.txt"));
    ASSERT_EQ(recueil.messages.size(), 1u);
    EXPECT_EQ(recueil.messages[0].texte,
              Utf8VersCp1252("Les modifications seront prises en compte au prochain lancement "
                             "du logiciel."));
    // Messages carry code page text and the window a Qt string, hence the conversion.
    EXPECT_EQ(recueil.messages[0].titre, DepuisQt(d.windowTitle()));
    EXPECT_EQ(recueil.messages[0].icone, Icone::Information);
    EXPECT_EQ(d.result(), QDialog::Accepted);
}

// Typed text is converted to the file's code page when it is saved. Only the line that was changed
// appears in the file.
TEST(DossiersInstallEcran, OkEcritLesValeursChangees) {
    Maison m;
    DossiersInstall d("Voliane pour apprendre à lire", m.prog());
    test::RecueilMessages recueil;
    Controle<QLineEdit>(d, "Saisie_0")->setText(QString::fromUtf8("/srv/école/Bilans/"));
    QTest::mouseClick(Controle<QPushButton>(d, "Btn_Ok"), Qt::LeftButton);
    // The accent is one byte, E9, as in Windows-1252; UTF-8 would take two. The c after it is
    // written \x63 because a hex escape would otherwise take it in as one more digit.
    EXPECT_EQ(m.racine.lit("prog/chemins.txt"), "[etablissement]/srv/\xE9\x63ole/Bilans/\r\n");
    // A name that the file's code page cannot hold is refused, and the file kept.
    DossiersInstall e("Voliane pour apprendre à lire", m.prog());
    Controle<QLineEdit>(e, "Saisie_1")->setText(QString::fromUtf8("/srv/中文/"));
    QTest::mouseClick(Controle<QPushButton>(e, "Btn_Ok"), Qt::LeftButton);
    // Rejected is also the result of a dialog that has not been closed, so this shows that OK did
    // not accept it.
    EXPECT_EQ(e.result(), QDialog::Rejected);
    // The collector was already there for the first dialog, so the latest message is the one that
    // belongs to this refusal.
    EXPECT_EQ(recueil.messages.back().icone, Icone::Avertissement);
    EXPECT_EQ(m.racine.lit("prog/chemins.txt"), "[etablissement]/srv/\xE9\x63ole/Bilans/\r\n");
}

// Looks at the splash first without installation details, then with them, then at its three ways
// to go: a key, a delay that follows a long load, and a plain delay.
TEST(Splash, ChampsLogoEtFermeture) {
    test::DossierTemp prog;
    {
        // This one can live on the stack because it is neither shown nor closed. Those below are
        // made with new, since closing deletes them.
        frmSplash s("Voliane pour apprendre à lire", prog.chemin());
        EXPECT_EQ(s.windowTitle(), QString::fromUtf8(" - À propos..."));
        EXPECT_EQ(Controle<QLabel>(s, "lblProductName")->text(),
                  QString::fromUtf8("Voliane pour apprendre à lire"));
        const QString version = Controle<QLabel>(s, "lblVersion")->text();
        EXPECT_TRUE(QRegularExpression("^ Version \\d+\\.\\d+\\.\\d+ du \\d\\d-\\d\\d-\\d{4}$")
                        .match(version)
                        .hasMatch())
            << version.toStdString();
        // The label shows the name of the running executable, which is the test program here.
        EXPECT_EQ(Controle<QLabel>(s, "Lbl_Module")->text(),
                  QFileInfo(QCoreApplication::applicationFilePath()).fileName());
        EXPECT_EQ(Controle<QLabel>(s, "Etiq_Commentaire")->text(), "Projet Voliane");
        EXPECT_TRUE(Controle<QLabel>(s, "imgLogo")->pixmap().isNull());
        EXPECT_TRUE(s.PageEditeur().isEmpty());
    }
    // The maker's details and logo belong to the installation.
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    fs::create_directories(prog / "Ressources");
    // Qt's usual GIF support reads but does not write, so the first save may fail; the second then
    // puts PNG data under the same name, and the logo must load by its content, not its extension.
    ASSERT_TRUE(
        logo.save(QString::fromStdString((prog / "Ressources/logokorvida.gif").string()), "GIF") ||
        logo.save(QString::fromStdString((prog / "Ressources/logokorvida.gif").string()), "PNG"));
    prog.ecrit("installation.txt",
               "[editeur_site]https://ecole.example.org/\r\n[editeur_courriel]ecole@example.org");
    auto* s = new frmSplash("Voliane", prog.chemin());
    // QPointer turns null when the window is deleted, so the test can watch for it without
    // touching a dead object.
    QPointer<frmSplash> garde(s);
    auto* img = Controle<QLabel>(*s, "imgLogo");
    EXPECT_FALSE(img->pixmap().isNull());
    // The program's own pointing finger.
    EXPECT_EQ(img->cursor().shape(), Qt::BitmapCursor);
    // The shape says no more than that the cursor is a bitmap, so the images are compared to tell
    // which one it is.
    EXPECT_EQ(img->cursor().pixmap().toImage(),
              CurseurProgramme(CurseurDoigtPointe).pixmap().toImage());
    EXPECT_EQ(Controle<QLabel>(*s, "Etiq_Commentaire")->text(),
              "https://ecole.example.org/\necole@example.org");
    EXPECT_EQ(s->PageEditeur(), "https://ecole.example.org/");
    s->show();
    QTest::keyClick(s, Qt::Key_Space);
    // Deletion may need the event loop, which this check keeps running while it waits.
    QTRY_VERIFY(garde.isNull());

    // A long load right after the splash is shown does not eat its time.
    s = new frmSplash("Voliane", prog.chemin());
    // The guard has to be pointed at each new window, as it is null after the last one was
    // deleted.
    garde = s;
    s->show();
    s->FermeDans(300);
    // Blocks for longer than the 300 ms without handling events, as a long load would.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    // Events run again for 100 ms. A delay counted from the call to FermeDans would be over by
    // now, 600 ms later, and the window gone; it must still be there, so the delay counts only
    // from when events are handled.
    QTest::qWait(100);
    EXPECT_FALSE(garde.isNull());
    QTRY_VERIFY_WITH_TIMEOUT(garde.isNull(), 3000);

    // The closing timer, and something that is not a web address is never opened.
    prog.ecrit("installation.txt", "[editeur_site]/bin/sh");
    s = new frmSplash("Voliane", prog.chemin());
    garde = s;
    // The value is a path, not a web address, so there is no page to open.
    EXPECT_TRUE(s->PageEditeur().isEmpty());
    s->show();
    s->FermeDans(50);
    QTRY_VERIFY_WITH_TIMEOUT(garde.isNull(), 3000);
}

// Runs the start-up inside the test process, with the program folder set by hand. That folder and
// the instance lock last beyond this test, so both are given back at the end.
TEST(DemarrageEcran, ExecuteDemarrageDansUnDossierDeTest) {
    Maison m;
    DefinitDossierProgramme(m.prog());
    QWidget principale;
    test::RecueilMessages recueil;
    ASSERT_TRUE(ExecuteDemarrage(&principale));
    EXPECT_TRUE(recueil.messages.empty());
    EXPECT_EQ(principale.windowTitle(), QString::fromUtf8("Voliane pour apprendre à lire"));
    EXPECT_EQ(LesDossiers().bilans, m.prog() / "Bilans");
    EXPECT_TRUE(fs::is_directory(m.prog() / "RMT"));
    // The splash is a child of the main window, so it can be found from there.
    auto* s = principale.findChild<frmSplash*>();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->isVisible());
    QPointer<frmSplash> garde(s);
    // Hiding the splash also deletes it, as the guard shows.
    CacheSplash();
    QTRY_VERIFY(garde.isNull());
    // The same process may run its load again (a test, a new main window).
    EXPECT_TRUE(ExecuteDemarrage(&principale));
    CacheSplash();
    // Without this the test process would go on holding the lock.
    RendVerrouInstance();
    DefinitDossierProgramme({});
}

// The file tree with each entry's time, to see that a run changed nothing.
std::map<std::string, fs::file_time_type> Arborescence(const fs::path& racine) {
    // Two such maps are equal when they have the same paths with the same times, so a file that is
    // added, removed or rewritten shows up. Folders are entries too, and their time changes with
    // their contents.
    std::map<std::string, fs::file_time_type> r;
    for (const auto& e : fs::recursive_directory_iterator(racine))
        r[e.path().string()] = fs::last_write_time(e.path());
    return r;
}

// Starts the real program three times on one folder: a first copy that stays open, a second that
// must refuse to run and leave the files alone, and a third after the first was killed.
TEST(DemarrageEcran, UneSecondeCopieSeTermineSansToucherAuxFichiers) {
    test::DossierTemp racine;
    const fs::path prog = racine / "prog";
    fs::create_directories(prog);
    fs::create_directories(racine / "maison");
    fs::create_directories(racine / "run");
    // Qt expects the runtime folder to be open to its owner alone.
    fs::permissions(racine / "run", fs::perms::owner_all, fs::perm_options::replace);
    // The program is copied because it keeps its data beside its own executable; running it in
    // place would write into the build folder.
    fs::copy_file(fs::path(VOLIANE_PROGRAMME_DIR) / "Voliane", prog / "Voliane");

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    // With this set, the message is expected on the error output, where the test reads it, instead
    // of in a box that nobody would close.
    env.insert("VOLIANE_SANS_BOITES", "1");
    env.insert("HOME", QString::fromStdString((racine / "maison").string()));
    env.insert("XDG_CONFIG_HOME", QString::fromStdString((racine / "maison/.config").string()));
    env.insert("XDG_RUNTIME_DIR", QString::fromStdString((racine / "run").string()));
    const QString programme = QString::fromStdString((prog / "Voliane").string());
    // All three copies get the same environment, so they share one home and one runtime folder.
    // The working folder is not the program's, so the data folders must be found from the
    // executable.
    auto lance = [&](QProcess& p) {
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(QString::fromStdString(racine.chemin().string()));
        p.start(programme, {});
        return p.waitForStarted(10000);
    };

    QProcess premiere;
    ASSERT_TRUE(lance(premiere));
    // The first copy has loaded its window once its first group's pupil is written.
    QTRY_VERIFY_WITH_TIMEOUT(fs::is_directory(prog / "Bilans") && fs::is_directory(prog / "RMT") &&
                                 fs::exists(prog / "Bilans/0000_elv.txt"),
                             10000);
    // Once the first has its folders, remove one: a second copy must not make it again.
    fs::remove_all(prog / "RMT");
    // The first copy may still be writing its start-up files: wait until its tree is still.
    auto avant = Arborescence(prog);
    // Two equal snapshots 250 ms apart mean that the first copy has finished writing. The wait
    // ends after 40 rounds, about 10 seconds, in case it never settles.
    for (int i = 0; i < 40; ++i) {
        QTest::qWait(250);
        auto maintenant = Arborescence(prog);
        if (maintenant == avant)
            break;
        avant = std::move(maintenant);
    }

    QProcess seconde;
    ASSERT_TRUE(lance(seconde));
    // The second copy has to end by itself; nothing here stops it.
    ASSERT_TRUE(seconde.waitForFinished(10000));
    EXPECT_EQ(seconde.exitStatus(), QProcess::NormalExit);
    const QString erreurs = QString::fromUtf8(seconde.readAllStandardError());
    EXPECT_TRUE(erreurs.contains(QString::fromUtf8(
        "Une instance du programme est déjà en cours sur cet ordinateur. Appuyez sur Alt-Tab "
        "pour la faire passer au premier plan. Cette instance va se terminer.")))
        << erreurs.toStdString();
    // No file was touched, and RMT, removed above, was not made again.
    EXPECT_EQ(Arborescence(prog), avant);
    EXPECT_EQ(premiere.state(), QProcess::Running);

    // A copy that crashed leaves its lock behind; the next start is not refused.
    premiere.kill();
    // Waits until the killed process is really gone, so that the next start meets a lock with no
    // living owner.
    ASSERT_TRUE(premiere.waitForFinished(10000));
    QProcess apresPlantage;
    ASSERT_TRUE(lance(apresPlantage));
    // RMT was removed and the second copy did not bring it back, so its return shows that this
    // start got past the lock and prepared its folders.
    QTRY_VERIFY_WITH_TIMEOUT(fs::is_directory(prog / "RMT"), 10000);
    EXPECT_EQ(apresPlantage.state(), QProcess::Running);
    apresPlantage.terminate();
    // Asks first and kills after 5 seconds, so that no process is still writing when the temporary
    // folder is removed.
    if (!apresPlantage.waitForFinished(5000)) {
        apresPlantage.kill();
        apresPlantage.waitForFinished(5000);
    }
}

} // namespace
} // namespace voliane
