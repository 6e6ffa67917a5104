// Random clicks and drags on every exercise screen the board offers, at every level, for
// lessons of the default data pack of each kind: no screen crashes, hangs, leaves a dialog
// open or hands back a malformed result.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <random>
#include <regex>
#include <thread>

#include "app/dossiers.h"
#include "app/echange.h"
#include "app/fichiers.h"
#include "app/hasard.h"
#include "app/script.h"
#include "app/texte.h"
#include "exercises/faits.h"
#include "exercises/sources_programme.h"
#include "exercises/tableau.h"
#include "exercises/ui/ecran_exercice.h"
#include "exercises/ui/ecrans.h"
#include "lexicon/base_mots.h"
#include "lexicon/selection.h"
#include "pedagogy/catalogue.h"
#include "pedagogy/lecon.h"
#include "support/fixtures.h"

namespace voliane {
namespace {

namespace fs = std::filesystem;

// Clicks and drags per screen and level: enough to play through most items of a level-1
// series, few enough for the whole run to take seconds.
constexpr int kGestes = 60;

// The data pack without its recordings, so that a sound played "to its end" returns at
// once; pictures kept or left out.
void CopiePack(const fs::path& vers, bool images) {
    const fs::path source = test::DossierSources() / "data";
    for (const auto& e : fs::recursive_directory_iterator(source)) {
        if (!e.is_regular_file())
            continue;
        const std::string ext = EnMinuscules(e.path().extension().string());
        if (ext == ".mp3" || ext == ".wav" || (!images && ext == ".jpg"))
            continue;
        const fs::path cible = vers / fs::relative(e.path(), source);
        fs::create_directories(cible.parent_path());
        fs::copy_file(e.path(), cible);
    }
    fs::create_directories(vers / "Bilans");
}

// Aborts with the current step when the screens stop making progress: a hang shows as a
// failure naming the screen instead of a test timeout.
class ChienDeGarde {
  public:
    ChienDeGarde()
        : fil_([this] {
              std::unique_lock<std::mutex> verrou(m_);
              unsigned vu = pas_;
              while (!fin_) {
                  if (cv_.wait_for(verrou, std::chrono::seconds(20)) == std::cv_status::timeout &&
                      !fin_ && vu == pas_) {
                      std::fprintf(stderr, "no progress for 20 s at: %s\n", ou_.c_str());
                      std::abort();
                  }
                  vu = pas_;
              }
          }) {}
    ~ChienDeGarde() {
        {
            std::lock_guard<std::mutex> verrou(m_);
            fin_ = true;
        }
        cv_.notify_all();
        fil_.join();
    }
    void Avance(const std::string& ou) {
        std::lock_guard<std::mutex> verrou(m_);
        ++pas_;
        ou_ = ou;
    }

  private:
    std::mutex m_;
    std::condition_variable cv_;
    unsigned pas_ = 0;
    bool fin_ = false;
    std::string ou_;
    std::thread fil_;
};

struct Lecon {
    const char* fichier;
    const char* tscore; // "0": gauge, "1": palm trees
    bool images;
};

std::ostream& operator<<(std::ostream& os, const Lecon& l) {
    return os << l.fichier << (l.images ? "" : " without pictures");
}

class Singe : public ::testing::TestWithParam<Lecon> {
  protected:
    void SetUp() override {
        DefinitDossiers(DossiersParDefaut(d.chemin()));
        CopiePack(d.chemin(), GetParam().images);
        d.ecrit("Bilans/0103_elv.txt", "[_NOM]Lucie\r\n[_MOP]\r\n");
        ChargeBase();
        ListeFaits().Vide();
        const DonneesLecon l = ChargeLecon("ZOZI", GetParam().fichier);
        ASSERT_GT(LaListeMotsLecon().Taille(), 0) << GetParam().fichier;
        bloc = "[PHONEME]" + l.phoneme + "\r\n[NOM]Lucie\r\n[FICHIER_BILAN]" +
               TexteDe(d / "Bilans" / "0103_elv.txt") + "\r\n[IDENTIFIANT]0103\r\n[GRAPHEMES]" +
               l.graphemes + "\r\n[GRAPHIES]" + l.graphies + "\r\n[CHAINE]" + l.chaines +
               "\r\n[LECON]" + l.identifiant;
        texteLecon = ChargeTexte(d / "Lecons" / "ZOZI" / GetParam().fichier);
        for (const Exercice& e : LesExercices())
            lettres.push_back(e.lettre);
    }
    void TearDown() override {
        Alea().LibereGraine();
        LaBase().Vide();
        LaListeMotsLecon().Vide();
        ChaineEchange().clear();
    }

    test::DossierTemp d;
    std::string bloc, texteLecon;
    std::vector<std::string> lettres;
};

// The visible, enabled widgets of the screen a finger can reach.
std::vector<QWidget*> Cibles(QWidget* ecran) {
    std::vector<QWidget*> cibles;
    for (QWidget* w : ecran->findChildren<QWidget*>()) {
        if (w->isVisible() && w->isEnabled() && !w->rect().isEmpty() && w->isVisibleTo(ecran) &&
            !w->objectName().startsWith("Btn_Quitter"))
            cibles.push_back(w);
    }
    return cibles;
}

QPoint PointDans(QWidget* w, std::mt19937& g) {
    std::uniform_int_distribution<int> x(0, w->width() - 1), y(0, w->height() - 1);
    return {x(g), y(g)};
}

// Any top-level window but the screen itself still open: a dialog the screen opened.
std::string AutreFenetre(QWidget* ecran) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w != ecran && w->isVisible())
            return w->metaObject()->className() + std::string(" ") + w->objectName().toStdString();
    }
    return {};
}

// Clicks queued to the window while the screen is busy: they arrive inside its own event
// processing (a word said, an answer shown), each to the widget under the finger then.
void Rafale(QWindow* fenetre, QPoint p) {
    for (int i = 0; i < 3; ++i) {
        QApplication::postEvent(fenetre, new QMouseEvent(QEvent::MouseButtonPress, p,
                                                         fenetre->mapToGlobal(p), Qt::LeftButton,
                                                         Qt::LeftButton, {}));
        QApplication::postEvent(fenetre, new QMouseEvent(QEvent::MouseButtonRelease, p,
                                                         fenetre->mapToGlobal(p), Qt::LeftButton,
                                                         Qt::NoButton, {}));
    }
    QTest::mouseClick(fenetre, Qt::LeftButton, {}, p);
}

// One finger gesture at a random point of a random target, delivered through the window
// as a real one is (to the widget on top there, the pressed one keeping the moves): a
// click, or a press dragged to a point of another target and released there.
void Geste(QWidget* ecran, std::mt19937& g) {
    const std::vector<QWidget*> cibles = Cibles(ecran);
    QWindow* fenetre = ecran->windowHandle();
    if (cibles.empty() || !fenetre)
        return;
    std::uniform_int_distribution<size_t> choix(0, cibles.size() - 1);
    // The quit buttons end the screen: the finger stays off them (the test quits at the end).
    const auto point = [&] {
        QPoint p;
        for (int essai = 0; essai < 10; ++essai) {
            QWidget* w = cibles[choix(g)];
            p = w->mapTo(ecran, PointDans(w, g));
            const QWidget* sous = ecran->childAt(p);
            if (!sous || !sous->objectName().startsWith("Btn_Quitter"))
                break;
        }
        return p;
    };
    const QPoint depart = point();
    const int sorte = std::uniform_int_distribution<int>(0, 7)(g);
    if (sorte <= 3) {
        QTest::mouseClick(fenetre, Qt::LeftButton, {}, depart);
        return;
    }
    if (sorte == 4) {
        QTest::mouseDClick(fenetre, Qt::LeftButton, {}, depart);
        return;
    }
    if (sorte == 5) {
        Rafale(fenetre, depart);
        return;
    }
    const QPoint arrivee = point();
    QTest::mousePress(fenetre, Qt::LeftButton, {}, depart);
    for (int i = 1; i <= 3; ++i)
        QTest::mouseMove(fenetre, depart + (arrivee - depart) * i / 3);
    QTest::mouseRelease(fenetre, Qt::LeftButton, {}, arrivee);
}

bool ResultatBienForme(const std::string& r) {
    if (r.empty())
        return true;
    static const std::regex forme(R"(\[N\]([123])\|\[M\]([0-9]+)\|\[J\]([0-9]+)\|\[F\]([0-9]+))");
    std::smatch m;
    return std::regex_match(r, m, forme) && std::stol(m[2].str()) > 0;
}

std::vector<std::string>* avertissementsQt = nullptr;

void NoteAvertissement(QtMsgType type, const QMessageLogContext&, const QString& texte) {
    if (type != QtDebugMsg && type != QtInfoMsg && avertissementsQt)
        avertissementsQt->push_back(texte.toStdString());
}

TEST_P(Singe, AucunEcranNeCasseNiNeBloque) {
    test::RecueilMessages messages;
    // Qt's own warnings (a bad geometry, a painter misused, a widget deleted while busy).
    std::vector<std::string> avertissements;
    avertissementsQt = &avertissements;
    const QtMessageHandler avant = qInstallMessageHandler(NoteAvertissement);
    ChienDeGarde chien;
    // A dialog a screen opens would stop the gestures in its own loop: it is noted and
    // closed from there.
    std::vector<std::string> dialogues;
    QWidget* ecranCourant = nullptr;
    QTimer veille;
    veille.setInterval(20);
    QObject::connect(&veille, &QTimer::timeout, [&] {
        const std::string autre = AutreFenetre(ecranCourant);
        if (ecranCourant && !autre.empty()) {
            dialogues.push_back(autre);
            if (auto* m = QApplication::activeModalWidget(); m && m != ecranCourant)
                m->close();
        }
    });
    veille.start();

    const ParametresTableau p = LitParametresTableau(bloc);
    const std::vector<std::string> masques(kNombreSlots, "FMD");
    const auto offerts = SlotsProposes(
        p, masques, texteLecon, lettres,
        [](int i) { return EcranDisponible(i) ? FicheDuSlot(i) : nullptr; }, SourcesProgramme());
    int ouverts = 0;
    for (int slot = 0; slot < kNombreSlots; ++slot) {
        if (!offerts[static_cast<size_t>(slot)])
            continue;
        for (int niveau = 0; niveau < 3; ++niveau) {
            const std::string ou = std::string(GetParam().fichier) + " slot " +
                                   std::to_string(slot) + " (" + Slot(slot).ecran + ") level " +
                                   std::to_string(niveau + 1);
            SCOPED_TRACE(ou);
            const std::uint64_t graine = static_cast<std::uint64_t>(slot * 3 + niveau + 1);
            Alea().FixeGraine(graine);
            std::mt19937 g(static_cast<std::mt19937::result_type>(graine));
            ChaineEchange() = BlocParametresExercice(p, slot, "FMD", GetParam().tscore);
            std::unique_ptr<EcranExercice> ecran = CreeEcranDuSlot(slot, nullptr);
            ASSERT_NE(ecran, nullptr);
            ecranCourant = ecran.get();
            ecran->show();
            ++ouverts;
            chien.Avance(ou + " level button");
            // Impatient fingers on the level button, every other time.
            QWidget* bouton = ecran->findChild<QWidget*>(QString("Btn_niveau_%1").arg(niveau));
            ASSERT_NE(bouton, nullptr);
            if (slot % 2)
                Rafale(ecran->windowHandle(), bouton->mapTo(ecran.get(), bouton->rect().center()));
            else
                QTest::mouseClick(bouton, Qt::LeftButton);
            for (int k = 0; k < kGestes && ecran->isVisible(); ++k) {
                chien.Avance(ou + " gesture " + std::to_string(k));
                // Time passes: what a screen waits for (a card turned back) comes now.
                if (k % 4 == 3) {
                    for (QTimer* t : ecran->findChildren<QTimer*>())
                        if (t->isActive() && t->isSingleShot())
                            t->start(0);
                }
                Geste(ecran.get(), g);
                QApplication::processEvents();
            }
            if (ecran->isVisible()) {
                chien.Avance(ou + " quit");
                QWidget* quitter = ecran->findChild<QWidget*>("Btn_Quitter_0");
                ASSERT_NE(quitter, nullptr);
                if (quitter->isVisibleTo(ecran.get()))
                    QTest::mouseClick(quitter, Qt::LeftButton);
                else
                    QTest::mouseClick(ecran->findChild<QWidget*>("Btn_Quitter_1"), Qt::LeftButton);
            }
            QApplication::processEvents();
            EXPECT_FALSE(ecran->isVisible());
            EXPECT_TRUE(ResultatBienForme(ChaineEchange())) << ChaineEchange();
            EXPECT_EQ(AutreFenetre(ecran.get()), "");
            EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
            ecranCourant = nullptr;
            ecran.reset();
            EXPECT_TRUE(dialogues.empty()) << dialogues.front();
            dialogues.clear();
        }
    }
    qInstallMessageHandler(avant);
    avertissementsQt = nullptr;
    EXPECT_TRUE(avertissements.empty()) << avertissements.front();
    EXPECT_GT(ouverts, 0);
    // The one thing a screen may tell the pupil: a level without enough words.
    for (const Message& m : messages.messages)
        EXPECT_TRUE(Contient(m.texte, "pas suffisamment de mots")) << m.texte;
}

INSTANTIATE_TEST_SUITE_P(Pack, Singe,
                         // A vowel, a consonant, a grapheme, strings, the silent h.
                         ::testing::Values(Lecon{"L_001.txt", "1", true},
                                           Lecon{"L_007.txt", "0", false},
                                           Lecon{"L_029.txt", "1", true},
                                           Lecon{"L_040.txt", "0", true},
                                           Lecon{"L_039.txt", "1", true}),
                         [](const auto& info) {
                             std::string n = info.param.fichier;
                             n = n.substr(0, n.find('.'));
                             return n + (info.param.images ? "" : "_sans_images");
                         });

} // namespace
} // namespace voliane
