/*
 * Drives the password dialog with real clicks and key presses over a temporary program folder,
 * then checks the answer and the pupil files on disk. A request goes in through ChaineEchange(),
 * which the dialog empties on construction. The same string later carries the answer: "elv",
 * "prof", or nothing when the window is closed. A request naming a pupil asks for or creates that
 * pupil's password, and one with an empty [ID_ELV] asks for the teacher's. Stored passwords are
 * encrypted with a key tied to the program folder, so the fixture helpers encrypt and decrypt with
 * that same key.
 */
#include <gtest/gtest.h>
#include <sodium.h>

#include <map>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/crypte.h"
#include "app/echange.h"
#include "app/fichiers.h"
#include "app/script.h"
#include "app/ui/texte_qt.h"
#include "app/ui/twips.h"
#include "pupils/dossier_bilans.h"
#include "pupils/eleves.h"
#include "pupils/ui/mot_passe.h"

using namespace voliane;

namespace {

// A program folder with pupil 0101 without a password and pupil 0102 whose password is abc.
class MotPasseTest : public ::testing::Test {
  protected:
    // EcritEleve is given the password already encrypted. The result line added to pupil 0102 is
    // there so that a later test can check that a password change leaves the results in place.
    void SetUp() override {
        EcritEleve(FichierEleve(1, 1), "Lucie", "");
        EcritEleve(FichierEleve(1, 2), "Paul", Crypte("abc"));
        AjouteAuFichier(FichierEleve(1, 2), "[DT]20240101|[ID]ZOZIL_001|[EX]a\r\n");
    }
    // The key is taken from the current program folder at each call, so this works only while the
    // temporary folder is in place.
    std::string Crypte(std::string_view t) const {
        return CrypteTexte(t, CleMotsDePasse(LesDossiers().programme));
    }
    // Reads the pupil's file again at each call, so it shows what was really saved and not what
    // the dialog displays. The place is the pupil's number in group 1: 2 stands for pupil 0102.
    std::string MotPasseDe(int place) const {
        return DecrypteTexte(MotPasseEleve(FichierEleve(1, place)),
                             CleMotsDePasse(LesDossiers().programme));
    }
    // Opens the dialog as the main window does, shown and active.
    std::unique_ptr<MotPasse> Ouvre(const std::string& requete) {
        // The request must be in place before the constructor runs, because the constructor reads
        // it.
        ChaineEchange() = requete;
        auto d = std::make_unique<MotPasse>();
        // The string is empty once the request is read, so whatever a test finds there later is
        // the dialog's answer.
        EXPECT_EQ(ChaineEchange(), "");
        d->show();
        d->activateWindow();
        // Qt gives keyboard focus only inside an active window, so without this wait the
        // hasFocus() checks could fail at random.
        EXPECT_TRUE(QTest::qWaitForWindowActive(d.get()));
        return d;
    }
    // Maps a character to its key number: a to z are 0 to 25, 1 to 9 are 26 to 34, and 0 comes
    // last as 35. For example '9' gives 26 + 8 = 34. Capitals have no key of their own here.
    static QPushButton* Touche(QWidget* d, char c) {
        const int i = c >= 'a' && c <= 'z' ? c - 'a' : (c == '0' ? 35 : 26 + (c - '1'));
        return d->findChild<QPushButton*>(QString("Btn_Lettre_%1").arg(i));
    }
    // Types on the on-screen keys, whose characters go to the box that last had the focus. Call
    // Focus first to fill the other box.
    static void Clavier(QWidget* d, std::string_view texte) {
        for (char c : texte)
            QTest::mouseClick(Touche(d, c), Qt::LeftButton);
    }
    static QLineEdit* Boite(QWidget* d, int i) {
        return d->findChild<QLineEdit*>(QString("Saisie_MotPasse_%1").arg(i));
    }
    static QPushButton* Bouton(QWidget* d, const char* nom) {
        return d->findChild<QPushButton*>(nom);
    }
    // Moves the focus by a click, as a pupil would. A failed ASSERT leaves this helper only, and
    // the calling test goes on.
    static void Focus(QWidget* d, int i) {
        QTest::mouseClick(Boite(d, i), Qt::LeftButton);
        ASSERT_TRUE(Boite(d, i)->hasFocus());
    }

    test::ProgrammeTemp programme;
    // Collects the messages and answers yes to questions, which the change of password through
    // Btn_Modifier depends on.
    test::RecueilMessages messages{true};
};

} // namespace

TEST_F(MotPasseTest, ClavierALEcranEtEffacement) {
    auto d = Ouvre("[MOP]maitre|[ID_ELV]0102");
    EXPECT_EQ(d->windowTitle(),
              QString::fromUtf8("Voliane pour apprendre à lire - Accès par mot de passe"));
    EXPECT_EQ(d->findChild<QLabel*>("Etiq_0")->text(), "Entrez votre mot de passe :");
    // Pupil 0102 already has a password, so the confirmation box and its label stay hidden.
    EXPECT_FALSE(Boite(d.get(), 1)->isVisible());
    EXPECT_FALSE(d->findChild<QLabel*>("Etiq_1")->isVisible());
    EXPECT_EQ(Boite(d.get(), 0)->maxLength(), 15);
    EXPECT_EQ(Boite(d.get(), 0)->echoMode(), QLineEdit::Password);

    // Digits in a row above three staggered rows of letters in keyboard order.
    EXPECT_EQ(Touche(d.get(), 'a')->objectName(), "Btn_Lettre_0");
    EXPECT_EQ(Touche(d.get(), 'a')->text(), "a");
    EXPECT_EQ(d->findChild<QPushButton*>("Btn_Lettre_25")->text(), "z");
    EXPECT_EQ(d->findChild<QPushButton*>("Btn_Lettre_26")->text(), "1");
    EXPECT_EQ(d->findChild<QPushButton*>("Btn_Lettre_35")->text(), "0");
    // Positions are compared and not fixed in pixels: 1 lies above a, a and p share a row, and q
    // and w each start a lower one.
    EXPECT_LT(Touche(d.get(), '1')->y(), Touche(d.get(), 'a')->y());
    EXPECT_EQ(Touche(d.get(), 'a')->y(), Touche(d.get(), 'p')->y());
    EXPECT_LT(Touche(d.get(), 'a')->x(), Touche(d.get(), 'z')->x());
    EXPECT_LT(Touche(d.get(), 'a')->y(), Touche(d.get(), 'q')->y());
    EXPECT_LT(Touche(d.get(), 'a')->x(), Touche(d.get(), 'q')->x());
    EXPECT_LT(Touche(d.get(), 'q')->y(), Touche(d.get(), 'w')->y());

    QPushButton* effacer = Bouton(d.get(), "Btn_Effacer");
    EXPECT_EQ(effacer->toolTip(), "Effacer");
    EXPECT_FALSE(effacer->isEnabled());
    Clavier(d.get(), "ab9");
    EXPECT_EQ(Boite(d.get(), 0)->text(), "ab9");
    EXPECT_TRUE(effacer->isEnabled());
    // Erases one character from the end, so "ab9" becomes "ab".
    QTest::mouseClick(effacer, Qt::LeftButton);
    EXPECT_EQ(Boite(d.get(), 0)->text(), "ab");
    EXPECT_FALSE(Bouton(d.get(), "Btn_Ok")->isVisible());
    // There is no separate check to ask for: "Btn_Ok" appears as soon as the text equals the
    // password, here at the third letter of "abc".
    QTest::mouseClick(Touche(d.get(), 'c'), Qt::LeftButton);
    EXPECT_TRUE(Bouton(d.get(), "Btn_Ok")->isVisible());
    EXPECT_FALSE(Bouton(d.get(), "Btn_Modifier")->isVisible());

    // Characters that would break a request are refused at typing; the box holds 15.
    Boite(d.get(), 0)->clear();
    // The brackets, the bar and the tab are dropped, which leaves x, y, z and 16 digits. The first
    // 12 digits fill the box up to 15 characters.
    QTest::keyClicks(Boite(d.get(), 0), "x[y|z]\t1234567890123456");
    EXPECT_EQ(Boite(d.get(), 0)->text(), "xyz123456789012");
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(MotPasseTest, CreationAvecConfirmation) {
    auto d = Ouvre("[MOP]maitre|[ID_ELV]0101");
    EXPECT_EQ(d->findChild<QLabel*>("Etiq_0")->text(),
              QString::fromUtf8("Créez votre mot de passe (3 car. mini) :"));
    EXPECT_TRUE(Boite(d.get(), 1)->isVisible());
    EXPECT_EQ(d->findChild<QLabel*>("Etiq_1")->text(), "Confirmez le mot de passe :");
    QPushButton* ok = Bouton(d.get(), "Btn_Ok");

    // Two characters are too short even when confirmed.
    Clavier(d.get(), "ab");
    // From here on the on-screen keys write into the confirmation box.
    Focus(d.get(), 1);
    Clavier(d.get(), "ab");
    EXPECT_FALSE(ok->isVisible());
    // A longer confirmation is not compared until the lengths meet.
    Clavier(d.get(), "cd");
    EXPECT_TRUE(messages.messages.empty());
    Focus(d.get(), 0);
    Clavier(d.get(), "c");
    EXPECT_FALSE(ok->isVisible());
    Clavier(d.get(), "d");
    EXPECT_TRUE(ok->isVisible());
    EXPECT_TRUE(messages.messages.empty());

    // A different confirmation of the same length is refused and emptied.
    Focus(d.get(), 1);
    // The erase key works on the focused box too: "abcd" becomes "abc", and the x below makes
    // "abcx", as long as "abcd" but different, which sets off the message.
    QTest::mouseClick(Bouton(d.get(), "Btn_Effacer"), Qt::LeftButton);
    EXPECT_FALSE(ok->isVisible());
    Clavier(d.get(), "x");
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].texte, "La confirmation est diff\xE9rente du mot de passe !");
    EXPECT_EQ(messages.messages[0].icone, Icone::Avertissement);
    EXPECT_EQ(VersQt(messages.messages[0].titre), d->windowTitle());
    EXPECT_EQ(Boite(d.get(), 1)->text(), "");
    EXPECT_TRUE(Boite(d.get(), 1)->hasFocus());
    EXPECT_FALSE(ok->isVisible());

    // The refused confirmation was emptied and kept the focus, so the whole password can be typed
    // again without a click.
    Clavier(d.get(), "abcd");
    ASSERT_TRUE(ok->isVisible());
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_EQ(ChaineEchange(), "elv");
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_EQ(MotPasseDe(1), "abcd");
    EXPECT_EQ(NomEleve(FichierEleve(1, 1)), "Lucie");
    // The file must hold the encrypted form, never the password as typed.
    EXPECT_NE(MotPasseEleve(FichierEleve(1, 1)), "abcd");
}

TEST_F(MotPasseTest, LeProfesseurEntreOuChangeLeMotDePasse) {
    {
        auto d = Ouvre("[MOP]maitre|[ID_ELV]0102");
        Clavier(d.get(), "maitre");
        EXPECT_TRUE(Bouton(d.get(), "Btn_Ok")->isVisible());
        // Only the teacher's password brings up "Btn_Modifier", next to "Btn_Ok".
        EXPECT_TRUE(Bouton(d.get(), "Btn_Modifier")->isVisible());
        EXPECT_EQ(Bouton(d.get(), "Btn_Modifier")->text(), "&Modifier");
        QTest::mouseClick(Bouton(d.get(), "Btn_Ok"), Qt::LeftButton);
        EXPECT_EQ(ChaineEchange(), "prof");
        EXPECT_EQ(MotPasseDe(2), "abc");
    }
    {
        auto d = Ouvre("[MOP]maitre|[ID_ELV]0102");
        Clavier(d.get(), "maitre");
        // A yes to the question turns the same window into the creation form, with both boxes
        // empty and the old password no longer needed.
        QTest::mouseClick(Bouton(d.get(), "Btn_Modifier"), Qt::LeftButton);
        ASSERT_EQ(messages.messages.size(), 1u);
        EXPECT_EQ(messages.messages[0].texte,
                  "Souhaitez-vous changer le mot de passe de cet \xE9l\xE8ve ?");
        EXPECT_EQ(messages.messages[0].icone, Icone::Question);
        EXPECT_FALSE(Bouton(d.get(), "Btn_Modifier")->isVisible());
        EXPECT_FALSE(Bouton(d.get(), "Btn_Ok")->isVisible());
        EXPECT_EQ(Boite(d.get(), 0)->text(), "");
        EXPECT_TRUE(Boite(d.get(), 0)->hasFocus());
        EXPECT_TRUE(Boite(d.get(), 1)->isVisible());
        Clavier(d.get(), "xyz");
        Focus(d.get(), 1);
        Clavier(d.get(), "xyz");
        // Enter acts as "&OK" once it is shown.
        QTest::keyClick(Boite(d.get(), 1), Qt::Key_Return);
        // After a change the answer is "elv", although the teacher's password opened the way to
        // it.
        EXPECT_EQ(ChaineEchange(), "elv");
        EXPECT_EQ(MotPasseDe(2), "xyz");
        // The results stay.
        EXPECT_EQ(DerniereLecon(FichierEleve(1, 2)), "ZOZIL_001");
    }
}

TEST_F(MotPasseTest, MotDePasseDeLEleveEtSansMotDePasseProfesseur) {
    {
        auto d = Ouvre("[MOP]maitre|[ID_ELV]0102");
        // Enter does nothing while "Btn_Ok" is hidden, so an empty box cannot close the dialog.
        QTest::keyClick(Boite(d.get(), 0), Qt::Key_Return);
        EXPECT_TRUE(d->isVisible());
        Clavier(d.get(), "abd");
        EXPECT_FALSE(Bouton(d.get(), "Btn_Ok")->isVisible());
        QTest::mouseClick(Bouton(d.get(), "Btn_Effacer"), Qt::LeftButton);
        Clavier(d.get(), "c");
        QTest::mouseClick(Bouton(d.get(), "Btn_Ok"), Qt::LeftButton);
        EXPECT_EQ(ChaineEchange(), "elv");
    }
    {
        // No teacher password: the pupil's own counts as the teacher's.
        auto d = Ouvre("[MOP]|[ID_ELV]0102");
        Clavier(d.get(), "abc");
        QTest::mouseClick(Bouton(d.get(), "Btn_Ok"), Qt::LeftButton);
        EXPECT_EQ(ChaineEchange(), "prof");
    }
    {
        // Closed by its close box: no answer.
        auto d = Ouvre("[MOP]maitre|[ID_ELV]0102");
        Clavier(d.get(), "abc");
        // The right password is typed and "Btn_Ok" is showing, yet closing the window still counts
        // as a refusal.
        d->close();
        EXPECT_EQ(ChaineEchange(), "");
        EXPECT_EQ(d->result(), QDialog::Rejected);
    }
}

TEST_F(MotPasseTest, MotDePasseMaitre) {
    {
        // An empty [ID_ELV] asks for the teacher's password. No master password is installed yet,
        // so "secret" opens nothing.
        auto d = Ouvre("[MOP]maitre|[ID_ELV]");
        EXPECT_EQ(d->findChild<QLabel*>("Etiq_0")->text(), "Entrez le mot de passe professeur :");
        Clavier(d.get(), "secret");
        EXPECT_FALSE(Bouton(d.get(), "Btn_Ok")->isVisible());
    }
    // libsodium must be initialised before it hashes. It returns 0 the first time, 1 if that was
    // already done and -1 on failure, so both 0 and 1 are accepted.
    ASSERT_GE(sodium_init(), 0);
    char empreinte[crypto_pwhash_STRBYTES];
    // The hash is made from the lower-case word, 6 characters long, with the smallest cost limits
    // to keep the test quick.
    ASSERT_EQ(crypto_pwhash_str(empreinte, "secret", 6, crypto_pwhash_OPSLIMIT_MIN,
                                crypto_pwhash_MEMLIMIT_MIN),
              0);
    programme.dossier.ecrit("installation.txt",
                            std::string("[mot_passe_maitre]") + empreinte + "\r\n");
    {
        // Any mix of capitals; for a teacher login it only lets a pupil through.
        auto d = Ouvre("[MOP]maitre|[ID_ELV]");
        // Typed on the real keyboard, because the on-screen one has no capitals.
        QTest::keyClicks(Boite(d.get(), 0), "SeCrEt");
        ASSERT_TRUE(Bouton(d.get(), "Btn_Ok")->isVisible());
        EXPECT_FALSE(Bouton(d.get(), "Btn_Modifier")->isVisible());
        QTest::mouseClick(Bouton(d.get(), "Btn_Ok"), Qt::LeftButton);
        EXPECT_EQ(ChaineEchange(), "elv");
    }
    {
        // The master password also stands in for a pupil's own, and the stored one is left as it
        // was.
        auto d = Ouvre("[MOP]maitre|[ID_ELV]0102");
        Clavier(d.get(), "secret");
        QTest::mouseClick(Bouton(d.get(), "Btn_Ok"), Qt::LeftButton);
        EXPECT_EQ(ChaineEchange(), "elv");
        EXPECT_EQ(MotPasseDe(2), "abc");
    }
    // One missing letter is enough to be refused, and so is an empty text.
    EXPECT_FALSE(EstMotPasseMaitre("secre"));
    EXPECT_FALSE(EstMotPasseMaitre(""));
}

TEST_F(MotPasseTest, OuvertEnModalParLaChaineDEchange) {
    ChaineEchange() = "[MOP]maitre|[ID_ELV]";
    // OuvreMotPasse does not return before the dialog closes, so the clicks are queued first and
    // run inside the dialog's own event loop.
    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<MotPasse*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        Clavier(d, "maitre");
        QTest::mouseClick(Bouton(d, "Btn_Ok"), Qt::LeftButton);
    });
    OuvreMotPasse(nullptr);
    EXPECT_EQ(ChaineEchange(), "prof");
}

// Over a maximised main window the keys grow with it, so a child can still hit them.
TEST_F(MotPasseTest, SuitLEchelleDeLaFenetreQuiLOuvre) {
    const char* const noms[] = {"Btn_Lettre_0", "Btn_Lettre_35", "Saisie_MotPasse_0", "Btn_Ok"};
    // Declared before the dialogs that have it as parent, so that they are destroyed first and the
    // window never deletes an object that lives on the stack.
    QWidget fenetre;
    std::map<std::string, std::pair<QRect, int>> normal;
    ChaineEchange() = "[MOP]maitre|[ID_ELV]";
    QSize tailleNormale;
    {
        // Measured and destroyed in its own block, so the sizes are copied into the map before the
        // widgets go.
        MotPasse d(&fenetre);
        tailleNormale = d.size();
        for (const char* nom : noms) {
            auto* w = d.findChild<QWidget*>(nom);
            ASSERT_NE(w, nullptr) << nom;
            normal[nom] = {w->geometry(), w->font().pixelSize()};
        }
    }
    // The scale must be set before the second dialog is built, since it is sized on construction.
    // The first dialog emptied the request, so it is written again as well.
    FixeEchelle(&fenetre, 2.0);
    ChaineEchange() = "[MOP]maitre|[ID_ELV]";
    MotPasse agrandi(&fenetre);
    EXPECT_EQ(agrandi.size(), 2 * tailleNormale);
    for (const char* nom : noms) {
        auto* w = agrandi.findChild<QWidget*>(nom);
        const auto& [rect, police] = normal[nom];
        // The size is doubled and not the bottom right corner, because QRect counts its right edge
        // as left + width - 1. With left 5 and width 10, right is 14; doubled it gives 28, while
        // the scaled rectangle ends at 29.
        EXPECT_EQ(w->geometry(), QRect(2 * rect.topLeft(), 2 * rect.size())) << nom;
        EXPECT_EQ(w->font().pixelSize(), 2 * police) << nom;
    }
}
