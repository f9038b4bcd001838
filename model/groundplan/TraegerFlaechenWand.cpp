// The wall behind a carrier plane as the wall class itself, for the callers above the carrier
// planes; the plane asks its wall as the owner interface (GetBesitzerWand).
#include "model/carriers/TraegerFlaeche.h"

#include "model/groundplan/Wand.h"

CWand* CTraegerFlaeche::GetWand() const
{
    // The wall is the one class that derives from its owner interface.
    return static_cast<CWand*>(GetBesitzerWand());
}
