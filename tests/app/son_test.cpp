// The sound channel on the dummy audio driver: sounds take real time there, so waiting
// for a sound lasts as long as the sound.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "app/son.h"
#include "support/fixtures.h"

using namespace voliane;
using Horloge = std::chrono::steady_clock;

namespace {

// Writes the low bytes of v, least significant first, as the numbers of a WAV header are stored:
// 22050 (0x5622) on 4 bytes gives 22 56 00 00.
void ecritMot(std::ofstream& f, uint32_t v, int octets) {
    for (int i = 0; i < octets; ++i)
        f.put(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// A mono 16-bit WAV of a 440 Hz tone.
void ecritTonalite(const std::filesystem::path& p, int millisecondes) {
    const uint32_t frequence = 22050;
    // Whole samples, rounded down: 300 ms gives 22050 * 300 / 1000 = 6615. The product is taken on
    // 32 bits, so a tone longer than about 194 s would wrap.
    const uint32_t n = frequence * static_cast<uint32_t>(millisecondes) / 1000;
    std::ofstream f(p, std::ios::binary);
    f.write("RIFF", 4);
    // Counts what follows this field: 36 more header bytes and 2 bytes per sample, so 13266 for
    // 6615 samples.
    ecritMot(f, 36 + n * 2, 4);
    f.write("WAVEfmt ", 8);
    ecritMot(f, 16, 4);
    ecritMot(f, 1, 2);
    ecritMot(f, 1, 2);
    ecritMot(f, frequence, 4);
    ecritMot(f, frequence * 2, 4);
    ecritMot(f, 2, 2);
    ecritMot(f, 16, 2);
    f.write("data", 4);
    ecritMot(f, n * 2, 4);
    for (uint32_t i = 0; i < n; ++i) {
        // A peak of 8000 stays well inside the 16-bit range. The cast through int16_t, then
        // uint16_t, keeps the two's complement bits of the negative half of the wave.
        const double s = std::sin(2 * M_PI * 440.0 * i / frequence) * 8000;
        ecritMot(f, static_cast<uint16_t>(static_cast<int16_t>(s)), 2);
    }
}

double msDepuis(Horloge::time_point t) {
    return std::chrono::duration<double, std::milli>(Horloge::now() - t).count();
}

// The functions under test act on one channel shared by the whole process, so TearDown closes it
// and no sound runs on into the next test. TearDown runs before dossier is destroyed, which means
// the channel is closed first.
class CanalSon : public ::testing::Test {
  protected:
    void SetUp() override { ecritTonalite(dossier / "ton 300.wav", 300); }
    void TearDown() override { FermeSons(); }
    test::DossierTemp dossier;
};

} // namespace

TEST_F(CanalSon, AttenteDureAutantQueLeSon) {
    const auto t = Horloge::now();
    JoueSonAttente(dossier / "ton 300.wav", 100, 100);
    // The tone lasts 300 ms; the 50 ms of slack absorbs timing differences without letting an
    // immediate return pass.
    EXPECT_GE(msDepuis(t), 250.0);
    EXPECT_FALSE(SonEnCours());
}

TEST_F(CanalSon, ImmediatRendLaMainPendantLeSon) {
    JoueSonImmediat(dossier / "ton 300.wav", 100, 100);
    EXPECT_TRUE(SonEnCours());
    ArreteSon();
    EXPECT_FALSE(SonEnCours());
}

TEST_F(CanalSon, UnSecondSonCoupeLePremier) {
    ecritTonalite(dossier / "long.wav", 3000);
    JoueSonImmediat(dossier / "long.wav", 100, 100);
    ASSERT_TRUE(SonEnCours());
    // If the long sound still played, the wait would last until its end (3 s).
    const auto t = Horloge::now();
    JoueSonAttente(dossier / "ton 300.wav", 100, 100);
    EXPECT_GE(msDepuis(t), 250.0);
    // Far above the 300 ms of the second tone and below the 3 s of the first, so a slow machine
    // passes but waiting for the long sound does not.
    EXPECT_LT(msDepuis(t), 2500.0);
    EXPECT_FALSE(SonEnCours());
}

TEST_F(CanalSon, FichierAbsentOuIlisibleSilencieux) {
    dossier.ecrit("faux.mp3", "ceci n'est pas un son");
    for (const char* nom : {"absent.wav", "faux.mp3"}) {
        SCOPED_TRACE(nom);
        JoueSonImmediat(dossier / "long.wav", 100, 100); // nothing (missing too)
        const auto t = Horloge::now();
        JoueSonAttente(dossier / nom, 100, 100);
        JoueSon(dossier / nom, false);
        // One limit for both calls together, well under the length of the real tone: neither may
        // wait for a file that gives no sound.
        EXPECT_LT(msDepuis(t), 100.0);
        EXPECT_FALSE(SonEnCours());
    }
    // A missing sound still cuts the one that played.
    JoueSonImmediat(dossier / "ton 300.wav", 100, 100);
    ASSERT_TRUE(SonEnCours());
    JoueSonImmediat(dossier / "absent.wav", 100, 100);
    EXPECT_FALSE(SonEnCours());
}

TEST_F(CanalSon, NomSansTenirCompteDeLaCasse) {
    // The file was written in lower case, so on a case-sensitive file system the name has to be
    // matched ignoring case.
    JoueSonImmediat(dossier / "TON 300.WAV", 100, 100);
    EXPECT_TRUE(SonEnCours());
}

TEST_F(CanalSon, VolumeAuDelaDeCentRefuse) {
    JoueSonImmediat(dossier / "ton 300.wav", 40, 70);
    int g = 0, d = 0;
    VolumesSon(g, d);
    EXPECT_EQ(g, 40);
    EXPECT_EQ(d, 70);
    // Each side is judged alone: 101 is refused and the left keeps 40 from the previous call,
    // while the right takes 30.
    JoueSonImmediat(dossier / "ton 300.wav", 101, 30);
    VolumesSon(g, d);
    EXPECT_EQ(g, 40);
    EXPECT_EQ(d, 30);
    EXPECT_TRUE(SonEnCours()); // the sound plays all the same
}

TEST_F(CanalSon, Mp3) {
    // The recordings of the program are MP3 files.
    if (std::system("command -v lame >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "lame absent";
    // The single quotes are needed because "ton 300.wav" contains a space.
    const std::string cmd = "lame --quiet -b 32 '" + (dossier / "ton 300.wav").string() + "' '" +
                            (dossier / "ton.mp3").string() + "'";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    const auto t = Horloge::now();
    JoueSonAttente(dossier / "ton.mp3", 100, 100);
    EXPECT_GE(msDepuis(t), 250.0);
}

TEST_F(CanalSon, FermeSonsPuisRejoue) {
    JoueSonImmediat(dossier / "ton 300.wav", 100, 100);
    FermeSons();
    EXPECT_FALSE(SonEnCours());
    // Closing is not final: the next sound has to bring the channel back by itself.
    JoueSonImmediat(dossier / "ton 300.wav", 100, 100);
    EXPECT_TRUE(SonEnCours());
}

TEST_F(CanalSon, SansCarteSonLeSonDureQuandMeme) {
    // A driver that cannot open stands for a computer without a sound card.
    const char* avant = std::getenv("SDL_AUDIODRIVER");
    // Copied because the text returned by getenv may not survive the setenv below; afterwards
    // avant is only tested for null.
    const std::string garde = avant ? avant : "";
    setenv("SDL_AUDIODRIVER", "aucun_pilote", 1);
    const auto t = Horloge::now();
    JoueSonAttente(dossier / "ton 300.wav", 100, 100);
    // Measured before the environment is put back. A variable that was absent is removed again,
    // not left empty, so later tests see the same settings.
    const double duree = msDepuis(t);
    if (avant)
        setenv("SDL_AUDIODRIVER", garde.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
    EXPECT_GE(duree, 250.0);
}
