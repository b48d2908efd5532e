#!/usr/bin/env python3
"""Serves the built web game as static files, over HTTP or, with --https, over HTTPS with a
self-signed certificate made on the spot (browsers give motion sensors only to secure pages,
and a phone on the same network reaches this machine by an address that is not one).

Prints the address as http://HOST:PORT/ (https:// with --https) once it is listening; with
--port 0 the system picks a free port and the printed address says which.

Every response carries the page's security policy as a header (the one its index.html
declares in a meta tag, so the two never differ; none when it declares none) and
X-Content-Type-Options: nosniff.
"""

import argparse
import functools
import http.server
import ipaddress
import os
import re
import socket
import ssl
import subprocess
import sys
import tempfile

TYPES = {
    ".wasm": "application/wasm",
    ".js": "text/javascript",
    ".mjs": "text/javascript",
    ".webmanifest": "application/manifest+json",
    ".svg": "image/svg+xml",
    ".mp3": "audio/mpeg",
    ".pack": "application/octet-stream",
}


POLICY_META = re.compile(
    r'<meta\s+http-equiv="Content-Security-Policy"\s+content="([^"]+)"', re.IGNORECASE)


def page_policy(directory):
    """The Content-Security-Policy that the served index.html declares in its meta tag, or
    None for a folder whose page declares none (a benchmark's reference page)."""
    try:
        with open(os.path.join(directory, "index.html"), encoding="utf-8") as file:
            match = POLICY_META.search(file.read())
    except OSError:
        return None
    return match.group(1) if match else None


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}
    quiet = False
    policy = None

    def end_headers(self):
        # A rebuilt game is picked up by a reload.
        self.send_header("Cache-Control", "no-cache")
        # The meta tag alone leaves the policy to the page; the header also covers every file,
        # and browsers take each file as the type it is served with, never a guessed one.
        if self.policy:
            self.send_header("Content-Security-Policy", self.policy)
        self.send_header("X-Content-Type-Options", "nosniff")
        super().end_headers()

    def log_message(self, format, *args):
        if not self.quiet:
            super().log_message(format, *args)


def make_certificate(directory, host):
    """A certificate for `host` (and localhost), valid for a week, made with openssl."""
    names = ["DNS:localhost", "IP:127.0.0.1"]
    if is_every_address(host):
        names += [f"IP:{a}" for a in local_addresses()]
    else:
        try:
            names.append(f"IP:{ipaddress.ip_address(host)}")
        except ValueError:
            names.append(f"DNS:{host}")
    cert = os.path.join(directory, "cert.pem")
    key = os.path.join(directory, "key.pem")
    subprocess.run(
        ["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-sha256", "-days", "7",
         "-keyout", key, "-out", cert, "-subj", "/CN=Riddle Box (local)",
         "-addext", "subjectAltName=" + ",".join(dict.fromkeys(names))],
        check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return cert, key


def local_addresses():
    """This machine's IPv4 addresses as its own name resolves them (nothing is sent)."""
    try:
        infos = socket.getaddrinfo(socket.gethostname(), None, socket.AF_INET)
    except OSError:
        return []
    return sorted({info[4][0] for info in infos if not info[4][0].startswith("127.")})


def is_every_address(host):
    """True for 0.0.0.0 and ::, which listen on every network of the machine."""
    try:
        return int(ipaddress.ip_address(host)) == 0
    except ValueError:
        return False


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--host", default="127.0.0.1",
                        help="address to listen on (0.0.0.0: every network; default 127.0.0.1)")
    parser.add_argument("--port", type=int, default=8080, help="port (0: any free one)")
    parser.add_argument("--https", action="store_true",
                        help="serve over HTTPS with a self-signed certificate made now")
    parser.add_argument("--directory", required=True, help="the folder to serve")
    parser.add_argument("--quiet", action="store_true", help="do not log each request")
    args = parser.parse_args()

    Handler.quiet = args.quiet
    Handler.policy = page_policy(args.directory)
    handler = functools.partial(Handler, directory=os.path.abspath(args.directory))
    server_class = http.server.ThreadingHTTPServer
    if ":" in args.host:
        server_class = type("Server6", (server_class,), {"address_family": socket.AF_INET6})
    server = server_class((args.host, args.port), handler)
    scheme = "http"
    with tempfile.TemporaryDirectory(prefix="riddle-cert-") as cert_dir:
        if args.https:
            cert, key = make_certificate(cert_dir, args.host)
            context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
            context.load_cert_chain(cert, key)
            server.socket = context.wrap_socket(server.socket, server_side=True)
            scheme = "https"
        port = server.server_address[1]
        host = f"[{args.host}]" if ":" in args.host else args.host
        print(f"{scheme}://{host}:{port}/", flush=True)
        if is_every_address(args.host):
            for address in local_addresses():
                print(f"  on this network: {scheme}://{address}:{port}/", flush=True)
        if args.https:
            print("  (self-signed certificate: the browser asks once to accept it)", flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass
        finally:
            server.server_close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
