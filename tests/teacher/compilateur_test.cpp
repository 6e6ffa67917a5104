#include "teacher/ui/compilateur.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "app/hasard.h"
#include "app/liste_triee.h"
#include "app/ui/texte_qt.h"
#include "support/ecrans.h"
#include "support/fixtures.h"
#include "teacher/compilation.h"
#include "teacher/entrees.h"

using namespace voliane;
using test::Entree;

namespace {

ListeTriee Base() {
    ListeTriee base;
    base.AjouteTous({Entree("palais", "pa.lais", "pa.lE"), Entree("pati", "pa.ti", "pa.ti"),
                     Entree("relais", "re.lais", "R@.lE"), Entree("tipa", "ti.pa", "ti.pa"),
                     Entree("pa", "pa", "pa")});
    return base;
}

QString Texte(QWidget* ecran, const char* nom) {
    return test::Controle<QLabel>(ecran, nom)->text();
}

// The passes run between window events: the click returns at once, the labels follow the
// work, and the files are those of the compiler with the same seed.
TEST(EcranCompilateur, DeuxPassesPuisTermine) {
    const ListeTriee base = Base();
    test::DossierTemp d, attendu;
    Alea().FixeGraine(9);
    ASSERT_TRUE(EcritCompilations(base, attendu.chemin(), Alea()));
    Compilateur ecran(base, d.chemin());
    ecran.show();
    EXPECT_EQ(ecran.windowTitle(), QString::fromUtf8("Voliane - Éditeur de mots - Compilateur"));
    EXPECT_EQ(Texte(&ecran, "etiq_3"), QString::fromUtf8("Compilation conseillée"));
    auto* compiler = test::Controle<QPushButton>(&ecran, "Btn_Compiler");
    test::Clique(compiler);
    EXPECT_FALSE(compiler->isEnabled());
    EXPECT_EQ(Texte(&ecran, "Etiq_Info"), QString::fromUtf8("Première passe..."));
    QTRY_COMPARE(Texte(&ecran, "Etiq_Info"), QString::fromUtf8("Terminé !"));
    EXPECT_EQ(Texte(&ecran, "Etiqu_source"), " 4/4");
    EXPECT_EQ(Texte(&ecran, "Etiqu_enreg"), " 1"); // palais, in the second pass
    EXPECT_FALSE(compiler->isEnabled());
    EXPECT_EQ(d.lit(kFichierCompile), attendu.lit(kFichierCompile));
    EXPECT_EQ(d.lit(kFichierCompileD), attendu.lit(kFichierCompileD));
    EXPECT_EQ(d.lit(kFichierCompileD), "palais|pati tipa|relais\r\n");
    Alea().LibereGraine();
}

TEST(EcranCompilateur, QuitterArreteLaCompilation) {
    const ListeTriee base = Base();
    test::DossierTemp d;
    Compilateur ecran(base, d.chemin());
    ecran.show();
    test::Clique(test::Controle<QPushButton>(&ecran, "Btn_Compiler"));
    test::Clique(test::Controle<QPushButton>(&ecran, "Btn_Quitter"));
    EXPECT_FALSE(ecran.isVisible());
    QApplication::processEvents();
    EXPECT_EQ(Texte(&ecran, "Etiq_Info"), "Compilation interrompue");
    EXPECT_FALSE(std::filesystem::exists(d / kFichierCompile));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(EcranCompilateur, DossierIntrouvableSignale) {
    const ListeTriee base = Base();
    test::DossierTemp d;
    test::RecueilMessages messages;
    Compilateur ecran(base, d / "absent");
    ecran.show();
    auto* compiler = test::Controle<QPushButton>(&ecran, "Btn_Compiler");
    test::Clique(compiler);
    QTRY_VERIFY(compiler->isEnabled());
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_NE(messages.messages[0].texte.find("Compile.dat"), std::string::npos);
    EXPECT_EQ(messages.messages[0].icone, Icone::Erreur);
    EXPECT_EQ(Texte(&ecran, "Etiq_Info"), "Compilation interrompue");
}

} // namespace
