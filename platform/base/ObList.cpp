/*
 * Registers CObList under schema 0, creatable by name and readable from archives.
 */
#include "platform/base/ObList.h"

IMPLEMENT_SERIAL(CObList, CObject, 0)
