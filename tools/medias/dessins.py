"""Pictures of the resources folder: the board's slot pictures, the palm trees of the
score, the memory card's back, the logo and the method picture."""
import math

from PIL import Image, ImageDraw

from images import emoji, police

SARCELLE = (80, 128, 128)      # the board's teal
VIOLET = (112, 112, 255)       # the gauge's blue-violet
ORANGE = (255, 160, 60)
VERT = (60, 170, 80)
ROUGE = (220, 60, 60)
GRIS = (150, 150, 150)
FOND_CASE = (235, 245, 245)

EXO = 480  # side of a slot picture


def _toile(cote=EXO):
    im = Image.new("RGB", (cote, cote), "white")
    return im, ImageDraw.Draw(im)


def _colle(im, code, x, y, t):
    g = emoji(code, t)
    im.paste(g, (int(x), int(y)), g)


def _cases(d, x, y, textes, t=44, largeur=None, surligne=(), barre=(), couleur=SARCELLE,
           ecart=10, fond=FOND_CASE):
    """A row of boxes, each with its text; returns the right edge."""
    f = police(t)
    for k, s in enumerate(textes):
        w = largeur or max(60, int(d.textlength(s, font=f)) + 28)
        boite = (x, y, x + w, y + t + 30)
        plein = ORANGE if k in surligne else fond
        d.rounded_rectangle(boite, radius=12, fill=plein, outline=couleur, width=4)
        if s:
            d.text((x + w / 2, y + (t + 30) / 2), s, fill="black", font=f, anchor="mm")
        if k in barre:
            d.line((x + 6, y + t + 24, x + w - 6, y + 6), fill=ROUGE, width=7)
        x += w + ecart
    return x - ecart


def _centre_cases(d, y, textes, t=44, **kw):
    f = police(t)
    total = sum(max(60, int(d.textlength(s, font=f)) + 28) for s in textes) + 10 * (len(textes) - 1)
    if kw.get("largeur"):
        total = kw["largeur"] * len(textes) + 10 * (len(textes) - 1)
    return _cases(d, (EXO - total) // 2, y, textes, t, **kw)


def _texte(d, x, y, s, t=48, couleur="black", ancre="mm", grasse=True):
    d.text((x, y), s, fill=couleur, font=police(t, grasse), anchor=ancre)


def _fleche(d, x1, y1, x2, y2, couleur=VIOLET, epaisseur=8):
    d.line((x1, y1, x2, y2), fill=couleur, width=epaisseur)
    a = math.atan2(y2 - y1, x2 - x1)
    p = 22
    d.polygon([(x2, y2), (x2 - p * math.cos(a - 0.45), y2 - p * math.sin(a - 0.45)),
               (x2 - p * math.cos(a + 0.45), y2 - p * math.sin(a + 0.45))], fill=couleur)


def _silhouette(d, x, y, formes, couleur=SARCELLE):
    """Letter boxes: c short, h tall, b hanging below the line."""
    for s in formes:
        haut, bas = {"c": (40, 0), "h": (0, 0), "b": (40, -40)}[s]
        d.rectangle((x, y + haut, x + 34, y + 80 - bas), outline=couleur, width=4, fill=FOND_CASE)
        x += 40
    return x


CHAT, LAPIN, BATEAU, POMME, LUNE = "1f431", "1f430", "26f5", "1f34e", "1f319"
OREILLE = "1f442"


# Slot pictures redrawn since the first set: their own version remakes only them.
RETOUCHES_EXO = {"H": "2", "K": "2", "U": "2"}


def exo(lettre):
    """The picture of a board slot, telling the idea of its exercise."""
    im, d = _toile()
    L = lettre.upper()
    if L == "A":  # count the syllables: the word, then as many circles marked
        _colle(im, LAPIN, 140, 30, 200)
        for k in range(5):
            cx = 70 + k * 85
            d.ellipse((cx - 32, 310, cx + 32, 374), outline=SARCELLE, width=6,
                      fill=ORANGE if k < 2 else "white")
        _texte(d, 70, 420, "la", 36)
        _texte(d, 155, 420, "pin", 36)
    elif L == "B":  # is the sound in the word? ear with yes or no
        _colle(im, OREILLE, 150, 20, 180)
        _colle(im, "2705", 70, 250, 150)
        _colle(im, "274c", 260, 250, 150)
    elif L in "CD":  # the sound at the end / at the start of the word
        _colle(im, OREILLE, 30, 30, 120)
        _colle(im, LAPIN if L == "D" else BATEAU, 300, 30, 150)
        boites = ["", "", ""]
        _centre_cases(d, 230, boites, largeur=110, surligne=(2,) if L == "C" else (0,))
        if L == "C":
            _fleche(d, 120, 400, 320, 400)
            d.ellipse((330, 380, 370, 420), fill=VIOLET)
        else:
            d.ellipse((110, 380, 150, 420), fill=VIOLET)
            _fleche(d, 160, 400, 360, 400)
    elif L == "E":  # find by ear the syllable that holds the sound
        _colle(im, OREILLE, 30, 40, 110)
        _colle(im, LAPIN, 190, 20, 200)
        _centre_cases(d, 300, ["", ""], largeur=150, surligne=(1,))
        _colle(im, "1f446", 290, 380, 80)
    elif L == "F":  # find the written syllable
        _colle(im, LAPIN, 140, 20, 200)
        _centre_cases(d, 290, ["la", "pin"], t=60, surligne=(1,))
    elif L == "G":  # find the letter that makes the sound
        _colle(im, CHAT, 140, 20, 200)
        _centre_cases(d, 290, ["ch", "a", "t"], t=60, surligne=(1,))
    elif L == "H":  # build a word from syllables of other words
        _colle(im, "1f381", 20, 20, 110)    # cadeau gives "ca"
        _colle(im, "1f986", 185, 10, 110)   # canard, the word to build
        _colle(im, "1f98a", 350, 20, 110)   # renard gives "nard"
        _cases(d, 10, 150, ["ca", "deau"], t=28, surligne=(0,), ecart=6)
        _cases(d, 300, 150, ["re", "nard"], t=28, surligne=(1,), ecart=6)
        _fleche(d, 240, 150, 240, 300)
        _centre_cases(d, 320, ["ca", "nard"], t=54)
        _texte(d, 240, 440, "canard", 40, SARCELLE)
    elif L == "I":  # put the syllables back in order
        _colle(im, "1f40a", 150, 10, 180)
        _centre_cases(d, 210, ["co", "dile", "cro"], t=40)
        _fleche(d, 240, 300, 240, 350)
        _centre_cases(d, 365, ["cro", "co", "dile"], t=40, fond=(255, 235, 200))
    elif L == "J":  # the odd syllable out
        _colle(im, BATEAU, 150, 20, 180)
        _centre_cases(d, 260, ["ba", "mi", "teau"], t=56, barre=(1,))
    elif L == "K":  # mixed syllables dragged onto the rows beside the pictures
        _colle(im, "1f40d", 30, 20, 110)    # serpent, already rebuilt
        _cases(d, 170, 45, ["serpent"], t=40, surligne=(0,))
        _centre_cases(d, 195, ["gre", "ti"], t=40, fond=(255, 235, 200))
        _colle(im, "1f405", 30, 330, 110)   # tigre, still to rebuild
        _cases(d, 170, 355, [""], t=40, largeur=230)
        _fleche(d, 300, 270, 260, 345)
    elif L == "L":  # cut the word into syllables
        _colle(im, LAPIN, 150, 10, 180)
        _texte(d, 240, 300, "la  pin", 96)
        d.line((235, 240, 235, 360), fill=VIOLET, width=6)
        _colle(im, "2702", 330, 370, 90)
    elif L == "M":  # put the graphemes back in order
        _colle(im, BATEAU, 150, 10, 180)
        _centre_cases(d, 210, ["eau", "b", "t", "a"], t=40)
        _fleche(d, 240, 300, 240, 350)
        _centre_cases(d, 365, ["b", "a", "t", "eau"], t=40, fond=(255, 235, 200))
    elif L == "N":  # find the sound in the word's outline
        _colle(im, LUNE, 160, 20, 170)
        x = _silhouette(d, 130, 260, "hcc")
        d.rectangle((x - 40, 300, x - 6, 340), fill=ORANGE, outline=SARCELLE, width=4)
        _silhouette(d, x, 260, "c")
        _texte(d, 240, 400, "l u n e", 44, SARCELLE)
    elif L == "O":  # put the letters back in order
        _colle(im, "1f41f", 150, 10, 180)
        _centre_cases(d, 210, ["s", "p", "o", "i", "i", "s", "n", "o"], t=30, largeur=46, ecart=6)
        _fleche(d, 240, 290, 240, 340)
        _texte(d, 240, 400, "poisson", 64, SARCELLE)
    elif L == "P":  # the wrong letter
        _colle(im, BATEAU, 150, 10, 180)
        x = 60
        for k, c in enumerate("bapeau"):
            fond = (255, 200, 200) if k == 2 else FOND_CASE
            x = _cases(d, x, 260, [c], t=44, largeur=56, fond=fond) + 6
        _texte(d, 240, 420, "bateau", 48, SARCELLE)
    elif L == "Q":  # dictation: hear the word, write it with the letter keys
        _colle(im, OREILLE, 30, 30, 110)
        _colle(im, "270f", 340, 30, 110)
        _texte(d, 240, 210, "c h _ _", 72)
        _centre_cases(d, 300, list("abcde"), t=34, largeur=60, ecart=8)
        _centre_cases(d, 380, list("fghij"), t=34, largeur=60, ecart=8)
    elif L == "R":  # complete the word with the missing grapheme
        _colle(im, BATEAU, 150, 10, 180)
        x = _cases(d, 80, 220, ["b", "a", "t"], t=48, largeur=60, ecart=4)
        _cases(d, x + 4, 220, [""], t=48, largeur=110, fond="white", couleur=ORANGE)
        _centre_cases(d, 350, ["o", "au", "eau"], t=44, surligne=(2,))
    elif L == "S":  # find every time the word comes back in the text
        _texte(d, 30, 60, "le chat", 50, ancre="lm")
        lignes = ["un chat dort,", "le rat court,", "le chat joue."]
        f = police(44, False)
        for k, s in enumerate(lignes):
            y = 170 + 80 * k
            _texte(d, 30, y, s, 44, ancre="lm", grasse=False)
            if "chat" in s:
                x0 = 30 + d.textlength(s[:s.index("chat")], font=f)
                x1 = x0 + d.textlength("chat", font=f)
                d.rounded_rectangle((x0 - 8, y - 32, x1 + 8, y + 30), radius=10, outline=ORANGE, width=6)
        _colle(im, "1f50d", 340, 20, 110)
    elif L == "T":  # the word hidden in the grid of letters
        _colle(im, LUNE, 20, 20, 120)
        grille = ["ravo", "lune", "tirs", "pomu"]
        for r, ligne in enumerate(grille):
            for c, lettre in enumerate(ligne):
                x, y = 170 + c * 72, 150 + r * 72
                fond = ORANGE if r == 1 else FOND_CASE
                d.rectangle((x, y, x + 66, y + 66), fill=fond, outline=SARCELLE, width=3)
                _texte(d, x + 33, y + 33, lettre, 40)
    elif L == "U":  # recognise the word by its outline
        _colle(im, LUNE, 160, 10, 160)
        _silhouette(d, 60, 200, "hcch")
        _silhouette(d, 260, 200, "hccc", couleur=ORANGE)
        _texte(d, 337, 315, "lune", 36, SARCELLE)
        _silhouette(d, 150, 350, "cbch")
    elif L == "V":  # find the word that names the picture
        _colle(im, POMME, 20, 120, 200)
        for k, s in enumerate(["poire", "pomme", "prune", "pêche"]):
            _cases(d, 250, 60 + k * 95, [s], t=40, largeur=200, surligne=(0,) if k == 1 else ())
    elif L == "W":  # put each word under its picture
        for k, (code, mot) in enumerate([(CHAT, "chat"), (LAPIN, "lapin"), (POMME, "")]):
            x = 20 + k * 155
            _colle(im, code, x + 10, 30, 120)
            _cases(d, x, 170, [mot], t=34, largeur=140, surligne=(0,) if mot else ())
        _cases(d, 170, 330, ["pomme"], t=40, largeur=150)
        _fleche(d, 320, 360, 380, 250)
    elif L == "X":  # memory: find the picture and its written word
        for k in range(6):
            x, y = 20 + (k % 3) * 152, 40 + (k // 3) * 205
            boite = (x, y, x + 136, y + 185)
            if k == 0:
                d.rounded_rectangle(boite, radius=14, fill="white", outline=SARCELLE, width=5)
                _colle(im, CHAT, x + 13, y + 37, 110)
            elif k == 4:
                d.rounded_rectangle(boite, radius=14, fill="white", outline=SARCELLE, width=5)
                _texte(d, x + 68, y + 92, "chat", 40)
            else:
                d.rounded_rectangle(boite, radius=14, fill=SARCELLE, outline=SARCELLE, width=5)
                _texte(d, x + 68, y + 92, "?", 70, "white")
    else:
        raise ValueError(lettre)
    return im


def _palmier(etape, cote=32):
    """Palm tree of the score: 'D' not played yet, 0 (bare) to 5 (full and golden)."""
    s = 4
    C = cote * s
    im = Image.new("RGB", (C, C), "white")
    d = ImageDraw.Draw(im)
    if etape == "D":
        tronc, feuille, noix = (205, 205, 205), (215, 215, 215), None
        n = 5
    else:
        k = int(etape)
        tronc = (150, 95, 45) if k < 5 else (200, 140, 30)
        feuille = (60, 165, 60) if k < 5 else (245, 190, 20)
        noix = (110, 70, 30) if k >= 4 else None
        n = [0, 1, 2, 3, 5, 6][k]
    # sand, trunk
    d.ellipse((C * 0.15, C * 0.86, C * 0.85, C * 0.98), fill=(240, 220, 160) if etape != "D" else (235, 235, 235))
    bx, by, hx, hy = C * 0.5, C * 0.92, C * 0.55, C * 0.32
    for k in range(8):
        t = k / 8
        x = bx + (hx - bx) * t + math.sin(t * 3) * C * 0.05
        y = by + (hy - by) * t
        r = C * (0.07 - 0.025 * t)
        d.ellipse((x - r, y - r * 0.9, x + r, y + r * 0.9), fill=tronc, outline=tuple(max(0, c - 40) for c in tronc))
    # fronds, from the top, fanning out: each a tapered, drooping leaf
    angles = [-160, -20, -120, -60, -195, 15][:n]
    for a in angles:
        ra = math.radians(a)
        L = C * 0.40
        haut, bas = [], []
        for k in range(11):
            t = k / 10
            px = hx + math.cos(ra) * L * t
            py = hy + math.sin(ra) * L * t + C * 0.28 * t * t
            w = C * 0.075 * math.sin(math.pi * min(1, t * 1.1))
            haut.append((px, py - w))
            bas.append((px, py + w))
        d.polygon(haut + bas[::-1], fill=feuille, outline=tuple(max(0, c - 50) for c in feuille))
    if noix:
        for dx in (-0.05, 0.04):
            d.ellipse((hx + C * dx - C * 0.045, hy + C * 0.02, hx + C * dx + C * 0.045, hy + C * 0.11), fill=noix)
    if etape == "5":
        for (x, y) in ((0.18, 0.2), (0.85, 0.15), (0.82, 0.55)):
            cx, cy, r = C * x, C * y, C * 0.07
            d.polygon([(cx, cy - r), (cx + r * 0.3, cy - r * 0.3), (cx + r, cy), (cx + r * 0.3, cy + r * 0.3),
                       (cx, cy + r), (cx - r * 0.3, cy + r * 0.3), (cx - r, cy), (cx - r * 0.3, cy - r * 0.3)],
                      fill=(250, 200, 0))
    return im.resize((cote, cote), Image.LANCZOS)


def palmier(etape):
    return _palmier(etape)


def carte():
    """The back of a memory card."""
    C = 200
    im = Image.new("RGB", (C, C), "white")
    d = ImageDraw.Draw(im)
    motif = Image.new("RGB", (C, C), SARCELLE)
    dm = ImageDraw.Draw(motif)
    for k in range(-C, C, 24):
        dm.line((k, 0, k + C, C), fill=(95, 145, 145), width=3)
    masque = Image.new("L", (C, C), 0)
    ImageDraw.Draw(masque).rounded_rectangle((4, 4, C - 5, C - 5), radius=18, fill=255)
    im.paste(motif, (0, 0), masque)
    d.rounded_rectangle((16, 16, C - 17, C - 17), radius=12, outline=(200, 230, 230), width=4)
    d.ellipse((C / 2 - 46, C / 2 - 46, C / 2 + 46, C / 2 + 46), fill="white")
    d.text((C / 2, C / 2 + 2), "?", fill=SARCELLE, font=police(72), anchor="mm")
    return im


def logo():
    """The maker's logo of the splash window: the program's name beside an open book."""
    im = Image.new("RGB", (300, 110), "white")
    d = ImageDraw.Draw(im)
    d.rounded_rectangle((2, 2, 297, 107), radius=20, outline=SARCELLE, width=4)
    _colle(im, "1f4d6", 16, 15, 80)
    d.text((110, 55), "Voliane", fill=SARCELLE, font=police(52), anchor="lm")
    return im


def image_methode(titre):
    """A method's picture: a slate with its name."""
    im = Image.new("RGB", (400, 300), "white")
    d = ImageDraw.Draw(im)
    _colle(im, "1f4da", 20, 20, 120)
    _colle(im, "270f", 270, 30, 100)
    d.text((200, 215), titre, fill=SARCELLE, font=police(80), anchor="mm")
    d.text((200, 275), "a b c", fill=ORANGE, font=police(36), anchor="mm")
    return im


def sauve_gif(image, chemin):
    image.convert("P", palette=Image.ADAPTIVE, colors=64).save(chemin, "GIF")
