#pragma once
// Helpers for screen tests: reach a modal screen from its own event loop, find and click
// controls by name, today's date as result lines write it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <ctime>
#include <functional>
#include <string>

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

// The word whose picture an image shows: the first field of the word base entry in its
// "entree" property (Windows-1252).
inline std::string MotMontre(QWidget* ecran, const char* image = "photo") {
    QWidget* w = ecran->findChild<QWidget*>(image);
    EXPECT_NE(w, nullptr) << image;
    if (!w)
        return {};
    const QByteArray e = w->property("entree").toString().toLatin1();
    const std::string entree(e.constData(), static_cast<size_t>(e.size()));
    return entree.substr(0, entree.find('\t'));
}

inline std::string Aujourdhui() {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    char d[16];
    std::strftime(d, sizeof d, "%Y%m%d", &local);
    return d;
}

} // namespace voliane::test
