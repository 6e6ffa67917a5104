/*
 * Gives screens their common look and offers helpers that work on plain widgets. HabilleEcran
 * copies the main window's icon and caption, then goes through the child widgets and treats each
 * one by its object name; picture states pass through montreEtatActif to montreImage, which
 * handles both picture buttons and labels. The pointer set by DefinitFenetrePrincipale is the
 * shared state, so it must be set before a screen is dressed. Fitting, searching and stay-on-top
 * do not depend on it.
 */
#include "app/ui/ecran.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGuiApplication>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QPalette>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <stdexcept>

#include "app/affichage.h"
#include "app/fichiers.h"
#include "app/liste_triee.h"
#include "app/texte.h"
#include "app/ui/bouton_image.h"
#include "app/ui/ressources.h"
#include "app/ui/texte_qt.h"
#include "app/ui/twips.h"

namespace voliane {

// Red is in the low byte: 0x0080FF gives red 255, green 128 and blue 0.
QColor CouleurVB(unsigned bgr) {
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

void Colore(QWidget* w, const QColor& fond, const QColor& texte) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, fond);
    // An invalid colour, the default argument, leaves the text colours alone. Both roles are set
    // because labels draw with WindowText, and entry fields and lists with Text.
    if (texte.isValid()) {
        p.setColor(QPalette::WindowText, texte);
        p.setColor(QPalette::Text, texte);
    }
    w->setPalette(p);
    // Without this a plain child widget does not paint its palette background and the colour stays
    // unseen.
    w->setAutoFillBackground(true);
}

namespace {

// Turns null when the main window is destroyed, so callers then get the fallback for no main
// window.
QPointer<QWidget>& principale() {
    static QPointer<QWidget> fenetre;
    return fenetre;
}

void fondBlanc(QWidget* w) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, Qt::white);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

bool estBoutonImage(const QWidget* w) {
    return w->objectName().startsWith(QLatin1String("Btn_"));
}

// A widget that is neither a BoutonImage nor a QLabel is left unchanged, so callers need not check
// the type.
void montreImage(QWidget* w, int numero) {
    if (auto* b = qobject_cast<BoutonImage*>(w)) {
        b->AfficheImage(numero);
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
        // A label not laid out yet gets the picture at its design size, stretched later.
        const QSize taille = l->size().isEmpty() ? TailleImage(numero) : l->size();
        l->setScaledContents(true);
        l->setPixmap(PixmapImage(numero, taille, l->devicePixelRatioF()));
        l->setProperty("voliane_image", numero);
    }
}

// With tag 40, an enabled control shows picture 40 and a disabled one 42; the tag itself does not
// change.
void montreEtatActif(QWidget* w) {
    const int tag = TagDe(w);
    montreImage(w, w->isEnabled() ? tag : tag + 2);
}

// The entry is converted first, so that both sides are compared in the same encoding.
bool entreeConvient(const QString& entree, std::string_view texte, bool prefixe) {
    const std::string e = DepuisQt(entree);
    return prefixe ? CommenceParSansCasse(e, texte) : EgalSansCasse(e, texte);
}

} // namespace

void DefinitFenetrePrincipale(QWidget* fenetre) {
    principale() = fenetre;
}

QWidget* FenetrePrincipale() {
    return principale().data();
}

QString LegendeProgramme() {
    // An empty caption counts as none, so a main window without a title yet gives the program's
    // name.
    const QWidget* p = FenetrePrincipale();
    if (p != nullptr && !p->windowTitle().isEmpty())
        return p->windowTitle();
    return QString::fromUtf8("Voliane pour apprendre à lire");
}

int TagDe(const QWidget* controle) {
    if (controle == nullptr)
        return 0;
    if (auto* b = qobject_cast<const BoutonImage*>(controle))
        return b->Tag();
    const QVariant v = controle->property("tag");
    // A property that cannot be read as a number gives 0 too, which is what toInt returns then.
    return v.isValid() ? v.toInt() : 0;
}

void HabilleEcran(QWidget* ecran) {
    if (ecran == nullptr)
        return;
    QWidget* p = FenetrePrincipale();
    // The main window may be dressed as well: it then takes the program's icon and keeps its own
    // caption.
    if (p != nullptr && p != ecran) {
        ecran->setWindowIcon(p->windowIcon());
        ecran->setWindowTitle(p->windowTitle());
    } else {
        ecran->setWindowIcon(IconeProgramme());
    }
    fondBlanc(ecran);
    // The search covers all levels, so controls inside panels are reached too.
    const auto controles = ecran->findChildren<QWidget*>();
    for (QWidget* w : controles) {
        const QString nom = w->objectName();
        if (estBoutonImage(w) && TagDe(w) != 0)
            montreEtatActif(w);
        if (nom.startsWith(QLatin1String("Support_")) || nom.startsWith(QLatin1String("Coche_")) ||
            nom.startsWith(QLatin1String("Option_")) || nom.startsWith(QLatin1String("Etiq")))
            fondBlanc(w);
    }
}

void ActualiseBoutons(QWidget* ecran) {
    if (ecran == nullptr)
        return;
    const auto controles = ecran->findChildren<QWidget*>();
    for (QWidget* w : controles) {
        // A negative tag is skipped here, whereas the style pass takes any tag but 0.
        if (estBoutonImage(w) && TagDe(w) > 0)
            montreEtatActif(w);
    }
}

// Forces a picture whether or not the control is enabled; the next ActualiseBoutons puts a
// positive tag's picture back in line with the enabled state.
void EtatBouton(QWidget* bouton, std::string_view etat) {
    if (bouton == nullptr)
        return;
    const int tag = TagDe(bouton);
    if (etat == "N")
        montreImage(bouton, tag);
    else if (etat == "V")
        montreImage(bouton, tag + 1);
    else if (etat == "G")
        montreImage(bouton, tag + 2);
}

void CentreSurEcran(QWidget* panneau) {
    if (panneau == nullptr)
        return;
    QWidget* parent = panneau->parentWidget();
    // A top-level panel moves in desktop coordinates even when it has a parent, so the screen's
    // origin is added. On a screen starting at x = 1920 and 1280 wide, a panel 640 wide goes to
    // 1920 + 320 = 2240.
    if (parent == nullptr || panneau->isWindow()) {
        const QScreen* ecran = panneau->screen();
        if (ecran == nullptr)
            ecran = QGuiApplication::primaryScreen();
        if (ecran == nullptr)
            return;
        const QRect z = ecran->geometry();
        panneau->move(z.x() + (z.width() - panneau->width()) / 2,
                      z.y() + (z.height() - panneau->height()) / 2);
        return;
    }
    CentreDansParent(panneau);
}

void AjusteImage(QLabel* image, const QWidget* cadre, const std::filesystem::path& chemin) {
    if (image == nullptr)
        return;
    // Cleared first, so that each early return below leaves no old picture behind.
    image->clear();
    if (cadre == nullptr || !FichierExiste(chemin))
        return;
    const QString fichier = QString::fromStdString(ResoutChemin(chemin).string());
    QImageReader lecteur(fichier);
    lecteur.setAutoTransform(true);
    QSize taille = lecteur.size();
    QImage img;
    // Some formats give no size before decoding. The picture is then decoded here, and img is used
    // again below instead of a second read.
    if (!taille.isValid()) {
        img = lecteur.read();
        taille = img.size();
    }
    if (taille.isEmpty())
        return;
    const Twips f = GeometrieTwips(cadre);
    const Cadre c =
        AjusteDansCadre({f.gauche, f.haut, f.largeur, f.hauteur}, taille.width(), taille.height());
    PlaceTwips(image, static_cast<int>(c.gauche), static_cast<int>(c.haut),
               static_cast<int>(c.largeur), static_cast<int>(c.hauteur));
    if (img.isNull()) {
        QImageReader relecteur(fichier);
        relecteur.setAutoTransform(true);
        img = relecteur.read();
    }
    // A file can give its size and still fail to decode; the label has been placed by then but
    // stays empty.
    if (img.isNull())
        return;
    image->setScaledContents(true);
    image->setPixmap(QPixmap::fromImage(img));
}

int ChercheDansListe(const QWidget* liste, std::string_view texte, bool prefixe, int debut) {
    // debut is the last index already seen: -1 starts at 0 and 4 starts at 5. Passing the previous
    // result back finds the next match.
    const int depart = debut < 0 ? 0 : debut + 1;
    if (auto* combo = qobject_cast<const QComboBox*>(liste)) {
        for (int i = depart; i < combo->count(); ++i) {
            if (entreeConvient(combo->itemText(i), texte, prefixe))
                return i;
        }
        return -1;
    }
    if (auto* lw = qobject_cast<const QListWidget*>(liste)) {
        for (int i = depart; i < lw->count(); ++i) {
            if (entreeConvient(lw->item(i)->text(), texte, prefixe))
                return i;
        }
        return -1;
    }
    // The general case comes after QListWidget, which is an item view too. Only column 0 of the
    // rows under the view's root is searched, and a view without a model ends in the exception.
    if (auto* vue = qobject_cast<const QAbstractItemView*>(liste); vue && vue->model()) {
        const QAbstractItemModel* m = vue->model();
        const QModelIndex racine = vue->rootIndex();
        for (int i = depart; i < m->rowCount(racine); ++i) {
            if (entreeConvient(m->index(i, 0, racine).data().toString(), texte, prefixe))
                return i;
        }
        return -1;
    }
    throw std::invalid_argument("ChercheDansListe : ni liste ni liste déroulante");
}

int ChercheDansListe(const ListeTriee& liste, std::string_view texte, bool prefixe, int debut) {
    return liste.Cherche(texte, prefixe, debut);
}

int FenetreAuPremierPlan(QWidget* fenetre, int drapeau) {
    if (fenetre == nullptr || (drapeau != -1 && drapeau != 0))
        return 0;
    // Geometry and attribute are read before the flag changes, since both are altered or at risk
    // below.
    const QRect avant = fenetre->geometry();
    const bool avaitAttribut = fenetre->testAttribute(Qt::WA_ShowWithoutActivating);
    // Changing a window's flags hides it; it comes back where it was, unactivated.
    fenetre->setWindowFlag(Qt::WindowStaysOnTopHint, drapeau == -1);
    fenetre->setAttribute(Qt::WA_ShowWithoutActivating, true);
    fenetre->setGeometry(avant);
    fenetre->show();
    // Put back only after show, which reads it; later showings then activate the window or not as
    // before.
    fenetre->setAttribute(Qt::WA_ShowWithoutActivating, avaitAttribut);
    return 1;
}

} // namespace voliane
