#pragma once
// The compiled syllable lists of the syllable-assembly exercise: for every word of two to
// five syllables, other words of the base that hold each of its syllables. "Compile.dat"
// keeps donors that hold the syllable at the same place, "CompileD.dat" anywhere. A line is
// the word, then one field per syllable of 1 to 5 donor words: "tapis|tasse table|lapis".
//
// Each syllable indexes the words that hold it, so a word is compared only with the words
// that share one of its syllables: the cost follows the size of the base, not its square.

#include <array>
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
// syllables as numbers, their groups of records equal ignoring case, each pass's lists of
// the words holding a syllable, and for every target word the places in those lists of the
// words that share a second syllable with it, found through the pairs of written syllables
// in one walk for both passes. Its parts are worked out two at a time on two threads where
// the machine has a second core.
class SyllabesBase {
  public:
    explicit SyllabesBase(const ListeTriee& base);
    int Total() const { return static_cast<int>(mots_.size()); }

  private:
    friend class CompilationSyllabes;
    struct Mot {
        int syllabes;   // 2 to 5
        int ecrit[5];   // written piece ids
        int complet[5]; // written + spoken ids
        int groupe;     // records equal ignoring case share a group
        bool multiple;  // its group has another word
        bool repete;    // it repeats a written piece: never a target
    };
    struct Lecture;
    // Reads the records [premier, fin) of base.
    static void Lit(const ListeTriee& base, int premier, int fin, Lecture& l);
    // The list key of place j of m: id * 5 + place in the same-place pass, id otherwise.
    static int Cle(bool toutePlace, const Mot& m, int j) {
        return toutePlace ? m.complet[j] : m.complet[j] * 5 + j;
    }
    struct Passe {
        // Words holding a syllable, in base order: the list of key k is [debuts[k],
        // debuts[k + 1]). Their [MOT] in list order, so that a syllable's donors lie side by
        // side (spare bytes at the end): that of position i is [debutsNoms[i],
        // debutsNoms[i + 1]) of noms.
        std::vector<int> debuts;
        std::string noms;
        std::vector<std::uint32_t> debutsNoms;
        // The same for the words of a group of several: (position, group).
        std::vector<int> debutsMultiples;
        std::vector<std::pair<int, int>> multiples;
        // For each target in word order, each of its syllables: how many positions of its
        // list are not donors for it (the word itself, those sharing a second syllable),
        // then these positions ascending; the targets from milieu on in exclus[1].
        std::vector<int> exclus[2];
        int milieu = 0;
    };
    std::vector<Mot> mots_;
    Passe passes_[2];
    // The words' [MOT], and their [SSO] without dots, side by side in word order, each
    // text followed by spare bytes so that pieces can be copied in blocks.
    std::string noms_, sansPoints_;
    std::vector<std::uint32_t> debutsNoms_, debutsSansPoints_;
    int groupes_ = 0;
    bool multiples_ = false; // some group has several words
};

// One pass over the word base, a word at a time so that a screen can show its progress.
// The base must outlive the compilation.
//
// A word's donors for a syllable are the words that its list holds, less the few that break
// a rule: the word itself, those that share a second syllable with it, and records equal to
// an earlier syllable's donor ignoring case. Only their number and the kept ones are ever
// worked out, so a syllable held by thousands of words costs no more than a rare one.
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
    // The text handed over, once the pass is done.
    std::string PrendTexte() { return std::move(texte_); }

  private:
    using Mot = SyllabesBase::Mot;
    // The positions not donors of syllable j of target t once the records equal to an
    // earlier syllable's donor ignoring case are added (exclus, n: sorted positions).
    void ExclutMultiples(int t, int j, int cle, const int*& exclus, int& n);

    std::shared_ptr<const SyllabesBase> mots_;
    const SyllabesBase::Passe* passe_;
    bool toutePlace_;
    int partie_ = 0;          // of passe_->exclus being read
    size_t lus_ = 0;          // read so far of it
    std::vector<int> choisi_; // per group: 1 + the target that chose it as a donor
    std::vector<int> exclus_[5];
    std::vector<int> nouveaux_;
    int suivant_ = 0;
    int retenus_ = 0;
    std::string texte_;
};

// A whole pass as one text.
std::string CompileSyllabes(const ListeTriee& base, bool toutePlace, Hasard& hasard);

// Both passes' texts, same place then any place, the random source re-seeded before each as
// one pass after the other would have it (hasard ends as after the second); the two run side
// by side.
std::array<std::string, 2> CompileDeuxPasses(std::shared_ptr<const SyllabesBase> mots,
                                             Hasard& hasard);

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
