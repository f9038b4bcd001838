/*
 * Registers CMapPtrToWord as a run-time class that is neither serialisable nor creatable by name.
 */
#include "platform/base/Map.h"

IMPLEMENT_DYNAMIC(CMapPtrToWord, CObject)
