#!/usr/bin/env python3
"""Prints a source file as its build compiles it: preprocessed, comments kept (clang-tidy reads
NOLINT in them), with the compile command in front. Paths inside the checkout and the build
folder are written relative to the checkout, so that a clone in another folder prints the same
text. scripts/tidy.sh keys its cache of clean files on this text.

Usage: preprocessed-source.py BUILD_DIR FILE"""
import json
import os
import shlex
import subprocess
import sys

build_dir, source = sys.argv[1], os.path.abspath(sys.argv[2])
checkout = os.path.abspath(os.path.join(os.path.dirname(__file__), os.pardir))
with open(os.path.join(build_dir, "compile_commands.json"), encoding="utf-8") as database:
    entry = next(e for e in json.load(database)
                 if os.path.abspath(os.path.join(e["directory"], e["file"])) == source)
arguments = entry.get("arguments") or shlex.split(entry["command"])
# The same compile, preprocessing only: no object file, comments kept.
preprocess = []
skip_next = False
for argument in arguments:
    if skip_next:
        skip_next = False
    elif argument == "-o":
        skip_next = True
    elif argument != "-c":
        preprocess.append(argument)
preprocess[1:1] = ["-E", "-C"]
text = subprocess.run(preprocess, cwd=entry["directory"], check=True, stdout=subprocess.PIPE,
                      stderr=subprocess.DEVNULL).stdout
command = " ".join(arguments).encode()
root = checkout.encode()
sys.stdout.buffer.write((command + b"\n" + text).replace(root, b"."))
