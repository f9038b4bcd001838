/*
 * Stands in for a view's columns by rounding width, height and length in metres up to three
 * decimals, which is to the next whole millimetre.
 */
#include "timberlist/rows/QvAnsicht.h"

#include "timberlist/utility/Zahlen.h"

namespace
{
constexpr int kStandardDezimalen = 3;
} // namespace

double CQvStandardSpalten::RoundWidth(double dMeter) const
{
    return RoundUpToDecimals(dMeter, kStandardDezimalen);
}

double CQvStandardSpalten::RoundHeight(double dMeter) const
{
    return RoundUpToDecimals(dMeter, kStandardDezimalen);
}

double CQvStandardSpalten::RoundLength(double dMeter) const
{
    return RoundUpToDecimals(dMeter, kStandardDezimalen);
}
