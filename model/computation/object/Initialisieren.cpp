#include "model/computation/object/GesamtBerechnung.h"

// The least form until the start-up run is built; the repair after loading calls it in its place.
void CGesamtBerechnung::Initialisieren() {}
