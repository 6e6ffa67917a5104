/*
 * Runs a series in which a word is written by clicking the letters of a keyboard, while masks go
 * away or come back with each answer. PrepareListe picks the words, DebutMot draws one with all
 * keys inactive, and MasquesEnPlace hides it and turns the keys on. ChoisitTouche then handles
 * each click until ecrit_ equals mot_. A key's index is the same in kLettresClavier, touches_ and
 * the places from PlaceClavier.
 */
#include "exercises/ecris_mot.h"

#include <algorithm>

#include "app/hasard.h"
#include "app/script.h"
#include "app/texte.h"
#include "exercises/exercices.h"
#include "lexicon/selection.h"

namespace voliane {

// 32 letters of one byte each. The literal is cut after the escapes because a hex escape would
// swallow a following letter from a to f, such as the b after \xE2.
const std::string kLettresClavier = "a\xE2"
                                    "bc\xE7"
                                    "de\xE9\xEA\xE8"
                                    "fghijklmno\xF4"
                                    "pqrstuvwxyz";

std::vector<std::pair<int, int>> PlaceClavier(int gaucheCadre, int largeurCadre, int haut,
                                              int largeurTouche, int hauteurTouche) {
    std::vector<std::pair<int, int>> places;
    // Centres a width of ten keys with their gaps of 30: a frame of 5000 at 0 with keys of 400
    // gives (5000 - 4300) / 2 = 350.
    int gauche = static_cast<int>(
        ArrondiPair(gaucheCadre + (largeurCadre - (largeurTouche + 30) * 10) / 2.0));
    places.emplace_back(gauche, haut);
    for (int i = 1; i < 32; ++i) {
        if (i == 11 || i == 22) {
            haut += hauteurTouche + 30;
            // A new row starts from the first key of the row above, half a key to the left; the
            // step added below then leaves it half a key plus 30 to the right. With keys of 400, a
            // row at 350 is followed by one at 580.
            gauche = places[static_cast<size_t>(i - 11)].first - largeurTouche / 2;
        } else {
            gauche = places.back().first;
        }
        gauche += largeurTouche + 30;
        places.emplace_back(gauche, haut);
    }
    return places;
}

EcrisMot::EcrisMot(SourcesMots sources, ParametresExercice parametres)
    : SerieExercice(FicheDe("EcrisMot"), std::move(sources), std::move(parametres)) {}

void EcrisMot::PrepareListe() {
    const int L = niveau;
    const std::string& son = parametres_.phoneme;
    serie_ = ConstruitSerie(sources_, [&](const std::string& e) {
        // A dot separates syllables, so words of a single written syllable are left out.
        if (!Contient(LitCleTab("[SSO]", e), "."))
            return false;
        const std::string mot = e.substr(0, e.find('\t'));
        // At most 7, 9 or 11 characters, by level.
        if (static_cast<int>(mot.size()) > 2 * L + 7)
            return false;
        if (L == 0) {
            if (Contient(LitCleTab("[SGP]", e), "#"))
                return false;
            // At the first level, a spoken syllable holding the lesson's sound may have at most
            // two phoneme codes' characters.
            if (!son.empty() && Fn_LongueurSegment(LitCleTab("[SSP]", e), son) > 2)
                return false;
        }
        return true;
    });
    // Cleared before the size test, so that a level with too few words does not keep the former
    // list.
    aideMots_.clear();
    if (!FinitSerie(serie_, 2 * L + 6))
        return;
    // Copied now because DebutMot removes each word it draws from serie_.
    for (const std::string& e : serie_)
        aideMots_.push_back(MotDeEntree(e));
}

std::string EcrisMot::LettresActives() const {
    ListeTriee lettres;
    // Only the keys' letters count: a lesson letter with no key (an a with a grave accent) would
    // take a place among the 32 kept and leave the last key (z) inactive at level 3.
    auto ajoute = [&](char c) {
        const std::string s(1, c);
        // Letters already present are skipped, so the lesson's letters may overlap the level's
        // set, and a set may repeat a letter.
        if (kLettresClavier.find(c) != std::string::npos && lettres.ChercheExact(s) < 0)
            lettres.Ajoute(s);
    };
    if (!parametres_.phoneme.empty()) {
        for (char c : parametres_.graphemes) {
            if (c != '.')
                ajoute(c);
        }
    } else {
        std::string graphies;
        for (const std::string& g : Decoupe(parametres_.graphies, "."))
            graphies += g.substr(0, g.find('/'));
        for (char c : graphies)
            ajoute(c);
    }
    static const char* const kJeux[3] = {"adeilmnoprstu",
                                         "abcde\xE9\xEA\xE8"
                                         "fhilmnoprstuvx",
                                         "a\xE2"
                                         "bc\xE7"
                                         "de\xE9\xEA\xE8\xE8"
                                         "fghijklmno\xF4"
                                         "pqrstuvwxyz"};
    for (const char* c = kJeux[std::clamp(niveau, 0, 2)]; *c; ++c)
        ajoute(*c);
    std::string r;
    for (const std::string& e : lettres)
        r += e;
    return r.substr(0, 32);
}

std::string EcrisMot::DebutMot() {
    DebuteItem();
    aide_ = niveau == 0;
    complet_ = false;
    touches_.fill(EtatTouche::Inactive);
    masques_.fill(false);
    actives_ = LettresActives();
    const Tirage t = TireMot(serie_);
    entree_ = t.base;
    mot_ = t.mot;
    // At the first level the word stays readable until MasquesEnPlace replaces it with dashes.
    ecrit_ = niveau == 0 ? mot_ : std::string();
    ordreMasques_ = Fn_MelangeNumeros(9, 0);
    return entree_;
}

void EcrisMot::MasquesEnPlace() {
    masques_.fill(true);
    // A character that has no key (an i with a circumflex, an oe ligature, an apostrophe,
    // a hyphen) is written for the pupil, or the word could never be finished.
    ecrit_.clear();
    // Keeps ecrit_ as long as mot_, so that ChoisitTouche can fill letters by position: "l'eau"
    // becomes "-'---".
    for (char c : mot_)
        ecrit_ += kLettresClavier.find(c) == std::string::npos ? c : '-';
    for (size_t i = 0; i < kLettresClavier.size(); ++i) {
        const char c = kLettresClavier[i];
        // The word's own letters are turned on even when neither the lesson nor the level offers
        // them, or it could not be completed.
        const bool active =
            actives_.find(c) != std::string::npos || mot_.find(c) != std::string::npos;
        touches_[i] = active ? EtatTouche::Active : EtatTouche::Inactive;
    }
}

// Draws at random the index of a mask in the state asked for, or −1 when there is none. That first
// test is what lets the loop end.
int EcrisMot::TireMasque(bool montre) const {
    if (std::find(masques_.begin(), masques_.end(), montre) == masques_.end())
        return -1;
    for (;;) {
        const int k = static_cast<int>(ArrondiPair(Alea().Suivant() * 8));
        if (masques_[static_cast<size_t>(k)] == montre)
            return k;
    }
}

Choix EcrisMot::ChoisitTouche(int touche) {
    if (touche < 0 || touche >= 32)
        return Choix::Rien;
    const size_t t = static_cast<size_t>(touche);
    // Once the word is written, a key that still answers goes on to the next word: a child
    // clicking on would otherwise lose points on a word already done.
    if (complet_ && (touches_[t] == EtatTouche::Juste || touches_[t] == EtatTouche::Active))
        return Choix::Suivant;
    if (touches_[t] != EtatTouche::Active)
        return Choix::Rien;
    // From the second level on, any click on an active key removes the help, and a wrong letter
    // brings it back.
    if (niveau >= 1)
        aide_ = false;
    const char c = kLettresClavier[t];
    if (mot_.find(c) == std::string::npos) {
        // A wrong letter puts back one mask that had gone, if there is one.
        const int k = TireMasque(false);
        if (k >= 0)
            masques_[static_cast<size_t>(k)] = true;
        touches_[t] = EtatTouche::Fausse;
        Faux();
        aide_ = true;
        return Choix::Faux;
    }
    // One click fills every place of the letter: m in "maman" gives "m-m--".
    for (size_t i = 0; i < mot_.size(); ++i) {
        if (mot_[i] == c)
            ecrit_[i] = c;
    }
    complet_ = ecrit_ == mot_;
    // Each right letter removes two masks, or fewer when fewer remain.
    for (int fois = 0; fois < 2; ++fois) {
        const int k = TireMasque(true);
        if (k >= 0)
            masques_[static_cast<size_t>(k)] = false;
    }
    ++justes;
    // With palm trees each right letter moves the score; without them only the finished word does,
    // further down.
    if (PalmiersVisibles())
        NoteReponse(item, pas);
    touches_[t] = EtatTouche::Juste;
    if (!complet_)
        return Choix::Juste;
    masques_.fill(false);
    if (!PalmiersVisibles())
        NoteReponse(item, pas);
    // Comes after the last NoteReponse, since it moves item to the next palm tree.
    TermineMot();
    return Choix::Complet;
}

void EcrisMot::TermineMot() {
    // The word that ends the series gets no practice points.
    if (!TermineItem())
        Credite(entree_, 15);
}

// Gives the index ChoisitTouche expects, or −1 when the character has no key or its key is not
// active.
int EcrisMot::ToucheDuCaractere(char c) const {
    for (size_t i = 0; i < kLettresClavier.size(); ++i) {
        if (kLettresClavier[i] == c && touches_[i] == EtatTouche::Active)
            return static_cast<int>(i);
    }
    return -1;
}

} // namespace voliane
