// CQvAnsicht: what a timber row's recalculation asks of the view that shows it: width, height and
// length rounded as their columns show them (the value in the column's unit rounded up to its
// decimals with RoundUpToDecimals, back in metres). The view's columns answer (CQvSpalten).
#pragma once

class CQvAnsicht
{
public:
    virtual ~CQvAnsicht() = default;
    virtual double RoundWidth(double dMeter) const = 0;
    virtual double RoundHeight(double dMeter) const = 0;
    virtual double RoundLength(double dMeter) const = 0;
};
