#!/usr/bin/python3
"""Writes tools/donnees/retraits.txt: the words of mots.txt that leave the base because no
picture of tools/medias shows them clearly.

Every such word goes: a child who cannot read names the word from its picture, so no word
is kept with a placeholder. The tool then says which lessons fall under the data checker's
figures (words, words opening and ending with the sound, words without a silent letter,
short words, the sound-at-the-start and sound-at-the-end slots it advises), which words
without a picture would mend them, which words the lesson texts or the tests of the
installed data name, and whether the base keeps its minimum: give those a picture, or add
pictured words to mots.txt. A word that gets a picture comes back at the next run. Then run
base.py, lecons.py and tools/genere_medias.py.
"""
import os
import re
import sys

ICI = os.path.dirname(os.path.abspath(__file__))
RACINE = os.path.normpath(os.path.join(ICI, "..", ".."))
sys.path.insert(0, os.path.join(RACINE, "tools"))
sys.path.insert(0, os.path.join(RACINE, "tools", "medias"))

import base  # noqa: E402
import lecons  # noqa: E402
import genere_medias  # noqa: E402
import images  # noqa: E402

# The checker's figures (src/teacher/verification_donnees.cpp).
MINIMUM_BASE = 1300
MOTS_LECON, MOTS_SON_RARE, SONS_RARES = 40, 20, "N8w"
PAR_PLACE, SANS_MUETTE, MOTS_ECRITS = 12, 15, 12
PLACES_RARES = {("N", 0), ("8", 0), ("8", 1), ("j", 0), ("9", 0), ("E", 1), ("y", 0), ("z", 0),
                ("u", 0), ("§", 0)}
# The weak e written e never ends a word.
PLACES_RARES_ECRITES = {("9", 1, "e")}

# While the lessons lack pictured words, the words they need stay with a placeholder.
PROVISOIRE = False

# Words that a picture can hardly show: kept only when no other word does the lesson's job.
PEU_MONTRABLES = set("""
aider aimer attraper avaler balancer bercer blague bondir bruit cacher caresser chatouiller
clair cogner compter comptine construire court creux déménager descendre donner doux dur
échanger éclairer éclater émietter entrer espace faible fondu frapper fuir fuite gagner gentil
grignoter grogner honte honteux histoire heure idée imiter inviter joie jeune joli lent léger
lisse long lueur maigre méchant mignon mince mou nourrir onduler ondulé payer piquant plein
propre rapide rêver sale sec soif sombre sortir suivre sueur tacheté toucher trouver univers
usé vide vieux zapper zozoter ustensile témoin auteur engin menu signe soir tribu travail
voyage sieste source place station mie sou tir roc col vol sol pré mai mardi mercredi jeudi
vendredi samedi dimanche janvier février avril juin juillet septembre octobre novembre
décembre onze douze treize quatorze quinze seize vingt trente quarante cinquante mille once
zone lave brillant rayé doré argenté frisé cassé mouillé rugueux humide gris grand gros petit
haut beau été printemps marée ramper valser hisser traîner soulever toquer épousseter étaler
tailler verser ranger porter pousser tirer sentir montrer chercher regarder écouter lancer
jeter laver monter tomber tourner rouler voler taper piquer pincer semer récolter réparer
saigner soigner saler sucrer tartiner râper éplucher cracher mâcher lécher mordre nouer lacer
raser maquiller coiffer habiller déshabiller réveiller téléphoner sonner freiner conduire
klaxonner creuser bêcher tondre traire scier visser clouer colorier coller couper coudre
cuisiner peindre dessiner gratter hurler crier souffler glisser tousser patiner peigner
brosser boutonner promener jouer cueillir
""".split())


def fiches(lignes):
    res = []
    for l in lignes:
        f = {}
        for x in l.split("\t"):
            f.setdefault(x[1:x.index("]")], x[x.index("]") + 1:])
        res.append(f)
    return res


def avec_image(mots):
    table = genere_medias.lit_table(os.path.join(genere_medias.MEDIAS, "candidats.txt"))
    table.update(genere_medias.lit_table(os.path.join(genere_medias.MEDIAS, "images_mots.txt")))
    return {m for m in mots if m in table and table[m] != "-"
            and all(images.existe(c) for c in table[m].split("+"))}


def proteges(mots):
    """Words the lesson texts give as examples, the lessons exclude, or the tests name."""
    res = set()
    tout = {f["MOT"]: f for f in fiches(base.lignes_base(avec_retraits=False)[0])}
    for titre, com, script, exos, exclus in lecons.dans_l_ordre():
        # An example is a word the lesson shows; the other words of the text, and the
        # spellings it names (eau, ai), are just the teacher's prose.
        siens = {f["MOT"] for f in lecons.selection(list(tout.values()), script, exclus)}
        ecrits = {g for l in script for g in re.split(r"[./]", l[l.index("]") + 1:])}
        res.update(t for t in re.findall(r"\w+", com.lower())
                   if len(t) > 2 and t in siens and t not in ecrits)
        res.update(exclus.split())
    # Only the tests of the installed data read this base; the others bring their own words.
    for dossier, _, noms in os.walk(os.path.join(RACINE, "tests", "data")):
        for nom in noms:
            if nom.endswith((".cpp", ".h")):
                texte = open(os.path.join(dossier, nom), encoding="utf-8", errors="replace").read()
                res.update(re.findall(r'"([^"\\]+)"', texte))
    return res & set(mots)


class Lecon:
    def __init__(self, script, exclus, tout):
        self.p = script[0][9:] if script[0].startswith("[PHONEME]") else ""
        self.g = script[1][11:] if self.p else ""
        self.part = {}
        for f in lecons.selection(tout, script, exclus):
            _, deb, fin, sm, court = lecons.figures([f], self.p)
            v = [1, deb, fin, sm, court, 0, 0, 0, 0]
            if self.p:
                v[5:7] = lecons.attaque_rime([f], self.p, True)
                v[7:9] = lecons.attaque_rime([f], self.p, False)
            self.part[f["MOT"]] = v
        # A word without a picture is not kept for the sound-at-the-end or -start slots:
        # lecons.py leaves out of the advice a slot that the pictured words cannot run.
        self.rime = self.attaque = False

    @staticmethod
    def somme(parts):
        s = [0] * 9
        for v in parts.values() if isinstance(parts, dict) else parts:
            s = [a + b for a, b in zip(s, v)]
        return s

    def manque(self, s):
        n, deb, fin, sm, court = s[:5]
        if not self.p:
            return max(0, MOTS_ECRITS - n)
        m = [(MOTS_SON_RARE if self.p in SONS_RARES else MOTS_LECON) - n,
             0 if (self.p, 0) in PLACES_RARES else PAR_PLACE - deb,
             0 if (self.p, 1) in PLACES_RARES or (self.p, 1, self.g) in PLACES_RARES_ECRITES
             else PAR_PLACE - fin,
             SANS_MUETTE - sm, 2 * n - 3 * court]
        if self.rime:
            m += [6 - s[5], 3 - s[6]]
        if self.attaque:
            m += [6 - s[7], 3 - s[8]]
        return sum(max(0, x) for x in m)


def choisit(tout, illustres, gardes, minimum=MINIMUM_BASE):
    fiche = {f["MOT"]: f for f in tout}
    garde = set(illustres) | set(gardes)
    ls = [Lecon(script, exclus, tout) for _, _, script, _, exclus in lecons.dans_l_ordre()]
    sommes = [Lecon.somme([l.part[m] for m in garde if m in l.part]) for l in ls]
    manques = [l.manque(s) for l, s in zip(ls, sommes)]
    restants = sorted(m for m in fiche if m not in garde)

    def preference(m):
        return (m in PEU_MONTRABLES, int(fiche[m]["DIFF"]), "#" in fiche[m]["SGP"], len(m), m)

    pour_lecons = []
    while sum(manques):
        meilleur = None
        for m in restants:
            gain = sum(manques[k] - l.manque([a + b for a, b in zip(sommes[k], l.part[m])])
                       for k, l in enumerate(ls) if manques[k] and m in l.part)
            if gain > 0:
                cle = (m in PEU_MONTRABLES, -gain) + preference(m)[1:]
                if meilleur is None or cle < meilleur[0]:
                    meilleur = (cle, m)
        if meilleur is None:
            break
        m = meilleur[1]
        garde.add(m)
        restants.remove(m)
        pour_lecons.append(m)
        for k, l in enumerate(ls):
            if m in l.part:
                sommes[k] = [a + b for a, b in zip(sommes[k], l.part[m])]
                manques[k] = l.manque(sommes[k])
    pour_nombre = sorted(restants, key=preference)[:max(0, minimum - len(garde))]
    garde.update(pour_nombre)
    return garde, pour_lecons, pour_nombre, sum(manques)


def main():
    lignes, _ = base.lignes_base(avec_retraits=False)
    tout = fiches(lignes)
    tout.sort(key=lambda f: f["MOT"].lower())
    mots = [f["MOT"] for f in tout]
    illustres = avec_image(mots)
    gardes = proteges(mots)
    # The words a lesson would need, chosen among all, tell what a picture would mend.
    garde, pour_lecons, _, _ = choisit(tout, illustres, (), minimum=0)
    if not PROVISOIRE:
        garde = set(illustres)
    retraits = sorted((m for m in mots if m not in garde), key=str.lower)
    with open(os.path.join(ICI, "retraits.txt"), "w", encoding="utf-8") as f:
        f.write("# Mots de mots.txt hors de la base : aucune image claire ne les montre (écrit par retraits.py).\n")
        for k in range(0, len(retraits), 12):
            f.write(" ".join(retraits[k:k + 12]) + "\n")
    print("%d mots, %d avec image, %d retirés" % (len(garde), len(garde & illustres), len(retraits)))
    cites = sorted(m for m in gardes if m not in illustres)
    if cites:
        print("sans image, cités par les leçons ou les tests :", " ".join(cites))
    if pour_lecons:
        print("leçons sous les chiffres du vérificateur ; une image pour ces mots les aiderait :",
              " ".join(pour_lecons))
    if len(garde & illustres) < MINIMUM_BASE:
        print("la base a moins de %d mots : ajoutez des mots illustrés à mots.txt" % MINIMUM_BASE)
    return 1 if pour_lecons or len(garde & illustres) < MINIMUM_BASE else 0


if __name__ == "__main__":
    sys.exit(main())
