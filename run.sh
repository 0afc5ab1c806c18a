#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game: try ./run.sh --help
set -euo pipefail
# shellcheck source=scripts/common.sh
source "$(dirname "$0")/scripts/common.sh"

install_packages
build release dozen >&2
exec "$root/build/release/dozen" "$@"
