#!/usr/bin/env python3
"""Draws the program's own pictures as SVG sources under resources/.

Every picture button symbol is drawn once, then in its states: normal (teal ring), pressed
(the symbol white on a filled blue-violet disc), greyed (grey on white). Run it again after
changing a symbol: python3 tools/dessine_images.py
"""
import math
import os

RACINE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")

TEAL = "#2B9E9B"
ENCRE = "#2F6F73"
CORPS = "#D3F0EC"
VIOLET = "#7070FF"
GRIS = "#A8A8A8"
GRIS_CLAIR = "#C8C8C8"
GRIS_FOND = "#EFEFEF"
VERT = "#2FA84F"
ROUGE = "#E0403A"
ORANGE = "#F29A2E"
POLICE = "Liberation Sans, Arial, DejaVu Sans, sans-serif"

# Colours by role in each state.
PALETTES = {
    "N": dict(fond="#FFFFFF", anneau=TEAL, encre=ENCRE, corps=CORPS, detail=ENCRE,
              vert=VERT, rouge=ROUGE, orange=ORANGE, papier="#FFFFFF", creux="#FFFFFF"),
    "V": dict(fond=VIOLET, anneau=VIOLET, encre="#FFFFFF", corps="#FFFFFF", detail=VIOLET,
              vert="#FFFFFF", rouge="#FFFFFF", orange="#FFFFFF", papier="#FFFFFF",
              creux=VIOLET),
    "G": dict(fond="#FFFFFF", anneau=GRIS_CLAIR, encre=GRIS, corps=GRIS_FOND, detail=GRIS,
              vert=GRIS, rouge=GRIS, orange=GRIS, papier="#FFFFFF", creux="#FFFFFF"),
}


def svg(largeur, hauteur, corps):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{largeur}" height="{hauteur}" '
            f'viewBox="0 0 {largeur} {hauteur}">\n{corps}</svg>\n')


def ecrit(chemin, contenu):
    chemin = os.path.join(RACINE, chemin)
    os.makedirs(os.path.dirname(chemin), exist_ok=True)
    with open(chemin, "w", encoding="utf-8") as f:
        f.write(contenu)


def anneau(p, cote):
    c = cote / 2
    epaisseur = cote * 5 / 64
    r = c - epaisseur / 2 - cote * 1.5 / 64
    if p["fond"] == VIOLET:
        return f'<circle cx="{c}" cy="{c}" r="{r + epaisseur / 2}" fill="{VIOLET}"/>\n'
    return (f'<circle cx="{c}" cy="{c}" r="{r}" fill="{p["fond"]}" stroke="{p["anneau"]}" '
            f'stroke-width="{epaisseur}"/>\n')


def trait(p, largeur=2.5):
    return (f'stroke="{p["encre"]}" stroke-width="{largeur}" stroke-linejoin="round" '
            f'stroke-linecap="round"')


# ---- 64 x 64 symbols, drawn inside a ring of radius about 24 centred on 32, 32 ----

def pouce(p):
    return (f'<rect x="16" y="30" width="7" height="21" rx="2" fill="{p["encre"]}"/>\n'
            f'<path d="M25 31 L29 19 Q30.5 14.5 34 15.5 Q37.5 16.8 36.5 21.5 L35 29 L42 29 '
            f'Q46 29 46 33 Q46 35 44.5 36 Q46.5 37.5 45.5 40 Q44.5 41.8 43 42.2 Q44.5 44 43.5 '
            f'46 Q42.5 48 40.5 48 Q41 50.5 38.5 51 L27 51 Q25 51 25 49 Z" '
            f'fill="{p["corps"]}" {trait(p)}/>\n'
            f'<path d="M36 36 L44.5 36 M36 42.2 L43 42.2 M36 48 L40.5 48" fill="none" '
            f'stroke="{p["detail"]}" stroke-width="2" stroke-linecap="round"/>\n')


def fleche(p, vers_droite):
    pts = [(15, 32), (30, 18), (30, 26), (48, 26), (48, 38), (30, 38), (30, 46)]
    if vers_droite:
        pts = [(64 - x, y) for x, y in pts]
    d = " ".join(f"{x},{y}" for x, y in pts)
    return (f'<polygon points="{d}" fill="{p["encre"]}" stroke="{p["encre"]}" '
            f'stroke-width="3" stroke-linejoin="round"/>\n')


def croix(p, couleur, c=32, demi=10, epaisseur=7):
    return (f'<path d="M{c - demi} {c - demi} L{c + demi} {c + demi} M{c + demi} {c - demi} '
            f'L{c - demi} {c + demi}" stroke="{couleur}" stroke-width="{epaisseur}" '
            f'stroke-linecap="round" fill="none"/>\n')


def engrenage(p):
    dents, r_ext, r_int = 8, 17, 12.5
    points = []
    for i in range(dents * 4):
        a = 2 * math.pi * (i - 0.5) / (dents * 4)
        r = r_ext if (i % 4) in (0, 1) else r_int
        points.append((32 + r * math.cos(a), 32 + r * math.sin(a)))
    d = " ".join(f"{x:.2f},{y:.2f}" for x, y in points)
    return (f'<polygon points="{d}" fill="{p["encre"]}" stroke="{p["encre"]}" '
            f'stroke-width="2" stroke-linejoin="round"/>\n'
            f'<circle cx="32" cy="32" r="5.5" fill="{p["creux"]}"/>\n')


def tete_parlante(p):
    return (f'<path d="M17 50 L17 41 Q11 34 13.5 26 Q17 16 27 16 Q35 16.5 37 24 L38 28 '
            f'L41.5 34 Q42 35.5 40 35.5 L38.5 35.5 L38.5 39.5 Q38.5 43 35 43 L30 43 L30 50 Z" '
            f'fill="{p["encre"]}" stroke="{p["encre"]}" stroke-width="1.5" '
            f'stroke-linejoin="round"/>\n'
            f'<circle cx="31" cy="26.5" r="1.8" fill="{p["creux"]}"/>\n'
            f'<path d="M45 27 Q48 31.5 45 36 M49 23.5 Q54.5 31.5 49 39.5" fill="none" '
            f'{trait(p, 2.8)}/>\n')


def histogramme(p):
    return (f'<rect x="19" y="34" width="7" height="14" rx="1.5" fill="{p["rouge"]}"/>\n'
            f'<rect x="28.5" y="26" width="7" height="22" rx="1.5" fill="{p["orange"]}"/>\n'
            f'<rect x="38" y="17" width="7" height="31" rx="1.5" fill="{p["vert"]}"/>\n'
            f'<path d="M16 49.5 L48 49.5" {trait(p, 3)}/>\n')


def lapin(p):
    return (f'<ellipse cx="26.5" cy="21" rx="4.5" ry="11" transform="rotate(-12 26.5 21)" '
            f'fill="{p["corps"]}" {trait(p, 2.2)}/>\n'
            f'<ellipse cx="37.5" cy="21" rx="4.5" ry="11" transform="rotate(12 37.5 21)" '
            f'fill="{p["corps"]}" {trait(p, 2.2)}/>\n'
            f'<ellipse cx="26.5" cy="22" rx="1.6" ry="6.5" transform="rotate(-12 26.5 22)" '
            f'fill="{p["detail"]}" opacity="0.45"/>\n'
            f'<ellipse cx="37.5" cy="22" rx="1.6" ry="6.5" transform="rotate(12 37.5 22)" '
            f'fill="{p["detail"]}" opacity="0.45"/>\n'
            f'<circle cx="32" cy="39" r="11.5" fill="{p["corps"]}" {trait(p, 2.2)}/>\n'
            f'<circle cx="27.5" cy="37" r="1.9" fill="{p["detail"]}"/>\n'
            f'<circle cx="36.5" cy="37" r="1.9" fill="{p["detail"]}"/>\n'
            f'<path d="M30.3 41.5 L33.7 41.5 L32 43.5 Z" fill="{p["detail"]}" '
            f'stroke="{p["detail"]}" stroke-width="1" stroke-linejoin="round"/>\n'
            f'<path d="M32 43.5 L32 45.5 M29 45.5 Q30.5 47 32 45.5 Q33.5 47 35 45.5 '
            f'M22.5 41 L28 42 M22.5 44.5 L28 43.5 M41.5 41 L36 42 M41.5 44.5 L36 43.5" '
            f'fill="none" stroke="{p["detail"]}" stroke-width="1.2" stroke-linecap="round"/>\n')


def ours(p):
    return (f'<circle cx="20.5" cy="21.5" r="6" fill="{p["corps"]}" {trait(p, 2.2)}/>\n'
            f'<circle cx="43.5" cy="21.5" r="6" fill="{p["corps"]}" {trait(p, 2.2)}/>\n'
            f'<circle cx="20.5" cy="21.5" r="2.6" fill="{p["detail"]}" opacity="0.45"/>\n'
            f'<circle cx="43.5" cy="21.5" r="2.6" fill="{p["detail"]}" opacity="0.45"/>\n'
            f'<circle cx="32" cy="34" r="15" fill="{p["corps"]}" {trait(p, 2.2)}/>\n'
            f'<ellipse cx="32" cy="40" rx="7" ry="5.2" fill="{p["papier"]}" '
            f'stroke="{p["detail"]}" stroke-width="1.6"/>\n'
            f'<circle cx="26" cy="30.5" r="2" fill="{p["detail"]}"/>\n'
            f'<circle cx="38" cy="30.5" r="2" fill="{p["detail"]}"/>\n'
            f'<ellipse cx="32" cy="37.8" rx="2.8" ry="2" fill="{p["detail"]}"/>\n'
            f'<path d="M32 39.5 L32 41.8 M29.3 42.3 Q32 44.3 34.7 42.3" fill="none" '
            f'stroke="{p["detail"]}" stroke-width="1.3" stroke-linecap="round"/>\n')


def elephant(p):
    return (f'<ellipse cx="18" cy="31" rx="9" ry="12" fill="{p["corps"]}" {trait(p, 2.2)}/>\n'
            f'<ellipse cx="46" cy="31" rx="9" ry="12" fill="{p["corps"]}" {trait(p, 2.2)}/>\n'
            f'<ellipse cx="19" cy="31.5" rx="4.5" ry="7.5" fill="{p["detail"]}" '
            f'opacity="0.35"/>\n'
            f'<ellipse cx="45" cy="31.5" rx="4.5" ry="7.5" fill="{p["detail"]}" '
            f'opacity="0.35"/>\n'
            f'<path d="M21 28 Q21 16 32 16 Q43 16 43 28 Q43 36 37 39 L37 46 Q37 50.5 41 50.5 '
            f'Q43.5 50.5 43.5 48 L46.5 48 Q46.5 54 40.5 54 Q33.5 54 33.5 46.5 L33.5 40 '
            f'L30.5 40 Q21 37 21 28 Z" fill="{p["corps"]}" {trait(p, 2.2)}/>\n'
            f'<circle cx="27.5" cy="28" r="1.9" fill="{p["detail"]}"/>\n'
            f'<circle cx="36.5" cy="28" r="1.9" fill="{p["detail"]}"/>\n'
            f'<path d="M30 36 Q27 38.5 25.5 37 M34 36" fill="none" stroke="{p["detail"]}" '
            f'stroke-width="1.2" stroke-linecap="round"/>\n')


def document(p, bande, texte=None, grille=False):
    s = (f'<path d="M20 14 L38 14 L46 22 L46 50 L20 50 Z" fill="{p["papier"]}" '
         f'{trait(p, 2.5)}/>\n'
         f'<path d="M38 14 L38 22 L46 22" fill="none" {trait(p, 2.2)}/>\n')
    if grille:
        s += (f'<rect x="24" y="26" width="18" height="18" fill="none" stroke="{p["detail"]}" '
              f'stroke-width="1.4"/>\n'
              f'<rect x="24" y="26" width="18" height="4.5" fill="{bande}"/>\n'
              f'<path d="M24 30.5 L42 30.5 M24 35 L42 35 M24 39.5 L42 39.5 M30 26 L30 44 '
              f'M36 26 L36 44" stroke="{p["detail"]}" stroke-width="1.2" fill="none"/>\n')
    else:
        s += (f'<path d="M24 22 L34 22 M24 26.5 L42 26.5" stroke="{p["detail"]}" '
              f'stroke-width="1.6" stroke-linecap="round"/>\n')
    if texte:
        s += (f'<rect x="14" y="31" width="30" height="13" rx="2.5" fill="{bande}"/>\n'
              f'<text x="29" y="41.6" font-family="{POLICE}" font-size="10.5" '
              f'font-weight="bold" text-anchor="middle" fill="{p["creux"]}">{texte}</text>\n')
    # The export arrow, out of the page.
    s += (f'<path d="M44 44 L52 44 M48.5 40 L52.5 44 L48.5 48" fill="none" '
          f'{trait(p, 2.6)}/>\n')
    return s


def oeil(p):
    return (f'<path d="M13 32 Q32 13 51 32 Q32 51 13 32 Z" fill="{p["papier"]}" '
            f'{trait(p, 2.6)}/>\n'
            f'<circle cx="32" cy="32" r="8" fill="{p["encre"]}"/>\n'
            f'<circle cx="32" cy="32" r="3.6" fill="{p["creux"]}"/>\n'
            f'<circle cx="34.5" cy="29.5" r="1.5" fill="{p["papier"]}"/>\n')


# ---- 128 x 128 answer buttons ----

def oreille(p):
    return (f'<path d="M38 52 Q38 28 60 28 Q82 28 82 50 Q82 62 73 69 Q66 74 66 84 '
            f'Q66 98 53 98 Q44 98 41 90" fill="{p["corps"]}" {trait(p, 5)}/>\n'
            f'<path d="M50 52 Q50 40 60 40 Q70 40 70 50 Q70 57 63 60 Q58 62 58 68" '
            f'fill="none" stroke="{p["detail"]}" stroke-width="4.5" stroke-linecap="round"/>\n')


def oreille_fleche(p):
    return oreille(p) + (
        f'<path d="M110 58 L90 58 M98 48 L88 58 L98 68" fill="none" stroke="{p["vert"]}" '
        f'stroke-width="7" stroke-linecap="round" stroke-linejoin="round"/>\n')


def oreille_croix(p):
    return oreille(p) + croix(p, p["rouge"], c=96, demi=10, epaisseur=7)


def fleche_vers_point(p):
    return (f'<path d="M22 64 L80 64 M66 48 L82 64 L66 80" fill="none" {trait(p, 9)}/>\n'
            f'<circle cx="100" cy="64" r="11" fill="{p["rouge"]}"/>\n')


def point_puis_fleche(p):
    return (f'<circle cx="28" cy="64" r="11" fill="{p["rouge"]}"/>\n'
            f'<path d="M48 64 L104 64 M90 48 L106 64 L90 80" fill="none" {trait(p, 9)}/>\n')


def croix_grande(p):
    return croix(p, p["rouge"], c=64, demi=24, epaisseur=14)


def bouton(numero, cote, dessin):
    for decalage, etat in enumerate("NVG"):
        p = PALETTES[etat]
        ecrit(f"images/{numero + decalage}.svg", svg(cote, cote, anneau(p, cote) + dessin(p)))


def cercles():
    # 220 empty circle, 221 the filled circle (its pressed state), 222 greyed, 223 the
    # filled circle greyed (a marked circle that is disabled).
    def rond(fond, bord):
        return svg(64, 64, f'<circle cx="32" cy="32" r="26" fill="{fond}" stroke="{bord}" '
                           f'stroke-width="5"/>\n')
    ecrit("images/220.svg", rond("#FFFFFF", TEAL))
    ecrit("images/221.svg", rond(VIOLET, VIOLET))
    ecrit("images/222.svg", rond("#FFFFFF", GRIS_CLAIR))
    ecrit("images/223.svg", rond(GRIS_CLAIR, GRIS_CLAIR))


# ---- outline boxes, 70 x 130: x-height band 50-100, ascenders from 10, descenders to 124 ----

def boites_silhouette():
    formes = {
        400: ("court", None),
        410: ("haut", None),
        420: ("bas", None),
        430: ("court", "aigu"),
        440: ("court", "grave"),
        450: ("court", "circonflexe"),
        460: ("court", "cedille"),
        470: ("court", "trema"),
    }
    etats = [  # outline colour, fill, mark colour
        (TEAL, "#FFFFFF", TEAL),
        (VIOLET, VIOLET, VIOLET),
        (GRIS_CLAIR, "#FFFFFF", GRIS_CLAIR),
        (ROUGE, "#FFFFFF", ROUGE),
    ]
    for numero, (forme, signe) in formes.items():
        haut, bas = {"court": (50, 100), "haut": (10, 100), "bas": (50, 124)}[forme]
        for decalage, (bord, fond, marque) in enumerate(etats):
            s = (f'<rect x="6" y="{haut}" width="58" height="{bas - haut}" rx="7" '
                 f'fill="{fond}" stroke="{bord}" stroke-width="5"/>\n')
            t = (f'fill="none" stroke="{marque}" stroke-width="6" stroke-linecap="round" '
                 f'stroke-linejoin="round"')
            if signe == "aigu":
                s += f'<path d="M30 40 L42 22" {t}/>\n'
            elif signe == "grave":
                s += f'<path d="M40 40 L28 22" {t}/>\n'
            elif signe == "circonflexe":
                s += f'<path d="M22 40 L35 24 L48 40" {t}/>\n'
            elif signe == "trema":
                s += (f'<circle cx="24" cy="33" r="5.5" fill="{marque}"/>\n'
                      f'<circle cx="46" cy="33" r="5.5" fill="{marque}"/>\n')
            elif signe == "cedille":
                s += f'<path d="M35 104 L35 111 Q46 112 44 119 Q42 125 30 123" {t}/>\n'
            ecrit(f"images/{numero + decalage}.svg", svg(70, 130, s))


def boites_syllabe():
    etats = [(TEAL, "#FFFFFF"), (VIOLET, VIOLET), (GRIS_CLAIR, "#FFFFFF"), (ROUGE, "#FFFFFF")]
    for decalage, (bord, fond) in enumerate(etats):
        ecrit(f"images/{480 + decalage}.svg",
              svg(130, 70, f'<rect x="4" y="4" width="122" height="62" rx="22" fill="{fond}" '
                           f'stroke="{bord}" stroke-width="5"/>\n'))


# ---- cursors, 32 x 32, white with a dark outline so they show on any background ----

CONTOUR = 'stroke="#1E2A2A" stroke-width="1.6" stroke-linejoin="round" stroke-linecap="round"'


def curseurs():
    doigt = (f'<path d="M10 16 L10 5 Q10 2 12.5 2 Q15 2 15 5 L15 13 Q15 11 17.3 11 '
             f'Q19.6 11 19.6 13.5 L19.6 14.5 Q19.6 12.5 21.9 12.5 Q24.2 12.5 24.2 15 L24.2 16 '
             f'Q24.2 14.2 26.3 14.2 Q28.5 14.2 28.5 16.8 L28.5 23 Q28.5 30.5 20.5 30.5 '
             f'L15.5 30.5 Q12 30.5 9.5 27.5 L4.5 21 Q3 19 4.8 17.6 Q6.6 16.4 8.3 18 Z" '
             f'fill="#FFFFFF" {CONTOUR}/>\n'
             f'<path d="M15 13 L15 19 M19.6 14.5 L19.6 19 M24.2 16 L24.2 19.5" fill="none" '
             f'{CONTOUR}/>\n')
    saisir = (f'<path d="M7 15 Q7 11 10 11 Q12 11 12.5 12.5 Q13 9.5 15.8 9.5 Q18 9.5 18.6 11.5 '
              f'Q19.3 9.8 21.6 9.8 Q24 9.8 24.4 12.5 Q25 11.3 26.6 11.3 Q29 11.3 29 14.5 '
              f'L29 20 Q29 29 20 29 L15 29 Q9 29 6.5 23.5 L4 18.5 Q3.2 16 5.4 15.2 Z" '
              f'fill="#FFFFFF" {CONTOUR}/>\n'
              f'<path d="M12.5 12.5 L12.5 16.5 M18.6 11.5 L18.6 16 M24.4 12.5 L24.4 16.5" '
              f'fill="none" {CONTOUR}/>\n')
    crayon = (f'<path d="M2 30 L4.2 22 L22 4.2 Q24 2.2 26 4.2 L27.8 6 Q29.8 8 27.8 10 L10 27.8 Z" '
              f'fill="#F7C948" {CONTOUR}/>\n'
              f'<path d="M22 4.2 L27.8 10 L25.6 12.2 L19.8 6.4 Z" fill="#F49AB0" {CONTOUR}/>\n'
              f'<path d="M2 30 L4.2 22 L10 27.8 Z" fill="#F3DEB8" {CONTOUR}/>\n'
              f'<path d="M2 30 L2.9 26.8 L5.2 29.1 Z" fill="#1E2A2A"/>\n')
    ecrit("curseurs/CURSEURDOIGTPOINTE.svg", svg(32, 32, doigt))
    ecrit("curseurs/CURSEURSAISIR.svg", svg(32, 32, saisir))
    ecrit("curseurs/CURSEURCRAYON.svg", svg(32, 32, crayon))


def icone():
    s = (f'<rect x="4" y="4" width="248" height="248" rx="56" fill="{TEAL}"/>\n'
         f'<path d="M128 82 Q96 62 44 66 L44 190 Q96 186 128 206 Q160 186 212 190 L212 66 '
         f'Q160 62 128 82 Z" fill="#FFFFFF" stroke="#FFFFFF" stroke-width="8" '
         f'stroke-linejoin="round"/>\n'
         f'<path d="M128 82 L128 204" stroke="{TEAL}" stroke-width="6" stroke-linecap="round"/>\n'
         f'<path d="M62 94 Q90 92 112 102 M62 120 Q90 118 112 128 M62 146 Q90 144 112 154" '
         f'fill="none" stroke="{CORPS}" stroke-width="7" stroke-linecap="round"/>\n'
         f'<text x="171" y="160" font-family="{POLICE}" font-size="84" font-weight="bold" '
         f'text-anchor="middle" fill="{VIOLET}">a</text>\n')
    ecrit("icone/voliane.svg", svg(256, 256, s))


def main():
    bouton(100, 64, pouce)
    bouton(110, 64, lambda p: fleche(p, False))
    bouton(120, 64, lambda p: fleche(p, True))
    bouton(130, 64, lambda p: croix(p, p["encre"]))
    bouton(140, 64, engrenage)
    bouton(150, 64, tete_parlante)
    bouton(160, 64, histogramme)
    bouton(170, 64, lapin)
    bouton(180, 64, ours)
    bouton(190, 64, elephant)
    bouton(200, 64, lambda p: document(p, p["rouge"], texte="PDF"))
    bouton(210, 64, lambda p: document(p, p["vert"], grille=True))
    cercles()
    bouton(250, 64, oeil)
    bouton(300, 128, oreille_fleche)
    bouton(310, 128, oreille_croix)
    bouton(320, 128, fleche_vers_point)
    bouton(330, 128, point_puis_fleche)
    bouton(341, 128, croix_grande)
    boites_silhouette()
    boites_syllabe()
    curseurs()
    icone()


if __name__ == "__main__":
    main()
