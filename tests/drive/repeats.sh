#!/usr/bin/env bash
# A script played twice from one seed draws the same pictures; another seed draws others.
set -euo pipefail
drive=$1 res=$2 script=$3
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
for run in 5a 5b 6; do "$drive" --res "$res" --shots "$shots/$run" --seed "${run%[ab]}" "$script" > /dev/null; done
cmp "$shots/5a/resources/outfits.png" "$shots/5b/resources/outfits.png"
! cmp -s "$shots/5a/resources/outfits.png" "$shots/6/resources/outfits.png"
