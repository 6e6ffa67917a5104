// The hidden connection settings screen: what it saves and shows again.
#include <gtest/gtest.h>

#include <QLineEdit>

#include "app/dossiers.h"
#include "app/script.h"
#include "net/parametres_ftp.h"
#include "net/ui/creation_log_ftp.h"
#include "support/ecrans.h"
#include "support/fixtures.h"

namespace voliane {
namespace {

using test::Controle;
using test::QuandOuvert;

// Runs the screen twice over one temporary program folder. The first pass types values and leaves
// with Escape, the second checks what is shown again, changes one box and leaves with the button,
// so both ways out must save.
TEST(CreationLogFtp, EscapeSavesTheFilledBoxesAndTheyComeBack) {
    test::DossierTemp programme;
    const Dossiers avant = LesDossiers();
    DefinitDossiers(DossiersParDefaut(programme.chemin()));
    // The steps are registered before OuvreCreationLogFTP is called and run on the screen it
    // opens. The checks after that call read the settings file, so they need the screen to be
    // closed by then.
    QuandOuvert<CreationLogFTP>([](CreationLogFTP* e) {
        EXPECT_EQ(e->windowTitle().toStdString().find(" - Param\xC3\xA8tres FTP") !=
                      std::string::npos,
                  true);
        EXPECT_EQ(Controle<QLineEdit>(e, "Saisie_4")->echoMode(), QLineEdit::Password);
        QTest::keyClicks(Controle<QLineEdit>(e, "Saisie_2"), "127.0.0.1:2121");
        QTest::keyClicks(Controle<QLineEdit>(e, "Saisie_3"), "ecole");
        Controle<QLineEdit>(e, "Saisie_4")->setText(QString::fromUtf8("clé secrète"));
        QTest::keyClick(e, Qt::Key_Escape);
    });
    OuvreCreationLogFTP(nullptr);
    // Just the three filled boxes give a line. The accents typed as UTF-8 come out as single
    // Windows-1252 bytes, é as E9 and è as E8.
    EXPECT_EQ(LitTexteParametresFtp(LesDossiers().ressources, programme.chemin()),
              "[HOTE]127.0.0.1:2121\r\n[UTILISATEUR]ecole\r\n[MOT_PASSE]cl\xE9 secr\xE8te\r\n");

    QuandOuvert<CreationLogFTP>([](CreationLogFTP* e) {
        EXPECT_EQ(Controle<QLineEdit>(e, "Saisie_0")->text(), "");
        EXPECT_EQ(Controle<QLineEdit>(e, "Saisie_2")->text(), "127.0.0.1:2121");
        EXPECT_EQ(Controle<QLineEdit>(e, "Saisie_4")->text(), QString::fromUtf8("clé secrète"));
        EXPECT_EQ(Controle<QLineEdit>(e, "Saisie_6")->text(), "");
        Controle<QLineEdit>(e, "Saisie_6")->setText("maj/");
        test::Clique(Controle(e, "Btn_Quitter"));
    });
    OuvreCreationLogFTP(nullptr);
    // Index 6 of the loaded values is the box Saisie_6.
    EXPECT_EQ(ChargeParametresFtp(LesDossiers().ressources, programme.chemin())[6], "maj/");
    // The folders are shared by the whole process, so the former ones are put back for the tests
    // that follow.
    DefinitDossiers(avant);
}

} // namespace
} // namespace voliane
