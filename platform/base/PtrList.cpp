/*
 * Gives CPtrList its runtime class information, with CObject as base.
 */
#include "platform/base/PtrList.h"

IMPLEMENT_DYNAMIC(CPtrList, CObject)
