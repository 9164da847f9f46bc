#!/usr/bin/env python3
"""Fails unless every text of the game's sources has a finished translation in
every translation file given.

lupdate reads the sources as they are now into a copy of each file, so a text
added to the sources since the file was last updated shows up as unfinished
here, before anyone has run the update_translations target. Each text that is
missing or unfinished is listed with its context, as are translations whose
placeholders (%1, %2...) are not the source text's.
"""

import argparse
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

PLACEHOLDER = re.compile(r"%(\d+)")


def texts_of(message):
    source = message.findtext("source") or ""
    comment = message.findtext("comment")
    translation = message.find("translation")
    return source, comment, translation


def faults_in(ts_file):
    faults = []
    for context in ET.parse(ts_file).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source, comment, translation = texts_of(message)
            where = f"{name}: \"{source}\"" + (f" ({comment})" if comment else "")
            state = translation.get("type") if translation is not None else "missing"
            text = (translation.text or "") if translation is not None else ""
            # A text counted with %n has a form for each plural of the language.
            forms = [form.text or "" for form in translation.iter("numerusform")] if translation is not None else []
            texts = forms if message.get("numerus") == "yes" else [text]
            if state in ("unfinished", "missing") or not all(form.strip() for form in texts):
                faults.append(f"unfinished: {where}")
            elif state in ("vanished", "obsolete"):
                continue
            else:
                for form in texts:
                    if sorted(PLACEHOLDER.findall(source)) != sorted(PLACEHOLDER.findall(form)):
                        faults.append(f"placeholders differ: {where} -> \"{form}\"")
    return faults


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--lupdate", required=True)
    parser.add_argument("--sources", required=True, help="a file naming one source file a line")
    parser.add_argument("--include", required=True)
    parser.add_argument("ts_files", nargs="+")
    arguments = parser.parse_args()

    failed = False
    with tempfile.TemporaryDirectory() as scratch:
        for shipped in map(Path, arguments.ts_files):
            current = Path(scratch) / shipped.name
            shutil.copyfile(shipped, current)
            run = subprocess.run(
                [arguments.lupdate, "-silent", "-no-obsolete", "-locations", "none",
                 "-I", arguments.include, "@" + arguments.sources, "-ts", str(current)],
                capture_output=True, text=True)
            if run.returncode != 0:
                print(f"{shipped.name}: lupdate failed:\n{run.stdout}{run.stderr}")
                failed = True
                continue
            faults = faults_in(current)
            if faults:
                failed = True
                print(f"{shipped.name}: {len(faults)} text(s) without a finished translation "
                      f"(run the update_translations target, then translate them):")
                for fault in faults:
                    print(f"  {fault}")
            else:
                print(f"{shipped.name}: every text translated")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
