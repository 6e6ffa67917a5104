/*
 * Shows a word with gaps beneath its picture and lets the pupil fill them by clicking choices.
 * Each item starts in DebutItem, which gets an entry from the logic and draws both rows; each
 * click on a choice goes through ChoisitGrapheme, which passes the index to the logic and redraws
 * both rows from its answer. The screen keeps no game state of its own: texts, colours and the
 * pointer are all reread from Jeu().Mot(). Labels are created on demand and reused from word to
 * word.
 */
#include "exercises/ui/ecran_completer.h"

#include <QApplication>
#include <QLabel>
#include <algorithm>

#include "app/ui/bouton_image.h"
#include "app/ui/ecran.h"
#include "app/ui/etiquette_cliquable.h"
#include "app/ui/ressources.h"
#include "app/ui/texte_qt.h"
#include "app/ui/twips.h"
#include "exercises/ui/photo_mot.h"
#include "exercises/ui/teintes.h"

namespace voliane {

namespace {

// Visual Basic order, blue-green-red: this is rgb(112,112,255), the colour of the shell's gauge
// cursor.
const QColor kBleu = CouleurVB(0x00FF7070);
constexpr int kCadreGauche = 4680, kCadreHaut = 720, kCadreCote = 6000;
constexpr int kCentre = kCadreGauche + kCadreCote / 2;
constexpr int kLigneY = 7410;
constexpr int kEcart = 50;
// The room for the choices, left of the shell's column of buttons.
constexpr int kGaucheMin = 200, kDroiteMax = 13700;

// A row centred under the picture, kept left of the button column.
int GaucheDeRang(int total) {
    // In twips, centred on 7680. A total of 4000 starts at 5680; 13000 would start at 1180 but is
    // pulled back to 700 to end at 13700. At 14000 the right limit falls below 200, so the inner
    // max keeps the clamp's bounds in order and the row starts at 200.
    return std::clamp(kCentre - total / 2, kGaucheMin, std::max(kGaucheMin, kDroiteMax - total));
}

// The size hint is in pixels; it is converted back with the label's current scale so that callers
// can compute in twips and hand the result to PlaceTwips.
QSize TailleTwips(QLabel* l) {
    l->adjustSize();
    const double e = EchelleDe(l);
    return {TwipsDePixels(l->sizeHint().width(), e), TwipsDePixels(l->sizeHint().height(), e)};
}

} // namespace

EcranCompleter::EcranCompleter(std::unique_ptr<Completer> jeu, QWidget* parent)
    : EcranDe(std::move(jeu), parent) {
    QWidget* exo = SupportExo();
    cadre_ = CadrePhoto(exo, kCadreGauche, kCadreHaut, kCadreCote, kCadreCote);
    photo_ = new PhotoMot(exo);
    // The writing line, 7 pixels thick.
    ligne_ = new QWidget(exo);
    ligne_->setObjectName("Ligne");
    Colore(ligne_, kBleu);
    // 105 twips thick and centred on kLigneY, so that pieces centred on the same height sit across
    // the line.
    PlaceTwips(ligne_, 3615, kLigneY - 52, 11295 - 3615, 105);
    auto* fin = new QLabel(QString::fromUtf8("\u2192"), exo);
    fin->setObjectName("Label1");
    PoliceTwips(fin, "Arial", 24, true);
    QPalette p = fin->palette();
    p.setColor(QPalette::WindowText, kBleu);
    fin->setPalette(p);
    PlaceTwips(fin, 11280, 7140, 600, 540);
    pointeur_ = new QLabel(QString::fromUtf8("\u2191"), exo);
    pointeur_->setObjectName("Etiq_pointeur");
    PoliceTwips(pointeur_, "Arial", 36, true);
    Colore(pointeur_, Qt::white, kBleu);
    pointeur_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Stays hidden until MontrePieces finds a blank to point at.
    pointeur_->hide();
}

// Returns label i, first growing the list up to it. The list only grows, so the k captured by a
// label's click handler remains its position.
EtiquetteCliquable* EcranCompleter::Etiquette(std::vector<EtiquetteCliquable*>& liste,
                                              const char* prefixe, size_t i) {
    while (liste.size() <= i) {
        const int k = static_cast<int>(liste.size());
        auto* l = new EtiquetteCliquable(SupportExo());
        l->setObjectName(QString("%1_%2").arg(prefixe).arg(k));
        PoliceTwips(l, "Courier New", 36);
        l->setFrameShape(QFrame::Box);
        l->setAlignment(Qt::AlignCenter);
        l->hide();
        // The address of the list decides what a click does, so callers must pass the member
        // itself, not a copy.
        if (&liste == &choix_) {
            l->setCursor(CurseurProgramme(CurseurDoigtPointe));
            connect(l, &EtiquetteCliquable::clique, this, [this, k] { ChoisitGrapheme(k); });
        } else {
            // A filled blank goes on once the word is whole.
            connect(l, &EtiquetteCliquable::clique, this, [this, l] {
                // Read at click time, since the same label may be a blank in one word and plain
                // text in the next; MontrePieces keeps the property current.
                if (Suivant()->isEnabled() && l->property("rempli").toBool())
                    ClicSuivant();
            });
        }
        liste.push_back(l);
    }
    return liste[i];
}

// Both rows are hidden first because the new word may need fewer labels than the last one. The
// logic must start its item before MontreChoix and MontrePieces, which read the current word.
void EcranCompleter::DebutItem() {
    BloqueSuivant();
    for (QLabel* l : pieces_)
        l->hide();
    for (QLabel* l : choix_)
        l->hide();
    const std::string entree = Jeu().DebutItem();
    MontreImageMot(photo_, cadre_, entree);
    MetInfobullePhoto(photo_);
    ligne_->setProperty("mot", VersQt(SerieExercice::MotDe(entree)));
    MontreChoix();
    MontrePieces();
    ActualiseScore();
    if (Jeu().DitLeMot())
        DitMot(entree);
}

void EcranCompleter::MontreChoix() {
    const MotACompleter& mot = Jeu().Mot();
    const auto& textes = mot.Choix();
    std::vector<QSize> tailles;
    for (size_t j = 0; j < textes.size(); ++j) {
        EtiquetteCliquable* l = Etiquette(choix_, "Etiq_Grapheme", j);
        l->setText(VersQt(textes[j]));
        // Indexed by the numeric value of the choice's state, so the order here must follow that
        // enum.
        static const Teinte kTeintes[] = {Teinte::AChoisir, Teinte::Refusee, Teinte::Trouvee};
        ColoreSelon(l, kTeintes[static_cast<int>(mot.Etat(static_cast<int>(j)))]);
        tailles.push_back(TailleTwips(l));
    }
    if (tailles.empty())
        return;
    // One row centred under the picture, in as many rows as the room beside the buttons
    // needs; the rows stay inside the panel.
    std::vector<std::vector<size_t>> rangs(1);
    int largeur = 0;
    for (size_t j = 0; j < tailles.size(); ++j) {
        const int w = tailles[j].width() + kEcart;
        // Each width includes its trailing gap. With choices of 4050 and 13500 available, three
        // fit (12150) and the fourth opens a new row. The test for an empty row lets an overwide
        // choice stand alone without leaving a blank row before it.
        if (!rangs.back().empty() && largeur + w > kDroiteMax - kGaucheMin) {
            rangs.emplace_back();
            largeur = 0;
        }
        rangs.back().push_back(j);
        largeur += w;
    }
    const int h = tailles[0].height();
    // Normally 1.8 label heights below the writing line; with too many rows the whole block moves
    // up until the last one fits on the screen.
    int haut = std::min(kLigneY + static_cast<int>(1.8 * h),
                        HauteurEcranTwips - static_cast<int>(rangs.size()) * (h + kEcart));
    for (const auto& rang : rangs) {
        int total = 0;
        for (size_t j : rang)
            total += tailles[j].width() + kEcart;
        int gauche = GaucheDeRang(total);
        for (size_t j : rang) {
            PlaceTwips(choix_[j], gauche, haut, tailles[j].width(), h);
            choix_[j]->show();
            gauche += tailles[j].width() + kEcart;
        }
        haut += h + kEcart;
    }
}

void EcranCompleter::MontrePieces() {
    const MotACompleter& mot = Jeu().Mot();
    // Courier is monospaced: spaces as long as the widest choice make every blank the
    // same box.
    const QString blanc(static_cast<int>(mot.ChoixLePlusLong().size()), QChar(' '));
    std::vector<QSize> tailles;
    int total = 0;
    for (size_t k = 0; k < mot.Pieces().size(); ++k) {
        const PieceMot& p = mot.Pieces()[k];
        EtiquetteCliquable* l = Etiquette(pieces_, "Etiq_Mot", k);
        const bool vide = p.blanc && !p.rempli;
        l->setText(vide ? blanc : VersQt(p.texte));
        // Tells the click handler set in Etiquette that this piece is a filled blank.
        l->setProperty("rempli", p.blanc && p.rempli);
        l->setProperty("attendu", vide ? VersQt(p.texte) : QString());
        if (p.blanc && p.rempli)
            ColoreSelon(l, Teinte::Trouvee);
        else
            Colore(l, Qt::white, Qt::black);
        tailles.push_back(TailleTwips(l));
        total += tailles.back().width() + kEcart;
    }
    if (tailles.empty())
        return;
    const int h = tailles[0].height();
    const int haut = kLigneY - h / 2;
    int gauche = GaucheDeRang(total);
    for (size_t k = 0; k < tailles.size(); ++k) {
        PlaceTwips(pieces_[k], gauche, haut, tailles[k].width(), h);
        pieces_[k]->show();
        // Keeps the boxes above the writing line that runs behind them.
        pieces_[k]->raise();
        gauche += tailles[k].width() + kEcart;
    }
    // PlacePointeur: under the first blank still to fill.
    const int b = mot.PremierBlanc();
    pointeur_->setVisible(b >= 0);
    if (b >= 0) {
        // The index counts all pieces, not just blanks. The box's geometry is read back, so this
        // must follow the placement loop. A box at 6000, 900 wide, puts a 500-wide pointer at
        // 6200.
        const Twips g = GeometrieTwips(pieces_[static_cast<size_t>(b)]);
        const QSize t = TailleTwips(pointeur_);
        PlaceTwips(pointeur_, g.gauche + (g.largeur - t.width()) / 2, haut + h - 20, t.width(),
                   t.height());
    }
}

// Once the item is over, a click on any choice acts as the Next button.
void EcranCompleter::ChoisitGrapheme(int j) {
    if (Suivant()->isEnabled()) {
        ClicSuivant();
        return;
    }
    const MotACompleter::Reponse r = Jeu().Choisit(j);
    if (r == MotACompleter::Reponse::Rien || r == MotACompleter::Reponse::Suivant)
        return;
    MontrePieces();
    MontreChoix();
    ActualiseScore();
    QApplication::processEvents();
    // The logic has already ended the item here, so only the display is updated; TermineItem would
    // end it a second time.
    if (r == MotACompleter::Reponse::Complet)
        MontreFinItem();
}

} // namespace voliane
