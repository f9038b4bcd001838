/*
 * Keeps the flags and mode bits of one state word and translates between them and the outside mode
 * word. SetModus stores the bits and returns the consequences for the caller to carry out;
 * AusVersion only converts a word, which the caller then has to store.
 */
#include "model/roof/DachZustand.h"

void CDachZustand::Setze(DWORD nBits, BOOL bAn)
{
    m_nWort = bAn ? (m_nWort | nBits) : (m_nWort & ~nBits);
}

int CDachZustand::GetModus() const
{
    // State 0xE8 gives 0x10 | 0x40 | 0x180 = 0x1D0.
    const DWORD nModus = ((m_nWort & kSchnittModus) << 1) | ((m_nWort & kAnschmiegen) >> 1) | ((m_nWort & kBereinigung) << 2);
    return static_cast<int>(nModus);
}

int CDachZustand::SetModus(int nModus)
{
    int nFolge = kNichts;
    bool bGeaendert = false;

    const DWORD m = (static_cast<DWORD>(nModus) >> 4) & 3;
    if (m != static_cast<DWORD>(GetSchnittModus()))
    {
        m_nWort = (m_nWort & ~kSchnittModus) | (m << 3);
        nFolge |= kKoerperVerwerfen;
        bGeaendert = true;
        // Any change to a non-zero mode, also from 1 to 3, forces nestling on even when the caller
        // left that bit clear.
        if (m != 0)
            nModus |= kModusAnschmiegen;
    }

    // Reads the mode just stored, so a change to mode 0 also clears nestling.
    const BOOL bAnschmiegen = GetSchnittModus() != 0 && (nModus & kModusAnschmiegen) != 0;
    if (bAnschmiegen != Ist(kAnschmiegen))
    {
        Setze(kAnschmiegen, bAnschmiegen);
        bGeaendert = true;
    }

    const DWORD k = (static_cast<DWORD>(nModus) >> 7) & 3;
    if (k != static_cast<DWORD>(GetBereinigung()))
    {
        m_nWort = (m_nWort & ~kBereinigung) | (k << 5);
        bGeaendert = true;
    }

    if (bGeaendert)
    {
        m_nWort |= kVeraltet;
        nFolge |= kKoerperVeraltet;
    }
    return nFolge;
}

void CDachZustand::SetzeStandardModus()
{
    // Intersection mode 1, both cleaning options, nestling on: the state bits of mode word 0x1D0.
    m_nWort = (m_nWort & ~(kSchnittModus | kBereinigung | kAnschmiegen)) | 0x08u | kBereinigung | kAnschmiegen;
}

DWORD CDachZustand::AusVersion(WORD nVersion, DWORD nWort)
{
    if (nVersion == 1)
    {
        // Version 1 kept the bits one place higher and knew neither cleaning nor nestling.
        nWort &= ~0x20u;
        nWort |= 0x10u | 0x40u | 0x80u | 0x100u;
        nWort >>= 1;
        // The bit for kEntferntWaehrendVeraltet becomes a copy of kVeraltet: a stored 0x02 turns
        // into 0xE9 and then 0xED.
        nWort = (nWort & ~kEntferntWaehrendVeraltet) | ((nWort & kVeraltet) << 2);
    }
    else if (nVersion == 2 || nVersion == 3)
    {
        // Nestling moved from bit 6 to bit 7; both cleaning options on.
        nWort = (nWort & ~kAnschmiegen) | ((nWort & 0x40u) << 1);
        // Must follow the move, because it overwrites the old nestling bit 6.
        nWort |= 0x20u | 0x40u;
    }
    return nWort;
}
