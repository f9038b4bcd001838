// CDachZustand: the state word of the project's roof object. Its low bits say whether the combined
// roof body is out of date and whether an update is running; its mode bits say how the single roofs
// are intersected, cleaned and nestled. The mode word is the outside form of the mode bits that the
// ground-plan input sheet and the settings read and write.
#pragma once

#include "platform/base/Types.h"

class CDachZustand
{
public:
    static constexpr DWORD kVeraltet = 0x01;
    static constexpr DWORD kLaeuft = 0x02;
    static constexpr DWORD kEntferntWaehrendVeraltet = 0x04;
    static constexpr DWORD kSchnittModus = 0x18;
    static constexpr DWORD kBereinigung = 0x60;
    static constexpr DWORD kAnschmiegen = 0x80;

    // Mode word: intersection mode in bits 4-5, eaves nestling in bit 6, cleaning in bits 7-8.
    static constexpr int kModusStandard = 0x1D0;
    static constexpr int kModusAnschmiegen = 0x40;
    static constexpr int kModusVerschneiden = 0x10;

    // What a new mode word asks of the roof object beyond the stored bits.
    enum EFolge
    {
        kNichts = 0,
        // The intersection mode changed: every single and dormer roof drops its body.
        kKoerperVerwerfen = 0x1,
        // The combined body is out of date (the out-of-date bit is already set) and goes.
        kKoerperVeraltet = 0x2
    };

    CDachZustand() { SetzeStandardModus(); }

    DWORD GetWort() const { return m_nWort; }
    void SetWort(DWORD nWort) { m_nWort = nWort; }
    BOOL Ist(DWORD nBits) const { return (m_nWort & nBits) != 0; }
    void Setze(DWORD nBits, BOOL bAn);

    // 0 separate roofs, non-zero several single roofs intersected jointly, 3 dormer roofs too.
    int GetSchnittModus() const { return static_cast<int>((m_nWort & kSchnittModus) >> 3); }
    // The cleaning options handed to the body's clean-up (bits 0-1).
    int GetBereinigung() const { return static_cast<int>((m_nWort & kBereinigung) >> 5); }

    int GetModus() const;
    // Stores the mode word's bits (nestling only while the intersection mode is non-zero; switching
    // intersection on switches nestling on) and answers the EFolge bits of what changed.
    int SetModus(int nModus);
    // The default mode; the other bits are kept.
    void SetzeStandardModus();

    // Brings a state word stored by an older version of the roof object to the current meaning.
    static DWORD AusVersion(WORD nVersion, DWORD nGespeichert);

private:
    DWORD m_nWort = 0;
};
