#!/usr/bin/env bash
# Builds one edition and starts it: scripts/run.sh [EDITION] (vanto4mx when none is named).
set -euo pipefail
cd "$(dirname "$0")/.."
edition=${1:-vanto4mx}
case $edition in
    vanto4mx | vanto3x | vanto2mx | vanto1mx | vanto4v | vanto3v | vanto2v | vanto1v) ;;
    *) echo "unknown edition '$edition'; one of: vanto4mx vanto3x vanto2mx vanto1mx vanto4v vanto3v vanto2v vanto1v" >&2; exit 2 ;;
esac
scripts/ensure-deps.sh
[[ -f build/dev/CMakeCache.txt ]] || cmake --preset dev >/dev/null
cmake --build --preset dev --target "$edition"
exec "build/dev/bin/$edition"
