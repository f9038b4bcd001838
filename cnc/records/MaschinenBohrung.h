// CMaschinenBohrung: the machine record of a drilling, from a side (code 32) or along the member from
// an end (33), made from a drill body of the current member. A drilling of 1 mm diameter or less,
// one that starts more than 1 mm beyond either end of the member, and one from a side that lies
// outside the member across its drilling direction make no record.
#pragma once

#include "model/machining/MaschinenBearbeitung.h"

class CBohrMultiPlane;

class CMaschinenBohrung : public CMaschinenBearbeitung
{
public:
    static constexpr int kCodeSeite = 32;
    static constexpr int kCodeLaengs = 33;

    // An empty record.
    CMaschinenBohrung() = default;

    // The record of the drill body in the current member's frame, appended to the member's record
    // list; null when the drilling makes none (or without a current member and its list).
    static CMaschinenBohrung* Erzeuge(const CBohrMultiPlane& bohrung, CMaschinenUebergabe& uebergabe);

    double m_dDurchmesser = 0.0;
    double m_dTiefe = 0.0;
};
