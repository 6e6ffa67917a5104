#!/usr/bin/env python3
"""Writes data/Ressources/Liste_Phonemes.dat (Windows-1252, CR LF)."""
import os

# Order is the order the teacher's pickers show: vowels, consonants,
# semi-vowels, then the spoken final e of the school syllabification.
# 9 stands for the three "eu" sounds (peu, peur, petit); o for both o sounds
# (vélo, pomme); 5 for both nasal "in" sounds (lapin, brun).
PHONEMES = [
    ("a", "[a] comme dans ami, papa, chat", "a"),
    ("@", "[an] comme dans maman, dent, lampe", "an"),
    ("e", "[é] comme dans vélo, nez, école", "e"),
    ("E", "[è] comme dans mère, lait, forêt", "ai"),
    ("9", "[eu] comme dans feu, fleur, petit (eu fermé, eu ouvert et e prononcé)", "eu"),
    ("i", "[i] comme dans lit, île, stylo", "i"),
    ("5", "[in] comme dans lapin, pain, brun (in et un)", "in"),
    ("o", "[o] comme dans vélo, bateau, pomme (o fermé et o ouvert)", "o"),
    ("§", "[on] comme dans ballon, pont, ombre", "on"),
    ("u", "[ou] comme dans loup, roue, chou", "ou"),
    ("y", "[u] comme dans lune, tortue, mur", "u"),
    ("p", "[p] comme dans papa, pomme, soupe", "p"),
    ("b", "[b] comme dans bébé, robe, balle", "b"),
    ("t", "[t] comme dans tapis, tomate, patte", "t"),
    ("d", "[d] comme dans dame, radis, salade", "d"),
    ("m", "[m] comme dans maman, moto, plume", "m"),
    ("n", "[n] comme dans nid, lune, banane", "n"),
    ("N", "[gn] comme dans montagne, ligne, peigne", "gn"),
    ("g", "[g] comme dans gare, gâteau, bague", "g"),
    ("k", "[k] comme dans car, koala, coq, quille", "k"),
    ("S", "[ch] comme dans chat, vache, niche", "ch"),
    ("Z", "[j] comme dans jupe, girafe, genou", "j"),
    ("f", "[f] comme dans fée, phoque, girafe", "f"),
    ("v", "[v] comme dans vélo, lavabo, cave", "v"),
    ("s", "[s] comme dans sac, ciel, poisson, garçon", "s"),
    ("z", "[z] comme dans zèbre, rose, maison", "z"),
    ("l", "[l] comme dans lit, lune, balle", "l"),
    ("R", "[r] comme dans rat, robe, arbre", "r"),
    ("j", "[ill] comme dans fille, yoyo, soleil", "ill"),
    ("8", "[ui] comme dans huit, nuit, pluie", "ui"),
    ("w", "[w] comme dans oui, kiwi, roi (oi se dit [wa])", "w"),
    ("*", "[e] final dit en fin de syllabe, comme dans ta-ble, pom-me", "e_final"),
]

def main():
    racine = os.path.join(os.path.dirname(__file__), "..", "..", "data", "Ressources")
    lignes = ["[CODE]%s\t[LIB]%s\t[FIC]%s" % p for p in PHONEMES]
    with open(os.path.join(racine, "Liste_Phonemes.dat"), "wb") as f:
        f.write(("\r\n".join(lignes) + "\r\n").encode("cp1252"))

if __name__ == "__main__":
    main()
