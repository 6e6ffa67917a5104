"""Word pictures: one Twemoji glyph, centred on white, rendered from its SVG."""
import io
import os
import subprocess

from PIL import Image, ImageDraw, ImageFont

ICI = os.path.dirname(os.path.abspath(__file__))
TWEMOJI = os.path.join(ICI, "node_modules", "@twemoji", "svg")
POLICE = "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf"
POLICE_TEXTE = "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf"

COTE = 320  # side of a word picture, pixels
MARGE = 28


def installe_twemoji():
    """Fetches the picture set from the npm registry when it is not there yet."""
    if not os.path.isdir(TWEMOJI):
        subprocess.run(["npm", "install", "--no-audit", "--no-fund", "--prefix", ICI],
                       check=True, stdout=subprocess.DEVNULL)


def fichier_emoji(code):
    """The SVG of a code point sequence such as "1f431" or "1f468-200d-1f373"."""
    code = code.lower()
    for essai in (code, code.replace("-fe0f", "")):
        chemin = os.path.join(TWEMOJI, essai + ".svg")
        if os.path.exists(chemin):
            return chemin
    return None


def emoji(code, taille):
    """The glyph as an RGBA picture of `taille` pixels square."""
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
