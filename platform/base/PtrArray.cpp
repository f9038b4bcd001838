/*
 * Gives CPtrArray its runtime class information, with CObject as base.
 */
#include "platform/base/PtrArray.h"

IMPLEMENT_DYNAMIC(CPtrArray, CObject)
