// CLagerholzBestand: the floor-batten stock of the master data: its records in the order the user
// keeps them, whether a bar may be turned to meet a row ("Swap widths", not stored) and the saw
// kerf the optimisation cuts with. The records are kept in "LHOLZ.DAT" of the data folder: a count
// line, then one line per record (CLagerholz), in the transfer file's line form.
#pragma once

#include "timberlist/stock/Lagerholz.h"

#include <vector>

class CLagerholzBestand
{
public:
    // Appends the records of the folder's file; a missing file is an empty stock. A damaged file
    // (a line cut or too long, fewer records than counted) is told as "Error loading", the
    // records read whole before it kept.
    bool Lade(const CString& strOrdner);
    // Writes the file through a new one that takes the old one's place; a failure is told as
    // "Error saving" and leaves the old file.
    bool Speichere(const CString& strOrdner) const;

    std::vector<CLagerholz> m_Hoelzer;
    bool m_bBreitenTauschen = true;
    // Metres.
    double m_dSaegeblatt = 0.01;
};
