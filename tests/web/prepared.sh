# For the scripts that run the browser tests: exits 77, skipped, unless the site and the test's
# node modules are in place. Source it with the site's folder as its argument.
if [[ ! -f "$1/index.html" ]]; then
  echo "skipped: there is no site in $1 (./web --build writes it)"
  exit 77
fi
if [[ ! -d "$(dirname "${BASH_SOURCE[0]}")/node_modules/puppeteer-core" ]]; then
  echo "skipped: puppeteer-core is not installed (tests/web/prepare installs it)"
  exit 77
fi
