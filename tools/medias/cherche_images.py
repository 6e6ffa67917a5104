#!/usr/bin/python3
"""Helps find a word's picture: lists the icons of every picture set whose name holds one
of the given English keywords and draws them, with their ids, on one sheet.

    tools/medias/cherche_images.py --planche FICHIER.png cabbage lamb "post office"
"""
import argparse
import os
import sys

from PIL import Image, ImageDraw

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import images  # noqa: E402


def trouve(cle, maximum):
    cle = cle.lower().replace(" ", "-")
    res, vus = [], {}
    for prefixe in images.JEUX:
        jeu = images._jeu(prefixe)
        for nom in sorted(jeu["icons"]):
            # The same name in at most three sets, skin tones aside, to compare styles.
            if cle in nom and "skin-tone" not in nom and vus.get(nom, 0) < 3:
                vus[nom] = vus.get(nom, 0) + 1
                res.append("%s:%s" % (prefixe, nom))
    return res[:maximum]


def main():
    p = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    p.add_argument("cles", nargs="+")
    p.add_argument("--planche", required=True)
    p.add_argument("--max", type=int, default=40)
    a = p.parse_args()
    images.installe_twemoji()
    ids = []
    for c in a.cles:
        if ":" in c or all(x in "0123456789abcdef-" for x in c):
            ids.append(c)
        else:
            ids += trouve(c, a.max)
    cote, col = 110, 12
    feuille = Image.new("RGB", (col * cote, max(1, (len(ids) + col - 1) // col) * (cote + 26)), "white")
    d = ImageDraw.Draw(feuille)
    f = images.police(10, grasse=False)
    for k, ident in enumerate(ids):
        x, y = (k % col) * cote, (k // col) * (cote + 26)
        try:
            g = images.emoji(ident, cote - 14)
            feuille.paste(g, (x + 7, y + 2), g)
        except Exception:
            d.rectangle((x + 4, y + 4, x + cote - 4, y + cote - 4), outline="red")
        nom = ident.split(":")[-1]
        d.text((x + cote // 2, y + cote + 4), ident.split(":")[0], fill="gray", font=f, anchor="mm")
        d.text((x + cote // 2, y + cote + 16), nom[:20], fill="black", font=f, anchor="mm")
        print(ident)
    feuille.save(a.planche)


if __name__ == "__main__":
    main()
