// The default data pack's pictures and recordings: every file that the program names is
// there, every picture loads, every recording decodes and holds a real sound.
#include <gtest/gtest.h>

#include <QImage>
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/fichiers.h"
#include "app/script.h"
#include "app/texte.h"
#include "support/fixtures.h"

namespace fs = std::filesystem;
using namespace voliane;

namespace {

// The paths given by FichiersAttendus are relative to this folder, so each test joins them to it
// before opening a file.
fs::path Pack() {
    return test::DossierSources() / "data";
}

// Non-empty lines of a data file, without their line ends.
std::vector<std::string> Lignes(const fs::path& fichier) {
    std::vector<std::string> res;
    std::string texte = ChargeTexte(fichier);
    // Empty lines must not get through: several callers read l[0] without testing the length.
    for (const auto& l : Decoupe(texte, "\r\n"))
        if (!l.empty())
            res.push_back(l);
    return res;
}

// Every media file that the program opens by name, relative to the pack.
std::vector<fs::path> FichiersAttendus() {
    // The list joins names fixed in the program with names read from the pack's own data, so a new
    // word or phoneme is covered without a change here. A name may occur twice, when two words
    // share the same [FIM].
    std::vector<fs::path> res;
    const fs::path R = "Ressources";
    for (char c : std::string("ABCDEHIJKLPRSTUVWX"))
        res.push_back(R / (std::string("Com_") + c + ".mp3"));
    for (const char* nom :
         {"b_reussi.mp3", "b_echec.mp3", "b_chimes.mp3", "B_GLISSAD.WAV", "B_HARPE.WAV",
          "B_CAMEL.WAV", "B_BRIDGE1.WAV", "B_QUIKPOP.WAV", "bilanD.gif", "bilan0.gif", "bilan1.gif",
          "bilan2.gif", "bilan3.gif", "bilan4.gif", "bilan5.gif", "Carte.gif", "LogoKorvida.gif"})
        res.push_back(R / nom);
    for (char c = 'A'; c <= 'X'; ++c)
        res.push_back(R / (std::string("Exo_") + c + ".jpg"));
    for (const auto& l : Lignes(Pack() / "Ressources" / "Liste_Phonemes.dat")) {
        std::string fic = LitCleTab("[FIC]", l);
        if (!fic.empty())
            res.push_back(R / ("ph_" + fic + ".mp3"));
    }
    // A word with a [FIM] needs both a picture and a recording under that name; a word without one
    // asks for nothing.
    for (const auto& l : Lignes(Pack() / "Bases" / "base_mots.csv")) {
        std::string fim = LitCleTab("[FIM]", l);
        if (fim.empty())
            continue;
        res.push_back(fs::path("Bases") / (fim + ".jpg"));
        res.push_back(fs::path("Bases") / (fim + ".mp3"));
    }
    for (const auto& methode : fs::directory_iterator(Pack() / "Lecons")) {
        std::string image = LitCleFichier("[IMAGE]", methode.path() / "descriptif.txt");
        // The path is made relative to the pack again, as for the other entries: a folder Lecons/x
        // with the image y.jpg gives Lecons/x/y.jpg.
        if (!image.empty())
            res.push_back(fs::relative(methode.path(), Pack()) / image);
    }
    return res;
}

// Whatever is not recognised here is taken for a recording by the decoding test, so a new picture
// format has to be added to this list.
bool EstImage(const fs::path& p) {
    std::string ext = p.extension().string();
    return EgalSansCasse(ext, ".jpg") || EgalSansCasse(ext, ".gif");
}

// Only the first 40 names are printed, to keep a failure readable when a whole folder is missing;
// the callers print the full count themselves.
std::string Liste(const std::vector<std::string>& noms) {
    std::string res;
    for (size_t k = 0; k < noms.size() && k < 40; ++k)
        res += "\n  " + noms[k];
    if (noms.size() > 40)
        res += "\n  ...";
    return res;
}

// Opens the mixer on the dummy driver once for the decoding test.
class Melangeur {
  public:
    Melangeur() {
        // SDL_mixer converts what it loads to the format opened here, so the measures below can
        // count on one channel of 16-bit samples whatever the file holds.
        ouvert_ = SDL_Init(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(22050, AUDIO_S16SYS, 1, 1024) == 0;
        if (ouvert_)
            Mix_QuerySpec(&frequence_, &format_, &canaux_);
    }
    ~Melangeur() {
        if (ouvert_)
            Mix_CloseAudio();
    }
    // To be checked before anything else: when the mixer did not open, the rate and the channel
    // count stay at zero and secondes() would divide by zero.
    bool ouvert() const { return ouvert_; }
    double secondes(const Mix_Chunk& c) const {
        // Bytes divided by bytes per second: at 22050 Hz, mono, 16 bits, a chunk of 44100 bytes
        // lasts one second.
        return static_cast<double>(c.alen) /
               (frequence_ * canaux_ * (SDL_AUDIO_BITSIZE(format_) / 8));
    }
    Uint16 format() const { return format_; }

  private:
    bool ouvert_ = false;
    int frequence_ = 0, canaux_ = 0;
    Uint16 format_ = 0;
};

// Level of each 20 ms frame, in dB below the loudest frame.
std::vector<double> Enveloppe(const Sint16* ech, size_t n, int frequence) {
    // A fiftieth of a second: 441 samples at 22050 Hz.
    size_t trame = static_cast<size_t>(frequence / 50);
    std::vector<double> res;
    // A last frame that is not full is dropped, so a recording shorter than 20 ms gives an empty
    // envelope.
    for (size_t k = 0; k + trame <= n; k += trame) {
        double s = 0;
        for (size_t j = k; j < k + trame; ++j)
            s += static_cast<double>(ech[j]) * ech[j];
        res.push_back(std::sqrt(s / trame));
    }
    double crete = res.empty() ? 0 : *std::max_element(res.begin(), res.end());
    // The loudest frame comes out at 0 dB and one of half its level at about -6 dB. The small term
    // keeps the logarithm finite for a frame of pure zeros, which lands at -180 dB.
    for (auto& v : res)
        v = 20 * std::log10(v / crete + 1e-9);
    return res;
}

// Silence (below -40 dB) before and after the sound, in seconds.
std::pair<double, double> Silences(const std::vector<double>& env) {
    // -40 dB is a hundredth of the loudest level. The threshold follows each recording's own peak,
    // so a faint recording is not mistaken for silence.
    auto sonne = [](double db) { return db > -40; };
    auto debut = std::find_if(env.begin(), env.end(), sonne);
    auto fin = std::find_if(env.rbegin(), env.rend(), sonne);
    // Both distances are counted in frames of 0.02 s: a first sounding frame at index 5 means 0.10
    // s of silence. If no frame sounds, both values are the full length.
    return {0.02 * (debut - env.begin()), 0.02 * (fin - env.rbegin())};
}

// The held part of a sound (frames within 12 dB of the loudest): its length in seconds
// and its deepest dip between louder frames, in dB.
std::pair<double, double> Tenue(const std::vector<double>& env) {
    std::vector<size_t> forts;
    // -12 dB is about a quarter of the loudest level.
    for (size_t k = 0; k < env.size(); ++k)
        if (env[k] > -12)
            forts.push_back(k);
    if (forts.empty())
        return {0, 0};
    double creux = 0;
    for (size_t k = forts.front(); k <= forts.back(); ++k) {
        // The dip at a frame is how far it lies below the lower of the two peaks around it. With
        // levels 0, -9, -3 the middle frame gives -3 - (-9) = 6 dB. A steady fade such as 0, -3,
        // -6 gives no dip, because nothing louder follows. Both ranges include the frame itself,
        // so the result is never negative.
        double avant = *std::max_element(env.begin() + forts.front(), env.begin() + k + 1);
        double apres = *std::max_element(env.begin() + k, env.begin() + forts.back() + 1);
        creux = std::max(creux, std::min(avant, apres) - env[k]);
    }
    // Only the loud frames are counted, so pauses inside the sound do not add to its length.
    return {0.02 * forts.size(), creux};
}

struct Son {
    std::vector<Sint16> echantillons;
    double secondes = 0;
};

// Decodes a recording through the mixer, as the program plays it (mono, 16 bits).
bool Decode(const Melangeur& m, const fs::path& fichier, Son& son) {
    // The mixer must be open by now, since the samples are converted to its format while loading.
    Mix_Chunk* c = Mix_LoadWAV(fichier.string().c_str());
    if (c == nullptr)
        return false;
    const auto* ech = reinterpret_cast<const Sint16*>(c->abuf);
    // alen counts bytes and a sample takes two. The samples are copied because Mix_FreeChunk
    // releases the buffer; the duration is read from the chunk before that too.
    son.echantillons.assign(ech, ech + c->alen / 2);
    son.secondes = m.secondes(*c);
    Mix_FreeChunk(c);
    return true;
}

} // namespace

TEST(MediasDuPack, ChaqueFichierNommeExiste) {
    std::vector<std::string> manquants;
    auto attendus = FichiersAttendus();
    // The names fixed in the code are only 59 (18 instructions, 17 sounds and pictures, 24
    // exercise pictures), so passing 100 proves that the data files were read.
    ASSERT_GT(attendus.size(), 100u) << "word base or inventory missing from the pack";
    for (const auto& rel : attendus)
        if (!fs::is_regular_file(Pack() / rel))
            manquants.push_back(rel.generic_string());
    EXPECT_TRUE(manquants.empty()) << manquants.size() << " missing:" << Liste(manquants);
}

TEST(MediasDuPack, ChaqueImageSeCharge) {
    std::vector<std::string> mauvaises;
    for (const auto& rel : FichiersAttendus()) {
        // A missing file is skipped here, as the existence test already reports it.
        if (!EstImage(rel) || !fs::exists(Pack() / rel))
            continue;
        QImage im(QString::fromStdString((Pack() / rel).string()));
        // Only the pictures of words have a minimum size; the others just have to load.
        bool mot = rel.begin()->string() == "Bases";
        // The null test comes first: a picture that did not load has a size of zero and would
        // otherwise be reported as too small.
        if (im.isNull())
            mauvaises.push_back(rel.generic_string() + " (unreadable)");
        else if (mot && (im.width() < 300 || im.height() < 300))
            mauvaises.push_back(rel.generic_string() + " (smaller than 300 x 300)");
    }
    EXPECT_TRUE(mauvaises.empty()) << mauvaises.size() << " bad pictures:" << Liste(mauvaises);
}

// A child tells words apart by their pictures: no two words show the same one (the words
// still waiting for a picture share the placeholder).
TEST(MediasDuPack, DeuxMotsNeMontrentPasLaMemeImage) {
    std::set<std::string> enAttente;
    for (const auto& l :
         Decoupe(ChargeTexte(test::DossierSources() / "tools" / "medias" / "mots_sans_image.txt"),
                 "\r\n"))
        if (!l.empty() && l[0] != '#')
            enAttente.insert(Utf8VersCp1252(l));
    std::map<std::string, std::string> parImage;
    std::vector<std::string> doubles;
    for (const auto& l : Lignes(Pack() / "Bases" / "base_mots.csv")) {
        const std::string mot = LitCleTab("[MOT]", l);
        const std::string fim = LitCleTab("[FIM]", l);
        if (fim.empty() || enAttente.count(mot))
            continue;
        std::string octets;
        // The whole content of the file is the key, so copies under different names are caught,
        // but not the same drawing saved with other bytes.
        if (!LitFichier(Pack() / "Bases" / (fim + ".jpg"), octets))
            continue; // reported by the file test
        // emplace leaves an existing key as it is, so it->second is the first word seen with this
        // picture and the message can name both.
        const auto [it, nouveau] = parImage.emplace(octets, mot);
        if (!nouveau)
            doubles.push_back(Cp1252VersUtf8(it->second + " / " + mot));
    }
    EXPECT_GT(parImage.size(), 500u) << "word base not read";
    EXPECT_TRUE(doubles.empty()) << doubles.size() << " pictures shown twice:" << Liste(doubles);
}

// A child names a word from its picture: no word of the pack is shown by the placeholder
// (the generator lists such words there).
TEST(MediasDuPack, AucunMotNeGardeLImageDAttente) {
    std::vector<std::string> enAttente;
    for (const auto& l :
         Lignes(test::DossierSources() / "tools" / "medias" / "mots_sans_image.txt"))
        if (l[0] != '#')
            enAttente.push_back(l);
    EXPECT_TRUE(enAttente.empty())
        << enAttente.size() << " words without a picture:" << Liste(enAttente);
}

// A shipped picture keeps its licence: every icon set a word's picture is taken from is named,
// by its id prefix, in the pack's credits.
TEST(MediasDuPack, ChaqueJeuDImagesUtiliseEstCite) {
    const fs::path medias = test::DossierSources() / "tools" / "medias";
    std::map<std::string, std::string> images; // word (UTF-8) -> picture id
    // The second table is read last and its assignment replaces the first one's, so for a word in
    // both the id from images_mots.txt counts.
    for (const char* table : {"candidats.txt", "images_mots.txt"})
        for (const auto& l : Lignes(medias / table))
            if (l[0] != '#') {
                const auto champs = Decoupe(l, "\t");
                if (champs.size() >= 2)
                    images[champs[0]] = champs[1];
            }
    const std::string credits = ChargeTexte(Pack() / "CREDITS");
    std::set<std::string> absents;
    for (const auto& l : Lignes(Pack() / "Bases" / "base_mots.csv")) {
        const auto it = images.find(Cp1252VersUtf8(LitCleTab("[MOT]", l)));
        if (it == images.end())
            continue;
        // A picture may be composed of several pieces joined by "+", and each one must have its
        // set credited.
        for (const auto& morceau : Decoupe(it->second, "+")) {
            const auto deuxPoints = morceau.find(':');
            if (deuxPoints == std::string::npos)
                continue; // Twemoji, credited first
            // The colon and the quotes are part of the search, so a set whose name is only the
            // beginning or the end of another's does not pass for it: a piece "ab:cd" looks for
            // "ab:" between quotes.
            const std::string jeu = "\"" + morceau.substr(0, deuxPoints + 1) + "\"";
            if (credits.find(jeu) == std::string::npos)
                absents.insert(jeu + " (" + it->first + ")");
        }
    }
    EXPECT_GT(images.size(), 500u) << "picture table not read";
    EXPECT_TRUE(absents.empty()) << "sets missing from CREDITS:"
                                 << Liste(std::vector<std::string>(absents.begin(), absents.end()));
}

TEST(MediasDuPack, ChaqueEnregistrementSeDecodeEtSonne) {
    Melangeur m;
    ASSERT_TRUE(m.ouvert()) << Mix_GetError();
    // Decode reads the buffer as signed 16-bit samples; in another format every measure below
    // would be meaningless.
    ASSERT_EQ(m.format(), AUDIO_S16SYS);
    std::vector<std::string> mauvais;
    for (const auto& rel : FichiersAttendus()) {
        if (EstImage(rel) || !fs::exists(Pack() / rel))
            continue;
        Son son;
        if (!Decode(m, Pack() / rel, son)) {
            mauvais.push_back(rel.generic_string() + " (does not decode: " + Mix_GetError() + ")");
            continue;
        }
        const auto& ech = son.echantillons;
        double somme = 0;
        int crete = 0;
        for (Sint16 e : ech) {
            somme += static_cast<double>(e) * e;
            // The sample is widened to int first, since the absolute value of -32768 does not fit
            // in 16 bits.
            crete = std::max(crete, std::abs(static_cast<int>(e)));
        }
        double rms = ech.empty() ? 0 : std::sqrt(somme / ech.size()) / 32768.0;
        auto [avant, apres] = Silences(Enveloppe(ech.data(), ech.size(), 22050));
        // An instruction said calmly lasts longer than a word or a sound.
        const bool consigne = CommencePar(rel.filename().string(), "Com_");
        // Only the first defect of a recording is reported. The peak must reach a quarter of full
        // scale, 8192 of 32768, and more silence is allowed after the sound than before it.
        if (son.secondes < 0.2 || son.secondes > (consigne ? 10.0 : 4.0))
            mauvais.push_back(rel.generic_string() + " (lasts " + std::to_string(son.secondes) +
                              " s)");
        else if (crete < 0.25 * 32768 || rms < 0.02)
            mauvais.push_back(rel.generic_string() + " (too faint: peak " +
                              std::to_string(crete / 32768.0) + ", rms " + std::to_string(rms) +
                              ")");
        else if (avant > 0.15 || apres > 0.35)
            mauvais.push_back(rel.generic_string() + " (not trimmed: " + std::to_string(avant) +
                              " s of silence before, " + std::to_string(apres) + " s after)");
    }
    EXPECT_TRUE(mauvais.empty()) << mauvais.size() << " bad recordings:" << Liste(mauvais);
}

// A phoneme is said as in class: a vowel or a continuant held evenly ("aaa", "fff",
// "mmm", never "f-f-f"), a stop with a very short vowel.
TEST(MediasDuPack, ChaquePhonemeSeDitCommeEnClasse) {
    Melangeur m;
    ASSERT_TRUE(m.ouvert()) << Mix_GetError();
    const std::string tenus = "a@eE9i5o\xA7"
                              "uyfvszSZmnlRj",
                      occlusives = "pbtdkg";
    std::vector<std::string> mauvais;
    int vus = 0;
    for (const auto& l : Lignes(Pack() / "Ressources" / "Liste_Phonemes.dat")) {
        std::string code = LitCleTab("[CODE]", l), fic = LitCleTab("[FIC]", l);
        // The searches below look for the code as a substring, so a code of several characters
        // could match a run of neighbours in the list.
        if (code.size() != 1 || fic.empty())
            continue;
        Son son;
        if (!Decode(m, Pack() / "Ressources" / ("ph_" + fic + ".mp3"), son))
            continue; // reported by the decoding test
        auto env = Enveloppe(son.echantillons.data(), son.echantillons.size(), 22050);
        auto [duree, creux] = Tenue(env);
        auto [avant, apres] = Silences(env);
        double total = son.secondes - avant - apres;
        std::string nom = "ph_" + fic + " (held " + std::to_string(duree) + " s, dip " +
                          std::to_string(creux) + " dB, sound " + std::to_string(total) + " s)";
        // Codes found in neither list are decoded but not judged.
        if (tenus.find(code) != std::string::npos) {
            ++vus;
            // Half a second is 25 loud frames. The limit on the dip is what catches a sound
            // repeated with short pauses, even when its loud frames add up to enough.
            if (duree < 0.5 || creux > 7.5)
                mauvais.push_back(nom + ": not held evenly");
        } else if (occlusives.find(code) != std::string::npos) {
            ++vus;
            // Both limits are needed: the first bounds the loud part, the second also counts a
            // long faint tail.
            if (duree > 0.3 || total > 0.5)
                mauvais.push_back(nom + ": too long for a stop");
        }
    }
    // The two lists hold 28 codes together; with fewer than 20 judged, a success would say little
    // about the pack.
    EXPECT_GE(vus, 20) << "phoneme inventory not read";
    EXPECT_TRUE(mauvais.empty()) << mauvais.size() << " badly said:" << Liste(mauvais);
}

// Every instruction at a young child's pace: about three words a second at most, counted
// on the text the voice was given.
TEST(MediasDuPack, ChaqueConsigneSeDitCalmement) {
    Melangeur m;
    ASSERT_TRUE(m.ouvert()) << Mix_GetError();
    const std::string textes =
        ChargeTexte(test::DossierSources() / "tools" / "medias" / "consignes.txt");
    std::vector<std::string> rapides;
    int vues = 0;
    for (const auto& l : Decoupe(textes, "\r\n")) {
        // Each line holds the file name, a tab and the text spoken; comments and lines without a
        // tab are passed over.
        const auto tab = l.find('\t');
        if (l.empty() || l[0] == '#' || tab == std::string::npos)
            continue;
        int mots = 0;
        bool dansMot = false;
        for (size_t i = tab + 1; i < l.size(); ++i) {
            // Bytes from 0x80 up count as letters so that an accent does not cut a word, and so
            // does the apostrophe: "l'image" is one word. The cast is needed because isalnum is
            // undefined for negative values.
            const bool lettre = std::isalnum(static_cast<unsigned char>(l[i])) ||
                                static_cast<unsigned char>(l[i]) >= 0x80 || l[i] == '\'';
            // Adds one only on the step from a non-letter to a letter, which is where a word
            // begins.
            mots += lettre && !dansMot;
            dansMot = lettre;
        }
        Son son;
        if (!Decode(m, Pack() / "Ressources" / l.substr(0, tab), son))
            continue; // reported by the decoding test
        ++vues;
        auto [avant, apres] =
            Silences(Enveloppe(son.echantillons.data(), son.echantillons.size(), 22050));
        const double parole = son.secondes - avant - apres;
        // The first test also keeps the division away from zero. Twelve words in 4 s make exactly
        // 3.0 and pass; in 3.9 s they make about 3.08 and fail.
        if (parole <= 0 || mots / parole > 3.0)
            rapides.push_back(l.substr(0, tab) + " (" + std::to_string(mots) + " words in " +
                              std::to_string(parole) + " s)");
    }
    EXPECT_GE(vues, 18) << "instruction texts not read";
    EXPECT_TRUE(rapides.empty()) << rapides.size() << " said too fast:" << Liste(rapides);
}

TEST(MediasDuPack, LePackResteSousSoixanteMegaoctets) {
    // Sums the file sizes of all the subfolders, not the disk space they take. The limit is
    // 62,914,560 bytes, and reaching it exactly already fails.
    std::uintmax_t total = 0;
    for (const auto& e : fs::recursive_directory_iterator(Pack()))
        if (e.is_regular_file())
            total += e.file_size();
    EXPECT_LT(total, 60u * 1024 * 1024);
}
