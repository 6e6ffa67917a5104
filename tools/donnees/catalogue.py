#!/usr/bin/env python3
"""Writes the exercise catalogue, the teacher tips and the teacher menu texts."""
import os

RACINE = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
RES = os.path.join(RACINE, "data", "Ressources")

# (letter, name, explanation for the adult; "|" breaks the line)
EXERCICES = [
 ("a", "Compter les syllabes",
  "Le mot est dit et son image est montrée.|L'enfant coche autant de ronds que le mot a de syllabes, puis demande la vérification.|Quand le compte est bon, les syllabes écrites apparaissent et celles qui contiennent le son de la leçon sont mises en couleur.|Conseil : faire frapper les syllabes dans les mains."),
 ("b", "Entendre le son",
  "Une image est montrée et son mot est dit.|L'enfant indique si le son de la leçon s'entend dans le mot (oreille et flèche verte) ou non (oreille et croix rouge).|Quand l'enfant a bien entendu le son, le mot écrit apparaît, découpé en graphèmes, avec en couleur celui qui fait le son."),
 ("c", "Le son à la fin du mot",
  "Trois images sont montrées et leurs mots sont dits.|Deux mots finissent par le son de la leçon ; l'enfant clique sous ces deux images.|Le troisième mot est l'intrus."),
 ("d", "Le son au début du mot",
  "Trois images sont montrées et leurs mots sont dits.|Deux mots commencent par le son de la leçon ; l'enfant clique sous ces deux images.|Le troisième mot est l'intrus."),
 ("e", "Trouver la syllabe à l'oreille",
  "Le mot est dit et ses syllabes sont représentées par des cases vides.|L'enfant clique la case de la syllabe où il entend le son de la leçon.|Exercice d'écoute : aucune lecture n'est demandée."),
 ("f", "Trouver la syllabe écrite",
  "Le mot est dit et ses syllabes sont écrites les unes à côté des autres.|L'enfant clique la syllabe qui contient le son de la leçon."),
 ("g", "Trouver la lettre du son",
  "Le mot est écrit sous son image, découpé en graphèmes (lettres ou groupes de lettres qui font un son).|L'enfant clique le graphème qui fait le son de la leçon."),
 ("h", "Assembler des syllabes",
  "L'image d'un mot est montrée et le mot est dit.|Autour, d'autres mots contiennent chacun une de ses syllabes.|L'enfant prend les syllabes dans l'ordre pour construire le mot.|Nécessite la liste de syllabes préparée dans la gestion des mots."),
 ("i", "Remettre les syllabes en ordre",
  "Les syllabes du mot sont mélangées sous une ligne.|L'enfant les clique dans l'ordre pour reconstituer le mot.|Au premier niveau, le mot est d'abord montré en ordre."),
 ("j", "La syllabe intruse",
  "Trois mots sont écrits syllabe par syllabe ; dans chacun une syllabe en trop s'est glissée.|L'enfant clique la syllabe qui n'appartient pas au mot."),
 ("k", "Syllabes mélangées",
  "Les syllabes de plusieurs mots sont mélangées au milieu de l'écran.|L'enfant fait glisser chaque syllabe à côté de l'image de son mot, dans l'ordre."),
 ("l", "Couper le mot en syllabes",
  "Le mot est écrit en grosses lettres sous son image.|L'enfant clique entre deux lettres pour séparer les syllabes, et clique à nouveau pour enlever une séparation."),
 ("m", "Remettre les graphèmes en ordre",
  "Les graphèmes du mot (lettres ou groupes de lettres qui font un son) sont mélangés sous une ligne.|L'enfant les clique dans l'ordre pour écrire le mot."),
 ("n", "Trouver le son dans la silhouette",
  "Le mot est montré par la silhouette de ses lettres (lettres courtes, hautes, qui descendent, accentuées).|L'enfant clique le groupe de cases qui fait le son de la leçon ; les lettres apparaissent au fur et à mesure."),
 ("o", "Remettre les lettres en ordre",
  "Les lettres du mot sont mélangées sous une ligne.|L'enfant les clique dans l'ordre pour écrire le mot."),
 ("p", "La lettre fausse",
  "Trois mots sont écrits à côté de leurs images ; dans chacun une lettre a été changée (b pour d, une voyelle pour une autre…).|L'enfant clique la lettre fausse, qui est alors remplacée par la bonne."),
 ("q", "Dictée de mots",
  "Le mot est dit et son image est montrée, puis cachée par des volets.|L'enfant écrit le mot avec le clavier de l'écran ou celui de l'ordinateur : chaque bonne lettre découvre une partie de l'image, chaque lettre fausse en recouvre une."),
 ("r", "Compléter le mot",
  "Le mot est écrit avec des cases vides à la place du son de la leçon.|L'enfant choisit, parmi les graphèmes proposés, celui qui complète le mot.|Exercice proposé pour les leçons qui ont plusieurs écritures du son."),
 ("s", "Retrouver le mot dans le texte",
  "Un mot est montré (image, son, et mot écrit aux premiers niveaux) à côté d'un petit texte.|L'enfant clique toutes les fois où le mot apparaît dans le texte."),
 ("t", "Le mot caché",
  "L'image d'un mot est montrée à côté d'une grille de lettres.|Le mot est caché une fois dans la grille, écrit de gauche à droite ; l'enfant clique ses lettres."),
 ("u", "La silhouette du mot",
  "L'image d'un mot est montrée (et le mot est dit aux premiers niveaux).|L'enfant retrouve, parmi plusieurs silhouettes de mots, celle du mot de l'image."),
 ("v", "Trouver le mot de l'image",
  "Une colonne de mots écrits est affichée et une image est montrée.|L'enfant clique le mot qui correspond à l'image, puis passe à l'image suivante."),
 ("w", "Placer les mots sous les images",
  "Plusieurs images sont montrées et leurs mots sont écrits, mélangés, au milieu de l'écran.|L'enfant fait glisser chaque mot sur son image."),
 ("x", "Memory",
  "Jeu de mémoire : pour chaque mot, une carte montre l'image et une autre le mot écrit.|L'enfant regarde les cartes, puis les retourne deux par deux pour retrouver chaque image avec son mot.|La carte image dit le mot ; la carte mot doit être lue."),
]

ASTUCES = [
 "Sur le tableau des exercices, cliquez sur la lettre d'un exercice pour lire sa notice pour l'adulte.",
 "Chaque leçon choisit ses mots dans la base de mots : en ajoutant des mots à la base, vous enrichissez toutes les leçons à la fois.",
 "Dans les paramètres des groupes, vous pouvez n'offrir que certains niveaux de chaque exercice à un groupe.",
 "Les exercices conseillés pour une leçon clignotent sur le tableau des exercices.",
 "La couleur à côté de chaque exercice rappelle le dernier résultat de l'élève : vert bien réussi, orange moyen, rouge à reprendre.",
 "Commencez par le niveau débutant : les mots y sont courts et sans lettre muette.",
 "Le bouton de répétition fait réentendre la consigne de l'exercice et le son de la leçon.",
 "Pour une leçon sur un son, faites d'abord les exercices d'écoute (a à e) avant les exercices de lecture.",
 "Vous pouvez créer votre propre progression dans la gestion des progressions, en vous inspirant des leçons de la méthode ZOZI.",
 "Le bouton Essayer des choix de phonème, de graphème ou de chaîne montre aussitôt les mots que la leçon proposera.",
 "Un mot peut être écarté d'une leçon sans être retiré de la base : ajoutez-le à la liste des mots exclus de la leçon.",
 "Les mots dont la prononciation prête à confusion peuvent être exclus des exercices d'écoute dans la gestion des mots.",
 "La liste de syllabes utilisée par l'exercice Assembler des syllabes se prépare avec le bouton Compiler de la gestion des mots.",
 "Les bilans des groupes peuvent être imprimés ou enregistrés au format PDF.",
 "L'histogramme d'un élève montre ses derniers résultats, exercice par exercice.",
 "Les résultats peuvent être exportés vers un tableur pour être étudiés à loisir.",
 "Protégez l'accès professeur par un mot de passe pour que les élèves ne modifient pas les réglages.",
 "Dans les paramètres d'un groupe, vous pouvez demander un mot de passe à chaque élève : personne ne travaille alors sous le nom d'un autre.",
 "En réseau, placez les dossiers des bilans sur un dossier partagé : chaque poste y retrouve les élèves.",
 "Un élève qui réussit un mot le voit moins souvent : les mots les moins travaillés reviennent en premier.",
 "Le niveau champion propose des mots plus longs, avec des lettres muettes et des sons complexes.",
 "En fin d'année, Nouvelle Année efface les groupes, les élèves, les résultats et aussi les bilans PDF et tableur que le programme a écrits dans le dossier des documents : imprimez ou mettez de côté ce que vous voulez garder.",
 "Faites dire le mot à voix haute par l'enfant avant de répondre : la parole aide l'oreille.",
 "Les images et les sons des mots sont des fichiers du dossier de la base de mots : vous pouvez les remplacer par les vôtres.",
]

LIBELLES = [
 "Réglages communs à toute l'installation : plein écran, astuces, mot de passe professeur, inscription des élèves, création de groupes, séparateur du tableur.",
 "Réglages de chaque groupe : méthode suivie, exercices et niveaux proposés, affichage du score, mots de passe des élèves.",
 "Résultats des élèves d'un groupe, leçon par leçon et exercice par exercice, à consulter, imprimer ou exporter.",
 "Créer ou modifier une méthode de lecture et ses leçons, et choisir les mots de chaque leçon.",
 "Ajouter, modifier ou supprimer des mots de la base, avec leur découpage, leur image et leur son.",
 "Commencer une nouvelle année scolaire : tous les groupes, élèves et résultats sont effacés, après un envoi anonyme des résultats si vous le souhaitez.",
 "Ouvrir le guide de l'enseignant : installation, groupes et élèves, exercices, bilans, réseau, nouvelle année.",
 "Choisir où sont gardés les bilans et les documents : installation en réseau ou sur clé USB.",
 "Rechercher et installer les mises à jour du programme.",
]

def ecrit(nom, lignes):
    with open(os.path.join(RES, nom), "wb") as f:
        f.write(("\r\n".join(lignes) + "\r\n").encode("cp1252"))

def main():
    assert len(EXERCICES) == 24
    ecrit("Liste_Exercices.txt", ["%s - %s" % (l, n) for l, n, _ in EXERCICES])
    ecrit("Descriptif_exercices.txt", ["[%s]%s" % (l, d) for l, _, d in EXERCICES])
    ecrit("astuces.txt", ASTUCES)
    ecrit("libelles.txt", ["[menuprof%02d]%s" % (i, t) for i, t in enumerate(LIBELLES, 1)])

if __name__ == "__main__":
    main()
