#!/usr/bin/env bash
# Validates the desktop entry and the AppStream metainfo; exits 77 (skipped) when a validator is missing.
set -euo pipefail
desktop_entry=$1
metainfo=$2
for tool in desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed"; exit 77; }
done
desktop-file-validate "$desktop_entry"
appstreamcli validate --no-net "$metainfo"
