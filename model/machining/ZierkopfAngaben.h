// CZierkopfAngaben: what the machine transfer reads of a decorative end (a profiled member end): its
// kind, the end it sits at, the face it is cut from and its dimension values. The decorative ends
// answer it; the transfer makes their profile records from it alone.
#pragma once

class CZierkopfAngaben
{
public:
    // The kinds.
    static constexpr int kKonkav = 0;
    static constexpr int kKonvex = 1;
    static constexpr int kGeschweift = 2;
    static constexpr int kRundbogen = 3;

    virtual ~CZierkopfAngaben() = default;
    // kKonkav … kRundbogen; another value is a kind the machine has no profile for.
    virtual int GetZierkopfArt() const = 0;
    // −1 at the member's start, +1 at its end.
    virtual int GetZierkopfSeite() const = 0;
    // The face the profile is cut from, 0 to 3.
    virtual int GetFlaechenart() const = 0;
    // Dimension value n, 1 to 9; 0 for one the kind has not.
    virtual double GetMass(int n) const = 0;
};
