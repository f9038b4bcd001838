// CMaschinenBearbeitung: one machining of a member as a joinery machine makes it, the machine
// record of a transfer run. It is machine-neutral and lies in the member frame: x along the member
// from its start end, y across it (0 at side 2, the width at side 4), z up (0 at the bottom side 3,
// the height at the top side 1); lengths in metres, angles in radians. The member passes of the
// transfer make the records, the turning of a member rewrites them and the machine writers read
// them by their code. The record kinds live with the transfer (cnc/records/); the planing record
// lives here beside it because the planing calculator makes it (MaschinenHobelung.h).
//
// A member's records of one run are its CMaschinenSaetze, which own them; the member holds the list
// while the run lasts (CHolz::GetMaschinenListe).
#pragma once

#include "geometry/Punkt.h"
#include "platform/base/Object.h"

#include <memory>
#include <vector>

class CMaschinenUebergabe;

class CMaschinenBearbeitung : public CObject
{
public:
    // The sides of the member frame.
    static constexpr int kOben = 1;
    static constexpr int kRechts = 2;
    static constexpr int kUnten = 3;
    static constexpr int kLinks = 4;
    static constexpr int kAnfang = 5;
    static constexpr int kEnde = 6;

    // Code, side and reference end 0, both points at the origin, angles 0.
    CMaschinenBearbeitung() = default;
    explicit CMaschinenBearbeitung(int nCode) : m_nCode(nCode) {}
    CMaschinenBearbeitung(const CMaschinenBearbeitung&) = default;
    CMaschinenBearbeitung& operator=(const CMaschinenBearbeitung&) = default;

    // A record that turns itself with its member (k quarter turns about the member's axis, then
    // with bUmkehren end for end) does so and answers TRUE; the others answer FALSE and are turned by
    // their code (CMaschinenUebergabe::HolzWenden).
    virtual BOOL Wenden(CMaschinenUebergabe& uebergabe, int k, BOOL bUmkehren);

    // The machining code, which names the record's kind for the writers.
    int m_nCode = 0;
    // The face the machining lies on or is measured from: 1 top, 2 right, 3 bottom, 4 left, 5 start
    // end, 6 far end.
    int m_nSeite = 0;
    // For machinings along the member the end they are measured from: 5 start end, 6 far end.
    int m_nBezugsEnde = 0;
    CPunkt m_Position;
    // A second reference point, by kind.
    CPunkt m_Position2;
    double m_dWinkel1 = 0.0;
    double m_dWinkel2 = 0.0;
};

using CMaschinenSaetze = std::vector<std::unique_ptr<CMaschinenBearbeitung>>;
