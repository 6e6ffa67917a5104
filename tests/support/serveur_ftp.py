"""A real FTP server for the tests, on 127.0.0.1 and a port the system picks.

Prints the port on its first line, then serves until its standard input closes (the test
ends, or dies), so it never outlives the test.
"""
import argparse
import logging
import os
import sys
import threading

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler, TLS_DTPHandler, TLS_FTPHandler
from pyftpdlib.servers import FTPServer


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--racine", required=True)
    p.add_argument("--utilisateur", default="ecole")
    p.add_argument("--mot-passe", default="secret")
    p.add_argument("--certificat")
    p.add_argument("--cle")
    p.add_argument("--coupe", help="a file whose transfers stop half way")
    a = p.parse_args()
    logging.basicConfig(level=logging.CRITICAL)

    auth = DummyAuthorizer()
    auth.add_user(a.utilisateur, a.mot_passe, a.racine, perm="elradfmw")
    base = TLS_FTPHandler if a.certificat else FTPHandler

    class Gestion(base):
        def ftp_RETR(self, fichier):
            if a.coupe and os.path.basename(fichier) == a.coupe:
                with open(fichier, "rb") as f:
                    donnees = f.read()
                self.push_dtp_data(donnees[: len(donnees) // 2], isproducer=False, cmd="RETR")
                return fichier
            return super().ftp_RETR(fichier)

    class DonneesTls(TLS_DTPHandler):
        # libcurl starts the data connection's handshake before sending its transfer
        # command; the stock handler closes a data connection that speaks that early.
        def readable(self):
            return True if self._ssl_accepting else super().readable()

    Gestion.authorizer = auth
    # Refused logins answer at once, so a wrong password fails fast.
    Gestion.auth_failed_timeout = 0.05
    if a.certificat:
        Gestion.certfile = a.certificat
        Gestion.keyfile = a.cle
        Gestion.dtp_handler = DonneesTls
    serveur = FTPServer(("127.0.0.1", 0), Gestion)
    print(serveur.address[1], flush=True)

    def attend_fin():
        sys.stdin.read()
        os._exit(0)

    threading.Thread(target=attend_fin, daemon=True).start()
    serveur.serve_forever(timeout=0.2)


if __name__ == "__main__":
    main()
