/*
 * Shows a row of letter boxes by reusing a fixed set of picture buttons made once in the
 * constructor. Montre places the first of them, sizes the widget round them and hides the rest;
 * MontreCode turns an outline code into such a list. Each button's tag holds its normal picture
 * number, and the state changes are computed from it, so a layout has to come before them. Clicks
 * leave as one signal carrying the box index.
 */
#include "exercises/ui/boites_lettres.h"

#include <algorithm>
#include <cmath>

#include "app/ui/bouton_image.h"
#include "app/ui/ressources.h"
#include "app/ui/twips.h"
#include "exercises/boites_lettres.h"

namespace voliane {

BoitesLettres::BoitesLettres(QWidget* parent, const QString& prefixe, int nombre)
    : QWidget(parent) {
    setObjectName(prefixe + "_boites");
    setAttribute(Qt::WA_NoSystemBackground);
    for (int i = 0; i < nombre; ++i) {
        auto* b = new BoutonImage(this, prefixe + "_" + QString::number(i), 0);
        // The pressed picture of a box is the filled one, which would give the answer away.
        b->SetPressionVisible(false);
        b->setCursor(CurseurProgramme(CurseurDoigtPointe));
        b->hide();
        connect(b, &QAbstractButton::clicked, this, [this, i] { emit clique(i); });
        boites_.push_back(b);
    }
    hide();
}

// An index outside the set gives nullptr, which FixeEtat relies on to ignore it.
BoutonImage* BoitesLettres::Boite(int i) const {
    if (i < 0 || i >= Nombre())
        return nullptr;
    return boites_[static_cast<size_t>(i)];
}

void BoitesLettres::Montre(const std::vector<BoiteLettre>& boites, int haut, double largeur,
                           int hauteur) {
    montrees_ = std::min(static_cast<int>(boites.size()), Nombre());
    // Leaving here also protects the minimum and maximum below, which cannot be read from empty
    // lists.
    if (montrees_ == 0) {
        Cache();
        return;
    }
    // Edges are rounded rather than widths, so touching boxes of a fractional width touch.
    std::vector<int> gauches, droites;
    // From 6505 with a width of 435.67, the first box runs from 6505 to 6941 and the second from
    // 6941 to 7376: widths of 436 and 435, with no gap.
    for (int i = 0; i < montrees_; ++i) {
        gauches.push_back(static_cast<int>(std::lround(boites[static_cast<size_t>(i)].gauche)));
        droites.push_back(
            static_cast<int>(std::lround(boites[static_cast<size_t>(i)].gauche + largeur)));
    }
    // The leftmost edge becomes the widget's own left, so it is subtracted again when each box is
    // placed inside.
    const int gauche = *std::min_element(gauches.begin(), gauches.end());
    const int droite = *std::max_element(droites.begin(), droites.end());
    PlaceTwips(this, gauche, haut, std::max(droite - gauche, 1), std::max(hauteur, 1));
    for (int i = 0; i < Nombre(); ++i) {
        BoutonImage* b = boites_[static_cast<size_t>(i)];
        if (i >= montrees_) {
            b->SetTag(0);
            b->hide();
            continue;
        }
        b->setEnabled(true);
        // The tag keeps the normal picture number, to which FixeEtat later adds a state.
        b->SetTag(boites[static_cast<size_t>(i)].image);
        PlaceTwips(b, gauches[static_cast<size_t>(i)] - gauche, 0,
                   droites[static_cast<size_t>(i)] - gauches[static_cast<size_t>(i)], hauteur);
        b->show();
    }
    show();
    raise();
}

void BoitesLettres::MontreCode(std::string_view code, double gauche, int haut, double largeur,
                               int hauteur) {
    std::vector<BoiteLettre> boites;
    // Each left edge is computed from the start of the row, so rounding errors do not build up
    // along it.
    for (size_t i = 0; i < code.size(); ++i)
        boites.push_back({ImageBoite(code[i] - '0'), gauche + static_cast<double>(i) * largeur});
    Montre(boites, haut, largeur, hauteur);
}

void BoitesLettres::Cache() {
    montrees_ = 0;
    for (BoutonImage* b : boites_) {
        b->SetTag(0);
        b->hide();
    }
    hide();
}

void BoitesLettres::FixeEtat(int i, int etat) {
    BoutonImage* b = Boite(i);
    if (b == nullptr || b->Tag() <= 0)
        return;
    // The state is added to the tag and not to the picture on show, so a new state replaces the
    // last one instead of adding to it.
    b->AfficheImage(b->Tag() + etat);
}

void BoitesLettres::FixeEtatTous(int etat) {
    for (int i = 0; i < montrees_; ++i)
        FixeEtat(i, etat);
}

void BoitesLettres::Active(bool actives) {
    for (int i = 0; i < montrees_; ++i) {
        BoutonImage* b = boites_[static_cast<size_t>(i)];
        // Read before setEnabled and put back after it, so that a red or filled box keeps its
        // look.
        const int image = b->Image();
        b->setEnabled(actives);
        b->AfficheImage(image);
    }
}

} // namespace voliane
