#!/usr/bin/python3
"""Makes the PDF writer's metric files (data/Ressources/Fonts/*.afm) from the AFM files
of Debian's fonts-urw-base35, whose fonts have the widths of the standard PDF fonts.

Each file is named as the writer names its fonts and keeps the header and the widths of
the source file; the character codes of the text fonts are rewritten as Windows-1252
codes (the sources give the Adobe standard codes, where é has none), so the writer reads
a text's width straight from its bytes. Symbol and ZapfDingbats keep their own codes.

    tools/genere_polices.py [--source DIR] [--data DIR]
"""
import argparse
import os
import sys

ICI = os.path.dirname(os.path.abspath(__file__))
RACINE = os.path.dirname(ICI)

# Name written by the writer -> (source file, standard font name)
POLICES = {
    "Helvetica": ("NimbusSans-Regular", "Helvetica"),
    "Helvetica-Bold": ("NimbusSans-Bold", "Helvetica-Bold"),
    "Helvetica-Oblique": ("NimbusSans-Italic", "Helvetica-Oblique"),
    "Helvetica-BoldOblique": ("NimbusSans-BoldItalic", "Helvetica-BoldOblique"),
    "Courier": ("NimbusMonoPS-Regular", "Courier"),
    "Courier-Bold": ("NimbusMonoPS-Bold", "Courier-Bold"),
    "Courier-Oblique": ("NimbusMonoPS-Italic", "Courier-Oblique"),
    "Courier-BoldOblique": ("NimbusMonoPS-BoldItalic", "Courier-BoldOblique"),
    "Times-Roman": ("NimbusRoman-Regular", "Times-Roman"),
    "Times-Bold": ("NimbusRoman-Bold", "Times-Bold"),
    "TimesItalic": ("NimbusRoman-Italic", "Times-Italic"),
    "Times-BoldItalic": ("NimbusRoman-BoldItalic", "Times-BoldItalic"),
    "Symbol": ("StandardSymbolsPS", "Symbol"),
    "ZapfDingbats": ("D050000L", "ZapfDingbats"),
}
SYMBOLIQUES = {"Symbol", "ZapfDingbats"}

# Glyph names of the Windows-1252 codes 32 to 255 (the PDF WinAnsi encoding).
ASCII = (
    "space exclam quotedbl numbersign dollar percent ampersand quotesingle parenleft "
    "parenright asterisk plus comma hyphen period slash zero one two three four five six "
    "seven eight nine colon semicolon less equal greater question at A B C D E F G H I J K "
    "L M N O P Q R S T U V W X Y Z bracketleft backslash bracketright asciicircum "
    "underscore grave a b c d e f g h i j k l m n o p q r s t u v w x y z braceleft bar "
    "braceright asciitilde"
).split()
HAUT = {
    0x80: "Euro", 0x82: "quotesinglbase", 0x83: "florin", 0x84: "quotedblbase",
    0x85: "ellipsis", 0x86: "dagger", 0x87: "daggerdbl", 0x88: "circumflex",
    0x89: "perthousand", 0x8A: "Scaron", 0x8B: "guilsinglleft", 0x8C: "OE", 0x8E: "Zcaron",
    0x91: "quoteleft", 0x92: "quoteright", 0x93: "quotedblleft", 0x94: "quotedblright",
    0x95: "bullet", 0x96: "endash", 0x97: "emdash", 0x98: "tilde", 0x99: "trademark",
    0x9A: "scaron", 0x9B: "guilsinglright", 0x9C: "oe", 0x9E: "zcaron", 0x9F: "Ydieresis",
    0xA0: "space",
}
LATIN1 = (
    "exclamdown cent sterling currency yen brokenbar section dieresis copyright "
    "ordfeminine guillemotleft logicalnot hyphen registered macron degree plusminus "
    "twosuperior threesuperior acute mu paragraph periodcentered cedilla onesuperior "
    "ordmasculine guillemotright onequarter onehalf threequarters questiondown Agrave "
    "Aacute Acircumflex Atilde Adieresis Aring AE Ccedilla Egrave Eacute Ecircumflex "
    "Edieresis Igrave Iacute Icircumflex Idieresis Eth Ntilde Ograve Oacute Ocircumflex "
    "Otilde Odieresis multiply Oslash Ugrave Uacute Ucircumflex Udieresis Yacute Thorn "
    "germandbls agrave aacute acircumflex atilde adieresis aring ae ccedilla egrave eacute "
    "ecircumflex edieresis igrave iacute icircumflex idieresis eth ntilde ograve oacute "
    "ocircumflex otilde odieresis divide oslash ugrave uacute ucircumflex udieresis yacute "
    "thorn ydieresis"
).split()
# Other names some fonts give the same glyph.
VARIANTES = {"mu": ["uni00B5"], "space": ["uni00A0", "nbspace"], "hyphen": ["uni00AD"]}


def codes_winansi():
    codes = {32 + i: n for i, n in enumerate(ASCII)}
    codes.update(HAUT)
    codes.update({0xA1 + i: n for i, n in enumerate(LATIN1)})
    assert len(codes) == 95 + 28 + 95 and max(codes) == 255, len(codes)
    return codes


def lit_afm(chemin):
    with open(chemin, encoding="latin-1") as f:
        lignes = f.read().splitlines()
    debut = next(i for i, l in enumerate(lignes) if l.startswith("StartCharMetrics"))
    fin = next(i for i, l in enumerate(lignes) if l.startswith("EndCharMetrics"))
    entete = lignes[:debut]
    metriques = []
    for l in lignes[debut + 1:fin]:
        champs = {}
        for morceau in l.split(";"):
            mots = morceau.split()
            if len(mots) >= 2:
                champs[mots[0]] = mots[1:]
        metriques.append(champs)
    return entete, metriques


def genere(source, cible, nom, police, standard):
    entete, metriques = lit_afm(os.path.join(source, police + ".afm"))
    sortie = []
    for l in entete:
        if l.startswith("FontName "):
            l = "FontName " + standard
        elif l.startswith("EncodingScheme ") and nom not in SYMBOLIQUES:
            l = "EncodingScheme WinAnsiEncoding"
        sortie.append(l)
    sortie.insert(1, "Comment Widths of %s.afm (fonts-urw-base35) as metrics of %s"
                  % (police, standard))
    lignes = []
    if nom in SYMBOLIQUES:
        for m in metriques:
            code = int(m["C"][0])
            if code > 0:
                lignes.append((code, m["WX"][0], m["N"][0]))
    else:
        largeurs = {m["N"][0]: m["WX"][0] for m in metriques if "N" in m}
        for code, glyphe in sorted(codes_winansi().items()):
            noms = [glyphe] + VARIANTES.get(glyphe, [])
            trouve = next((n for n in noms if n in largeurs), None)
            if trouve is None:
                sys.exit("%s: pas de glyphe %s" % (police, glyphe))
            lignes.append((code, largeurs[trouve], glyphe))
    sortie.append("StartCharMetrics %d" % len(lignes))
    sortie += ["C %d ; WX %s ; N %s ;" % l for l in lignes]
    sortie += ["EndCharMetrics", "EndFontMetrics"]
    with open(os.path.join(cible, nom + ".afm"), "w", encoding="latin-1", newline="") as f:
        f.write("\r\n".join(sortie) + "\r\n")


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--source", default="/usr/share/fonts/type1/urw-base35")
    p.add_argument("--data", default=os.path.join(RACINE, "data"))
    a = p.parse_args()
    cible = os.path.join(a.data, "Ressources", "Fonts")
    os.makedirs(cible, exist_ok=True)
    for nom, (police, standard) in POLICES.items():
        genere(a.source, cible, nom, police, standard)


if __name__ == "__main__":
    main()
