/*
 * Registers CStringArray with the framework's run-time classes, with schema number 0.
 */
#include "platform/base/StringArray.h"

IMPLEMENT_SERIAL(CStringArray, CObject, 0)
