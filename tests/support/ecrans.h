#pragma once
// Helpers for screen tests: reach a modal screen from its own event loop, find and click
// controls by name, today's date as result lines write it, a program folder for the board.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <ctime>
#include <functional>
#include <string>

#include "app/fichiers.h"
#include "support/fixtures.h"

namespace voliane::test {

// Runs f on the first shown top-level screen of type T once the event loop reaches it
// (the modal screen's own loop).
template <class T> void QuandOuvert(std::function<void(T*)> f) {
    QTimer::singleShot(0, [f] {
        for (int essai = 0; essai < 2000; ++essai) {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (auto* e = qobject_cast<T*>(w); e && e->isVisible()) {
                    f(e);
                    return;
                }
            }
            QApplication::processEvents();
        }
        ADD_FAILURE() << "screen never opened";
    });
}

template <class W = QWidget> W* Controle(QWidget* ecran, const char* nom) {
    W* w = ecran->findChild<W*>(nom);
    EXPECT_NE(w, nullptr) << nom;
    return w;
}

inline void Clique(QWidget* w) {
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

inline std::string Aujourdhui() {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    char d[16];
    std::strftime(d, sizeof d, "%Y%m%d", &local);
    return d;
}

// The board's files in d: the 24 slots "a - Exercice a"..., group 01 offering every level
// with palm trees, pupil 0103 Lucie and the lesson ZOZI/L_001 (its text given). Returns the
// board's parameter block for that pupil and lesson.
inline std::string PrepareTableau(const DossierTemp& d, const std::string& lecon,
                                  const std::string& phoneme = "",
                                  const std::string& graphemes = "") {
    std::string liste;
    std::string groupe = "[NOM]CP\r\n[TSCORE]1\r\n";
    for (char c = 'a'; c <= 'x'; ++c) {
        liste += std::string(1, c) + " - Exercice " + c + "\r\n";
        groupe += std::string("[") + c + "]FMD\r\n";
    }
    d.ecrit("Ressources/Liste_Exercices.txt", liste);
    d.ecrit("Bilans/01___grp.txt", groupe);
    d.ecrit("Bilans/0103_elv.txt", "[_NOM]Lucie\r\n[_MOP]\r\n");
    d.ecrit("Lecons/ZOZI/L_001.txt", lecon);
    return "[PHONEME]" + phoneme + "\r\n[GRAPHEMES]" + graphemes +
           "\r\n[GRAPHIES]\r\n[CHAINE]\r\n[IDENTIFIANT]0103\r\n[LECON]ZOZIL_001\r\n[NOM]Lucie\r\n"
           "[FICHIER_BILAN]" +
           TexteDe(d / "Bilans" / "0103_elv.txt") + "\r\n";
}

} // namespace voliane::test
