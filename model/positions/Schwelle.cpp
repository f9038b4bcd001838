#include "model/positions/Schwelle.h"

IMPLEMENT_DYNAMIC(CSchwelle, CHolzMuster)
