// CFehlFlaechenQuelle: an object that takes areas out of a carrier plane (an opening, a member
// passing through): asked for a base plane, it puts its missing planes on that plane into an array.
#pragma once

class CTraegerArray;
class CTraegerFlaeche;

class CFehlFlaechenQuelle
{
public:
    virtual ~CFehlFlaechenQuelle() = default;
    virtual void FehlFlaechen(CTraegerArray& fehlFlaechen, CTraegerFlaeche* pTF) const = 0;
};
