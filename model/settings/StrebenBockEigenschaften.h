// CStrebenBockEigenschaften: what the settings hand a strut-trestle pattern and take back from it:
// 26 properties that take one typed value each and give their numbers back, and the update after
// the last one. The trestle pattern (model/trusses/StrebenBockMuster.h) answers it.
#pragma once

class Double;
class Int;
class Winkel;

class CStrebenBockEigenschaften
{
public:
    static constexpr int kPropertyCount = 26;

    virtual ~CStrebenBockEigenschaften() = default;

    // Property nRow (1 to 26) takes the value's number and state; a Winkel gives its radians.
    virtual void SetProperty(int nRow, const Int& value) = 0;
    virtual void SetProperty(int nRow, const Double& value) = 0;
    virtual void SetProperty(int nRow, const Winkel& value) = 0;
    virtual double GetProperty(int nRow) const = 0;
    virtual void Update() = 0;
};
