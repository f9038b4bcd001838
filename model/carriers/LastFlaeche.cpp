#include "model/carriers/LastFlaeche.h"

IMPLEMENT_SERIAL(CLastFlaeche, CTraegerFlaeche, VERSIONABLE_SCHEMA | 1)
