/*
 * Checks a folder of program data (phoneme inventory, word base, compiled syllable lists, exercise
 * catalogue, methods and their lessons) and measures each lesson on the way. Faults are added to a
 * report and the checks go on, so that one run shows as many as possible. The checks share state
 * and run in a fixed order: the inventory collects the phoneme codes that words and lessons are
 * tested against, and the catalogue collects the exercise letters that lessons may advise. The
 * word base is loaded on first use and shared by the checks. Listing the words of one lesson uses
 * the same loaded base without running any check.
 */
#include "teacher/verification_donnees.h"

#include "app/dossiers.h"
#include "app/fichiers.h"
#include "app/script.h"
#include "app/texte.h"
#include "lexicon/base_mots.h"
#include "lexicon/phonemes.h"
#include "lexicon/rang.h"
#include "lexicon/selection.h"
#include "pedagogy/catalogue.h"
#include "pedagogy/lecon.h"
#include "pedagogy/methodes.h"
#include "teacher/compilation.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <system_error>
#include <utility>

namespace fs = std::filesystem;

namespace voliane {

namespace {

// Messages are written here in UTF-8 and stored as the program's text.
std::string T(std::string_view utf8) {
    return Utf8VersCp1252(utf8);
}

// Compared by index with the fields of a line, so the order counts, and the array's size is the
// number of fields required.
constexpr const char* kChamps[] = {"[MOT]", "[SGO]",  "[SGP]",  "[SSO]", "[SSP]",
                                   "[FIM]", "[DIFF]", "[RANG]", "[NOEC]"};

// A phoneme lesson needs this many words; the rarest sounds fewer.
constexpr int kMotsLecon = 40;
constexpr int kMotsLeconSonRare = 20;
// Each character is one code; a plain search in the string works because the inventory check
// requires codes of one character.
constexpr std::string_view kSonsRares = "N8w";
// Counted in bytes, which are also characters in Windows-1252.
constexpr size_t kLongueurCommentaireMethode = 360;
// Words where the sound opens, and where it ends, the word.
constexpr int kMotsParPlace = 12;
// Counts words that have no "#" segment in [SGP].
constexpr int kMotsSansMuette = 15;
// A grapheme or string lesson needs enough words for the reading exercises.
constexpr int kMotsLeconEcrite = 12;

enum class Place { Debut, Fin };
// Places that French words do not give a sound often enough: no word of a child's
// vocabulary begins with [gn], [u] (usine), [z] (zèbre), [ou] (ours) or [on] (ongle) often
// enough, nor ends with [ui], and the weak e of cheval never ends a word. These lessons skip
// that figure.
struct PlaceRare {
    std::string_view son;
    Place place;
    std::string_view graphemes = {}; // only the lessons written with these; empty: all
};
// The sounds are written as stored codes, in the program's own encoding, and are compared without
// conversion.
constexpr PlaceRare kPlacesRares[] = {
    {"N", Place::Debut}, {"8", Place::Debut},    {"8", Place::Fin},     {"j", Place::Debut},
    {"9", Place::Debut}, {"E", Place::Fin},      {"y", Place::Debut},   {"z", Place::Debut},
    {"u", Place::Debut}, {"\xA7", Place::Debut}, {"9", Place::Fin, "e"}};

// The graphemes must match exactly when the entry names some: for "9" at the end, a lesson written
// "e" is exempt but one written "eu" is not, while "8" at the end is exempt whatever its
// graphemes.
bool PlaceExemptee(std::string_view son, Place p, std::string_view graphemes) {
    return std::any_of(std::begin(kPlacesRares), std::end(kPlacesRares), [&](const PlaceRare& r) {
        return r.son == son && r.place == p && (r.graphemes.empty() || r.graphemes == graphemes);
    });
}

// Words kept out of a pack for young children: alcohol, tobacco, weapons and what frightens.
// A word given a harmless picture stays (bouteille, verre); these never come back.
constexpr std::string_view kMotsEcartes[] = {
    "alcool",       "arbalète",  "bière",  "bombe",     "canon",     "carabine",
    "cercueil",     "champagne", "cigare", "cigarette", "cimetière", "cocktail",
    "crâne",        "dague",     "démon",  "diable",    "dynamite",  "fusil",
    "mitraillette", "momie",     "pétard", "pipe",      "pistolet",  "poignard",
    "poison",       "revolver",  "sang",   "seringue",  "squelette", "tabac",
    "tombe",        "vampire",   "vin",    "whisky",    "zombie",    "épée"};

class Verificateur {
  public:
    explicit Verificateur(fs::path dossier) : dossier_(std::move(dossier)) {}

    // Meant for one call per object, since the report is moved out at the end.
    RapportDonnees Verifie() {
        // The exercises read their files (compiled syllable lists...) from the program's
        // folders: for the measure, those of the pack.
        struct Dossiers {
            // The member is initialised before the constructor's body runs, so it holds the former
            // folders when they are replaced. The destructor puts them back on every way out,
            // exceptions included. The qualified name is needed because this local struct hides
            // the other type.
            voliane::Dossiers avant = LesDossiers();
            explicit Dossiers(const fs::path& d) { DefinitDossiers(DossiersParDefaut(d)); }
            ~Dossiers() { DefinitDossiers(avant); }
        } dossiers(dossier_);
        // The order matters: VerifieInventaire fills codes_ for the word and lesson checks, and
        // VerifieCatalogue fills lettres_ before VerifieMethodes looks letters up. Run the other
        // way round, valid codes and letters would be reported as unknown.
        VerifieInventaire();
        VerifieBase();
        VerifieCompilations();
        VerifieCatalogue();
        VerifieMethodes();
        return std::move(rapport_);
    }

    const ListeTriee& Base() {
        // A flag rather than a test for an empty list, so that an absent or empty base is not
        // loaded again at each call.
        if (!baseChargee_) {
            ChargeBase(base_, dossier_ / "Bases" / "base_mots.csv");
            baseChargee_ = true;
        }
        return base_;
    }

  private:
    void Erreur(std::string_view ou, std::string_view quoi) {
        rapport_.erreurs.push_back(std::string(ou) + " : " + std::string(quoi));
    }

    // Bytes as stored: Windows-1252 (no unassigned byte), every line ended by CR LF.
    std::string LitFichierBrut(const fs::path& f, const std::string& nom) {
        // Binary mode keeps CR and LF as stored; text mode would hide the CR on Windows.
        std::ifstream in(f, std::ios::binary);
        if (!in) {
            Erreur(nom, T("fichier absent"));
            // An absent file reads as empty text, so the callers carry on and also report the
            // contents they miss.
            return {};
        }
        std::string s((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Stops at the first fault, so a file saved in the wrong encoding gives one message and
        // not one per byte. Positions are byte offsets from 0.
        for (size_t i = 0; i < s.size(); ++i) {
            const auto c = static_cast<unsigned char>(s[i]);
            if (c >= 0x80 && CodeUnicode(c) == 0) {
                Erreur(nom, T("octet hors de Windows-1252 à la position ") + std::to_string(i));
                break;
            }
            // Each half must have its partner, and the bounds tests cover the ends of the file:
            // "a\n" and "a\r" are both reported at position 1.
            if ((c == '\n' && (i == 0 || s[i - 1] != '\r')) ||
                (c == '\r' && (i + 1 >= s.size() || s[i + 1] != '\n'))) {
                Erreur(nom,
                       T("fin de ligne qui n'est pas CR LF à la position ") + std::to_string(i));
                break;
            }
        }
        // An empty file is not reported here; the checks on its contents do that.
        if (!s.empty() && !FinitPar(s, CRLF))
            Erreur(nom, T("la dernière ligne n'a pas de CR LF"));
        return s;
    }

    // Blank lines are dropped, including the empty piece after the final CR LF: "a\r\n\r\nb\r\n"
    // gives two lines.
    static std::vector<std::string> Lignes(const std::string& texte) {
        std::vector<std::string> res;
        for (auto& l : Decoupe(texte, CRLF))
            if (!l.empty())
                res.push_back(l);
        return res;
    }

    void VerifieInventaire() {
        const auto f = dossier_ / "Ressources" / "Liste_Phonemes.dat";
        // Read only for its byte and line-end checks; the text is parsed separately by
        // ChargePhonemes.
        LitFichierBrut(f, "Liste_Phonemes.dat");
        for (const auto& p : ChargePhonemes(f)) {
            const std::string ou = "Liste_Phonemes.dat [" + p.code + "]";
            // VerifieMot reads segments one character at a time, so a longer code could not be
            // recognised there. "#" marks a silent segment and "." separates segments, so neither
            // can be a code.
            if (p.code.size() != 1 || p.code == "#" || p.code == "." || p.code == " ")
                Erreur(ou, T("un code est un seul caractère, ni « # » ni « . »"));
            if (!codes_.insert(p.code).second)
                Erreur(ou, T("code en double"));
            if (p.libelle.empty())
                Erreur(ou, T("[LIB] vide"));
            if (!NomDeFichierSur(p.fichier))
                Erreur(ou, T("[FIC] doit être un nom de fichier simple"));
        }
        if (codes_.empty())
            Erreur("Liste_Phonemes.dat", T("aucun phonème"));
    }

    // Plain ASCII lower case, digits and "_": the same name on every file system.
    static bool NomDeFichierSur(std::string_view s) {
        // Explicit ranges, independent of the locale: accented letters, capitals and the dot of an
        // extension are refused, as is an empty name.
        return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) {
            return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
        });
    }

    void VerifieBase() {
        const std::string nom = "base_mots.csv";
        const auto texte = LitFichierBrut(dossier_ / "Bases" / nom, nom);
        // Works on the raw lines, because a line refused by the loader would be missing from the
        // loaded base without any message.
        for (const auto& l : Lignes(texte)) {
            // The rules the program's loader applies: a line that breaks them is no word.
            const std::string defaut = DefautLigneMot(l);
            if (!defaut.empty()) {
                Erreur(nom, defaut + " : " + l.substr(0, 40));
                continue;
            }
            // The editor's field order, every field present once.
            const auto champs = Decoupe(l, "\t");
            // Equal sizes are required before the loop starts, so the index stays inside kChamps;
            // the loop ends at the first field out of place.
            bool ordre = champs.size() == std::size(kChamps);
            for (size_t i = 0; ordre && i < champs.size(); ++i)
                ordre = CommencePar(champs[i], kChamps[i]);
            if (!ordre)
                Erreur(nom, T("ligne sans les neuf champs dans l'ordre : ") + l.substr(0, 40));
        }
        const auto& base = Base();
        rapport_.mots = base.Taille();
        // The words are written here in UTF-8 and the base is in Windows-1252: without T, accented
        // ones such as "bière" would not be found.
        for (const auto mot : kMotsEcartes)
            if (IndexMot(base, T(mot)) >= 0)
                Erreur(T(mot), T("mot écarté d'une base pour de jeunes enfants"));
        // Shared by all the words, so that a picture name used twice is found wherever the two
        // words stand.
        std::set<std::string> fims;
        for (int i = 0; i < base.Taille(); ++i) {
            VerifieMot(base[i], fims);
            // Comparing with the previous entry is enough only because the list keeps equal words
            // next to each other. Case is ignored.
            if (i > 0 && EgalSansCasse(LitFicheMot(base[i - 1]).mot, LitFicheMot(base[i]).mot))
                Erreur(LitFicheMot(base[i]).mot, T("mot en double"));
        }
    }

    // The syllable-assembly screen reads the compiled lists: they must be what the compiler
    // makes of this base with the pack's seed.
    void VerifieCompilations() {
        // Both files are rebuilt in memory and compared with the stored ones byte for byte, so a
        // change to the base, the seed or the compiler calls for a new compilation.
        Hasard h;
        h.FixeGraine(kGraineCompilation);
        for (const bool toutePlace : {false, true}) {
            const std::string nom = toutePlace ? kFichierCompileD : kFichierCompile;
            const fs::path f = dossier_ / "Bases" / nom;
            if (!FichierExiste(f)) {
                Erreur(nom, T("fichier absent : lancez compile_syllabes"));
                continue;
            }
            const std::string texte = LitFichierBrut(f, nom);
            // Done before each list, so that the second does not depend on the draws made for the
            // first, nor on whether the first file was present.
            h.ReInitialise();
            if (texte != CompileSyllabes(Base(), toutePlace, h))
                Erreur(nom, T("ne correspond plus à la base de mots : relancez compile_syllabes"));
        }
    }

    // For example "chat" with [SGO] "ch.a.t", [SGP] "S.a.#", [SSO] "chat" and [SSP] "Sa" is
    // consistent if S and a are known codes: both spellings rejoin to the word, the segment counts
    // agree (3 and 3, 1 and 1), and the sounds without "#" give "Sa" on both sides.
    void VerifieMot(const std::string& entree, std::set<std::string>& fims) {
        const FicheMot f = LitFicheMot(entree);
        const std::string& ou = f.mot;
        if (f.mot.empty() || Contient(f.mot, " "))
            Erreur(ou, T("[MOT] vide ou avec une espace"));
        const auto sgo = Decoupe(f.sgo, ".");
        const auto sgp = Decoupe(f.sgp, ".");
        const auto sso = Decoupe(f.sso, ".");
        const auto ssp = Decoupe(f.ssp, ".");
        if (Joint(sgo, "") != f.mot)
            Erreur(ou, T("[SGO] ne redonne pas le mot"));
        if (Joint(sso, "") != f.mot)
            Erreur(ou, T("[SSO] ne redonne pas le mot"));
        if (sgo.size() != sgp.size())
            Erreur(ou, T("[SGO] et [SGP] n'ont pas le même nombre de segments"));
        if (sso.size() != ssp.size())
            Erreur(ou, T("[SSO] et [SSP] n'ont pas le même nombre de syllabes"));
        // The sounded segments joined together, without "#", to compare with the joined syllables
        // of [SSP].
        std::string sons;
        for (const auto& p : sgp) {
            if (p.empty())
                Erreur(ou, T("segment phonétique vide"));
            if (p == "#")
                continue;
            if (Contient(p, "#"))
                Erreur(ou, T("« # » doit former un segment à lui seul"));
            // Tested character by character, since one segment can hold several codes: "ks" is
            // checked as "k", then "s".
            for (char c : p)
                if (!codes_.count(std::string(1, c)))
                    Erreur(ou, T("code absent de l'inventaire : ") + std::string(1, c));
            sons += p;
        }
        // The positions below are offsets in the joined sounds, so they mean something only when
        // both fields give the same string.
        if (sons != Joint(ssp, ""))
            Erreur(ou, T("les phonèmes de [SGP] ne sont pas ceux de [SSP]"));
        else {
            // A sounded grapheme never straddles two spoken syllables.
            std::vector<size_t> fins;
            size_t n = 0;
            for (const auto& s : ssp) {
                if (s.empty())
                    Erreur(ou, T("syllabe vide dans [SSP]"));
                // Stores the running total, that is the offset where each syllable ends: "ta.ksi"
                // gives 2 and 5.
                fins.push_back(n += s.size());
            }
            size_t pos = 0;
            for (const auto& p : sgp) {
                if (p == "#")
                    continue;
                const size_t debut = pos;
                pos += p.size();
                // Finds the end of the syllable that holds the segment's first sound. In
                // "t.a.ks.i", "ks" covers offsets 2 to 4. With syllables "ta.ksi" the first end
                // not below 3 is 5, so it fits; with "tak.si" it is 3, less than 4, and the
                // segment is reported.
                const auto fin = std::lower_bound(fins.begin(), fins.end(), debut + 1);
                if (fin == fins.end() || *fin < pos)
                    Erreur(ou, T("le segment « ") + p + T(" » est à cheval sur deux syllabes"));
            }
        }
        // Only a well-formed name enters the set, so a bad one is reported for its form and not as
        // a duplicate as well.
        if (!NomDeFichierSur(f.fim))
            Erreur(ou, T("[FIM] doit être en minuscules ASCII sans point"));
        else if (!fims.insert(f.fim).second)
            Erreur(ou, T("[FIM] déjà pris : ") + f.fim);
        if (f.diff != "1" && f.diff != "2" && f.diff != "3")
            Erreur(ou, T("[DIFF] doit valoir 1 à 3"));
        if (f.noec != "0" && f.noec != "1")
            Erreur(ou, T("[NOEC] doit valoir 0 ou 1"));
        // The rank is derived from the four segment fields and the difficulty, so editing any of
        // these can make the stored [RANG] wrong. The two are compared as text.
        const auto r = CalculeRang(f.sgo, f.sgp, f.sso, f.ssp, f.diff);
        if (!r.ok)
            Erreur(ou, r.message);
        else if (r.rang != f.rang)
            Erreur(ou, T("[RANG] ") + f.rang + T(" au lieu de ") + r.rang);
    }

    void VerifieCatalogue() {
        const auto res = dossier_ / "Ressources";
        const std::string liste = "Liste_Exercices.txt";
        const auto lignes = Lignes(LitFichierBrut(res / liste, liste));
        if (lignes.size() != NombreExercices)
            Erreur(liste, T("il faut 24 lignes, une par exercice"));
        const auto exos = LesExercices(res / liste);
        for (int i = 0; i < NombreExercices; ++i) {
            const auto& e = exos[static_cast<size_t>(i)];
            // The letter follows from the position: "a" for the first line, "b" for the second,
            // and so on without a gap.
            const std::string attendue(1, static_cast<char>('a' + i));
            if (e.lettre != attendue)
                Erreur(liste, T("la ligne ") + std::to_string(i + 1) + T(" doit commencer par ") +
                                  attendue);
            // Takes the letter as read, even if it is not the expected one. Its position in this
            // string serves as the slot number in VerifieConseils.
            lettres_ += e.lettre;
            if (e.nom.empty() || Contient(e.nom, ","))
                Erreur(liste, T("nom vide ou avec une virgule pour ") + attendue);
        }
        const std::string desc = "Descriptif_exercices.txt";
        const auto textes = LitFichierBrut(res / desc, desc);
        for (char l : lettres_)
            if (LitCle(std::string{'[', l, ']'}, textes).empty())
                Erreur(desc, T("pas d'explication pour ") + std::string(1, l));
        const std::string astuces = "astuces.txt";
        const std::string tips = LitFichierBrut(res / astuces, astuces);
        // Lignes drops blank lines, so only real tips count towards the 20; blank ones are
        // searched for in the raw text below.
        if (Lignes(tips).size() < 20)
            Erreur(astuces, T("il faut au moins 20 astuces"));
        // Every line is a tip, an empty one too.
        if (CommencePar(tips, CRLF) || Contient(tips, "\r\n\r\n"))
            Erreur(astuces, T("ligne vide : elle s'afficherait comme une astuce"));
        const std::string libelles = "libelles.txt";
        const auto menu = LitFichierBrut(res / libelles, libelles);
        for (int n = 1; n <= 9; ++n) {
            const std::string cle = "[menuprof" + DeuxChiffres(n) + "]";
            if (LitCle(cle, menu).empty())
                Erreur(libelles, T("pas de texte pour ") + cle);
        }
    }

    void VerifieMethodes() {
        const auto lecons = dossier_ / "Lecons";
        std::error_code ec;
        std::vector<fs::path> dossiers;
        // With the error code, a missing folder gives an empty loop, reported below as having no
        // method, instead of an exception.
        for (const auto& d : fs::directory_iterator(lecons, ec))
            if (d.is_directory())
                dossiers.push_back(d.path());
        // The order of a directory listing is unspecified; sorting keeps the report in the same
        // order from one run to the next.
        std::sort(dossiers.begin(), dossiers.end());
        if (dossiers.empty())
            Erreur("Lecons", T("aucune méthode"));
        for (const auto& d : dossiers)
            VerifieMethode(d);
    }

    void VerifieMethode(const fs::path& dossier) {
        const std::string code = dossier.filename().string();
        const std::string desc = code + "/descriptif.txt";
        const auto texte = LitFichierBrut(dossier / "descriptif.txt", desc);
        if (LitCle("[TITRE]", texte).empty())
            Erreur(desc, T("[TITRE] vide"));
        const std::string image = LitCle("[IMAGE]", texte);
        if (image.empty())
            Erreur(desc, T("[IMAGE] vide"));
        else if (!FichierExiste(dossier / CheminDe(image)))
            Erreur(desc, T("image absente : ") + image);
        if (LitCle("[COMMENTAIRE]", texte).empty())
            Erreur(desc, T("[COMMENTAIRE] vide"));
        // The pupil screen shows the method's comment on one line, "|" included.
        if (Contient(LitCle("[COMMENTAIRE]", texte), "|"))
            Erreur(desc, T("« | » dans [COMMENTAIRE] : il s'afficherait tel quel"));
        // The pupil screen shows it in a fixed box of about twenty short lines.
        if (LitCle("[COMMENTAIRE]", texte).size() > kLongueurCommentaireMethode)
            Erreur(desc, T("[COMMENTAIRE] trop long pour la fenêtre des élèves (") +
                             std::to_string(LitCle("[COMMENTAIRE]", texte).size()) + T(" caractères, ") +
                             std::to_string(kLongueurCommentaireMethode) + T(" au plus)"));
        ListeTriee liste;
        ChargeLecons(liste, dossier);
        if (liste.Taille() == 0)
            Erreur(code, T("aucune leçon"));
        // Local to one method: two methods may have lessons with the same title.
        std::set<std::string> titres;
        for (const auto& entree : liste) {
            const std::string fichier = FichierDeEntreeLecon(entree);
            const std::string ou = code + "/" + fichier;
            // Again read only for the byte checks; LitLecon parses the file itself.
            LitFichierBrut(dossier / fichier, ou);
            const Lecon l = LitLecon(dossier / fichier);
            if (!titres.insert(l.titre).second)
                Erreur(ou, T("titre en double"));
            if (l.commentaire.empty())
                Erreur(ou, T("[COMMENTAIRE] vide"));
            if (l.exercices.empty())
                Erreur(ou, T("[EXERCICES] vide"));
            for (char c : l.exercices)
                if (lettres_.find(c) == std::string::npos)
                    Erreur(ou, T("exercice inconnu : ") + std::string(1, c));
            // Measured first, because VerifieConseils reads the playability table in m; m is moved
            // into the report only after that.
            MesureLecon m = Mesure(l, code, fichier, ou);
            VerifieConseils(l, m, ou);
            rapport_.lecons.push_back(std::move(m));
        }
    }

    // An advised slot must run at level 1: the board must offer it and its screen must find
    // enough words, as the screen's own logic counts them.
    void VerifieConseils(const Lecon& l, const MesureLecon& m, const std::string& ou) {
        for (char c : l.exercices) {
            const size_t slot = lettres_.find(c);
            // An unknown letter has already been reported by VerifieMethode, and slots from
            // kNombreSlots on have no measure to read.
            if (slot == std::string::npos || slot >= static_cast<size_t>(kNombreSlots))
                continue;
            const std::string lettre(1, c);
            // Index 0 is level 1. Any value other than the two special ones below is accepted.
            const int n = m.jouabilite[slot][0];
            if (n == kNonPropose)
                Erreur(ou, T("exercice ") + lettre +
                               T(" conseillé mais que le tableau ne propose pas pour cette leçon"));
            else if (n == kTropPeuDeMots)
                Erreur(ou,
                       T("exercice ") + lettre + T(" conseillé sans assez de mots au niveau 1"));
        }
    }

    // Builds the lesson's word list from the base, counts the features of its words, then applies
    // the minimums. A phoneme lesson must meet them all; any other lesson needs only enough words.
    MesureLecon Mesure(const Lecon& l, const std::string& code, const std::string& fichier,
                       const std::string& ou) {
        MesureLecon m;
        m.methode = code;
        m.fichier = fichier;
        m.titre = l.titre;
        ListeTriee liste;
        const DonneesLecon d = ConstruitListeLecon(liste, l, Base());
        {
            std::vector<std::string> lettres;
            // One string per letter, in the order of lettres_, so that a slot number means the
            // same exercise here and in VerifieConseils.
            for (char c : lettres_)
                lettres.emplace_back(1, c);
            m.jouabilite = JouabiliteLecon(d, liste, Base(), lettres);
        }
        m.phoneme = d.nature == NatureLecon::Phoneme;
        m.son = d.phoneme;
        m.mots = liste.Taille();
        for (const auto& exclu : Decoupe(l.exclus, " "))
            if (!exclu.empty() && IndexMot(Base(), exclu) < 0)
                Erreur(ou, T("mot exclu absent de la base : ") + exclu);
        for (const auto& entree : liste) {
            // The lesson's entry is used only for its word; the syllables and sounds come from the
            // full record in the base.
            const FicheMot f = LitFicheMot(EntreeMot(Base(), MotDeEntree(entree)));
            const int syl = static_cast<int>(Decoupe(f.ssp, ".").size());
            // The last of the five counters takes 5 syllables or more: 1 goes to index 0, and 7 is
            // brought down to 5, index 4.
            ++m.syllabes[static_cast<size_t>(std::clamp(syl, 1, 5) - 1)];
            std::vector<std::string> sons;
            for (auto& s : Decoupe(f.sgp, "."))
                if (s != "#")
                    sons.push_back(s);
            // Compares whole segments: a word that opens with the segment "ks" does not count as
            // beginning with "k".
            if (!sons.empty() && sons.front() == m.son)
                ++m.debut;
            // A final "*" is dropped before the end is tested: "t.a.b.l.*" counts as ending with
            // "l". This must stay after the test of the first sound, which looks at the untouched
            // list.
            if (!sons.empty() && sons.back() == "*")
                sons.pop_back();
            if (!sons.empty() && sons.back() == m.son)
                ++m.fin;
            if (!Contient(f.sgp, "#"))
                ++m.sansMuette;
            // The size in bytes is the number of letters, as the base is in Windows-1252.
            if (f.mot.size() <= 9)
                ++m.courts;
        }
        if (m.phoneme) {
            if (!codes_.count(m.son))
                Erreur(ou, T("phonème absent de l'inventaire : ") + m.son);
            if (d.position.size() != 3 || d.position.find_first_not_of("01") != std::string::npos)
                Erreur(ou, T("[POSITION] doit avoir trois chiffres 0 ou 1"));
            const bool rare = kSonsRares.find(m.son) != std::string_view::npos;
            const int minimum = rare ? kMotsLeconSonRare : kMotsLecon;
            if (m.mots < minimum)
                Erreur(ou,
                       std::to_string(m.mots) + T(" mots, il en faut ") + std::to_string(minimum));
            // The count is tested first, so an exempt place matters only when there are too few
            // words; the same holds for the end of the word below.
            if (m.debut < kMotsParPlace && !PlaceExemptee(m.son, Place::Debut, d.graphemes))
                Erreur(ou, T("trop peu de mots qui commencent par le son : ") +
                               std::to_string(m.debut));
            if (m.fin < kMotsParPlace && !PlaceExemptee(m.son, Place::Fin, d.graphemes))
                Erreur(ou,
                       T("trop peu de mots qui finissent par le son : ") + std::to_string(m.fin));
            if (m.sansMuette < kMotsSansMuette)
                Erreur(ou,
                       T("trop peu de mots sans lettre muette : ") + std::to_string(m.sansMuette));
            // Requires at least two thirds of short words, in whole numbers to avoid rounding. For
            // 40 words the limit is 80: 27 short ones give 81 and pass, 26 give 78 and are
            // reported.
            if (3 * m.courts < 2 * m.mots)
                Erreur(ou, T("trop de mots de plus de 9 lettres"));
        } else if (m.mots < kMotsLeconEcrite) {
            Erreur(ou, std::to_string(m.mots) + T(" mots, il en faut ") +
                           std::to_string(kMotsLeconEcrite));
        }
        return m;
    }

    fs::path dossier_;
    RapportDonnees rapport_;
    ListeTriee base_;
    bool baseChargee_ = false;
    // Codes seen in the inventory, filled by VerifieInventaire; empty until it has run.
    std::set<std::string> codes_;
    // Exercise letters in slot order, filled by VerifieCatalogue.
    std::string lettres_;
};

} // namespace

// The program's folders point to the given one during the call and are restored before it returns,
// so nothing else should rely on them meanwhile.
RapportDonnees VerifieDonnees(const fs::path& dossier) {
    return Verificateur(dossier).Verifie();
}

// The lesson is given by its path under "Lecons", method folder included. Nothing is checked or
// reported, and the program's folders are left as they are. The words come in the order of the
// lesson's list.
std::vector<std::string> MotsDeLecon(const fs::path& dossier, const std::string& lecon) {
    Verificateur v(dossier);
    ListeTriee liste;
    ConstruitListeLecon(liste, LitLecon(dossier / "Lecons" / lecon), v.Base());
    std::vector<std::string> mots;
    for (const auto& e : liste)
        mots.push_back(MotDeEntree(e));
    return mots;
}

} // namespace voliane
