#!/usr/bin/python3
"""Makes every picture and recording of the default data pack from its text data.

Only what is missing, or whose recipe changed since the last run, is made again: the
manifest tools/medias/manifeste.txt keeps a hash of the recipe of every file made.
A word added to the base gets its sound and, until tools/medias/images_mots.txt names
a picture for it, a placeholder picture.

    tools/genere_medias.py [--data DIR] [--tout] [--planche FICHIER.png] [--jobs N]

Needs espeak-ng, sox, lame, rsvg-convert, Pillow (python3-pil) and npm (the Twemoji
picture sets are fetched into tools/medias/node_modules).
"""
import argparse
import hashlib
import os
import sys
from concurrent.futures import ThreadPoolExecutor

ICI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(ICI, "medias"))

import dessins  # noqa: E402
import images  # noqa: E402
import jingles  # noqa: E402
import voix  # noqa: E402

RACINE = os.path.dirname(ICI)
MEDIAS = os.path.join(ICI, "medias")
MANIFESTE = os.path.join(MEDIAS, "manifeste.txt")

# Bump one of these to remake every file of its kind.
VERSION_VOIX = "1"
VERSION_IMAGE = "1"
VERSION_DESSIN = "1"
VERSION_JINGLE = "1"


def champs(ligne):
    """Tagged fields of one tab-separated line."""
    res = {}
    for f in ligne.split("\t"):
        if f.startswith("[") and "]" in f:
            res[f[1:f.index("]")]] = f[f.index("]") + 1:]
    return res


def lit_lignes(chemin):
    if not os.path.exists(chemin):
        return []
    with open(chemin, encoding="cp1252") as f:
        return [l.rstrip("\r\n") for l in f if l.strip()]


def lit_table(chemin):
    """A tools text table: key, tab, value; '#' starts a comment line."""
    table = {}
    if os.path.exists(chemin):
        for l in open(chemin, encoding="utf-8"):
            l = l.rstrip("\n")
            if l and not l.startswith("#") and "\t" in l:
                cle, val = l.split("\t", 1)
                table[cle] = val.split("\t")[0].strip()
    return table


def lit_manifeste():
    m = {}
    if os.path.exists(MANIFESTE):
        for l in open(MANIFESTE, encoding="utf-8"):
            if "\t" in l:
                k, v = l.rstrip("\n").split("\t")
                m[k] = v
    return m


def ecrit_manifeste(m):
    with open(MANIFESTE + ".tmp", "w", encoding="utf-8") as f:
        f.write("# Hash of the recipe of every generated file (tools/genere_medias.py).\n")
        for k in sorted(m):
            f.write("%s\t%s\n" % (k, m[k]))
    os.replace(MANIFESTE + ".tmp", MANIFESTE)


def empreinte(recette):
    return hashlib.sha1(repr(recette).encode("utf-8")).hexdigest()[:16]


class Travaux:
    """The list of files to make, each with its recipe and the function that makes it."""

    def __init__(self, data):
        self.data = data
        self.liste = []

    def ajoute(self, relatif, recette, fabrique):
        self.liste.append((relatif, empreinte(recette), fabrique))


def taches(data, correspondances):
    t = Travaux(data)
    R, B = "Ressources/", "Bases/"

    # Words of the base: sound and picture, sharing the base name [FIM].
    vus = set()
    mots_sans_image = []
    for l in lit_lignes(os.path.join(data, "Bases", "base_mots.csv")):
        f = champs(l)
        mot, fim = f.get("MOT", ""), f.get("FIM", "")
        if not mot or not fim or fim.lower() in vus:
            continue
        vus.add(fim.lower())
        ssp = f.get("SSP", "")
        texte = voix.texte_du_mot(mot, ssp, f.get("SGO", ""), f.get("SGP", ""))
        # A word read from its spelling keeps the recipe it always had.
        recette = ("mot", VERSION_VOIX, mot, ssp) + (() if texte == mot else (texte,))
        t.ajoute(B + fim + ".mp3", recette,
                 lambda out, texte=texte: voix.enregistre_mot(texte, out))
        code = correspondances.get(mot, "-")
        if code == "-" or not all(images.existe(c) for c in code.split("+")):
            mots_sans_image.append(mot)
            t.ajoute(B + fim + ".jpg", ("attente", VERSION_IMAGE),
                     lambda out: images.sauve_jpeg(images.image_attente(), out))
        else:
            t.ajoute(B + fim + ".jpg", ("image", VERSION_IMAGE, code),
                     lambda out, code=code: images.sauve_jpeg(images.image_mot(code), out))

    # Phonemes of the inventory.
    for l in lit_lignes(os.path.join(data, "Ressources", "Liste_Phonemes.dat")):
        f = champs(l)
        code, fic = f.get("CODE", ""), f.get("FIC", "")
        if code and fic:
            t.ajoute(R + "ph_" + fic + ".mp3", ("phoneme", VERSION_VOIX, voix.recette_phoneme(code)),
                     lambda out, code=code: voix.enregistre_phoneme(code, out))

    # Instructions, feedback sounds and jingles.
    for nom, phrase in lit_table(os.path.join(MEDIAS, "consignes.txt")).items():
        t.ajoute(R + nom, ("consigne", VERSION_VOIX, phrase, voix.MOTS_PAR_SECONDE),
                 lambda out, phrase=phrase: voix.enregistre_phrase(phrase, out))
    for nom in jingles.JINGLES:
        t.ajoute(R + nom, ("jingle", VERSION_JINGLE, nom),
                 lambda out, nom=nom: jingles.fabrique(nom, out))

    # Pictures of the resources folder.
    for k in range(24):
        lettre = chr(ord("A") + k)
        retouche = dessins.RETOUCHES_EXO.get(lettre)
        recette = ("exo", VERSION_DESSIN, lettre) + ((retouche,) if retouche else ())
        t.ajoute(R + "Exo_" + lettre + ".jpg", recette,
                 lambda out, lettre=lettre: dessins.exo(lettre).save(out, "JPEG", quality=88))
    for etape in "D012345":
        t.ajoute(R + "bilan" + etape + ".gif", ("palmier", VERSION_DESSIN, etape),
                 lambda out, etape=etape: dessins.sauve_gif(dessins.palmier(etape), out))
    t.ajoute(R + "Carte.gif", ("carte", VERSION_DESSIN),
             lambda out: dessins.sauve_gif(dessins.carte(), out))
    t.ajoute(R + "LogoKorvida.gif", ("logo", VERSION_DESSIN),
             lambda out: dessins.sauve_gif(dessins.logo(), out))

    # Each method's picture, named by its descriptif.txt, in its own folder.
    lecons = os.path.join(data, "Lecons")
    if os.path.isdir(lecons):
        for methode in sorted(os.listdir(lecons)):
            desc = os.path.join(lecons, methode, "descriptif.txt")
            nom = ""
            for l in lit_lignes(desc):
                if l.startswith("[IMAGE]"):
                    nom = l[7:].strip()
            if nom and nom.lower().endswith(".jpg"):
                t.ajoute("Lecons/" + methode + "/" + nom, ("methode", VERSION_DESSIN, methode),
                         lambda out, m=methode: dessins.image_methode(m).save(out, "JPEG", quality=88))
    return t, mots_sans_image


def main():
    p = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    p.add_argument("--data", default=os.path.join(RACINE, "data"))
    p.add_argument("--tout", action="store_true", help="remake every file")
    p.add_argument("--planche", help="write the contact sheet of the word pictures here")
    p.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    a = p.parse_args()

    images.installe_twemoji()
    # New words proposed with their picture count too; the main table has the last word.
    correspondances = lit_table(os.path.join(MEDIAS, "candidats.txt"))
    correspondances.update(lit_table(os.path.join(MEDIAS, "images_mots.txt")))
    travaux, sans_image = taches(a.data, correspondances)
    manifeste = lit_manifeste()
    a_faire = [(rel, h, fab) for rel, h, fab in travaux.liste
               if a.tout or manifeste.get(rel) != h or not os.path.exists(os.path.join(a.data, rel))]

    def fais(tache):
        rel, h, fab = tache
        out = os.path.join(a.data, rel)
        os.makedirs(os.path.dirname(out), exist_ok=True)
        tmp = out + ".tmp" + os.path.splitext(out)[1]
        fab(tmp)
        os.replace(tmp, out)
        return rel, h

    erreurs = 0
    with ThreadPoolExecutor(max_workers=a.jobs) as pool:
        for k, fut in enumerate([pool.submit(fais, x) for x in a_faire]):
            try:
                rel, h = fut.result()
                manifeste[rel] = h
            except Exception as e:  # one bad word must not stop the others
                erreurs += 1
                print("erreur : %s : %s" % (a_faire[k][0], e), file=sys.stderr)
            if k % 200 == 199:
                ecrit_manifeste(manifeste)
    # Files this tool made for a word that has left the base; files it did not make stay.
    voulus = {rel for rel, _, _ in travaux.liste}
    for rel in [r for r in manifeste if r not in voulus]:
        if os.path.exists(os.path.join(a.data, rel)):
            os.remove(os.path.join(a.data, rel))
        del manifeste[rel]
        print("retiré : " + rel)
    ecrit_manifeste(manifeste)
    print("%d fichiers refaits sur %d, %d erreurs" % (len(a_faire) - erreurs, len(travaux.liste), erreurs))
    with open(os.path.join(MEDIAS, "mots_sans_image.txt"), "w", encoding="utf-8") as f:
        f.write("# Words of the base shown by a placeholder: no picture of the set shows them well.\n")
        f.writelines(m + "\n" for m in sans_image)
    if sans_image:
        print("%d mots sans image (image d'attente), liste dans tools/medias/mots_sans_image.txt"
              % len(sans_image))

    if a.planche:
        entrees = []
        for l in lit_lignes(os.path.join(a.data, "Bases", "base_mots.csv")):
            f = champs(l)
            if f.get("FIM"):
                entrees.append((f.get("MOT", ""), os.path.join(a.data, "Bases", f["FIM"] + ".jpg")))
        images.planche(entrees, a.planche)
        print("planche : " + a.planche)
    return 1 if erreurs else 0


if __name__ == "__main__":
    sys.exit(main())
