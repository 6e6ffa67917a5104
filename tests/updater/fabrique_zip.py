"""Makes a test archive with Python's zipfile: fabrique_zip.py archive.zip [options] name content ...

A name beginning with "@lien@" is stored as a symbolic link whose target is the content;
"--date Y M D h m s" sets the time of the entries that follow; "--commentaire TEXT" the
archive comment; "--executable" makes the entries that follow runnable.
"""
import os
import sys
import zipfile


def main():
    args = [os.fsencode(a) for a in sys.argv[1:]]
    sortie = args.pop(0)
    date = (2024, 3, 15, 12, 0, 0)
    mode = 0o644
    with zipfile.ZipFile(os.fsdecode(sortie), "w", zipfile.ZIP_DEFLATED) as z:
        while args:
            a = args.pop(0)
            if a == b"--date":
                date = tuple(int(args.pop(0)) for _ in range(6))
                continue
            if a == b"--commentaire":
                z.comment = args.pop(0)
                continue
            if a == b"--executable":
                mode = 0o755
                continue
            contenu = args.pop(0)
            lien = a.startswith(b"@lien@")
            nom = a[len(b"@lien@"):] if lien else a
            try:
                texte = nom.decode("utf-8")
            except UnicodeDecodeError:
                texte = nom.decode("latin-1")
            info = zipfile.ZipInfo(texte, date_time=date)
            info.create_system = 3
            info.external_attr = ((0o120777 if lien else 0o100000 | mode) << 16)
            z.writestr(info, contenu)


if __name__ == "__main__":
    main()
