/*
 * Runs an exercise in which words are dragged from a central band onto six picture slots, or fewer
 * for a smaller item. DebutItem presents the pictures one after another with the mouse blocked,
 * and then puts out the words. Taking a word lights the empty places; dropping it finds the slot
 * under the pointer and lets the game judge the pair. Words and slots are numbered separately, and
 * the game holds the link between them.
 */
#include "exercises/ui/ecran_associe_mot_image.h"

#include <QApplication>
#include <QMouseEvent>
#include <functional>

#include "app/fichiers.h"
#include "app/son.h"
#include "app/ui/bouton_image.h"
#include "app/ui/ecran.h"
#include "app/ui/etiquette_cliquable.h"
#include "app/ui/ressources.h"
#include "app/ui/texte_qt.h"
#include "app/ui/twips.h"
#include "exercises/ui/photo_mot.h"

namespace voliane {

// A word of the band: pressed, it follows the pointer; released, it goes back to its
// place and tells where it was dropped.
class MotAGlisser : public QLabel {
  public:
    using QLabel::QLabel;
    // Plain callbacks serve in place of signals, since the class has no Q_OBJECT. Either one may
    // be left unset.
    std::function<void()> prise;
    std::function<void(const QPoint& global)> lachee;

  protected:
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() != Qt::LeftButton)
            return;
        glisse_ = true;
        // The starting place is taken at each press, so the word can return there however far it
        // is dragged.
        origine_ = pos();
        prise_ = e->position().toPoint();
        raise();
        if (prise)
            prise();
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        // Subtracting the grab point keeps the word under the same spot of the pointer. For a word
        // at (100, 50) held at (10, 5), a pointer at local (30, 5) maps to (130, 55) and moves the
        // word to (120, 50).
        if (glisse_)
            move(mapToParent(e->position().toPoint()) - prise_);
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (!glisse_ || e->button() != Qt::LeftButton)
            return;
        glisse_ = false;
        // The word must go home before the callback runs: left under the pointer, it would be what
        // childAt finds instead of the picture or box below.
        move(origine_);
        if (lachee)
            lachee(e->globalPosition().toPoint());
    }

  private:
    bool glisse_ = false;
    QPoint origine_;
    // Where the pointer took hold, in the word's own coordinates.
    QPoint prise_;
};

namespace {

const QColor kAllume(208, 240, 255);
const QColor kSurligne(112, 112, 255);
// Slots 0, 5, 1 on the upper line (picture, then its box), 2, 4, 3 on the lower line (box,
// then its picture); the words to drag in the band between.
const Twips kCadres[6] = {{360, 120, 3495, 3495},   {9480, 120, 3495, 3495},
                          {300, 6945, 3495, 3495},  {9480, 6960, 3495, 3495},
                          {4920, 6945, 3495, 3495}, {4920, 120, 3495, 3495}};
// Same slot order as the frames. The upper boxes start at 3720, below pictures that end at 3615;
// the lower ones end at 6810, above pictures that start at 6945 or 6960.
const Twips kCases[6] = {{240, 3720, 3675, 555},  {9360, 3720, 3675, 555}, {240, 6255, 3675, 555},
                         {9360, 6255, 3675, 555}, {4800, 6255, 3675, 555}, {4800, 3720, 3675, 555}};
// Indexed by word label and not by slot: the label at position j belongs to the slot given by
// SlotDeEtiquette(j).
const Twips kMots[6] = {{4800, 4740, 3675, 525}, {4800, 5430, 3675, 525}, {9360, 4740, 3675, 525},
                        {240, 4740, 3675, 525},  {240, 5430, 3675, 525},  {9360, 5430, 3675, 525}};

} // namespace

EcranAssocieMotImage::EcranAssocieMotImage(std::unique_ptr<AssocieMotImage> jeu, QWidget* parent)
    : EcranDe(std::move(jeu), parent) {
    for (int i = 0; i < 6; ++i) {
        const Twips& g = kCadres[i];
        cadres_.push_back(CadrePhoto(SupportExo(), g.gauche, g.haut, g.largeur, g.hauteur,
                                     QString("cadre_%1").arg(i)));
        auto* photo = new PhotoMot(SupportExo());
        photo->setObjectName(QString("photo_%1").arg(i));
        // Picture and word box carry the same slot number in this property, so a drop on either
        // one counts for the slot.
        photo->setProperty("slot", i);
        photo->hide();
        photo->installEventFilter(this);
        photos_.push_back(photo);
        auto* boite = new EtiquetteCliquable(SupportExo());
        boite->setObjectName(QString("Support_Mot_%1").arg(i));
        boite->setProperty("slot", i);
        PoliceTwips(boite, "Arial", 21.75);
        boite->setAlignment(Qt::AlignCenter);
        PlaceTwips(boite, kCases[i]);
        boite->hide();
        connect(boite, &EtiquetteCliquable::clique, this, [this] {
            if (Suivant()->isEnabled())
                ClicSuivant();
        });
        boite->installEventFilter(this);
        cases_.push_back(boite);
    }
    for (int j = 0; j < 6; ++j) {
        auto* mot = new MotAGlisser(SupportExo());
        mot->setObjectName(QString("Etiqu_nom_%1").arg(j));
        PoliceTwips(mot, "Arial", 21.75);
        mot->setAlignment(Qt::AlignCenter);
        PlaceTwips(mot, kMots[j]);
        mot->setCursor(CurseurProgramme(CurseurSaisir));
        mot->hide();
        mot->prise = [this] { Prend(); };
        mot->lachee = [this, j](const QPoint& g) { Lache(j, g); };
        mots_.push_back(mot);
    }
}

void EcranAssocieMotImage::DebutItem() {
    BloqueSuivant();
    for (int i = 0; i < 6; ++i) {
        cases_[i]->clear();
        cases_[i]->hide();
        Colore(cases_[i], Qt::white, Qt::white);
        photos_[i]->clear();
        photos_[i]->setProperty("entree", QString());
        photos_[i]->hide();
        mots_[i]->hide();
    }
    // Paints the emptied board before the new pictures start to arrive.
    QApplication::processEvents();
    // The pictures come one by one, each word said at level 1: nothing can be touched
    // meanwhile. The pictures are not disabled, which would grey them.
    auto* quitter = findChild<QWidget*>("Btn_Quitter_0");
    auto* repeter = findChild<QWidget*>("Btn_Repeter_0");
    for (QWidget* b : {quitter, repeter})
        if (b)
            b->setEnabled(false);
    // While this is set, eventFilter swallows mouse buttons on pictures and boxes. It is needed
    // because the processEvents calls below would otherwise deliver clicks in the middle of the
    // presentation.
    presentation_ = true;
    QApplication::processEvents();
    Jeu().DebutItem();
    const ItemMotImage& item = Jeu().Item();
    ActualiseScore();
    for (int i = 0; i < item.Taille(); ++i) {
        const std::string& entree = item.Mots()[static_cast<size_t>(i)].base;
        MontreImageMot(photos_[i], cadres_[i], entree);
        photos_[i]->show();
        cases_[i]->show();
        QApplication::processEvents();
        // With false the call waits for the sound to finish, so the words are said one after
        // another, each with its picture just shown.
        if (Jeu().niveau == 0)
            JoueSon(ResoutChemin(Fn_FichierSonMot(entree)), false);
    }
    // Clicks queued during the last word are flushed while the filter still blocks them; clearing
    // the flag first would let them through.
    QApplication::processEvents();
    presentation_ = false;
    // The words appear only now, so none can be dragged during the presentation. Each label takes
    // the text of its own slot, which need not have the same number.
    for (int j = 0; j < item.Taille(); ++j) {
        mots_[j]->setText(VersQt(item.Mots()[static_cast<size_t>(item.SlotDeEtiquette(j))].mot));
        Colore(mots_[j], Qt::white, QColor(80, 128, 128));
        mots_[j]->show();
    }
    for (QWidget* b : {quitter, repeter})
        if (b) {
            b->setEnabled(true);
            EtatBouton(b, "N");
        }
}

bool EcranAssocieMotImage::eventFilter(QObject* o, QEvent* e) {
    // Returning true ends the event here, so the picture or box never sees it.
    if (presentation_ &&
        (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonRelease ||
         e->type() == QEvent::MouseButtonDblClick))
        return true;
    return EcranDe::eventFilter(o, e);
}

// All the empty places light up, not just the right one, so the light gives no hint. Text and
// background share one colour, as there is no word to read yet.
void EcranAssocieMotImage::Prend() {
    // The places still to fill light up.
    for (int i = 0; i < Jeu().Item().Taille(); ++i) {
        if (!Jeu().Item().Rempli(i))
            Colore(cases_[i], kAllume, kAllume);
    }
    QApplication::processEvents();
}

// Run after a drop on a slot and before a right word is written. Filled boxes are skipped so that
// they keep their highlight.
void EcranAssocieMotImage::BlanchitCasesVides() {
    for (int i = 0; i < Jeu().Item().Taille(); ++i) {
        if (!Jeu().Item().Rempli(i))
            Colore(cases_[i], Qt::white, Qt::white);
    }
}

void EcranAssocieMotImage::Lache(int j, const QPoint& global) {
    // The pointer's screen position is converted to the panel's coordinates, as childAt expects. A
    // child without the slot property gives an invalid value, and the drop is then ignored.
    QWidget* dessous = SupportExo()->childAt(SupportExo()->mapFromGlobal(global));
    const QVariant slot = dessous ? dessous->property("slot") : QVariant();
    // Anywhere but a picture or a word box the word just goes back to the band.
    if (!slot.isValid() || !dessous->isVisible())
        return;
    const int i = slot.toInt();
    // The label comes first and the slot second. The score is refreshed after a wrong drop too,
    // while the word is already back in the band.
    const ItemMotImage::Depot d = Jeu().Depose(j, i);
    BlanchitCasesVides();
    ActualiseScore();
    QApplication::processEvents();
    if (d != ItemMotImage::Depot::Juste)
        return;
    mots_[j]->hide();
    const std::string& entree = Jeu().Item().Mots()[static_cast<size_t>(i)].base;
    cases_[i]->setText(VersQt(Jeu().Item().Mots()[static_cast<size_t>(i)].mot));
    Colore(cases_[i], kSurligne, Qt::white);
    QApplication::processEvents();
    // Above level 1 each word is said as it is placed; the series' last one to its end,
    // before the end sound.
    if (Jeu().niveau > 0)
        JoueSon(ResoutChemin(Fn_FichierSonMot(entree)), !Jeu().DernierMot());
    // Checked after the word is placed and said, so the item ends with its last word on view.
    if (Jeu().Item().Fini())
        TermineItem();
}

} // namespace voliane
