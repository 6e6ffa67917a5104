// The message boxes that the program installs for the logic's questions.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

#include "app/messages.h"
#include "app/ui/boites.h"

namespace voliane {
namespace {

TEST(BoitesMessages, UneQuestionQuiEffaceANonPourBoutonParDefaut) {
    QWidget parent;
    InstalleBoitesMessages(&parent);
    for (bool efface : {true, false}) {
        auto defaut = std::make_shared<QMessageBox::StandardButton>(QMessageBox::NoButton);
        // Armed before the question because DemandeOuiNon blocks until it is answered: the timer
        // fires inside the event loop of the box. The shared pointer, captured by value, stays
        // valid whenever the lambda runs.
        QTimer::singleShot(0, [defaut] {
            // The number of tries is bounded; between two tries processEvents gives the box a
            // chance to appear.
            for (int essai = 0; essai < 2000; ++essai) {
                for (QWidget* w : QApplication::topLevelWidgets()) {
                    if (auto* b = qobject_cast<QMessageBox*>(w); b && b->isVisible()) {
                        *defaut = b->standardButton(b->defaultButton());
                        QTest::keyClick(b, Qt::Key_Return);
                        return;
                    }
                }
                QApplication::processEvents();
            }
        });
        // Enter answers with the default button: No keeps the pupil.
        const bool oui = DemandeOuiNon("Voulez-vous effacer cet \xE9l\xE8ve ?", "Voliane",
                                       Icone::Question, efface);
        EXPECT_EQ(*defaut, efface ? QMessageBox::No : QMessageBox::Yes);
        EXPECT_EQ(oui, !efface);
    }
    // The boxes were installed with the address of parent, a local, so they are taken out before
    // it is destroyed.
    InstalleInterlocuteur({});
}

} // namespace
} // namespace voliane
