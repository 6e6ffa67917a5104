// One QApplication for every test, offscreen and with the dummy sound driver unless the
// environment says otherwise.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "app/ui/boites.h"

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    voliane::ChargeTraductionFrancaise();
    return RUN_ALL_TESTS();
}
