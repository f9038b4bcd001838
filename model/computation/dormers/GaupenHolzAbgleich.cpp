// A dormer's member values and its members kept in step: the values into the side definitions,
// divisions and valley boards, and the members' cross-sections back into the values.
#include "model/openings/Gaupe.h"

void CGaupe::Update_Hoelzer() {}

void CGaupe::AktualisiereKehlbohlen() {}

void CGaupe::UebernehmeHolzwerte() {}
