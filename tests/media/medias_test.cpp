// The default data pack's pictures and recordings: every file that the program names is
// there, every picture loads, every recording decodes and holds a real sound.
#include <gtest/gtest.h>

#include <QImage>
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "app/fichiers.h"
#include "app/script.h"
#include "app/texte.h"
#include "support/fixtures.h"

namespace fs = std::filesystem;
using namespace voliane;

namespace {

fs::path Pack() {
    return test::DossierSources() / "data";
}

// Non-empty lines of a data file, without their line ends.
std::vector<std::string> Lignes(const fs::path& fichier) {
    std::vector<std::string> res;
    std::string texte = ChargeTexte(fichier);
    for (const auto& l : Decoupe(texte, "\r\n"))
        if (!l.empty())
            res.push_back(l);
    return res;
}

// Every media file that the program opens by name, relative to the pack.
std::vector<fs::path> FichiersAttendus() {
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
    for (const auto& l : Lignes(Pack() / "Bases" / "base_mots.csv")) {
        std::string fim = LitCleTab("[FIM]", l);
        if (fim.empty())
            continue;
        res.push_back(fs::path("Bases") / (fim + ".jpg"));
        res.push_back(fs::path("Bases") / (fim + ".mp3"));
    }
    for (const auto& methode : fs::directory_iterator(Pack() / "Lecons")) {
        std::string image = LitCleFichier("[IMAGE]", methode.path() / "descriptif.txt");
        if (!image.empty())
            res.push_back(fs::relative(methode.path(), Pack()) / image);
    }
    return res;
}

bool EstImage(const fs::path& p) {
    std::string ext = p.extension().string();
    return EgalSansCasse(ext, ".jpg") || EgalSansCasse(ext, ".gif");
}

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
        ouvert_ = SDL_Init(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(22050, AUDIO_S16SYS, 1, 1024) == 0;
        if (ouvert_)
            Mix_QuerySpec(&frequence_, &format_, &canaux_);
    }
    ~Melangeur() {
        if (ouvert_)
            Mix_CloseAudio();
    }
    bool ouvert() const { return ouvert_; }
    double secondes(const Mix_Chunk& c) const {
        return static_cast<double>(c.alen) /
               (frequence_ * canaux_ * (SDL_AUDIO_BITSIZE(format_) / 8));
    }
    Uint16 format() const { return format_; }

  private:
    bool ouvert_ = false;
    int frequence_ = 0, canaux_ = 0;
    Uint16 format_ = 0;
};

} // namespace

TEST(MediasDuPack, ChaqueFichierNommeExiste) {
    std::vector<std::string> manquants;
    auto attendus = FichiersAttendus();
    ASSERT_GT(attendus.size(), 100u) << "word base or inventory missing from the pack";
    for (const auto& rel : attendus)
        if (!fs::is_regular_file(Pack() / rel))
            manquants.push_back(rel.generic_string());
    EXPECT_TRUE(manquants.empty()) << manquants.size() << " missing:" << Liste(manquants);
}

TEST(MediasDuPack, ChaqueImageSeCharge) {
    std::vector<std::string> mauvaises;
    for (const auto& rel : FichiersAttendus()) {
        if (!EstImage(rel) || !fs::exists(Pack() / rel))
            continue;
        QImage im(QString::fromStdString((Pack() / rel).string()));
        bool mot = rel.begin()->string() == "Bases";
        if (im.isNull())
            mauvaises.push_back(rel.generic_string() + " (unreadable)");
        else if (mot && (im.width() < 300 || im.height() < 300))
            mauvaises.push_back(rel.generic_string() + " (smaller than 300 x 300)");
    }
    EXPECT_TRUE(mauvaises.empty()) << mauvaises.size() << " bad pictures:" << Liste(mauvaises);
}

TEST(MediasDuPack, ChaqueEnregistrementSeDecodeEtSonne) {
    Melangeur m;
    ASSERT_TRUE(m.ouvert()) << Mix_GetError();
    ASSERT_EQ(m.format(), AUDIO_S16SYS);
    std::vector<std::string> mauvais;
    for (const auto& rel : FichiersAttendus()) {
        if (EstImage(rel) || !fs::exists(Pack() / rel))
            continue;
        Mix_Chunk* c = Mix_LoadWAV((Pack() / rel).string().c_str());
        if (c == nullptr) {
            mauvais.push_back(rel.generic_string() + " (does not decode: " + Mix_GetError() + ")");
            continue;
        }
        double duree = m.secondes(*c);
        const auto* ech = reinterpret_cast<const Sint16*>(c->abuf);
        size_t n = c->alen / 2;
        double somme = 0;
        int crete = 0;
        for (size_t k = 0; k < n; ++k) {
            somme += static_cast<double>(ech[k]) * ech[k];
            crete = std::max(crete, std::abs(static_cast<int>(ech[k])));
        }
        double rms = n ? std::sqrt(somme / n) / 32768.0 : 0;
        Mix_FreeChunk(c);
        if (duree < 0.2 || duree > 4.0)
            mauvais.push_back(rel.generic_string() + " (lasts " + std::to_string(duree) + " s)");
        else if (crete < 0.25 * 32768 || rms < 0.02)
            mauvais.push_back(rel.generic_string() + " (too faint: peak " +
                              std::to_string(crete / 32768.0) + ", rms " + std::to_string(rms) +
                              ")");
    }
    EXPECT_TRUE(mauvais.empty()) << mauvais.size() << " bad recordings:" << Liste(mauvais);
}

TEST(MediasDuPack, LePackResteSousSoixanteMegaoctets) {
    std::uintmax_t total = 0;
    for (const auto& e : fs::recursive_directory_iterator(Pack()))
        if (e.is_regular_file())
            total += e.file_size();
    EXPECT_LT(total, 60u * 1024 * 1024);
}
