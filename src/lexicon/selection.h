#pragma once
// Selecting the words of a lesson from the word base. Results go into a sorted list whose
// entries are the word's rank (two digits), a space and the word; an entry already held
// (same text ignoring case) is not added again.

#include <string>
#include <string_view>
#include <vector>

#include "app/liste_triee.h"
#include "lexicon/base_mots.h"

namespace voliane {

// The program-wide list of the current lesson's words (the main window's `Liste_Mots`).
ListeTriee& LaListeMotsLecon();

// Words where the phoneme is written with one of the graphemes ("."-separated) and stands
// only at the places of the syllable that the mask allows (onset, middle, end: "0"/"1").
// The trial form adds " - (" [SSP] ") (" [SGP] ")" after the word.
void ChoisitMotsPhoneme(ListeTriee& liste, std::string_view phoneme, std::string_view graphemes,
                        std::string_view position, bool essai = false,
                        const ListeTriee& base = LaBase());
// A written form, optionally "/" and the phoneme it must be pronounced with.
void ChoisitMotsGraphie(ListeTriee& liste, std::string_view critere,
                        const ListeTriee& base = LaBase());
// The grapheme picker's trial of the same selection: rank, word, " (" [SSP] ") (" [SGP] ")".
void EssaieMotsGraphie(ListeTriee& liste, std::string_view critere,
                       const ListeTriee& base = LaBase());
// A letter string, optionally "/" and "."-separated strings the word must not contain.
void ChoisitMotsChaine(ListeTriee& liste, std::string_view critere,
                       const ListeTriee& base = LaBase());

// The words of all the criteria of a grapheme or string lesson, in their order: a
// criterion given again selects nothing new, and the words already listed are known
// across criteria, so a lesson's cost grows with its length alone.
void ChoisitMotsGraphies(ListeTriee& liste, const std::vector<std::string>& criteres,
                         const ListeTriee& base = LaBase());
void ChoisitMotsChaines(ListeTriee& liste, const std::vector<std::string>& criteres,
                        const ListeTriee& base = LaBase());

// Removes, for each space-separated word, the first entry whose text after its last space
// is that word.
void RetireExclus(ListeTriee& liste, std::string_view exclus);

// The place mask ("000".."111") of a phoneme in spoken syllables "."-separated.
std::string PlacesPhoneme(std::string_view ssp, std::string_view phoneme);
// The word of a list entry: its text from the fourth character on.
std::string MotDeEntree(std::string_view entree);
// The word of a list entry as the editor reads it: its text after the last space.
std::string MotApresDernierEspace(std::string_view entree);

} // namespace voliane
