#pragma once
// The three pickers that build a lesson's script: a phoneme with its graphemes and places,
// one grapheme (optionally tied to a phoneme), one letter string with exclusions. Each
// tries its choice on the word base through the lesson word selection, prints the tried
// words and returns its piece of script.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/liste_triee.h"
#include "lexicon/phonemes.h"

namespace voliane {

// A phoneme entry of the pickers' lists: the code padded to 3 characters, " - ", the name.
std::string EntreePhoneme(const Phoneme& p);
// The code of an entry: its first 3 characters without spaces.
std::string CodeDeEntreePhoneme(std::string_view entree);

// The graphemes that write the phoneme in the base, each once, in base order.
std::vector<std::string> GraphemesDuPhoneme(const ListeTriee& base, std::string_view code);

// The returned pieces. The phoneme piece ends each of its three lines with CR LF; the others
// have no line end. An empty phoneme code or an empty exclusion list adds no "/".
std::string PiecePhoneme(std::string_view code, std::string_view graphemes,
                         std::string_view position);
std::string PieceGraphie(std::string_view graphie, std::string_view code);
std::string PieceChaine(std::string_view chaine, std::string_view exclus);

// The tried lists (rank, word and, for phonemes and graphemes, the word's segmentations).
void EssaiePhoneme(ListeTriee& liste, std::string_view code, std::string_view graphemes,
                   std::string_view position, const ListeTriee& base);
void EssaieGraphie(ListeTriee& liste, std::string_view graphie, std::string_view code,
                   const ListeTriee& base);
void EssaieChaine(ListeTriee& liste, std::string_view chaine, std::string_view exclus,
                  const ListeTriee& base);

// The word of a tried-list entry: from its 4th character to the next space.
std::string MotEssaye(std::string_view entree);

inline constexpr std::string_view kFichierImpression = "Impression_Liste.txt";
// Appends to "Impression_Liste.txt" of the documents folder an empty line, the title line
// " ------- " + subject + " -------" and the words each followed by " - ", that last line
// left open. The file, or empty when it could not be written (the adult was told).
std::filesystem::path ImprimeEssai(std::string_view sujet, const ListeTriee& essai);

} // namespace voliane
