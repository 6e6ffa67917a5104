/*
 * Turns a table of sounds into a synthetic word base and lesson files under the system temporary
 * folder. A benchmark calls leDossier with a size and an order; the first such call constructs a
 * Dossier, which writes both parts from the same Voyelles and Consonnes tables. The program's
 * folders are process-wide state that leDossier redirects on each call, so it must run before any
 * code that looks files up through them. Tailles supplies the matching range of sizes.
 */
#pragma once
// The generated program folder the benchmarks run on: a word base of n words of one to four
// syllables, each a consonant and a vowel with their usual spellings, and a 40-lesson method.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "app/dossiers.h"
#include "app/fichiers.h"
#include "app/liste_triee.h"

namespace voliane::bench {

namespace fs = std::filesystem;

inline constexpr int NombreLecons = 40;

// A sound with its spellings; the first one is the plain letter.
struct Son {
    const char* code;
    // Spellings outside ASCII are written as one-byte escapes, so the generated files hold one
    // byte per accented letter whatever the encoding of the source.
    std::vector<const char*> graphies;
};
// Order and count both matter: ecritBase draws by index, so moving an entry changes the generated
// words, and ecritMethode indexes with a literal 11, the number of entries here.
inline const std::vector<Son> Voyelles = {{"a", {"a", "\xE0"}},
                                          {"o", {"o", "au", "eau"}},
                                          {"i", {"i", "y"}},
                                          {"E", {"\xE8", "ai", "ei"}},
                                          {"e", {"\xE9", "er", "ez"}},
                                          {"u", {"ou"}},
                                          {"y", {"u"}},
                                          {"@", {"an", "en", "am"}},
                                          {"\xA7", {"on", "om"}},
                                          {"5", {"in", "ain", "ein"}},
                                          {"9", {"eu", "oeu"}}};
// ecritMethode relies on there being 16 entries. A spelling may belong to two sounds, as "g" does
// here under both g and Z.
inline const std::vector<Son> Consonnes = {{"p", {"p"}},
                                           {"b", {"b"}},
                                           {"t", {"t"}},
                                           {"d", {"d"}},
                                           {"m", {"m"}},
                                           {"n", {"n"}},
                                           {"k", {"c", "k", "qu"}},
                                           {"g", {"g"}},
                                           {"f", {"f", "ph"}},
                                           {"v", {"v"}},
                                           {"s", {"s", "ss", "c"}},
                                           {"z", {"z", "s"}},
                                           {"S", {"ch"}},
                                           {"Z", {"j", "g"}},
                                           {"l", {"l"}},
                                           {"R", {"r"}}};

struct Dossier {
    fs::path racine;
    int nombreMots;
    bool enOrdre;
    // The count and the order are set before the body runs because ecritBase reads them. The
    // directories come first, since the later steps write into them.
    Dossier(int n, bool ordre) : nombreMots(n), enOrdre(ordre) {
        racine =
            fs::temp_directory_path() / ("voliane-bench-" + std::to_string(std::random_device{}()));
        fs::create_directories(racine / "Bases");
        fs::create_directories(racine / "Lecons/BNCH");
        DefinitDossiers(DossiersParDefaut(racine));
        ecritBase();
        ecritMethode();
    }
    // The error_code overload keeps a failed removal from throwing, which would end the process
    // from inside a destructor.
    ~Dossier() {
        std::error_code ec;
        fs::remove_all(racine, ec);
    }

    void ecritBase() {
        // The fixed seed gives the same base on every run, and a smaller base holds exactly the
        // first words drawn for a larger one. A plain modulo is used because the results of the
        // standard distributions vary between library implementations.
        std::mt19937 hasard(42);
        auto tire = [&](size_t n) { return static_cast<size_t>(hasard() % n); };
        std::set<std::string> vus;
        std::vector<std::string> lignes;
        // Counts distinct words, not draws, so the file ends up with exactly nombreMots lines. A
        // count above the number of possible spellings would never finish.
        while (static_cast<int>(vus.size()) < nombreMots) {
            std::string mot, sgo, sgp, sso, ssp;
            const size_t syllabes = 1 + tire(4);
            for (size_t s = 0; s < syllabes; ++s) {
                const Son& c = Consonnes[tire(Consonnes.size())];
                const Son& v = Voyelles[tire(Voyelles.size())];
                const std::string gc = c.graphies[tire(c.graphies.size())];
                const std::string gv = v.graphies[tire(v.graphies.size())];
                // Separators go between syllables only. Drawing p+au then t+i gives mot "pauti",
                // sgo "p.au.t.i", sgp "p.o.t.i", sso "pau.ti" and ssp "po.ti".
                if (s) {
                    sgo += '.';
                    sgp += '.';
                    sso += '.';
                    ssp += '.';
                }
                mot += gc + gv;
                sgo += gc + "." + gv;
                sgp += std::string(c.code) + "." + v.code;
                sso += gc + gv;
                ssp += std::string(c.code) + v.code;
            }
            // Two draws can spell the same word with different sounds; the first one keeps its
            // pronunciation, and the repeat is dropped before a rank is drawn for it.
            if (!vus.insert(mot).second)
                continue;
            // Two digits from "00" to "39", with a final zero byte so that the array can be
            // appended as a C string.
            char rang[3] = {static_cast<char>('0' + tire(4)), static_cast<char>('0' + tire(10)), 0};
            lignes.push_back(mot + "\t[SGO]" + sgo + "\t[SGP]" + sgp + "\t[SSO]" + sso + "\t[SSP]" +
                             ssp + "\t[FIM]" + mot + "\t[DIFF]1\t[RANG]" + rang + "\t[NOEC]0");
        }
        // The entries are sorted while they still begin with the word itself; the [MOT] tag is
        // added afterwards. The sorted copy replaces lignes, which was moved from. Without enOrdre
        // the lines stay in the order drawn.
        ListeTriee triee;
        if (enOrdre) {
            triee.AjouteTous(std::move(lignes));
            lignes = triee.Entrees();
        }
        std::string contenu;
        for (const std::string& l : lignes)
            contenu += "[MOT]" + l + "\r\n";
        EcritFichierAtomique(racine / "Bases/base_mots.csv", contenu);
    }

    // Phoneme lessons for every sound, then grapheme and string lessons.
    void ecritMethode() {
        EcritFichierAtomique(racine / "Lecons/BNCH/descriptif.txt", "[TITRE]Banc d'essai\r\n");
        std::vector<Son> sons = Voyelles;
        sons.insert(sons.end(), Consonnes.begin(), Consonnes.end());
        for (int i = 0; i < NombreLecons; ++i) {
            std::string script;
            // Indices 0 to 23 cover the 11 vowels, then the consonants from p to S. For i = 1 the
            // script is "[PHONEME]o|[GRAPHEMES]o.au.eau|[POSITION]111"; multiples of 3 get "101"
            // instead.
            if (i < 24) {
                const Son& s = sons[static_cast<size_t>(i) % sons.size()];
                std::string g;
                for (const char* x : s.graphies) {
                    if (!g.empty())
                        g += '.';
                    g += x;
                }
                script = "[PHONEME]" + std::string(s.code) + "|[GRAPHEMES]" + g + "|[POSITION]" +
                         (i % 3 ? "111" : "101");
            } else if (i < 34) {
                // For i = 24, 24 % 11 = 2 selects the vowel "i", giving
                // "[GRAPHIE]i|[GRAPHIE]ch|[GRAPHIE]s/z".
                script = "[GRAPHIE]" +
                         std::string(Voyelles[static_cast<size_t>(i) % 11].graphies[0]) +
                         "|[GRAPHIE]ch|[GRAPHIE]s/z";
            } else {
                // For i = 34, 34 % 16 = 2 selects "t", giving "[CHAINE]ta/an.ai|[CHAINE]ou".
                script = "[CHAINE]" +
                         std::string(Consonnes[static_cast<size_t>(i) % 16].graphies[0]) +
                         "a/an.ai|[CHAINE]ou";
            }
            char nom[16];
            // Names run from L_001.txt to L_040.txt, while the titles below run from 100 to 139.
            std::snprintf(nom, sizeof nom, "L_%03d.txt", i + 1);
            EcritFichierAtomique(racine / "Lecons/BNCH" / nom, "[TITRE]" + std::to_string(100 + i) +
                                                                   " - lecon\r\n[SCRIPT]" + script +
                                                                   "\r\n[EXCLUS]papa mama\r\n");
        }
    }
};

// One folder per base size and order, made once; the program's folders point at it.
inline Dossier& leDossier(int mots, bool enOrdre = true) {
    // Held by pointer because destroying a Dossier deletes its folder: a temporary copied into the
    // map would take the files away with it.
    static std::map<std::pair<int, bool>, std::unique_ptr<Dossier>> dossiers;
    auto& d = dossiers[{mots, enOrdre}];
    if (!d)
        d = std::make_unique<Dossier>(mots, enOrdre);
    // Repeated even when the folder already exists, since the previous call may have pointed the
    // program at another size or order.
    DefinitDossiers(DossiersParDefaut(d->racine));
    return *d;
}

inline void Tailles(benchmark::internal::Benchmark* b) {
    for (int n : {5000, 10000, 20000, 40000})
        b->Arg(n);
    // Complexity() without an argument lets the library pick the best-fitting curve, which
    // requires the benchmark to call SetComplexityN.
    b->Unit(benchmark::kMillisecond)->Complexity();
}

} // namespace voliane::bench
