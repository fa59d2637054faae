# For the scripts that run the program beside servers of their own: a private folder, the
# processes to stop by their ids when the script ends, and waits with deadlines.
#
# Source it; add each process started to xs_pids, and keep the program's standard error in
# $xs_work/stderr so that a failure shows it. A script may define xs_on_fail to show more.

xs_work=$(mktemp -d)
xs_pids=()
xs_cleanup() {
  local pid
  for pid in "${xs_pids[@]}"; do kill "$pid" 2>/dev/null; done
  for pid in "${xs_pids[@]}"; do wait "$pid" 2>/dev/null; done
  rm -rf "$xs_work"
}
trap xs_cleanup EXIT
# A timeout's signal ends the script through its exit, so the servers are stopped then too.
trap 'exit 1' INT TERM

fail() {
  echo "FAIL: $*" >&2
  [[ -s $xs_work/stderr ]] && sed 's/^/program: /' "$xs_work/stderr" >&2
  declare -F xs_on_fail >/dev/null && xs_on_fail
  exit 1
}
now_ms() { date +%s%3N; }

# Checks the condition until it holds, or fails after the deadline in seconds. A caller may name
# a function in poll_explain, whose words the failure adds, to say what came instead.
poll() {
  local what=$1 seconds=$2
  shift 2
  local deadline=$(($(now_ms) + seconds * 1000))
  until "$@"; do
    (($(now_ms) > deadline)) && fail "timed out waiting for $what${poll_explain:+ ($($poll_explain))}"
    sleep 0.02
  done
}
