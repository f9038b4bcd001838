/*
 * Supplies the runtime class information that ties CSchwelle to CHolzMuster.
 */
#include "model/timberframe/Schwelle.h"

IMPLEMENT_DYNAMIC(CSchwelle, CHolzMuster)
