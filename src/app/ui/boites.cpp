/*
 * Connects the logic's messages to modal Qt boxes. InstalleBoitesMessages fills both callbacks of
 * an Interlocuteur and installs it, after which Signale and DemandeOuiNon return only once the
 * user has closed the box.
 */
#include "app/ui/boites.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPointer>
#include <QTranslator>

#include "app/messages.h"
#include "app/ui/texte_qt.h"

namespace voliane {

namespace {

QMessageBox::Icon icone(Icone i) {
    switch (i) {
    case Icone::Information:
        return QMessageBox::Information;
    case Icone::Avertissement:
        return QMessageBox::Warning;
    case Icone::Erreur:
        return QMessageBox::Critical;
    case Icone::Question:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

} // namespace

void InstalleBoitesMessages(QWidget* parent) {
    // The callbacks can outlive the parent window; QPointer turns null when the widget is
    // destroyed, and the box then opens without a parent.
    QPointer<QWidget> p(parent);
    Interlocuteur i;
    i.signale = [p](const Message& m) {
        QMessageBox boite(icone(m.icone), VersQt(m.titre), VersQt(m.texte), QMessageBox::Ok,
                          p.data());
        boite.exec();
    };
    i.demande = [p](const Message& m) {
        QMessageBox boite(icone(m.icone), VersQt(m.titre), VersQt(m.texte),
                          QMessageBox::Yes | QMessageBox::No, p.data());
        boite.setDefaultButton(m.nonParDefaut ? QMessageBox::No : QMessageBox::Yes);
        return boite.exec() == QMessageBox::Yes;
    };
    InstalleInterlocuteur(std::move(i));
}

void ChargeTraductionFrancaise() {
    // Static because Qt keeps only a pointer to an installed translator. If loading fails, nothing
    // is installed and the buttons keep their current language.
    static QTranslator traducteur;
    if (traducteur.load(QLocale(QLocale::French), "qtbase", "_",
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(&traducteur);
    }
}

} // namespace voliane
