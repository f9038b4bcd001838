/*
 * Registers CStringList with the framework's run-time classes, with schema number 0.
 */
#include "platform/base/StringList.h"

IMPLEMENT_SERIAL(CStringList, CObject, 0)
