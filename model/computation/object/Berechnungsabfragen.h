// The divisions of a carrier plane's identity, as the computation's sets and phases look them up.
#pragma once

class CTeilung;
class CTraegerFlaeche;

// The first division of the store, of any class, whose carrier plane has the plane's identity
// object; null for no plane or one without identity.
CTeilung* FindeTeilungZuKennung(const CTraegerFlaeche* pFlaeche);
