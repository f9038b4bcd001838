#include "model/computation/BeisparrenTeilungsPosition.h"

IMPLEMENT_DYNAMIC(CBeisparrenTeilungsPosition, CTeilungsPosition)
