/*
 * Shows a picture and a text in which the pupil clicks the places where the item's word occurs.
 * ZoneTexte lays out and paints the words itself, and reads their states from the game's text at
 * each repaint. A press is turned into a word index from the stored places and passed through
 * motClique to CliqueMot, where the game judges it.
 */
#include "exercises/ui/ecran_occurrence_mot.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include "app/ui/bouton_image.h"
#include "app/ui/ecran.h"
#include "app/ui/ressources.h"
#include "app/ui/texte_qt.h"
#include "app/ui/twips.h"
#include "exercises/ui/photo_mot.h"
#include "exercises/ui/teintes.h"

namespace voliane {

namespace {

// First size tried, in points. Dispose goes down by 2, so the sizes are 28, 26, 24, 22, 20 and 18.
constexpr double kPoints = 28;
// The text never runs below the zone: a long text is written smaller.
constexpr double kPointsMin = 18;

} // namespace

ZoneTexte::ZoneTexte(QWidget* parent) : QWidget(parent) {
    setObjectName("Zone_texte");
    setCursor(CurseurProgramme(CurseurCrayon));
}

// Keeps the pointer, not a copy: the text must live as long as the zone shows it. Null leaves only
// the background.
void ZoneTexte::Montre(const TexteEnJeu* texte) {
    texte_ = texte;
    Dispose();
    update();
}

void ZoneTexte::Dispose() {
    places_.clear();
    if (!texte_)
        return;
    const double echelle = EchelleDe(this);
    const int marge = PixelsDeTwips(50, echelle);
    // Stops at the first size whose last line ends within the zone; if none does, the 18 point
    // layout stays. Font, line height and places come from the same try, so painting and hit
    // testing agree.
    for (double points = kPoints; points >= kPointsMin; points -= 2) {
        police_ = QFont("Arial");
        // 1 point = 20 twips.
        police_.setPixelSize(std::max(1, PixelsDeTwips(points * 20, echelle)));
        const QFontMetrics m(police_);
        hauteurLigne_ = m.height();
        std::vector<int> largeurs;
        for (const MotDuTexte& mot : texte_->Mots())
            largeurs.push_back(m.horizontalAdvance(VersQt(mot.texte)));
        places_ =
            DisposeTexte(largeurs, m.horizontalAdvance(' '), width() - marge, hauteurLigne_, marge);
        if (places_.empty() || places_.back().y + hauteurLigne_ <= height())
            break;
    }
}

// An index outside the layout, −1 included, gives an empty rectangle.
QRect ZoneTexte::RectMot(int j) const {
    if (j < 0 || j >= static_cast<int>(places_.size()))
        return {};
    const PlaceMot& p = places_[static_cast<size_t>(j)];
    return {p.x, p.y, p.largeur, hauteurLigne_};
}

void ZoneTexte::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    Dispose();
}

void ZoneTexte::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const bool complet = texte_ && texte_->Complet();
    p.fillRect(rect(), complet ? QColor(Qt::white) : CouleurVB(0x00FFF0D0));
    if (!texte_)
        return;
    p.setFont(police_);
    const QFontMetrics m(police_);
    for (size_t j = 0; j < places_.size() && j < texte_->Mots().size(); ++j) {
        const MotDuTexte& mot = texte_->Mots()[j];
        // Once the text is complete the clicks no longer count: occurrences take one colour and
        // all other words the grey one, even those clicked wrongly.
        QColor couleur = CouleurVB(0x00808050);
        if (complet)
            couleur = mot.occurrence ? CouleurVB(0x00FF7070) : CouleurVB(0x00C0C0C0);
        else if (texte_->Etat(static_cast<int>(j)) == EtatMotTexte::Trouve)
            couleur = CouleurVB(0x00FF7070);
        else if (texte_->Etat(static_cast<int>(j)) == EtatMotTexte::Faux)
            couleur = CouleurVB(0x000000FF);
        p.setPen(couleur);
        // places_ holds the top of each word while drawText wants its baseline, hence the ascent.
        p.drawText(places_[j].x, places_[j].y + m.ascent(), VersQt(mot.texte));
    }
}

void ZoneTexte::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton)
        return;
    const QPoint q = e->position().toPoint();
    // A press beside the words is passed on too, so that it can still lead to the next item.
    if (motClique)
        motClique(MotTouche(places_, hauteurLigne_, q.x(), q.y()));
}

EcranOccurrenceMot::EcranOccurrenceMot(std::unique_ptr<OccurrenceMot> jeu, QWidget* parent)
    : EcranDe(std::move(jeu), parent) {
    QWidget* exo = SupportExo();
    cadre_ = CadrePhoto(exo, 210, 420, 3495, 3495);
    photo_ = new PhotoMot(exo);
    photo_->hide();
    nom_ = new QLabel(exo);
    nom_->setObjectName("Etiqu_nom");
    PoliceTwips(nom_, "Arial", 27.75);
    nom_->setAlignment(Qt::AlignCenter);
    PlaceTwips(nom_, 0, 4725, 3975, 630);
    zone_ = new ZoneTexte(exo);
    PlaceTwips(zone_, 4095, 420, 9315, 9600);
    zone_->motClique = [this](int j) { CliqueMot(j); };
}

void EcranOccurrenceMot::DebutItem() {
    BloqueSuivant();
    const std::string entree = Jeu().DebutItem();
    MontreImageMot(photo_, cadre_, entree);
    MetInfobullePhoto(photo_);
    photo_->show();
    nom_->setText(Jeu().MotEcrit() ? VersQt(Jeu().Cible()) : QString());
    ColoreSelon(nom_, Teinte::Jugee);
    // Done after the game has changed item, so that the layout is made from the new words.
    zone_->Montre(&Jeu().Texte());
    ActualiseScore();
    DitMot(entree);
}

void EcranOccurrenceMot::CliqueMot(int j) {
    if (Suivant()->isEnabled()) {
        ClicSuivant();
        return;
    }
    const TexteEnJeu::Reponse r = Jeu().Clique(j);
    if (r == TexteEnJeu::Reponse::Rien)
        return;
    // The places do not change with a click, so a repaint is enough.
    zone_->update();
    ActualiseScore();
    QApplication::processEvents();
    if (r == TexteEnJeu::Reponse::Complet)
        MontreFinItem();
}

} // namespace voliane
