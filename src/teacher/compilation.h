#pragma once
// The compiled syllable lists of the syllable-assembly exercise: for every word of two to
// five syllables, other words of the base that hold each of its syllables. "Compile.dat"
// keeps donors that hold the syllable at the same place, "CompileD.dat" anywhere. A line is
// the word, then one field per syllable of 1 to 5 donor words: "tapis|tasse table|lapis".
//
// Each syllable indexes the words that hold it, so a word is compared only with the words
// that share one of its syllables: the cost follows the size of the base, not its square.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/hasard.h"
#include "app/liste_triee.h"

namespace voliane {

inline constexpr const char* kFichierCompile = "Compile.dat";   // same place
inline constexpr const char* kFichierCompileD = "CompileD.dat"; // any place
// The default data pack is compiled with this seed, so its files can be checked.
inline constexpr std::uint64_t kGraineCompilation = 20261220;
// Donors kept per syllable.
inline constexpr int kDonneursMax = 5;

// Pairs (a syllable of the first, a syllable of the second) whose written pieces are
// equal; a repeated syllable counts each time. Arguments are "."-separated [SSO] fields.
int CompteSyllabesCommunes(std::string_view sso1, std::string_view sso2);

// What both passes read of the word base, worked out once: the words considered, their
// syllables as numbers, their groups of records equal ignoring case, and for every pair of
// written syllables the words that hold both.
class SyllabesBase {
  public:
    explicit SyllabesBase(const ListeTriee& base);
    int Total() const { return static_cast<int>(mots_.size()); }

  private:
    friend class CompilationSyllabes;
    struct Mot {
        int syllabes;      // 2 to 5
        int ecrit[5];      // written piece ids
        int complet[5];    // written + spoken ids
        int groupe;        // records equal ignoring case share a group
        bool multiple;     // its group has another word
        bool repete;       // it repeats a written piece
        bool particulier;  // multiple or repete: looked at one by one
        bool partage;      // another word holds two of its written pieces
        int plages[10][2]; // per pair of its places, the entries of paires_ holding both
    };
    std::vector<Mot> mots_;
    // The words' [MOT], and their [SSO] without dots, side by side in word order, each
    // text followed by spare bytes so that pieces can be copied in blocks.
    std::string noms_, sansPoints_;
    std::vector<std::uint32_t> debutsNoms_, debutsSansPoints_;
    int complets_ = 0;
    int groupes_ = 0;
    // The words holding two different written pieces a < b: bucket a, [debutsPaires_[a],
    // debutsPaires_[a + 1]) of paires_, sorted by b then word, each entry with where the
    // word holds them, so that a target reads no other word's record.
    struct Paire {
        int autre; // b
        int mot;
        int complet[2]; // the syllables holding a and b
        signed char place[2];
        signed char rang; // the pair's number in the word (its plages)
    };
    std::vector<int> debutsPaires_;
    std::vector<Paire> paires_;
};

// One pass over the word base, a word at a time so that a screen can show its progress.
// The base must outlive the compilation.
//
// A word's donors for a syllable are the words that the index lists for it, less the few
// that break a rule: the word itself, those that share a second syllable with it (found
// through the pairs of written syllables) and records equal to an earlier syllable's donor
// ignoring case. Only their number and the kept ones are ever worked out, so a syllable held
// by thousands of words costs no more than a rare one.
class CompilationSyllabes {
  public:
    CompilationSyllabes(std::shared_ptr<const SyllabesBase> mots, bool toutePlace);
    CompilationSyllabes(const ListeTriee& base, bool toutePlace);

    // Processes the next word: its line is added to the text when every syllable has a
    // donor (draws from hasard only then). False once every word has been processed.
    bool Avance(Hasard& hasard);
    bool Finie() const { return suivant_ >= Total(); }
    int Analyses() const { return suivant_; }
    int Total() const { return mots_->Total(); }
    int Retenus() const { return retenus_; }
    // The file's text so far: CR LF lines, Windows-1252 as the base.
    const std::string& Texte() const { return texte_; }

  private:
    using Mot = SyllabesBase::Mot;
    struct Syllabe {
        int debut, fin;          // its list in index_
        std::vector<int> exclus; // positions in that list that break a rule, sorted
        int nombre;              // donors left
    };
    int Cle(const Mot& m, int j) const;
    // The place of m that holds the syllable complet (at place j in the same-place pass);
    // −1 when none.
    int Place(const Mot& m, int complet, int j) const;
    // The donors of every syllable of word t into travail_; false when one has none.
    bool Syllabes(int t);

    std::shared_ptr<const SyllabesBase> mots_;
    bool toutePlace_;
    // Words holding a syllable, in base order, by key (id * 5 + place in the same-place
    // pass, id otherwise): the list of key k is [debuts_[k], debuts_[k + 1]) of index_;
    // the same for the particular words alone.
    std::vector<int> debuts_, index_;
    std::vector<int> debutsParticuliers_, particuliers_;
    std::vector<int> positions_; // per word and place: its position in index_
    // The [MOT] of each word of index_, in its order: a syllable's donors lie side by side
    // (spare bytes at the end, as in SyllabesBase).
    std::string nomsIndex_;
    std::vector<std::uint32_t> debutsNomsIndex_;
    // Per side of each entry of the base's paires_: the key of that syllable of its word in
    // this pass, and its position in index_.
    struct CotePaire {
        int cle, position;
    };
    std::vector<CotePaire> cotes_;
    std::vector<int> choisi_; // per group: 1 + the target that chose it as a donor
    Syllabe travail_[5];
    std::vector<int> nouveaux_;
    int suivant_ = 0;
    int retenus_ = 0;
    std::string texte_;
};

// A whole pass as one text.
std::string CompileSyllabes(const ListeTriee& base, bool toutePlace, Hasard& hasard);

// One pass's text written whole into its file of the word base folder; false when it
// cannot be (the message has been shown, titled titre).
bool EcritCompilation(const std::filesystem::path& dossierBases, bool toutePlace,
                      const std::string& texte, const std::string& titre);

// Both passes written into the word base folder, the random source re-seeded before each
// (a fixed seed thus gives each pass the same sequence). False when a file cannot be
// written (the message has been shown).
bool EcritCompilations(const ListeTriee& base, const std::filesystem::path& dossierBases,
                       Hasard& hasard);

} // namespace voliane
