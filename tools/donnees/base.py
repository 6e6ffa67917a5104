#!/usr/bin/env python3
"""Builds data/Bases/base_mots.csv from tools/donnees/mots.txt, but for the words of
retraits.txt (words no picture shows, chosen by retraits.py).

Pronunciations come from espeak-ng (French voice) corrected by the table
PRONONCIATIONS below; graphemes are aligned on them by a small dynamic
programme, then the school syllabification is derived. Output is
Windows-1252 with CR LF line ends.
"""
import os, re, subprocess, sys, unicodedata, json

ICI = os.path.dirname(os.path.abspath(__file__))
RACINE = os.path.normpath(os.path.join(ICI, "..", ".."))

VOYELLES = set("a@eE9io§uy5*")
SEMI = set("j8w")
OBSTRUANTES = set("pbtdkgfv")
LIQUIDES = set("lR")

IPA = [("ɑ̃", "@"), ("ɛ̃", "5"), ("œ̃", "5"), ("ɔ̃", "§"), ("ɑ", "a"), ("a", "a"),
       ("e", "e"), ("ɛ", "E"), ("ø", "9"), ("œ", "9"), ("ə", "9"), ("i", "i"),
       ("o", "o"), ("ɔ", "o"), ("u", "u"), ("y", "y"), ("p", "p"), ("b", "b"),
       ("t", "t"), ("d", "d"), ("m", "m"), ("n", "n"), ("ɲ", "N"), ("ɡ", "g"),
       ("g", "g"), ("k", "k"), ("ʃ", "S"), ("ʒ", "Z"), ("f", "f"), ("v", "v"),
       ("s", "s"), ("z", "z"), ("l", "l"), ("ʁ", "R"), ("r", "R"), ("j", "j"),
       ("ɥ", "8"), ("w", "w")]

# Pronunciations (our codes) where the synthesiser is wrong or not the school form.
PRONONCIATIONS = {}
# Words whose pronunciation is ambiguous (homographs read two ways).
AMBIGUS = set()
# Vocabulary difficulty set by the reviewer, over the one of the word's line in mots.txt.
DIFFICULTES = {}

def charge_corrections():
    chemin = os.path.join(ICI, "corrections.txt")
    if not os.path.exists(chemin):
        return
    for ligne in open(chemin, encoding="utf-8"):
        ligne = ligne.strip()
        if not ligne or ligne.startswith("#"):
            continue
        champs = ligne.split()
        if champs[0] == "!ambigu":
            AMBIGUS.update(champs[1:])
        elif champs[0] == "!diff":
            for mot in champs[2:]:
                DIFFICULTES[mot] = int(champs[1])
        else:
            PRONONCIATIONS[champs[0]] = champs[1]

def ipa_vers_codes(ipa):
    ipa = unicodedata.normalize("NFC", ipa)
    ipa = re.sub("[ˈˌː\\s-]", "", ipa)
    res = ""
    i = 0
    while i < len(ipa):
        for src, dst in IPA:
            if ipa.startswith(src, i):
                res += dst
                i += len(src)
                break
        else:
            raise ValueError("phonème inconnu %r dans %r" % (ipa[i], ipa))
    # The synthesiser writes the semi-vowel of huit, nuage as y.
    res = re.sub("y(?=[a@eE9io§u5])", "8", res)
    return res

def corrige(mot, ph):
    if "gn" in mot:
        ph = ph.replace("nj", "N")
    # ou before a vowel is read ou in school (jou.er, brou.et.te), not w
    if re.search("ou[aeéèêiy]", mot) and not mot.startswith("ou"):
        ph = re.sub("w(?=[eEi9])", "u", ph)
    return ph

CACHE = os.path.join(os.environ.get("XDG_CACHE_HOME", os.path.expanduser("~/.cache")), "voliane_espeak.json")

def prononciations(mots):
    cache = json.load(open(CACHE)) if os.path.exists(CACHE) else {}
    manquants = [m for m in mots if m not in cache]
    for m in manquants:
        cache[m] = subprocess.run(["espeak-ng", "-q", "-v", "fr", "--ipa", m],
                                  capture_output=True, text=True).stdout.strip()
    json.dump(cache, open(CACHE, "w"), ensure_ascii=False)
    return cache

# Grapheme -> possible phoneme strings ("" = silent).
G = {
    "eaux": ["o"], "eau": ["o"], "aon": ["@"], "ouin": ["w5"], "oin": ["w5"],
    "ain": ["5"], "aim": ["5"], "ein": ["5"], "eim": ["5"], "œu": ["9"], "oeu": ["9"],
    "ill": ["j"], "il": ["j"], "ll": ["l", "j"],
    "ai": ["E", "e", "9"], "ei": ["E"], "eu": ["9", "y"], "au": ["o"], "ou": ["u", "w"],
    "oi": ["wa", "o"], "oî": ["wa"], "oê": ["wa"],
    "an": ["@"], "am": ["@"], "en": ["@", "5"], "em": ["@"], "on": ["§"], "om": ["§"],
    "in": ["5"], "im": ["5"], "yn": ["5"], "ym": ["5"], "un": ["5"], "um": ["5", "om"],
    "ch": ["S", "k"], "ph": ["f"], "gn": ["N"], "qu": ["k", "kw"], "gu": ["g"],
    "ge": ["Z"], "ck": ["k"], "cc": ["k", "ks"], "sc": ["s"], "th": ["t"], "rh": ["R"],
    "sh": ["S"], "ss": ["s"], "mm": ["m"], "nn": ["n"], "tt": ["t"], "pp": ["p"],
    "rr": ["R"], "ff": ["f"], "kk": ["k"], "bb": ["b"], "dd": ["d"], "gg": ["g"], "zz": ["z", "dz"],
    "er": ["e"], "et": ["E"], "ez": ["e"], "ey": ["E"], "œ": ["9"], "aî": ["E"], "oû": ["u"],
    "ow": ["u", "o"], "oo": ["o", "u"], "oa": ["o"], "ue": ["9"], "ë": ["e", "E", ""],
    "a": ["a", "E"], "à": ["a"], "â": ["a"], "ä": ["a"], "e": ["9", "e", "E", "*", "", "a"],
    "é": ["e"], "è": ["E"], "ê": ["E"], "i": ["i", "j"], "î": ["i"],
    "ï": ["i", "j"], "y": ["i", "j"], "o": ["o", "wa"], "ô": ["o"], "u": ["y", "8", "o", "w", "9", "u"],
    "û": ["y", "u"], "ù": ["u"], "b": ["b", ""], "c": ["k", "s", ""], "ç": ["s"],
    "d": ["d", ""], "f": ["f", ""], "g": ["g", "Z", ""], "h": [""], "j": ["Z"],
    "k": ["k"], "l": ["l", ""], "m": ["m", ""], "n": ["n"], "p": ["p", ""], "q": ["k"],
    "r": ["R", ""], "s": ["s", "z", ""], "t": ["t", "s", ""], "v": ["v"],
    "w": ["w", "v"], "x": ["ks", "gz", "s", "z", ""], "z": ["z", ""],
}
MAXG = max(len(g) for g in G)

def aligne(mot, ph):
    """Best cut of mot into graphemes whose phonemes join to ph."""
    n, m = len(mot), len(ph)
    INF = float("inf")
    best = {(0, 0): (0.0, None)}
    for i in range(n + 1):
        for j in range(m + 1):
            if (i, j) not in best:
                continue
            c0 = best[(i, j)][0]
            for L in range(1, MAXG + 1):
                g = mot[i:i + L]
                if len(g) < L or g not in G:
                    continue
                for q in G[g]:
                    if not ph.startswith(q, j):
                        continue
                    fin = i + L == n
                    c = 1.0
                    if q == "":
                        if g == "h":
                            c += 0.3
                        elif g == "e" and not fin:
                            c += 4
                        elif fin or (i + L == n - 1 and mot[-1] in "st"):
                            c += 1.5
                        else:
                            c += 3
                    if q == "*" and not fin:
                        c += 20
                    if g == "a" and q == "E" and mot[i + 1:i + 2] != "y":
                        c += 20
                    # ue reads [eu] only in cueillir, orgueil...; marguerite is gu + e
                    if g == "ue" and not (i > 0 and mot[i - 1] in "cg" and mot[i + 2:i + 3] == "i"):
                        c += 20
                    if (g, q) in (("oi", "o"), ("u", "w"), ("ai", "9"), ("u", "9"), ("u", "u")):
                        c += 3
                    if g == "e" and q == "a":
                        c += 2
                    if g in ("er", "et", "ez") and not fin:
                        c += 5
                    if g == "ge" and (i + L >= n or mot[i + L] not in "aouâô"):
                        c += 20
                    if g == "gu" and (i + L >= n or mot[i + L] not in "eéèêiîy"):
                        c += 20
                    if g == "en" and q == "5" and not (i > 0 and mot[i - 1] in "iéy"):
                        c += 2
                    if g in ("o",) and q == "wa" and not mot[i + 1:i + 2] == "y":
                        c += 20
                    if g in G and len(g) == 2 and g[0] == g[1] and i + L < n and False:
                        pass
                    k = (i + L, j + len(q))
                    if k not in best or best[k][0] > c0 + c:
                        best[k] = (c0 + c, (i, j, g, q))
    if (n, m) not in best:
        return None
    segs = []
    k = (n, m)
    while best[k][1] is not None:
        i, j, g, q = best[k][1]
        segs.append((g, q))
        k = (i, j)
    segs.reverse()
    # A medial mute e that the voice swallows is said in school reading (sa.me.di).
    out = []
    for idx, (g, q) in enumerate(segs):
        if g == "e" and q == "" and 0 < idx < len(segs) - 1:
            prev = next((p for _, p in reversed(out) if p), "")
            if prev and prev[-1] not in VOYELLES:
                q = "9"
        out.append((g, q))
    return out

def syllabes(segs):
    """Syllable index of every segment, school rules, never cutting a segment."""
    phon = []  # (phoneme, segment index)
    for s, (_, q) in enumerate(segs):
        for c in q:
            phon.append((c, s))
    noyaux = [k for k, (c, _) in enumerate(phon) if c in VOYELLES]
    debut = [0] * len(noyaux)  # first phoneme index of each syllable
    for v in range(1, len(noyaux)):
        a, b = noyaux[v - 1], noyaux[v]
        cons = [phon[k][0] for k in range(a + 1, b)]
        cut = b
        t = len(cons)
        while t > 0 and cons[t - 1] in SEMI:
            t -= 1
        if t == 0:
            cut = a + 1 + t if len(cons) > 0 else b
        elif t >= 2 and cons[t - 2] in OBSTRUANTES and cons[t - 1] in LIQUIDES:
            cut = a + 1 + t - 2
        else:
            cut = a + 1 + t - 1
        # never inside a segment
        while cut > a + 1 and phon[cut - 1][1] == phon[cut][1]:
            cut -= 1
        debut[v] = cut
    idx_seg = []
    for s, (_, q) in enumerate(segs):
        idx_seg.append(None)
    for k, (c, s) in enumerate(phon):
        syl = max(v for v in range(len(noyaux)) if debut[v] <= k) if noyaux else 0
        if idx_seg[s] is None:
            idx_seg[s] = syl
    # silent segments: h goes with what follows, the rest with what precedes
    n = len(segs)
    for s in range(n):
        if idx_seg[s] is None and segs[s][0] != "h":
            p = next((idx_seg[t] for t in range(s - 1, -1, -1) if idx_seg[t] is not None), None)
            idx_seg[s] = p
    for s in range(n - 1, -1, -1):
        if idx_seg[s] is None:
            nx = next((idx_seg[t] for t in range(s + 1, n) if idx_seg[t] is not None), None)
            idx_seg[s] = nx if nx is not None else 0
    return idx_seg, max(1, len(noyaux))

# Written syllables split these between two syllables (pom.me, pis.ci.ne).
DOUBLES = {"bb", "cc", "dd", "ff", "gg", "kk", "ll", "mm", "nn", "pp", "rr", "ss", "tt", "zz", "sc"}

def ecrit_syllabes(segs, idx, nsyl):
    so = [""] * nsyl
    sp = [""] * nsyl
    for (g, q), k in zip(segs, idx):
        sp[k] += q
    for s, ((g, q), k) in enumerate(zip(segs, idx)):
        first = all(idx[t] != k for t in range(s)) or all(not segs[t][1] for t in range(s) if idx[t] == k)
        if g in DOUBLES and q != "j" and k > 0 and first:
            so[k - 1] += g[0]
            so[k] += g[1:]
        else:
            so[k] += g
    return so, sp

def nom_fichier(mot):
    m = mot.lower().replace("œ", "oe").replace("æ", "ae")
    m = unicodedata.normalize("NFD", m)
    m = "".join(c for c in m if not unicodedata.combining(c))
    return re.sub("[^a-z0-9]", "_", m)

GRAPHEMES_RANG = [
    (2, "bb cc dd ff gg ll mm nn pp rr ss tt"), (4, "ou on oi in an er et ch"),
    (5, "om im um am au ez ph gn gu ge qu ck"), (6, "ai eau ei en em eu"),
    (9, "ain aim ein eim oin oeu ouin")]
PAIRES_VC = ("ab ad ak af ag aZ as al am an ap aR at av az eb ek ed ef eg eZ el em en ep eR es et ev ez "
             "Eb Ek Ed Ef Eg EZ El Em En Ep ER Es Et Ev Ez ib ik id if ig iZ il im in ip iR is it iv iz "
             "yb yk yd yf yg yZ yl ym yn yp yR ys yt yv yz ob ok od of og oZ ol om on op oR os ot ov oz "
             "ub uf uZ ul uR us ut uv uz 9f 9R 9l 9j").split()
GROUPES = "bR kR Ks dR fR gR gz pR sp sk st tR vR bl kl fl gl pl vl".split()

def rang(sgo, sgp, ssp, diff):
    score = 0
    for g, p in zip(sgo.split("."), sgp.split(".")):
        for pts, liste in GRAPHEMES_RANG:
            if g in liste.split():
                score += pts
        if "8" in p: score += 14
        if "j" in p: score += 14
        if "#" in p: score += 2
    score += ssp.count(".")
    for s in ssp.split("."):
        score += 8 * sum(1 for c in PAIRES_VC if c in s)
        score += 6 * sum(1 for c in GROUPES if c in s)
    return "%02d" % (score + diff)

def lit_mots():
    vus = {}
    ordre = []
    for ligne in open(os.path.join(ICI, "mots.txt"), encoding="utf-8"):
        ligne = ligne.strip()
        if not ligne or ligne.startswith("#"):
            continue
        diff = int(ligne[1])
        for mot in ligne[2:].split():
            if "-" in mot or mot.lower() in vus:
                continue
            vus[mot.lower()] = diff
            ordre.append(mot)
    return [(m, DIFFICULTES.get(m, vus[m.lower()])) for m in ordre]

def lit_ecartes():
    """Words kept out of a base for young children: the data checker's list."""
    source = open(os.path.join(RACINE, "src", "teacher", "verification_donnees.cpp"), encoding="utf-8").read()
    bloc = re.search(r"kMotsEcartes\[\] = \{(.*?)\};", source, re.S)
    return set(re.findall(r'"([^"]+)"', bloc.group(1))) if bloc else set()

def lit_retraits():
    """Words of mots.txt kept out of the base (retraits.txt, written by retraits.py)."""
    chemin = os.path.join(ICI, "retraits.txt")
    if not os.path.exists(chemin):
        return set()
    return {m for l in open(chemin, encoding="utf-8") if not l.startswith("#") for m in l.split()}

def lignes_base(avec_retraits=True):
    """The base's lines, sorted, and the words that could not be cut."""
    charge_corrections()
    ecartes = lit_ecartes()
    mots = [(m, d) for m, d in lit_mots() if m not in ecartes]
    if avec_retraits:
        retraits = lit_retraits()
        mots = [(m, d) for m, d in mots if m not in retraits]
    ipa = prononciations([m for m, _ in mots if m not in PRONONCIATIONS])
    lignes, echecs, fims = [], [], {}
    for mot, diff in mots:
        try:
            ph = PRONONCIATIONS.get(mot) or corrige(mot, ipa_vers_codes(ipa[mot]))
        except ValueError as e:
            echecs.append((mot, str(e)))
            continue
        if (mot.endswith("e") or mot.endswith("es")) and ph[-1] not in VOYELLES and ph[-1] not in SEMI and not mot.endswith("ée"):
            ph += "*"
        elif mot.endswith("e") and ph[-1] == "j" and mot.endswith("lle"):
            ph += "*"
        segs = aligne(mot, ph)
        if segs is None:
            echecs.append((mot, ph))
            continue
        idx, nsyl = syllabes(segs)
        so, sp = ecrit_syllabes(segs, idx, nsyl)
        sgo = ".".join(g for g, _ in segs)
        sgp = ".".join(q if q else "#" for _, q in segs)
        sso, ssp = ".".join(so), ".".join(sp)
        fim = nom_fichier(mot)
        if fim in fims:
            echecs.append((mot, "nom de fichier déjà pris par " + fims[fim]))
            continue
        fims[fim] = mot
        noec = "1" if mot in AMBIGUS else "0"
        lignes.append("[MOT]%s\t[SGO]%s\t[SGP]%s\t[SSO]%s\t[SSP]%s\t[FIM]%s\t[DIFF]%d\t[RANG]%s\t[NOEC]%s"
                      % (mot, sgo, sgp, sso, ssp, fim, diff, rang(sgo, sgp, ssp, diff), noec))
    lignes.sort(key=lambda l: l.split("\t")[0].lower())
    return lignes, echecs

def construit():
    lignes, echecs = lignes_base()
    with open(os.path.join(RACINE, "data", "Bases", "base_mots.csv"), "wb") as f:
        f.write(("\r\n".join(lignes) + "\r\n").encode("cp1252"))
    for mot, ph in echecs:
        print("ÉCHEC", mot, ph, file=sys.stderr)
    print(len(lignes), "mots", file=sys.stderr)

if __name__ == "__main__":
    construit()
