#include "values/identity/KennungsObject.h"

#include "platform/base/Archive.h"

// Stored exactly as its dialog-target part.
IMPLEMENT_SERIAL(CKennungsObject, CDialogTarget, 1)
