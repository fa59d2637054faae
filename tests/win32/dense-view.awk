# Checks a screenshot of the view on a scaled screen against the desktop build's screen at one
# view pixel each: every card outline one width on all four sides, and the texts set at the
# device's size. Both pictures are plain PPM files (P3) of the first step screen: nine cards and
# the texts above the board. Run as awk -v scale=S -f dense-view.awk DEVICE.ppm VIEW.ppm; prints
# what it measured, and a line starting FAIL for each check that does not hold.

# Reads a plain PPM into pic[file, x, y] as 0xRRGGBB numbers.
FNR == 1 { picture++; n = 0; if ($1 != "P3") { print "FAIL: " FILENAME " is not a plain PPM"; bad = 1 } }
{
  for (i = 1; i <= NF; i++) {
    if ($i ~ /^#/) break
    token[n++] = $i
    if (n == 4) { width[picture] = token[1]; height[picture] = token[2]; channel = 0 }
    else if (n > 4) {
      value[channel++] = $i
      if (channel == 3) {
        p = int((n - 5) / 3)
        colour[picture, p % width[picture], int(p / width[picture])] = value[0] * 65536 + value[1] * 256 + value[2]
        channel = 0
      }
    }
  }
}

function edge(v) { return int(v * scale + 0.5) }
function device(v) { return int((v + 0.5) * scale) }

# The black runs along a row (across = 1) or a column of a picture; sets run_start[],
# run_length[] and gives how many.
function black_runs(pic, across, line,    i, end, runs, black, c) {
  runs = 0
  end = across ? width[pic] : height[pic]
  for (i = 0; i < end; i++) {
    c = across ? colour[pic, i, line] : colour[pic, line, i]
    black = (c == 0)
    if (black && (runs == 0 || run_start[runs] + run_length[runs] != i)) { runs++; run_start[runs] = i; run_length[runs] = 0 }
    if (black) run_length[runs]++
  }
  return runs
}

# The outlines a line through one row or column of cards crosses: outer, shared, shared, outer,
# the shared ones two outlines side by side, each as wide as the view's outline on the device.
function check_outlines(across, view_line, what,    runs, w, wanted) {
  runs = black_runs(2, across, view_line)
  wanted = int(run_length[1] * scale + 0.5)
  runs = black_runs(1, across, device(view_line))
  if (runs != 4) { print "FAIL: " runs " outlines along " what ", not 4"; bad = 1; return }
  w = run_length[1]
  printf "outlines along %s: %d %d %d %d device pixels\n", what, run_length[1], run_length[2], run_length[3], run_length[4]
  if (run_length[2] != 2 * w || run_length[3] != 2 * w || run_length[4] != w) {
    print "FAIL: the outlines along " what " are not one width on every side"; bad = 1
  }
  if (w != wanted) { print "FAIL: the outlines along " what " are " w " device pixels wide, not " wanted; bad = 1 }
}

# The lines of ink of one colour in a box of a picture, one to a band of rows with ink that blank
# rows part: sets line_height[] and line_width[] and gives how many.
function ink_lines(pic, ink, left, top, right, bottom,    x, y, lines, any, in_line, low, high) {
  lines = 0; in_line = 0
  for (y = top; y <= bottom; y++) {
    any = 0
    if (y < bottom) for (x = left; x < right; x++) if (colour[pic, x, y] == ink) {
      if (!any) low_x = x
      any = 1; high_x = x
    }
    if (any && !in_line) { lines++; line_top = y; low = low_x; high = high_x; in_line = 1 }
    else if (any) { if (low_x < low) low = low_x; if (high_x > high) high = high_x }
    if (!any && in_line) {
      line_height[lines] = y - line_top; line_width[lines] = high - low + 1; in_line = 0
    }
  }
  return lines
}

# Each line of the device's text is the view's line enlarged by the scale, within the rounding of
# the glyphs' own outlines: a line set at the view's size and shown larger, or not enlarged at all,
# is not.
function check_texts(ink, what, left, top, right, bottom,    lines, i, h, w, dh, dw) {
  lines = ink_lines(2, ink, left, top, right, bottom)
  for (i = 1; i <= lines; i++) { h[i] = line_height[i]; w[i] = line_width[i] }
  if (ink_lines(1, ink, edge(left), edge(top), edge(right), edge(bottom)) != lines || lines == 0) {
    print "FAIL: " what ": the view has " lines " lines of text, the device another number"; bad = 1; return
  }
  for (i = 1; i <= lines; i++) {
    dh = line_height[i] - h[i] * scale; dw = line_width[i] - w[i] * scale
    printf "%s, line %d: %d x %d device pixels, %d x %d view pixels\n", what, i, line_width[i], line_height[i], w[i], h[i]
    if (dh < -2 || dh > 2 || dw < -3 || dw > 3) {
      print "FAIL: " what ", line " i " is not the view's text at " scale " times its size"; bad = 1
    }
  }
}

END {
  if (bad) exit 1
  if (width[1] != edge(width[2]) || height[1] != edge(height[2])) {
    print "FAIL: the view is " width[1] " x " height[1] " device pixels, not " edge(width[2]) " x " edge(height[2]); exit 1
  }
  # The board: three cards of 100 view pixels from (10, 110); lines 10 view pixels inside each
  # card's rim meet only the outlines.
  for (i = 0; i < 3; i++) {
    check_outlines(1, 110 + 100 * i + 10, "row " i)
    check_outlines(0, 10 + 100 * i + 10, "column " i)
  }
  check_texts(16777215, "the texts above the board", 0, 0, 320, 110)
  for (i = 0; i < 9; i++) {
    x = 10 + 100 * (i % 3); y = 110 + 100 * int(i / 3)
    check_texts(0, "the name on card " i, x + 10, y + 10, x + 90, y + 90)
  }
  exit bad
}
