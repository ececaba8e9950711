#!/usr/bin/env bash
# Fails when a source folder includes a folder it must not reach: each layer sees only the ones below it,
# and the place scene and the views, side by side, never see each other.
set -euo pipefail
cd "$(dirname "$0")/.."
# folder: the folders its files may not include
rules=(
  "host: core items scene views flow app"
  "core: items scene views flow app"
  "items: scene views flow app"
  "items/framework: items/place items/medical items/other"
  "items/characters: items/place items/medical items/other"
  "scene: views flow app"
  "views: scene flow app"
  "flow: app"
)
found=0
for rule in "${rules[@]}"; do
  folder=${rule%%:*}
  pattern=$(echo ${rule#*:} | tr ' ' '|')
  [ -d "$folder" ] || continue
  if hits=$(grep -rnE "^[[:space:]]*#[[:space:]]*include[[:space:]]*\"($pattern)/" "$folder" \
    --include='*.cpp' --include='*.hpp' --include='*.h'); then
    echo "layers: $folder/ includes a folder above it or beside it:"
    echo "$hits" | sed 's/^/  /'
    found=1
  fi
done
exit $found
