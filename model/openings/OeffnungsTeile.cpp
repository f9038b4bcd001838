#include "model/openings/OeffnungsTeile.h"

IMPLEMENT_SERIAL(CRahmen, CDialogTarget, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CLeibung, CDialogTarget, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CScheibe, CDialogTarget, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CTuerFlaeche, CDialogTarget, VERSIONABLE_SCHEMA | 1)
