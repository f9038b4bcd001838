// The treatment of the groups by member kind, which a later machine stage brings. Until it comes the
// treatment keeps every group, so the groups go on down the chain and, when nothing takes them, are
// logged as not handled.
#include "cnc/transfer/MaschinenUebergabe.h"

void CMaschinenUebergabe::SchnitteNachHolzArt(CESchnittListe&) {}
