// Writes the teacher's guide as a PDF: the Markdown source of the repository, the exercise
// list and explanations of the data pack, and screenshots of the real screens opened on a
// small sample school under the offscreen platform.
// Usage: documentation guide.md programme_folder output.pdf [screenshots_folder]
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>

#include "app/dossiers.h"
#include "app/echange.h"
#include "app/fichiers.h"
#include "app/messages.h"
#include "app/texte.h"
#include "app/ui/dossiers_install.h"
#include "app/ui/texte_qt.h"
#include "exercises/ui/ecrans.h"
#include "lexicon/base_mots.h"
#include "pedagogy/catalogue.h"
#include "programme/ui/branchements.h"
#include "pupils/resultats.h"
#include "pupils/ui/astuce.h"
#include "pupils/ui/choix_eleve.h"
#include "pupils/ui/mot_passe.h"
#include "pupils/ui/parametres_generaux.h"
#include "pupils/ui/parametres_groupe.h"
#include "teacher/ui/menu_professeur.h"

using namespace voliane;
namespace fs = std::filesystem;

namespace {

// The text width of an A4 page with 2 cm margins, in the 96-dpi pixels of the layout.
constexpr int LargeurTexte = 620;

std::map<QString, QImage> captures;

// Gives the screenshots to the document and to the copy that printing lays out, which asks
// its parent for the pictures.
class Guide : public QTextDocument {
  protected:
    QVariant loadResource(int type, const QUrl& nom) override {
        const auto c = captures.find(nom.toString().mid(6));
        if (type == QTextDocument::ImageResource && c != captures.end())
            return c->second;
        return QTextDocument::loadResource(type, nom);
    }
};

void Capture(const QString& nom, QWidget* w) {
    QApplication::processEvents();
    captures[nom] = w->grab().toImage();
}

void Ecrit(const fs::path& f, const std::string& cp1252) {
    fs::create_directories(f.parent_path());
    EcritFichierAtomique(f, cp1252);
}

// A sample school beside links to the data pack; the recordings stay out, so that no
// screen waits for a sound to end.
fs::path PrepareEcole(const fs::path& temp, const fs::path& programme) {
    const fs::path ecole = temp / "ecole";
    for (const char* d : {"Ressources", "Bases"}) {
        fs::create_directories(ecole / d);
        for (const auto& e : fs::recursive_directory_iterator(programme / d)) {
            const std::string ext = EnMinuscules(e.path().extension().string());
            const fs::path cible = ecole / d / fs::relative(e.path(), programme / d);
            if (e.is_directory())
                fs::create_directories(cible);
            else if (ext != ".mp3" && ext != ".wav")
                fs::create_symlink(e.path(), cible);
        }
    }
    fs::create_directory_symlink(programme / "Lecons", ecole / "Lecons");
    Dossiers d = DossiersParDefaut(ecole);
    d.documents = ecole / "Documents";
    for (const fs::path& f : {d.bilans, d.documents, d.rmt})
        fs::create_directories(f);
    DefinitDossiers(d);
    std::string groupe = "[NOM]CP - Les \xE9"
                         "cureuils\r\n[METHODE]ZOZI\r\n[TSCORE]1\r\n"
                         "[MOT_PASSE_ELEVE]0\r\n";
    for (char c = 'a'; c <= 'x'; ++c)
        groupe += std::string("[") + c + "]FMD\r\n";
    Ecrit(d.bilans / "00___grp.txt", groupe);
    Ecrit(d.bilans / "01___grp.txt", Remplace(groupe,
                                              "CP - Les \xE9"
                                              "cureuils",
                                              "CE1"));
    const char* eleves[] = {"L\xE9"
                            "a",
                            "Tom",
                            "In\xE8s",
                            "No\xE9",
                            "Jade",
                            "Malo",
                            "Zo\xE9",
                            "Yanis",
                            "Chlo\xE9",
                            "Sacha",
                            "Manon",
                            "Lucas"};
    // A few results of today, so that the reports have something to show.
    const std::string jour = DateResultat(std::chrono::system_clock::now());
    const char* exercices[] = {"b", "q", "i", "l", "p", "x"};
    for (int i = 0; i < 12; ++i) {
        std::string t = "[_NOM]" + std::string(eleves[i]) + "\r\n[_MOP]\r\n";
        for (int k = 0; k < 6 && i < 8; ++k) {
            const int fautes = (i * 3 + k * 5) % 7;
            t += "[DT]" + jour + "|[ID]ZOZIL_00" + std::to_string(1 + k % 3) + "|[EX]" +
                 exercices[k] + "|[N]" + std::to_string(1 + (i + k) % 3) + "|[M]10|[J]10|[F]" +
                 std::to_string(fautes) + "|[TP]" + std::to_string(90 + 13 * k) + "\r\n";
        }
        Ecrit(d.bilans / ("00" + DeuxChiffres(i) + "_elv.txt"), t);
    }
    Ecrit(d.bilans / "param.txt", "[ASTUCE]1\r\n[PLEIN_ECRAN]0\r\n[ELV_AUTO_INSCRIPTION]1\r\n"
                                  "[ELV_CREER_GROUPE]1\r\n[MOP]\r\n");
    return ecole;
}

// Runs f on the next modal screen once its own event loop shows it; polls by timer, so
// the screens it opens have event loops of their own.
void SurModale(QWidget* avant, std::function<void(QWidget*)> f, int essais = 3000) {
    QTimer::singleShot(10, [avant, f, essais] {
        QWidget* w = QApplication::activeModalWidget();
        if (w && w != avant && w->isVisible()) {
            QApplication::processEvents();
            f(w);
        } else if (essais > 0) {
            SurModale(avant, f, essais - 1);
        } else {
            std::fprintf(stderr, "documentation: a screen never opened\n");
            if (w)
                w->close();
        }
    });
}

// A click as the mouse gives it, for buttons and for the labels that take clicks.
void Clique(QWidget* ecran, const QString& nom) {
    QWidget* w = ecran->findChild<QWidget*>(nom);
    if (!w || !w->isEnabled())
        return;
    const QPointF centre = QRectF(w->rect()).center();
    QMouseEvent appui(QEvent::MouseButtonPress, centre, w->mapToGlobal(centre), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &appui);
    QMouseEvent relache(QEvent::MouseButtonRelease, centre, w->mapToGlobal(centre), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &relache);
}

// The teacher menu's entries whose screens this build does not have yet.
QString MenuNonLivre(Choix_Eleve& fenetre) {
    const EcransProfesseur p = EcransDuMenuProfesseur(fenetre);
    QStringList absents;
    if (!p.bilanGroupes)
        absents << "« Bilans des groupes »";
    if (!p.editeur)
        absents << "« Gestion des progressions »";
    if (!p.editeurMots)
        absents << "« Gestion des Mots »";
    QString texte;
    if (!absents.isEmpty()) {
        const QString dernier = absents.takeLast();
        const QString liste = absents.isEmpty() ? dernier : absents.join(", ") + " et " + dernier;
        texte = "Dans cette version du logiciel, " + liste +
                (absents.isEmpty() ? " n'est pas encore disponible"
                                   : " ne sont pas encore disponibles") +
                " : le menu le signale par un message et ne modifie rien.";
    }
    if (!p.deposeBilans)
        texte += QString(texte.isEmpty() ? "" : " ") +
                 "L'envoi des résultats anonymés au serveur n'est pas encore disponible : "
                 "l'export est seulement enregistré dans le dossier des documents.";
    return texte;
}

// Returns what the guide must say about the menu entries this build lacks.
QString CaptureEcrans() {
    Choix_Eleve fenetre;
    BrancheEcrans(fenetre);
    fenetre.Actualise();
    fenetre.resize(1000, 660);
    fenetre.show();
    Clique(&fenetre, "btn_nom_0");
    Capture("choix_eleve", &fenetre);

    // The board, then an exercise from it, each at the size of the screen.
    SurModale(&fenetre, [](QWidget* tableau) {
        Capture("tableau", tableau);
        SurModale(tableau, [tableau](QWidget* exercice) {
            Capture("exercice_niveaux", exercice);
            Clique(exercice, "Btn_niveau_0");
            QApplication::processEvents();
            Capture("exercice", exercice);
            exercice->close();
            QTimer::singleShot(0, tableau, [tableau] { tableau->close(); });
        });
        QTimer::singleShot(0, tableau, [tableau] {
            for (int slot = 1; slot < NombreExercices; ++slot)
                if (EcranDisponible(slot)) {
                    Clique(tableau, QString("Btn_Exercice_%1").arg(slot));
                    Clique(tableau, "Btn_Suivant");
                    return;
                }
            tableau->close();
        });
    });
    Clique(&fenetre, "Btn_Travailler");

    // The pupil's histogram from the main window, then the group report.
    SurModale(&fenetre, [](QWidget* w) {
        Capture("bilan_eleve", w);
        w->close();
    });
    Clique(&fenetre, "Btn_Bilan");
    // The teacher menu's own screens, as far as this build has them.
    const EcransProfesseur ecransMenu = EcransDuMenuProfesseur(fenetre);
    const auto ouvre = [&fenetre](const std::function<void(QWidget*)>& ecran, const QString& nom,
                                  const char* bouton) {
        if (!ecran)
            return;
        SurModale(&fenetre, [nom, bouton](QWidget* w) {
            if (bouton)
                Clique(w, bouton);
            Capture(nom, w);
            w->close();
        });
        ecran(&fenetre);
    };
    ouvre(ecransMenu.bilanGroupes, "bilan_groupe", "Btn_Actualiser");
    ouvre(ecransMenu.editeur, "editeur", nullptr);
    ouvre(ecransMenu.editeurMots, "editeur_mots", nullptr);

    ChaineEchange() = "[MOP]lune|[ID_ELV]";
    MotPasse motPasse(&fenetre);
    motPasse.show();
    Capture("mot_passe", &motPasse);
    ChaineEchange() = "[MOP]|[ID_ELV]0001";
    MotPasse motPasseEleve(&fenetre);
    motPasseEleve.show();
    Capture("mot_passe_eleve", &motPasseEleve);

    frmTip astuce(&fenetre);
    astuce.show();
    Capture("astuce", &astuce);
    ChaineEchange() = "00";
    Menu_Professeur menu(EcransDuMenuProfesseur(fenetre), &fenetre);
    menu.show();
    Capture("menu_professeur", &menu);
    Parametres_Generaux generaux(&fenetre);
    generaux.show();
    Capture("parametres_generaux", &generaux);
    ChaineEchange() = "[NOUVEAU]0\r\n[GROUPE]00\r\n";
    Parametres_Groupe groupes(&fenetre);
    groupes.show();
    Capture("parametres_groupe", &groupes);
    DossiersInstall dossiers(fenetre.windowTitle(), LesDossiers().programme, &fenetre);
    dossiers.show();
    Capture("dossiers_install", &dossiers);
    fenetre.Regles().Termine();
    return MenuNonLivre(fenetre);
}

// The exercise list of the data pack, one section per slot, true to the build: a slot
// whose screen is not built says so.
QString Exercices() {
    QString md;
    const std::vector<Exercice> exercices = LesExercices();
    for (int slot = 0; slot < NombreExercices; ++slot) {
        const Exercice& e = exercices[static_cast<size_t>(slot)];
        if (e.lettre.empty())
            continue;
        md += "### " + VersQt(e.lettre) + " – " + VersQt(e.nom) + "\n\n";
        for (const std::string& ligne : Decoupe(ExplicationExercice(e.lettre), "\r\n"))
            if (!ligne.empty())
                md += VersQt(ligne) + "\n\n";
        if (!EcranDisponible(slot))
            md += "*Cet exercice n'est pas encore disponible dans cette version du logiciel : "
                  "il n'apparaît pas sur le tableau des exercices.*\n\n";
    }
    return md;
}

// A screen this build does not have leaves no empty picture: its picture line and the
// caption under it go.
QString SansImagesAbsentes(const QString& md) {
    static const QRegularExpression image(QStringLiteral("^!\\[[^\\]]*\\]\\(ecran:(\\w+)\\)\\s*$"));
    QStringList lignes = md.split('\n');
    QStringList garde;
    for (int i = 0; i < lignes.size(); ++i) {
        const QRegularExpressionMatch m = image.match(lignes[i]);
        if (m.hasMatch() && captures.find(m.captured(1)) == captures.end()) {
            // The blank line and the italic caption that follow.
            while (i + 1 < lignes.size() && lignes[i + 1].trimmed().isEmpty())
                ++i;
            if (i + 1 < lignes.size() && lignes[i + 1].startsWith('*'))
                ++i;
            continue;
        }
        garde << lignes[i];
    }
    return garde.join('\n');
}

void MiseEnPage(QTextDocument& doc) {
    QTextCursor c(&doc);
    bool premier = true;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        QTextBlockFormat f = b.blockFormat();
        if (f.headingLevel() == 1) {
            if (!premier)
                f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            premier = false;
            f.setTopMargin(6);
            f.setBottomMargin(14);
        } else if (f.headingLevel() > 1) {
            f.setTopMargin(14);
            f.setBottomMargin(6);
        } else {
            f.setBottomMargin(6);
        }
        c.setPosition(b.position());
        c.setBlockFormat(f);
        // Pictures fit the text width.
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fr = it.fragment();
            if (!fr.charFormat().isImageFormat())
                continue;
            QTextImageFormat image = fr.charFormat().toImageFormat();
            const auto trouvee = captures.find(image.name().mid(6));
            if (trouvee == captures.end())
                continue;
            const QSize t = trouvee->second.size();
            const double largeur = std::min<double>(LargeurTexte, t.width());
            image.setWidth(largeur);
            image.setHeight(largeur * t.height() / t.width());
            QTextCursor ci(&doc);
            ci.setPosition(fr.position());
            ci.setPosition(fr.position() + fr.length(), QTextCursor::KeepAnchor);
            ci.setCharFormat(image);
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: documentation guide.md programme_folder output.pdf "
                             "[screenshots_folder]\n");
        return 2;
    }
    const fs::path source = argv[1], sortie = argv[3];
    const fs::path programme = fs::absolute(argv[2]);
    const QString temp = QDir::tempPath() + "/voliane_documentation_" +
                         QString::number(QCoreApplication::applicationPid());
    QDir().mkpath(temp);
    // A screen as large as a school's: the full-screen screens fill it.
    const QString ecran = temp + "/ecran.json";
    {
        QFile f(ecran);
        f.open(QIODevice::WriteOnly);
        f.write(R"({"screens":[{"name":"ecran","x":0,"y":0,"width":1280,"height":800,)"
                R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})");
    }
    const QByteArray plateforme = "offscreen:configfile=" + ecran.toUtf8();
    setenv("QT_QPA_PLATFORM", plateforme.constData(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    QApplication app(argc, argv);
    // Nothing is asked: the sample school's screens only show themselves.
    InstalleInterlocuteur({[](const Message&) {}, [](const Message&) { return false; }});

    QFile f(QString::fromStdString(source.string()));
    if (!f.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "documentation: cannot read %s\n", argv[1]);
        return 1;
    }
    QString md = QString::fromUtf8(f.readAll());
    PrepareEcole(temp.toStdString(), programme);
    ChargeBase();
    md.replace("{{menu_non_livre}}", CaptureEcrans());
    md.replace("{{exercices}}", Exercices());
    md = SansImagesAbsentes(md);

    if (argc > 4) {
        QDir().mkpath(argv[4]);
        for (const auto& [nom, image] : captures)
            image.save(QString(argv[4]) + "/" + nom + ".png");
    }
    Guide doc;
    doc.setDefaultFont(QFont("Liberation Sans", 10));
    doc.setMarkdown(md);
    MiseEnPage(doc);

    const QString fichier = QString::fromStdString(sortie.string());
    const QString provisoire = fichier + ".tmp";
    {
        QPdfWriter pdf(provisoire);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setTitle("Voliane – guide de l'enseignant");
        pdf.setCreator("Voliane");
        doc.print(&pdf);
    }
    QDir(temp).removeRecursively();
    QFile::remove(fichier);
    if (!QFile::rename(provisoire, fichier)) {
        std::fprintf(stderr, "documentation: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
