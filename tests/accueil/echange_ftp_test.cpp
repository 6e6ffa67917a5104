// The whole program's exchange with the publisher's server: F6 and the service code open
// the connection settings, then the new school year uploads the anonymised results to a
// real FTP server on 127.0.0.1.
#include <gtest/gtest.h>

#include <sodium.h>

#include <QInputDialog>
#include <QLineEdit>
#include <QTimer>

#include "accueil/programme_test.h"
#include "app/dossiers.h"
#include "app/texte.h"
#include "lexicon/base_mots.h"
#include "net/parametres_ftp.h"
#include "net/ui/creation_log_ftp.h"
#include "programme/ui/branchements.h"
#include "pupils/ui/astuce.h"
#include "pupils/ui/choix_eleve.h"
#include "support/ecrans.h"
#include "support/serveur_ftp.h"
#include "teacher/ui/menu_professeur.h"

namespace voliane {
namespace {

namespace fs = std::filesystem;
using test::Clique;
using test::Controle;

// Runs f on the next shown screen of type T, waiting by timer so that a screen opened from
// a click is found once its own loop runs.
template <class T> void Ensuite(std::function<void(T*)> f, int essais = 2000) {
    QTimer::singleShot(5, [f, essais] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* e = qobject_cast<T*>(w); e && e->isVisible()) {
                f(e);
                return;
            }
        if (essais > 0)
            Ensuite<T>(f, essais - 1);
        else
            ADD_FAILURE() << "screen never opened";
    });
}

TEST(EchangeFtp, F6SettingsThenTheNewYearUploadsTheResults) {
    ProgrammeTest programme;
    programme.Prepare();
    // A resources folder of its own: the settings file must not land in the data pack.
    const fs::path ressources = programme.dossier / "Ressources";
    fs::remove(ressources);
    fs::create_directory(ressources);
    for (const auto& e : fs::directory_iterator(test::DossierSources() / "data" / "Ressources"))
        fs::create_symlink(e.path(), ressources / e.path().filename());
    ASSERT_GE(sodium_init(), 0);
    char empreinte[crypto_pwhash_STRBYTES];
    ASSERT_EQ(crypto_pwhash_str(empreinte, "k7", 2, crypto_pwhash_OPSLIMIT_MIN,
                                crypto_pwhash_MEMLIMIT_MIN),
              0);
    programme.ecrit("installation.txt", std::string("[code_service]") + empreinte +
                                            "\r\n[ftp_delai_connexion]3000\r\n"
                                            "[ftp_delai_blocage]2\r\n");
    test::DossierTemp serveur;
    fs::create_directories(serveur / "bilans");
    test::ServeurFtp s(serveur.chemin());
    ASSERT_TRUE(s.Pret());

    ChargeBase();
    Choix_Eleve fenetre;
    BrancheEcrans(fenetre);
    fenetre.Actualise();
    fenetre.show();
    programme.ecrit("Bilans/0000_elv.txt",
                    "[_NOM]Utilisateur 1\r\n[_MOP]\r\n"
                    "[DT]20241215|[ID]ZOZI_L_001|[EX]d|[N]1|[M]10|[J]9|[F]1|[TP]100\r\n");

    bool reglages = false;
    Ensuite<QInputDialog>([&](QInputDialog* d) {
        Ensuite<CreationLogFTP>([&](CreationLogFTP* c) {
            reglages = true;
            Controle<QLineEdit>(c, "Saisie_2")->setText(QString::fromStdString(s.Hote()));
            Controle<QLineEdit>(c, "Saisie_3")->setText("ecole");
            Controle<QLineEdit>(c, "Saisie_4")->setText("secret");
            QTest::keyClick(c, Qt::Key_Escape);
        });
        d->setTextValue("k7");
        d->accept();
    });
    QTest::keyClick(&fenetre, Qt::Key_F6);
    ASSERT_TRUE(reglages);
    EXPECT_EQ(ChargeParametresFtp(ressources, programme.dossier)[2], s.Hote());

    test::RecueilMessages r(true); // yes to erasing, to the export and to the upload
    Ensuite<frmTip>([&](frmTip* t) {
        Ensuite<Menu_Professeur>(
            [&](Menu_Professeur* menu) { Clique(Controle(menu, "Btn_Choix_6")); });
        Clique(Controle(t, "Btn_OK"));
    });
    Clique(Controle(&fenetre, "Btn_Parametres"));

    std::vector<std::string> envoyes;
    for (const auto& e : fs::directory_iterator(serveur / "bilans"))
        envoyes.push_back(e.path().filename().string());
    ASSERT_EQ(envoyes.size(), 1u);
    EXPECT_TRUE(CommencePar(envoyes[0], "Bilans_VLN4_0000_"));
    EXPECT_EQ(serveur.lit("bilans/" + envoyes[0]),
              "[GE]0000[DT]20241215|[ID]ZOZI_L_001|[EX]d|[N]1|[M]10|[J]9|[F]1|[TP]100\r\n");
    const bool signale = std::any_of(r.messages.begin(), r.messages.end(), [&](const Message& m) {
        return m.texte == "D\xE9p\xF4t du fichier " + envoyes[0] + " effectu\xE9";
    });
    EXPECT_TRUE(signale);
    LaBase().Vide();
}

} // namespace
} // namespace voliane
