// The index a on a ring of b places: a modulo b in 0 … b − 1 whatever the sign of a (b > 0).
#pragma once

constexpr int PositiverRest(int a, int b)
{
    return (a % b + b) % b;
}
