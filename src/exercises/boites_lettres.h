#pragma once
// The outline of a written word: one letter box per letter, whose shape tells the letter's
// class (short, tall, hanging below the line, accented). The outline exercise and the
// locate-the-sound exercise draw the same boxes.

#include <string>
#include <string_view>

namespace voliane {

// A letter's box class, also the digit of the word's outline code; 0: no box picture.
enum ClasseBoite : int {
    kSansBoite = 0,
    kBoiteCourte = 1,      // a c e i m n o r s u v w x z
    kBoiteHaute = 2,       // b d f h k l t, and capitals where they count as tall
    kBoiteDescendante = 3, // g j p q y
    kBoiteAigu = 4,        // é
    kBoiteGrave = 5,       // è à ù
    kBoiteCirconflexe = 6, // â ê î ô û
    kBoiteCedille = 7,     // ç
    kBoiteTrema = 8,       // ä ë ï ö ü
};

// The class of one Windows-1252 character; comparison is exact. Capitals A-Z and ß are tall
// boxes when majusculesHautes, otherwise they get no box picture, like digits, apostrophes,
// hyphens and accented capitals.
int ClasseLettre(unsigned char c, bool majusculesHautes = true);

// The picture resource of a class: 400 + (class − 1) × 10; 0 for kSansBoite.
int ImageBoite(int classe);

// The word's outline code: one digit per character that has a class, in order; a character
// without one adds nothing ("élève" gives "42511", "Noël" "2182").
std::string CodeSilhouette(std::string_view mot);

// The picture states of a box, added to its resource number.
inline constexpr int kEtatBoiteNormal = 0;
inline constexpr int kEtatBoiteRemplie = 1; // the right answer
inline constexpr int kEtatBoiteGrise = 2;
inline constexpr int kEtatBoiteRouge = 3; // a wrong answer

} // namespace voliane
