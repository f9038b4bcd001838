// The HTML page of the grid: a table of one row per grid row, from the header to the list's last
// row, with the cells of the visible columns (width above 0) in grid order, each as the grid shows
// it and aligned as its column is. Cell texts may come from foreign files: "&", "<", ">" and the
// double quote are written as entities; the page declares its Windows-1252 characters and closes
// its table, body and document.
#pragma once

#include "platform/base/String.h"

#include <functional>
#include <string>

class CQvSpalten;

// nZeilen: the list's rows, which follow the header (grid row 0). zellText (grid row, grid
// column): the cell's text.
std::string HtmlText(const CQvSpalten& spalten, int nZeilen,
                     const std::function<CString(int, int)>& zellText);
