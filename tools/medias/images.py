"""Word pictures: one glyph, centred on white, rendered from its SVG.

A picture id is a Twemoji code point sequence ("1f41d"), or a set prefix and an icon
name from one of the Iconify sets ("openmoji:lamb", "noto:goat", "fluent:broom",
"emojione:bread", "fxemoji:lamb", "noto-v1:goat", "streamline:ewe", "fluent3d:broom",
"flatcolor:globe", "game:anvil", the Streamline colour sets "sultimate:bicycle", "splump:",
"sflex:", "skameleon:", "scolor:", "sfreehand:", and "fluentcolor:", "marketeq:"), or "dessin:name", a picture drawn for this program in
dessins_mots/name.svg; a silhouette of game: is filled with its colour ("game:anvil@8d6e63").
"""
import io
import json
import os
import re
import subprocess
import threading

from PIL import Image, ImageDraw, ImageFont

ICI = os.path.dirname(os.path.abspath(__file__))
TWEMOJI = os.path.join(ICI, "node_modules", "@twemoji", "svg")
POLICE = "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf"
POLICE_TEXTE = "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf"

COTE = 320  # side of a word picture, pixels
MARGE = 28


ICONIFY = os.path.join(ICI, "node_modules", "@iconify-json")
JEUX = {"openmoji": "openmoji", "noto": "noto", "fluent": "fluent-emoji-flat",
        "game": "game-icons", "emojione": "emojione", "emojione-v1": "emojione-v1",
        "fxemoji": "fxemoji", "noto-v1": "noto-v1", "streamline": "streamline-emojis",
        "fluent3d": "fluent-emoji", "flatcolor": "flat-color-icons",
        "sultimate": "streamline-ultimate-color", "splump": "streamline-plump-color",
        "sflex": "streamline-flex-color", "skameleon": "streamline-kameleon-color",
        "scolor": "streamline-color", "sfreehand": "streamline-freehand-color",
        "fluentcolor": "fluent-color", "marketeq": "marketeq"}
COULEUR_SILHOUETTE = "#5b7fb8"  # a calm blue beside the colour emoji
_jeux_charges = {}
_verrou = threading.Lock()


def installe_twemoji():
    """Fetches the picture sets from the npm registry when they are not there yet."""
    if not os.path.isdir(TWEMOJI) or any(
            not os.path.isdir(os.path.join(ICONIFY, j)) for j in JEUX.values()):
        subprocess.run(["npm", "install", "--no-audit", "--no-fund", "--prefix", ICI],
                       check=True, stdout=subprocess.DEVNULL)


def _jeu(prefixe):
    with _verrou:
        if prefixe not in _jeux_charges:
            chemin = os.path.join(ICONIFY, JEUX[prefixe], "icons.json")
            with open(chemin, encoding="utf-8") as f:
                _jeux_charges[prefixe] = json.load(f)
        return _jeux_charges[prefixe]


DESSINS = os.path.join(ICI, "dessins_mots")


def svg_dessin(nom):
    """The SVG text of "dessin:name", a picture drawn for this program, or None."""
    chemin = os.path.join(DESSINS, nom + ".svg")
    if not re.fullmatch(r"[a-z0-9_]+", nom) or not os.path.exists(chemin):
        return None
    with open(chemin, encoding="utf-8") as f:
        return f.read()


def svg_iconify(ident):
    """The SVG text of "prefix:name[@colour]", or None when the set lacks it."""
    prefixe, _, nom = ident.partition(":")
    nom, _, couleur = nom.partition("@")
    if prefixe == "dessin":
        return svg_dessin(nom)
    if prefixe not in JEUX:
        return None
    jeu = _jeu(prefixe)
    transformations = []
    for _ in range(8):  # an alias names its parent, maybe flipped
        if nom in jeu["icons"]:
            break
        alias = jeu.get("aliases", {}).get(nom)
        if alias is None:
            return None
        if alias.get("hFlip"):
            transformations.append("h")
        nom = alias["parent"]
    else:
        return None
    icone = jeu["icons"][nom]
    l, h = icone.get("width", jeu.get("width", 16)), icone.get("height", jeu.get("height", 16))
    x, y = icone.get("left", 0), icone.get("top", 0)
    corps = icone["body"]
    if prefixe == "game":
        corps = corps.replace("currentColor", "#" + couleur if couleur else COULEUR_SILHOUETTE)
    if transformations.count("h") % 2:
        corps = '<g transform="translate(%g 0) scale(-1 1)">%s</g>' % (2 * x + l, corps)
    return ('<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            'viewBox="%g %g %g %g" width="%g" height="%g">%s</svg>' % (x, y, l, h, l, h, corps))


def existe(code):
    """Whether a picture id names a glyph of one of the sets."""
    if ":" in code:
        return svg_iconify(code) is not None
    return fichier_emoji(code) is not None


def fichier_emoji(code):
    """The SVG of a code point sequence such as "1f431" or "1f468-200d-1f373"."""
    code = code.lower()
    if not re.fullmatch(r"[0-9a-f-]+", code):
        return None
    for essai in (code, code.replace("-fe0f", "")):
        chemin = os.path.join(TWEMOJI, essai + ".svg")
        if os.path.exists(chemin):
            return chemin
    return None


def emoji(code, taille):
    """The glyph as an RGBA picture of `taille` pixels square."""
    if ":" in code:
        svg = svg_iconify(code)
        if svg is None:
            raise KeyError("pas de dessin pour " + code)
        png = subprocess.run(["rsvg-convert", "-w", str(taille), "-h", str(taille)],
                             input=svg.encode("utf-8"), check=True, capture_output=True).stdout
    else:
        chemin = fichier_emoji(code)
        if chemin is None:
            raise KeyError("pas de dessin pour " + code)
        png = subprocess.run(["rsvg-convert", "-w", str(taille), "-h", str(taille), chemin],
                             check=True, capture_output=True).stdout
    return Image.open(io.BytesIO(png)).convert("RGBA")


def police(taille, grasse=True):
    return ImageFont.truetype(POLICE if grasse else POLICE_TEXTE, taille)


def image_mot(codes):
    """A word picture: one glyph, or two side by side ("1f34e+1f34e")."""
    fond = Image.new("RGB", (COTE, COTE), "white")
    parties = codes.split("+")
    if len(parties) == 1:
        g = emoji(parties[0], COTE - 2 * MARGE)
        fond.paste(g, (MARGE, MARGE), g)
    else:
        t = (COTE - 2 * MARGE) // len(parties) + 20
        x0 = (COTE - t * len(parties)) // 2
        for k, p in enumerate(parties):
            g = emoji(p, t)
            fond.paste(g, (x0 + k * t, (COTE - t) // 2), g)
    return fond


def image_attente():
    """Stands for a word that has no picture yet: a plain frame with a question mark."""
    fond = Image.new("RGB", (COTE, COTE), "white")
    d = ImageDraw.Draw(fond)
    d.rounded_rectangle((MARGE, MARGE, COTE - MARGE, COTE - MARGE), radius=30,
                        outline=(200, 200, 200), width=8)
    f = police(170)
    d.text((COTE // 2, COTE // 2), "?", fill=(190, 190, 190), font=f, anchor="mm")
    return fond


def sauve_jpeg(image, chemin):
    image.save(chemin, "JPEG", quality=82, optimize=True, progressive=False)


def planche(entrees, chemin, colonnes=20, vignette=120):
    """Contact sheet: every word picture with its word under it."""
    haut = vignette + 22
    lignes = (len(entrees) + colonnes - 1) // colonnes
    feuille = Image.new("RGB", (colonnes * vignette, max(1, lignes) * haut), "white")
    d = ImageDraw.Draw(feuille)
    f = police(13, grasse=False)
    for k, (mot, fichier) in enumerate(entrees):
        x, y = (k % colonnes) * vignette, (k // colonnes) * haut
        try:
            im = Image.open(fichier).convert("RGB")
            im.thumbnail((vignette - 8, vignette - 8))
            feuille.paste(im, (x + (vignette - im.width) // 2, y + 2))
        except OSError:
            d.rectangle((x + 4, y + 4, x + vignette - 4, y + vignette - 4), outline="red", width=3)
        d.text((x + vignette // 2, y + vignette + 9), mot, fill="black", font=f, anchor="mm")
    feuille.save(chemin, "PNG", optimize=True)
