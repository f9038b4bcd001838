/*
 * Gives the abstract division class the runtime type that typed reads test.
 */
#include "model/carriers/TeilungsBasis.h"

IMPLEMENT_DYNAMIC(CTeilungsBasis, CKennungsObject)
