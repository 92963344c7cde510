#!/usr/bin/env bash
# Fails when a source includes a layer above its own, or when a layer below
# the windows includes Qt Widgets or PrintSupport where it may not.
set -uo pipefail
src="${1:-$(dirname "$0")/../src}"
rank() {
  case "$1" in
    base) echo 0 ;; model) echo 1 ;; render) echo 2 ;; editing) echo 3 ;;
    platform) echo 4 ;; ui) echo 5 ;; app) echo 6 ;; *) echo -1 ;;
  esac
}
widget_headers='QWidget|QDialog|QApplication|QMainWindow|QMessageBox|QFileDialog|QAction|QMenu|QLabel|QPushButton|QComboBox|QLineEdit|QScrollArea|QtWidgets|QPrinter|QPrintDialog|QPrintPreview|QPageSetupDialog|QPrinterInfo'
status=0
while IFS= read -r file; do
  rel="${file#"$src"/}"
  layer="${rel%%/*}"
  r=$(rank "$layer")
  [ "$r" -lt 0 ] && continue
  while IFS= read -r line; do
    inc=$(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' <<<"$line")
    if [ -n "$inc" ]; then
      target="${inc%%/*}"
      tr=$(rank "$target")
      if [ "$tr" -gt "$r" ]; then
        echo "layer check: $rel includes $inc (a layer above $layer)"
        status=1
      fi
      continue
    fi
    sys=$(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*<\([^>]*\)>.*/\1/p' <<<"$line")
    if [ -n "$sys" ] && [ "$r" -lt 5 ] && grep -Eqx "($widget_headers)" <<<"$sys"; then
      if [ "$r" -lt 4 ] || ! grep -Eqx '(QPrinter|QPrinterInfo|QPageSetupDialog)' <<<"$sys"; then
        echo "layer check: $rel includes <$sys>, which belongs to the windows"
        status=1
      fi
    fi
  done < <(grep -E '^[[:space:]]*#[[:space:]]*include' "$file")
done < <(find "$src" -name '*.h' -o -name '*.cpp' | sort)
exit $status
