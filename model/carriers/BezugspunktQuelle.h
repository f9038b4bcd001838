// IBezugspunktQuelle: an identity object that fixes the reference point of the carrier faces filed
// under it, where the vertical through its point pierces the face's plane. The roof-plane
// definitions fill it in; a face of any other source keeps the first point of its outline.
#pragma once

class CPunkt;

class IBezugspunktQuelle
{
public:
    virtual ~IBezugspunktQuelle() = default;
    virtual void GetBezugspunkt(CPunkt& punkt) const = 0;
};
