// Remontel's windows played as a user does: search, connect, wait for the download, back,
// and the archives installed.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "app/texte.h"
#include "net/parametres_ftp.h"
#include "support/ecrans.h"
#include "support/serveur_ftp.h"
#include "updater/outils.h"
#include "updater/ui/depart_rmt.h"
#include "updater/ui/web_import.h"

namespace voliane {
namespace {

namespace fs = std::filesystem;
using test::Controle;

// Runs f once on the download window when the search opens it (it opens from a click, so
// it is looked for on a timer rather than at once).
void QuandTelechargement(std::function<void(WebImport*)> f) {
    // The timer has no parent and outlives this function; it deletes itself once the window has
    // been found. The connection holds its own copy of f for the same reason.
    auto* t = new QTimer;
    QObject::connect(t, &QTimer::timeout, [t, f] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* e = qobject_cast<WebImport*>(w); e && e->isVisible()) {
                // Stopped before f runs: f waits in the event loop, where a timer still active
                // would find the same window and start f again.
                t->stop();
                t->deleteLater();
                f(e);
                // f may have closed windows, so the list of widgets is not walked any further.
                return;
            }
    });
    t->start(10);
}

TEST(Remontel, SearchDownloadsAndInstallsTheNewArchives) {
    test::ProgrammeMaj m;
    test::DossierTemp serveur;
    m.racine.ecrit("programme/installation.txt",
                   "[ftp_delai_connexion]3000\r\n[ftp_delai_blocage]2\r\n");
    fs::create_directories(serveur / "maj");
    // Each archive brings one text file and the script that sends it to Ressources, so the files
    // found there at the end prove both the download and the installation.
    for (const char* nom : {"E-2024a", "E-2024b"})
        ASSERT_TRUE(test::FabriqueZip(serveur / "maj" / (std::string(nom) + ".zip"),
                                      {std::string(nom) + ".txt", nom, "Script_Installation.txt",
                                       test::Ligne({std::string("[FICHIER]") + nom + ".txt",
                                                    "[CHEMIN]Ressources\\", "[DATE]1"})}));
    test::ServeurFtp s(serveur.chemin());
    ASSERT_TRUE(s.Pret());
    ValeursFtp v;
    // Slot 2 takes the server's host and slot 6 the folder created above. The values are saved
    // before the window opens, as the search has to find them on disk.
    v[2] = s.Hote();
    v[3] = "ecole";
    v[4] = "secret";
    v[6] = "maj";
    ASSERT_TRUE(EnregistreParametresFtp(m.Programme() / "Ressources", m.Programme(), v));

    Depart_RMT fenetre(m.Programme());
    fenetre.show();
    EXPECT_EQ(fenetre.windowTitle(), QString::fromUtf8("Programmes Korvida - Mises à jour"));
    EXPECT_FALSE(Controle(&fenetre, "Btn_Quitter")->isVisible());
    QString journal;
    // Armed before the click on Btn_Rechercher. The journal is checked right after that click, so
    // the whole download, up to Btn_Fermer, has to happen while the click is being handled.
    QuandTelechargement([&journal](WebImport* w) {
        EXPECT_EQ(w->windowTitle(), "Download FTP");
        EXPECT_FALSE(Controle(w, "Btn_Fermer")->isVisible());
        test::Clique(Controle(w, "Btn_Connecter"));
        EXPECT_FALSE(Controle(w, "Btn_Connecter")->isVisible());
        // The exchange advances while this wait runs the event loop. Btn_Fermer appearing is the
        // sign that it has ended, well or badly; the journal tells which.
        QTRY_VERIFY_WITH_TIMEOUT(Controle(w, "Btn_Fermer")->isVisible(), 20000);
        // Copied out before the window is closed, since the checks come after it has gone.
        journal = Controle<QPlainTextEdit>(w, "Saisie_etat")->toPlainText();
        test::Clique(Controle(w, "Btn_Fermer"));
    });
    test::Clique(Controle(&fenetre, "Btn_Rechercher"));

    EXPECT_TRUE(
        journal.contains(QString::fromUtf8("> Réception de E-2024b.zip (1 Koctets) => Réussi")))
        << journal.toStdString();
    EXPECT_TRUE(journal.endsWith(QString::fromUtf8("> Processus effectué sans incident.")));
    EXPECT_EQ(Controle<QLabel>(&fenetre, "Etiq")->text(),
              QString::fromUtf8("Installation des mises à jour"));
    EXPECT_EQ(Controle<QLabel>(&fenetre, "Etiq_Commentaire")->text(), "");
    // The two buttons have changed places: once the search is over, leaving is the only choice
    // offered.
    EXPECT_TRUE(Controle(&fenetre, "Btn_Quitter")->isVisible());
    EXPECT_FALSE(Controle(&fenetre, "Btn_Rechercher")->isVisible());
    EXPECT_EQ(m.racine.lit("programme/Ressources/E-2024a.txt"), "E-2024a");
    EXPECT_EQ(m.racine.lit("programme/Ressources/E-2024b.txt"), "E-2024b");
    // The installed archives are listed one per line, in name order.
    EXPECT_EQ(m.racine.lit("programme/RMT/RMT_Installees.dat"), "E-2024a.zip\r\nE-2024b.zip\r\n");
}

TEST(Remontel, ClosingTheDownloadWindowStopsTheExchangeAtOnce) {
    // A server that never answers, with a long stall limit.
    test::ServeurMuet muet;
    ASSERT_TRUE(muet.Pret());
    test::ProgrammeMaj m;
    ParametresTelechargement p;
    p.connexion.hote = muet.Hote();
    // Much longer than the test should take, so an exchange that ends quickly was not ended by
    // this limit.
    p.connexion.delaiBlocageS = 60;
    p.dossierCible = m.Rmt();
    p.fichierEtat = m.Rmt() / "RMT_Telechargees.dat";
    {
        // The inner block destroys the window before its journal is read from disk.
        WebImport w(p);
        w.show();
        test::Clique(Controle(&w, "Btn_Connecter"));
        // Waits until the exchange has really begun; otherwise reject() would merely close an idle
        // window.
        QTRY_VERIFY(w.EnCours());
        w.reject();
        // Checked without any wait: reject() itself must have ended the exchange by the time it
        // returns.
        EXPECT_FALSE(w.EnCours());
        EXPECT_FALSE(w.Succes());
    }
    // Stopped by the window (42), not by the server's silence (28).
    const std::string journal =
        m.racine.lit("programme/RMT/" + JournalTelechargement({}, std::time(nullptr)).string());
    EXPECT_NE(journal.find("Erreur :  42\r\n"), std::string::npos) << journal;
    // The closing rule is there too, so an interrupted exchange still leaves a complete journal.
    EXPECT_TRUE(FinitPar(journal, std::string(25, '-') + "\r\n"));
}

} // namespace
} // namespace voliane
