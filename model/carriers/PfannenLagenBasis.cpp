/*
 * Gives the abstract course class runtime type information, without creation by name.
 */
#include "model/carriers/PfannenLagenBasis.h"

IMPLEMENT_DYNAMIC(CPfannenLagenBasis, CRefObject)
