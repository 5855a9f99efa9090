# Sourced by the run and test scripts: starts a private X server with a window
# manager, a PulseAudio server with a null sink, and cleans them up on exit.
#   start_x11        -> exports DISPLAY
#   start_resizable_x11 -> exports DISPLAY: an X server whose RandR can resize
#                      the screen and add monitors (Xvnc; Xvfb's can do neither)
#   start_pulseaudio -> exports PULSE_SERVER, PENNANT_TEST_SINK
# A service that does not come up is reported with its log; under CI=true
# the call then fails, elsewhere the tests that need it skip.
# shellcheck shell=bash

PENNANT_SERVICE_PIDS=()
PENNANT_SERVICE_DIR="$(mktemp -d "${TMPDIR:-/tmp}/pennant-services.XXXXXX")"
chmod 700 "$PENNANT_SERVICE_DIR"

stop_services() {
  local pid
  : >"$PENNANT_SERVICE_DIR/openbox.stop"
  if [ -n "${PENNANT_WM_LOG:-}" ] && grep -q 'started again' "$PENNANT_WM_LOG" 2>/dev/null; then
    grep 'started again' "$PENNANT_WM_LOG" >&2
  fi
  for pid in "${PENNANT_SERVICE_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${PENNANT_SERVICE_PIDS[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$PENNANT_SERVICE_DIR"
}
trap stop_services EXIT

# service_missing NAME LOG: says so, and fails under CI=true.
service_missing() {
  echo "desktop-services: $1 did not start; its log:" >&2
  sed 's/^/  /' "$2" >&2 || true
  if [ "${CI:-}" = true ]; then return 1; fi
  return 0
}

start_x11() {
  local n
  for n in $(seq 90 120); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || break
  done
  Xvfb ":$n" -screen 0 1280x800x24 -nolisten tcp +extension XInputExtension +extension XTEST \
    >"$PENNANT_SERVICE_DIR/xvfb.log" 2>&1 &
  PENNANT_SERVICE_PIDS+=($!)
  export DISPLAY=":$n"
  local up=0
  for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && up=1 && break; sleep 0.1; done
  if [ "$up" = 0 ]; then
    service_missing Xvfb "$PENNANT_SERVICE_DIR/xvfb.log" || return 1
    return 0
  fi
  start_window_manager
}

start_resizable_x11() {
  local display="$PENNANT_SERVICE_DIR/xvnc.display" n=""
  if ! command -v Xvnc >/dev/null; then
    echo "Xvnc is not installed (package tigervnc-standalone-server)" >"$PENNANT_SERVICE_DIR/xvnc.log"
    service_missing Xvnc "$PENNANT_SERVICE_DIR/xvnc.log" || return 1
    return 0
  fi
  # The server picks a free display itself and names it on fd 3.
  Xvnc -displayfd 3 -geometry 1280x800 -depth 24 -SecurityTypes None -rfbport -1 -nolisten tcp \
    3>"$display" >"$PENNANT_SERVICE_DIR/xvnc.log" 2>&1 &
  PENNANT_SERVICE_PIDS+=($!)
  for _ in $(seq 100); do
    n="$(cat "$display" 2>/dev/null || true)"
    [ -n "$n" ] && break
    sleep 0.1
  done
  if [ -z "$n" ]; then
    service_missing Xvnc "$PENNANT_SERVICE_DIR/xvnc.log" || return 1
    return 0
  fi
  export DISPLAY=":$n"
  start_window_manager
}

# openbox on $DISPLAY, waited for. A window manager that ends under the
# tests is started again, so one lost manager does not fail every X11 test
# after it; how it ended is said when the services stop.
start_window_manager() {
  # Only stop_services ends the watch: a stray signal (a test's stale
  # process id, once ids wrap) does not take the manager away for good.
  local stop="$PENNANT_SERVICE_DIR/openbox.stop"
  (
    trap '[ -e "$stop" ] && { kill "$manager" 2>/dev/null; exit 0; }' TERM
    while :; do
      openbox --sm-disable &
      manager=$!
      status=0
      # A trapped signal interrupts the wait, not the manager.
      while kill -0 "$manager" 2>/dev/null; do
        wait "$manager"
        status=$?
      done
      echo "desktop-services: openbox ended with status $status; started again" >&2
      sleep 0.2
    done
  ) >"$PENNANT_SERVICE_DIR/openbox.log" 2>&1 &
  PENNANT_SERVICE_PIDS+=($!)
  PENNANT_WM_LOG="$PENNANT_SERVICE_DIR/openbox.log"
  local up=0
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && up=1 && break
    sleep 0.1
  done
  if [ "$up" = 0 ]; then service_missing openbox "$PENNANT_SERVICE_DIR/openbox.log" || return 1; fi
}

start_pulseaudio() {
  export XDG_RUNTIME_DIR="$PENNANT_SERVICE_DIR/runtime"
  mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
  export PULSE_RUNTIME_PATH="$XDG_RUNTIME_DIR/pulse"
  local socket="$PENNANT_SERVICE_DIR/pulse.socket"
  HOME="$PENNANT_SERVICE_DIR" pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit \
    --use-pid-file=no --log-target=stderr \
    --load="module-native-protocol-unix socket=$socket auth-anonymous=1" \
    --load="module-null-sink sink_name=pennant_null" \
    --load="module-always-sink" >"$PENNANT_SERVICE_DIR/pulse.log" 2>&1 &
  PENNANT_SERVICE_PIDS+=($!)
  export PULSE_SERVER="unix:$socket"
  export PENNANT_TEST_SINK=pennant_null
  local up=0
  for _ in $(seq 100); do pactl info >/dev/null 2>&1 && up=1 && break; sleep 0.1; done
  if [ "$up" = 0 ]; then
    unset PULSE_SERVER PENNANT_TEST_SINK
    service_missing PulseAudio "$PENNANT_SERVICE_DIR/pulse.log" || return 1
    return 0
  fi
  pactl set-default-sink pennant_null >/dev/null 2>&1 || true
}
