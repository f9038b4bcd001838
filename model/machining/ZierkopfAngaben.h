// CZierkopfAngaben: what the machine transfer reads of a decorative end (a profiled member end): its
// shape, the end it sits at, the face it is cut from and its dimension values. The decorative ends
// (CZierkopf_Base, Zierkopf.h) answer it; the transfer makes their profile records from it alone.
#pragma once

class CZierkopfAngaben
{
public:
    // The shapes; the machine has a profile for the first four.
    enum Form : int
    {
        kKonkav = 0,
        kKonvex = 1,
        kGeschweift = 2,
        kRundbogen = 3,
        kGeradeAbschnitte = 4
    };

    virtual ~CZierkopfAngaben() = default;
    // One of the shapes.
    virtual int GetZierkopfArt() const = 0;
    // −1 at the member's start, +1 at its end.
    virtual int GetZierkopfSeite() const = 0;
    // The face the profile is cut from, 0 to 3.
    virtual int GetLage() const = 0;
    // Dimension value n, from 1; 0 for one the shape has not.
    virtual double GetMass(int n) const = 0;
};
