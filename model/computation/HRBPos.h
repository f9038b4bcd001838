// The stud list of a frame-wall division's fill: one entry for every stud the wall has, the
// division's positions and the side studs of its openings, with where it stands and how wide and
// deep it is.
#pragma once

#include <vector>

class CTeilungsPosition;

struct CHRBPos
{
    // Null for an opening's side stud.
    const CTeilungsPosition* pPosition = nullptr;
    double dWert = 0.0;
    double dBreite = 0.0;
    // The stud's depth in the wall.
    double dStaerke = 0.0;
};

class CHRBPosArr : public std::vector<CHRBPos>
{
public:
    // By value; equal values keep their order.
    void Sortiere();
    // An entry whose span, its value plus and minus half its width, widened by the tolerance,
    // holds x; null for none.
    const CHRBPos* FindePos(double x) const;
};
