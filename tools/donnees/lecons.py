#!/usr/bin/env python3
"""Writes the ZOZI method (data/Lecons/ZOZI) and prints what each lesson selects."""
import os, subprocess, sys

ICI = os.path.dirname(os.path.abspath(__file__))
RACINE = os.path.normpath(os.path.join(ICI, "..", ".."))
DOSSIER = os.path.join(RACINE, "data", "Lecons", "ZOZI")

# The advice written below is what each lesson should offer; after the lessons are written,
# the slots that the data checker finds unplayable at level 1 are taken out of it.

# (title, comment, script lines, advised slots, excluded words)
SON_E = ("Le son [e] écrit e", "La lettre e sans accent, à la fin d'une syllabe, se lit [e] : un son court et doux (che-val, pe-tit, re-nard, cerise). Ne pas le confondre avec [é]. Quand e est suivi de deux consonnes (herbe, perle), il se lit [è] : ce sera pour la leçon 21.",
  ["[PHONEME]9", "[GRAPHEMES]e", "[POSITION]111"], "abefghlvwx", "")

LECONS = [
 ("Le son [a]", "Premier son de la méthode. Faire dire [a] en ouvrant bien la bouche, puis chercher des mots qui commencent ou finissent par [a] : avion, papa, chocolat.|Les mots de la leçon sont écrits avec a, à ou â.",
  ["[PHONEME]a", "[GRAPHEMES]a.à.â", "[POSITION]111"], "abdghvwx", ""),
 ("Le son [i]", "Faire sourire l'enfant en disant [i]. Le son s'écrit i, î ou y (stylo, cygne).|Faire repérer le point sur le i.",
  ["[PHONEME]i", "[GRAPHEMES]i.î.y", "[POSITION]111"], "abcdghvwx", ""),
 ("Le son [o]", "Arrondir les lèvres pour dire [o]. Dans cette leçon, le son s'écrit o ou ô (vélo, moto, hôpital) ; au et eau viendront plus tard.",
  ["[PHONEME]o", "[GRAPHEMES]o.ô", "[POSITION]111"], "abcdghvwx", ""),
 ("Le son [u] écrit u", "Le son [u] (lune, tortue) : lèvres en avant, comme pour siffler. Ne pas confondre avec [ou].|Les mots où u fait un autre son (huit, nuage) ne sont pas pris.",
  ["[PHONEME]y", "[GRAPHEMES]u.û", "[POSITION]111"], "abcdghvwx", ""),
 ("Le son [é] écrit é", "Le son [é] avec l'accent aigu (vélo, bébé, école). Montrer l'accent qui « monte ».",
  ["[PHONEME]e", "[GRAPHEMES]é", "[POSITION]111"], "abcdeghvwx", ""),
 ("Le son [è] écrit è, ê, e", "Le son [è] s'écrit è (chèvre), ê (fête, forêt), ou e devant deux consonnes (herbe, perle) et devant une consonne finale qui se prononce (mer, cerf) : cette leçon vient après les consonnes dont elle a besoin.",
  ["[PHONEME]E", "[GRAPHEMES]è.ê.e", "[POSITION]111"], "abdeghvwx", ""),
 ("Le son [l]", "Première consonne, dès la troisième leçon : le son [l] se prolonge, on peut le « chanter ». Lire les syllabes la, li, puis lo, lu quand o et u sont vus.",
  ["[PHONEME]l", "[GRAPHEMES]l.ll", "[POSITION]111"], "abcdefghlvwx", ""),
 ("Le son [m]", "Le son [m] se dit bouche fermée : mmmm. Lire ma, mi, mo, mu, puis des mots comme moto, ami, pomme.",
  ["[PHONEME]m", "[GRAPHEMES]m.mm", "[POSITION]111"], "abdefghlvwx", ""),
 ("Le son [r]", "Le son [r] se dit au fond de la bouche. S'entraîner avec ra, ri, ro, ru et des mots comme rat, radis, arbre.",
  ["[PHONEME]R", "[GRAPHEMES]r.rr", "[POSITION]111"], "abcdefghlvwx", ""),
 ("Le son [s] écrit s, ss", "Le son [s] siffle comme un serpent. Il s'écrit s ou ss (sac, poisson). Entre deux voyelles, un seul s fait [z] : voir plus tard.",
  ["[PHONEME]s", "[GRAPHEMES]s.ss", "[POSITION]111"], "abdefghlvwx", ""),
 ("Le son [t]", "Le son [t] est bref : on ne peut pas le prolonger. Faire poser la langue contre les dents.",
  ["[PHONEME]t", "[GRAPHEMES]t.tt.th", "[POSITION]111"], "abdefghlvwx", ""),
 ("Le son [p]", "Le son [p] : les lèvres s'ouvrent d'un coup. Opposer [p] et [b] en mettant la main devant la bouche.",
  ["[PHONEME]p", "[GRAPHEMES]p.pp", "[POSITION]111"], "abdefghlvwx", ""),
 ("Le son [n]", "Le son [n] passe par le nez. Opposer [n] et [m] (nez, mer).",
  ["[PHONEME]n", "[GRAPHEMES]n.nn", "[POSITION]111"], "abdefghlvwx", ""),
 ("Le son [d]", "Le son [d] : la langue frappe derrière les dents. Opposer [d] et [t] (dé, thé).",
  ["[PHONEME]d", "[GRAPHEMES]d.dd", "[POSITION]111"], "abdefghlvwx", ""),
 ("Le son [v]", "Le son [v] fait vibrer la lèvre : vvvv. Opposer [v] et [f] (vache, fée).",
  ["[PHONEME]v", "[GRAPHEMES]v.w", "[POSITION]111"], "abdefghlvwx", ""),
 ("Le son [f] écrit f, ff", "Le son [f] souffle sans vibrer. Il s'écrit f ou ff (fée, girafe, coiffeur) ; ph viendra plus tard.",
  ["[PHONEME]f", "[GRAPHEMES]f.ff", "[POSITION]111"], "abdefghlvwx", ""),
 ("Le son [ou]", "Premier son de voyelle écrit avec deux lettres : o et u ensemble font [ou] (loup, poule). Bien montrer que l'on ne lit plus [o] puis [u].",
  ["[PHONEME]u", "[GRAPHEMES]ou.oû.où", "[POSITION]111"], "abcdefghlrvwx", ""),
 ("Le son [ch]", "c et h ensemble font [ch] (chat, vache). Faire le geste du doigt devant la bouche : chut !",
  ["[PHONEME]S", "[GRAPHEMES]ch.sh", "[POSITION]111"], "abdefghlrvwx", ""),
 ("Le son [b]", "Le son [b] : les lèvres fermées s'ouvrent en vibrant. Attention à ne pas confondre b et d à l'écrit.",
  ["[PHONEME]b", "[GRAPHEMES]b.bb", "[POSITION]111"], "abdefghlvwx", ""),
 ("Le son [k] écrit c, k, qu", "Le son [k] s'écrit c devant a, o, u (car), cc (accordéon), k (koala), q (coq), qu (quille) et parfois ch (chronomètre).",
  ["[PHONEME]k", "[GRAPHEMES]c.k.q.qu.cc.ck.ch", "[POSITION]111"], "abcdefghlrvwx", ""),
 ("Le son [on]", "o et n font [on] (ballon, pont) ; devant b et p on écrit om (pompier, colombe).",
  ["[PHONEME]§", "[GRAPHEMES]on.om", "[POSITION]111"], "abcdefghlrvwx", ""),
 ("Le son [an]", "Le son [an] s'écrit an, am, en ou em (maman, lampe, dent, embrasser). Devant b et p on écrit am, em.",
  ["[PHONEME]@", "[GRAPHEMES]an.am.en.em", "[POSITION]111"], "abcdefghlrvwx", ""),
 ("Le son [g] écrit g, gu", "Le son [g] (gare, bague, toboggan). Devant e et i on écrit gu pour garder le son [g] (guitare, guêpe).",
  ["[PHONEME]g", "[GRAPHEMES]g.gu.gg", "[POSITION]111"], "abdefghlrvwx", ""),
 ("Le son [j] écrit j, g, ge", "Le son [j] s'écrit j (jupe), g devant e, i, y (girafe, géant) ou ge devant a, o (pigeon).",
  ["[PHONEME]Z", "[GRAPHEMES]j.g.ge", "[POSITION]111"], "abdefghlrvwx", ""),
 ("Le son [z] écrit z, s", "Le son [z] bourdonne comme une abeille. Il s'écrit z (zèbre) ou s entre deux voyelles (rose, maison).",
  ["[PHONEME]z", "[GRAPHEMES]z.s.zz", "[POSITION]111"], "abdefghlrvwx", ""),
 ("Le son [in]", "Le son [in] s'écrit in, im, ain, ein, en, un, um, yn ou ym (lapin, grimper, pain, peinture, chien, parfum, lynx). Dans oin (foin, poing, pingouin), on entend [w] puis [in].",
  ["[PHONEME]5", "[GRAPHEMES]in.im.ain.aim.ein.en.un.um.yn.ym", "[POSITION]111"], "abcdefghlrvwx", ""),
 ("Le son [eu]", "Le son [eu] s'écrit eu, œu ou ue (feu, fleur, cœur) ; les mots où e se lit [e] (cheval, leçon 09) reviennent ici, car la base de mots ne sépare pas les deux sons. On ne distingue pas le [eu] fermé de feu et le [eu] ouvert de fleur.",
  ["[PHONEME]9", "[GRAPHEMES]eu.œu.e.ue", "[POSITION]111"], "abcdefghlrvwx", ""),
 ("Le son [è] écrit ai, ei, et", "Le son [è] s'écrit aussi ai (lait), aî (chaîne), ei (neige) et, à la fin des mots, et (poulet). Revoir aussi è, ê et e (leçon 21).",
  ["[GRAPHIE]ai/E", "[GRAPHIE]aî/E", "[GRAPHIE]ei/E", "[GRAPHIE]et/E"], "ijklmopqrstuvwx", ""),
 ("Le son [o] écrit au, eau", "Le son [o] s'écrit aussi au (autruche) et eau (bateau, oiseau). eau se trouve souvent à la fin des mots : la leçon porte sur ces lettres, avec les exercices de lecture et d'écriture.",
  ["[GRAPHIE]au/o", "[GRAPHIE]eau/o"], "ijklmopqrstuvwx", ""),
 ("Le son [é] écrit er, ez", "À la fin des mots, er et ez se lisent [é] (rocher, nez, danser) ; ai se lit parfois [é] à la fin des mots.",
  ["[GRAPHIE]er/e", "[GRAPHIE]ez/e", "[GRAPHIE]ai/e"], "ijklmopqrstuvwx", ""),
 ("Le son [gn]", "g et n ensemble font [gn] (montagne, peigne, araignée). Son plus rare : la leçon porte sur les lettres gn, avec les exercices de lecture et d'écriture.",
  ["[GRAPHIE]gn/N"], "ijklmopqrstuvwx", ""),
 ("Le son [ill]", "Le son [ill] s'écrit ill, il, ll, y ou i devant une voyelle (fille, soleil, yoyo, piano).",
  ["[PHONEME]j", "[GRAPHEMES]ill.il.ll.y.i", "[POSITION]111"], "abefghlrvwx", ""),
 ("Le son [ui]", "Dans ui, le u se dit très vite avant le i : huit, nuit, fruit, pluie. Son plus rare : la leçon porte sur u lu ainsi, avec les exercices de lecture et d'écriture.",
  ["[GRAPHIE]u/8"], "ijklmopqrstuvwx", ""),
 ("Le son [s] écrit c, ç", "Le son [s] s'écrit c devant e, i, y (cerise, citron) et ç devant a, o, u (garçon, glaçon) ; sc se lit aussi [s] (scie).",
  ["[PHONEME]s", "[GRAPHEMES]c.ç.sc", "[POSITION]111"], "abdefghlrvwx", ""),
]

GRAPHIES = [
 ("Les lettres oi", "o et i ensemble se lisent [oi] (roi, étoile, poisson). Les deux sons [w] et [a] sont dits ensemble.|Dans oin (foin, poing), on entend [w] puis [in] : ces mots sont vus avec le son [in].",
  ["[GRAPHIE]oi/wa", "[GRAPHIE]oî/wa"], "ijklmopqrstuvwx", ""),
 ("Les lettres ph", "p et h ensemble se lisent [f] (phoque, dauphin, téléphone).",
  ["[GRAPHIE]ph/f"], "ijklmopqrstuvwx", ""),
 ("La lettre x", "x se lit le plus souvent [ks] (taxi, boxeur, saxophone), parfois [s] (six, dix) ; à la fin des mots, il est souvent muet (croix, deux).",
  ["[GRAPHIE]x"], "ijklmopqrstuvwx", ""),
 ("La lettre h", "La lettre h seule ne se prononce pas (hibou, hérisson) ; elle ne compte qu'avec c ou p, dans ch et ph.",
  ["[GRAPHIE]h/#"], "ijklmopqrstuvwx", ""),
]

CHAINES = [
 ("br, cr, dr, fr, gr, pr, tr, vr", "Deux consonnes qui se lisent ensemble : la seconde est r (arbre, crabe, fromage, train). Faire glisser le doigt sous les deux lettres.",
  ["[CHAINE]br", "[CHAINE]cr", "[CHAINE]dr", "[CHAINE]fr", "[CHAINE]gr", "[CHAINE]pr", "[CHAINE]tr", "[CHAINE]vr"], "ijklmopqrstuvwx", ""),
 ("Les groupes bl, cl, fl, gl, pl", "Deux consonnes qui se lisent ensemble : la seconde est l (table, clé, fleur, glace, plume).",
  ["[CHAINE]bl", "[CHAINE]cl", "[CHAINE]fl", "[CHAINE]gl", "[CHAINE]pl"], "ijklmopqrstuvwx", ""),
 ("ll qui se lit [l]", "Deux l se lisent [l] (balle, ballon, colline), sauf après i où ils font souvent [ill] (fille) : tous les mots en ill sont écartés, même ville et village.",
  ["[CHAINE]ll/ill"], "ijklmopqrstuvwx", ""),
 ("Les mots en -ette", "La fin -ette se lit [ète] : la lettre t est doublée (chaussette, fourchette, trompette). Le mot lunettes, au pluriel, est écarté.",
  ["[CHAINE]ette"], "iklmopqrstuvwx", "lunettes"),
]

def charge_base():
    mots = []
    for l in open(os.path.join(RACINE, "data", "Bases", "base_mots.csv"), encoding="cp1252", newline=""):
        l = l.rstrip("\r\n")
        if not l:
            continue
        f = {}
        for x in l.split("\t"):
            k = x.index("]")
            f.setdefault(x[1:k], x[k + 1:])
        mots.append(f)
    mots.sort(key=lambda f: f["MOT"].lower())
    return mots

def choisit_phoneme(base, p, graphemes, masque):
    G = graphemes.split(".")
    res = []
    for f in base:
        sgp, sgo = f["SGP"], f["SGO"]
        if p not in sgp:
            continue
        P, O = sgp.split("."), sgo.split(".")
        if not any(P[j] == p and j < len(O) and O[j] in G for j in range(len(P))):
            continue
        m = [0, 0, 0]
        for s in f["SSP"].split("."):
            k = s.find(p)
            if k < 0:
                continue
            if k == 0:
                m[0] = 1
            elif k + len(p) < len(s):
                m[1] = 1
            else:
                m[2] = 1
        if all(not m[i] or masque[i] == "1" for i in range(3)):
            res.append(f)
    return res

def choisit_graphie(base, t):
    g, q = (t.split("/", 1) + ["Aucun"])[:2] if "/" in t else (t, "Aucun")
    res = []
    for f in base:
        if g not in f["SGO"]:
            continue
        if q == "Aucun":
            res.append(f)
            continue
        O, P = f["SGO"].split("."), f["SGP"].split(".")
        if len(O) != len(P):
            continue
        if any(g.replace(".", "") in O[j] and q[:2].strip() in P[j] for j in range(len(O))):
            res.append(f)
    return res

def choisit_chaine(base, t):
    c, excl = (t.split("/", 1)[0], t.split("/", 1)[1].split(".")) if "/" in t else (t, [])
    return [f for f in base if c in f["MOT"] and not any(e in f["MOT"] for e in excl)]

def selection(base, script, exclus):
    d = dict((l[1:l.index("]")], l[l.index("]") + 1:]) for l in script)
    if any(l.startswith("[CHAINE]") for l in script):
        res = [f for l in script for f in choisit_chaine(base, l[8:])]
    elif d.get("PHONEME"):
        res = choisit_phoneme(base, d["PHONEME"], d["GRAPHEMES"], d["POSITION"])
    else:
        res = [f for l in script for f in choisit_graphie(base, l[9:])]
    vus, out = set(), []
    for f in res:
        if f["MOT"] not in vus:
            vus.add(f["MOT"]); out.append(f)
    ex = exclus.split()
    return [f for f in out if f["MOT"] not in ex]

def sons(f):
    return [s for s in f["SGP"].split(".") if s != "#"]

def figures(sel, p):
    syl = [0, 0, 0, 0, 0]
    deb = fin = sans_muet = courts = 0
    for f in sel:
        n = f["SSP"].count(".") + 1
        syl[min(n, 5) - 1] += 1
        s = sons(f)
        if s and s[0] == p: deb += 1
        t = s[:-1] if s and s[-1] == "*" else s
        if p and t and t[-1] == p: fin += 1
        if "#" not in f["SGP"]: sans_muet += 1
        if len(f["MOT"]) <= 9: courts += 1
    return syl, deb, fin, sans_muet, courts

def attaque_rime(sel, p, fin):
    """Words with the sound at the end (fin) or start, and intruders, as that screen sorts them:
    ambiguous words and words with the sound twice are left out, and so, at the end, are words
    closed by a spoken final e."""
    avec = sans = 0
    for f in sel:
        seg = f["SGP"].split(".")
        if f.get("NOEC") == "1" or seg.count(p) >= 2:
            continue
        if fin and seg and seg[-1] == ("#" if p == "*" else "*"):
            continue
        s = [x for x in seg if x != "#"]
        if not s:
            continue
        if (s[-1] if fin else s[0]) == p:
            avec += 1
        else:
            sans += 1
    return avec, sans

def assez(compte):
    # Three items at least: two words with the sound and one intruder each.
    return compte[0] >= 6 and compte[1] >= 3

def ecrit(nom, lignes):
    with open(os.path.join(DOSSIER, nom), "wb") as fh:
        fh.write(("\r\n".join(lignes) + "\r\n").encode("cp1252"))

def dans_l_ordre():
    """The teaching order: two vowels, then a first consonant so that syllables are read in
    the first weeks; the other vowels and the frequent consonants, with the weak e before
    the lessons whose words need it; e before two consonants once those consonants are
    known; then the sounds written with several letters, the letter strings and the silent
    letters."""
    par_titre = {l[0]: l for l in LECONS}
    def L(titre):
        return par_titre[titre]
    return [L("Le son [a]"), L("Le son [i]"), L("Le son [l]"), L("Le son [o]"),
            L("Le son [u] écrit u"), L("Le son [m]"), L("Le son [é] écrit é"), L("Le son [r]"),
            SON_E, L("Le son [s] écrit s, ss"), L("Le son [t]"), L("Le son [p]"), L("Le son [n]"),
            L("Le son [d]"), L("Le son [v]"), L("Le son [f] écrit f, ff"), L("Le son [ou]"),
            L("Le son [ch]"), L("Le son [b]"), L("Le son [k] écrit c, k, qu"),
            L("Le son [è] écrit è, ê, e"), GRAPHIES[0], L("Le son [on]"), L("Le son [an]"),
            L("Le son [g] écrit g, gu"), L("Le son [j] écrit j, g, ge"), L("Le son [z] écrit z, s"),
            L("Le son [in]"), L("Le son [eu]"), L("Le son [è] écrit ai, ei, et"),
            L("Le son [o] écrit au, eau"), GRAPHIES[1], L("Le son [é] écrit er, ez"),
            L("Le son [gn]"), L("Le son [ill]"), L("Le son [ui]"), L("Le son [s] écrit c, ç")] + \
        GRAPHIES[2:] + CHAINES


def jouables(verificateur):
    """The slots each lesson runs at level 1, as the data checker's playability table gives
    them (computed by the exercises' own rules): {file name: (letters that run, letters whose
    screen is not built yet)}. None when the checker is not built."""
    if not os.path.exists(verificateur):
        return None
    sortie = subprocess.run([verificateur, "--donnees", os.path.join(RACINE, "data"), "--jouabilite"],
                            capture_output=True, text=True).stdout
    table = {}
    # The table comes first and ends at the first empty line; the checker's other figures follow.
    for ligne in sortie.split("\n\n")[0].splitlines():
        if not ligne.startswith("ZOZI/"):
            continue
        nom = ligne[:20].strip().split("/")[1]
        cases = [ligne[25 + 4 * i:29 + 4 * i].strip() for i in range(24)]
        lettres = "abcdefghijklmnopqrstuvwx"
        table[nom] = ("".join(l for l, c in zip(lettres, cases) if c.isdigit()),
                      "".join(l for l, c in zip(lettres, cases) if c == ""))
    return table

def main():
    base = charge_base()
    os.makedirs(DOSSIER, exist_ok=True)
    lecons = []
    for n, (titre, com, script, exos, exclus) in enumerate(dans_l_ordre(), 1):
        sel = selection(base, script, exclus)
        p = script[0][9:] if script[0].startswith("[PHONEME]") else ""
        syl, deb, fin, sm, courts = figures(sel, p)
        if p:
            # Every listening slot and the whole-word games; completing a word needs a choice
            # of spellings.
            exos = "abcdefghln" + ("r" if "." in script[1] else "") + "vwx"
        elif len(script) < 2 or not script[0].startswith("[GRAPHIE]"):
            # The board offers it only for several spellings, never for letter strings.
            exos = exos.replace("r", "")
        print("%02d %-45s %4d syl=%s deb=%d fin=%d sans#=%d <=9=%d" % (n, titre[:45], len(sel), syl, deb, fin, sm, courts))
        lecons.append(["[TITRE]%02d - %s" % (n, titre), "[COMMENTAIRE]" + com,
                       "[SCRIPT]" + "|".join(script), "[EXERCICES]" + exos] +
                      (["[EXCLUS]" + exclus] if exclus else []))
    # A lesson file left from a longer method would still be listed.
    for nom in os.listdir(DOSSIER):
        if nom.upper().startswith("L_") and nom.upper().endswith(".TXT"):
            os.remove(os.path.join(DOSSIER, nom))
    for n, lignes in enumerate(lecons, 1):
        ecrit("L_%03d.txt" % n, lignes)
    # A lesson advises only what it can run at level 1: the slots the checker finds too few
    # words for (or that the board would not offer) leave the advice.
    verificateur = os.environ.get("VERIFIE_DONNEES",
                                  os.path.join(RACINE, "build", "release", "verifie_donnees"))
    table = jouables(verificateur)
    if table is None:
        print("verifie_donnees absent (%s) : conseils non vérifiés" % verificateur, file=sys.stderr)
    else:
        for n, lignes in enumerate(lecons, 1):
            nom = "L_%03d.txt" % n
            court, absents = table.get(nom, ("", ""))
            exos = lignes[3][len("[EXERCICES]"):]
            gardes = "".join(c for c in exos if c in court or c in absents)
            if gardes != exos:
                print("%s : %s retirés des conseils" % (nom, "".join(c for c in exos if c not in gardes)))
            lignes[3] = "[EXERCICES]" + gardes
            ecrit(nom, lignes)
    ecrit("descriptif.txt", ["[TITRE]ZOZI - Méthode de lecture du CP", "[IMAGE]zozi.jpg",
        # One line on the pupil screen, where a "|" would show as it is; the data checker
        # bounds its length so it fits the window.
        "[COMMENTAIRE]Méthode installée avec le programme : deux voyelles, puis une consonne pour lire "
        "des syllabes dès la première semaine ; les autres voyelles et les consonnes fréquentes, le son [e] "
        "écrit e, puis les sons écrits avec plusieurs lettres, les groupes de consonnes et les lettres "
        "muettes. Le maître peut créer sa propre méthode dans la gestion des progressions."])

if __name__ == "__main__":
    main()
