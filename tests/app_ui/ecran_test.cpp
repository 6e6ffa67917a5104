/*
 * Checks the helpers that dress and drive the Qt screens, on small widgets built inside each test.
 * A picture button shows the image numbered by its tag, plus 1 when pressed and plus 2 when
 * disabled; HabilleEcran and ActualiseBoutons choose what to update from the object names.
 * Positions are given in twips, 15 to a pixel. The other tests cover centring, fitting a picture
 * into a frame, searching lists, keeping a window on top and reporting documents that do not open.
 * Widgets need a QApplication to exist before these tests run.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QSignalSpy>
#include <QStringListModel>
#include <QTest>
#include <QWidget>
#include <stdexcept>

#include "app/liste_triee.h"
#include "app/ui/bouton_image.h"
#include "app/ui/document.h"
#include "app/ui/ecran.h"
#include "app/ui/ressources.h"
#include "app/ui/twips.h"
#include "support/fixtures.h"

using namespace voliane;

namespace {

// Both conditions count: a child widget paints its palette's window colour only when
// autoFillBackground is on, so a white palette alone proves nothing.
bool fondBlanc(const QWidget* w) {
    return w->autoFillBackground() && w->palette().color(QPalette::Window) == Qt::white;
}

} // namespace

TEST(StylePass, EtatsDesBoutonsEtFondsBlancs) {
    QWidget principale;
    principale.setWindowTitle(QString::fromUtf8("Voliane pour apprendre à lire"));
    principale.setWindowIcon(IconeProgramme());
    // HabilleEcran takes the title and icon of ecran from this window, so it must be registered
    // first.
    DefinitFenetrePrincipale(&principale);

    QWidget ecran;
    auto* quitter = new BoutonImage(&ecran, "Btn_Quitter", 130);
    auto* repeter = new BoutonImage(&ecran, "Btn_Repeter", 150);
    auto* sansTag = new BoutonImage(&ecran, "Btn_Vide", 0);
    auto* autre = new BoutonImage(&ecran, "Image_Deco", 170); // not a "Btn_" name
    auto* etiquette = new QLabel(&ecran);
    etiquette->setObjectName("Btn_Etiquette"); // a plain image control with a tag
    etiquette->resize(64, 64);
    // A plain label has no Tag(), so the number travels as a dynamic property, here as text. Being
    // disabled, it must end up with 200 + 2 = 202, recorded in "voliane_image".
    etiquette->setProperty("tag", "200");
    auto* support = new QWidget(&ecran);
    support->setObjectName("Support_Exo");
    auto* coche = new QCheckBox(support);
    coche->setObjectName("Coche_Astuce");
    auto* option = new QWidget(support);
    option->setObjectName("Option_1");
    auto* etiq = new QLabel(support);
    etiq->setObjectName("Etiqu_logiciel");
    auto* liste = new QWidget(support);
    liste->setObjectName("Liste_Mots");
    auto* minuscule = new QWidget(support);
    minuscule->setObjectName("support_x"); // prefixes are case sensitive

    quitter->setEnabled(false);
    etiquette->setEnabled(false);
    autre->setEnabled(false);
    // Disabling a BoutonImage already changes its picture, so the normal one is put back by hand.
    // If it is still 170 afterwards, HabilleEcran has left this name alone.
    autre->AfficheImage(170);
    HabilleEcran(&ecran);

    EXPECT_EQ(ecran.windowTitle(), principale.windowTitle());
    EXPECT_FALSE(ecran.windowIcon().isNull());
    EXPECT_TRUE(fondBlanc(&ecran));
    EXPECT_EQ(quitter->Image(), 132);
    EXPECT_EQ(repeter->Image(), 150);
    // A tag of 0 means no picture, and no state offset is added to it.
    EXPECT_EQ(sansTag->Image(), 0);
    EXPECT_EQ(autre->Image(), 170);
    EXPECT_EQ(etiquette->property("voliane_image").toInt(), 202);
    EXPECT_FALSE(etiquette->pixmap().isNull());
    for (QWidget* w : std::initializer_list<QWidget*>{support, coche, option, etiq})
        EXPECT_TRUE(fondBlanc(w)) << w->objectName().toStdString();
    EXPECT_FALSE(fondBlanc(liste));
    EXPECT_FALSE(fondBlanc(minuscule));

    quitter->setEnabled(true);
    // Called after each change of enabled state, this must bring the pictures in line in both
    // directions: 132 back to 130, then 150 to 152.
    ActualiseBoutons(&ecran);
    EXPECT_EQ(quitter->Image(), 130);
    repeter->setEnabled(false);
    ActualiseBoutons(&ecran);
    EXPECT_EQ(repeter->Image(), 152);

    // The letter alone sets the picture: repeter is still disabled, yet V shows 151 and N shows
    // 150.
    EtatBouton(repeter, "V");
    EXPECT_EQ(repeter->Image(), 151);
    EtatBouton(repeter, "N");
    EXPECT_EQ(repeter->Image(), 150);
    EtatBouton(repeter, "G");
    EXPECT_EQ(repeter->Image(), 152);
    // Unknown letters are ignored, and so is a lower-case v: the picture stays at the 152 set by
    // G.
    EtatBouton(repeter, "X");
    EtatBouton(repeter, "v");
    EXPECT_EQ(repeter->Image(), 152);
    // principale is a local, so the registered pointer is cleared before it dangles.
    DefinitFenetrePrincipale(nullptr);
}

TEST(BoutonImage, EnfonceTantQueLaSourisEstBaissee) {
    QWidget ecran;
    auto* b = new BoutonImage(&ecran, "Btn_Suivant", 100);
    PlaceTwips(b, 0, 0, 975, 975);
    ecran.show();
    QSignalSpy clics(b, &QAbstractButton::clicked);

    QTest::mousePress(b, Qt::LeftButton);
    EXPECT_EQ(b->Image(), 101);
    QTest::mouseRelease(b, Qt::LeftButton);
    EXPECT_EQ(b->Image(), 100);
    EXPECT_EQ(clics.count(), 1);

    // What the pixels show follows the state.
    const QImage normal = b->grab().toImage();
    QTest::mousePress(b, Qt::LeftButton);
    // Grabbed between press and release, the only time the pressed picture is on screen. This
    // second full click brings the count to 2.
    const QImage enfonce = b->grab().toImage();
    QTest::mouseRelease(b, Qt::LeftButton);
    EXPECT_NE(normal, enfonce);
    EXPECT_EQ(clics.count(), 2);

    b->setEnabled(false);
    EXPECT_EQ(b->Image(), 102);
    QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_EQ(clics.count(), 2);
    b->setEnabled(true);
    EXPECT_EQ(b->Image(), 100);

    // A new tag shows its normal picture, even on a disabled button (the red cross).
    b->setEnabled(false);
    // SetTag does not add the offset for a disabled button: 341 is shown, not 343.
    b->SetTag(341);
    EXPECT_EQ(b->Image(), 341);
    b->SetTag(120);
    EXPECT_EQ(b->Tag(), 120);

    // The circles toggle between 220 and 221 without a pressed look.
    auto* cercle = new BoutonImage(&ecran, "Btn_Rep_0", 220);
    cercle->resize(64, 64);
    // With the pressed look off, the picture stays at 220 during the press instead of passing
    // through 221, which for a circle is its other state.
    cercle->SetPressionVisible(false);
    QTest::mousePress(cercle, Qt::LeftButton);
    EXPECT_EQ(cercle->Image(), 220);
    QTest::mouseRelease(cercle, Qt::LeftButton);
}

TEST(CentreSurEcran, PanneauDansSaFenetre) {
    QWidget fenetre;
    fenetre.resize(1000, 800);
    auto* niveau = new QWidget(&fenetre);
    PlaceTwips(niveau, 0, 0, 4395, 2625);
    CentreSurEcran(niveau);
    EXPECT_EQ(niveau->size(), QSize(293, 175));
    // 4395 x 2625 twips are 293 x 175 pixels. A child is centred in its own window, not on the
    // screen, at (353, 312) after integer division.
    EXPECT_EQ(niveau->pos(), QPoint((1000 - 293) / 2, (800 - 175) / 2));
}

TEST(AjusteImage, PaysageEtPortraitDansUnCadreCarre) {
    test::DossierTemp dossier;
    // The pixels are left unset because only the proportions matter to this test.
    QImage(400, 200, QImage::Format_RGB32)
        .save(QString::fromStdString((dossier / "p.png").string()));
    QImage(200, 400, QImage::Format_RGB32)
        .save(QString::fromStdString((dossier / "v.jpg").string()));

    QWidget ecran;
    auto* cadre = new QWidget(&ecran);
    // The frame only supplies the place and size to fit into, so it can stay hidden.
    cadre->hide();
    PlaceTwips(cadre, 600, 300, 6000, 6000);
    auto* photo = new QLabel(&ecran);

    AjusteImage(photo, cadre, dossier / "p.png");
    // The picture is twice as wide as high: it takes the full 6000 of width and 3000 of height,
    // and half of the 3000 left over goes above it. In pixels, 600 / 15 = 40 and 1800 / 15 = 120.
    EXPECT_EQ(GeometrieTwips(photo), (Twips{600, 300 + 1500, 6000, 3000}));
    EXPECT_EQ(photo->geometry(), QRect(40, 120, 400, 200));
    EXPECT_FALSE(photo->pixmap().isNull());
    EXPECT_TRUE(photo->hasScaledContents());

    AjusteImage(photo, cadre, dossier / "V.JPG"); // found ignoring case
    // The fit starts again from cadre and not from the label's last geometry, so a tall picture
    // following a wide one still gets the full height.
    EXPECT_EQ(GeometrieTwips(photo), (Twips{600 + 1500, 300, 3000, 6000}));
    EXPECT_FALSE(photo->pixmap().isNull());

    // A missing or unreadable picture leaves the image empty, silently.
    test::RecueilMessages messages;
    dossier.ecrit("abime.jpg", "pas une image");
    for (const char* nom : {"absent.jpg", "abime.jpg"}) {
        // A good picture is loaded first, so an empty pixmap afterwards shows that the failed call
        // cleared it.
        AjusteImage(photo, cadre, dossier / "p.png");
        AjusteImage(photo, cadre, dossier / nom);
        EXPECT_TRUE(photo->pixmap().isNull()) << nom;
    }
    EXPECT_TRUE(messages.messages.empty());
}

TEST(ChercheDansListe, ListesEtListesDeroulantes) {
    const QStringList entrees = {"Ecole", QString::fromUtf8("école"), "lapin", "Lapin", "lapereau",
                                 "zoo"};
    QListWidget lw;
    lw.addItems(entrees);
    QComboBox combo;
    combo.addItems(entrees);
    QStringListModel modele(entrees);
    QListView vue;
    vue.setModel(&modele);

    struct Cas {
        std::string texte;
        bool prefixe;
        int debut;
        int attendu;
    };
    // debut is the index after which the search starts, -1 for the beginning, and the search does
    // not wrap round: "lap" after 3 gives 4, after 4 gives -1. Case is ignored but accents count,
    // so "ecole" finds entry 0 and "École" entry 1. An empty prefix matches the next entry, if
    // there is one, and a start past the end finds nothing.
    const Cas cas[] = {
        {"lap", true, -1, 2},
        {"LAP", true, 2, 3},
        {"lap", true, 3, 4},
        {"lap", true, 4, -1},
        {"lapin", false, -1, 2},
        {"LAPIN", false, 2, 3},
        {"lapi", false, -1, -1},
        {"ecole", false, -1, 0},
        {"\xC9"
         "cole",
         false, -1, 1},
        {"", true, -1, 0},
        {"", true, 5, -1},
        {"zoo", false, 10, -1},
    };
    // The same table runs on three kinds of widget, which must all give the same indexes. The
    // texts searched are Windows-1252 while the entries are Qt strings.
    for (const QWidget* liste : std::initializer_list<const QWidget*>{&lw, &combo, &vue}) {
        for (const Cas& c : cas) {
            SCOPED_TRACE(liste->metaObject()->className() + (" " + c.texte) + " " +
                         std::to_string(c.debut));
            EXPECT_EQ(ChercheDansListe(liste, c.texte, c.prefixe, c.debut), c.attendu);
        }
    }
    QLabel pasUneListe;
    // A widget that is not a list is a programming mistake and throws, whereas a text not found
    // returns -1.
    EXPECT_THROW(ChercheDansListe(&pasUneListe, "a", true, -1), std::invalid_argument);

    ListeTriee triee;
    for (const char* e : {"01 lapin", "02 zoo", "01 Lapin"})
        triee.Ajoute(e);
    // The list sorts as 01 Lapin, 01 lapin, 02 zoo, whatever the order of adding, so the first
    // match is at 0 and the next at 1.
    EXPECT_EQ(ChercheDansListe(triee, "01 lap", true), 0);
    EXPECT_EQ(ChercheDansListe(triee, "01 LAPIN", false, 0), 1);
}

TEST(FenetreAuPremierPlan, GardeDessusPuisLibere) {
    QWidget fenetre;
    fenetre.setGeometry(50, 60, 300, 200);
    // Of the values tried here, -1 puts the window on top and 0 releases it; 1 is refused with a
    // result of 0 and does not even show the window.
    EXPECT_EQ(FenetreAuPremierPlan(&fenetre, 1), 0);
    EXPECT_FALSE(fenetre.isVisible());
    EXPECT_NE(FenetreAuPremierPlan(&fenetre, -1), 0);
    EXPECT_TRUE(fenetre.isVisible());
    EXPECT_TRUE(fenetre.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(fenetre.size(), QSize(300, 200));
    EXPECT_NE(FenetreAuPremierPlan(&fenetre, 0), 0);
    EXPECT_FALSE(fenetre.windowFlags() & Qt::WindowStaysOnTopHint);
    // Qt hides a window when setWindowFlags changes its flags, so visibility and size are checked
    // again after the release.
    EXPECT_TRUE(fenetre.isVisible());
    EXPECT_EQ(fenetre.size(), QSize(300, 200));
}

TEST(OuvreDocument, EchecsEnFrancais) {
    test::DossierTemp dossier;
    test::RecueilMessages recueil;
    OuvreDocument(dossier / "absent.pdf");
    OuvreDocument(dossier / "sans dossier" / "doc.pdf");
    OuvreDocument(dossier / "Remontel", "RAV6 - Probl\xE8me");
    // A name that looks like a command-line option must be handled as a file name and give the
    // usual message.
    OuvreDocument("-h");
    // ASSERT stops the test here if a message is missing, as the lines below index the list.
    ASSERT_EQ(recueil.messages.size(), 4u);
    EXPECT_EQ(recueil.messages[0].texte, "Fichier non trouv\xE9");
    EXPECT_EQ(recueil.messages[0].titre, "Probl\xE8me");
    EXPECT_EQ(recueil.messages[0].icone, Icone::Avertissement);
    EXPECT_EQ(recueil.messages[1].texte, "Chemin non trouv\xE9");
    EXPECT_EQ(recueil.messages[2].titre, "RAV6 - Probl\xE8me");
    EXPECT_EQ(recueil.messages[3].texte, "Fichier non trouv\xE9");

    EXPECT_EQ(MessageOuverture(5), "Acc\xE8s refus\xE9 ou op\xE9ration interrompue");
    EXPECT_EQ(MessageOuverture(31), "Pas d'extension de fichier ou d'association");
    EXPECT_EQ(MessageOuverture(32), "DLL introuvable");
    // Codes without a text of their own, such as 0 and 99, share one general message.
    EXPECT_EQ(MessageOuverture(0), "Une erreur est survenue");
    EXPECT_EQ(MessageOuverture(99), "Une erreur est survenue");
}
