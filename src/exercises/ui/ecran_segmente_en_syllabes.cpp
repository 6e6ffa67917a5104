/*
 * Shows a word in an edit line, to be cut into syllables by clicks between its letters or by typed
 * spaces. SaisieCoupes filters the mouse and the keyboard, then reports the caret or the change.
 * The screen hands the line's text to the game, lets it judge the click and writes the game's text
 * back.
 */
#include "exercises/ui/ecran_segmente_en_syllabes.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

#include "app/ui/bouton_image.h"
#include "app/ui/ressources.h"
#include "app/ui/texte_qt.h"
#include "app/ui/twips.h"
#include "exercises/ui/photo_mot.h"

namespace voliane {

namespace {

const QColor kFond(208, 240, 255);
const QColor kTexte(80, 128, 128);
const QColor kResolu(112, 112, 255);

} // namespace

// The context menu could cut or paste, and a drag could move text, without passing through the key
// filter.
SaisieCoupes::SaisieCoupes(QWidget* parent) : QLineEdit(parent) {
    setContextMenuPolicy(Qt::NoContextMenu);
    setDragEnabled(false);
}

void SaisieCoupes::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton)
        return;
    // The base class places the caret from the press, so it must run before cursorPosition is
    // read.
    QLineEdit::mousePressEvent(e);
    deselect();
    emit clique(cursorPosition());
}

void SaisieCoupes::mouseMoveEvent(QMouseEvent*) {
    deselect();
}

// Qt sends the second press of a quick pair here: it neither selects the word nor counts as
// another cut.
void SaisieCoupes::mouseDoubleClickEvent(QMouseEvent*) {}

void SaisieCoupes::keyPressEvent(QKeyEvent* e) {
    // Accepted at once, so a refused key stops here instead of going up to the parent widget.
    e->accept();
    if (isReadOnly())
        return;
    const std::string texte = DepuisQt(text());
    const int p = cursorPosition();
    const bool admis = (e->key() == Qt::Key_Space && EspaceAdmis(texte, p)) ||
                       (e->key() == Qt::Key_Backspace && RetourAdmis(texte, p)) ||
                       (e->key() == Qt::Key_Delete && SupprimeAdmis(texte, p));
    if (!admis)
        return;
    // A selection would be replaced by the typed space, taking letters with it.
    deselect();
    QLineEdit::keyPressEvent(e);
    emit tape();
}

EcranSegmenteEnSyllabes::EcranSegmenteEnSyllabes(std::unique_ptr<SegmenteEnSyllabes> jeu,
                                                 QWidget* parent)
    : EcranDe(std::move(jeu), parent) {
    cadre_ = new QWidget(SupportExo());
    cadre_->setObjectName("cadre");
    cadre_->hide();
    PlaceTwips(cadre_, 4200, 2160, 6000, 6000);
    photo_ = new PhotoMot(SupportExo());
    photo_->setToolTip(QString::fromUtf8(" Cliquer sur l'image pour entendre le mot "));
    saisie_ = new SaisieCoupes(SupportExo());
    saisie_->setObjectName("Saisie_Texte");
    saisie_->setFrame(false);
    saisie_->setAlignment(Qt::AlignCenter);
    saisie_->setCursor(CurseurProgramme(CurseurDoigtPointe));
    PoliceTwips(saisie_, "Courier New", 48);
    PlaceTwips(saisie_, 1785, 8715, 10530, 1185);
    saisie_->hide();
    connect(saisie_, &SaisieCoupes::clique, this, &EcranSegmenteEnSyllabes::Clic);
    // Typing only passes the text to the game; the score and the end of the item wait for a click.
    connect(saisie_, &SaisieCoupes::tape, this, [this] { Jeu().Tape(DepuisQt(saisie_->text())); });
}

void EcranSegmenteEnSyllabes::Couleurs(const QColor& fond, const QColor& texte) {
    QPalette p = saisie_->palette();
    p.setColor(QPalette::Base, fond);
    p.setColor(QPalette::Text, texte);
    saisie_->setPalette(p);
}

void EcranSegmenteEnSyllabes::DebutItem() {
    BloqueSuivant();
    photo_->clear();
    const std::string entree = Jeu().NouveauMot();
    MontreImageMot(photo_, cadre_, entree);
    saisie_->setText(VersQt(Jeu().Texte()));
    Couleurs(kFond, kTexte);
    saisie_->setReadOnly(false);
    saisie_->show();
    ActualiseScore();
    if (Jeu().niveau == 0)
        DitMot(entree);
}

void EcranSegmenteEnSyllabes::Clic(int caret) {
    // A click on a solved word can only lead on, and is dropped until Suivant is enabled.
    if (Jeu().Resolu()) {
        if (Suivant()->isEnabled())
            ClicSuivant();
        return;
    }
    // The keyboard may have changed the text since the last click.
    Jeu().Tape(DepuisQt(saisie_->text()));
    const JugementCoupe j = Jeu().Clique(caret);
    // Measured before setText, which also sends the caret to the end. With the caret at 2 in a
    // text of 6 characters, an added space makes 7 and the caret goes to 3, just after it;
    // otherwise it goes back to 2.
    const int avant = static_cast<int>(saisie_->text().size());
    saisie_->setText(VersQt(Jeu().Texte()));
    saisie_->setCursorPosition(caret + (static_cast<int>(saisie_->text().size()) > avant ? 1 : 0));
    if (j == JugementCoupe::Rien)
        return;
    ActualiseScore();
    QApplication::processEvents();
    if (j == JugementCoupe::Resolu) {
        Couleurs(kResolu, Qt::white);
        saisie_->setReadOnly(true);
        saisie_->deselect();
        MontreFinItem();
    }
}

} // namespace voliane
