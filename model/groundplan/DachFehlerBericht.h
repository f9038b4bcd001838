// The report of a ground plan's roof computation that stopped: the error, the side it stopped at
// and the phase the computation was in.
#pragma once

#include "platform/base/String.h"
#include "sprache/common/ids/RoofIds.h"

struct SDachFehler
{
    // The error's language text: by default the roof design's unexpected error.
    UINT nFehler = IDS_DACHAUSMITTLUNG_UNERWARTET;
    // The side the computation stopped at, from 1.
    int nSeite = 0;
    // The link number of that side's plane.
    int nVerbund = 0;
};

// The error's text filled with its numbers, a line break, "Phase:" and the phase.
CString DachFehlerText(const SDachFehler& fehler, LPCTSTR pszPhase);
// The numbered error box of the report.
void MeldeDachFehler(const SDachFehler& fehler, LPCTSTR pszPhase);
