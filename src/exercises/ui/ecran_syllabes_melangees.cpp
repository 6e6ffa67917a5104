/*
 * Runs a drag-and-drop exercise on one set of widgets that is built once and refilled for each
 * item. DebutItem shows the pictures and rows and lays the syllable labels out in the strip;
 * eventFilter then turns mouse events on a label into a drag that ends in Depose. A drop on a row,
 * a picture or the background leads to ExamineRangees, which works out each row's content from the
 * labels' positions and asks the game logic for a verdict. Layout is computed in twips, while the
 * drag itself moves in pixels.
 */
#include "exercises/ui/ecran_syllabes_melangees.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <algorithm>

#include "app/fichiers.h"
#include "app/son.h"
#include "app/ui/bouton_image.h"
#include "app/ui/ecran.h"
#include "app/ui/ressources.h"
#include "app/ui/texte_qt.h"
#include "app/ui/twips.h"
#include "exercises/ui/etiquettes_pieces.h"
#include "exercises/ui/photo_mot.h"

namespace voliane {

namespace {

// Rows 4, 0, 2 on the upper line (picture above), 3, 1, 5 on the lower one (row above).
const Twips kCadres[6] = {{4935, 105, 3495, 3495}, {4830, 6930, 3495, 3495},
                          {9450, 105, 3495, 3495}, {420, 6945, 3495, 3495},
                          {420, 105, 3495, 3495},  {9330, 6945, 3495, 3495}};
// Each row lies against its picture: the upper frames end at 105 + 3495 = 3600 and their rows
// start at 3675, while the lower rows end at 6195 + 700 = 6895, just above frames starting at 6930
// or 6945. Keep the index order the same as in kCadres.
const QPoint kRangees[6] = {{4515, 3675}, {4515, 6195}, {9030, 3675},
                            {0, 6195},    {0, 3675},    {9030, 6195}};
// The strip fills the gap between the upper rows, which end at 3675 + 700 = 4375, and the lower
// rows, which start at 6195.
const Twips kPanier{525, 4515, 12510, 1455};
const QColor kFond(208, 240, 255);
const QColor kTexte(80, 128, 128);
const QColor kResolu(112, 112, 255);

} // namespace

EcranSyllabesMelangees::EcranSyllabesMelangees(std::unique_ptr<SyllabesMelangees> jeu,
                                               QWidget* parent)
    : EcranDe(std::move(jeu), parent) {
    for (int i = 0; i < 6; ++i) {
        const Twips& g = kCadres[i];
        cadres_.push_back(CadrePhoto(SupportExo(), g.gauche, g.haut, g.largeur, g.hauteur,
                                     QString("cadre_%1").arg(i)));
        auto* photo = new PhotoMot(SupportExo());
        photo->setObjectName(QString("photo_%1").arg(i));
        photo->hide();
        photos_.push_back(photo);
        EtiquetteCliquable* rangee = EtiquettePiece(SupportExo(), QString("Etiq_Mot_%1").arg(i),
                                                    "Courier New", 28, false, false);
        // EtiquettePiece gives a pointing finger; a row shows the plain arrow until it is solved,
        // because clicking it does nothing before then.
        rangee->setCursor(Qt::ArrowCursor);
        PlaceTwips(rangee, kRangees[i].x(), kRangees[i].y(), 4290, 700);
        // A solved row doubles as the next button, but only while that button is enabled.
        connect(rangee, &EtiquetteCliquable::clique, this, [this, rangee] {
            if (rangee->property("resolu").toBool() && Suivant()->isEnabled())
                ClicSuivant();
        });
        rangees_.push_back(rangee);
    }
    // Qt's childAt passes over hidden widgets, so while this one is hidden a drop on the strip
    // finds SupportExo(), which Depose treats as a return to the strip.
    panier_ = new QWidget(SupportExo());
    panier_->setObjectName("panier");
    panier_->hide();
    PlaceTwips(panier_, kPanier);
    for (int j = 0; j < kEtiquettesSyllabes; ++j) {
        EtiquetteCliquable* l = EtiquettePiece(SupportExo(), QString("Etiq_Syll_%1").arg(j),
                                               "Courier New", 28, false, true);
        Colore(l, kFond, kTexte);
        l->setCursor(CurseurProgramme(CurseurSaisir));
        l->installEventFilter(this);
        syllabes_.push_back(l);
    }
}

void EcranSyllabesMelangees::DebutItem() {
    BloqueSuivant();
    // Forgets a drag still open from the previous item, so that a late move or release has no
    // effect.
    glissee_ = -1;
    for (int i = 0; i < 6; ++i) {
        QLabel* r = rangees_[static_cast<size_t>(i)];
        r->clear();
        r->hide();
        r->setProperty("resolu", false);
        Colore(r, kFond, kTexte);
        photos_[static_cast<size_t>(i)]->clear();
        photos_[static_cast<size_t>(i)]->hide();
        photos_[static_cast<size_t>(i)]->setToolTip({});
    }
    for (QLabel* l : syllabes_)
        l->hide();
    QApplication::processEvents();
    // While disabled, the rows and pictures ignore clicks delivered by the processEvents calls in
    // the loop below.
    SupportExo()->setEnabled(false);
    QApplication::processEvents();
    Jeu().NouvelItem();
    ActualiseScore();
    for (int i = 0; i < Jeu().NombreMots(); ++i) {
        const std::string& mot = Jeu().Mot(i);
        rangees_[static_cast<size_t>(i)]->show();
        QLabel* photo = photos_[static_cast<size_t>(i)];
        if (FichierExiste(Fn_FichierImageMot(mot))) {
            MontreImageMot(photo, cadres_[static_cast<size_t>(i)], mot);
            photo->setToolTip(QString::fromUtf8(" Cliquer sur l'image pour entendre le mot "));
            photo->show();
        }
        QApplication::processEvents();
        // Below level 2 the word's sound is started along with its picture; from level 2 on,
        // hearing it is left to a click on the picture.
        if (Jeu().niveau < 2)
            JoueSon(ResoutChemin(Fn_FichierSonMot(mot)), false);
    }
    QApplication::processEvents();
    SupportExo()->setEnabled(true);
    // The mixed syllables laid out in the strip, line after line.
    const auto& textes = Jeu().Rangees().Syllabes();
    int gauche = kPanier.gauche, haut = kPanier.haut;
    for (size_t j = 0; j < Jeu().Rangees().Bande().size() && j < syllabes_.size(); ++j) {
        QLabel* l = syllabes_[j];
        l->setText(VersQt(textes[static_cast<size_t>(Jeu().Rangees().Bande()[j])]));
        const int largeur = LargeurTexteTwips(l);
        const int hauteur = HauteurTexteTwips(l);
        // Wraps when the label and its gap of 100 would pass the strip's right edge, near 13035:
        // at 11700 a label 1500 wide reaches 13300 and goes to the next line. The first test keeps
        // a label too wide for the strip from leaving an empty line before it.
        if (gauche > kPanier.gauche && gauche + largeur + 100 > kPanier.droite()) {
            gauche = kPanier.gauche;
            haut += hauteur + 50;
        }
        PlaceTwips(l, gauche, haut, largeur, hauteur);
        // The strip position lets RenvoieALaBande bring the label home. The syllable's index is
        // stored too, because it differs from the label's index j once the strip is mixed.
        l->setProperty("maison", QPoint(gauche, haut));
        l->setProperty("syllabe", Jeu().Rangees().Bande()[j]);
        l->show();
        l->raise();
        gauche += largeur + 100;
    }
}

// Consumes presses, moves and releases on the syllable labels, so the labels' own mouse handling
// does not run; everything else goes to the base class.
bool EcranSyllabesMelangees::eventFilter(QObject* objet, QEvent* e) {
    const auto it = std::find(syllabes_.begin(), syllabes_.end(), objet);
    if (it == syllabes_.end())
        return EcranDe::eventFilter(objet, e);
    QLabel* l = *it;
    const int j = static_cast<int>(it - syllabes_.begin());
    if (e->type() != QEvent::MouseButtonPress && e->type() != QEvent::MouseMove &&
        e->type() != QEvent::MouseButtonRelease)
        return EcranDe::eventFilter(objet, e);
    auto* m = static_cast<QMouseEvent*>(e);
    const QPoint global = m->globalPosition().toPoint();
    if (e->type() == QEvent::MouseButtonPress && m->button() == Qt::LeftButton) {
        glissee_ = j;
        depart_ = l->pos();
        prise_ = m->position().toPoint();
        l->raise();
    } else if (e->type() == QEvent::MouseMove && glissee_ == j) {
        // Subtracting the grip point keeps the label under the pointer as it was seized: held at
        // (12, 8) with the pointer at (200, 150), its corner goes to (188, 142).
        l->move(SupportExo()->mapFromGlobal(global) - prise_);
    } else if (e->type() == QEvent::MouseButtonRelease && glissee_ == j &&
               m->button() == Qt::LeftButton) {
        // Cleared before Depose, which can run processEvents: a new drag started there would be
        // lost if this came afterwards.
        glissee_ = -1;
        Depose(j, global);
    }
    return true;
}

// A drop on a row or its picture counts for that row, and one on the background sends the label
// home. Elsewhere, another syllable label included, the label goes back to where the drag began,
// with a beep.
void EcranSyllabesMelangees::Depose(int j, QPoint global) {
    QLabel* l = syllabes_[static_cast<size_t>(j)];
    // What lies under the pointer, the dragged label itself left aside.
    l->hide();
    QWidget* sous = childAt(mapFromGlobal(global));
    int rangee = -1;
    for (int i = 0; i < Jeu().NombreMots(); ++i) {
        if (sous == rangees_[static_cast<size_t>(i)] || sous == photos_[static_cast<size_t>(i)])
            rangee = i;
    }
    if (rangee >= 0) {
        QWidget* cible = sous;
        // The pointer's offset within the row or picture becomes the label's offset in the row. It
        // is held between 1 and the width minus 1, and the top is set 20 lower, because
        // ExamineRangees wants the corner strictly inside the row.
        const int x =
            std::max(TwipsDePixels(cible->mapFromGlobal(global).x(), EchelleDe(cible)), 1);
        const Twips r = GeometrieTwips(rangees_[static_cast<size_t>(rangee)]);
        const Twips g = GeometrieTwips(l);
        PlaceTwips(l, r.gauche + std::min(x, r.largeur - 1), r.haut + 20, g.largeur, g.hauteur);
        // Must be visible before the rows are read, since ExamineRangees skips hidden labels.
        l->show();
        l->raise();
        ExamineRangees();
    } else if (sous == SupportExo()) {
        RenvoieALaBande(j);
        l->show();
        ExamineRangees();
    } else {
        l->move(depart_);
        l->show();
        QApplication::beep();
    }
}

void EcranSyllabesMelangees::RenvoieALaBande(int j) {
    QLabel* l = syllabes_[static_cast<size_t>(j)];
    const QPoint maison = l->property("maison").toPoint();
    const Twips g = GeometrieTwips(l);
    PlaceTwips(l, maison.x(), maison.y(), g.largeur, g.hauteur);
}

// Solved rows are skipped, so their verdict stands and their score is not asked for again.
void EcranSyllabesMelangees::ExamineRangees() {
    for (int i = 0; i < Jeu().NombreMots(); ++i) {
        if (Jeu().Rangees().RangeeResolue(i))
            continue;
        EtiquetteCliquable* rangee = rangees_[static_cast<size_t>(i)];
        const Twips r = GeometrieTwips(rangee);
        // The labels whose top-left corner lies inside the row, left to right.
        std::vector<std::pair<int, int>> dessus;
        for (size_t j = 0; j < syllabes_.size(); ++j) {
            QLabel* l = syllabes_[j];
            if (!l->isVisible())
                continue;
            const Twips g = GeometrieTwips(l);
            if (g.haut > r.haut && g.haut < r.bas() && g.gauche > r.gauche && g.gauche < r.droite())
                dessus.push_back({g.gauche, static_cast<int>(j)});
        }
        // Sorts by left edge, then by label index when two edges are equal.
        std::sort(dessus.begin(), dessus.end());
        std::vector<int> etiquettes;
        // Packs the labels with gaps of 30 in reading order: in a row starting at 4515, labels 900
        // and 700 wide go to 4545 and 5475.
        int gauche = r.gauche + 30;
        for (const auto& [x, j] : dessus) {
            QLabel* l = syllabes_[static_cast<size_t>(j)];
            const Twips g = GeometrieTwips(l);
            PlaceTwips(l, gauche, g.haut, g.largeur, g.hauteur);
            gauche += g.largeur + 30;
            etiquettes.push_back(l->property("syllabe").toInt());
        }
        // A solved row shows the whole word, and its labels are hidden so that later passes ignore
        // them. An overflowing row sends all its labels home; otherwise they stay packed where
        // they are.
        switch (Jeu().Examine(i, etiquettes)) {
        case ExamenRangee::Resolu:
            rangee->setText(VersQt(SerieExercice::MotDe(Jeu().Mot(i))));
            Colore(rangee, kResolu, Qt::white);
            rangee->setProperty("resolu", true);
            rangee->setCursor(CurseurProgramme(CurseurDoigtPointe));
            for (const auto& [x, j] : dessus)
                syllabes_[static_cast<size_t>(j)]->hide();
            break;
        case ExamenRangee::Deborde:
            for (const auto& [x, j] : dessus)
                RenvoieALaBande(j);
            break;
        case ExamenRangee::Rien:
            break;
        }
    }
    ActualiseScore();
    QApplication::processEvents();
    if (Jeu().FinItem())
        MontreFinItem();
}

} // namespace voliane
