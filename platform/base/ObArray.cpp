/*
 * Registers CObArray under schema 0, creatable by name and readable from archives.
 */
#include "platform/base/ObArray.h"

IMPLEMENT_SERIAL(CObArray, CObject, 0)
