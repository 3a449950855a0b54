# shellcheck shell=bash disable=SC2034
# What builds and runs the checker on each platform tested here; sourced by
# the other scripts in this folder.

native_compilers=(g++ clang++)
cross_targets=(i686 aarch64 s390x windows)

target_compiler() {
  case $1 in
    i686 | aarch64 | s390x) echo "$1-linux-gnu-g++" ;;
    windows) echo x86_64-w64-mingw32-g++ ;;
    *) echo "$1" ;;
  esac
}

# 32-bit x86 needs SSE2 math: x87 would evaluate doubles in extended precision.
target_flags() {
  if [[ $1 == i686 ]]; then echo "-msse2 -mfpmath=sse"; fi
}

# The command that runs a built binary, if it is not native.
target_launcher() {
  case $1 in
    i686) echo qemu-i386 ;;
    aarch64 | s390x) echo "qemu-$1" ;;
    # Address randomisation sometimes makes wine fail to map its shared data.
    windows) echo "setarch -R $wine_bin/wine64" ;;
  esac
}

# Where the matrix keeps a build: target_binary DIR TARGET STANDARD LEVEL LINKING
target_binary() {
  local path="$1/$2_$3_$4_$5"
  if [[ $2 == windows ]]; then path+=.exe; fi
  echo "$path"
}

# What ends the verdict line before its newline: text-mode output on Windows
# writes CR LF.
target_line_end() {
  if [[ $1 == windows ]]; then printf '\r'; fi
}

wine_bin=/usr/lib/wine

# One wine prefix and one wineserver for all runs, so that each run does not
# pay for wine's start-up; quiet, so that the tests see only the checker's
# own standard error.
target_setup() {
  export WINEPREFIX=${WINEPREFIX:-$root/build-wine} WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  [[ -d $WINEPREFIX ]] || "$wine_bin/wine64" wineboot --init >/dev/null 2>&1
  # Replace any server still lingering for this prefix with a persistent one.
  "$wine_bin/wineserver64" --kill >/dev/null 2>&1 || true
  "$wine_bin/wineserver64" --persistent </dev/null >/dev/null 2>&1
  # The first program of a session starts wine's services, which inherit its
  # standard streams: start them here, or they hold a test's pipes open.
  "$wine_bin/wine64" cmd /c exit </dev/null >/dev/null 2>&1
  trap '"$wine_bin/wineserver64" --kill >/dev/null 2>&1 || true' EXIT
}
