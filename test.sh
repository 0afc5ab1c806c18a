#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests, which need no display or sound device.
# Arguments go to ctest: ./test.sh -R klotski
set -euo pipefail
# shellcheck source=scripts/common.sh
source "$(dirname "$0")/scripts/common.sh"

install_packages
build release
run_tests release "$@"
