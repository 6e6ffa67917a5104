// The teacher's path through the whole program: the password, the tip of the day, the
// teacher menu and its screens, back to the main window.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "accueil/programme_test.h"
#include "app/echange.h"
#include "app/fichiers.h"
#include "app/ui/texte_qt.h"
#include "lexicon/base_mots.h"
#include "programme/ui/branchements.h"
#include "pupils/ui/astuce.h"
#include "pupils/ui/choix_eleve.h"
#include "pupils/ui/mot_passe.h"
#include "pupils/ui/parametres_generaux.h"
#include "pupils/ui/parametres_groupe.h"
#include "support/ecrans.h"
#include "teacher/ui/menu_professeur.h"

namespace voliane {
namespace {

using test::Clique;
using test::Controle;

// Runs f on the next shown screen of type T; waits by timer, so each screen opened from f
// runs its own event loop.
template <class T>
void Ensuite(std::vector<std::string>& vus, std::function<void(T*)> f, int essais = 2000) {
    QTimer::singleShot(5, [&vus, f, essais] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* e = qobject_cast<T*>(w); e && e->isVisible()) {
                vus.push_back(e->objectName().toStdString());
                f(e);
                return;
            }
        if (essais > 0)
            Ensuite<T>(vus, f, essais - 1);
        else
            ADD_FAILURE() << "screen never opened";
    });
}

TEST(Professeur, PasswordTipMenuScreensAndBack) {
    ProgrammeTest programme;
    programme.Prepare();
    programme.MotPasseProfesseur("lune");
    ChargeBase();
    Choix_Eleve fenetre;
    BrancheEcrans(fenetre);
    fenetre.Actualise();
    fenetre.show();

    std::vector<std::string> vus;
    Ensuite<MotPasse>(vus, [&](MotPasse* m) {
        Controle<QLineEdit>(m, "Saisie_MotPasse_0")->setText("lune");
        Ensuite<frmTip>(vus, [&](frmTip* t) {
            Ensuite<Menu_Professeur>(vus, [&](Menu_Professeur* menu) {
                EXPECT_EQ(menu->Groupe(), 0);
                Ensuite<Parametres_Groupe>(vus, [&](Parametres_Groupe* g) {
                    EXPECT_EQ(g->Groupe(), 0);
                    Ensuite<Parametres_Generaux>(vus, [&](Parametres_Generaux* p) {
                        Clique(Controle(p, "Btn_Fermer"));
                        Clique(Controle(menu, "Btn_Choix_10"));
                    });
                    Clique(Controle(g, "Btn_Annuler"));
                    Clique(Controle(menu, "Btn_Choix_1"));
                });
                Clique(Controle(menu, "Btn_Choix_2"));
            });
            Clique(Controle(t, "Btn_OK"));
        });
        Clique(Controle(m, "Btn_Ok"));
    });
    Clique(Controle(&fenetre, "Btn_Parametres"));
    EXPECT_EQ(vus, (std::vector<std::string>{"MotPasse", "frmTip", "Menu_Professeur",
                                             "Parametres_Groupe", "Parametres_Generaux"}));
    // Back on the main window, refreshed, with the teacher connected.
    EXPECT_EQ(fenetre.Regles().LaConnexion().legende, LEGENDE_PROFESSEUR);
    EXPECT_EQ(fenetre.Regles().Place(), 0);
    EXPECT_TRUE(ChaineEchange().empty());
    EXPECT_FALSE(fenetre.Regles().EstTermine());
    LaBase().Vide();
}

} // namespace
} // namespace voliane
